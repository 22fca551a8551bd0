#pragma once

#include <QGLViewer/vec.h>

// The four curve families, as pure functions of the two control points.
//
// Every curve is parameterised over t in [0, 1] but accepts any t: the
// drawing pass and the finite differences evaluate slightly outside that
// interval (down to -0.001, up to 1.001) and the formulas simply continue.
// a and b are the world positions of control points 0 and 1.
namespace geometry {

using qglviewer::Vec;

// Sine Wave, from a (t = 0) to b (t = 1): the chord plus an offset of
// amplitude 0.1, two periods over [0, 1], along the horizontal direction
// perpendicular to the chord, unit((b - a) x Z).
// Degenerate: when the chord is vertical or null that direction does not
// exist; the wave then has no offset and collapses onto its chord.
Vec sineWave(const Vec& a, const Vec& b, double t);
// The wave's offset at its crests, 0.1 unit((b - a) x Z); null for a
// vertical or null chord.
Vec sineWaveOffset(const Vec& a, const Vec& b);

// Loop, from b (t = 0) to a (t = 1): the reversed chord plus two turns of a
// circle of radius 0.1 parallel to the world xy plane, centred 0.1 in -x
// from the chord point. Defined for every a, b.
Vec loop(const Vec& a, const Vec& b, double t);

// Spiral of two turns about the world origin, from the origin (t = 0) to
// d = b - a (t = 1): t (cos 4 pi t d + sin 4 pi t (d x Z)). Elliptical when d
// leaves the xy plane; a segment through the origin when d is vertical, the
// origin alone when a = b. Defined for every a, b.
Vec spiral(const Vec& a, const Vec& b, double t);

// Helix of n turns of radius r in planes parallel to world xz, its centre
// running along the chord from a to b. Defined for every a, b, r, n.
Vec helix(const Vec& a, const Vec& b, double t, double r, double n);

} // namespace geometry
