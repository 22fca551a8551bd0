// Curvature and torsion without a display: the families' derivatives in
// closed form against high-order differences, the exact values against
// the helix's own formulas, the estimates against the exact values over a
// grid of settings, and the readout's text.
#include "geometry/constants.h"
#include "geometry/curves.h"
#include "geometry/localgeometry.h"
#include "geometry/readout.h"
#include "geometry/ribbon.h"

#include "support/veccompare.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using geometry::Jet;
using geometry::Vec;

namespace {

const Vec kA = geometry::startPosition(0);
const Vec kB = geometry::startPosition(1);
constexpr double kH = double(geometry::kStep);

using Family = std::unique_ptr<geometry::Curve>;

Family family(const QString& name, const Vec& a, const Vec& b, double r = 0.1, double n = 10.0)
{
    if (name == QLatin1String("sine"))
        return std::make_unique<geometry::SineWave>(a, b);
    if (name == QLatin1String("loop"))
        return std::make_unique<geometry::Loop>(a, b);
    if (name == QLatin1String("spiral"))
        return std::make_unique<geometry::Spiral>(a, b);
    return std::make_unique<geometry::Helix>(a, b, r, n);
}

// The significant digits a number is written with: "-0.946300" has six.
int significantDigits(const QString& number)
{
    QString digits = number.section(QLatin1Char('e'), 0, 0);
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.startsWith(QLatin1Char('0')) && digits.size() > 1)
        digits.remove(0, 1);
    return digits.size();
}

double angleDegrees(const Vec& u, const Vec& v)
{
    return std::atan2((u ^ v).norm(), u * v) * 180.0 / 3.14159265358979323846;
}

// Five-sample derivatives, the other torsion estimate the readout could use.
double torsionFromDifferences(const geometry::Curve& family, double t, double h)
{
    auto curve = [&family](double u) { return family.point(u); };
    const Vec p2 = curve(t + 2 * h), p1 = curve(t + h), p0 = curve(t), m1 = curve(t - h), m2 = curve(t - 2 * h);
    const Vec d1 = (-1.0 * p2 + 8.0 * p1 - 8.0 * m1 + m2) / (12.0 * h);
    const Vec d2 = (-1.0 * p2 + 16.0 * p1 - 30.0 * p0 + 16.0 * m1 - m2) / (12.0 * h * h);
    const Vec d3 = (p2 - 2.0 * p1 + 2.0 * m1 - m2) / (2.0 * h * h * h);
    const Vec c = d1 ^ d2;
    return (c * d3) / c.squaredNorm();
}

} // namespace

class CurvatureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jetsMatchHighOrderDifferences_data();
    void jetsMatchHighOrderDifferences();
    void exactHelixMatchesItsFormulas();
    void helixEstimatesMeetTheTargets_data();
    void helixEstimatesMeetTheTargets();
    void otherFamiliesMeetTheTargets_data();
    void otherFamiliesMeetTheTargets();
    void torsionAtTheStartHelix();
    void ribbonTwistsAtTheTorsion();
    void shapesWithoutACircle_data();
    void shapesWithoutACircle();
    void shownDigits_data();
    void shownDigits();
    void readoutText();
};

void CurvatureTest::jetsMatchHighOrderDifferences_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("t");
    for (const char* name : {"sine", "loop", "spiral", "helix"})
        for (double t : {0.0, 0.137, 0.5, 0.91})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(name)).arg(t)))
                << QString::fromLatin1(name) << t;
}

