// The round trip through the fundamental theorem of curves: a curve's
// exact kappa(s) and tau(s) integrated again from its start, against the
// curve itself.
#include "geometry/constants.h"
#include "geometry/curves.h"
#include "geometry/frenetserret.h"
#include "geometry/kappataucurve.h"
#include "geometry/localgeometry.h"
#include "geometry/readout.h"
#include "geometry/roundtrip.h"

#include "support/testcurves.h"
#include "support/veccompare.h"

#include <QTest>

#include <cmath>
#include <memory>

using geometry::RoundTrip;
using testsupport::CurvePtr;

Q_DECLARE_METATYPE(CurvePtr)

class RoundTripTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void curved_data();
    void curved();
    void throughInflections();
    void inflectionBetweenSteps_data();
    void inflectionBetweenSteps();
    void straight();
    void noArcLength_data();
    void noArcLength();
    void outOfTime();
    void readoutSentences_data();
    void readoutSentences();
    void closureSentences_data();
    void closureSentences();
};

// A curve integrated from kappa and tau, null (with a warning) where refused.
static CurvePtr integratedCurve(const char* kappa, const char* tau, const char* length)
{
    geometry::KappaTauSpec typed;
    typed.kappa = QString::fromLatin1(kappa);
    typed.tau = QString::fromLatin1(tau);
    typed.length = QString::fromLatin1(length);
    geometry::FormulaFault fault;
    CurvePtr curve = geometry::KappaTauCurve::compile(typed, &fault);
    if (!curve)
        qWarning("%s, %s refused: %s", kappa, tau, qPrintable(fault.text()));
    return curve;
}


// Curves with kappa > 0 all along: the rebuilt curve is the curve.
void RoundTripTest::curved_data()
{
    QTest::addColumn<CurvePtr>("curve");
    QTest::newRow("start helix") << testsupport::startFamily(QStringLiteral("start helix"));
    QTest::newRow("twisted cubic") << testsupport::ownCurve("t", "t^2", "t^3", "0.2", "2");
    QTest::newRow("trefoil") << testsupport::ownCurve("sin(t) + 2*sin(2*t)", "cos(t) - 2*cos(2*t)", "-sin(3*t)", "0",
                                                      "2*pi");
    // A curve integrated from kappa and tau, round again: the theorem
    // both ways.
    QTest::newRow("kappa = 1 + 0.5 sin s, tau = 0.3")
        << integratedCurve("1 + 0.5*sin(s)", "0.3", "20");
    // Its start is not on the axes and its frame is turned: the rebuilt
    // curve must start from the curve's own point and frame.
    QTest::newRow("wide helix") << testsupport::startFamily(QStringLiteral("wide helix"));
}

void RoundTripTest::curved()
{
    QFETCH(CurvePtr, curve);
    QVERIFY(curve);
    const RoundTrip trip = geometry::roundTrip(curve);
    QVERIFY(trip.done);
    QCOMPARE(trip.n, geometry::kPolylineSteps);
    QCOMPARE(int(trip.rebuilt.size()), trip.n + 1);
    QCOMPARE(trip.startS, 0.0);
    QVERIFY2(trip.flat.empty(), "kappa > 0 all along: no stretch near zero");
    QCOMPARE(trip.length, curve->arcLength().total());
    QVERIFY(trip.scale > 0.1);
    qInfo("%s: largest distance %.2g of the size %.3g, at s = %.3g of %.3g; frame off orthonormal by %.2g",
          QTest::currentDataTag(), trip.relativeDistance(), trip.scale, trip.largestAt, trip.length,
          trip.largestDrift);
    QVERIFY2(trip.relativeDistance() < 1e-6, qPrintable(QString::number(trip.relativeDistance())));
    QVERIFY(trip.largestDrift < 1e-9);
    // The rebuilt curve is the curve, point for point at the same s, from
    // its start to its end.
    QVERIFY(testsupport::near(trip.rebuilt.front(), curve->point(curve->parameter().from), 1e-12));
    QVERIFY((trip.rebuilt.back() - curve->point(curve->parameter().to)).norm() < 1e-6 * trip.scale);
    QVERIFY((trip.rebuilt[std::size_t(trip.n / 3)] - trip.original[std::size_t(trip.n / 3)]).norm()
            <= trip.largestDistance);
}

