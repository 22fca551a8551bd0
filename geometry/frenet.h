#pragma once

#include "geometry/curve.h"

#include <QGLViewer/vec.h>

#include <vector>

// Local geometry at the cursor, estimated by finite differences from curve
// samples around it, and the osculating circle built from it. No analytic
// derivative is used: the same samples work for every curve.
namespace geometry {

using qglviewer::Vec;

// The Frenet base at a sample, from the samples around it.
//
// frenetBase takes five samples, at t - 2h ... t + 2h, and estimates the
// first two derivatives to fourth order (r' = (-P2 + 8 P1 - 8 P-1 + P-2)
// / 12h, r'' = (-P2 + 16 P1 - 30 P0 + 16 P-1 - P-2) / 12h^2): tangent is
// unit r', pointing the way the parameter increases; normal the part of
// r'' orthogonal to it, made unit; binormal tangent x normal; curvature
// |r' x r''| / |r'|^3. circleBase takes three samples and the circle
// through them: tangent the unit central chord, curvature the circle's
// inverse radius, normal the part of the direction to its centre
// orthogonal to the tangent. Either base is orthonormal by construction,
// so a circle of radius 1/curvature about point + normal / curvature
// passes through the middle sample.
//
// Degenerate: coincident samples (no tangent), samples on a line up to
// rounding (a turn per step below kStraightTolerance: a locally straight
// curve, or one that turns straight back on itself) and any non-finite
// input leave the base undefined. defined is then false and the vectors
// are not to be used.
struct FrenetBase {
    bool defined = false;
    Vec point;
    Vec tangent;
    Vec normal;
    Vec binormal;
    double curvature = 0.0;
};

FrenetBase frenetBase(const Vec& ahead2, const Vec& ahead, const Vec& at, const Vec& behind, const Vec& behind2);
// frenetBase from the curve's samples at the cursor's u - 2h ... u + 2h.
FrenetBase frenetBaseAt(const Curve& curve, double u, double h);
FrenetBase circleBase(const Vec& ahead, const Vec& at, const Vec& behind);

// The osculating circle of the given radius: its centre lies on the
// principal normal, its axis is radius * (normal x tangent), so the axis'
// length is the radius that is drawn and the circle passes through the
// cursor point in the osculating plane. A negative radius puts the centre
// on the other side. Undefined when the base is, or when radius or the
// result is not finite (the computed radius 1/curvature overflows near a
// point of inflection).
struct CircleSpec {
    bool defined = false;
    Vec centre;
    Vec axis;
};

CircleSpec osculatingCircle(const FrenetBase& base, float radius);

// The vertices of a closed line strip, segments + 1 of them, around centre
// in the plane perpendicular to axis, with radius |axis|, starting at
// centre + |axis| u and turning right-handed about the axis. u is the
// branch-free perpendicular (az - ay, ax - az, ay - ax); for an axis along
// (1, 1, 1), where that vector vanishes, axis x (1, 0, 0) serves instead.
// Empty when the axis is null or not finite, or segments is not positive.
std::vector<Vec> circleStrip(const Vec& centre, const Vec& axis, int segments);

} // namespace geometry
