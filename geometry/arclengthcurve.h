#pragma once

#include "geometry/curve.h"

#include <memory>
#include <vector>

// A curve reparametrised by its arc length: the same points, traced at
// unit speed, its parameter s running from 0 to the base curve's length.
// The cursor's u is then s / length, so that equal steps of the cursor are
// equal lengths along the curve, and the Frenet base, the curvature and the
// torsion at a point are the base curve's there, while r' and r'' are not.
namespace geometry {

class ArcLengthCurve final : public Curve {
public:
    // Whether base can be reparametrised: its length is complete (its
    // speed finite all along the range) and not zero.
    static bool possible(const Curve& base);

    // base must be possible().
    explicit ArcLengthCurve(std::shared_ptr<const Curve> base);

    // The point and its derivatives in s, by the chain rule from the base's
    // derivatives in t (dt/ds = 1/|r'|): r_s = r' / v, r_ss = (r'' - (r'.r''/v^2) r') / v^2
    // and so on. Beyond [0, length] the base's parameter goes on past its
    // range's ends, where s is measured backwards from the start or on
    // from the end. Not finite where the base stops (speed zero).
    Jet jet(double s) const override;
    Vec point(double s) const override;
    bool breaksBetween(double u0, double u1) const override;

    // The base curve's parameter at s, for any real s.
    double baseParameter(double s) const;
    const Curve& base() const { return *inner; }

    // Steps of the table t(s) is looked up in: each of the base length's
    // panels is cut into this many.
    static constexpr int kSteps = 16;

private:
    // The base's parameter at s in [0, length]: in the table's step that
    // holds s, from a quintic guess (dt/ds and d2t/ds2 at its ends) by Newton's
    // method on the length from the step's start, kept inside the step by
    // bisection.
    double within(double s) const;

    std::shared_ptr<const Curve> inner;
    std::vector<double> nodes;  // the base's parameter at the steps' ends
    std::vector<double> lengths; // s there
    std::vector<double> speeds;  // |r'| there
    std::vector<double> bends;   // d2t/ds2 there
};

} // namespace geometry