// The Sine Wave starts at an inflection and has three more inside: the
// rebuilt curve starts from the first step that has a normal, goes back
// to s = 0 and on to the end, and leaves the curve after the first
// inflection inside, where unsigned kappa cannot say that it bends the
// other way.
void RoundTripTest::throughInflections()
{
    const CurvePtr curve = testsupport::startFamily(QStringLiteral("sine wave"));
    const RoundTrip trip = geometry::roundTrip(curve);
    QVERIFY(trip.done);
    QVERIFY(trip.startsLater());
    QVERIFY(trip.startS < trip.length / 100.0);
    QVERIFY(trip.vanishes());
    // sin(4 pi t): inflections at t = 0, 1/4, 1/2, 3/4 and 1, each in a
    // stretch of its own, and every stretch a vanishing.
    QCOMPARE(int(trip.flat.size()), 5);
    for (int k = 0; k < 5; ++k) {
        const double s = curve->arcLength().at(k / 4.0);
        const geometry::FlatStretch& f = trip.flat[std::size_t(k)];
        QVERIFY2(f.from <= s + 1e-9 && s <= f.to + 1e-9, qPrintable(QStringLiteral("inflection %1").arg(k)));
        QVERIFY2(f.vanishes, qPrintable(QStringLiteral("inflection %1: %2 to %3").arg(k).arg(f.from).arg(f.to)));
        // Near zero is narrow: a hair of the curve's length.
        QVERIFY(f.to - f.from < 1e-3 * trip.length);
    }
    QCOMPARE(trip.flat.front().from, 0.0);
    QCOMPARE(trip.flat.back().to, trip.length);
    // Up to the first inflection inside, the round trip holds; past it the
    // distance is reported, a good part of the curve's size.
    const double first = curve->arcLength().at(0.25);
    for (int i = 0; i <= trip.n && trip.s[std::size_t(i)] < 0.9 * first; ++i)
        QVERIFY((trip.rebuilt[std::size_t(i)] - trip.original[std::size_t(i)]).norm() < 1e-6 * trip.scale);
    qInfo("sine wave: largest distance %.3g of the size %.3g, at s = %.3g of %.3g; frame off orthonormal by %.2g",
          trip.relativeDistance(), trip.scale, trip.largestAt, trip.length, trip.largestDrift);
    QVERIFY(trip.relativeDistance() > 0.05);
    QVERIFY(trip.largestAt > first);
    QVERIFY(trip.largestDrift < 1e-9);
}

// y = t^3 from t = -1 to 1.3: its inflection at t = 0 falls between two
// of the steps, neither of them near zero, where only the normal turning
// over tells of it; the stretch is found around it. Lifted out of its
// plane by z = eps t^2, the curve's kappa no longer vanishes (it is 2 eps
// at t = 0, below the near-zero line): its normal turns over just as
// fast, but by its torsion, through the binormal's side, and the theorem
// holds all along.
void RoundTripTest::inflectionBetweenSteps_data()
{
    QTest::addColumn<QByteArray>("z");
    QTest::addColumn<bool>("vanishes");
    QTest::newRow("y = t^3") << QByteArray("0") << true;
    QTest::newRow("lifted by 1e-5 t^2") << QByteArray("1e-5*t^2") << false;
    QTest::newRow("lifted by 1e-7 t^2") << QByteArray("1e-7*t^2") << false;
}

void RoundTripTest::inflectionBetweenSteps()
{
    QFETCH(QByteArray, z);
    QFETCH(bool, vanishes);
    const CurvePtr curve = testsupport::ownCurve("t", "t^3", z.constData(), "-1", "1.3");
    QVERIFY(curve);
    const RoundTrip trip = geometry::roundTrip(curve);
    QVERIFY(trip.done);
    QCOMPARE(trip.startS, 0.0);
    const double s = curve->arcLength().at(0.0);
    const double step = trip.length / trip.n;
    QVERIFY2(std::abs(std::remainder(s, step)) > 0.1 * step, "the inflection is not on a step");
    QCOMPARE(int(trip.flat.size()), 1);
    const geometry::FlatStretch& f = trip.flat.front();
    QCOMPARE(f.vanishes, vanishes);
    QVERIFY2(f.from <= s && s <= f.to, qPrintable(QStringLiteral("%1 to %2, the inflection at %3").arg(f.from).arg(f.to).arg(s)));
    QVERIFY(f.to - f.from < step);
    if (vanishes) {
        // Past it the rebuilt curve bends the wrong way.
        QVERIFY(trip.relativeDistance() > 0.05);
        QVERIFY(trip.largestAt > s);
    } else {
        QVERIFY2(trip.relativeDistance() < 1e-6, qPrintable(QString::number(trip.relativeDistance())));
    }
}

