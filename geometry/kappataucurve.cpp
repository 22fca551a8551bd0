#include "geometry/kappataucurve.h"

#include "geometry/formulareader.h"
#include "geometry/trihedron.h"
#include "geometry/vecmath.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace geometry {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("KappaTauCurve", text);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const char kKappaField[] = "kappa(s)";
const char kTauField[] = "tau(s)";
const char kLengthField[] = "length";
const char kBothFields[] = "kappa(s), tau(s)";

FormulaFault faultOf(const char* field, const QString& message)
{
    return {QString::fromLatin1(field), -1, message};
}

// An s as it would be typed, with a point.
QString typed(double s)
{
    return QString::number(s, 'g', 6);
}

} // namespace

// The compiled formulas, shared by every curve made from one compile (and
// by the integrations' rates, which ask them again for the frame at any
// s): their evaluators read one set of variables, so the curves of one
// compile are evaluated on one thread at a time, as an own curve's are.
struct KappaTauFormulas {
    FormulaVariables variables;
    FormulaEvaluators kappa; // with its first derivative
    FormulaEvaluators tau;

    double value(const FormulaEvaluators& formula, int derivative, double s, const FreeParameters& free)
    {
        variables.t = s;
        for (int i = 0; i < kFreeParameters; ++i)
            variables.free[i] = free[std::size_t(i)].value;
        return formula.value(derivative);
    }
};

struct KappaTauCurve::Data {
    Q_DECLARE_TR_FUNCTIONS(KappaTauCurve)

public:
    std::shared_ptr<KappaTauFormulas> formulas;
    KappaTauSpec spec;
    double length = 0.0;
    FrenetFrame start;
    FreeParameters parameters;
    FrenetSerretSolution solution;
    // What a miss of the end is measured against in closes().
    double size = 1.0;

    double kappa(double s) const { return formulas->value(formulas->kappa, 0, s, parameters); }
    double tau(double s) const { return formulas->value(formulas->tau, 0, s, parameters); }

    // Why the formulas cannot make a curve at s (kappa <= 0 without signed
    // curvature, tau != 0 with it, or no value): false where they can.
    bool faultAt(double s, FormulaFault* fault) const
    {
        const double k = kappa(s);
        const double t = tau(s);
        if (!std::isfinite(k)) {
            *fault = faultOf(kKappaField, tr("has no value at s = %1").arg(typed(s)));
        } else if (!std::isfinite(t)) {
            *fault = faultOf(kTauField, tr("has no value at s = %1").arg(typed(s)));
        } else if (spec.signedCurvature && t != 0.0) {
            *fault = faultOf(kTauField, tr("is %1 at s = %2, not 0: signed curvature is for plane curves, whose "
                                           "torsion is 0 all along")
                                            .arg(typed(t), typed(s)));
        } else if (!spec.signedCurvature && !(k > 0.0)) {
            // A plane curve whose curvature changes sign is what signed
            // curvature is for: where tau is 0 there, the message says so.
            const bool plane = t == 0.0;
            QString why;
            if (k == 0.0)
                why = plane ? tr("is 0 at s = %1: a curve is fixed by its curvature only where it is positive; "
                                 "for a plane curve, tick \"signed curvature (plane curves)\"")
                                  .arg(typed(s))
                            : tr("is 0 at s = %1: a curve is fixed by its curvature only where it is positive")
                                  .arg(typed(s));
            else
                why = plane ? tr("is negative (%2) at s = %1: a curve is fixed by its curvature only where it is "
                                 "positive; for a plane curve, tick \"signed curvature (plane curves)\"")
                                  .arg(typed(s), typed(k))
                            : tr("is negative (%2) at s = %1: a curve is fixed by its curvature only where it is "
                                 "positive")
                                  .arg(typed(s), typed(k));
            *fault = faultOf(kKappaField, why);
        } else {
            return false;
        }
        return true;
    }

