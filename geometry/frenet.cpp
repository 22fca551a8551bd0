#include "geometry/frenet.h"

#include "geometry/vecmath.h"

#include <cmath>

namespace geometry {

namespace {

// The vector from at to the centre of the circle through the three points;
// false when they coincide or lie on a line up to rounding.
bool towardsCentre(const Vec& ahead, const Vec& at, const Vec& behind, Vec& toCentre)
{
    // With a and b the chords to the others, the centre lies at
    // ((|a|^2 b - |b|^2 a) x (a x b)) / (2 |a x b|^2) from at.
    const Vec a = ahead - at;
    const Vec b = behind - at;
    const double la = a.norm();
    const double lb = b.norm();
    if (!(la > 0.0) || !(lb > 0.0))
        return false; // coincident samples: a chord is null
    const Vec axb = a ^ b;
    // The sine of the angle the chords make with a straight line.
    if (!(axb.norm() > kStraightTolerance * la * lb))
        return false;
    toCentre = ((a.squaredNorm() * b - b.squaredNorm() * a) ^ axb) / (2.0 * axb.squaredNorm());
    return isFinite(toCentre);
}

FrenetBase baseFrom(const Vec& at, Vec tangent, const Vec& toCentre, double curvature)
{
    FrenetBase base;
    base.point = at;
    if (!normalizeIfPossible(tangent))
        return base;
    Vec normal = toCentre - (toCentre * tangent) * tangent;
    if (!normalizeIfPossible(normal))
        return base;
    base.tangent = tangent;
    base.normal = normal;
    base.binormal = tangent ^ normal;
    base.curvature = curvature;
    base.defined = std::isfinite(curvature) && curvature > 0.0;
    return base;
}

} // namespace

FrenetBase circleBase(const Vec& ahead, const Vec& at, const Vec& behind)
{
    Vec toCentre;
    if (!isFinite(ahead) || !isFinite(at) || !isFinite(behind) || !towardsCentre(ahead, at, behind, toCentre)) {
        FrenetBase base;
        base.point = at;
        return base;
    }
    return baseFrom(at, ahead - behind, toCentre, 1.0 / toCentre.norm());
}

FrenetBase frenetBase(const Vec& ahead2, const Vec& ahead, const Vec& at, const Vec& behind, const Vec& behind2)
{
    // The circles through the samples one step and two steps away: each
    // is off the osculating circle by a term in the step squared, which
    // (4 near - far) / 3 cancels. A curve that is locally a circle gives
    // the same circle twice, and that circle.
    Vec near, far;
    if (!isFinite(ahead2) || !isFinite(behind2) || !isFinite(ahead) || !isFinite(at) || !isFinite(behind)
        || !towardsCentre(ahead, at, behind, near) || !towardsCentre(ahead2, at, behind2, far)) {
        FrenetBase base;
        base.point = at;
        return base;
    }
    const double curvature = (4.0 / near.norm() - 1.0 / far.norm()) / 3.0;
    const Vec toCentre = (4.0 * near - far) / 3.0;
    // The tangent likewise, from the two central chords: r' to fourth order.
    const Vec tangent = 8.0 * (ahead - behind) - (ahead2 - behind2);
    return baseFrom(at, tangent, toCentre, curvature);
}

FrenetBase frenetBaseAt(const Curve& curve, double u, double h)
{
    return frenetBase(curve.pointAtCursor(u + 2.0 * h), curve.pointAtCursor(u + h), curve.pointAtCursor(u),
                      curve.pointAtCursor(u - h), curve.pointAtCursor(u - 2.0 * h));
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
