#include "geometry/frames.h"

#include "geometry/constants.h"
#include "geometry/frenet.h"
#include "geometry/rounding.h"
#include "geometry/trihedron.h"
#include "geometry/vecmath.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// How far the measured twist angle may lie from the one carried on by the
// integral of the torsion before it counts as N coming back elsewhere after
// a straight stretch: far above the frame's and the quadrature's error.
constexpr double kStretchJump = 1e-3;
// Points of a spherical image closer together than this are one point.
constexpr double kStill = 1e-6;
// A turn of the tangent between two grid points this much beyond the
// integral of kappa ds over them is a jump of the tangent.
constexpr double kJump = 1e-3;

// The angle a, turned by whole turns to the one nearest reference: an
// estimate on the exact value's turn, where a frame's angle is known only
// up to whole turns.
double onTurnOf(double a, double reference)
{
    return a + 2.0 * kPi * std::round((reference - a) / (2.0 * kPi));
}

// An angle in (-pi, pi].
double wrapped(double angle)
{
    double a = std::remainder(angle, 2.0 * kPi);
    if (a <= -kPi)
        a += 2.0 * kPi;
    return a;
}

// The twist angle carried on from a point where it is from, and where the
// angle from U to N measures measuredFrom, to one where it measures
// measuredAt, by the integral of the torsion between: and by pi where N
// turns over between (the measured turn and the integral then disagree by
// about pi), pi more after an even number of turnovers and pi less after
// an odd one, so that the angle less the integral stays 0 or pi. *turned
// says whether N turned over.
double carriedTwist(double from, double measuredFrom, double measuredAt, double integral, bool odd, bool* turned)
{
    *turned = std::abs(wrapped(measuredAt - measuredFrom - integral)) > kPi / 2.0;
    return from + integral + (*turned ? (odd ? -kPi : kPi) : 0.0);
}

// The rates, in the curve's own parameter, of the twist angle (tau |r'|),
// of the binormal image's length (|tau| |r'|) and of the tantrix's length
// (kappa |r'|), integrated together from one jet per node: Boost's
// Gauss-Kronrod rule takes any value that adds, scales and has a size.
struct Rates {
    double torsion = 0.0;
    double absTorsion = 0.0;
    double curvature = 0.0;
    Rates() = default;
    Rates(int) {}
    Rates(double a, double b, double c) : torsion(a), absTorsion(b), curvature(c) {}
    Rates operator+(const Rates& o) const { return {torsion + o.torsion, absTorsion + o.absTorsion, curvature + o.curvature}; }
    Rates operator-(const Rates& o) const { return {torsion - o.torsion, absTorsion - o.absTorsion, curvature - o.curvature}; }
    Rates operator-() const { return {-torsion, -absTorsion, -curvature}; }
    Rates& operator+=(const Rates& o) { return *this = *this + o; }
    Rates operator*(double k) const { return {torsion * k, absTorsion * k, curvature * k}; }
    friend Rates operator*(double k, const Rates& r) { return r * k; }
};
// Its size, for the rule's error estimate: the largest of the three.
double abs(const Rates& r)
{
    return std::max({std::abs(r.torsion), std::abs(r.absTorsion), std::abs(r.curvature)});
}

Rates ratesAt(const Curve& curve, double t)
{
    const Jet jet = curve.jet(t);
    const CurvatureAndTorsion bend = curvatureAndTorsion(jet);
    const double speed = jet.d1.norm();
    return {bend.torsion * speed, std::abs(bend.torsion) * speed, bend.curvature * speed};
}

// The integrals from t0 to t1 (either way round), to 1e-10 of their size:
// the panels between the grid points are short, and a 15-point rule
// bisected a few times where it must (where kappa or tau passes through
// zero, and |kappa|, |tau| have a kink) is exact to that for every smooth
// curve. A tighter tolerance would chase the rounding of the jets.
Rates integrateRates(const Curve& curve, double t0, double t1, double* error)
{
    double e = 0.0;
    const Rates value = boost::math::quadrature::gauss_kronrod<double, 15>::integrate(
        [&](double t) { return ratesAt(curve, t); }, t0, t1, 6, 1e-10, &e);
    if (error)
        *error = e;
    return value;
}

