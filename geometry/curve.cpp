/*
 * Implements the parts of a curve that derive from its jet(): the lone point, cursor-scaled
 * derivatives and a lazily built arc length.
 */
#include "geometry/curve.h"

#include "geometry/arclength.h"

namespace geometry {

Curve::Curve(Parameter parameter)
    : range(std::move(parameter))
{
}

Curve::~Curve() = default;

Vec Curve::point(double t) const
{
    return jet(t).point;
}

bool Curve::breaksBetween(double, double) const
{
    return false;
}

Jet Curve::jetAtCursor(double u) const
{
    // d/du = (to - from) d/dt.
    const double l = range.length();
    const Jet j = jet(range.at(u));
    // Over a range from 0 to 2, l = 2 scales them by 2, 4 and 8.
    return {j.point, l * j.d1, l * l * j.d2, l * l * l * j.d3};
}

const ArcLength& Curve::arcLength() const
{
    // Not built in the constructor, where the derived jet() cannot be called yet.
    if (!lengths)
        lengths = std::make_unique<ArcLength>(*this);
    return *lengths;
}

} // namespace geometry
