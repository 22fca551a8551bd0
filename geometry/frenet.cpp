#include "geometry/frenet.h"

#include "geometry/vecmath.h"

#include <cmath>

namespace geometry {

FrenetBase frenetBase(const Vec& ahead, const Vec& at, const Vec& behind, float step)
{
    FrenetBase base;
    base.point = at;

    const Vec forward = ahead - at;
    const Vec backward = at - behind;
    const double ds = float(0.5 * (ahead - behind).norm());
    if (!(forward.norm() > 0.0) || !(backward.norm() > 0.0) || !(ds > 0.0))
        return base; // coincident samples: a chord is null

    Vec t1 = forward / step;
    Vec t2 = backward / step;
    if (!normalizeIfPossible(t1) || !normalizeIfPossible(t2))
        return base;

    const Vec change = t1 - t2;
    if (!(change.norm() > kStraightTolerance))
        return base; // locally straight: no principal normal

    Vec k = change / ds;
    const double kappa = k.norm();
    if (!normalizeIfPossible(k))
        return base;

    base.tangent = t1;
    base.normal = k;
    base.binormal = t1 ^ k;
    base.curvature = kappa;
    // Where the curve turns straight back on itself the normal lies along
    // the tangent and there is no binormal either.
    base.defined = isFinite(base.point) && std::isfinite(kappa) && base.binormal.norm() > kStraightTolerance;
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