void CurvatureTest::jetsMatchHighOrderDifferences()
{
    QFETCH(QString, name);
    QFETCH(double, t);
    const Family f = family(name, Vec(0.1, -0.2, 0.05), Vec(-0.15, 0.35, 0.2));
    const double h = 1e-3;
    auto p = [&](int k) { return f->point(t + k * h); };
    // Seven-sample central differences, accurate to h^4 (h^2 for r''').
    const Vec d1 = (-1.0 * p(3) + 9.0 * p(2) - 45.0 * p(1) + 45.0 * p(-1) - 9.0 * p(-2) + p(-3)) / (-60.0 * h);
    const Vec d2 = (2.0 * p(3) - 27.0 * p(2) + 270.0 * p(1) - 490.0 * p(0) + 270.0 * p(-1) - 27.0 * p(-2) + 2.0 * p(-3))
                   / (180.0 * h * h);
    const Vec d3 = (-1.0 * p(3) + 8.0 * p(2) - 13.0 * p(1) + 13.0 * p(-1) - 8.0 * p(-2) + p(-3)) / (8.0 * h * h * h);
    const Jet j = f->jet(t);
    QVERIFY((j.point - f->point(t)).norm() < 1e-15);
    QVERIFY2((j.d1 - d1).norm() < 1e-8 * (1.0 + j.d1.norm()), qPrintable(QString::number((j.d1 - d1).norm())));
    QVERIFY2((j.d2 - d2).norm() < 1e-5 * (1.0 + j.d2.norm()), qPrintable(QString::number((j.d2 - d2).norm())));
    QVERIFY2((j.d3 - d3).norm() < 1e-4 * (1.0 + j.d3.norm()), qPrintable(QString::number((j.d3 - d3).norm())));
}

void CurvatureTest::exactHelixMatchesItsFormulas()
{
    // kappa = r / (r^2 + c^2), tau = -c / (r^2 + c^2), c the rise per
    // radian; this helix turns left-handed about its axis.
    for (double r : {0.01, 0.1, 0.2})
        for (double n : {1.0, 10.0, 99.0}) {
            const Family f = family(QStringLiteral("helix"), kA, kB, r, n);
            const double c = (kB - kA).norm() / (geometry::kTwoPi * n);
            for (double t : {0.0, 0.3, 1.0}) {
                const geometry::ExactGeometry exact = geometry::exactGeometry(*f, t, kH);
                QCOMPARE(int(exact.shape), int(geometry::Shape::Curved));
                QVERIFY(std::abs(exact.curvature / (r / (r * r + c * c)) - 1.0) < 1e-12);
                QVERIFY(std::abs(exact.torsion / (-c / (r * r + c * c)) - 1.0) < 1e-12);
            }
        }
}

void CurvatureTest::helixEstimatesMeetTheTargets_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("degrees");  // the tangent's largest angle to the exact one
    QTest::addColumn<double>("relative"); // the computed radius' largest relative error
    // What the fourth-order estimate achieves, with room to spare; a plain
    // central chord, second order, is 0.075 and 0.37 degrees off at 99 turns.
    for (double r : {0.05, 0.1, 0.2})
        QTest::newRow(qPrintable(QStringLiteral("radius %1").arg(r))) << r << 0.01 << 1e-5;
    for (double r : {0.01, 0.02, 0.049})
        QTest::newRow(qPrintable(QStringLiteral("radius %1").arg(r))) << r << 0.05 << 1e-4;
}

