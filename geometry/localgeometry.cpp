#include "geometry/localgeometry.h"

#include "geometry/constants.h"
#include "geometry/rounding.h"
#include "geometry/samples.h"
#include "geometry/vecmath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace geometry {

namespace {

// A stop: the speed, per unit of u, below this share of the curve's whole
// length (the speed the curve has on the average).
constexpr double kStill = 1e-9;
// Two sides' tangents further apart than this, at distances from u that
// do not close the gap, make a corner; nearly opposite, a cusp.
constexpr double kJump = 1e-6;
constexpr double kTurnBack = 1e-3;
// Two sides' values closer than this (relative) are one value.
constexpr double kSameValue = 1e-3;

// The digits a value deserves when it is off by a relative error.
int digitsFor(double relativeError)
{
    if (!(relativeError > 0.0))
        return 6;
    if (!std::isfinite(relativeError))
        return 1;
    return std::clamp(int(std::floor(-std::log10(2.0 * relativeError))), 1, 6);
}

// What a jet says of the curve's bending: r' x r'', whether that is all
// rounding, the curvature, and the torsion with whether it is rounding;
// each with the digits its rounding leaves.
struct Bend {
    Vec cross;
    bool flat = true; // r' x r'' is rounding: no curvature
    double curvature = 0.0;
    int curvatureDigits = 6;
    double torsion = 0.0;
    bool untwisted = true; // the triple product is rounding: no torsion
    int torsionDigits = 6;
};

Bend bendOf(const Jet& j)
{
    Bend bend;
    const Cross cross = crossOf(j.d1, j.d2);
    bend.cross = cross.value;
    const double size = cross.value.norm();
    bend.flat = !(size > cross.error.norm());
    if (bend.flat)
        return bend;
    const double speed = j.d1.norm();
    bend.curvature = size / (speed * speed * speed);
    const double relative = cross.error.norm() / size;
    bend.curvatureDigits = digitsFor(relative);
    double error = 0.0;
    const double triple = tripleOf(j.d1, j.d2, j.d3, &error);
    bend.untwisted = !(std::abs(triple) > error);
    if (!bend.untwisted) {
        bend.torsion = triple / (size * size);
        bend.torsionDigits = digitsFor(error / std::abs(triple) + 2.0 * relative);
    }
    return bend;
}

// The speed below which the curve stands still.
double stillSpeed(const Curve& curve)
{
    return kStill * curve.arcLength().total();
}

bool moving(const Jet& j, double still)
{
    return finiteJet(j) && j.d1.norm() > still;
}

// Whether the curvature vector turns round between u - d and u + d.
bool bendTurnsOver(const Curve& curve, double u, double d)
{
    const Jet before = curve.jetAtCursor(u - d);
    const Jet after = curve.jetAtCursor(u + d);
    if (!finiteJet(before) || !finiteJet(after))
        return false;
    const Vec b = before.d1 ^ before.d2;
    const Vec a = after.d1 ^ after.d2;
    // Compared by direction, so that tiny values do not underflow.
    return (b / std::max(b.norm(), 1e-300)) * (a / std::max(a.norm(), 1e-300)) < 0.0;
}

// The limit of a sequence of values taken ever closer to u, from its last
// three: it grows without bound where each is well over the one before,
// and otherwise settles at the value its steps point to (the error taken
// to shrink as a power of the distance, which the steps' ratio gives).
struct Limit {
    bool exists = false;
    bool unbounded = false;
    double value = 0.0;
    int digits = 6;
};

Limit limitOf(const std::vector<double>& v)
{
    Limit limit;
    const std::size_t n = v.size();
    if (n == 0)
        return limit;
    if (n < 3) {
        limit.exists = true;
        limit.value = v.back();
        limit.digits = 3;
        return limit;
    }
    const double a = v[n - 3], b = v[n - 2], c = v[n - 1];
    if (std::abs(c) > 1.5 * std::abs(b) && std::abs(b) > 1.5 * std::abs(a)) {
        limit.unbounded = true;
        return limit;
    }
    limit.exists = true;
    const double step = c - b, before = b - a;
    double value = c;
    if (step != 0.0 && before != 0.0) {
        const double q = step / before;
        if (q > 0.0 && q < 0.9)
            value = c + step * q / (1.0 - q);
    }
    const double largest = std::max({std::abs(a), std::abs(b), std::abs(c)});
    if (!(std::abs(value) > 1e-6 * largest)) {
        limit.value = 0.0;
        return limit;
    }
    limit.value = value;
    limit.digits = digitsFor(std::abs(value - c) / std::abs(value) + 1e-12);
    return limit;
}

// One side of u, ever closer to it, at u + side delta for delta = 1e-3
// down to 1e-9: the unit tangent at the closest, the way the curve bends,
// and the limits of the curvature and the torsion.
struct Side {
    bool defined = false;
    Vec tangent;        // at the closest distance
    Vec tangentFarther; // at the one before it, for telling a corner
    Vec bend;
    Limit curvature;
    Limit torsion;
};

Side sideOf(const Curve& curve, double u, double side)
{
    Side s;
    std::vector<double> curvatures, torsions;
    bool twisted = true;
    for (double delta = 1e-3; delta >= 0.99e-9; delta /= 10.0) {
        const Jet j = curve.jetAtCursor(u + side * delta);
        // However slowly the curve moves here, its direction is known.
        if (!finiteJet(j) || !(j.d1.norm() > 0.0))
            continue;
        s.tangentFarther = s.defined ? s.tangent : j.d1 / j.d1.norm();
        s.defined = true;
        s.tangent = j.d1 / j.d1.norm();
        const Bend bend = bendOf(j);
        s.bend = bend.cross;
        curvatures.push_back(bend.flat ? 0.0 : bend.curvature);
        twisted = twisted && !bend.flat;
        torsions.push_back(bend.untwisted ? 0.0 : bend.torsion);
    }
    s.curvature = limitOf(curvatures);
    if (twisted)
        s.torsion = limitOf(torsions);
    return s;
}

bool sameValue(double a, double b)
{
    return std::abs(a - b) <= kSameValue * std::max(std::abs(a), std::abs(b));
}

// Whether the tangent jumps at u: the two sides' tangents close to u
// differ by an angle that does not shrink as they come closer, as a smooth
// curve's would, in proportion to the distance.
bool tangentJumps(const Curve& curve, double u, double still)
{
    auto jumpAt = [&](double delta) {
        const Jet before = curve.jetAtCursor(u - delta);
        const Jet after = curve.jetAtCursor(u + delta);
        if (!moving(before, still) || !moving(after, still))
            return 0.0;
        return angleBetween(before.d1, after.d1);
    };
    const double near = jumpAt(1e-9);
    if (!(near > kJump))
        return false;
    return jumpAt(1e-7) < 3.0 * near;
}

// Whether the curve bends within the stretch the estimate looks at, on
// one side of u: right next to u, and at 12 points spread without a
// pattern over the stretch (the golden ratio's multiples, which never line
// up with a period of the curve's).
struct Bending {
    bool near = false;
    bool within = false;
};

Bending bendingOnSide(const Curve& curve, double u, double h, double side, double still)
{
    Bending b;
    auto bends = [&](double at) {
        const Jet n = curve.jetAtCursor(at);
        return moving(n, still) && !bendOf(n).flat;
    };
    b.near = bends(u + side * 1e-4 * h);
    for (int i = 0; i < 12 && !b.within; ++i) {
        const double x = std::fmod(0.5 + i * 0.6180339887498949, 1.0);
        b.within = bends(u + side * 2.0 * h * (0.02 + 0.98 * x));
    }
    b.within = b.within || b.near;
    return b;
}

// A point without curvature: a straight stretch, a straight stretch about
// to end, an inflection or a flat point, by how the curve bends on either
// side of it (on the drawn side alone at the ends of the range).
Shape withoutCurvature(const Curve& curve, double u, double h, double still)
{
    const Bending left = u > 0.0 ? bendingOnSide(curve, u, h, -1.0, still) : Bending();
    const Bending right = u < 1.0 ? bendingOnSide(curve, u, h, 1.0, still) : Bending();
    const bool inside = u > 0.0 && u < 1.0;
    // Curved right next to u, on both sides (the one drawn side at an end):
    // the curvature vanishes at this t alone.
    const bool isolated = inside ? left.near && right.near : left.near || right.near;
    if (isolated) {
        // An inflection turns the curvature vector round; a flat point does not.
        return bendTurnsOver(curve, u, 1e-4 * h) ? Shape::Inflection : Shape::Flat;
    }
    return left.within || right.within ? Shape::StraightEnd : Shape::Straight;
}

// The point from its two sides (one at an end of the range): a corner, a
// cusp, or one tangent, with the curvature and torsion where both sides
// agree on them.
ExactGeometry fromSides(const Curve& curve, double u, double h, bool stops)
{
    ExactGeometry exact;
    exact.limit = true;
    const double still = stillSpeed(curve);
    const Side before = u > 0.0 ? sideOf(curve, u, -1.0) : Side();
    const Side after = u < 1.0 ? sideOf(curve, u, 1.0) : Side();
    // Where neither side moves, the curve stands still: it stops, and has
    // no tangent.
    if (!before.defined && !after.defined) {
        exact.limit = false;
        if (stops)
            exact.shape = Shape::Stop;
        return exact;
    }
    const Side& one = after.defined ? after : before;
    Limit curvature = one.curvature;
    Limit torsion = one.torsion;
    if (before.defined && after.defined) {
        const double angle = angleBetween(before.tangent, after.tangent);
        if (angle > kPi - kTurnBack) {
            exact.shape = Shape::Cusp;
            return exact;
        }
        const double farther = angleBetween(before.tangentFarther, after.tangentFarther);
        if (angle > kJump && angle > 0.3 * farther) {
            exact.shape = Shape::Corner;
            return exact;
        }
        const bool agree = before.curvature.exists && after.curvature.exists
                           && sameValue(before.curvature.value, after.curvature.value);
        const bool bothUnbounded = before.curvature.unbounded && after.curvature.unbounded;
        if (!agree && !bothUnbounded) {
            // One tangent, but the curve bends differently on its two
            // sides: the curvature has no value here.
            exact.shape = stops ? Shape::Stop : Shape::Curved;
            exact.tangent = after.tangent;
            return exact;
        }
        curvature.digits = std::min(before.curvature.digits, after.curvature.digits);
        const bool twistAgrees = before.torsion.exists && after.torsion.exists
                                 && sameValue(before.torsion.value, after.torsion.value);
        if (!twistAgrees)
            torsion = Limit();
    }
    exact.tangent = one.tangent;
    if (curvature.unbounded) {
        exact.shape = Shape::Unbounded;
        return exact;
    }
    if (!curvature.exists)
        return exact; // Undefined
    exact.curvature = curvature.value;
    exact.curvatureDigits = curvature.digits;
    exact.curvatureKnown = true;
    if (stops) {
        exact.shape = Shape::Stop;
        return exact;
    }
    if (curvature.value == 0.0) {
        exact.shape = withoutCurvature(curve, u, h, still);
        return exact;
    }
    exact.shape = Shape::Curved;
    exact.torsion = torsion.value;
    exact.torsionDigits = torsion.digits;
    exact.torsionKnown = torsion.exists;
    return exact;
}

} // namespace

