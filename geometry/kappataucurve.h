#pragma once

#include "geometry/curve.h"
#include "geometry/formulacurve.h"
#include "geometry/frenetserret.h"

#include <QString>

#include <functional>
#include <memory>

// A curve given by its curvature kappa(s) and torsion tau(s), typed as
// formulas in the arc length s from 0 to a length L, and a start point and
// frame: integrated by the Frenet-Serret equations (frenetserret.h) once,
// when it is made, and then a curve like any other, its parameter s.
//
// The formulas know s, the free parameters a, b and c, the constants pi
// and e and the functions and operators an own curve's know; they do not
// follow the control points (Ax ... Bz have no place in them, nor t).
// kappa is differentiated exactly, so that the curve's third derivative
// r''' = -kappa^2 T + kappa' N + kappa tau B is exact and the readout's
// exact curvature and torsion are the typed formulas.
//
// kappa must be positive over [0, L]: the theorem needs it. With signed
// curvature (a plane curve: tau must then be 0 all along) kappa may take
// either sign, and the curve turns the other way where it is negative.
namespace geometry {

struct KappaTauSpec {
    QString kappa = QStringLiteral("1");
    QString tau = QStringLiteral("0");
    QString length = QStringLiteral("2*pi"); // a constant formula, as an own curve's range ends
    Vec startPoint{0.0, 0.0, 0.0};
    Vec startTangent{1.0, 0.0, 0.0};
    Vec startNormal{0.0, 1.0, 0.0}; // made perpendicular to the tangent; B = T x N
    bool signedCurvature = false;

    bool operator==(const KappaTauSpec& o) const
    {
        return kappa == o.kappa && tau == o.tau && length == o.length && startPoint == o.startPoint
               && startTangent == o.startTangent && startNormal == o.startNormal
               && signedCurvature == o.signedCurvature;
    }
    bool operator!=(const KappaTauSpec& o) const { return !(*this == o); }
};

class KappaTauCurve final : public Curve {
public:
    // The curve's parameter is s, from 0 to L, its arc length.
    static constexpr double kLongestLength = 1000.0;
    // Each coordinate of the start point, T and N at most this in size: a
    // scene keeps no more (and its view's centre, the curve's, lies within
    // kLargestStart + kLongestLength of the origin), and far out the
    // curve's points would lose it to rounding.
    static constexpr double kLargestStart = 1000.0;
    // kappa > 0 (and, with signed curvature, tau = 0) is checked at
    // s = i L / 1000, i = 0..1000, and at every point the integrator looks at.
    static constexpr int kCheckedSamples = 1001;

    // Compiles the formulas and integrates them. Null, and fault filled in
    // (its field "kappa(s)", "tau(s)", "length", "start point", "start T"
    // or "start N", also where a coordinate of a start vector is beyond
    // kLargestStart; "kappa(s), tau(s)" where the integration of the two
    // fails or is stopped, "a, b, c" where the free parameters are not
    // usable()), when they cannot be used, when kappa <= 0 somewhere
    // (the fault names the s), when the integration fails. Whatever the
    // libraries throw is a refusal. stop is asked between the steps of the
    // work, as for an own curve. Called on the formula worker's thread
    // (FormulaWorker), the one thread the differentiator is used on.
    static std::shared_ptr<const KappaTauCurve> compile(const KappaTauSpec& spec, FormulaFault* fault,
                                                        const std::function<bool()>& stop = {},
                                                        const FreeParameters& parameters = {});
    // The same formulas with other free parameters (usable() ones),
    // integrated afresh; null, with fault, where the curve then fails
    // (kappa <= 0 somewhere). Needs no differentiator: called on the thread
    // the curve is used on, as its evaluators are.
    std::shared_ptr<const KappaTauCurve> withParameters(const FreeParameters& parameters,
                                                        FormulaFault* fault = nullptr) const;
    const FreeParameters& parameters() const;
    bool uses(int which) const; // 0 a, 1 b, 2 c
    bool usesAnyParameter() const;

    ~KappaTauCurve() override;

    const KappaTauSpec& spec() const;
    // The integration it was made by: its steps, its drift, its closure.
    const FrenetSerretSolution& solution() const;

    // The typed kappa (signed where signed curvature is on), its
    // derivative, and tau, at s; NaN where a formula has no value.
    double kappaAt(double s) const;
    double kappaRateAt(double s) const;
    double tauAt(double s) const;

    // Whether the end's point and frame meet the start's: the point within
    // kClosurePoint of the curve's size, the frame within kClosureFrame rad.
    // The size is geometry::curveScale (trihedron.h) of the points at the
    // checked samples: the diagonal of the box around them.
    static constexpr double kClosurePoint = 1e-6;
    static constexpr double kClosureFrame = 1e-6;
    bool closes() const;
    // The size that a miss is measured against.
    double size() const;

    // The point r(s) and the exact r', r'', r''' in s (unit speed), for s
    // over the range and the margins the integration reached; not finite
    // beyond.
    Jet jet(double s) const override;
    Vec point(double s) const override;

private:
    struct Data;
    explicit KappaTauCurve(std::shared_ptr<const Data> data);
    std::shared_ptr<const Data> data;
};

} // namespace geometry
