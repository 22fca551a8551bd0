#include "geometry/roundtrip.h"

#include "geometry/arclengthcurve.h"
#include "geometry/frames.h"
#include "geometry/vecmath.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace geometry {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// kappa and tau of the curve in s at from + direction * sigma: the rates
// one integration runs on, forwards (direction 1) or backwards (-1) from
// the start. The integrator asks for kappa and then tau at the same s, and
// each is one jet: the last jet's values are kept for the second.
class SampledRates {
public:
    SampledRates(std::shared_ptr<const ArcLengthCurve> curve, double from, double direction)
        : curve(std::move(curve)), from(from), direction(direction)
    {
    }

    ArcLengthRates rates() const
    {
        const auto self = std::make_shared<SampledRates>(*this);
        return {[self](double sigma) { return self->at(sigma).curvature; },
                [self](double sigma) { return self->at(sigma).torsion; }};
    }

private:
    const CurvatureAndTorsion& at(double sigma)
    {
        if (!(sigma == last)) {
            last = sigma;
            const Jet jet = curve->jet(from + direction * sigma);
            if (finiteJet(jet)) {
                // Not curved: kappa is zero to rounding, and the torsion,
                // which has no value there, is 0.
                values = curvatureAndTorsion(jet);
            } else {
                values.curvature = kNaN;
                values.torsion = kNaN;
            }
        }
        return values;
    }

    std::shared_ptr<const ArcLengthCurve> curve;
    double from;
    double direction;
    double last = kNaN;
    CurvatureAndTorsion values;
};

// The s between lo and hi (a step apart) where near flips, near(lo) given,
// to 1e-12 of the length: by halving. The last bracket, where asked for,
// in below and above.
template <typename Near>
double edgeBetween(double lo, double hi, bool nearAtLo, const Near& near, double* below = nullptr,
                   double* above = nullptr)
{
    for (int i = 0; i < 60 && hi - lo > 1e-12 * std::max(1.0, std::abs(hi)); ++i) {
        const double mid = 0.5 * (lo + hi);
        (near(mid) == nearAtLo ? lo : hi) = mid;
    }
    if (below != nullptr)
        *below = lo;
    if (above != nullptr)
        *above = hi;
    return 0.5 * (lo + hi);
}

} // namespace

bool RoundTrip::vanishes() const
{
    return std::any_of(flat.begin(), flat.end(), [](const FlatStretch& f) { return f.vanishes; });
}

