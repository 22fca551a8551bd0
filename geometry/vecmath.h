#pragma once

#include <QGLViewer/vec.h>

#include <cmath>

// Small helpers over the viewer library's vector that the estimates share.
namespace geometry {

// Below this length, the difference of two unit chord tangents is rounding
// and not curvature: a straight stretch, evaluated in floating point, never
// gives exactly equal chords. At the sampling step it stands for a radius of
// curvature above a million world units.
constexpr double kStraightTolerance = 1e-9;

inline bool isFinite(const qglviewer::Vec& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Whether v is null or not finite: no direction.
inline bool isNull(const qglviewer::Vec& v)
{
    return !(v.norm() > 0.0) || !isFinite(v);
}

// Scales v to unit length and returns true, or leaves it alone and returns
// false when it is null or not finite (where the library's normalize()
// would divide by zero and warn).
inline bool normalizeIfPossible(qglviewer::Vec& v)
{
    const double n = v.norm();
    if (!(n > 0.0) || !std::isfinite(n))
        return false;
    v /= n;
    return true;
}

// The angle between two vectors, in [0, pi], each made unit first (the
// squares of very long vectors would overflow); NaN where either is null
// or not finite.
inline double angleBetween(qglviewer::Vec p, qglviewer::Vec q)
{
    if (!normalizeIfPossible(p) || !normalizeIfPossible(q))
        return std::nan("");
    return std::atan2((p ^ q).norm(), p * q);
}

} // namespace geometry
