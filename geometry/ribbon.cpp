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

std::vector<RibbonSample> ribbonSamples(const Curve& curve, RibbonRange range, float step)
{
    // Each vertex pair takes the Frenet base estimated from the curve
    // points around it, the same estimate as at the cursor: a window of
    // five samples slides along the band.
    std::vector<RibbonSample> samples;
    float t = range.lo + step;
    // The parameter runs in float, as the pairs' own parameters do.
    Vec window[5] = {curve.pointAtCursor(range.lo - step), curve.pointAtCursor(range.lo), curve.pointAtCursor(t),
                     curve.pointAtCursor(t + step), Vec()};
    while (t < range.hi) {
        const float next = t + step;
        window[4] = curve.pointAtCursor(next + step);
        const FrenetBase base = frenetBase(window[4], window[3], window[2], window[1], window[0]);
        if (base.defined)
            samples.push_back({window[2], base.normal, base.binormal});
        for (int i = 0; i < 4; ++i)
            window[i] = window[i + 1];
        t = next;
    }
    return samples;
}

} // namespace geometry