// The unit tangent at the cursor's u; null where the jet has none.
Vec tangentAt(const Curve& curve, double u)
{
    return unitTangentOf(curve.jet(curve.parameter().at(u)));
}

// The jump of the tangent between the cursor's u0 and u1, which holds one:
// the stretch is halved, keeping the half whose turn of T exceeds its
// integral of kappa ds the more, until it is 1e-12 of the range wide; the
// jump is then the angle between the tangents at its ends. Where a tangent
// is missing on the way (r' vanishing at the jump itself), the jump is the
// turn between the tangents just beside that point.
double tangentJump(const Curve& curve, double u0, double u1)
{
    const Parameter& range = curve.parameter();
    Vec t0 = tangentAt(curve, u0);
    Vec t1 = tangentAt(curve, u1);
    auto excess = [&](double a, double b, const Vec& ta, const Vec& tb) {
        return angleBetween(ta, tb) - integrateRates(curve, range.at(a), range.at(b), nullptr).curvature;
    };
    for (int step = 0; step < 60 && u1 - u0 > 1e-12; ++step) {
        const double mid = (u0 + u1) / 2.0;
        const Vec tm = tangentAt(curve, mid);
        if (isNull(tm)) {
            // No tangent here: r' vanishes at the jump itself (a cusp on
            // the halving's point); the jump is the turn across it.
            const Vec before = tangentAt(curve, mid - 1e-12);
            const Vec after = tangentAt(curve, mid + 1e-12);
            if (!isNull(before) && !isNull(after)) {
                t0 = before;
                t1 = after;
            }
            break;
        }
        if (excess(u0, mid, t0, tm) >= excess(mid, u1, tm, t1)) {
            u1 = mid;
            t1 = tm;
        } else {
            u0 = mid;
            t0 = tm;
        }
    }
    const double jump = angleBetween(t0, t1);
    return std::isfinite(jump) ? jump : 0.0;
}

} // namespace

double angleAbout(const Vec& a, const Vec& b, const Vec& axis)
{
    const Vec pa = a - (a * axis) * axis;
    const Vec pb = b - (b * axis) * axis;
    if (isNull(pa) || isNull(pb) || !isFinite(axis))
        return kNaN;
    return std::atan2((pa ^ pb) * axis, pa * pb);
}

Vec turnedAbout(const Vec& v, const Vec& axis, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return c * v + s * (axis ^ v) + (1.0 - c) * (axis * v) * axis;
}

Vec perpendicularPart(const Vec& v, const Vec& tangent)
{
    Vec p = v - (v * tangent) * tangent;
    // A part this small is the rounding of a v along the tangent.
    if (!(p.norm() > 1e-12 * v.norm()) || !normalizeIfPossible(p))
        return Vec();
    return p;
}

Vec somePerpendicular(const Vec& tangent)
{
    const double x = std::abs(tangent.x), y = std::abs(tangent.y), z = std::abs(tangent.z);
    const Vec axis = (x <= y && x <= z) ? Vec(1, 0, 0) : (y <= z ? Vec(0, 1, 0) : Vec(0, 0, 1));
    return perpendicularPart(axis, tangent);
}

Vec reflectedNormal(const Vec& x0, const Vec& t0, const Vec& r0, const Vec& x1, const Vec& t1)
{
    if (!isFinite(x0) || !isFinite(x1) || isNull(t0) || isNull(t1) || isNull(r0))
        return Vec();
    Vec r = r0;
    Vec t = t0;
    const Vec v1 = x1 - x0;
    const double c1 = v1 * v1;
    if (c1 > 0.0) {
        r -= (2.0 / c1) * (v1 * r0) * v1;
        t -= (2.0 / c1) * (v1 * t0) * v1;
    } else {
        // Coincident points: the first reflection's limit, in the plane
        // square to the tangent, which turns t0 back and leaves r0 alone.
        // Without it the second reflection alone would mirror the frame.
        t = -t0;
    }
    const Vec v2 = t1 - t;
    const double c2 = v2 * v2;
    if (c2 > 0.0)
        r -= (2.0 / c2) * (v2 * r) * v2;
    return perpendicularPart(r, t1);
}