// No curvature anywhere: the rebuilt curve is the line, and the whole
// length is one stretch where kappa vanishes.
void RoundTripTest::straight()
{
    const CurvePtr curve = testsupport::startFamily(QStringLiteral("line"));
    const RoundTrip trip = geometry::roundTrip(curve);
    QVERIFY(trip.done);
    QCOMPARE(trip.startS, 0.0);
    QVERIFY(trip.relativeDistance() < 1e-9);
    QCOMPARE(int(trip.flat.size()), 1);
    QCOMPARE(trip.flat.front().from, 0.0);
    QCOMPARE(trip.flat.front().to, trip.length);
    QVERIFY(trip.flat.front().vanishes);
}

// A curve with no point on part of its range has no arc length to run
// the round trip along.
// Curves that are not one piece with a length: no round trip. A pole
// inside the range or at its end has a finite length by the quadrature,
// whose nodes miss it; rebuilt, it was integrated for some 20 s on the
// viewer's thread into distances of 1e27.
void RoundTripTest::noArcLength_data()
{
    QTest::addColumn<CurvePtr>("curve");
    QTest::newRow("no value for t < 0") << testsupport::ownCurve("t", "sqrt(t)", "0", "-1", "1");
    QTest::newRow("a pole inside") << testsupport::ownCurve("t", "1/t", "0", "-1", "1");
    QTest::newRow("a pole at the start") << testsupport::ownCurve("t", "1/t", "0", "0", "1");
}

void RoundTripTest::noArcLength()
{
    QFETCH(CurvePtr, curve);
    QVERIFY(curve);
    const RoundTrip trip = geometry::roundTrip(curve);
    QVERIFY(!trip.done);
    QVERIFY(trip.rebuilt.empty());
}

// A round trip that runs out of its time is given up on, and the readout
// says why: here with no time at all, which the first look at the clock,
// a few hundred steps in, finds spent.
void RoundTripTest::outOfTime()
{
    const RoundTrip trip = geometry::roundTrip(testsupport::startFamily(QStringLiteral("start helix")),
                                               geometry::kPolylineSteps, 0);
    QVERIFY(!trip.done);
    QVERIFY(trip.late);
    QVERIFY(trip.rebuilt.empty());
    geometry::TrihedronAt at;
    at.roundTrip = &trip;
    const QString values = geometry::readoutValues(
        geometry::localGeometry(*testsupport::startFamily(QStringLiteral("start helix")), 0.4, 0.001), at);
    QVERIFY2(values.contains(QStringLiteral("Not rebuilt from κ and τ: the integration takes more than 1 s")),
             qPrintable(values));
}

// What the readout says of the round trip, as Copy Values carries it:
// the distance always, where kappa vanished only where it did.
void RoundTripTest::readoutSentences_data()
{
    QTest::addColumn<CurvePtr>("curve");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("unsaid");
    const QString rebuilt = QStringLiteral("Rebuilt from \u03ba and \u03c4: largest distance ");
    const QString vanishes = QStringLiteral("\u03ba vanishes on the way, at s = ");
    const QString bothWays = QStringLiteral("Rebuilt both ways from s = ");
    QTest::newRow("start helix") << testsupport::startFamily(QStringLiteral("start helix")) << QStringList{rebuilt}
                                 << QStringList{vanishes, bothWays};
    QTest::newRow("sine wave") << testsupport::startFamily(QStringLiteral("sine wave"))
                               << QStringList{rebuilt, QStringLiteral("\u03ba vanishes on the way, at s = 0 to "),
                                              QStringLiteral(" and 2 more: the theorem needs \u03ba > 0"), bothWays}
                               << QStringList();
    QTest::newRow("near an inflection, twisted") << testsupport::ownCurve("t", "t^3", "1e-5*t^2", "-1", "1.3")
                                                  << QStringList{rebuilt, QStringLiteral("\u03ba comes near 0 at s = ")}
                                                  << QStringList{vanishes};
    QTest::newRow("line") << testsupport::startFamily(QStringLiteral("line"))
                          << QStringList{rebuilt, vanishes + QStringLiteral("0 to 0.600:")} << QStringList{bothWays};
}

