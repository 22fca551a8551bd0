#pragma once

#include "geometry/curve.h"
#include "geometry/frenet.h"

#include <QGLViewer/vec.h>

#include <vector>

// Curvature and torsion at a point of a curve: exactly, from the curve's
// own derivatives, and estimated from the samples the picture is drawn
// from, so that the two can be shown side by side.
namespace geometry {

using qglviewer::Vec;

// What a point is, and so why it has, or has not, an osculating circle.
enum class Shape {
    Curved,     // curvature above zero: the circle, the normal and the torsion exist
    Inflection, // the curvature vanishes at this t alone, and the curve bends the other way after it
    Flat,       // the curvature vanishes at this t alone, and the curve bends the same way on both sides
    Straight,   // the curvature is zero all around: a straight stretch
    StraightEnd, // straight at this t, but the curve bends within the samples' reach
    Stop,       // the parametrisation stops (speed zero) while the curve it traces goes on smoothly
    Cusp,       // the curve stops and turns back the way it came
    Corner,     // the tangent jumps: the curve leaves in another direction than it came
    Unbounded,  // the curvature grows without bound towards this t
    Undefined,  // the curve has no point here, or nothing can be said of it
};

struct ExactGeometry {
    Shape shape = Shape::Undefined;
    // |r' x r''| / |r'|^3, and (r' x r'') . r''' / |r' x r''|^2: exactly
    // zero where the value is zero to rounding. For a stop and where a
    // derivative is not defined at the point itself, the limits from both
    // sides.
    double curvature = 0.0;
    double torsion = 0.0;
    bool curvatureKnown = false;
    bool torsionKnown = false; // for a curved point only
    // The significant digits the values are true to, as far as rounding in
    // the jets (or a limit's convergence) allows: at most 6.
    int curvatureDigits = 6;
    int torsionDigits = 6;
    Vec tangent;               // unit r', or the traced curve's at a stop; null where there is none
    // The values are limits: a derivative is not finite at this t itself
    // (a formula's 0/0), or the parametrisation stops here.
    bool limit = false;
};

// The exact local geometry at the cursor's u, from the curve's jets.
//
// Zero to rounding: the curvature is zero where r' x r'' is no larger than
// the rounding its components carry (each a difference of two products,
// taken as off by 1e-13 of their sizes), or where the curvature vector
// turns round within 1e-7 of u, the cursor's own precision (the Sine
// Wave's inflection at t = 0.25 lies 2e-14 off it, 4 pi being written to
// eleven decimals); the torsion likewise, by the triple product
// (r' x r'') . r''' and its rounding. A speed below 1e-9 of the curve's
// length per unit of u is a stop.
//
// Straight, StraightEnd, Inflection and Flat are told apart by the exact
// curvature right next to u and at 12 points on each side, spread without
// a pattern over the stretch the estimate takes its samples from
// (u +/- 2h, h the sampling step), so that no wiggle of the curve's own
// can hide between them; at the ends of the range only the drawn side
// counts. Where a derivative
// is not finite at u, or the curve stops there, the values are the limits
// from both sides (one side at the end of the range), taken on the exact
// jets ever closer to u; they are shown where the two sides agree, a
// curvature that grows without bound is said to, and where the tangents
// of the two sides differ the point is a corner or a cusp.
ExactGeometry exactGeometry(const Curve& curve, double u, double h);

// The torsion estimated from the samples around u (u - 4h ... u + 4h):
// the turning of the binormal between neighbouring sample triples,
// -(B+ - B-) . N / ds, ds the arc between their middle points, with the
// step h and with 2h, and the two combined by a Richardson step,
// (4 tau_h - tau_2h) / 3, which cancels the error in h^2. Undefined where a
// base is.
struct TorsionEstimate {
    bool defined = false;
    double torsion = 0.0;
};

// The estimate and the exact values at the cursor's u of one curve, as the
// readout and the plot show them.
struct LocalGeometry {
    double u = 0.0;        // the cursor
    double t = 0.0;        // the curve's own parameter there
    Parameter parameter;   // the curve's parameter: its name and range
    FrenetBase estimate;   // from the samples at u - 2h ... u + 2h
    TorsionEstimate torsion; // from u - 4h ... u + 4h
    ExactGeometry exact;
    // How far the tangent turns over one step of the samples, exactly:
    // above a few hundredths the samples are far apart for the curvature.
    double turnPerStep = 0.0;
    // The central chord of the samples against the size of the point's
    // coordinates: below a millionth, rounding in them is most of what the
    // estimate sees.
    double chordToSize = 1.0;
};
LocalGeometry localGeometry(const Curve& curve, double u, double h);

// The local geometry at u = 0, 1/n, ..., 1, for a plot: the estimates take
// their samples at that spacing (so 1/n is their step), from one run of
// curve points evaluated once each; the exact values' shapes are decided
// at the picture's own step h.
std::vector<LocalGeometry> alongCurve(const Curve& curve, int n, double h);

// Whether the torsion changes sign between the cursor's u - d and u + d
// (the sign of (r' x r'') . r''' at each, both jets finite).
bool twistTurnsOver(const Curve& curve, double u, double d);

} // namespace geometry
