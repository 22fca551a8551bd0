#pragma once

#include <QGLViewer/vec.h>

#include <vector>

// Local geometry at the cursor, estimated by finite differences from three
// curve samples, and the osculating circle built from it. No analytic
// derivative is used: the same three samples work for every curve family.
namespace geometry {

using qglviewer::Vec;

// The Frenet base at the middle sample.
//
// tangent is the unit tangent of the chord ahead (not an average of the two
// chords), so it points the way the parameter increases. normal is the
// principal normal, the direction of the change of the unit chord tangents
// per arc length; curvature is that change's length. Because the normal is
// perpendicular to the sum of the two chord tangents rather than to the
// tangent itself, the base is orthonormal only up to half the angle
// between the chords.
//
// Degenerate: coincident samples (a null chord) or a locally straight curve
// (chord tangents equal up to rounding, kStraightTolerance) leave the base
// undefined, and so do a curve that turns straight back on itself (chord
// tangents opposite: no binormal) and any non-finite input. defined is then false and the vectors are
// not to be used.
struct FrenetBase {
    bool defined = false;
    Vec point;
    Vec tangent;
    Vec normal;
    Vec binormal;
    double curvature = 0.0;
};

FrenetBase frenetBase(const Vec& ahead, const Vec& at, const Vec& behind, float step);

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