void CurvatureTest::helixEstimatesMeetTheTargets()
{
    QFETCH(double, radius);
    QFETCH(double, degrees);
    QFETCH(double, relative);
    double worstAngle = 0.0, worstRadius = 0.0, worstForward = 0.0, worstTorsion = 0.0, worstDifferences = 0.0;
    for (double n : {0.0, 1.0, 10.0, 30.0, 60.0, 99.0}) {
        const Family f = family(QStringLiteral("helix"), kA, kB, radius, n);
        for (int i = 0; i <= 200; ++i) {
            const double t = i * 0.005;
            const geometry::LocalGeometry local = geometry::localGeometry(*f, t, kH);
            if (local.exact.shape != geometry::Shape::Curved)
                continue;
            const geometry::FrenetBase& base = local.estimate;
            QVERIFY2(base.defined, qPrintable(QStringLiteral("n %1 t %2").arg(n).arg(t)));
            worstAngle = std::max(worstAngle, angleDegrees(base.tangent, local.exact.tangent));
            worstRadius = std::max(worstRadius, std::abs(local.exact.curvature / base.curvature - 1.0));
            // The forward chord, for comparison with the estimate mended.
            worstForward = std::max(worstForward, angleDegrees(f->point(t + kH) - f->point(t), local.exact.tangent));
            // Orthonormal, and the circle of the computed radius passes
            // through the cursor point.
            QVERIFY(std::abs(base.tangent * base.normal) < 1e-9 && std::abs(base.tangent * base.binormal) < 1e-9
                    && std::abs(base.normal * base.binormal) < 1e-9);
            QVERIFY(std::abs(base.binormal.norm() - 1.0) < 1e-9);
            const double r = 1.0 / base.curvature;
            const Vec centre = base.point + r * base.normal;
            QVERIFY(std::abs((centre - base.point).norm() - r) < 1e-12 * (1.0 + r));
            QVERIFY(std::abs((r * (base.normal ^ base.tangent)).norm() - r) < 1e-12 * (1.0 + r));
            if (local.torsion.defined) {
                const double exact = local.exact.torsion;
                const double scale = std::max(std::abs(exact), local.exact.curvature);
                worstTorsion = std::max(worstTorsion, std::abs(local.torsion.torsion - exact) / scale);
                worstDifferences =
                    std::max(worstDifferences, std::abs(torsionFromDifferences(*f, t, kH) - exact) / scale);
            }
        }
    }
    qInfo("radius %g: tangent %.4f deg (forward chord %.2f deg), radius %.2e, torsion %.2e "
          "(five-sample derivatives %.2e)",
          radius, worstAngle, worstForward, worstRadius, worstTorsion, worstDifferences);
    QVERIFY2(worstAngle < degrees, qPrintable(QString::number(worstAngle)));
    QVERIFY2(worstRadius < relative, qPrintable(QString::number(worstRadius)));
    // Of the two torsion estimates, the binormal's turning is the better,
    // and with its Richardson step as close as the curvature.
    QVERIFY(worstTorsion < worstDifferences);
    QVERIFY2(worstTorsion < relative, qPrintable(QString::number(worstTorsion)));
}

void CurvatureTest::otherFamiliesMeetTheTargets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Vec>("a");
    QTest::addColumn<Vec>("b");
    const Vec chords[3][2] = {{kA, kB}, {Vec(0.2, -0.1, 0.3), Vec(-0.3, 0.4, -0.1)}, {Vec(-0.5, 0.0, 0.0), Vec(0.5, 0.2, 0.0)}};
    for (const char* name : {"sine", "loop", "spiral"})
        for (int c = 0; c < 3; ++c)
            QTest::newRow(qPrintable(QStringLiteral("%1, chord %2").arg(QLatin1String(name)).arg(c)))
                << QString::fromLatin1(name) << chords[c][0] << chords[c][1];
}

void CurvatureTest::otherFamiliesMeetTheTargets()
{
    QFETCH(QString, name);
    QFETCH(Vec, a);
    QFETCH(Vec, b);
    const Family f = family(name, a, b);
    double worstAngle = 0.0, worstRadius = 0.0;
    for (int i = 0; i <= 200; ++i) {
        const double t = i * 0.005;
        const geometry::LocalGeometry local = geometry::localGeometry(*f, t, kH);
        if (local.exact.shape != geometry::Shape::Curved)
            continue;
        QVERIFY(local.estimate.defined);
        worstAngle = std::max(worstAngle, angleDegrees(local.estimate.tangent, local.exact.tangent));
        worstRadius = std::max(worstRadius, std::abs(local.exact.curvature / local.estimate.curvature - 1.0));
    }
    qInfo("tangent %.2e deg, radius %.2e", worstAngle, worstRadius);
    // A central chord, second order, is some 1e-3 degrees off here.
    QVERIFY2(worstAngle < 1e-5, qPrintable(QString::number(worstAngle)));
    QVERIFY(worstRadius < 1e-5);
}

