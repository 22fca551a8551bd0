#include "geometry/localgeometry.h"

#include "geometry/vecmath.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

// A stop: the speed, per unit of u, below this share of the curve's scale.
constexpr double kStill = 1e-9;
// The relative error of a derivative's components as they are evaluated,
// and so of the products below: some 450 units in the last place.
constexpr double kRounding = 1e-13;
// The cursor's own precision: a zero this close to u is a zero at u.
constexpr double kNear = 1e-7;
// How far the two sides' tangents may differ and still be one tangent,
// and their curvatures and torsions still one value (relative).
constexpr double kSameDirection = 1e-3;
constexpr double kSameValue = 1e-3;

// a x b, with the size of the rounding in each of its components: each is
// a difference of two products, off by their sizes times the rounding.
struct Cross {
    Vec value;
    Vec error;
};

Cross crossOf(const Vec& a, const Vec& b)
{
    return {a ^ b, kRounding * Vec(std::abs(a.y * b.z) + std::abs(a.z * b.y), std::abs(a.z * b.x) + std::abs(a.x * b.z),
                                   std::abs(a.x * b.y) + std::abs(a.y * b.x))};
}

// (a x b) . c, and whether it is rounding.
bool tripleIsRounding(const Vec& a, const Vec& b, const Vec& c, double* triple)
{
    const Cross cross = crossOf(a, b);
    *triple = cross.value * c;
    const double error = cross.error.x * std::abs(c.x) + cross.error.y * std::abs(c.y) + cross.error.z * std::abs(c.z)
                         + kRounding * (std::abs(cross.value.x * c.x) + std::abs(cross.value.y * c.y)
                                        + std::abs(cross.value.z * c.z));
    return !(std::abs(*triple) > error);
}

bool finiteJet(const Jet& j)
{
    return isFinite(j.point) && isFinite(j.d1) && isFinite(j.d2) && isFinite(j.d3);
}

// r' x r'' with whether it is rounding next to |r'| |r''|.
struct Bend {
    Vec cross;
    bool rounding = true;
};

Bend bendOf(const Jet& j)
{
    const Cross cross = crossOf(j.d1, j.d2);
    Bend bend;
    bend.cross = cross.value;
    bend.rounding = !(cross.value.norm() > cross.error.norm());
    return bend;
}

double curvatureOf(const Jet& j)
{
    const double speed = j.d1.norm();
    return (j.d1 ^ j.d2).norm() / (speed * speed * speed);
}

bool moving(const Jet& j, double scale)
{
    return finiteJet(j) && j.d1.norm() > kStill * scale;
}

// Whether the curvature is zero at u: rounding there, or the curvature
// vector turning round within the cursor's precision.
bool curvatureVanishes(const Curve& curve, double u, const Jet& j)
{
    if (bendOf(j).rounding)
        return true;
    const Jet before = curve.jetAtCursor(u - kNear);
    const Jet after = curve.jetAtCursor(u + kNear);
    if (!finiteJet(before) || !finiteJet(after))
        return false;
    return ((before.d1 ^ before.d2) * (after.d1 ^ after.d2)) < 0.0;
}

bool curvatureVanishesAlone(const Jet& j)
{
    return bendOf(j).rounding;
}

// The torsion at a curved point, zero where it is zero to rounding or
// changes sign within the cursor's precision.
double torsionAt(const Curve& curve, double u, const Jet& j)
{
    double triple = 0.0;
    if (tripleIsRounding(j.d1, j.d2, j.d3, &triple))
        return 0.0;
    const Vec cross = j.d1 ^ j.d2;
    const Jet before = curve.jetAtCursor(u - kNear);
    const Jet after = curve.jetAtCursor(u + kNear);
    if (finiteJet(before) && finiteJet(after)) {
        const double b = ((before.d1 ^ before.d2) * before.d3);
        const double a = ((after.d1 ^ after.d2) * after.d3);
        if (b * a < 0.0)
            return 0.0;
    }
    return triple / cross.squaredNorm();
}

double angleBetween(const Vec& p, const Vec& q)
{
    return std::atan2((p ^ q).norm(), p * q);
}

// What one side of u looks like, ever closer to it: the unit tangent,
// the curvature and the torsion at u + side delta for delta = 1e-3 down to
// 1e-9, and the last of them where the sequence settles.
struct Side {
    bool defined = false;
    Vec tangent;
    Vec bend; // r' x r'', the way the curve bends
    double curvature = 0.0;
    double torsion = 0.0;
    bool torsionDefined = false;
};

// The limit of a sequence of values at distances 10 delta and delta: zero
// where the values shrink with the distance or faster, else the last one
// with the error that goes with the distance taken out (Richardson).
double limitOf(double far, double near)
{
    if (!(std::abs(near) >= 0.2 * std::abs(far)))
        return 0.0;
    return near - (far - near) / 9.0;
}

