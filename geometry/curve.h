#pragma once

#include "geometry/arclength.h"
#include "geometry/vecmath.h"

#include <QGLViewer/vec.h>
#include <QString>

#include <memory>

// The one object every feature asks about "the curve on screen": its
// points and derivatives, its parameter as the user knows it, its size,
// and its arc length.
//
// A curve is a value: built from its description and the control points'
// positions, it never changes. When the control points move or a setting
// changes, the viewer builds a new one. The four families, an own formula
// and any curve known only by samples (integrated from its curvature and
// torsion, say) implement the same interface.
namespace geometry {

using qglviewer::Vec;

// A point of a curve with its derivatives r', r'', r''' in the parameter.
struct Jet {
    Vec point;
    Vec d1;
    Vec d2;
    Vec d3;
};

// Whether the point and its three derivatives are all finite.
inline bool finiteJet(const Jet& j)
{
    return isFinite(j.point) && isFinite(j.d1) && isFinite(j.d2) && isFinite(j.d3);
}

// The unit tangent, r' made unit; null where r' is null or not finite.
inline Vec unitTangentOf(const Jet& j)
{
    Vec t = j.d1;
    return normalizeIfPossible(t) ? t : Vec();
}

// The curve's own parameter: its name and the range the cursor's 0..1 runs
// over. at(0) is from and at(1) is to exactly; values of u outside [0, 1]
// map onto the parameter's line beyond the range.
struct Parameter {
    QString name = QStringLiteral("t");
    double from = 0.0;
    double to = 1.0;
    // The arc length from the curve's start, from 0 to its length (to):
    // the readout says of how much.
    bool arcLength = false;

    double at(double u) const { return from + u * (to - from); }
    double length() const { return to - from; }
};

class Curve {
public:
    explicit Curve(Parameter parameter = Parameter());
    virtual ~Curve();
    Curve(const Curve&) = delete;
    Curve& operator=(const Curve&) = delete;

    // The point and its first three derivatives at the curve's own
    // parameter t, for any real t (the finite differences step a little
    // past the range). Not finite where the curve has no point.
    virtual Jet jet(double t) const = 0;
    // The point alone: the jet's point, which a curve may give for less.
    virtual Vec point(double t) const;

    const Parameter& parameter() const { return range; }

    // Whether a polyline drawn through the cursor's u0 and u1 (u0 < u1),
    // both finite points, is to be broken between them: a curve that knows
    // it has no point there says so. The families never break.
    virtual bool breaksBetween(double u0, double u1) const;

    // The same at the cursor's u (0..1 over the range), derivatives taken
    // in u: what the picture, drawn in steps of the cursor, is sampled at.
    Vec pointAtCursor(double u) const { return point(range.at(u)); }
    Jet jetAtCursor(double u) const;

    // Arc length along the range, both ways: worked out on first use and
    // kept with the curve, which never changes.
    const ArcLength& arcLength() const;

private:
    Parameter range;
    // A cache of a value that depends only on the curve, not state of it.
    mutable std::unique_ptr<ArcLength> lengths;
};

} // namespace geometry
