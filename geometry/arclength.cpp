/*
 * Tabulates the running arc length at the ends of equal panels once, in the constructor, and
 * answers queries from that table plus quadrature inside a single panel. at() adds a partial
 * integral to the table entry; parameterAt() searches the table, then iterates with the same
 * integrate(), so the two directions agree. The constructor alone passes the finite flag down;
 * queries pass null and leave the object unchanged.
 */
#include "geometry/arclength.h"

#include "geometry/curve.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

// Each panel to a relative 1e-12, so that the whole length, a sum of 64,
// keeps ten digits; ten halvings at most within a panel.
constexpr double kTolerance = 1e-12;
constexpr unsigned kDepth = 10;

} // namespace

ArcLength::ArcLength(const Curve& curve)
    : curve(curve)
    , from(curve.parameter().from)
    , to(curve.parameter().to)
{
    lengths.assign(kPanels + 1, 0.0);
    for (int k = 0; k < kPanels; ++k) {
        const double a = from + (to - from) * k / kPanels;
        // The last panel ends at the range's end itself, not at a rounded product.
        const double b = k + 1 == kPanels ? to : from + (to - from) * (k + 1) / kPanels;
        // A running sum of non-negative pieces never decreases, which the binary search in
        // parameterAt() relies on.
        lengths[std::size_t(k) + 1] = lengths[std::size_t(k)] + integrate(a, b, &finite);
    }
}

double ArcLength::speed(double t, bool* finiteSpeed) const
{
    const double v = curve.jet(t).d1.norm();
    if (std::isfinite(v))
        return v;
    if (finiteSpeed != nullptr)
        *finiteSpeed = false;
    return 0.0;
}

double ArcLength::integrate(double a, double b, bool* finiteSpeed) const
{
    if (!(b > a))
        return 0.0;
    try {
        const double s = boost::math::quadrature::gauss_kronrod<double, 15>::integrate(
            [&](double t) { return speed(t, finiteSpeed); }, a, b, kDepth, kTolerance);
        return std::isfinite(s) ? s : 0.0;
    } catch (const std::exception&) {
        if (finiteSpeed != nullptr)
            *finiteSpeed = false;
        return 0.0;
    }
}

int ArcLength::panelOf(double t) const
{
    const int k = int(std::floor((t - from) / (to - from) * kPanels));
    // t at the range's end gives 64, one past the last panel, and is brought back to 63.
    return std::clamp(k, 0, kPanels - 1);
}

double ArcLength::at(double t) const
{
    t = std::clamp(t, from, to);
    const int k = panelOf(t);
    const double start = from + (to - from) * k / kPanels;
    // Rounding in panelOf() can pick a panel that starts just after t; integrate() gives zero for
    // reversed limits, so they are swapped and the sign turned.
    return lengths[std::size_t(k)] + (t >= start ? integrate(start, t, nullptr) : -integrate(t, start, nullptr));
}

double ArcLength::parameterAt(double s) const
{
    s = std::clamp(s, 0.0, total());
    // The first panel whose end reaches s.
    const auto end = std::lower_bound(lengths.begin() + 1, lengths.end(), s);
    // The iterator points at a panel's end, entry k + 1: s equal to lengths[5] gives panel 4.
    const int k = std::clamp(int(end - lengths.begin()) - 1, 0, kPanels - 1);
    double lo = from + (to - from) * k / kPanels;
    double hi = k + 1 == kPanels ? to : from + (to - from) * (k + 1) / kPanels;
    const double base = lengths[std::size_t(k)];
    const double panelStart = lo;
    // Newton's method from the point the panel's mean speed suggests; a
    // step that leaves the bracket, or a speed of zero, bisects instead.
    const double span = lengths[std::size_t(k) + 1] - base;
    // For a panel from 2 to 3 of length 4, s one unit past base starts at 2.25.
    double t = span > 0.0 ? lo + (hi - lo) * (s - base) / span : lo;
    for (int i = 0; i < 60; ++i) {
        // Measured from panelStart, since lo moves as the bracket shrinks.
        const double f = base + integrate(panelStart, t, nullptr) - s;
        if (std::abs(f) <= 1e-13 * std::max(total(), 1e-300))
            return t;
        if (f > 0.0)
            hi = t;
        else
            lo = t;
        const double v = speed(t, nullptr);
        double next = v > 0.0 ? t - f / v : 0.5 * (lo + hi);
        // Written as a negation so that a NaN step bisects too.
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        // No representable progress is left, so further rounds would repeat this one.
        if (next == t)
            return t;
        t = next;
    }
    return t;
}

} // namespace geometry