void CurvatureTest::torsionAtTheStartHelix()
{
    const Family f = family(QStringLiteral("helix"), kA, kB, 0.1, 10.0);
    const geometry::LocalGeometry local = geometry::localGeometry(*f, 0.0, kH);
    QVERIFY(local.torsion.defined);
    QCOMPARE(QString::number(local.exact.torsion, 'f', 4), QStringLiteral("-0.9463"));
    QCOMPARE(QString::number(local.torsion.torsion, 'f', 3), QStringLiteral("-0.946"));
}

void CurvatureTest::ribbonTwistsAtTheTorsion()
{
    // The ribbon takes the same base as the cursor: at each of its vertex
    // pairs the binormal is the curve's own, so the band turns about the
    // tangent at the torsion's rate, at every turn count.
    for (double n : {10.0, 99.0}) {
        const Family f = family(QStringLiteral("helix"), kA, kB, 0.1, n);
        const geometry::RibbonRange range = geometry::ribbonRange(0.5f, 0.2);
        const auto samples = geometry::ribbonSamples(*f, range, geometry::kStep);
        QVERIFY(samples.size() > 300);
        double worst = 0.0;
        float t = range.lo + geometry::kStep; // as the band's parameter runs
        for (const geometry::RibbonSample& sample : samples) {
            const Jet j = f->jet(t);
            const Vec exact = (j.d1 ^ j.d2) / (j.d1 ^ j.d2).norm();
            QVERIFY((sample.point - j.point).norm() < 1e-12);
            worst = std::max(worst, angleDegrees(sample.binormal, exact));
            t += geometry::kStep;
        }
        qInfo("%g turns: the band's binormal within %.2e degrees of the exact one", n, worst);
        QVERIFY(worst < 0.01);
    }
}

void CurvatureTest::shapesWithoutACircle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Vec>("a");
    QTest::addColumn<Vec>("b");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("said"); // what the view says of it, in words
    using geometry::Shape;
    for (double t : {0.25, 0.5}) // at its ends, one side is seen: see the own curves' table
        QTest::newRow(qPrintable(QStringLiteral("sine wave at %1").arg(t)))
            << "sine" << kA << kB << 0.0 << t << int(Shape::Inflection) << "an inflection point";
    QTest::newRow("sine wave between") << "sine" << kA << kB << 0.0 << 0.1 << int(Shape::Curved) << "";
    QTest::newRow("helix of radius 0, a line") << "helix" << kA << kB << 0.0 << 0.3 << int(Shape::Straight)
                                               << "a straight stretch";
    QTest::newRow("vertical sine wave, a line") << "sine" << Vec(0, 0, -0.3) << Vec(0, 0, 0.3) << 0.0 << 0.6
                                                << int(Shape::Straight) << "a straight stretch";
    QTest::newRow("spiral on one point") << "spiral" << kA << kA << 0.0 << 0.4 << int(Shape::Stop)
                                         << "the curve stops";
}

void CurvatureTest::shapesWithoutACircle()
{
    QFETCH(QString, name);
    QFETCH(Vec, a);
    QFETCH(Vec, b);
    QFETCH(double, radius);
    QFETCH(double, t);
    QFETCH(int, shape);
    QFETCH(QString, said);
    const Family f = family(name, a, b, radius, 10.0);
    const geometry::LocalGeometry local = geometry::localGeometry(*f, t, kH);
    QCOMPARE(int(local.exact.shape), shape);
    const QStringList lines = geometry::readoutLines(local);
    QVERIFY(!lines.isEmpty() && lines.first().startsWith(QStringLiteral("t = ")));
    if (shape == int(geometry::Shape::Curved)) {
        QCOMPARE(lines.size(), 4);
        return;
    }
    // The view says why, in words, in its last two lines.
    const QString why = lines.mid(lines.size() - 2).join(QLatin1Char(' '));
    QVERIFY2(why.startsWith(QStringLiteral("No osculating circle here:")) && why.contains(said), qPrintable(why));
}

