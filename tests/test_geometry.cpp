// The curve formulas, the colour ramp and (below) the local geometry
// estimates, without a display.
#include "geometry/curves.h"
#include "geometry/ramp.h"
#include "support/veccompare.h"

#include <QTest>

#include <cmath>
#include <functional>

using qglviewer::Vec;

namespace {

// The control points' start positions.
const Vec kA(0.0, -0.3, 0.0);
const Vec kB(0.0, 0.3, 0.0);

using Evaluator = std::function<Vec(const Vec&, const Vec&, double)>;

Evaluator evaluator(const QString& curve)
{
    if (curve == QLatin1String("sine"))
        return geometry::sineWave;
    if (curve == QLatin1String("loop"))
        return geometry::loop;
    if (curve == QLatin1String("spiral"))
        return geometry::spiral;
    return [](const Vec& a, const Vec& b, double t) { return geometry::helix(a, b, t, 0.1, 10.0); };
}

bool finite(const Vec& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

class GeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void curveAtStartPositions_data();
    void curveAtStartPositions();
    void helixKeepsItsRadiusAroundAnAxialChord();
    void helixSettingsOfNoEffect();
    void degenerateChords_data();
    void degenerateChords();
    void ramp_data();
    void ramp();
};

void GeometryTest::curveAtStartPositions_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("t");
    QTest::addColumn<Vec>("expected");

    QTest::newRow("sine 0 is A") << "sine" << 0.0 << kA;
    QTest::newRow("sine 1/8 crest") << "sine" << 0.125 << Vec(0.1, -0.225, 0.0);
    QTest::newRow("sine 1/2 crosses the chord") << "sine" << 0.5 << Vec(0.0, 0.0, 0.0);
    QTest::newRow("sine 1 is B") << "sine" << 1.0 << kB;
    QTest::newRow("sine before A") << "sine" << -0.001 << Vec(-0.001256604, -0.3006, 0.0);
    QTest::newRow("sine after B") << "sine" << 1.001 << Vec(0.001256604, 0.3006, 0.0);

    QTest::newRow("loop 0 is B") << "loop" << 0.0 << kB;
    QTest::newRow("loop 1/8") << "loop" << 0.125 << Vec(-0.1, 0.325, 0.0);
    QTest::newRow("loop 1/4") << "loop" << 0.25 << Vec(-0.2, 0.15, 0.0);
    QTest::newRow("loop 1 is A") << "loop" << 1.0 << kA;
    QTest::newRow("loop before B") << "loop" << -0.001 << Vec(-0.000007897, 0.299343396, 0.0);
    QTest::newRow("loop after A") << "loop" << 1.001 << Vec(-0.000007897, -0.299343396, 0.0);

    QTest::newRow("spiral 0 is the origin") << "spiral" << 0.0 << Vec(0.0, 0.0, 0.0);
    QTest::newRow("spiral 1/8") << "spiral" << 0.125 << Vec(0.075, 0.0, 0.0);
    QTest::newRow("spiral 1/2") << "spiral" << 0.5 << Vec(0.0, 0.3, 0.0);
    QTest::newRow("spiral 1 is B - A, not B") << "spiral" << 1.0 << Vec(0.0, 0.6, 0.0);
    QTest::newRow("spiral winds back through the origin") << "spiral" << -0.001 << Vec(0.00000754, -0.000599953, 0.0);
    QTest::newRow("spiral after its end") << "spiral" << 1.001 << Vec(0.007547164, 0.600552579, 0.0);

    QTest::newRow("helix 0") << "helix" << 0.0 << Vec(0.1, -0.3, 0.0);
    QTest::newRow("helix 1/8") << "helix" << 0.125 << Vec(0.0, -0.225, 0.1);
    QTest::newRow("helix 1") << "helix" << 1.0 << Vec(0.1, 0.3, 0.0);
    QTest::newRow("helix before A") << "helix" << -0.001 << Vec(0.099802673, -0.3006, -0.006279052);
    QTest::newRow("helix after B") << "helix" << 1.001 << Vec(0.099802673, 0.3006, 0.006279052);
}

void GeometryTest::curveAtStartPositions()
{
    QFETCH(QString, curve);
    QFETCH(double, t);
    QFETCH(Vec, expected);
    // The wave's amplitude is a float constant: rounding shows at 1e-9.
    QCOMPARE_VEC(evaluator(curve)(kA, kB, t), expected, 1e-8);
}

