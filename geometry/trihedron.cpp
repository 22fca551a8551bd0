#include "geometry/trihedron.h"

#include "geometry/frenet.h"
#include "geometry/rounding.h"
#include "geometry/samples.h"
#include "geometry/vecmath.h"

#include <algorithm>
#include <cmath>

namespace geometry {

CurvatureAndTorsion curvatureAndTorsion(const Jet& j)
{
    CurvatureAndTorsion b;
    if (!finiteJet(j))
        return b;
    const double speed = j.d1.norm();
    if (!(speed > 0.0))
        return b;
    b.tangent = j.d1 / speed;
    const Cross bend = crossOf(j.d1, j.d2);
    const double size = bend.value.norm();
    if (!(size > bend.error.norm()))
        return b;
    b.curved = true;
    b.binormal = bend.value / size;
    b.normal = b.binormal ^ b.tangent;
    const double speed3 = speed * speed * speed;
    b.curvature = size / speed3;
    double tripleError = 0.0;
    const double triple = tripleOf(j.d1, j.d2, j.d3, &tripleError);
    b.twisted = std::abs(triple) > tripleError;
    b.torsion = b.twisted ? triple / (size * size) : 0.0;
    // kappa = |c| / |r'|^3 with c = r' x r'', d|c|/dt = c . (r' x r''') / |c|
    // and d|r'|^3/dt = 3 |r'| (r' . r''); one more |r'| turns d/dt into d/ds.
    const Cross turn = crossOf(j.d1, j.d3);
    double gainError = 0.0;
    const double gain = dotOf(bend.value, bend.error, turn.value, turn.error, &gainError);
    double pullError = 0.0;
    const double pull = dotOf(j.d1, Vec(), j.d2, Vec(), &pullError);
    const double scale = size * speed3 * speed;
    const double speed6 = speed3 * speed3;
    const double first = gain / scale;
    const double second = 3.0 * size * pull / speed6;
    const double error =
        gainError / scale + 3.0 * (size * pullError + bend.error.norm() * std::abs(pull)) / speed6;
    b.curvatureRate = first - second;
    b.stationary = !(std::abs(b.curvatureRate) > error);
    return b;
}

namespace {

// Whether d kappa / ds changes sign between u - d and u + d.
bool rateTurnsOver(const Curve& curve, double u, double d)
{
    const CurvatureAndTorsion before = curvatureAndTorsion(curve.jetAtCursor(u - d));
    const CurvatureAndTorsion after = curvatureAndTorsion(curve.jetAtCursor(u + d));
    if (!before.curved || !after.curved)
        return false;
    return (before.curvatureRate < 0.0 && after.curvatureRate > 0.0)
           || (before.curvatureRate > 0.0 && after.curvatureRate < 0.0);
}

// The osculating sphere from a point's curvature, torsion and rho', each
// already decided: the plane where the torsion is zero, the circle's
// sphere where the curvature is stationary.
OsculatingSphere sphereOf(const Vec& curvatureCentre, const Vec& binormal, double curvature, double torsion,
                          double radiusRate)
{
    OsculatingSphere sphere;
    sphere.centre = curvatureCentre;
    if (torsion == 0.0) {
        sphere.shape = SphereShape::Plane;
        return sphere;
    }
    const double rho = 1.0 / curvature;
    if (radiusRate == 0.0) {
        sphere.shape = SphereShape::CircleSphere;
        sphere.radius = rho;
        return sphere;
    }
    const double offset = radiusRate / torsion;
    sphere.centre = curvatureCentre + offset * binormal;
    sphere.radius = std::hypot(rho, offset);
    if (!isFinite(sphere.centre) || !std::isfinite(sphere.radius))
        return OsculatingSphere();
    sphere.shape = SphereShape::Sphere;
    return sphere;
}

// The exact osculating sphere from the jet at the cursor's u alone.
OsculatingSphere sphereAt(const Curve& curve, double u)
{
    const Jet j = curve.jetAtCursor(u);
    const CurvatureAndTorsion b = curvatureAndTorsion(j);
    if (!b.curved)
        return OsculatingSphere();
    const double rate = b.stationary ? 0.0 : -b.curvatureRate / (b.curvature * b.curvature);
    return sphereOf(j.point + b.normal / b.curvature, b.binormal, b.curvature, b.twisted ? b.torsion : 0.0, rate);
}

// Where the torsion and rho' both vanish at u: the limit of the spheres a
// millionth of the range to each side, where the two agree to 1e-4 of
// their radius (a curve on a sphere keeps one sphere through the point);
// none where they do not, and the plane where the sides are plane too.
OsculatingSphere sphereAsLimit(const Curve& curve, double u, const Vec& curvatureCentre)
{
    constexpr double kSide = 1e-6;
    const OsculatingSphere before = sphereAt(curve, std::max(u - kSide, 0.0));
    const OsculatingSphere after = sphereAt(curve, std::min(u + kSide, 1.0));
    OsculatingSphere sphere;
    if (!before.exists() || !after.exists()) {
        if (before.shape == SphereShape::Plane && after.shape == SphereShape::Plane) {
            sphere.shape = SphereShape::Plane;
            sphere.centre = curvatureCentre;
        }
        return sphere;
    }
    const double radius = 0.5 * (before.radius + after.radius);
    if (!((before.centre - after.centre).norm() <= 1e-4 * radius) || !(std::abs(before.radius - after.radius) <= 1e-4 * radius))
        return sphere;
    sphere.shape = SphereShape::Sphere;
    sphere.centre = 0.5 * (before.centre + after.centre);
    sphere.radius = radius;
    sphere.limit = true;
    return sphere;
}

// The centre of the sphere through four points, or none where they lie in
// a plane to rounding (each coordinate taken as off by kRounding of the
// points' size).
struct Through {
    bool found = false;
    Vec centre;
};

Through sphereThrough(const Vec& p0, const Vec& p1, const Vec& p2, const Vec& p3, const Vec& origin)
{
    Through through;
    // Relative to a point near them, so that the squares below keep their digits.
    const Vec a = p0 - origin;
    const Vec m[3] = {p1 - p0, p2 - p0, p3 - p0};
    // |x - p_i|^2 = R^2 for all four: 2 (p_i - p_0) . x = |p_i|^2 - |p_0|^2.
    const double b[3] = {0.5 * ((p1 - origin).squaredNorm() - a.squaredNorm()),
                         0.5 * ((p2 - origin).squaredNorm() - a.squaredNorm()),
                         0.5 * ((p3 - origin).squaredNorm() - a.squaredNorm())};
    const Vec n[3] = {m[1] ^ m[2], m[2] ^ m[0], m[0] ^ m[1]};
    const double det = m[0] * n[0];
    double size = 0.0;
    for (const Vec& p : {p0, p1, p2, p3})
        size = std::max({size, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    auto sum = [](const Vec& v) { return std::abs(v.x) + std::abs(v.y) + std::abs(v.z); };
    const double detError = 2.0 * kRounding * size * (sum(n[0]) + sum(n[1]) + sum(n[2]));
    if (!(std::abs(det) > detError) || !std::isfinite(det))
        return through;
    through.centre = origin + (b[0] * n[0] + b[1] * n[1] + b[2] * n[2]) / det;
    through.found = isFinite(through.centre);
    return through;
}

// The estimated sphere: through the samples at u -/+ h, 2h; the plane
// where the four lie in a plane.
OsculatingSphere sphereFromSamples(const Samples& p, const FrenetBase& base)
{
    OsculatingSphere sphere;
    if (!base.defined)
        return sphere;
    const Through through = sphereThrough(p[-2], p[-1], p[1], p[2], p[0]);
    if (!through.found) {
        sphere.shape = SphereShape::Plane;
        sphere.centre = base.point + base.normal / base.curvature;
        if (!isFinite(sphere.centre))
            return OsculatingSphere();
        return sphere;
    }
    sphere.centre = through.centre;
    sphere.radius = (sphere.centre - p[-1]).norm();
    if (!isFinite(sphere.centre) || !std::isfinite(sphere.radius))
        return OsculatingSphere();
    sphere.shape = SphereShape::Sphere;
    return sphere;
}

// The length of the polyline through the samples at u = 0, h, 2h, ... and
// u, as the picture draws it: unbroken segments between finite points.
double polylineLength(const Curve& curve, double u, double h)
{
    u = std::clamp(u, 0.0, 1.0);
    if (!(h > 0.0))
        return 0.0;
    const int steps = int(std::floor(u / h + 1e-9));
    double length = 0.0;
    double before = 0.0;
    Vec from = curve.pointAtCursor(0.0);
    auto add = [&](double at) {
        const Vec to = curve.pointAtCursor(at);
        if (isFinite(from) && isFinite(to) && !curve.breaksBetween(before, at))
            length += (to - from).norm();
        from = to;
        before = at;
    };
    for (int k = 1; k <= steps; ++k)
        add(std::min(k * h, u));
    if (u > before)
        add(u);
    return length;
}

void flush(std::vector<Vec>& line, std::vector<std::vector<Vec>>& lines)
{
    if (line.size() >= 2)
        lines.push_back(std::move(line));
    line.clear();
}

} // namespace

ExactTrihedron exactTrihedron(const Curve& curve, const LocalGeometry& local)
{
    ExactTrihedron tri;
    const Jet at = curve.jet(local.t);
    tri.point = at.point;
    if (!isFinite(at.point))
        return tri;
    const ExactGeometry& exact = local.exact;
    // Where the parametrisation stops (r' = 0) while the curve goes on
    // smoothly, the base, the turning and the sphere are the curve's limits,
    // which the jet just beside shows; the velocity there is zero all the same.
    const bool stop = exact.shape == Shape::Stop;
    Jet j = at;
    if (!finiteJet(at) || stop) {
        const double beside = local.u < 1.0 ? local.u + kBeside : local.u - kBeside;
        j = curve.jet(curve.parameter().at(beside));
        j.point = at.point;
    }
    const Jet& moving = finiteJet(at) ? at : j;
    tri.velocity = moving.d1;
    tri.acceleration = moving.d2;
    tri.speed = moving.d1.norm();
    tri.arcLength = curve.arcLength().at(local.t);
    tri.tangent = exact.tangent;
    if (tri.tangent.norm() == 0.0)
        tri.tangent = unitTangentOf(j);
    if (exact.curvatureKnown)
        tri.curvature = exact.curvature;
    if ((exact.shape != Shape::Curved && !stop) || !exact.curvatureKnown || !(exact.curvature > 0.0))
        return tri;
    const CurvatureAndTorsion b = curvatureAndTorsion(j);
    if (!b.curved)
        return tri;
    tri.defined = true;
    tri.tangent = b.tangent;
    tri.normal = b.normal;
    tri.binormal = b.binormal;
    tri.torsion = exact.torsionKnown ? exact.torsion : 0.0;
    const bool stationary = b.stationary || rateTurnsOver(curve, local.u, kNear);
    tri.curvatureRate = stationary ? 0.0 : b.curvatureRate;
    tri.radiusRate = stationary ? 0.0 : -b.curvatureRate / (tri.curvature * tri.curvature);
    tri.curvatureCentre = tri.point + tri.normal / tri.curvature;
    // Where the torsion has no value, neither has the axis the base turns about.
    if (!exact.torsionKnown)
        return tri;
    tri.darboux = tri.torsion * tri.tangent + tri.curvature * tri.binormal;
    tri.sphere = tri.torsion == 0.0 && stationary
                     ? sphereAsLimit(curve, local.u, tri.curvatureCentre)
                     : sphereOf(tri.curvatureCentre, tri.binormal, tri.curvature, tri.torsion, tri.radiusRate);
    return tri;
}

EstimatedTrihedron estimatedTrihedron(const Curve& curve, const LocalGeometry& local, double h)
{
    EstimatedTrihedron tri;
    const Samples p = samplesAround(curve, local.u, h);
    const double step = h * curve.parameter().length();
    tri.point = p[0];
    tri.velocity = (-1.0 * p[2] + 8.0 * p[1] - 8.0 * p[-1] + p[-2]) / (12.0 * step);
    tri.acceleration = (-1.0 * p[2] + 16.0 * p[1] - 30.0 * p[0] + 16.0 * p[-1] - p[-2]) / (12.0 * step * step);
    tri.speed = tri.velocity.norm();
    tri.arcLength = polylineLength(curve, local.u, h);
    const FrenetBase& base = local.estimate;
    if (!base.defined)
        return tri;
    tri.defined = true;
    tri.tangent = base.tangent;
    tri.normal = base.normal;
    tri.binormal = base.binormal;
    tri.curvature = base.curvature;
    // Where the two sides of a limit point disagree on the torsion, the
    // samples' estimate of it (their mean, 0) is no value either.
    tri.torsionDefined = local.torsion.defined && local.exact.torsionKnown;
    if (tri.torsionDefined) {
        tri.torsion = local.torsion.torsion;
        tri.darboux = tri.torsion * tri.tangent + tri.curvature * tri.binormal;
    }
    tri.sphere = sphereFromSamples(p, base);
    return tri;
}

TrihedronPlanes trihedronPlanes(const Vec& point, const Vec& tangent, const Vec& normal, const Vec& binormal,
                                double halfSide)
{
    TrihedronPlanes planes;
    const bool given = isFinite(point) && isFinite(tangent) && isFinite(normal) && isFinite(binormal)
                       && tangent.norm() > 0.0 && normal.norm() > 0.0 && binormal.norm() > 0.0
                       && halfSide > 0.0 && std::isfinite(halfSide);
    if (!given)
        return planes;
    // Counter-clockwise seen from the tip of e1 x e2.
    auto square = [&](const Vec& e1, const Vec& e2) {
        const Vec a = halfSide * e1;
        const Vec b = halfSide * e2;
        return std::vector<Vec>{point - a - b, point + a - b, point + a + b, point - a + b};
    };
    planes.osculating = square(tangent, normal);  // about B = T x N
    planes.normal = square(normal, binormal);     // about T = N x B
    planes.rectifying = square(binormal, tangent); // about N = B x T
    return planes;
}

CentresCurves centresCurves(const Curve& curve, int n, double farAway)
{
    CentresCurves centres;
    if (n < 1)
        return centres;
    std::vector<Vec> curvature, sphere;
    for (int k = 0; k <= n; ++k) {
        const double u = double(k) / n;
        if (k > 0 && curve.breaksBetween(double(k - 1) / n, u)) {
            flush(curvature, centres.curvatureCentres);
            flush(sphere, centres.sphereCentres);
        }
        const Jet j = curve.jetAtCursor(u);
        const CurvatureAndTorsion b = curvatureAndTorsion(j);
        if (!b.curved || !(1.0 / b.curvature <= farAway)) {
            flush(curvature, centres.curvatureCentres);
            flush(sphere, centres.sphereCentres);
            continue;
        }
        const double rho = 1.0 / b.curvature;
        const Vec centre = j.point + rho * b.normal;
        curvature.push_back(centre);
        // The torsion is 0 where it is rounding: no sphere there, a plane.
        const double radiusRate = b.stationary ? 0.0 : -b.curvatureRate * rho * rho;
        const OsculatingSphere s = sphereOf(centre, b.binormal, b.curvature, b.torsion, radiusRate);
        if (s.exists() && s.radius <= farAway)
            sphere.push_back(s.centre);
        else
            flush(sphere, centres.sphereCentres);
    }
    flush(curvature, centres.curvatureCentres);
    flush(sphere, centres.sphereCentres);
    return centres;
}

std::vector<Vec> curvePoints(const Curve& curve, int n)
{
    n = std::max(n, 1);
    std::vector<Vec> points;
    points.reserve(std::size_t(n) + 1);
    for (int k = 0; k <= n; ++k) {
        const Vec p = curve.pointAtCursor(double(k) / n);
        if (isFinite(p))
            points.push_back(p);
    }
    return points;
}

CurveBox boxAround(const std::vector<Vec>& points)
{
    CurveBox box;
    for (const Vec& p : points) {
        if (!isFinite(p))
            continue;
        if (box.empty) {
            box.empty = false;
            box.low = box.high = p;
        }
        box.low = Vec(std::min(box.low.x, p.x), std::min(box.low.y, p.y), std::min(box.low.z, p.z));
        box.high = Vec(std::max(box.high.x, p.x), std::max(box.high.y, p.y), std::max(box.high.z, p.z));
    }
    return box;
}

double curveScale(const Curve& curve, int n)
{
    return curveScale(curvePoints(curve, n));
}

double curveScale(std::vector<Vec> points)
{
    if (points.size() > 2) {
        auto median = [](std::vector<double> values) {
            std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
            return values[values.size() / 2];
        };
        Vec middle;
        for (int axis = 0; axis < 3; ++axis) {
            std::vector<double> along;
            along.reserve(points.size());
            for (const Vec& p : points)
                along.push_back(p[axis]);
            middle[axis] = median(std::move(along));
        }
        std::vector<double> distances;
        distances.reserve(points.size());
        for (const Vec& p : points)
            distances.push_back((p - middle).norm());
        const double far = 20.0 * median(distances);
        if (far > 0.0)
            points.erase(std::remove_if(points.begin(), points.end(),
                                        [&](const Vec& p) { return (p - middle).norm() > far; }),
                         points.end());
    }
    const CurveBox box = boxAround(points);
    if (box.empty)
        return 1.0;
    const double diagonal = box.diagonal();
    return diagonal > 0.0 && std::isfinite(diagonal) ? diagonal : 1.0;
}

} // namespace geometry
