#include "geometry/frenetserret.h"

#include "geometry/vecmath.h"

#include <boost/numeric/odeint.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace geometry {

namespace odeint = boost::numeric::odeint;

namespace {

// r, T, N, B one after the other.
using State = std::array<double, 12>;
using Stepper = odeint::runge_kutta_dopri5<State>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Vec part(const State& x, int which)
{
    return Vec(x[std::size_t(3 * which)], x[std::size_t(3 * which + 1)], x[std::size_t(3 * which + 2)]);
}

void setPart(State& x, int which, const Vec& v)
{
    x[std::size_t(3 * which)] = v.x;
    x[std::size_t(3 * which + 1)] = v.y;
    x[std::size_t(3 * which + 2)] = v.z;
}

bool finiteState(const State& x)
{
    return std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); });
}

FrenetFrame frameOf(const State& x)
{
    return {part(x, 0), part(x, 1), part(x, 2), part(x, 3)};
}

FrenetFrame nowhere()
{
    const Vec none(kNaN, kNaN, kNaN);
    return {none, none, none, none};
}

// T and N made unit and perpendicular again (Gram-Schmidt), and B = T x N.
void orthonormalise(State& x)
{
    Vec t = part(x, 1);
    Vec n = part(x, 2);
    t.normalize();
    n -= (n * t) * t;
    n.normalize();
    setPart(x, 1, t);
    setPart(x, 2, n);
    setPart(x, 3, cross(t, n));
}

// The equations' right-hand side, and the first s at which the rates had
// no value.
struct Equations {
    const ArcLengthRates* rates;
    double* missingAt;

    void operator()(const State& x, State& dxds, double s) const
    {
        const double kappa = rates->kappa(s);
        const double tau = rates->tau(s);
        if (!std::isfinite(kappa) || !std::isfinite(tau)) {
            if (std::isnan(*missingAt))
                *missingAt = s;
            dxds.fill(kNaN);
            return;
        }
        const Vec t = part(x, 1);
        const Vec n = part(x, 2);
        const Vec b = part(x, 3);
        setPart(dxds, 0, t);
        setPart(dxds, 1, kappa * n);
        setPart(dxds, 2, -kappa * t + tau * b);
        setPart(dxds, 3, -tau * n);
    }
};

} // namespace

// One run of the integration away from s = 0, forwards or backwards: the
// accepted steps' starts, their states (made orthonormal) and their
// derivatives there. The last entry is where the run ended.
struct Run {
    std::vector<double> at;
    std::vector<State> states;
    std::vector<State> rates;
};

struct FrenetSerretSolution::Steps {
    ArcLengthRates rates;
    Outcome outcome = Outcome::Done;
    double failedAt = kNaN;
    double length = 0.0;
    double largestDrift = 0.0;
    std::size_t steps = 0;
    Run main;     // 0 to length
    Run forward;  // length on into the margin
    Run backward; // 0 back into the margin

    // The step of a run that holds s: the index of its start, or false
    // where s lies outside the run.
    static bool stepOf(const Run& run, double s, std::size_t* k)
    {
        if (run.at.empty())
            return false;
        const bool ahead = run.at.size() < 2 || run.at[1] >= run.at[0];
        const double first = run.at.front();
        const double last = run.at.back();
        if (ahead ? (s < first || s > last) : (s > first || s < last))
            return false;
        const auto after = ahead ? std::upper_bound(run.at.begin(), run.at.end(), s)
                                 : std::upper_bound(run.at.begin(), run.at.end(), s, std::greater<double>());
        const std::size_t i = std::size_t(after - run.at.begin());
        *k = i == 0 ? 0 : i - 1;
        return true;
    }

    // The state at s within a run: the step that holds s taken again from
    // its start, and its dense output at s.
    bool stateIn(const Run& run, double s, State& x) const
    {
        std::size_t k = 0;
        if (!stepOf(run, s, &k))
            return false;
        if (s == run.at[k] || k + 1 >= run.at.size()) {
            x = run.states[k];
            return true;
        }
        double missing = kNaN;
        Equations equations{&rates, &missing};
        Stepper stepper;
        State end{};
        State endRate{};
        const double from = run.at[k];
        const double to = run.at[k + 1];
        stepper.do_step(equations, run.states[k], run.rates[k], from, end, endRate, to - from);
        stepper.calc_state(s, x, run.states[k], run.rates[k], from, end, endRate, to);
        orthonormalise(x);
        return true;
    }