void RoundTripTest::readoutSentences()
{
    QFETCH(CurvePtr, curve);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    const RoundTrip trip = geometry::roundTrip(curve);
    const geometry::LocalGeometry local = geometry::localGeometry(*curve, 0.4, 0.001);
    geometry::TrihedronAt at;
    const QString without = geometry::readoutValues(local, at);
    at.roundTrip = &trip;
    const QString values = geometry::readoutValues(local, at);
    for (const QString& part : said) {
        QVERIFY2(values.contains(part), qPrintable(values));
        QVERIFY(!without.contains(part));
    }
    for (const QString& part : unsaid)
        QVERIFY2(!values.contains(part), qPrintable(values));
    // The distance is the round trip's, to its two digits.
    const QString distance = values.section(QStringLiteral("largest distance "), 1).section(QLatin1Char(' '), 0, 0);
    bool number = false;
    QVERIFY(std::abs(distance.toDouble(&number) - trip.relativeDistance()) <= 0.05 * trip.relativeDistance() + 1e-300);
    QVERIFY(number);
}

// Whether a curve integrated from kappa and tau closes, as the readout
// says it: a whole circle closes, half of one misses by its diameter and
// a half turn (and 0.89 of its size, the box around it being 2 by 1), a
// turn of a helix by its pitch; any other curve says
// nothing of it.
void RoundTripTest::closureSentences_data()
{
    QTest::addColumn<CurvePtr>("curve");
    QTest::addColumn<QString>("said");
    const QString closes = QStringLiteral("Closes: the end meets the start within 1e-6 of its size and its frame "
                                          "within 1e-6 rad.");
    QTest::newRow("circle") << integratedCurve("1", "0", "2*pi") << closes;
    QTest::newRow("half circle") << integratedCurve("1", "0", "pi")
                                 << QStringLiteral("Does not close: the end misses the start by 2.0 (0.89 of its "
                                                   "size) and its frame by 3.1 rad.");
    // One turn of the helix of kappa = 1, tau = 0.5 is 2 pi / sqrt(1.25)
    // long and rises by its pitch 2 pi tau / (kappa^2 + tau^2) = 2.51; its
    // frame comes back as it was.
    QTest::newRow("one turn of a helix") << integratedCurve("1", "0.5", "2*pi/sqrt(1.25)")
                                         << QStringLiteral("Does not close: the end misses the start by 2.5 (0.84 "
                                                           "of its size) and its frame by ");
    QTest::newRow("start helix") << testsupport::startFamily(QStringLiteral("start helix")) << QString();
}

void RoundTripTest::closureSentences()
{
    QFETCH(CurvePtr, curve);
    QFETCH(QString, said);
    QVERIFY(curve);
    geometry::TrihedronAt at;
    at.ends = geometry::endMeetsStart(*curve);
    QCOMPARE(at.ends.given, !said.isEmpty());
    const QString values = geometry::readoutValues(geometry::localGeometry(*curve, 0.4, 0.001), at);
    if (said.isEmpty()) {
        QVERIFY2(!values.contains(QStringLiteral("close")), qPrintable(values));
        return;
    }
    QVERIFY2(values.contains(said), qPrintable(values));
    // Where it misses, the figures are the integrator's.
    if (!at.ends.closes) {
        const auto* kt = dynamic_cast<const geometry::KappaTauCurve*>(curve.get());
        QCOMPARE(at.ends.pointMiss, kt->solution().pointMiss());
        QVERIFY(at.ends.pointMiss > 1.0);
    }
}

QTEST_APPLESS_MAIN(RoundTripTest)
#include "test_roundtrip.moc"