    // The start as it was typed, checked: its point finite, T not null, N
    // not null nor parallel to T; N made perpendicular to T and B = T x N.
    static bool startOf(const KappaTauSpec& spec, FrenetFrame* start, FormulaFault* fault)
    {
        Vec t = spec.startTangent;
        Vec n = spec.startNormal;
        if (!isFinite(spec.startPoint)) {
            *fault = faultOf("start point", tr("is not a finite point"));
            return false;
        }
        if (!isFinite(t) || !isFinite(n)) {
            *fault = faultOf(isFinite(t) ? "start N" : "start T", tr("is not a finite vector"));
            return false;
        }
        const struct {
            const char* field;
            const Vec& v;
        } given[] = {{"start point", spec.startPoint}, {"start T", t}, {"start N", n}};
        for (const auto& g : given) {
            if (std::max({std::abs(g.v.x), std::abs(g.v.y), std::abs(g.v.z)}) > kLargestStart) {
                *fault = faultOf(g.field, tr("must be three numbers from %L1 to %L2")
                                              .arg(-kLargestStart, 0, 'f', 0)
                                              .arg(kLargestStart, 0, 'f', 0));
                return false;
            }
        }
        // Made unit after the largest coordinate is 1, so that a vector as
        // short as 1e-320 keeps the direction its square would lose.
        auto scaled = [](Vec v) {
            const double largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
            return largest > 0.0 ? v / largest : v;
        };
        t = scaled(t);
        n = scaled(n);
        if (!normalizeIfPossible(t)) {
            *fault = faultOf("start T", tr("is the null vector: the tangent needs a direction"));
            return false;
        }
        if (!normalizeIfPossible(n)) {
            *fault = faultOf("start N", tr("is the null vector: the normal needs a direction"));
            return false;
        }
        n -= (n * t) * t;
        if (!(n.norm() > 1e-9) || !normalizeIfPossible(n)) {
            *fault = faultOf("start N", tr("is parallel to T: the normal must point away from the tangent"));
            return false;
        }
        *start = {spec.startPoint, t, n, cross(t, n)};
        return true;
    }

    // The rates the integration follows: the formulas, with no value
    // where the curve cannot go on within [0, L] (faultAt), so that the
    // integrator stops there and says where.
    ArcLengthRates rates() const
    {
        const std::shared_ptr<KappaTauFormulas> f = formulas;
        const FreeParameters p = parameters;
        const double end = length;
        const bool signedCurvature = spec.signedCurvature;
        ArcLengthRates r;
        r.kappa = [f, p, end, signedCurvature](double s) {
            const double k = f->value(f->kappa, 0, s, p);
            return !signedCurvature && s >= 0.0 && s <= end && !(k > 0.0) ? kNaN : k;
        };
        r.tau = [f, p, end, signedCurvature](double s) {
            const double t = f->value(f->tau, 0, s, p);
            return signedCurvature && s >= 0.0 && s <= end && t != 0.0 ? kNaN : t;
        };
        return r;
    }

    // Checks the formulas at the samples and integrates them; false, with
    // fault, where they cannot make a curve.
    bool integrate(const std::function<bool()>& stop, FormulaFault* fault)
    {
        for (int i = 0; i < kCheckedSamples; ++i) {
            if (faultAt(length * i / (kCheckedSamples - 1), fault))
                return false;
        }
        solution = FrenetSerretSolution::integrate(rates(), start, length, stop);
        switch (solution.outcome()) {
        case FrenetSerretSolution::Outcome::Done:
            break;
        case FrenetSerretSolution::Outcome::NotFinite:
            if (!faultAt(solution.failedAt(), fault))
                *fault = faultOf(kBothFields, tr("cannot be integrated past s = %1").arg(typed(solution.failedAt())));
            return false;
        case FrenetSerretSolution::Outcome::TooManySteps:
            // The steps all used up, each as long as the step control
            // allows: the curve turns too often, whether or not the rates
            // change at all.
            if (solution.steps() >= FrenetSerretSolution::Settings().mostSteps) {
                *fault = faultOf(kBothFields, tr("turn the curve too often for the integration to follow it over the "
                                                 "length: it took more than %L1 steps to s = %2")
                                                  .arg(FrenetSerretSolution::Settings().mostSteps)
                                                  .arg(typed(solution.failedAt())));
                return false;
            }
            *fault = faultOf(kBothFields,
                             std::isfinite(solution.failedAt())
                                 ? tr("change too fast near s = %1 for the integration to follow them")
                                       .arg(typed(solution.failedAt()))
                                 : tr("change too fast for the integration to follow them over the length"));
            return false;
        case FrenetSerretSolution::Outcome::Stopped:
            *fault = faultOf(kBothFields, FormulaReader::stoppedText());
            return false;
        }
        // The curve's size, as the objects drawn on it take it (the box
        // around its points, the far-off ones left out), of the checked
        // samples.
        std::vector<Vec> points;
        points.reserve(std::size_t(kCheckedSamples));
        for (int i = 0; i < kCheckedSamples; ++i)
            points.push_back(solution.pointAt(length * i / (kCheckedSamples - 1)));
        size = curveScale(std::move(points));
        return true;
    }
};

KappaTauCurve::KappaTauCurve(std::shared_ptr<const Data> d)
    : Curve(Parameter{QStringLiteral("s"), 0.0, d->length, true})
    , data(std::move(d))
{
}

KappaTauCurve::~KappaTauCurve() = default;

