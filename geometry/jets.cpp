/*
 * Takes each curve's point from its curves.h function and the three derivatives from formulas
 * differentiated by hand. Nothing ties the two together, so a changed curve formula must be
 * carried over here too.
 */
#include "geometry/jets.h"

#include "geometry/constants.h"
#include "geometry/curves.h"

#include <cmath>

namespace geometry {

namespace {

const Vec kWorldZ(0.0, 0.0, 1.0);

} // namespace

Jet sineWaveJet(const Vec& a, const Vec& b, double t)
{
    // r = a + t d + sin(w t) o, with o the wave's offset direction.
    const Vec d = b - a;
    const Vec offset = sineWaveOffset(a, b);
    const double w = kFourPi;
    const double s = std::sin(w * t);
    const double c = std::cos(w * t);
    return {sineWave(a, b, t), d + (w * c) * offset, (-w * w * s) * offset, (-w * w * w * c) * offset};
}

Jet loopJet(const Vec& a, const Vec& b, double t)
{
    const double w = kFourPi;
    const double s = std::sin(w * t);
    const double c = std::cos(w * t);
    // Must equal the radius loop() uses, or the derivatives belong to another curve than the
    // point.
    const double r = 0.1;
    return {loop(a, b, t), (a - b) + Vec(-r * w * s, r * w * c, 0.0), Vec(-r * w * w * c, -r * w * w * s, 0.0),
            Vec(r * w * w * w * s, -r * w * w * w * c, 0.0)};
}

Jet spiralJet(const Vec& a, const Vec& b, double t)
{
    // r = f(t) d + g(t) n with f = t cos(w t), g = t sin(w t).
    const Vec d = b - a;
    // Not made unit: d = (1, 0, 0) gives (0, -1, 0), and d along z gives null, leaving only the f
    // terms.
    const Vec n = d ^ kWorldZ;
    const double w = kFourPi;
    const double s = std::sin(w * t);
    const double c = std::cos(w * t);
    // By the product rule, the k-th derivative adds k times the trig factor's previous derivative,
    // hence 1, 2, 3. At t = 0, r' = d and r'' = 2w n.
    const double f1 = c - w * t * s;
    const double f2 = -2.0 * w * s - w * w * t * c;
    const double f3 = -3.0 * w * w * c + w * w * w * t * s;
    const double g1 = s + w * t * c;
    const double g2 = 2.0 * w * c - w * w * t * s;
    const double g3 = -3.0 * w * w * s - w * w * w * t * c;
    return {spiral(a, b, t), f1 * d + g1 * n, f2 * d + g2 * n, f3 * d + g3 * n};
}

Jet helixJet(const Vec& a, const Vec& b, double t, double r, double n)
{
    const Vec d = b - a;
    // With n = 0, w vanishes and the jet is a straight line's: d1 = d, d2 and d3 null.
    const double w = n * kTwoPi;
    const double s = std::sin(w * t);
    const double c = std::cos(w * t);
    return {helix(a, b, t, r, n), d + Vec(-r * w * s, 0.0, r * w * c), Vec(-r * w * w * c, 0.0, -r * w * w * s),
            Vec(r * w * w * w * s, 0.0, -r * w * w * w * c)};
}

} // namespace geometry
