#include "geometry/ribbon.h"

#include "geometry/frenet.h"

#include <algorithm>

namespace geometry {

RibbonRange ribbonRange(float alpha, double length)
{
    const double lo = std::max(double(alpha) - length, 0.0);
    const double hi = std::min(double(alpha) + length, 1.0);
    return {float(lo), float(hi)};
}

std::vector<RibbonSample> ribbonSamples(const CurveFunction& curve, RibbonRange range, float step)
{
    // Each vertex pair stands where the chord behind and the chord ahead
    // meet: its normal and binormal are the Frenet base estimated from
    // those three curve points, the same estimate as at the cursor.
    std::vector<RibbonSample> samples;
    Vec behind = curve(range.lo);
    float t = range.lo + step;
    Vec at = curve(t);
    while (t < range.hi) {
        t += step;
        const Vec ahead = curve(t);
        const FrenetBase base = frenetBase(ahead, at, behind);
        if (base.defined)
            samples.push_back({at, base.normal, base.binormal});
        behind = at;
        at = ahead;
    }
    return samples;
}

} // namespace geometry