RoundTrip roundTrip(const std::shared_ptr<const Curve>& curve, int n, int budgetMs)
{
    RoundTrip trip;
    // A curve in pieces (a gap among its samples, its range's ends
    // included: the u beyond them reach every gap) has no one kappa and
    // tau to be rebuilt from, and its length by the quadrature, whose
    // nodes miss a pole, is no length.
    if (!curve || n < 1 || curve->breaksBetween(-1.0, 2.0) || !ArcLengthCurve::possible(*curve))
        return trip;
    const auto inS = std::make_shared<const ArcLengthCurve>(curve);
    const double length = inS->parameter().length();
    trip.length = length;
    trip.n = n;
    trip.s.resize(std::size_t(n) + 1);
    trip.original.resize(std::size_t(n) + 1);
    std::vector<CurvatureAndTorsion> bends(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        // The last step is exactly L, as the cursor's u = 1 is.
        const double s = i == n ? length : length * double(i) / double(n);
        const Jet jet = inS->jet(s);
        trip.s[std::size_t(i)] = s;
        trip.original[std::size_t(i)] = jet.point;
        if (finiteJet(jet))
            bends[std::size_t(i)] = curvatureAndTorsion(jet);
    }
    trip.scale = curveScale(trip.original);

    // --- the stretches where kappa came near zero ------------------------
    const double nearBelow = kNearZeroCurvature / trip.scale;
    auto nearAt = [&](double s) {
        const Jet jet = inS->jet(s);
        if (!finiteJet(jet))
            return true;
        const CurvatureAndTorsion b = curvatureAndTorsion(jet);
        return !b.curved || b.curvature < nearBelow;
    };
    auto near = [&](int i) {
        const CurvatureAndTorsion& b = bends[std::size_t(i)];
        return !b.curved || b.curvature < nearBelow;
    };
    // The normal at lo (n0) and the one at hi on opposite sides: where
    // between them it crosses the plane across n0 (at), and whether kappa
    // passes through zero there. Then the normal turns over on the spot:
    // a hair either side of the crossing it points either way, or has no
    // value. Turned over by the torsion, kappa staying clear of zero, it
    // sweeps through the binormal's side instead, and a hair either side
    // of the crossing it has barely moved.
    auto turnsOverBetween = [&](double lo, double hi, const Vec& n0, double* at) {
        auto sameSide = [&](double s) {
            const CurvatureAndTorsion b = curvatureAndTorsion(inS->jet(s));
            return b.curved && b.normal * n0 > 0.0;
        };
        double below = lo, above = hi;
        const double crossing = edgeBetween(lo, hi, true, sameSide, &below, &above);
        if (at != nullptr)
            *at = crossing;
        const Jet a = inS->jet(below), b = inS->jet(above);
        if (!finiteJet(a) || !finiteJet(b))
            return true;
        const CurvatureAndTorsion ba = curvatureAndTorsion(a), bb = curvatureAndTorsion(b);
        return !ba.curved || !bb.curved || ba.normal * bb.normal < 0.0;
    };
    std::vector<FlatStretch> found;
    for (int i = 0; i <= n; ++i) {
        if (near(i)) {
            // A run of steps near zero, its ends found between the steps.
            int j = i;
            bool vanishes = !bends[std::size_t(i)].curved;
            while (j < n && near(j + 1)) {
                ++j;
                const CurvatureAndTorsion &a = bends[std::size_t(j - 1)], &b = bends[std::size_t(j)];
                vanishes = vanishes || !b.curved
                           || (a.curved && a.normal * b.normal < 0.0
                               && turnsOverBetween(trip.s[std::size_t(j - 1)], trip.s[std::size_t(j)], a.normal,
                                                   nullptr));
            }
            // kappa passing through zero inside the run: N on its two sides
            // opposite, and turning over on the spot.
            if (!vanishes && i > 0 && j < n) {
                const Vec& n0 = bends[std::size_t(i - 1)].normal;
                vanishes = n0 * bends[std::size_t(j + 1)].normal < 0.0
                           && turnsOverBetween(trip.s[std::size_t(i - 1)], trip.s[std::size_t(j + 1)], n0, nullptr);
            }
            // A run that reaches an end: kappa passes through zero there
            // where the curve, carried on past the end as far as the run's
            // other side lies before it, has its normal turned over.
            auto turnsOverPast = [&](int clear, double past) {
                const Jet jet = inS->jet(past);
                const Vec& n0 = bends[std::size_t(clear)].normal;
                return finiteJet(jet) && curvatureAndTorsion(jet).normal * n0 < 0.0;
            };
            if (!vanishes && j == n && i > 0)
                vanishes = turnsOverPast(i - 1, 2.0 * length - trip.s[std::size_t(i - 1)]);
            if (!vanishes && i == 0 && j < n)
                vanishes = turnsOverPast(j + 1, -trip.s[std::size_t(j + 1)]);
            FlatStretch f;
            f.from = i == 0 ? 0.0 : edgeBetween(trip.s[std::size_t(i - 1)], trip.s[std::size_t(i)], false, nearAt);
            f.to = j == n ? length : edgeBetween(trip.s[std::size_t(j)], trip.s[std::size_t(j + 1)], true, nearAt);
            f.vanishes = vanishes;
            found.push_back(f);
            i = j;
            continue;
        }
        // The normal turning over between two steps both clear of zero:
        // kappa passes through zero there, or comes near it while the
        // torsion turns the normal. The stretch is around where it turns.
        if (i < n && !near(i + 1)) {
            const Vec& n0 = bends[std::size_t(i)].normal;
            if (!(n0 * bends[std::size_t(i + 1)].normal < 0.0))
                continue;
            const double lo = trip.s[std::size_t(i)], hi = trip.s[std::size_t(i + 1)];
            double zero = lo;
            const bool vanishes = turnsOverBetween(lo, hi, n0, &zero);
            // A normal turning over this fast with kappa clear of zero is
            // the torsion turning it, not an inflection.
            if (!nearAt(zero))
                continue;
            found.push_back({edgeBetween(lo, zero, false, nearAt), edgeBetween(zero, hi, true, nearAt), vanishes});
        }
    }
    // Stretches that touch are one.
    for (const FlatStretch& f : found) {
        if (!trip.flat.empty() && f.from <= trip.flat.back().to) {
            trip.flat.back().to = std::max(trip.flat.back().to, f.to);
            trip.flat.back().vanishes = trip.flat.back().vanishes || f.vanishes;
        } else {
            trip.flat.push_back(f);
        }
    }

    // --- the start frame, and the integrations -------------------------
    int first = 0;
    while (first <= n && !bends[std::size_t(first)].curved)
        ++first;
    FrenetFrame start;
    if (first > n) {
        // Straight all along: any perpendicular is a normal.
        first = 0;
        start.tangent = bends[0].tangent;
        start.normal = somePerpendicular(start.tangent);
    } else {
        start.tangent = bends[std::size_t(first)].tangent;
        start.normal = bends[std::size_t(first)].normal;
    }
    start.point = trip.original[std::size_t(first)];
    start.binormal = start.tangent ^ start.normal;
    trip.startS = trip.s[std::size_t(first)];
    if (isNull(start.tangent) || !isFinite(start.point))
        return trip;

    FrenetSerretSolution::Settings settings;
    settings.margin = 0.0; // the steps lie within [0, L]
    // Each rate is a jet of the curve in s, dear where the arc length is
    // inverted at every one: a curve the steps crawl along (a pole between
    // its samples, whose length the quadrature does not see) is given up
    // on rather than let the window wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(budgetMs);
    const auto late = [deadline] { return std::chrono::steady_clock::now() >= deadline; };
    const double ahead = length - trip.startS;
    if (ahead > 0.0) {
        trip.forward = FrenetSerretSolution::integrate(SampledRates(inS, trip.startS, 1.0).rates(), start, ahead, late,
                                                       settings);
        if (!trip.forward.done()) {
            trip.late = trip.forward.outcome() == FrenetSerretSolution::Outcome::Stopped;
            return trip;
        }
    }
    if (trip.startsLater()) {
        FrenetFrame back = start;
        back.tangent = -start.tangent;
        back.binormal = -start.binormal;
        trip.backward = FrenetSerretSolution::integrate(SampledRates(inS, trip.startS, -1.0).rates(), back,
                                                        trip.startS, late, settings);
        if (!trip.backward.done()) {
            trip.late = trip.backward.outcome() == FrenetSerretSolution::Outcome::Stopped;
            return trip;
        }
    }

    trip.rebuilt.resize(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double s = trip.s[std::size_t(i)];
        Vec p = start.point;
        if (s > trip.startS)
            p = trip.forward.pointAt(s - trip.startS);
        else if (s < trip.startS)
            p = trip.backward.pointAt(trip.startS - s);
        trip.rebuilt[std::size_t(i)] = p;
        const double d = (p - trip.original[std::size_t(i)]).norm();
        if (!(d <= trip.largestDistance)) {
            trip.largestDistance = d;
            trip.largestAt = s;
        }
    }
    // How far the integrations' frames drifted from orthonormal before
    // each step made them so again.
    trip.largestDrift = std::max(ahead > 0.0 ? trip.forward.largestDrift() : 0.0,
                                 trip.startsLater() ? trip.backward.largestDrift() : 0.0);
    // Every point rebuilt, and so the distance, a number.
    const bool whole = std::all_of(trip.rebuilt.begin(), trip.rebuilt.end(), [](const Vec& p) { return isFinite(p); });
    trip.done = whole && std::isfinite(trip.largestDistance) && std::isfinite(trip.largestDrift);
    return trip;
}

} // namespace geometry
