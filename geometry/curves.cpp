#include "geometry/curves.h"

#include "geometry/constants.h"

#include <cmath>

namespace geometry {

namespace {

const Vec kWorldZ(0.0, 0.0, 1.0);

// The wave's amplitude and the loop's offset are single precision
// constants, the loop's radius a double: the two 0.1 differ in the ninth
// digit, and the loop's offset is zero at its ends only to that digit.
constexpr float kSineAmplitude = 0.1f;
constexpr double kLoopRadius = 0.1;
constexpr float kLoopOffset = 0.1f;

} // namespace

Vec startPosition(int index)
{
    return index == 0 ? Vec(0.0, -0.3, 0.0) : Vec(0.0, 0.3, 0.0);
}

Family::Family(const Vec& a, const Vec& b)
    : a(a)
    , b(b)
{
}

// --- Sine Wave: r = a + t d + sin(w t) o, o the offset at the crests ----

SineWave::SineWave(const Vec& a, const Vec& b)
    : Family(a, b)
{
    Vec offset = (b - a) ^ kWorldZ;
    const double length = offset.norm();
    if (length > 0.0) { // else a vertical or null chord: no horizontal perpendicular exists
        offset /= length;
        offset *= kSineAmplitude;
        crest = offset;
    }
}

Jet SineWave::jet(double t) const
{
    const double w = kFourPi;
    const double s = std::sin(w * t);
    const double c = std::cos(w * t);
    return {(a + t * (b - a)) + s * crest, (b - a) + (w * c) * crest, (-w * w * s) * crest, (-w * w * w * c) * crest};
}

// --- Loop: r = t a + (1 - t) b + 0.1 (cos w t, sin w t, 0) - (0.1, 0, 0) -

Loop::Loop(const Vec& a, const Vec& b)
    : Family(a, b)
{
}

Jet Loop::jet(double t) const
{
    const double w = kFourPi;
    const double s = std::sin(w * t);
    const double c = std::cos(w * t);
    const double r = kLoopRadius;
    const Vec p = t * a + (1.0 - t) * b;
    return {Vec(p.x + r * c - kLoopOffset, p.y + r * s, p.z), (a - b) + Vec(-r * w * s, r * w * c, 0.0), Vec(-r * w * w * c, -r * w * w * s, 0.0),
            Vec(r * w * w * w * s, -r * w * w * w * c, 0.0)};
}

// --- Spiral: r = f(t) d + g(t) n, f = t cos(w t), g = t sin(w t) ---------

Spiral::Spiral(const Vec& a, const Vec& b)
    : Family(a, b)
{
}

Jet Spiral::jet(double t) const
{
    const Vec d = b - a;
    const Vec n = d ^ kWorldZ;
    const double w = kFourPi;
    const double s = std::sin(w * t);
    const double c = std::cos(w * t);
    const double f1 = c - w * t * s;
    const double f2 = -2.0 * w * s - w * w * t * c;
    const double f3 = -3.0 * w * w * c + w * w * w * t * s;
    const double g1 = s + w * t * c;
    const double g2 = 2.0 * w * c - w * w * t * s;
    const double g3 = -3.0 * w * w * s - w * w * w * t * c;
    return {(t * c) * d + (t * s) * n, f1 * d + g1 * n, f2 * d + g2 * n, f3 * d + g3 * n};
}

// --- Helix: r = a + t d + r (cos w t, 0, sin w t), w = 2 pi n ------------

Helix::Helix(const Vec& a, const Vec& b, double r, double n)
    : Family(a, b)
    , r(r)
    , n(n)
{
}

Jet Helix::jet(double t) const
{
    const Vec d = b - a;
    const double w = n * kTwoPi;
    const double angle = t * n * kTwoPi;
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    return {(a + t * d) + Vec(r * c, 0.0, r * s), d + Vec(-r * w * s, 0.0, r * w * c),
            Vec(-r * w * w * c, 0.0, -r * w * w * s), Vec(r * w * w * w * s, 0.0, -r * w * w * w * c)};
}

} // namespace geometry