    // The point alone at s within a run, for what it costs to draw: the
    // quintic through the step's ends that has their r, r' = T and
    // r'' = kappa N there, which the steps keep. Its error, of the order
    // of the step to the sixth power, lies far below the step's own.
    static bool pointIn(const Run& run, double s, Vec& p)
    {
        std::size_t k = 0;
        if (!stepOf(run, s, &k))
            return false;
        if (s == run.at[k] || k + 1 >= run.at.size()) {
            p = part(run.states[k], 0);
            return true;
        }
        const double h = run.at[k + 1] - run.at[k];
        const double u = (s - run.at[k]) / h;
        const double u2 = u * u;
        const double u3 = u2 * u;
        const double u4 = u3 * u;
        const double u5 = u4 * u;
        const double at0 = 1.0 - 10.0 * u3 + 15.0 * u4 - 6.0 * u5;
        const double speed0 = u - 6.0 * u3 + 8.0 * u4 - 3.0 * u5;
        const double bend0 = 0.5 * (u2 - 3.0 * u3 + 3.0 * u4 - u5);
        const double at1 = 10.0 * u3 - 15.0 * u4 + 6.0 * u5;
        const double speed1 = -4.0 * u3 + 7.0 * u4 - 3.0 * u5;
        const double bend1 = 0.5 * (u3 - 2.0 * u4 + u5);
        const State& x0 = run.states[k];
        const State& x1 = run.states[k + 1];
        const State& r0 = run.rates[k];
        const State& r1 = run.rates[k + 1];
        p = at0 * part(x0, 0) + (h * speed0) * part(x0, 1) + (h * h * bend0) * part(r0, 1) + at1 * part(x1, 0)
            + (h * speed1) * part(x1, 1) + (h * h * bend1) * part(r1, 1);
        return true;
    }
};

namespace {

// Integrates from the state x at s = from to s = to, storing each step in
// run. Returns the outcome; for NotFinite, missing holds where.
FrenetSerretSolution::Outcome carry(const ArcLengthRates& rates, State x, double from, double to,
                                    const FrenetSerretSolution::Settings& settings,
                                    const std::function<bool()>& stop, std::size_t stepsBefore, Run& run,
                                    double& missing, double& largestDrift)
{
    using Outcome = FrenetSerretSolution::Outcome;
    Equations equations{&rates, &missing};
    auto controlled = odeint::make_controlled(settings.tolerance, settings.tolerance, Stepper());
    const double direction = to >= from ? 1.0 : -1.0;
    const double span = std::abs(to - from);
    State rate{};
    equations(x, rate, from);
    if (!std::isnan(missing))
        return Outcome::NotFinite;
    run.at.push_back(from);
    run.states.push_back(x);
    run.rates.push_back(rate);
    double s = from;
    // A first guess the step control soon mends.
    double h = direction * std::min(span, 1e-3 * std::max(span, 1.0));
    std::size_t count = stepsBefore;
    while (direction * (to - s) > 0.0) {
        if (++count > settings.mostSteps) {
            missing = s;
            return Outcome::TooManySteps;
        }
        if (stop && count % 256 == 0 && stop())
            return Outcome::Stopped;
        // The last step ends exactly at the end.
        const bool last = direction * (s + h - to) >= 0.0;
        if (last)
            h = to - s;
        const double before = s;
        odeint::controlled_step_result result = odeint::fail;
        // The step control shortens a step it cannot accept; a run of
        // refusals with no step left means the rates are out of reach.
        // A step whose arithmetic overflowed has an error that is no
        // number, which the step control takes for a small one: it is
        // refused here, and tried again at half the length.
        for (int tries = 0; tries < 200 && result == odeint::fail; ++tries) {
            const State x0 = x;
            const State rate0 = rate;
            const double s0 = s;
            const double h0 = h;
            result = controlled.try_step(equations, x, rate, s, h);
            if (result == odeint::success && !finiteState(x)) {
                x = x0;
                rate = rate0;
                s = s0;
                h = 0.5 * h0;
                result = odeint::fail;
            }
        }
        if (!std::isnan(missing))
            return Outcome::NotFinite;
        if (result == odeint::fail || s == before) {
            missing = s;
            return Outcome::TooManySteps;
        }
        if (last && direction * (s - to) >= -1e-15 * std::max(1.0, std::abs(to)))
            s = to;
        largestDrift = std::max(largestDrift, departureFromOrthonormal(frameOf(x)));
        orthonormalise(x);
        // The frame was moved: its derivative is taken afresh.
        equations(x, rate, s);
        if (!std::isnan(missing))
            return Outcome::NotFinite;
        run.at.push_back(s);
        run.states.push_back(x);
        run.rates.push_back(rate);
        // The step control's next step, kept from running past the end.
        if (direction * h <= 0.0)
            h = direction * 1e-6 * std::max(span, 1.0);
    }
    return Outcome::Done;
}

} // namespace

double departureFromOrthonormal(const FrenetFrame& frame)
{
    const Vec rows[3] = {frame.tangent, frame.normal, frame.binormal};
    double largest = 0.0;
    for (int i = 0; i < 3; ++i) {
        for (int j = i; j < 3; ++j)
            largest = std::max(largest, std::abs(rows[i] * rows[j] - (i == j ? 1.0 : 0.0)));
    }
    return largest;
}

FrenetSerretSolution::FrenetSerretSolution() = default;

FrenetSerretSolution FrenetSerretSolution::integrate(const ArcLengthRates& rates, const FrenetFrame& start,
                                                     double length, const std::function<bool()>& stop)
{
    return integrate(rates, start, length, stop, Settings());
}

