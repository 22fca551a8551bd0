#pragma once

#include "geometry/curve.h"

#include <QGLViewer/vec.h>

// The four curve families, each shaped by the two control points: a and b
// are the world positions of control points 0 and 1.
//
// Every family is parameterised over t in [0, 1], the cursor's own range,
// but accepts any t: the drawing pass and the finite differences evaluate
// slightly outside that interval (down to -0.002, up to 1.002) and the
// formulas simply continue. Each family is one description: its jet, the
// point with its first three derivatives, written out once.
namespace geometry {

using qglviewer::Vec;

// Where the control points A and B stand when the program starts.
Vec startPosition(int index);

// A family: the control points it is shaped by.
class Family : public Curve {
protected:
    Family(const Vec& a, const Vec& b);
    Vec a;
    Vec b;
};

// Sine Wave, from a (t = 0) to b (t = 1): the chord plus an offset of
// amplitude 0.1, two periods over [0, 1], along the horizontal direction
// perpendicular to the chord, unit((b - a) x Z).
// Degenerate: when the chord is vertical or null that direction does not
// exist; the wave then has no offset and collapses onto its chord.
class SineWave final : public Family {
public:
    SineWave(const Vec& a, const Vec& b);
    Jet jet(double t) const override;

private:
    // The wave's offset at its crests, 0.1 unit((b - a) x Z); null for a
    // vertical or null chord.
    Vec crest;
};

// Loop, from b (t = 0) to a (t = 1): the reversed chord plus two turns of a
// circle of radius 0.1 parallel to the world xy plane, centred 0.1 in -x
// from the chord point. Defined for every a, b.
class Loop final : public Family {
public:
    Loop(const Vec& a, const Vec& b);
    Jet jet(double t) const override;
};

// Spiral of two turns about the world origin, from the origin (t = 0) to
// d = b - a (t = 1): t (cos 4 pi t d + sin 4 pi t (d x Z)). Elliptical when d
// leaves the xy plane; a segment through the origin when d is vertical, the
// origin alone when a = b. Defined for every a, b.
class Spiral final : public Family {
public:
    Spiral(const Vec& a, const Vec& b);
    Jet jet(double t) const override;
};

// Helix of n turns of radius r in planes parallel to world xz, its centre
// running along the chord from a to b. Defined for every a, b, r, n.
class Helix final : public Family {
public:
    Helix(const Vec& a, const Vec& b, double r, double n);
    Jet jet(double t) const override;

private:
    double r;
    double n;
};

} // namespace geometry
