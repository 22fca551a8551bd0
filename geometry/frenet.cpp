#include "geometry/frenet.h"

#include "geometry/vecmath.h"

#include <cmath>

namespace geometry {

FrenetBase frenetBase(const Vec& ahead, const Vec& at, const Vec& behind)
{
    FrenetBase base;
    base.point = at;
    if (!isFinite(ahead) || !isFinite(at) || !isFinite(behind))
        return base;

    // The circle through the three samples, from the middle one: with
    // a and b the chords to the others, its centre lies at
    // ((|a|^2 b - |b|^2 a) x (a x b)) / (2 |a x b|^2).
    const Vec a = ahead - at;
    const Vec b = behind - at;
    const double la = a.norm();
    const double lb = b.norm();
    if (!(la > 0.0) || !(lb > 0.0))
        return base; // coincident samples: a chord is null
    const Vec axb = a ^ b;
    // The sine of the angle the chords make with a straight line.
    if (!(axb.norm() > kStraightTolerance * la * lb))
        return base; // on a line: no circle, no principal normal
    const Vec toCentre = ((a.squaredNorm() * b - b.squaredNorm() * a) ^ axb) / (2.0 * axb.squaredNorm());

    Vec tangent = ahead - behind;
    if (!normalizeIfPossible(tangent))
        return base;
    Vec normal = toCentre - (toCentre * tangent) * tangent;
    if (!normalizeIfPossible(normal))
        return base;

    base.tangent = tangent;
    base.normal = normal;
    base.binormal = tangent ^ normal;
    base.curvature = 1.0 / toCentre.norm();
    base.defined = std::isfinite(base.curvature) && base.curvature > 0.0;
    return base;
}

CircleSpec osculatingCircle(const FrenetBase& base, float radius)
{
    CircleSpec circle;
    if (!base.defined || !std::isfinite(radius))
        return circle;
    const double r = radius;
    circle.centre = base.point + r * base.normal;
    circle.axis = r * (base.normal ^ base.tangent);
    circle.defined = isFinite(circle.centre) && isFinite(circle.axis);
    return circle;
}

std::vector<Vec> circleStrip(const Vec& centre, const Vec& axis, int segments)
{
    std::vector<Vec> strip;
    const double rho = axis.norm();
    if (!(rho > 0.0) || !std::isfinite(rho) || !isFinite(centre) || segments <= 0)
        return strip;

    Vec u(axis.z - axis.y, axis.x - axis.z, axis.y - axis.x);
    // Along (1, 1, 1) the branch-free perpendicular vanishes, and close to
    // it its direction is mostly rounding: take one that is well defined.
    if (!(u.norm() > 1e-6 * rho))
        u = axis ^ Vec(1.0, 0.0, 0.0);
    Vec v = axis ^ u;
    u.normalize();
    v.normalize();

    const float angleStep = float(6.28318530718 / segments);
    strip.reserve(std::size_t(segments) + 1);
    float theta = 0.0f;
    for (int i = 0; i <= segments; ++i) {
        strip.push_back(centre + rho * (std::sin(double(theta)) * v + std::cos(double(theta)) * u));
        theta += angleStep;
    }
    return strip;
}

} // namespace geometry
