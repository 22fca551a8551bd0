#pragma once

#include "geometry/curve.h"
#include "geometry/frenetserret.h"
#include "geometry/trihedron.h"

#include <QGLViewer/vec.h>

#include <vector>

// The round trip through the fundamental theorem of curves: a curve's own
// curvature kappa(s) and torsion tau(s), taken exactly from its jets along
// its arc length, integrated again by the Frenet-Serret equations
// (frenetserret.h) from the curve's own start point and Frenet frame, and
// the rebuilt curve held against the original at the same s.
//
// Where kappa > 0 all along, the theorem says the two are one curve, and
// the distance between them is the integrator's and the jets' rounding.
// Where kappa vanishes the hypothesis fails: the torsion has no value there
// (it is taken as 0), and the unsigned kappa cannot say that the curve
// bends the other way after an inflection, so the rebuilt curve leaves the
// original. The stretches where that happens are recorded, so that a
// distance there reads as the hypothesis failing, not the theorem.
//
// Numbers and vertex lists only: the viewer draws them.
namespace geometry {

using qglviewer::Vec;

// kappa counts as near zero where it is below this over the curve's size
// (curveScale): the radius of curvature is then a thousand times the
// curve's size or more, so that over a length of the whole curve the curve
// departs from its tangent line by at most half a thousandth of its size,
// under a pixel on any screen. Such a stretch is as good as straight, and
// its Frenet normal (and with it the torsion) is at the mercy of the jets'
// rounding and of where the samples fall.
constexpr double kNearZeroCurvature = 1e-3;

// How long the integrations of one round trip may take before it is given
// up on: it is worked out on the window's thread.
constexpr int kRoundTripBudgetMs = 1000;

// A stretch [from, to] of s where kappa came near zero (kNearZeroCurvature),
// and whether it vanished there: zero to rounding (curvatureAndTorsion says
// the curve is not curved), or passing through zero, where the Frenet
// normal turns over on the spot (not swept round by the torsion while
// kappa stays clear of zero, as near an inflection lifted out of its plane).
struct FlatStretch {
    double from = 0.0;
    double to = 0.0;
    bool vanishes = false;
};

struct RoundTrip {
    // The curve had an arc length and both integrations went through:
    // every rebuilt point is finite.
    bool done = false;
    double length = 0.0; // the curve's length L: s runs over [0, L]
    double scale = 1.0;  // curveScale of the original
    // Where the integration started from, and whether that is s = 0: where
    // the curve has no curvature at its start (no Frenet normal), from the
    // first of the steps below that has, carried forwards to L and
    // backwards to 0 from there (the curve reversed keeps its kappa and
    // tau, its T and B turned round).
    double startS = 0.0;
    bool startsLater() const { return startS > 0.0; }

    // The steps s = i L / n, i = 0..n (the cursor's u = i / n in arc
    // length), the rebuilt points there and the original's.
    int n = 0;
    std::vector<double> s;
    std::vector<Vec> rebuilt;
    std::vector<Vec> original;

    // The largest distance between the rebuilt point and the original's
    // at the same s, over the steps, and the s where it is.
    double largestDistance = 0.0;
    double largestAt = 0.0;
    double relativeDistance() const { return largestDistance / scale; }

    // Where kappa came near zero or vanished, in order along s.
    std::vector<FlatStretch> flat;
    bool vanishes() const;

    // How far the rebuilt frame drifted from orthonormal over a step, at
    // most, before it was made orthonormal again (the largest entry of
    // F F^T - I): the integrations' own.
    double largestDrift = 0.0;
    // The integrations ran out of their time (kRoundTripBudgetMs).
    bool late = false;
    // The integrations themselves: from startS on to L, and back to 0 when
    // it starts later.
    FrenetSerretSolution forward;
    FrenetSerretSolution backward;
};

// The round trip of curve, in its own parameter, at n + 1 steps. Not done
// (and no points) where the curve breaks (a gap among its samples), has
// no arc length (ArcLengthCurve::possible), the integration fails or runs
// past kRoundTripBudgetMs (late); the flat stretches are found
// wherever the curve has an arc length.
// budgetMs is the time the integrations may take.
RoundTrip roundTrip(const std::shared_ptr<const Curve>& curve, int n = kPolylineSteps,
                    int budgetMs = kRoundTripBudgetMs);


} // namespace geometry
