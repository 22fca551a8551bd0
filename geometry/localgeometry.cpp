#include "geometry/localgeometry.h"

#include "geometry/vecmath.h"

#include <cmath>

namespace geometry {

namespace {

constexpr double kRounding = 1e-9;
constexpr double kNeighbour = 0.005;

double curvatureOf(const Jet& j)
{
    const double speed = j.d1.norm();
    return (j.d1 ^ j.d2).norm() / (speed * speed * speed);
}

} // namespace

ExactGeometry exactGeometry(const Curve& curve, double t)
{
    ExactGeometry exact;
    const double scale = curve.scale();
    const Jet j = curve.jetAtCursor(t);
    const double speed = j.d1.norm();
    if (!isFinite(j.point) || !isFinite(j.d1) || !isFinite(j.d2) || !isFinite(j.d3)) {
        exact.shape = Shape::Undefined;
        return exact;
    }
    if (!(speed > kRounding * scale))
        return exact; // Stop
    exact.tangent = j.d1 / speed;
    exact.curvature = curvatureOf(j);
    const double zero = kRounding / scale;
    if (exact.curvature > zero) {
        const Vec cross = j.d1 ^ j.d2;
        exact.torsion = (cross * j.d3) / cross.squaredNorm();
        exact.shape = Shape::Curved;
        return exact;
    }
    // No curvature here: at this t alone, or all around?
    bool curvedNearby = false;
    for (const double side : {-kNeighbour, kNeighbour}) {
        const Jet n = curve.jetAtCursor(t + side);
        if (n.d1.norm() > kRounding * scale && curvatureOf(n) > zero)
            curvedNearby = true;
    }
    exact.shape = curvedNearby ? Shape::Inflection : Shape::Straight;
    return exact;
}

namespace {

// The torsion from the bases of three neighbouring sample triples and the
// chord between the outer two's middle points.
TorsionEstimate torsionFrom(const FrenetBase& forward, const FrenetBase& middle, const FrenetBase& backward,
                            const Vec& ahead, const Vec& behind)
{
    TorsionEstimate estimate;
    // The arc between the two triples' middle points, along the circle
    // through the middle triple: the chord alone is short by a relative
    // (curvature x chord)^2 / 24, which at 10 turns is most of the error.
    const double chord = (ahead - behind).norm();
    if (!forward.defined || !middle.defined || !backward.defined || !(chord > 0.0))
        return estimate;
    const double radius = 1.0 / middle.curvature;
    const double ds = chord < 2.0 * radius ? 2.0 * radius * std::asin(chord / (2.0 * radius)) : chord;
    estimate.torsion = -((forward.binormal - backward.binormal) * middle.normal) / ds;
    estimate.defined = std::isfinite(estimate.torsion);
    return estimate;
}

} // namespace

TorsionEstimate torsionEstimate(const Vec& ahead2, const Vec& ahead, const Vec& at, const Vec& behind,
                                const Vec& behind2)
{
    return torsionFrom(circleBase(ahead2, ahead, at), circleBase(ahead, at, behind), circleBase(at, behind, behind2),
                       ahead, behind);
}

std::vector<LocalGeometry> alongCurve(const Curve& curve, int n)
{
    // Samples k = 0 .. n + 4 stand at t = (k - 2) / n: every estimate
    // takes its five from this one run, and every triple's circle is
    // found once for the three torsion estimates that use it.
    std::vector<Vec> p(std::size_t(n) + 5);
    for (std::size_t k = 0; k < p.size(); ++k)
        p[k] = curve.pointAtCursor((double(k) - 2.0) / n);
    std::vector<FrenetBase> circles(p.size());
    for (std::size_t k = 1; k + 1 < p.size(); ++k)
        circles[k] = circleBase(p[k + 1], p[k], p[k - 1]);
    std::vector<LocalGeometry> along(std::size_t(n) + 1);
    for (std::size_t i = 0; i < along.size(); ++i) {
        const std::size_t k = i + 2;
        LocalGeometry& local = along[i];
        local.t = double(i) / n;
        local.estimate = frenetBase(p[k + 2], p[k + 1], p[k], p[k - 1], p[k - 2]);
        local.torsion = torsionFrom(circles[k + 1], circles[k], circles[k - 1], p[k + 1], p[k - 1]);
        local.exact = exactGeometry(curve, local.t);
    }
    return along;
}

LocalGeometry localGeometry(const Curve& curve, double t, double h)
{
    LocalGeometry local;
    local.t = t;
    const Vec behind2 = curve.pointAtCursor(t - 2.0 * h);
    const Vec behind = curve.pointAtCursor(t - h);
    const Vec at = curve.pointAtCursor(t);
    const Vec ahead = curve.pointAtCursor(t + h);
    const Vec ahead2 = curve.pointAtCursor(t + 2.0 * h);
    local.estimate = frenetBase(ahead2, ahead, at, behind, behind2);
    local.torsion = torsionEstimate(ahead2, ahead, at, behind, behind2);
    local.exact = exactGeometry(curve, t);
    return local;
}

} // namespace geometry