Side sideOf(const Curve& curve, double u, double side)
{
    Side previous, s;
    const double scale = curve.scale();
    for (double delta = 1e-3; delta >= 0.99e-9; delta /= 10.0) {
        const Jet j = curve.jetAtCursor(u + side * delta);
        if (!moving(j, scale))
            continue;
        Side next;
        next.defined = true;
        next.tangent = j.d1 / j.d1.norm();
        const Bend bend = bendOf(j);
        next.bend = bend.cross;
        next.curvature = bend.rounding ? 0.0 : curvatureOf(j);
        if (!bend.rounding) {
            next.torsion = (bend.cross * j.d3) / bend.cross.squaredNorm();
            next.torsionDefined = std::isfinite(next.torsion);
        }
        previous = s;
        s = next;
    }
    if (previous.defined && s.defined) {
        s.curvature = limitOf(previous.curvature, s.curvature);
        if (previous.torsionDefined && s.torsionDefined)
            s.torsion = limitOf(previous.torsion, s.torsion);
    }
    return s;
}

bool sameValue(double a, double b, double unit)
{
    return std::abs(a - b) <= kSameValue * std::max({std::abs(a), std::abs(b), unit});
}

// The tangent's jump between the two sides close to u, if it has one that
// does not shrink as they come closer (a smooth curve turns by an angle in
// proportion to the distance): the angle, or 0.
double tangentJump(const Curve& curve, double u)
{
    auto jumpAt = [&](double delta) {
        const Jet before = curve.jetAtCursor(u - delta);
        const Jet after = curve.jetAtCursor(u + delta);
        const double scale = curve.scale();
        if (!moving(before, scale) || !moving(after, scale))
            return 0.0;
        return angleBetween(before.d1, after.d1);
    };
    const double near = jumpAt(1e-9);
    if (!(near > kSameDirection))
        return 0.0;
    const double far = jumpAt(1e-7);
    return far < 3.0 * near ? near : 0.0;
}

// The point from its two sides: a corner, a cusp, or one tangent, with the
// curvature and torsion where both sides agree on them.
ExactGeometry fromSides(const Curve& curve, double u, bool stops)
{
    ExactGeometry exact;
    exact.limit = true;
    const Side before = sideOf(curve, u, -1.0);
    const Side after = sideOf(curve, u, 1.0);
    // At the end of the range, or of the curve's domain, one side serves.
    // Where neither moves, the curve stands still: it stops, and has no
    // tangent.
    if (!before.defined && !after.defined) {
        exact.limit = false;
        if (stops)
            exact.shape = Shape::Stop;
        return exact;
    }
    const double unit = 1.0 / curve.scale();
    Side one = after.defined ? after : before;
    if (before.defined && after.defined) {
        const double angle = angleBetween(before.tangent, after.tangent);
        if (angle > 3.14159265358979 - kSameDirection) {
            exact.shape = Shape::Cusp;
            return exact;
        }
        if (angle > kSameDirection) {
            exact.shape = Shape::Corner;
            return exact;
        }
        if (!sameValue(before.curvature, after.curvature, unit)) {
            // One tangent, but the curve bends differently on its two
            // sides: the curvature has no value here.
            exact.shape = stops ? Shape::Stop : Shape::Curved;
            exact.tangent = after.tangent;
            return exact;
        }
        one.torsionDefined = before.torsionDefined && after.torsionDefined
                             && sameValue(before.torsion, after.torsion, unit);
    }
    exact.tangent = one.tangent;
    exact.curvature = one.curvature;
    exact.curvatureKnown = true;
    if (stops) {
        exact.shape = Shape::Stop;
        return exact;
    }
    // A curvature that tends to zero: the curve straightens out at this t
    // alone, and either bends on the same way or turns over.
    const bool turns = before.defined && after.defined && (before.bend * after.bend) < 0.0;
    exact.shape = one.curvature > 0.0 ? Shape::Curved : turns ? Shape::Inflection : Shape::Flat;
    exact.torsion = one.torsion;
    exact.torsionKnown = one.curvature > 0.0 && one.torsionDefined;
    return exact;
}

// The 24 offsets of the neighbourhood check, in (-1, 1): the golden
// ratio's multiples, which never line up with a period of the curve's.
double spread(int i)
{
    const double x = std::fmod(0.5 + i * 0.6180339887498949, 1.0);
    return 2.0 * x - 1.0;
}

} // namespace

