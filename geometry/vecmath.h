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

} // namespace geometry
