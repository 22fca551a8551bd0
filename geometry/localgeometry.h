#pragma once

#include "geometry/frenet.h"
#include "geometry/curve.h"

#include <QGLViewer/vec.h>

#include <vector>

// Curvature and torsion at a point of a curve: exactly, from the curve's
// own derivatives, and estimated from the samples the picture is drawn
// from, so that the two can be shown side by side.
namespace geometry {

using qglviewer::Vec;

// Why a point has, or has not, an osculating circle.
enum class Shape {
    Curved,     // curvature above zero: the circle, the normal and the torsion exist
    Inflection, // the curvature vanishes at this t only
    Straight,   // the curvature is zero all around: a straight stretch
    Stop,       // the speed is zero: the curve stands still
    Undefined,  // the curve has no point here (an own formula outside its domain)
};

struct ExactGeometry {
    Shape shape = Shape::Stop;
    double curvature = 0.0; // |r' x r''| / |r'|^3, reported for every shape but a stop
    double torsion = 0.0;   // (r' x r'') . r''' / |r' x r''|^2, for a curved point only
    Vec tangent;            // unit r', for every shape but a stop
};

// The exact local geometry at the cursor's u, from the curve's jets. With
// the curve's scale, the size of the scene in world units: a curvature
// below 1e-9 / scale, or a speed below 1e-9 scale per unit of u, is
// rounding, not geometry (the Sine Wave's exact curvature at its
// inflection t = 0.25 comes out as 7e-13, since 4 pi is written to eleven
// decimals). Straight and Inflection are told apart by the curvature a
// little to either side (u +/- 0.005).
ExactGeometry exactGeometry(const Curve& curve, double u);

// The torsion estimated from five samples, t - 2h ... t + 2h, by the
// turning of the binormal between the two sample triples around t:
// tau = -(B+ - B-) . N / ds, ds the arc between their middle points.
// Undefined where a base is.
struct TorsionEstimate {
    bool defined = false;
    double torsion = 0.0;
};
TorsionEstimate torsionEstimate(const Vec& ahead2, const Vec& ahead, const Vec& at, const Vec& behind,
                                const Vec& behind2);

// The estimate and the exact values at the cursor's u of one curve, as the
// readout and the plot show them.
struct LocalGeometry {
    double t = 0.0; // the cursor's u
    FrenetBase estimate;       // from the samples at t - 2h ... t + 2h
    TorsionEstimate torsion;   // from t - 2h ... t + 2h
    ExactGeometry exact;
};
// At u, the estimates from the samples u - 2h ... u + 2h.
LocalGeometry localGeometry(const Curve& curve, double u, double h);

// The local geometry at u = 0, 1/n, ..., 1, for a plot: the estimates take
// their samples at that spacing (so 1/n is their step), from one run of
// curve points evaluated once each.
std::vector<LocalGeometry> alongCurve(const Curve& curve, int n);

} // namespace geometry
