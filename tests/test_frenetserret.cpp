// The Frenet-Serret integration on its own, rates given as functions: the
// dense output between steps against closed forms, the frame's drift, the
// margins past the ends, closure, and the rates that give out.
#include "geometry/frenetserret.h"

#include <QTest>

#include <cmath>
#include <limits>

using geometry::ArcLengthRates;
using geometry::FrenetFrame;
using geometry::FrenetSerretSolution;
using geometry::Vec;

namespace {

constexpr double kPi = 3.14159265358979323846;

ArcLengthRates constantRates(double kappa, double tau)
{
    return {[kappa](double) { return kappa; }, [tau](double) { return tau; }};
}

// The helix of curvature kappa and torsion tau that starts at the origin
// with T = x, N = y, B = z: the usual one, (a cos ws, a sin ws, b w s) with
// w^2 = kappa^2 + tau^2, a = kappa / w^2, b = tau / w^2, seen from its
// own frame at s = 0.
Vec helixPoint(double kappa, double tau, double s)
{
    const double w = std::sqrt(kappa * kappa + tau * tau);
    const double a = kappa / (w * w);
    const double b = tau / (w * w);
    const Vec p(a * std::cos(w * s), a * std::sin(w * s), b * w * s);
    const Vec t0(0.0, a * w, b * w);
    const Vec n0(-1.0, 0.0, 0.0);
    const Vec b0 = cross(t0, n0);
    const Vec d = p - Vec(a, 0.0, 0.0);
    return Vec(d * t0, d * n0, d * b0);
}

// Orthonormal, and right-handed as well.
double orthonormalityError(const FrenetFrame& f)
{
    return std::max(geometry::departureFromOrthonormal(f), (cross(f.tangent, f.normal) - f.binormal).norm());
}

} // namespace

class TestFrenetSerret : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void denseOutputMatchesTheHelix_data();
    void denseOutputMatchesTheHelix();
    void marginsCarryOnPastBothEnds();
    void closureOfCircleAndOpenArc();
    void ratesWithNoValueStopTheCurve();
    void startIsMadeOrthonormal();
    void stopGivesUp();
};

void TestFrenetSerret::denseOutputMatchesTheHelix_data()
{
    QTest::addColumn<double>("kappa");
    QTest::addColumn<double>("tau");
    QTest::addColumn<double>("length");
    QTest::newRow("circle") << 1.0 << 0.0 << 2 * kPi;
    QTest::newRow("helix") << 1.0 << 0.5 << 4 * kPi;
    QTest::newRow("tight, long") << 5.0 << -2.0 << 100.0;
}

void TestFrenetSerret::denseOutputMatchesTheHelix()
{
    QFETCH(double, kappa);
    QFETCH(double, tau);
    QFETCH(double, length);
    const FrenetSerretSolution solution =
        FrenetSerretSolution::integrate(constantRates(kappa, tau), FrenetFrame(), length);
    QVERIFY(solution.done());
    QVERIFY(solution.steps() > 10);
    // Between the steps as well as on them: 997 is prime to any step count.
    // The point alone, drawn from the steps' ends, keeps to the frame's.
    double worst = 0.0;
    double worstFrame = 0.0;
    double worstPoint = 0.0;
    for (int i = 0; i <= 997; ++i) {
        const double s = length * i / 997.0;
        const FrenetFrame f = solution.at(s);
        worst = std::max(worst, (f.point - helixPoint(kappa, tau, s)).norm());
        worstFrame = std::max(worstFrame, orthonormalityError(f));
        worstPoint = std::max(worstPoint, (solution.pointAt(s) - f.point).norm());
    }
    QVERIFY2(worst < 1e-8 * std::max(1.0, length / 10.0), qPrintable(QString::number(worst)));
    QVERIFY2(worstPoint < 1e-12 * std::max(1.0, length), qPrintable(QString::number(worstPoint)));
    QVERIFY2(worstFrame < 1e-12, qPrintable(QString::number(worstFrame)));
    QVERIFY(solution.largestDrift() < 1e-9);
    QVERIFY(orthonormalityError(solution.at(length)) < 1e-12);
}