ExactGeometry exactGeometry(const Curve& curve, double u, double h)
{
    const double scale = curve.scale();
    const Jet j = curve.jetAtCursor(u);
    if (!isFinite(j.point)) {
        ExactGeometry none;
        return none; // no point here: Undefined
    }
    if (!finiteJet(j))
        return fromSides(curve, u, false);
    if (!moving(j, scale))
        return fromSides(curve, u, true);
    if (tangentJump(curve, u) > 0.0) {
        ExactGeometry corner;
        corner.shape = Shape::Corner;
        return corner;
    }

    ExactGeometry exact;
    exact.tangent = j.d1 / j.d1.norm();
    exact.curvatureKnown = true;
    if (!curvatureVanishes(curve, u, j)) {
        exact.shape = Shape::Curved;
        exact.curvature = curvatureOf(j);
        exact.torsion = torsionAt(curve, u, j);
        exact.torsionKnown = std::isfinite(exact.torsion);
        return exact;
    }
    // No curvature here: at this t alone, or all along the stretch the
    // estimate looks at?
    exact.curvature = 0.0;
    bool curvedNearby = false;
    for (int i = 0; i < 24 && !curvedNearby; ++i) {
        const Jet n = curve.jetAtCursor(u + 2.0 * h * spread(i));
        curvedNearby = moving(n, scale) && !curvatureVanishesAlone(n);
    }
    if (!curvedNearby) {
        exact.shape = Shape::Straight;
        return exact;
    }
    // An inflection turns the curvature vector round; a flat point does not.
    const Jet before = curve.jetAtCursor(u - 1e-4 * h);
    const Jet after = curve.jetAtCursor(u + 1e-4 * h);
    const bool turns = finiteJet(before) && finiteJet(after)
                       && ((before.d1 ^ before.d2) * (after.d1 ^ after.d2)) < 0.0;
    exact.shape = turns ? Shape::Inflection : Shape::Flat;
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

// The two torsions, at the step and at twice it, combined.
TorsionEstimate richardson(const TorsionEstimate& fine, const TorsionEstimate& coarse)
{
    TorsionEstimate estimate;
    if (!fine.defined || !coarse.defined)
        return estimate;
    estimate.torsion = (4.0 * fine.torsion - coarse.torsion) / 3.0;
    estimate.defined = std::isfinite(estimate.torsion);
    return estimate;
}

} // namespace

Samples samplesAround(const Curve& curve, double u, double h)
{
    Samples s;
    for (int k = -4; k <= 4; ++k)
        s.at[k + 4] = curve.pointAtCursor(u + k * h);
    return s;
}

TorsionEstimate torsionEstimate(const Samples& p)
{
    const TorsionEstimate fine = torsionFrom(circleBase(p[2], p[1], p[0]), circleBase(p[1], p[0], p[-1]),
                                             circleBase(p[0], p[-1], p[-2]), p[1], p[-1]);
    const TorsionEstimate coarse = torsionFrom(circleBase(p[4], p[2], p[0]), circleBase(p[2], p[0], p[-2]),
                                               circleBase(p[0], p[-2], p[-4]), p[2], p[-2]);
    return richardson(fine, coarse);
}

namespace {

LocalGeometry located(const Curve& curve, double u)
{
    LocalGeometry local;
    local.u = u;
    local.parameter = curve.parameter();
    local.t = local.parameter.at(u);
    local.scale = curve.scale();
    return local;
}

} // namespace

std::vector<LocalGeometry> alongCurve(const Curve& curve, int n, double h)
{
    // Samples k = 0 .. n + 8 stand at u = (k - 4) / n: every estimate
    // takes its nine from this one run, and every triple's circle is
    // found once for the torsion estimates that use it.
    std::vector<Vec> p(std::size_t(n) + 9);
    for (std::size_t k = 0; k < p.size(); ++k)
        p[k] = curve.pointAtCursor((double(k) - 4.0) / n);
    // Circles through k - 1, k, k + 1, and through k - 2, k, k + 2.
    std::vector<FrenetBase> near(p.size()), far(p.size());
    for (std::size_t k = 1; k + 1 < p.size(); ++k)
        near[k] = circleBase(p[k + 1], p[k], p[k - 1]);
    for (std::size_t k = 2; k + 2 < p.size(); ++k)
        far[k] = circleBase(p[k + 2], p[k], p[k - 2]);
    std::vector<LocalGeometry> along(std::size_t(n) + 1);
    for (std::size_t i = 0; i < along.size(); ++i) {
        const std::size_t k = i + 4;
        LocalGeometry& local = along[i];
        local = located(curve, double(i) / n);
        local.estimate = frenetBase(p[k + 2], p[k + 1], p[k], p[k - 1], p[k - 2]);
        local.torsion = richardson(torsionFrom(near[k + 1], near[k], near[k - 1], p[k + 1], p[k - 1]),
                                   torsionFrom(far[k + 2], far[k], far[k - 2], p[k + 2], p[k - 2]));
        local.exact = exactGeometry(curve, local.u, h);
    }
    return along;
}

LocalGeometry localGeometry(const Curve& curve, double u, double h)
{
    LocalGeometry local = located(curve, u);
    const Samples s = samplesAround(curve, u, h);
    local.estimate = frenetBase(s[2], s[1], s[0], s[-1], s[-2]);
    local.torsion = torsionEstimate(s);
    local.exact = exactGeometry(curve, u, h);
    return local;
}

} // namespace geometry
