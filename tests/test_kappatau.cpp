// Curves typed by their curvature and torsion, without a display: the
// curves that come out against what the theorem says they are (closed
// forms, a quadrature, a sphere), the readout's exact values against the
// typed formulas, the formulas and starts that are refused, the free
// parameters, and the worker that compiles them.
#include "geometry/constants.h"
#include "geometry/formulaworker.h"
#include "geometry/kappataucurve.h"
#include "geometry/localgeometry.h"
#include "geometry/trihedron.h"
#include "geometry/vecmath.h"
#include "support/veccompare.h"

#include <QTest>

#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>

using geometry::FormulaFault;
using geometry::KappaTauCurve;
using geometry::KappaTauSpec;
using geometry::Vec;

Q_DECLARE_METATYPE(KappaTauSpec)

// A value no larger than a bound, the value told where it is.
#define QVERIFY_AT_MOST(value, bound)                                                                   \
    do {                                                                                               \
        const double seen = (value);                                                                   \
        QVERIFY2(seen <= (bound), qPrintable(QStringLiteral(#value " is %1").arg(seen, 0, 'g', 6)));   \
    } while (false)

namespace {

constexpr double kPi = 3.14159265358979323846;

KappaTauSpec spec(const char* kappa, const char* tau, const char* length, bool signedCurvature = false)
{
    KappaTauSpec s;
    s.kappa = QString::fromUtf8(kappa);
    s.tau = QString::fromUtf8(tau);
    s.length = QString::fromUtf8(length);
    s.signedCurvature = signedCurvature;
    return s;
}

// The sphere example: rho = 1 / kappa = 0.5 + 0.25 sin(s) < R = 1, and
// tau = rho' / sqrt(R^2 - rho^2), which keeps the curve on a sphere of
// radius R.
const char kSphereKappa[] = "1/(0.5 + 0.25*sin(s))";
const char kSphereTau[] = "0.25*cos(s)/sqrt(1 - (0.5 + 0.25*sin(s))^2)";

geometry::FreeParameters withA(double a)
{
    geometry::FreeParameters p;
    p[0].value = a;
    return p;
}

// The distance of p from the line through q along the unit d.
double distanceFromLine(const Vec& p, const Vec& q, const Vec& d)
{
    const Vec away = p - q;
    return (away - (away * d) * d).norm();
}

// The Fresnel integrals int_0^s cos(u^2 / 2) du, int_0^s sin(u^2 / 2) du:
// the clothoid of kappa = s that starts at the origin along x.
Vec fresnel(double s)
{
    using boost::math::quadrature::gauss_kronrod;
    const double x = gauss_kronrod<double, 61>::integrate([](double u) { return std::cos(u * u / 2.0); }, 0.0, s,
                                                          15, 1e-14);
    const double y = gauss_kronrod<double, 61>::integrate([](double u) { return std::sin(u * u / 2.0); }, 0.0, s,
                                                          15, 1e-14);
    return Vec(x, y, 0.0);
}

enum class Check { Circle, Helix, Clothoid, Sphere };

} // namespace

Q_DECLARE_METATYPE(Check)

class KappaTauTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesWhatTheTheoremSays_data();
    void matchesWhatTheTheoremSays();
    void readoutShowsTheTypedFormulas_data();
    void readoutShowsTheTypedFormulas();
    void refusals_data();
    void refusals();
    void closesOnlyWhenItCloses();
    void startFrameIsTheTypedOne();
    void freeParametersMoveTheCurve();
    void stopReachesTheIntegration();
    void workerCompilesAndGivesUp();
};

// The accuracy targets: each curve against what it must be, every 1/200 of
// its length, and its frame orthonormal at the end.
void KappaTauTest::matchesWhatTheTheoremSays_data()
{
    QTest::addColumn<KappaTauSpec>("typed");
    QTest::addColumn<Check>("check");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("circle kappa = 1, tau = 0, L = 2 pi") << spec("1", "0", "2*pi") << Check::Circle << 1e-8;
    // One turn of the helix is 2 pi / sqrt(kappa^2 + tau^2) long.
    QTest::newRow("helix kappa = 1, tau = 0.5, one turn") << spec("1", "0.5", "2*pi/sqrt(1.25)") << Check::Helix
                                                          << 1e-8;
    QTest::newRow("helix kappa = 1, tau = 0.5, eight turns")
        << spec("1", "0.5", "16*pi/sqrt(1.25)") << Check::Helix << 1e-8;
    QTest::newRow("clothoid kappa = s, signed") << spec("s", "0", "4", true) << Check::Clothoid << 1e-8;
    QTest::newRow("clothoid through its inflection, signed")
        << spec("s - 2", "0", "4", true) << Check::Clothoid << 1e-8;
    QTest::newRow("sphere R = 1, rho = 0.5 + 0.25 sin(s)") << spec(kSphereKappa, kSphereTau, "4*pi") << Check::Sphere
                                                            << 1e-6;
}

void KappaTauTest::matchesWhatTheTheoremSays()
{
    QFETCH(KappaTauSpec, typed);
    QFETCH(Check, check);
    QFETCH(double, tolerance);
    FormulaFault fault;
    const auto curve = KappaTauCurve::compile(typed, &fault);
    QVERIFY2(curve, qPrintable(fault.text()));
    const double length = curve->parameter().to;
    QCOMPARE(curve->parameter().name, QStringLiteral("s"));
    QCOMPARE(curve->parameter().from, 0.0);
    QVERIFY(curve->parameter().arcLength);

    const geometry::FrenetFrame start = curve->solution().at(0.0);
    // The helix's axis: along the Darboux vector tau T + kappa B, through
    // the point kappa / (kappa^2 + tau^2) along N from the start.
    const Vec axis = Vec(0.5, 0.0, 1.0) / std::sqrt(1.25);
    const Vec onAxis = start.point + 0.8 * start.normal;
    // The sphere's centre: r + rho N + (rho' / tau) B at s = 0.
    const double rho = 0.5, rhoRate = 0.25, tau = 0.25 / std::sqrt(1.0 - 0.25);
    const Vec centre = start.point + rho * start.normal + (rhoRate / tau) * start.binormal;
    // The clothoid of kappa = s - s0 is the one of kappa = s from -s0 on,
    // moved and turned to start at the origin along x.
    const double s0 = typed.kappa == QStringLiteral("s") ? 0.0 : 2.0;
    const Vec from = fresnel(-s0);
    const double turn = s0 * s0 / 2.0;
    auto clothoid = [&](double s) {
        const Vec d = fresnel(s - s0) - from;
        return Vec(std::cos(turn) * d.x + std::sin(turn) * d.y, -std::sin(turn) * d.x + std::cos(turn) * d.y, 0.0);
    };

    for (int i = 0; i <= 200; ++i) {
        const double s = length * i / 200.0;
        const Vec p = curve->point(s);
        double miss = 0.0;
        switch (check) {
        case Check::Circle:
            miss = (p - Vec(std::sin(s), 1.0 - std::cos(s), 0.0)).norm();
            break;
        case Check::Helix:
            miss = std::abs(distanceFromLine(p, onAxis, axis) - 0.8);
            break;
        case Check::Clothoid:
            miss = (p - clothoid(s)).norm();
            break;
        case Check::Sphere:
            miss = std::abs((p - centre).norm() - 1.0);
            break;
        }
        QVERIFY2(miss <= tolerance, qPrintable(QStringLiteral("s = %1: off by %2").arg(s).arg(miss)));
    }
    switch (check) {
    case Check::Circle:
        QVERIFY2(curve->solution().pointMiss() <= 1e-8, qPrintable(QString::number(curve->solution().pointMiss())));
        QVERIFY(curve->closes());
        break;
    case Check::Helix: {
        // Each turn climbs the pitch 2 pi tau / (kappa^2 + tau^2) along the axis.
        const double turnLength = 2.0 * kPi / std::sqrt(1.25);
        const double turns = std::round(length / turnLength);
        const Vec climb = curve->point(length) - start.point;
        QVERIFY_AT_MOST(std::abs(climb * axis - turns * 2.0 * kPi * 0.5 / 1.25), 1e-8);
        QCOMPARE_VEC(climb, (climb * axis) * axis, 1e-8);
        QVERIFY(!curve->closes());
        break;
    }
    case Check::Sphere: {
        // The osculating sphere is the sphere the curve lies on, wherever
        // the curve twists.
        for (double s : {0.3, 1.0, 2.5, 4.0, 7.5}) {
            const double u = s / length;
            const geometry::LocalGeometry local = geometry::localGeometry(*curve, u, geometry::kStep);
            const geometry::ExactTrihedron trihedron = geometry::exactTrihedron(*curve, local);
            QCOMPARE(trihedron.sphere.shape, geometry::SphereShape::Sphere);
            QVERIFY_AT_MOST(std::abs(trihedron.sphere.radius - 1.0), 1e-6);
            QCOMPARE_VEC(trihedron.sphere.centre, centre, 1e-6);
        }
        break;
    }
    case Check::Clothoid:
        break;
    }
    const geometry::FrenetFrame end = curve->solution().at(length);
    // The frame's own drift over a step, before each step made it
    // orthonormal again.
    QVERIFY_AT_MOST(curve->solution().largestDrift(), 1e-9);
    // The jet is the frame's: r' = T, r'' = kappa N.
    const geometry::Jet jet = curve->jet(length);
    QCOMPARE_VEC(jet.d1, end.tangent, 1e-12);
    QCOMPARE_VEC(jet.d2, curve->kappaAt(length) * end.normal, 1e-12);
}

// The readout's exact curvature and torsion come from the jet: they are
// the typed kappa (its size) and tau.
void KappaTauTest::readoutShowsTheTypedFormulas_data()
{
    QTest::addColumn<KappaTauSpec>("typed");
    QTest::newRow("helix") << spec("1", "0.5", "10");
    QTest::newRow("kappa = 1 + 0.5 sin(s), tau = 0.3") << spec("1 + 0.5*sin(s)", "0.3", "20");
    QTest::newRow("the sphere example") << spec(kSphereKappa, kSphereTau, "10");
    QTest::newRow("constant torsion") << spec("1 + 0.5*cos(2*s)", "0.7", "10");
    QTest::newRow("signed, kappa = cos(s)") << spec("cos(s)", "0", "10", true);
}

void KappaTauTest::readoutShowsTheTypedFormulas()
{
    QFETCH(KappaTauSpec, typed);
    FormulaFault fault;
    const auto curve = KappaTauCurve::compile(typed, &fault);
    QVERIFY2(curve, qPrintable(fault.text()));
    for (double u : {0.05, 0.21, 0.5, 0.77, 0.95}) {
        const double s = curve->parameter().at(u);
        const geometry::ExactGeometry exact = geometry::localGeometry(*curve, u, geometry::kStep).exact;
        const double kappa = std::abs(curve->kappaAt(s));
        if (kappa < 1e-3)
            continue; // near an inflection of the signed curve
        QVERIFY(exact.curvatureKnown);
        QVERIFY(exact.torsionKnown);
        QVERIFY_AT_MOST(std::abs(exact.curvature - kappa), 1e-9 * kappa);
        QVERIFY_AT_MOST(std::abs(exact.torsion - curve->tauAt(s)), 1e-9);
    }
}

// Each refusal names its field, where one position is to blame that
// position, and what is wrong.
void KappaTauTest::refusals_data()
{
    QTest::addColumn<KappaTauSpec>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("suggestsSigned");
    QTest::newRow("kappa 0 at the start, plane") << spec("s", "0", "4") << "kappa(s)" << -1 << "is 0 at s = 0:" << true;
    QTest::newRow("kappa 0 at a sample, twisted")
        << spec("1 - s", "0.2", "2") << "kappa(s)" << -1 << "is 0 at s = 1:" << false;
    QTest::newRow("kappa negative from the start")
        << spec("-1", "0", "1") << "kappa(s)" << -1 << "is negative (-1) at s = 0:" << true;
    // Below zero only between two of the 1001 samples (at 500 and 501,
    // where it is 0.996): found where the integrator looks.
    QTest::newRow("kappa negative between the samples")
        << spec("1 - 2*exp(-((s - 500.5)/0.2)^2)", "0.5", "1000") << "kappa(s)" << -1 << ") at s = 500." << false;
    // Rates so large that a step's arithmetic overflows: the step's error
    // is then no number, which the step control does not refuse.
    QTest::newRow("kappa too large to follow")
        << spec("1e200", "0", "1") << "kappa(s), tau(s)" << -1 << "change too fast near s = 0 " << false;
    QTest::newRow("tau too large to follow")
        << spec("1", "-1e300", "1") << "kappa(s), tau(s)" << -1 << "change too fast near s = 0 " << false;
    QTest::newRow("kappa growing too large to follow")
        << spec("1 + 1e300*s", "0", "1") << "kappa(s), tau(s)" << -1 << "change too fast near s = " << false;
    QTest::newRow("kappa with no value") << spec("1/(s - 1)^2", "0", "2") << "kappa(s)" << -1 << "has no value at s = 1"
                                         << false;
    QTest::newRow("tau with no value") << spec("1", "sqrt(1 - s)", "2") << "tau(s)" << -1 << "has no value at s = 1.002"
                                       << false;
    // Constant rates, 160,000 turns: the steps run out, nothing changes fast.
    QTest::newRow("too many turns") << spec("1000", "0", "1000") << "kappa(s), tau(s)" << -1
                                    << "turn the curve too often for the integration to follow it over the length: it "
                                       "took more than 400,000 steps to s = "
                                    << false;
    QTest::newRow("t in kappa") << spec("1 + t", "0", "1") << "kappa(s)" << 4 << "\"t\"" << false;
    QTest::newRow("Ax in tau") << spec("1", "0.1*Ax", "1") << "tau(s)" << 4 << "\"Ax\"" << false;
    QTest::newRow("tau not 0 with signed curvature")
        << spec("s", "0.1", "1", true) << "tau(s)" << -1 << "is 0.1 at s = 0, not 0" << false;
    QTest::newRow("tau 0 only at the samples' start, signed")
        << spec("s", "sin(s)", "1", true) << "tau(s)" << -1 << "at s = 0.001, not 0" << false;
    QTest::newRow("L 0") << spec("1", "0", "0") << "length" << -1 << "more than 0" << false;
    QTest::newRow("L negative") << spec("1", "0", "-2*pi") << "length" << -1 << "more than 0" << false;
    QTest::newRow("L too long") << spec("1", "0", "1000.5") << "length" << -1 << "at most" << false;
    QTest::newRow("L with s in it") << spec("1", "0", "2*s") << "length" << 2 << "s has no place" << false;
    QTest::newRow("L unreadable") << spec("1", "0", "2*(pi") << "length" << 5 << "parenthesis" << false;
    QTest::newRow("kappa unreadable") << spec("1 + sin(s", "0", "1") << "kappa(s)" << 9 << "parenthesis" << false;
    QTest::newRow("kappa empty") << spec(" ", "0", "1") << "kappa(s)" << 0 << "is empty" << false;
    QTest::newRow("ln, told in s") << spec("ln(s + 2)", "0", "1") << "kappa(s)" << 0 << "write log(s), not ln(s)"
                                   << false;
    QTest::newRow("a power, told in s") << spec("1", "s**2", "1") << "tau(s)" << 1 << "write s^2, not s**2" << false;
    QTest::newRow("a function alone, told in s")
        << spec("sin + 1", "0", "1") << "kappa(s)" << 0 << "as in sin(s)" << false;
    KappaTauSpec start = spec("1", "0", "1");
    start.startPoint = Vec(std::nan(""), 0.0, 0.0);
    QTest::newRow("start point not finite") << start << "start point" << -1 << "finite" << false;
    start = spec("1", "0", "1");
    start.startTangent = Vec(0.0, 0.0, 0.0);
    QTest::newRow("T null") << start << "start T" << -1 << "null" << false;
    // Farther out than a scene keeps: saved, it would not open again.
    start.startPoint = Vec(1e308, 0.0, 0.0);
    start.startTangent = Vec(1.0, 0.0, 0.0);
    QTest::newRow("start point far out") << start << "start point" << -1 << "from -1,000 to 1,000" << false;
    start.startPoint = Vec(0.0, 0.0, 0.0);
    start.startTangent = Vec(1e308, 1e308, 0.0);
    QTest::newRow("T long") << start << "start T" << -1 << "from -1,000 to 1,000" << false;
    start = spec("1", "0", "1");
    start.startNormal = Vec(0.0, -1001.0, 0.0);
    QTest::newRow("N long") << start << "start N" << -1 << "from -1,000 to 1,000" << false;
    start = spec("1", "0", "1");
    start.startNormal = Vec(0.0, 0.0, 0.0);
    QTest::newRow("N null") << start << "start N" << -1 << "null" << false;
    start = spec("1", "0", "1");
    start.startNormal = Vec(-2.0, 0.0, 0.0);
    QTest::newRow("N parallel to T") << start << "start N" << -1 << "parallel to T" << false;
    start.startNormal = Vec(1.0, 1e-12, 0.0);
    QTest::newRow("N parallel to T to rounding") << start << "start N" << -1 << "parallel to T" << false;
}

void KappaTauTest::refusals()
{
    QFETCH(KappaTauSpec, typed);
    QFETCH(QString, field);
    QFETCH(int, position);
    QFETCH(QString, says);
    QFETCH(bool, suggestsSigned);
    FormulaFault fault;
    QVERIFY(!KappaTauCurve::compile(typed, &fault));
    QVERIFY2(fault.field == field && fault.position == position, qPrintable(fault.text()));
    QVERIFY2(fault.message.contains(says), qPrintable(fault.message));
    QCOMPARE(fault.message.contains(QStringLiteral("\"signed curvature (plane curves)\"")), suggestsSigned);
}

// A closed curve closes; the same curve a little short of closing does
// not.
void KappaTauTest::closesOnlyWhenItCloses()
{
    // Each third of it is the one before turned by 120 degrees: closed.
    const auto wavy = KappaTauCurve::compile(spec("1 + 0.5*sin(3*s)", "0", "2*pi"), nullptr);
    QVERIFY(wavy);
    QVERIFY(wavy->closes());
    const auto short_ = KappaTauCurve::compile(spec("1", "0", "2*pi - 1e-4"), nullptr);
    QVERIFY(short_);
    QVERIFY(!short_->closes());
    QVERIFY_AT_MOST(std::abs(short_->solution().pointMiss() - 1e-4), 1e-8);
}

// The curve starts where it is told to, turned as it is told: the helix
// from another start is the first one moved rigidly.
void KappaTauTest::startFrameIsTheTypedOne()
{
    KappaTauSpec typed = spec("1", "0.5", "10");
    const auto plain = KappaTauCurve::compile(typed, nullptr);
    typed.startPoint = Vec(1.0, 2.0, 3.0);
    typed.startTangent = Vec(0.0, 0.0, 2.0);
    typed.startNormal = Vec(1.0, 0.0, 1.0); // made perpendicular to T: x
    const auto moved = KappaTauCurve::compile(typed, nullptr);
    QVERIFY(plain && moved);
    const geometry::FrenetFrame start = moved->solution().at(0.0);
    QCOMPARE_VEC(start.tangent, Vec(0.0, 0.0, 1.0), 1e-15);
    QCOMPARE_VEC(start.normal, Vec(1.0, 0.0, 0.0), 1e-15);
    QCOMPARE_VEC(start.binormal, Vec(0.0, 1.0, 0.0), 1e-15);
    // Vectors so short that their squares are 0 still have a direction.
    KappaTauSpec tiny = typed;
    tiny.startTangent = Vec(0.0, 0.0, 1e-320);
    tiny.startNormal = Vec(1e-300, 0.0, 1e-300);
    const auto shortVectors = KappaTauCurve::compile(tiny, nullptr);
    QVERIFY(shortVectors);
    QCOMPARE_VEC(shortVectors->solution().at(0.0).tangent, start.tangent, 1e-15);
    QCOMPARE_VEC(shortVectors->solution().at(0.0).normal, start.normal, 1e-15);
    for (double s : {0.0, 1.7, 5.0, 10.0}) {
        const Vec p = plain->point(s);
        // (x, y, z) in the plain frame is x T + y N + z B in the moved one.
        const Vec expected = typed.startPoint + p.x * start.tangent + p.y * start.normal + p.z * start.binormal;
        QCOMPARE_VEC(moved->point(s), expected, 1e-9);
    }
}

// A curve that uses a is integrated afresh when a moves; a value of a that
// makes kappa negative is refused with its s.
void KappaTauTest::freeParametersMoveTheCurve()
{
    const auto circle = KappaTauCurve::compile(spec("a", "0", "2*pi"), nullptr, {}, withA(1.0));
    QVERIFY(circle);
    QVERIFY(circle->uses(0));
    QVERIFY(!circle->uses(1) && !circle->uses(2));
    QCOMPARE_VEC(circle->point(kPi / 2), Vec(1.0, 1.0, 0.0), 1e-9);
    const auto smaller = circle->withParameters(withA(2.0));
    QVERIFY(smaller);
    QCOMPARE(smaller->parameters()[0].value, 2.0);
    QCOMPARE_VEC(smaller->point(kPi / 2), Vec(0.0, 1.0, 0.0), 1e-9);
    QCOMPARE(smaller->kappaAt(1.0), 2.0);
    // The first curve stands as it was.
    QCOMPARE_VEC(circle->point(kPi / 2), Vec(1.0, 1.0, 0.0), 1e-9);
    FormulaFault fault;
    QVERIFY(!circle->withParameters(withA(-0.5), &fault));
    QCOMPARE(fault.field, QStringLiteral("kappa(s)"));
    QVERIFY2(fault.message.contains(QStringLiteral("negative (-0.5) at s = 0")), qPrintable(fault.message));
    geometry::FreeParameters outside = withA(3.0); // past its range's end, 2
    QVERIFY(!circle->withParameters(outside, &fault));
    QCOMPARE(fault.field, QStringLiteral("a, b, c"));
    const auto plain = KappaTauCurve::compile(spec("1", "0.2", "1"), nullptr);
    QVERIFY(plain && !plain->usesAnyParameter());
}

// The stop is asked during the integration too: a long curve is given up
// on there.
void KappaTauTest::stopReachesTheIntegration()
{
    // A short curve: the formulas alone ask, the integration takes too
    // few steps to.
    int askedByFormulas = 0;
    QVERIFY(KappaTauCurve::compile(spec("1 + 0.5*sin(s)", "0.3", "0.1"), nullptr, [&] {
        ++askedByFormulas;
        return false;
    }));
    int askedInAll = 0;
    const KappaTauSpec along = spec("1 + 0.5*sin(s)", "0.3", "1000");
    QVERIFY(KappaTauCurve::compile(along, nullptr, [&] {
        ++askedInAll;
        return false;
    }));
    QVERIFY(askedInAll > askedByFormulas);
    int asked = 0;
    FormulaFault fault;
    QVERIFY(!KappaTauCurve::compile(along, &fault, [&] { return ++asked > askedByFormulas; }));
    QCOMPARE(fault.field, QStringLiteral("kappa(s), tau(s)"));
    QVERIFY2(fault.message.contains(QStringLiteral("stopped")), qPrintable(fault.message));
}

// The worker compiles a kappa-tau curve on its thread, and one given up on
// before it is worked out is refused as such.
void KappaTauTest::workerCompilesAndGivesUp()
{
    geometry::FormulaWorker* worker = geometry::FormulaWorker::instance();
    FormulaFault fault;
    const auto helix = worker->compileKappaTau(spec("1", "a", "10"), &fault, withA(0.5));
    QVERIFY2(helix, qPrintable(fault.text()));
    QCOMPARE(helix->tauAt(3.0), 0.5);
    QVERIFY(!worker->compileKappaTau(spec("1", "0", "-1"), &fault));
    QCOMPARE(fault.field, QStringLiteral("length"));

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    geometry::FormulaWorker::setJobHook([released] { released.wait(); });
    const geometry::FormulaWorker::Ticket ticket = worker->startKappaTau(spec("1", "0.5", "1000"));
    QTRY_VERIFY(geometry::FormulaWorker::busy());
    geometry::FormulaWorker::cancel(ticket);
    release.set_value();
    geometry::FormulaWorker::setJobHook({});
    QTRY_VERIFY(!geometry::FormulaWorker::busy());
    const geometry::FormulaWorker::Result result = geometry::FormulaWorker::result(ticket);
    QVERIFY(!result.kappaTau && !result.curve);
    QVERIFY2(result.fault.message.contains(QStringLiteral("given up")), qPrintable(result.fault.message));
    // The worker goes on with the next job.
    QVERIFY(worker->compileKappaTau(spec("1", "0", "1"), &fault));
}

QTEST_GUILESS_MAIN(KappaTauTest)
#include "test_kappatau.moc"
