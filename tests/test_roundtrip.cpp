// The round trip through the fundamental theorem of curves: a curve's
// exact kappa(s) and tau(s) integrated again from its start, against the
// curve itself.
#include "geometry/constants.h"
#include "geometry/curves.h"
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
    void straight();
    void noArcLength();
};

// Curves with kappa > 0 all along: the rebuilt curve is the curve.
void RoundTripTest::curved_data()
{
    QTest::addColumn<CurvePtr>("curve");
    QTest::newRow("start helix") << testsupport::startFamily(QStringLiteral("start helix"));
    QTest::newRow("twisted cubic") << testsupport::ownCurve("t", "t^2", "t^3", "0.2", "2");
    QTest::newRow("trefoil") << testsupport::ownCurve("sin(t) + 2*sin(2*t)", "cos(t) - 2*cos(2*t)", "-sin(3*t)", "0",
                                                      "2*pi");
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
          trip.endOrthonormality);
    QVERIFY2(trip.relativeDistance() < 1e-6, qPrintable(QString::number(trip.relativeDistance())));
    QVERIFY(trip.endOrthonormality < 1e-9);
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
          trip.relativeDistance(), trip.scale, trip.largestAt, trip.length, trip.endOrthonormality);
    QVERIFY(trip.relativeDistance() > 0.05);
    QVERIFY(trip.largestAt > first);
    QVERIFY(trip.endOrthonormality < 1e-9);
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
void RoundTripTest::noArcLength()
{
    const CurvePtr curve = testsupport::ownCurve("t", "sqrt(t)", "0", "-1", "1");
    QVERIFY(curve);
    const RoundTrip trip = geometry::roundTrip(curve);
    QVERIFY(!trip.done);
    QVERIFY(trip.rebuilt.empty());
}

QTEST_APPLESS_MAIN(RoundTripTest)
#include "test_roundtrip.moc"