void GeometryTest::helixKeepsItsRadiusAroundAnAxialChord()
{
    // With the chord along y the helix is a true circular helix: every point
    // lies at distance r from the chord and advances evenly along it.
    for (double t = 0.0; t <= 1.0; t += 0.0371) {
        const Vec p = geometry::helix(kA, kB, t, 0.15, 7.0);
        QVERIFY(std::abs(std::hypot(p.x, p.z) - 0.15) < 1e-12);
        QVERIFY(std::abs(p.y - (-0.3 + 0.6 * t)) < 1e-12);
    }
}

void GeometryTest::helixSettingsOfNoEffect()
{
    const Vec a(0.1, -0.2, 0.3);
    const Vec b(-0.2, 0.4, 0.1);
    for (double t : {0.0, 0.3, 0.77, 1.0}) {
        const Vec chord = a + t * (b - a);
        QCOMPARE_VEC(geometry::helix(a, b, t, 0.1, 0.0), chord + Vec(0.1, 0.0, 0.0), 1e-12);
        QCOMPARE_VEC(geometry::helix(a, b, t, 0.0, 10.0), chord, 1e-12);
    }
}

void GeometryTest::degenerateChords_data()
{
    QTest::addColumn<Vec>("a");
    QTest::addColumn<Vec>("b");
    QTest::newRow("coincident points") << Vec(0.1, 0.2, 0.3) << Vec(0.1, 0.2, 0.3);
    QTest::newRow("B straight above A") << Vec(0.1, 0.2, -0.2) << Vec(0.1, 0.2, 0.4);
}

void GeometryTest::degenerateChords()
{
    QFETCH(Vec, a);
    QFETCH(Vec, b);
    const Vec d = b - a;
    for (double t = -0.001; t <= 1.001; t += 0.01) {
        // No horizontal perpendicular: the wave lies on its chord.
        QCOMPARE_VEC(geometry::sineWave(a, b, t), a + t * d, 1e-12);
        // The spiral runs back and forth along d through the origin.
        QCOMPARE_VEC(geometry::spiral(a, b, t), t * std::cos(12.56637061436 * t) * d, 1e-12);
        // Loop and helix keep their circles, about the chord point.
        const Vec loopCentre = t * a + (1.0 - t) * b - Vec(0.1, 0.0, 0.0);
        QVERIFY(std::abs((geometry::loop(a, b, t) - loopCentre).norm() - 0.1) < 1e-7);
        QVERIFY(std::abs((geometry::helix(a, b, t, 0.05, 3.0) - (a + t * d)).norm() - 0.05) < 1e-12);
        QVERIFY(finite(geometry::sineWave(a, b, t)));
    }
}

void GeometryTest::ramp_data()
{
    QTest::addColumn<float>("t");
    QTest::addColumn<bool>("white");
    QTest::newRow("0") << 0.0f << false;
    QTest::newRow("0.2") << 0.2f << false;
    QTest::newRow("0.25") << 0.25f << true;
    QTest::newRow("0.5") << 0.5f << true;
    QTest::newRow("0.75") << 0.75f << true;
    QTest::newRow("1") << 1.0f << false;
    // The floats nearest the band limits, compared in double: 0.23f and
    // 0.73f lie just above their limits, 0.52f and 0.77f just below theirs
    // (all inside a band); 0.27f lies just above, 0.48f just below (outside).
    QTest::newRow("nearest 0.23") << 0.23f << true;
    QTest::newRow("nearest 0.27") << 0.27f << false;
    QTest::newRow("nearest 0.48") << 0.48f << false;
    QTest::newRow("nearest 0.52") << 0.52f << true;
    QTest::newRow("nearest 0.73") << 0.73f << true;
    QTest::newRow("nearest 0.77") << 0.77f << true;
}

void GeometryTest::ramp()
{
    QFETCH(float, t);
    QFETCH(bool, white);
    const geometry::Rgb colour = geometry::rampColor(t);
    if (white) {
        QCOMPARE(colour.r, 1.0f);
        QCOMPARE(colour.g, 1.0f);
        QCOMPARE(colour.b, 1.0f);
    } else {
        QCOMPARE(colour.r, t);
        QCOMPARE(colour.g, t);
        QCOMPARE(colour.b, 0.5f);
    }
}

QTEST_APPLESS_MAIN(GeometryTest)
#include "test_geometry.moc"
