#include "geometry/ribbon.h"

#include "geometry/vecmath.h"

#include <algorithm>

namespace geometry {

RibbonRange ribbonRange(float alpha, double length)
{
    const double lo = std::max(double(alpha) - length, 0.0);
    const double hi = std::min(double(alpha) + length, 1.0);
    return {float(lo), float(hi)};
}

namespace {

// The unit chord tangent from p to q, or false when the chord is null.
bool chordTangent(const Vec& p, const Vec& q, float step, Vec& tangent)
{
    const Vec chord = q - p;
    if (!(chord.norm() > 0.0))
        return false;
    tangent = chord / step;
    return normalizeIfPossible(tangent);
}

} // namespace

std::vector<RibbonSample> ribbonSamples(const CurveFunction& curve, RibbonRange range, float step)
{
    std::vector<RibbonSample> samples;
    const Vec first = curve(range.lo);
    float t = range.lo + step;
    Vec previous = curve(t);
    Vec previousTangent;
    bool previousTangentDefined = chordTangent(first, previous, step, previousTangent);

    while (t < range.hi) {
        t += step;
        const Vec current = curve(t);
        Vec tangent;
        const bool tangentDefined = chordTangent(previous, current, step, tangent);
        if (tangentDefined && previousTangentDefined) {
            const Vec change = tangent - previousTangent;
            Vec normal = change / step;
            if (change.norm() > kStraightTolerance && normalizeIfPossible(normal)) {
                const Vec binormal = tangent ^ normal;
                if (isFinite(previous) && isFinite(binormal) && binormal.norm() > kStraightTolerance)
                    samples.push_back({previous, normal, binormal});
            }
        }
        previous = current;
        previousTangent = tangent;
        previousTangentDefined = tangentDefined;
    }
    return samples;
}

} // namespace geometry