void TestFrenetSerret::marginsCarryOnPastBothEnds()
{
    const double length = 2.0;
    const FrenetSerretSolution solution = FrenetSerretSolution::integrate(constantRates(1.0, 0.5), FrenetFrame(), length);
    QVERIFY(solution.done());
    QCOMPARE(solution.firstReached(), -0.02 * length);
    QCOMPARE(solution.lastReached(), 1.02 * length);
    for (double s : {-0.03, -0.01, 2.01, 2.03}) {
        const Vec p = solution.pointAt(s);
        if (s < solution.firstReached() || s > solution.lastReached())
            QVERIFY(std::isnan(p.x));
        else
            QVERIFY((p - helixPoint(1.0, 0.5, s)).norm() < 1e-10);
    }
    // A curvature with no value before 0 leaves no margin there, and the
    // curve whole.
    const ArcLengthRates root{[](double s) { return std::sqrt(s) + 1.0; }, [](double) { return 0.0; }};
    const FrenetSerretSolution rooted = FrenetSerretSolution::integrate(root, FrenetFrame(), length);
    QVERIFY(rooted.done());
    QVERIFY(rooted.firstReached() > -1e-3);
    QVERIFY(std::isnan(rooted.pointAt(-0.01).x));
    QVERIFY(std::isfinite(rooted.pointAt(0.0).x));
}

void TestFrenetSerret::closureOfCircleAndOpenArc()
{
    const FrenetSerretSolution circle =
        FrenetSerretSolution::integrate(constantRates(1.0, 0.0), FrenetFrame(), 2 * kPi);
    QVERIFY(circle.pointMiss() < 1e-9);
    QVERIFY(circle.frameMiss() < 1e-9);
    // A quarter of the circle misses by its chord, and its frame by a
    // quarter turn; three quarters by three quarters of a turn.
    const FrenetSerretSolution quarter =
        FrenetSerretSolution::integrate(constantRates(1.0, 0.0), FrenetFrame(), kPi / 2);
    QVERIFY(std::abs(quarter.pointMiss() - std::sqrt(2.0)) < 1e-9);
    QVERIFY(std::abs(quarter.frameMiss() - kPi / 2) < 1e-9);
    const FrenetSerretSolution most =
        FrenetSerretSolution::integrate(constantRates(1.0, 0.0), FrenetFrame(), 1.5 * kPi);
    QVERIFY(std::abs(most.frameMiss() - kPi / 2) < 1e-9);
}

void TestFrenetSerret::ratesWithNoValueStopTheCurve()
{
    const ArcLengthRates pole{[](double s) { return 1.0 / std::sqrt(1.0 - s); }, [](double) { return 0.0; }};
    const FrenetSerretSolution solution = FrenetSerretSolution::integrate(pole, FrenetFrame(), 2.0);
    // The curvature grows without bound towards s = 1: the steps shrink to
    // nothing there, and the curve is refused where it could not go on.
    QCOMPARE(solution.outcome(), FrenetSerretSolution::Outcome::TooManySteps);
    QVERIFY(solution.failedAt() > 0.99 && solution.failedAt() <= 1.0);
    QVERIFY(std::isnan(solution.pointAt(0.5).x));
    QVERIFY(std::isnan(solution.pointMiss()));
    // A torsion with no value past s = 1/2 is found there.
    const ArcLengthRates hole{[](double) { return 1.0; }, [](double s) { return std::log(0.5 - s); }};
    const FrenetSerretSolution holed = FrenetSerretSolution::integrate(hole, FrenetFrame(), 2.0);
    QCOMPARE(holed.outcome(), FrenetSerretSolution::Outcome::NotFinite);
    QVERIFY(holed.failedAt() >= 0.5 && holed.failedAt() < 0.6);
}

void TestFrenetSerret::startIsMadeOrthonormal()
{
    FrenetFrame start;
    start.point = Vec(1.0, 2.0, 3.0);
    start.tangent = Vec(0.0, 0.0, 3.0);
    start.normal = Vec(2.0, 0.0, 1.0); // not perpendicular
    const FrenetSerretSolution solution = FrenetSerretSolution::integrate(constantRates(1.0, 0.0), start, 1.0);
    QVERIFY(solution.done());
    const FrenetFrame f = solution.at(0.0);
    QVERIFY((f.tangent - Vec(0, 0, 1)).norm() < 1e-15);
    QVERIFY((f.normal - Vec(1, 0, 0)).norm() < 1e-15);
    QVERIFY((f.binormal - Vec(0, 1, 0)).norm() < 1e-15);
    start.normal = Vec(0.0, 0.0, -1.0); // parallel to T
    QVERIFY(!FrenetSerretSolution::integrate(constantRates(1.0, 0.0), start, 1.0).done());
    QVERIFY(!FrenetSerretSolution::integrate(constantRates(1.0, 0.0), FrenetFrame(), 0.0).done());
}

void TestFrenetSerret::stopGivesUp()
{
    int asked = 0;
    const FrenetSerretSolution solution = FrenetSerretSolution::integrate(
        constantRates(50.0, 1.0), FrenetFrame(), 1000.0, [&asked] { return ++asked > 2; });
    QCOMPARE(solution.outcome(), FrenetSerretSolution::Outcome::Stopped);
    QCOMPARE(asked, 3);
}

QTEST_APPLESS_MAIN(TestFrenetSerret)
#include "test_frenetserret.moc"