std::vector<RibbonSample> minimisingRibbonSamples(const Curve& curve, RibbonRange range, float step, const Vec* start,
                                                  const CurveFrames* closed)
{
    // On the closed frame: its normal at the first sample is where the
    // ribbon starts, and the arc length turns each sample after it.
    const ArcLength& arc = curve.arcLength();
    const double length = arc.total();
    if (closed != nullptr && (!closed->hasHolonomy() || !(length > 0.0) || !arc.complete()))
        closed = nullptr;
    Vec closedStart;
    if (closed != nullptr) {
        closedStart = closed->minimisingAt(curve, double(range.lo + step), true);
        if (isNull(closedStart))
            closed = nullptr;
        else
            start = &closedStart;
    }
    double firstLength = std::nan("");
    struct Point {
        float u;
        Vec point;
        Vec tangent;
    };
    // The parameters as the torsion ribbon runs them, in float: two
    // before the first sample (lo - step and lo) and two past the last, so
    // that the Frenet base estimated at a sample is the torsion ribbon's
    // own, from the same five points.
    std::vector<float> us{range.lo - step, range.lo};
    for (float u = range.lo + step; u < range.hi; u += step)
        us.push_back(u);
    const std::size_t count = us.size() - 2;
    for (int k = 0; k < 2; ++k)
        us.push_back(us.back() + step);
    std::vector<Point> points;
    points.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const Jet jet = curve.jetAtCursor(us[k + 2]);
        points.push_back({us[k + 2], jet.point, unitTangentOf(jet)});
    }
    auto estimatedNormal = [&](std::size_t k) {
        const FrenetBase base = frenetBase(curve.pointAtCursor(us[k + 4]), curve.pointAtCursor(us[k + 3]), points[k].point,
                                           curve.pointAtCursor(us[k + 1]), curve.pointAtCursor(us[k]));
        return base.defined ? base.normal : Vec();
    };
    std::vector<RibbonSample> samples;
    samples.reserve(points.size());
    // The frame a piece starts with, at points[first]: the one given, or
    // the Frenet normal estimated there or, failing that, further on along
    // the piece, made perpendicular to the first tangent.
    auto startNormal = [&](std::size_t first, bool given) {
        const Vec& tangent = points[first].tangent;
        if (given)
            return perpendicularPart(*start, tangent);
        for (std::size_t k = first; k < points.size(); ++k) {
            if (isNull(points[k].tangent) || !isFinite(points[k].point)
                || (k > first && curve.breaksBetween(points[k - 1].u, points[k].u)))
                break;
            const Vec normal = perpendicularPart(estimatedNormal(k), tangent);
            if (!isNull(normal))
                return normal;
        }
        return somePerpendicular(tangent);
    };
    Vec normal;
    bool first = true;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point& p = points[k];
        if (!isFinite(p.point) || isNull(p.tangent)) {
            normal = Vec();
            continue;
        }
        if (!isNull(normal) && k > 0 && !curve.breaksBetween(points[k - 1].u, p.u))
            normal = reflectedNormal(points[k - 1].point, points[k - 1].tangent, normal, p.point, p.tangent);
        else
            normal = Vec();
        if (isNull(normal)) {
            normal = startNormal(k, first && start != nullptr && !isNull(*start));
            if (isNull(normal))
                continue;
        }
        first = false;
        Vec shown = normal;
        if (closed != nullptr) {
            const double s = arc.at(curve.parameter().at(double(p.u)));
            if (!std::isfinite(firstLength))
                firstLength = s;
            shown = turnedAbout(normal, p.tangent, -closed->holonomyEstimate * (s - firstLength) / length);
        }
        samples.push_back({p.point, shown, p.tangent ^ shown});
    }
    return samples;
}

bool CurveFrames::hasHolonomy() const
{
    return closure.smooth() && std::isfinite(holonomyEstimate);
}