FrenetSerretSolution FrenetSerretSolution::integrate(const ArcLengthRates& rates, const FrenetFrame& start,
                                                     double length, const std::function<bool()>& stop,
                                                     const Settings& settings)
{
    FrenetSerretSolution solution;
    auto steps = std::make_shared<Steps>();
    steps->rates = rates;
    steps->length = length;
    Vec t = start.tangent;
    Vec n = start.normal;
    const bool startUsable = std::isfinite(length) && length > 0.0 && isFinite(start.point)
                             && normalizeIfPossible(t) && isFinite(n);
    if (startUsable)
        n -= (n * t) * t;
    if (!startUsable || !rates.kappa || !rates.tau || !normalizeIfPossible(n)) {
        steps->outcome = Outcome::NotFinite;
        steps->failedAt = 0.0;
        solution.steps_ = steps;
        return solution;
    }
    State x{};
    setPart(x, 0, start.point);
    setPart(x, 1, t);
    setPart(x, 2, n);
    setPart(x, 3, cross(t, n));

    double missing = kNaN;
    steps->outcome = carry(steps->rates, x, 0.0, length, settings, stop, 0, steps->main, missing, steps->largestDrift);
    steps->steps = steps->main.at.empty() ? 0 : steps->main.at.size() - 1;
    if (steps->outcome != Outcome::Done) {
        steps->failedAt = missing;
        steps->main = Run();
        solution.steps_ = steps;
        return solution;
    }
    // The margins: carried as far as the rates go, and no failure of the
    // whole where they stop.
    const double margin = settings.margin * length;
    if (margin > 0.0) {
        double ignored = kNaN;
        double driftIgnored = 0.0;
        carry(steps->rates, steps->main.states.back(), length, length + margin, settings, stop, steps->steps,
              steps->forward, ignored, driftIgnored);
        ignored = kNaN;
        carry(steps->rates, steps->main.states.front(), 0.0, -margin, settings, stop, steps->steps, steps->backward,
              ignored, driftIgnored);
    }
    solution.steps_ = steps;
    return solution;
}

FrenetSerretSolution::Outcome FrenetSerretSolution::outcome() const
{
    return steps_ ? steps_->outcome : Outcome::NotFinite;
}

double FrenetSerretSolution::failedAt() const
{
    return steps_ ? steps_->failedAt : kNaN;
}

double FrenetSerretSolution::length() const
{
    return steps_ ? steps_->length : 0.0;
}

FrenetFrame FrenetSerretSolution::at(double s) const
{
    if (!done() || !std::isfinite(s))
        return nowhere();
    State x{};
    const Steps& d = *steps_;
    if (d.stateIn(d.main, s, x) || d.stateIn(s > d.length ? d.forward : d.backward, s, x))
        return frameOf(x);
    return nowhere();
}

Vec FrenetSerretSolution::pointAt(double s) const
{
    if (!done() || !std::isfinite(s))
        return nowhere().point;
    Vec p;
    const Steps& d = *steps_;
    if (Steps::pointIn(d.main, s, p) || Steps::pointIn(s > d.length ? d.forward : d.backward, s, p))
        return p;
    return nowhere().point;
}

double FrenetSerretSolution::firstReached() const
{
    if (!done())
        return kNaN;
    return steps_->backward.at.empty() ? 0.0 : steps_->backward.at.back();
}

double FrenetSerretSolution::lastReached() const
{
    if (!done())
        return kNaN;
    return steps_->forward.at.empty() ? steps_->length : steps_->forward.at.back();
}

std::size_t FrenetSerretSolution::steps() const
{
    return steps_ ? steps_->steps : 0;
}

double FrenetSerretSolution::largestDrift() const
{
    return steps_ ? steps_->largestDrift : kNaN;
}

double FrenetSerretSolution::pointMiss() const
{
    if (!done())
        return kNaN;
    return (part(steps_->main.states.back(), 0) - part(steps_->main.states.front(), 0)).norm();
}

double FrenetSerretSolution::frameMiss() const
{
    if (!done())
        return kNaN;
    // The rotation R = E S^T (S, E the frames as rows' columns) has trace
    // 1 + 2 cos(angle); the trace is the sum of the dot products of the
    // matching axes.
    const State& s = steps_->main.states.front();
    const State& e = steps_->main.states.back();
    double trace = 0.0;
    for (int i = 1; i <= 3; ++i)
        trace += part(s, i) * part(e, i);
    // Near 0 the cosine loses the small angle: half the chord between the
    // frames' axes gives its sine there.
    const double cosine = std::clamp((trace - 1.0) / 2.0, -1.0, 1.0);
    if (cosine > 0.5) {
        double chord = 0.0;
        for (int i = 1; i <= 3; ++i)
            chord += (part(e, i) - part(s, i)).squaredNorm();
        // |R - I|_F^2 = 8 sin^2(angle / 2)
        return 2.0 * std::asin(std::min(1.0, std::sqrt(chord / 8.0)));
    }
    return std::acos(cosine);
}

} // namespace geometry
