#include "geometry/curves.h"

#include "geometry/constants.h"

#include <cmath>

namespace geometry {

namespace {

const Vec kWorldZ(0.0, 0.0, 1.0);

// The wave's amplitude and the loop's offset have always been single
// precision constants.
constexpr float kSineAmplitude = 0.1f;
constexpr double kLoopRadius = 0.1;
constexpr float kLoopOffset = 0.1f;

} // namespace

Vec sineWaveOffset(const Vec& a, const Vec& b)
{
    Vec offset = (b - a) ^ kWorldZ;
    const double length = offset.norm();
    if (!(length > 0.0))
        return Vec(0.0, 0.0, 0.0); // vertical or null chord: no horizontal perpendicular exists
    offset /= length;
    offset *= kSineAmplitude;
    return offset;
}

Vec sineWave(const Vec& a, const Vec& b, double t)
{
    return (a + t * (b - a)) + std::sin(kFourPi * t) * sineWaveOffset(a, b);
}

Vec loop(const Vec& a, const Vec& b, double t)
{
    const Vec p = t * a + (1.0 - t) * b;
    const double angle = kFourPi * t;
    return Vec(p.x + kLoopRadius * std::cos(angle) - kLoopOffset,
               p.y + kLoopRadius * std::sin(angle),
               p.z);
}

Vec spiral(const Vec& a, const Vec& b, double t)
{
    const Vec d = b - a;
    const Vec n = d ^ kWorldZ;
    const double angle = kFourPi * t;
    return (t * std::cos(angle)) * d + (t * std::sin(angle)) * n;
}

Vec helix(const Vec& a, const Vec& b, double t, double r, double n)
{
    const Vec d = b - a;
    const double angle = t * n * kTwoPi;
    return (a + t * d) + Vec(r * std::cos(angle), 0.0, r * std::sin(angle));
}

} // namespace geometry