void CurvatureTest::shownDigits_data()
{
    QTest::addColumn<double>("estimate");
    QTest::addColumn<double>("exact");
    QTest::addColumn<int>("digits");
    QTest::newRow("exact") << 9.96763 << 9.96763 << 6;
    QTest::newRow("off in the ninth digit") << 9.967630001 << 9.96763 << 6;
    // Within one unit of the sixth digit when rounded there: six.
    QTest::newRow("close in the sixth") << 9.9676326 << 9.9676372 << 6;
    // Six would leave it two units off: 9.96763 against 9.96765.
    QTest::newRow("two units off in the sixth") << 9.9676326 << 9.9676472 << 5;
    QTest::newRow("off by 1e-3") << 0.0125 << 0.0126 << 2;
    QTest::newRow("off by a tenth") << 8.1 << 9.0 << 0;
    QTest::newRow("no number") << std::numeric_limits<double>::infinity() << 1.0 << 0;
}

void CurvatureTest::shownDigits()
{
    QFETCH(double, estimate);
    QFETCH(double, exact);
    QFETCH(int, digits);
    QCOMPARE(geometry::shownDigits(estimate, exact), digits);
}

void CurvatureTest::readoutText()
{
    const Family f = family(QStringLiteral("helix"), kA, kB, 0.1, 10.0);
    const geometry::LocalGeometry local = geometry::localGeometry(*f, 0.0, kH);
    const QStringList lines = geometry::readoutLines(local);
    QCOMPARE(lines.size(), 4);
    // A table: the parameter and the heads, then name, estimate, exact
    // value and difference on each row.
    auto cells = [](const QString& line) { return line.split(QLatin1Char(' '), Qt::SkipEmptyParts); };
    QCOMPARE(cells(lines[0]), (QStringList{"t", "=", "0.000", "estimate", "exact", "rel.", "diff"}));
    const QStringList kappa = cells(lines[1]);
    QCOMPARE(kappa.size(), 4);
    QCOMPARE(kappa[0], QStringLiteral("\u03ba"));
    // Exact to six digits; the estimate to as many as its difference allows.
    QCOMPARE(kappa[2], QStringLiteral("9.90963"));
    const double difference = geometry::relativeDifference(local.estimate.curvature, local.exact.curvature);
    // As many significant digits as the difference allows, trailing zeros
    // kept, and the value those digits round it to.
    QCOMPARE(significantDigits(kappa[1]), geometry::shownDigits(local.estimate.curvature, local.exact.curvature));
    QVERIFY(std::abs(kappa[1].toDouble() - local.estimate.curvature)
            <= 0.5 * std::pow(10.0, std::floor(std::log10(local.estimate.curvature)) - significantDigits(kappa[1]) + 1));
    QVERIFY(std::abs(kappa[3].toDouble() / difference - 1.0) < 0.5);
    const QStringList tau = cells(lines[3]);
    QCOMPARE(tau[0], QStringLiteral("\u03c4"));
    // Six digits, trailing zeros kept: the exact value is no less precise
    // than the estimate beside it.
    QCOMPARE(tau[2], QStringLiteral("-0.946300"));
    QCOMPARE(tau[1].left(5), QStringLiteral("-0.94"));
    QVERIFY(lines[2].startsWith(QStringLiteral("1/\u03ba")));
    QVERIFY(lines[3].startsWith(QStringLiteral("\u03c4")));
}

QTEST_APPLESS_MAIN(CurvatureTest)
#include "test_curvature.moc"