std::shared_ptr<const KappaTauCurve> KappaTauCurve::compile(const KappaTauSpec& spec, FormulaFault* faultOut,
                                                            const std::function<bool()>& stop,
                                                            const FreeParameters& parameters)
{
    FormulaFault refusal;
    std::shared_ptr<const KappaTauCurve> curve;
    FormulaReader::refuseWhatIsThrown(kArcLengthLanguage, QString::fromLatin1(kBothFields), &refusal, [&] {
        if (!FormulaReader::usableOrRefused(parameters, &refusal))
            return;
        auto d = std::make_shared<Data>();
        d->spec = spec;
        d->parameters = parameters;
        FormulaReader reader(kArcLengthLanguage);
        const QString lengthField = QString::fromLatin1(kLengthField);
        if (!reader.constant(lengthField, spec.length, &d->length, &refusal))
            return;
        if (!(d->length > 0.0)) {
            refusal = faultOf(kLengthField, tr("must be more than 0"));
            return;
        }
        if (d->length > kLongestLength) {
            refusal = faultOf(kLengthField, tr("must be at most %L1").arg(kLongestLength, 0, 'f', 0));
            return;
        }
        if (!Data::startOf(spec, &d->start, &refusal))
            return;
        d->formulas = std::make_shared<KappaTauFormulas>();
        KappaTauFormulas& f = *d->formulas;
        for (int i = 0; i < kFreeParameters; ++i)
            f.variables.free[i] = parameters[std::size_t(i)].value;
        if (!reader.compile(QString::fromLatin1(kKappaField), spec.kappa, 1, f.variables, 0.0, d->length, stop,
                            &f.kappa, &refusal)
            || !reader.compile(QString::fromLatin1(kTauField), spec.tau, 0, f.variables, 0.0, d->length, stop,
                               &f.tau, &refusal))
            return;
        refusal.field = QString::fromLatin1(kBothFields);
        if (d->integrate(stop, &refusal))
            curve.reset(new KappaTauCurve(std::move(d)));
    });
    if (!curve && faultOut != nullptr)
        *faultOut = refusal;
    return curve;
}

std::shared_ptr<const KappaTauCurve> KappaTauCurve::withParameters(const FreeParameters& parameters,
                                                                   FormulaFault* faultOut) const
{
    FormulaFault refusal;
    std::shared_ptr<const KappaTauCurve> curve;
    FormulaReader::refuseWhatIsThrown(kArcLengthLanguage, QString::fromLatin1(kBothFields), &refusal, [&] {
        if (!FormulaReader::usableOrRefused(parameters, &refusal))
            return;
        auto d = std::make_shared<Data>(*data);
        d->parameters = parameters;
        if (d->integrate({}, &refusal))
            curve.reset(new KappaTauCurve(std::move(d)));
    });
    if (!curve && faultOut != nullptr)
        *faultOut = refusal;
    return curve;
}

const FreeParameters& KappaTauCurve::parameters() const
{
    return data->parameters;
}

bool KappaTauCurve::uses(int which) const
{
    return which >= 0 && which < kFreeParameters
           && (data->formulas->kappa.uses[which] || data->formulas->tau.uses[which]);
}

bool KappaTauCurve::usesAnyParameter() const
{
    return uses(0) || uses(1) || uses(2);
}

const KappaTauSpec& KappaTauCurve::spec() const
{
    return data->spec;
}

const FrenetSerretSolution& KappaTauCurve::solution() const
{
    return data->solution;
}

double KappaTauCurve::kappaAt(double s) const
{
    return data->kappa(s);
}

double KappaTauCurve::kappaRateAt(double s) const
{
    return data->formulas->value(data->formulas->kappa, 1, s, data->parameters);
}

double KappaTauCurve::tauAt(double s) const
{
    return data->tau(s);
}

bool KappaTauCurve::closes() const
{
    const FrenetSerretSolution& f = data->solution;
    return f.pointMiss() <= kClosurePoint * data->size && f.frameMiss() <= kClosureFrame;
}

double KappaTauCurve::size() const
{
    return data->size;
}

Vec KappaTauCurve::point(double s) const
{
    return data->solution.pointAt(s);
}

Jet KappaTauCurve::jet(double s) const
{
    const FrenetFrame f = data->solution.at(s);
    const double kappa = kappaAt(s);
    const double rate = kappaRateAt(s);
    const double tau = tauAt(s);
    // r' = T, r'' = kappa N, r''' = kappa' N + kappa (-kappa T + tau B).
    return {f.point, f.tangent, kappa * f.normal, rate * f.normal + kappa * (-kappa * f.tangent + tau * f.binormal)};
}

} // namespace geometry
