#pragma once

#include <QGLViewer/vec.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// A curve from its curvature and torsion: the Frenet-Serret equations
//   r' = T,  T' = kappa N,  N' = -kappa T + tau B,  B' = -tau N
// integrated along the arc length s from a start point and frame. The
// fundamental theorem of curves says that kappa > 0 and tau fix the curve up
// to where it starts and how it is turned there; this is how it is found.
//
// The integrator is Boost.Odeint's Dormand-Prince 5(4) pair under step-size
// control, whose dense output gives the state anywhere inside a step (to
// fourth order, the steps being of fifth): the solution keeps each accepted
// step's start, and the frame at any s is that step taken again and
// interpolated within it. The frame is made orthonormal again after every
// step. Boost.Odeint rather than GSL's odeiv2: it is header-only and the
// program builds on Boost already, it steps any state type (here twelve
// doubles in a std::array) with its dense output and its step control, and
// it adds no library to what the package depends on.
namespace geometry {

using qglviewer::Vec;

// A point of the curve and its frame there.
struct FrenetFrame {
    Vec point;
    Vec tangent{1.0, 0.0, 0.0};
    Vec normal{0.0, 1.0, 0.0};
    Vec binormal{0.0, 0.0, 1.0};
};

// The curvature and the torsion along the arc length: each may be asked at
// any s of the range and a little past it, and answers NaN where it has no
// value. kappa may be negative (a plane curve's signed curvature).
struct ArcLengthRates {
    std::function<double(double)> kappa;
    std::function<double(double)> tau;
};

// How far a frame is from orthonormal: the largest entry of F F^T - I, F
// the frame's rows T, N, B.
double departureFromOrthonormal(const FrenetFrame& frame);

class FrenetSerretSolution {
public:
    struct Settings {
        // Each step's error, absolute and relative to the state.
        double tolerance = 1e-12;
        // More steps than this over the range and its margins: refused.
        std::size_t mostSteps = 400000;
        // How far past each end, as a share of the length, the curve is
        // carried on, so that a look around an end (a finite difference)
        // finds points there. Where the rates have no value in a margin,
        // the curve stops there.
        double margin = 0.02;
    };

    enum class Outcome {
        Done,
        NotFinite,    // kappa or tau has no value at failedAt(), within [0, length]
        TooManySteps, // the step control needed more than mostSteps, or could
                      // not go on past failedAt() (the rates grow without bound there)
        Stopped,      // stop() said so
    };

    // Integrates rates over [0, length] (length > 0, finite) from start:
    // its tangent made unit, its normal made unit and perpendicular to the
    // tangent (the start's binormal is not read: it is T x N). The start's
    // tangent must not be null nor parallel to its normal. stop, when given,
    // is asked every few hundred steps.
    static FrenetSerretSolution integrate(const ArcLengthRates& rates, const FrenetFrame& start, double length,
                                          const std::function<bool()>& stop, const Settings& settings);
    // The same with the settings' defaults.
    static FrenetSerretSolution integrate(const ArcLengthRates& rates, const FrenetFrame& start, double length,
                                          const std::function<bool()>& stop = {});

    // A solution of nothing: not done, and NaN everywhere. Copies share
    // the steps, which never change.
    FrenetSerretSolution();

    Outcome outcome() const;
    bool done() const { return outcome() == Outcome::Done; }
    // Where the rates first had no value (NotFinite), or where the steps
    // ran out (TooManySteps).
    double failedAt() const;

    double length() const;
    // The point and frame at s, for s within the range and the margins that
    // were reached; every member NaN elsewhere, and for a solution not done.
    // The frame is orthonormal to rounding.
    FrenetFrame at(double s) const;
    // The point alone, for a fraction of the cost: from the quintic through
    // the ends of the step that holds s (their points, tangents and
    // kappa N), within rounding of at(s).point for any step the step
    // control accepts.
    Vec pointAt(double s) const;
    // Where the curve was carried to past each end: -margin * length and
    // length + margin * length, or less where the rates ran out.
    double firstReached() const;
    double lastReached() const;

    // The accepted steps over [0, length] (the margins not counted); where
    // the integration failed, the steps taken before it did.
    std::size_t steps() const;
    // The largest departure from an orthonormal frame seen at the end of
    // any step before it was made orthonormal again (the largest entry of
    // F F^T - I, F the frame's rows): the integrator's own drift.
    double largestDrift() const;

    // How the end meets the start: |r(length) - r(0)|, and the angle of the
    // rotation that takes the start's frame to the end's.
    double pointMiss() const;
    double frameMiss() const;

private:
    struct Steps;
    std::shared_ptr<const Steps> steps_;
};

} // namespace geometry
