#include "geometry/arclengthcurve.h"

#include "geometry/arclength.h"

#include <boost/math/quadrature/gauss.hpp>

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

Parameter arcLengthOf(const Curve& base)
{
    Parameter p;
    p.name = QStringLiteral("s");
    p.from = 0.0;
    p.to = base.arcLength().total();
    p.arcLength = true;
    return p;
}

// The base's speed at t; zero where it is not finite.
double speedOf(const Curve& base, double t)
{
    const double v = base.jet(t).d1.norm();
    return std::isfinite(v) ? v : 0.0;
}

// The base's length from a to b (a negative one for b < a), over a short
// stretch: a table's step, or just past an end of the range. Ten
// Gauss-Legendre points are exact for a polynomial speed of degree 19,
// and true to rounding over a step of 1/1024 of a smooth curve's range.
double lengthBetween(const Curve& base, double a, double b)
{
    return boost::math::quadrature::gauss<double, 10>::integrate([&](double t) { return speedOf(base, t); }, a, b);
}

// The base's parameter at the distance beyond (> 0) past the end at the
// parameter end, in the direction (+1 past the end of the range, -1 before
// its start): Newton's method on the length from the end.
double beyondEnd(const Curve& base, double end, double direction, double beyond)
{
    const double v0 = speedOf(base, end);
    if (!(v0 > 0.0))
        return std::nan("");
    double t = end + direction * beyond / v0;
    for (int i = 0; i < 30; ++i) {
        const double f = direction * lengthBetween(base, end, t) - beyond;
        const double v = speedOf(base, t);
        if (!std::isfinite(f) || !(v > 0.0))
            return std::nan("");
        const double step = f / v;
        t -= direction * step;
        if (std::abs(step) <= 1e-15 * std::max(1.0, std::abs(t)))
            break;
    }
    return t;
}

} // namespace

bool ArcLengthCurve::possible(const Curve& base)
{
    const ArcLength& lengths = base.arcLength();
    return lengths.complete() && lengths.total() > 0.0 && std::isfinite(lengths.total());
}

ArcLengthCurve::ArcLengthCurve(std::shared_ptr<const Curve> base)
    : Curve(arcLengthOf(*base))
    , inner(std::move(base))
{
    // The steps' ends take s from the base's own arc length at its panels'
    // ends, so that both agree there, and add the steps within a panel.
    const Parameter& range = inner->parameter();
    const ArcLength& arc = inner->arcLength();
    const int n = ArcLength::kPanels * kSteps;
    nodes.resize(std::size_t(n) + 1);
    lengths.resize(nodes.size());
    speeds.resize(nodes.size());
    bends.resize(nodes.size());
    for (int i = 0; i <= n; ++i) {
        const double t = i == n ? range.to : range.from + range.length() * i / n;
        nodes[std::size_t(i)] = t;
        const Jet j = inner->jet(t);
        const double v = j.d1.norm();
        speeds[std::size_t(i)] = std::isfinite(v) ? v : 0.0;
        // d2t/ds2 = -(r'.r'') / v^4
        const double bend = -(j.d1 * j.d2) / (v * v * v * v);
        bends[std::size_t(i)] = std::isfinite(bend) ? bend : 0.0;
        if (i % kSteps == 0)
            lengths[std::size_t(i)] = arc.at(t);
        else
            lengths[std::size_t(i)] = lengths[std::size_t(i) - 1] + lengthBetween(*inner, nodes[std::size_t(i) - 1], t);
    }
}

double ArcLengthCurve::within(double s) const
{
    // The first step whose end reaches s.
    const auto end = std::lower_bound(lengths.begin() + 1, lengths.end(), s);
    const std::size_t k = std::size_t(std::clamp(int(end - lengths.begin()) - 1, 0, int(lengths.size()) - 2));
    double lo = nodes[k];
    double hi = nodes[k + 1];
    const double ds = lengths[k + 1] - lengths[k];
    if (!(ds > 0.0))
        return lo;
    // The quintic through both ends with dt/ds = 1/v and d2t/ds2 there, in
    // x = (s - s_k) / ds: true to rounding on a smooth stretch, so that one
    // look at the length confirms it. Where the curve stops at an end, the
    // straight line.
    const double x = std::clamp((s - lengths[k]) / ds, 0.0, 1.0);
    double t = lo + x * (hi - lo);
    if (speeds[k] > 0.0 && speeds[k + 1] > 0.0) {
        const double x2 = x * x, x3 = x2 * x, x4 = x3 * x, x5 = x4 * x;
        const double quintic = (1 - 10 * x3 + 15 * x4 - 6 * x5) * lo + (10 * x3 - 15 * x4 + 6 * x5) * hi
                               + (x - 6 * x3 + 8 * x4 - 3 * x5) * (ds / speeds[k])
                               + (-4 * x3 + 7 * x4 - 3 * x5) * (ds / speeds[k + 1])
                               + 0.5 * (x2 - 3 * x3 + 3 * x4 - x5) * (ds * ds * bends[k])
                               + 0.5 * (x3 - 2 * x4 + x5) * (ds * ds * bends[k + 1]);
        if (quintic > lo && quintic < hi)
            t = quintic;
    }
    const double tolerance = 1e-14 * std::max(parameter().to, 1e-300);
    for (int i = 0; i < 60; ++i) {
        const double f = lengths[k] + lengthBetween(*inner, nodes[k], t) - s;
        if (std::abs(f) <= tolerance)
            break;
        if (f > 0.0)
            hi = t;
        else
            lo = t;
        const double v = speedOf(*inner, t);
        double next = v > 0.0 ? t - f / v : 0.5 * (lo + hi);
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (next == t)
            break;
        t = next;
    }
    return t;
}

double ArcLengthCurve::baseParameter(double s) const
{
    const Parameter& range = inner->parameter();
    const double length = parameter().to;
    if (s < 0.0)
        return beyondEnd(*inner, range.from, -1.0, -s);
    if (s > length)
        return beyondEnd(*inner, range.to, 1.0, s - length);
    return within(s);
}

Vec ArcLengthCurve::point(double s) const
{
    return inner->point(baseParameter(s));
}

Jet ArcLengthCurve::jet(double s) const
{
    const Jet j = inner->jet(baseParameter(s));
    // w = dt/ds = 1/v and its derivatives in t, from v = |r'| and its own.
    const double v = j.d1.norm();
    const double v1 = (j.d1 * j.d2) / v;
    const double v2 = (j.d2 * j.d2 + j.d1 * j.d3) / v - v1 * v1 / v;
    const double w = 1.0 / v;
    const double w1 = -v1 / (v * v);
    const double w2 = -v2 / (v * v) + 2.0 * v1 * v1 / (v * v * v);
    // d/ds = w d/dt, applied once, twice and three times.
    Jet r;
    r.point = j.point;
    r.d1 = w * j.d1;
    r.d2 = (w * w) * j.d2 + (w * w1) * j.d1;
    r.d3 = (w * w * w) * j.d3 + (3.0 * w * w * w1) * j.d2 + (w * (w1 * w1 + w * w2)) * j.d1;
    return r;
}

bool ArcLengthCurve::breaksBetween(double u0, double u1) const
{
    // The same stretch in the base's cursor.
    const Parameter& range = inner->parameter();
    const double length = parameter().to;
    const double b0 = (baseParameter(u0 * length) - range.from) / range.length();
    const double b1 = (baseParameter(u1 * length) - range.from) / range.length();
    return inner->breaksBetween(b0, b1);
}

} // namespace geometry