ExactGeometry exactGeometry(const Curve& curve, double u, double h)
{
    const Jet j = curve.jetAtCursor(u);
    if (!isFinite(j.point)) {
        ExactGeometry none;
        return none; // no point here: Undefined
    }
    if (!finiteJet(j))
        return fromSides(curve, u, h, false);
    const double still = stillSpeed(curve);
    if (!moving(j, still))
        return fromSides(curve, u, h, true);
    if (u > 0.0 && u < 1.0 && tangentJumps(curve, u, still)) {
        ExactGeometry corner;
        corner.shape = Shape::Corner;
        return corner;
    }

    ExactGeometry exact;
    exact.tangent = j.d1 / j.d1.norm();
    exact.curvatureKnown = true;
    const Bend bend = bendOf(j);
    // Zero where r' x r'' is rounding, or where the curvature vector turns
    // round within the cursor's precision.
    if (!bend.flat && !bendTurnsOver(curve, u, kNear)) {
        exact.shape = Shape::Curved;
        exact.curvature = bend.curvature;
        exact.curvatureDigits = bend.curvatureDigits;
        exact.torsionKnown = true;
        if (!bend.untwisted && !twistTurnsOver(curve, u, kNear)) {
            exact.torsion = bend.torsion;
            exact.torsionDigits = bend.torsionDigits;
        }
        return exact;
    }
    exact.curvature = 0.0;
    exact.shape = withoutCurvature(curve, u, h, still);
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

TorsionEstimate torsionEstimate(const Samples& p)
{
    const TorsionEstimate fine = torsionFrom(circleBase(p[2], p[1], p[0]), circleBase(p[1], p[0], p[-1]),
                                             circleBase(p[0], p[-1], p[-2]), p[1], p[-1]);
    const TorsionEstimate coarse = torsionFrom(circleBase(p[4], p[2], p[0]), circleBase(p[2], p[0], p[-2]),
                                               circleBase(p[0], p[-2], p[-4]), p[2], p[-2]);
    return richardson(fine, coarse);
}

LocalGeometry located(const Curve& curve, double u)
{
    LocalGeometry local;
    local.u = u;
    local.parameter = curve.parameter();
    local.t = local.parameter.at(u);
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
    local.turnPerStep = local.exact.curvature * curve.jetAtCursor(u).d1.norm() * h;
    const double size = std::max({std::abs(s[0].x), std::abs(s[0].y), std::abs(s[0].z)});
    local.chordToSize = size > 0.0 ? (s[1] - s[-1]).norm() / size : 1.0;
    return local;
}

bool twistTurnsOver(const Curve& curve, double u, double d)
{
    const Jet before = curve.jetAtCursor(u - d);
    const Jet after = curve.jetAtCursor(u + d);
    if (!finiteJet(before) || !finiteJet(after))
        return false;
    const double b = (before.d1 ^ before.d2) * before.d3;
    const double a = (after.d1 ^ after.d2) * after.d3;
    return (b < 0.0 && a > 0.0) || (b > 0.0 && a < 0.0);
}

} // namespace geometry