Vec CurveFrames::minimisingAt(const Curve& curve, double u, bool closedFrame) const
{
    if (n < 1 || minimising.empty() || !std::isfinite(u))
        return Vec();
    u = std::clamp(u, 0.0, 1.0);
    const int i = std::min(int(std::floor(u * n)), n);
    Vec normal;
    Vec tangent;
    if (double(i) / n == u || i == n) {
        normal = minimising[std::size_t(i)];
        tangent = this->tangent[std::size_t(i)];
    } else {
        const Jet jet = curve.jetAtCursor(u);
        tangent = unitTangentOf(jet);
        if (curve.breaksBetween(this->u[std::size_t(i)], u))
            return Vec();
        normal = reflectedNormal(point[std::size_t(i)], this->tangent[std::size_t(i)], minimising[std::size_t(i)],
                                 jet.point, tangent);
    }
    if (isNull(normal) || !closedFrame || !hasHolonomy())
        return normal;
    const double length = curve.arcLength().total();
    if (!(length > 0.0) || !curve.arcLength().complete())
        return normal;
    const double s = curve.arcLength().at(curve.parameter().at(u));
    return turnedAbout(normal, tangent, -holonomyEstimate * s / length);
}

TwistAt CurveFrames::twistAt(const Curve& curve, double u) const
{
    TwistAt at;
    if (n < 1 || twist.empty() || !std::isfinite(u))
        return at;
    u = std::clamp(u, 0.0, 1.0);
    const int i = std::min(int(std::floor(u * n)), n);
    const std::size_t ii = std::size_t(i);
    if (double(i) / n == u || i == n) {
        at.defined = std::isfinite(twist[ii]);
        at.exact = twist[ii];
        at.estimate = twistEstimate[ii];
        at.turnover = turnoverAfter[ii] || (i > 0 && turnoverAfter[ii - 1]);
        at.minimising = minimising[ii];
        return at;
    }
    at.turnover = turnoverAfter[ii];
    // N, B and T are the curve's, in whatever parameter its jet is taken.
    const CurvatureAndTorsion bend = curvatureAndTorsion(curve.jetAtCursor(u));
    at.minimising = minimisingAt(curve, u);
    if (!bend.curved || isNull(at.minimising))
        return at;
    // The exact angle from the nearer grid point that has one, along the
    // integral of the torsion, a turnover between them counted as there.
    const int from = (std::isfinite(twist[ii]) && !curve.breaksBetween(this->u[ii], u)) ? i : i + 1;
    const std::size_t fi = std::size_t(from);
    if (from > n || !std::isfinite(twist[fi]) || pieceStart[fi] != pieceStart[ii])
        return at;
    const double t0 = t[fi];
    const double t1 = curve.parameter().at(u);
    const double integral = integrateRates(curve, t0, t1, nullptr).torsion;
    const double measuredFrom = angleAbout(minimising[fi], normal[fi], tangent[fi]);
    const double measuredAt = angleAbout(at.minimising, bend.normal, bend.tangent);
    // Going back from the point after as forward from the one before.
    bool turned = false;
    const double exact = carriedTwist(twist[fi], measuredFrom, measuredAt, integral, oddTurnovers[fi], &turned);
    at.turnover = at.turnover || turned;
    at.defined = std::isfinite(exact);
    at.exact = exact;
    const FrenetBase estimate = frenetBaseAt(curve, u, 1.0 / n);
    if (estimate.defined) {
        const double a = angleAbout(at.minimising, estimate.normal, bend.tangent);
        at.estimate = onTurnOf(a, exact);
    } else {
        at.estimate = kNaN;
    }
    return at;
}

CurveFrames curveFrames(const Curve& curve, int n)
{
    CurveFrames f;
    if (n < 1)
        return f;
    f.n = n;
    const std::size_t count = std::size_t(n) + 1;
    const Parameter& range = curve.parameter();
    f.u.resize(count);
    f.t.resize(count);
    f.point.resize(count);
    f.tangent.resize(count);
    f.normal.resize(count);
    f.binormal.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        f.u[i] = double(i) / n;
        f.t[i] = range.at(f.u[i]);
        const Jet jet = curve.jet(f.t[i]);
        const CurvatureAndTorsion bend = curvatureAndTorsion(jet);
        f.point[i] = jet.point;
        f.tangent[i] = isFinite(jet.point) ? bend.tangent : Vec();
        f.normal[i] = bend.normal;
        f.binormal[i] = bend.binormal;
    }

    // The estimated base at each grid point, from the grid's own samples
    // and two more beyond each end.
    const double h = 1.0 / n;
    auto sample = [&](long k) {
        return (k >= 0 && k <= n) ? f.point[std::size_t(k)] : curve.pointAtCursor(double(k) * h);
    };
    std::vector<Vec> normalEstimate(count);
    std::vector<Vec> binormalEstimate(count);
    for (long k = 0; k <= n; ++k) {
        const FrenetBase base = frenetBase(sample(k + 2), sample(k + 1), sample(k), sample(k - 1), sample(k - 2));
        if (base.defined) {
            normalEstimate[std::size_t(k)] = base.normal;
            binormalEstimate[std::size_t(k)] = base.binormal;
        }
    }

    // The rates' integrals over each panel between grid points.
    std::vector<Rates> panel(count - 1);
    // One error bound for the three integrals of a panel (the rule's, of
    // the largest of them).
    double panelError = 0.0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        double e = 0.0;
        panel[i] = integrateRates(curve, f.t[i], f.t[i + 1], &e);
        panelError += e;
    }

    // Pieces: the polyline breaks between two grid points where either has
    // no point or no tangent, or the curve says it breaks.
    auto joined = [&](std::size_t i) {
        return isFinite(f.point[i]) && isFinite(f.point[i + 1]) && !isNull(f.tangent[i]) && !isNull(f.tangent[i + 1])
               && !curve.breaksBetween(f.u[i], f.u[i + 1]);
    };
    f.pieceStart.assign(count, 0);
    f.minimising.assign(count, Vec());
    f.twist.assign(count, kNaN);
    f.twistEstimate.assign(count, kNaN);
    f.turnoverAfter.assign(count, false);
    f.oddTurnovers.assign(count, false);
    f.normalReturnsAfter.assign(count, false);
    std::size_t start = 0;
    while (start < count) {
        std::size_t end = start;
        while (end + 1 < count && joined(end))
            ++end;
        for (std::size_t i = start; i <= end; ++i)
            f.pieceStart[i] = int(start);
        if (!isFinite(f.point[start]) || isNull(f.tangent[start])) {
            start = end + 1;
            continue;
        }
        // The frame starts from N at the piece's first point, or from the
        // first N along it, or from any perpendicular on a straight piece.
        Vec first;
        for (std::size_t k = start; k <= end && isNull(first); ++k)
            if (!isNull(f.normal[k]))
                first = perpendicularPart(f.normal[k], f.tangent[start]);
        if (isNull(first))
            first = somePerpendicular(f.tangent[start]);
        f.minimising[start] = first;
        for (std::size_t i = start; i < end; ++i)
            f.minimising[i + 1] =
                reflectedNormal(f.point[i], f.tangent[i], f.minimising[i], f.point[i + 1], f.tangent[i + 1]);

        // The twist angle: measured once where N first exists, then carried
        // on by the integral of the torsion, N's turnovers counted in.
        long last = -1;  // the last grid point with a twist angle
        double measuredLast = 0.0;
        bool odd = false; // an odd number of turnovers so far
        for (std::size_t i = start; i <= end; ++i) {
            if (isNull(f.normal[i]) || isNull(f.minimising[i]))
                continue;
            const double measured = angleAbout(f.minimising[i], f.normal[i], f.tangent[i]);
            if (!std::isfinite(measured))
                continue;
            if (last < 0) {
                f.twist[i] = measured;
            } else {
                const std::size_t l = std::size_t(last);
                double integral = 0.0;
                for (std::size_t k = l; k < i; ++k)
                    integral += panel[k].torsion;
                bool turned = false;
                double twist = carriedTwist(f.twist[l], measuredLast, measured, integral, odd, &turned);
                if (turned) {
                    odd = !odd;
                    for (std::size_t k = l; k < i; ++k)
                        f.turnoverAfter[k] = true;
                }
                // Where N was missing over a stretch (the curve straight
                // there) it comes back at whatever angle the bend after
                // the stretch gives, not only turned over: the angle is
                // then the one measured, on the branch carried so far.
                const double off = wrapped(measured - twist);
                if (i - l > 1 && std::abs(off) > kStretchJump) {
                    twist += off;
                    for (std::size_t k = l; k < i; ++k)
                        f.normalReturnsAfter[k] = true;
                }
                f.twist[i] = twist;
            }
            f.oddTurnovers[i] = odd;
            last = long(i);
            measuredLast = measured;
        }
        for (std::size_t i = start; i <= end; ++i) {
            if (!std::isfinite(f.twist[i]) || isNull(normalEstimate[i]))
                continue;
            const double a = angleAbout(f.minimising[i], normalEstimate[i], f.tangent[i]);
            if (std::isfinite(a))
                f.twistEstimate[i] = onTurnOf(a, f.twist[i]);
        }
        start = end + 1;
    }

    // The spherical images.
    auto image = [&](const std::vector<Vec>& of, bool jumpsAtTurnover) {
        std::vector<std::vector<Vec>> lines;
        std::vector<Vec> line;
        // A piece that stands still (the binormal of a plane curve, the
        // tangent of a straight stretch) is kept as its one point.
        auto flush = [&]() {
            const bool still = std::all_of(line.begin(), line.end(),
                                           [&line](const Vec& p) { return (p - line.front()).norm() < kStill; });
            if (line.size() >= 2)
                lines.push_back(still ? std::vector<Vec>{line.front()} : line);
            line.clear();
        };
        for (std::size_t i = 0; i < count; ++i) {
            if (isNull(of[i])) {
                flush();
                continue;
            }
            if (!line.empty()) {
                const bool jump = !joined(i - 1) || of[i - 1] * of[i] < 0.0
                                  || (jumpsAtTurnover && (f.turnoverAfter[i - 1] || f.normalReturnsAfter[i - 1]));
                if (jump)
                    flush();
            }
            line.push_back(of[i]);
        }
        flush();
        return lines;
    };
    f.tantrix = image(f.tangent, false);
    f.normalImage = image(f.normal, true);
    f.binormalImage = image(f.binormal, true);

    // How the ends meet.
    const CurveBox box = boxAround(f.point);
    f.closure.gap = (f.point[count - 1] - f.point[0]).norm();
    f.closure.closed = !box.empty && box.diagonal() > 0.0 && f.closure.gap <= Closure::kClosureTolerance * box.diagonal();
    // The tangents where the ends meet; where the jet has none at an end
    // (a formula's 0/0 there), the one just inside it.
    auto endTangent = [&](std::size_t i, double inside) {
        return isNull(f.tangent[i]) ? tangentAt(curve, f.u[i] + inside) : f.tangent[i];
    };
    f.closure.corner = angleBetween(endTangent(0, kBeside), endTangent(count - 1, -kBeside));

    // The totals, over a curve in one piece: every point finite and no
    // break, though the tangent may vanish at a point (a cusp, or the curve
    // standing still for an instant). The polyline's own total curvature:
    // the angles between its successive chords, a chord of no length left
    // out.
    bool connected = true;
    for (std::size_t i = 0; i + 1 < count; ++i)
        connected = connected && isFinite(f.point[i]) && isFinite(f.point[i + 1])
                    && !curve.breaksBetween(f.u[i], f.u[i + 1]);
    double turning = 0.0;
    Vec chordBefore;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Vec chord = f.point[i + 1] - f.point[i];
        if (isNull(chord))
            continue;
        if (!isNull(chordBefore))
            turning += angleBetween(chordBefore, chord);
        chordBefore = chord;
    }
    double twisting = 0.0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Vec& a = binormalEstimate[i];
        const Vec& b = binormalEstimate[i + 1];
        if (joined(i) && !isNull(a) && !isNull(b) && a * b > 0.0)
            twisting += angleBetween(a, b);
    }
    double totalCurvature = 0.0;
    double totalTorsion = 0.0;
    for (const Rates& r : panel) {
        totalCurvature += r.curvature;
        totalTorsion += r.absTorsion;
    }
    // Where the tangent jumps (a corner, or a cusp, where r' passes through
    // zero and T from one side is -T from the other) the tantrix jumps,
    // which the integral of kappa ds does not see and the polyline's angles
    // do: the jump counts as the angle between the tangents on either side.
    // A jump shows where T turns between two grid points with a tangent by
    // more than the integral of kappa ds over them allows (the tantrix's
    // arc is never shorter than the great circle between its ends); a tight
    // turn of the curve, however far it turns T in a step, does not.
    f.tangentJumps = 0;
    if (connected) {
        long previous = -1;
        for (std::size_t i = 0; i < count; ++i) {
            if (isNull(f.tangent[i]))
                continue;
            if (previous >= 0) {
                const std::size_t p = std::size_t(previous);
                double smooth = 0.0;
                for (std::size_t k = p; k < i; ++k)
                    smooth += panel[k].curvature;
                const double turn = angleBetween(f.tangent[p], f.tangent[i]);
                if (turn > smooth + kJump) {
                    totalCurvature += tangentJump(curve, f.u[p], f.u[i]);
                    ++f.tangentJumps;
                }
            }
            previous = long(i);
        }
    }
    f.totalCurvature = {turning, totalCurvature, panelError};
    f.totalTorsion = {twisting, totalTorsion, panelError};
    if (!connected) {
        f.totalCurvature = {kNaN, kNaN, kNaN};
        f.totalTorsion = {kNaN, kNaN, kNaN};
    } else if (f.closure.closed) {
        // The corner where the ends meet turns the tangent too.
        const double join = angleBetween(f.point[count - 1] - f.point[count - 2], f.point[1] - f.point[0]);
        f.totalCurvature.estimate += join;
        f.totalCurvature.exact += f.closure.corner;
    }

    // The holonomy wants the frame carried round in one piece.
    bool whole = true;
    for (std::size_t i = 0; i + 1 < count; ++i)
        whole = whole && joined(i);
    f.holonomyEstimate = kNaN;
    f.holonomyExact = kNaN;
    if (whole && f.closure.smooth() && f.tangentJumps == 0) {
        f.holonomyEstimate = angleAbout(f.minimising[0], f.minimising[count - 1], f.tangent[0]);
        // The twist angle runs from U to N at each end; where the ends'
        // normals differ (the curvature's direction does not close with
        // the tangent), the turn from the one to the other counts in.
        if (std::isfinite(f.twist[count - 1]) && std::isfinite(f.twist[0])) {
            f.holonomyExact = wrapped(f.twist[0] - f.twist[count - 1]
                                      + angleAbout(f.normal[0], f.normal[count - 1], f.tangent[0]));
        } else {
            // No N where the ends meet (the curvature vanishes there): the
            // twist angle from the last point with N on, round the join to
            // the first, by the integral of the torsion across it, and pi
            // more where N turns over there, as it does at an inflection.
            std::size_t first = 0;
            while (first < count && !std::isfinite(f.twist[first]))
                ++first;
            std::size_t last = count - 1;
            while (last > first && !std::isfinite(f.twist[last]))
                --last;
            if (first < last) {
                double across = 0.0;
                for (std::size_t k = last; k + 1 < count; ++k)
                    across += panel[k].torsion;
                for (std::size_t k = 0; k < first; ++k)
                    across += panel[k].torsion;
                const double turn = angleAbout(f.normal[last], f.normal[first], f.tangent[0]);
                const bool over = std::abs(wrapped(turn - across)) > kPi / 2.0;
                f.holonomyExact = wrapped(f.twist[first] - (f.twist[last] + across + (over ? kPi : 0.0)));
            }
        }
        // The estimate on the exact value's turn, where both are near pi.
        if (std::isfinite(f.holonomyExact) && std::isfinite(f.holonomyEstimate))
            f.holonomyEstimate = onTurnOf(f.holonomyEstimate, f.holonomyExact);
    }
    return f;
}

} // namespace geometry
