// The curve formulas, the colour ramp and (below) the local geometry
// estimates, without a display.
#include "geometry/arclength.h"
#include "geometry/arclengthcurve.h"
#include "geometry/constants.h"
#include "geometry/curves.h"
#include "geometry/formulacurve.h"
#include "geometry/localgeometry.h"
#include "geometry/frenet.h"
#include "geometry/ramp.h"
#include "geometry/ribbon.h"
#include "geometry/vecmath.h"
#include "support/veccompare.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using qglviewer::Vec;

namespace {

// The control points' start positions.
const Vec kA = geometry::startPosition(0);
const Vec kB = geometry::startPosition(1);

std::unique_ptr<geometry::Curve> family(const QString& curve, const Vec& a = kA, const Vec& b = kB)
{
    if (curve == QLatin1String("sine"))
        return std::make_unique<geometry::SineWave>(a, b);
    if (curve == QLatin1String("loop"))
        return std::make_unique<geometry::Loop>(a, b);
    if (curve == QLatin1String("spiral"))
        return std::make_unique<geometry::Spiral>(a, b);
    return std::make_unique<geometry::Helix>(a, b, 0.1, 10.0);
}

// A curve that notes the range of parameters it was asked for.
class Recording final : public geometry::Curve {
public:
    explicit Recording(const geometry::Curve& inner)
        : inner(inner)
    {
    }
    geometry::Jet jet(double t) const override
    {
        first = std::min(first, t);
        last = std::max(last, t);
        return inner.jet(t);
    }
    mutable double first = 2.0;
    mutable double last = -2.0;

private:
    const geometry::Curve& inner;
};

// A curve that stands still at one point.
class Still final : public geometry::Curve {
public:
    geometry::Jet jet(double) const override { return {Vec(0.1, 0.2, 0.3), Vec(), Vec(), Vec()}; }
};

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

    void frenetBaseOnAHelix();
    void osculatingCircleOfACircle();
    void frenetBaseUndefined_data();
    void frenetBaseUndefined();
    void circleStrip_data();
    void circleStrip();
    void circleStripOfANullAxisIsEmpty();

    void ribbonSpansItsInterval();
    void ribbonRangeIsClamped_data();
    void ribbonRangeIsClamped();
    void ribbonLiesInThePlaneOfAPlaneCurve();
    void ribbonTwistsAtTheHelixTorsion();
    void ribbonOfAStraightOrCollapsedCurveIsEmpty();

    void cursorRunsOverTheParameter();
    void arcLengthOfKnownCurves_data();
    void arcLengthOfKnownCurves();
    void arcLengthBothWays();
    void arcLengthParameter_data();
    void arcLengthParameter();
    void arcLengthParameterRefused();
};

namespace {

// A helix about the y axis through the start positions: radius r, n turns
// over t in [0, 1]; its curvature r/(r^2 + c^2) and torsion -c/(r^2 + c^2)
// with c its rise per radian: it turns left-handed about its axis.
struct Helix {
    double r = 0.1;
    double n = 10.0;
    geometry::Helix curve() const { return geometry::Helix(kA, kB, r, n); }
    Vec operator()(double t) const { return curve().point(t); }
    double rise() const { return 0.6 / (6.28318530718 * n); }
    double curvature() const { return r / (r * r + rise() * rise()); }
    double torsion() const { return -rise() / (r * r + rise() * rise()); }
};

geometry::FrenetBase baseAt(const geometry::Curve& curve, double t)
{
    return geometry::frenetBaseAt(curve, t, geometry::kStep);
}

} // namespace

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
    QCOMPARE_VEC(family(curve)->point(t), expected, 1e-8);
}

void GeometryTest::helixKeepsItsRadiusAroundAnAxialChord()
{
    // With the chord along y the helix is a true circular helix: every point
    // lies at distance r from the chord and advances evenly along it.
    for (double t = 0.0; t <= 1.0; t += 0.0371) {
        const Vec p = geometry::Helix(kA, kB, 0.15, 7.0).point(t);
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
        QCOMPARE_VEC(geometry::Helix(a, b, 0.1, 0.0).point(t), chord + Vec(0.1, 0.0, 0.0), 1e-12);
        QCOMPARE_VEC(geometry::Helix(a, b, 0.0, 10.0).point(t), chord, 1e-12);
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
        QCOMPARE_VEC(family("sine", a, b)->point(t), a + t * d, 1e-12);
        // The spiral runs back and forth along d through the origin.
        QCOMPARE_VEC(family("spiral", a, b)->point(t), t * std::cos(12.56637061436 * t) * d, 1e-12);
        // Loop and helix keep their circles, about the chord point.
        const Vec loopCentre = t * a + (1.0 - t) * b - Vec(0.1, 0.0, 0.0);
        QVERIFY(std::abs((family("loop", a, b)->point(t) - loopCentre).norm() - 0.1) < 1e-7);
        QVERIFY(std::abs((geometry::Helix(a, b, 0.05, 3.0).point(t) - (a + t * d)).norm() - 0.05) < 1e-12);
        QVERIFY(geometry::isFinite(family("sine", a, b)->point(t)));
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
    // On a white page a mark is a grey that shows; the rest is as on grey.
    const geometry::Rgb onWhite = geometry::rampColor(t, true);
    if (white) {
        QCOMPARE(colour.r, 1.0f);
        QCOMPARE(colour.g, 1.0f);
        QCOMPARE(colour.b, 1.0f);
        QVERIFY(onWhite.r < 0.7f && onWhite.r == onWhite.g && onWhite.g == onWhite.b);
    } else {
        QCOMPARE(colour.r, t);
        QCOMPARE(colour.g, t);
        QCOMPARE(colour.b, 0.5f);
        QVERIFY(onWhite.r == colour.r && onWhite.g == colour.g && onWhite.b == colour.b);
    }
}

void GeometryTest::frenetBaseOnAHelix()
{
    const Helix helix;
    for (double t : {0.0, 0.13, 0.5, 0.871, 1.0}) {
        const geometry::FrenetBase base = baseAt(helix.curve(), t);
        QVERIFY(base.defined);
        QVERIFY(std::abs(base.curvature / helix.curvature() - 1.0) < 1e-4);
        QVERIFY(std::abs(base.tangent.norm() - 1.0) < 1e-12);
        QVERIFY(std::abs(base.normal.norm() - 1.0) < 1e-12);
        // Orthonormal by construction.
        QVERIFY(std::abs(base.tangent * base.normal) < 1e-12);
        QVERIFY(std::abs(base.binormal * base.tangent) < 1e-12);
        QVERIFY(std::abs(base.binormal * base.normal) < 1e-12);
        // The normal points at the helix' axis, the tangent the way t grows.
        const Vec p = helix(t);
        QCOMPARE_VEC(base.normal, -Vec(p.x, 0.0, p.z) / helix.r, 0.05);
        QVERIFY(base.tangent * (helix(t + 0.01) - p) > 0.0);
    }
}

void GeometryTest::osculatingCircleOfACircle()
{
    // With both control points at one place the Loop is a circle of radius
    // 0.1 centred 0.1 in -x from them.
    const Vec a(0.3, 0.1, -0.2);
    const geometry::Loop loop(a, a);
    auto circle = [&loop](double t) { return loop.point(t); };
    const Vec centre = a - Vec(0.1, 0.0, 0.0);
    for (double t : {0.0, 0.2, 0.61}) {
        const geometry::FrenetBase base = baseAt(loop, t);
        QVERIFY(base.defined);
        QVERIFY(std::abs(1.0 / base.curvature - 0.1) < 1e-5);
        const geometry::CircleSpec osculating = geometry::osculatingCircle(base, float(1.0 / base.curvature));
        QVERIFY(osculating.defined);
        QCOMPARE_VEC(osculating.centre, centre, 1e-5);
        QVERIFY(std::abs(osculating.axis.norm() - 0.1) < 1e-5);
        // The circle lies in the curve's plane, z = a.z, and passes through
        // the cursor point.
        const std::vector<Vec> strip = geometry::circleStrip(osculating.centre, osculating.axis, 500);
        QCOMPARE(int(strip.size()), 501);
        for (const Vec& v : strip)
            QVERIFY(std::abs(v.z - a.z) < 1e-6);
        const Vec fromCentre = circle(t) - osculating.centre;
        QVERIFY(std::abs(fromCentre.norm() - osculating.axis.norm()) < 1e-5);
        QVERIFY(std::abs(fromCentre * osculating.axis) < 1e-9);
    }
    // The slider's radius instead of the computed one.
    const geometry::FrenetBase base = baseAt(loop, 0.3);
    const geometry::CircleSpec wide = geometry::osculatingCircle(base, 0.5f);
    QCOMPARE_VEC(wide.centre, circle(0.3) + 0.5 * base.normal, 1e-12);
    QVERIFY(std::abs(wide.axis.norm() - 0.5) < 1e-4);
}

void GeometryTest::frenetBaseUndefined_data()
{
    // Five samples, from t + 2h down to t - 2h.
    QTest::addColumn<QVector<Vec>>("samples");
    const Helix flat{0.1, 0.0}; // no turns: the chord shifted by r, straight
    auto around = [](const Helix& helix, double t) {
        const double h = geometry::kStep;
        return QVector<Vec>{helix(t + 2 * h), helix(t + h), helix(t), helix(t - h), helix(t - 2 * h)};
    };
    const Vec p(0.1, 0.1, 0.1);
    QTest::newRow("exactly straight")
        << QVector<Vec>{Vec(0.4, 0.3, 0.2), Vec(0.3, 0.2, 0.1), Vec(0.2, 0.1, 0.0), Vec(0.1, 0.0, -0.1), Vec(0.0, -0.1, -0.2)};
    QTest::newRow("straight up to rounding") << around(flat, 0.3731);
    QTest::newRow("coincident samples") << QVector<Vec>{p, p, p, p, p};
    QTest::newRow("not finite") << QVector<Vec>{Vec(0.4, 0.2, 0.0), Vec(NAN, 0.2, 0.1), Vec(0.2, 0.1, 0.0),
                                                Vec(0.1, 0.0, 0.3), Vec(0.0, 0.0, 0.4)};
}

void GeometryTest::frenetBaseUndefined()
{
    QFETCH(QVector<Vec>, samples);
    const geometry::FrenetBase base = geometry::frenetBase(samples[0], samples[1], samples[2], samples[3], samples[4]);
    QVERIFY(!base.defined);
    QVERIFY(!geometry::osculatingCircle(base, 1.0f).defined);
    // The circle through the middle three is undefined there too.
    QVERIFY(!geometry::circleBase(samples[1], samples[2], samples[3]).defined);
}

void GeometryTest::circleStrip_data()
{
    QTest::addColumn<Vec>("axis");
    QTest::newRow("along z") << Vec(0.0, 0.0, 0.3);
    QTest::newRow("tilted") << Vec(0.2, -0.1, 0.05);
    QTest::newRow("along (1, 1, 1)") << Vec(0.2, 0.2, 0.2);
    QTest::newRow("against (1, 1, 1)") << Vec(-2.0, -2.0, -2.0);
    QTest::newRow("almost (1, 1, 1)") << Vec(0.2, 0.2, 0.2 + 1e-12);
}

void GeometryTest::circleStrip()
{
    QFETCH(Vec, axis);
    const Vec centre(0.1, -0.2, 0.3);
    const std::vector<Vec> strip = geometry::circleStrip(centre, axis, 500);
    QCOMPARE(int(strip.size()), 501);
    const double rho = axis.norm();
    for (const Vec& v : strip) {
        QVERIFY(std::abs((v - centre).norm() - rho) < 1e-9 * std::max(1.0, rho));
        QVERIFY(std::abs((v - centre) * axis) < 1e-9 * std::max(1.0, rho * rho));
    }
    // Closed, and turning right-handed about the axis.
    QVERIFY((strip.back() - strip.front()).norm() < 1e-4 * rho);
    QVERIFY((((strip[1] - centre) ^ (strip[2] - centre)) * axis) > 0.0);
}

void GeometryTest::circleStripOfANullAxisIsEmpty()
{
    QVERIFY(geometry::circleStrip(Vec(0.1, 0.2, 0.3), Vec(0.0, 0.0, 0.0), 500).empty());
    QVERIFY(geometry::circleStrip(Vec(0.1, 0.2, 0.3), Vec(NAN, 0.0, 1.0), 500).empty());
}

void GeometryTest::ribbonSpansItsInterval()
{
    const Helix helix;
    const geometry::RibbonRange range = geometry::ribbonRange(0.5f, 0.05);
    const auto samples = geometry::ribbonSamples(helix.curve(), range, geometry::kStep);
    QCOMPARE(int(samples.size()), 100);
    QCOMPARE_VEC(samples.front().point, helix(0.451), 1e-4);
    QCOMPARE_VEC(samples.back().point, helix(0.550), 1e-4);
    for (const geometry::RibbonSample& s : samples) {
        QVERIFY(std::abs(s.normal.norm() - 1.0) < 1e-12);
        QVERIFY(std::abs(s.binormal * s.normal) < 1e-12);
    }
}

void GeometryTest::ribbonRangeIsClamped_data()
{
    QTest::addColumn<float>("alpha");
    QTest::addColumn<double>("length");
    QTest::addColumn<float>("lo");
    QTest::addColumn<float>("hi");
    QTest::addColumn<double>("lastEvaluation");
    QTest::newRow("at the start") << 0.0f << 0.3 << 0.0f << 0.3f << 0.301;
    QTest::newRow("at the end") << 1.0f << 0.3 << 0.7f << 1.0f << 1.001;
    QTest::newRow("longer than the curve") << 0.4f << 1.0 << 0.0f << 1.0f << 1.001;
}

void GeometryTest::ribbonRangeIsClamped()
{
    QFETCH(float, alpha);
    QFETCH(double, length);
    QFETCH(float, lo);
    QFETCH(float, hi);
    QFETCH(double, lastEvaluation);
    const geometry::RibbonRange range = geometry::ribbonRange(alpha, length);
    QVERIFY(std::abs(range.lo - lo) < 1e-6f);
    QVERIFY(std::abs(range.hi - hi) < 1e-6f);
    const Helix helix;
    const geometry::Helix curve = helix.curve();
    const Recording recording(curve);
    const auto samples = geometry::ribbonSamples(recording, range, geometry::kStep);
    // The estimate at each pair takes the samples two steps either side:
    // the evaluations reach one step beyond the band's first and last.
    QVERIFY(std::abs(recording.first - (lo - 0.001)) < 1e-6);
    QVERIFY(std::abs(recording.last - (lastEvaluation + 0.001)) < 1e-4);
    QCOMPARE_VEC(samples.front().point, helix(lo + 0.001), 1e-4);
}

void GeometryTest::ribbonLiesInThePlaneOfAPlaneCurve()
{
    const geometry::SineWave wave(kA, kB);
    const auto samples = geometry::ribbonSamples(wave, geometry::ribbonRange(0.5f, 1.0), geometry::kStep);
    QVERIFY(samples.size() > 900);
    int left = 0;
    for (const geometry::RibbonSample& s : samples) {
        QVERIFY(std::abs(s.normal.z) < 1e-9);
        QVERIFY(std::abs(s.binormal.x) < 1e-9 && std::abs(s.binormal.y) < 1e-9);
        QVERIFY(std::abs(s.binormal.z) > 0.99);
        left += s.normal.x < 0.0 ? 1 : 0;
    }
    // The normal changes sides at the inflections.
    QVERIFY(left > 100 && left < int(samples.size()) - 100);
}

void GeometryTest::ribbonTwistsAtTheHelixTorsion()
{
    // The binormal turns at the torsion rate, dB/ds = -tau N: measured with
    // its sign on the band's own samples, against the helix' closed form
    // (negative: the helix is left-handed).
    for (double n : {2.0, 10.0}) {
        const Helix helix{0.1, n};
        const auto samples = geometry::ribbonSamples(helix.curve(), geometry::ribbonRange(0.5f, 0.2), geometry::kStep);
        QVERIFY(samples.size() > 300);
        QVERIFY(helix.torsion() < 0.0);
        for (std::size_t i = 0; i + 1 < samples.size(); i += 37) {
            const double ds = (samples[i + 1].point - samples[i].point).norm();
            const double tau = -((samples[i + 1].binormal - samples[i].binormal) * samples[i].normal) / ds;
            QVERIFY2(std::abs(tau / helix.torsion() - 1.0) < 0.01, qPrintable(QString::number(tau)));
        }
    }
}

void GeometryTest::ribbonOfAStraightOrCollapsedCurveIsEmpty()
{
    const Helix straight{0.1, 0.0};
    QVERIFY(geometry::ribbonSamples(straight.curve(), geometry::ribbonRange(0.5f, 1.0), geometry::kStep).empty());
    QVERIFY(geometry::ribbonSamples(Still(), geometry::ribbonRange(0.5f, 1.0), geometry::kStep).empty());
    // A negative length covers nothing.
    QVERIFY(geometry::ribbonSamples(Helix().curve(), geometry::ribbonRange(0.5f, -0.2), geometry::kStep).empty());
}

namespace {

// r(t) = (t, t^2, 0) over a range of one's own, with its jet.
class Parabola final : public geometry::Curve {
public:
    Parabola(double from, double to)
        : Curve(geometry::Parameter{QStringLiteral("t"), from, to})
    {
    }
    geometry::Jet jet(double t) const override
    {
        return {Vec(t, t * t, 0.0), Vec(1.0, 2.0 * t, 0.0), Vec(0.0, 2.0, 0.0), Vec()};
    }
};

// The parabola's arc length from 0 to t.
double parabolaLength(double t)
{
    return 0.5 * t * std::sqrt(1.0 + 4.0 * t * t) + 0.25 * std::asinh(2.0 * t);
}

} // namespace

void GeometryTest::cursorRunsOverTheParameter()
{
    const Parabola parabola(-1.0, 2.0);
    QCOMPARE(parabola.parameter().at(0.0), -1.0);
    QCOMPARE(parabola.parameter().at(1.0), 2.0);
    QCOMPARE_VEC(parabola.pointAtCursor(0.5), Vec(0.5, 0.25, 0.0), 1e-15);
    // Derivatives in the cursor's u are those in t times dt/du = 3.
    const geometry::Jet j = parabola.jetAtCursor(0.5);
    QCOMPARE_VEC(j.d1, Vec(3.0, 3.0, 0.0), 1e-15);
    QCOMPARE_VEC(j.d2, Vec(0.0, 18.0, 0.0), 1e-15);
    // A family's own parameter is the cursor's.
    const geometry::SineWave wave(kA, kB);
    for (double u : {-0.002, 0.0, 0.37, 1.0, 1.002})
        QCOMPARE_VEC(wave.pointAtCursor(u), wave.point(u), 0.0);
}

void GeometryTest::arcLengthOfKnownCurves_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("length");
    // A circular helix about the chord: each turn 2 pi r around, the chord's
    // 0.6 along; at 99 turns the speed turns over 99 times.
    for (const double n : {1.0, 10.0, 99.0})
        QTest::newRow(qPrintable(QStringLiteral("helix, %1 turns").arg(n)))
            << QStringLiteral("helix %1").arg(n) << std::hypot(0.6, 6.28318530718 * n * 0.1);
    // Both control points at one place: the loop is two turns of its circle.
    QTest::newRow("loop on one point") << "circle" << 2.0 * 6.28318530718 * 0.1;
    QTest::newRow("parabola over [-1, 2]") << "parabola" << parabolaLength(2.0) - parabolaLength(-1.0);
}

void GeometryTest::arcLengthOfKnownCurves()
{
    QFETCH(QString, curve);
    QFETCH(double, length);
    std::unique_ptr<geometry::Curve> c;
    if (curve.startsWith(QLatin1String("helix")))
        c = std::make_unique<geometry::Helix>(kA, kB, 0.1, curve.mid(6).toDouble());
    else if (curve == QLatin1String("circle"))
        c = std::make_unique<geometry::Loop>(kA, kA);
    else
        c = std::make_unique<Parabola>(-1.0, 2.0);
    const geometry::ArcLength& s = c->arcLength();
    QVERIFY(s.complete());
    QVERIFY2(std::abs(s.total() / length - 1.0) < 1e-10, qPrintable(QString::number(s.total(), 'g', 17)));
    // Worked out once: the same object each time it is asked.
    QCOMPARE(&c->arcLength(), &s);
}

void GeometryTest::arcLengthBothWays()
{
    const Parabola parabola(-1.0, 2.0);
    const geometry::ArcLength& s = parabola.arcLength();
    for (double t : {-1.0, -0.731, 0.0, 0.0001, 0.5, 1.37, 2.0}) {
        const double expected = parabolaLength(t) - parabolaLength(-1.0);
        QVERIFY2(std::abs(s.at(t) - expected) < 1e-10 * s.total(), qPrintable(QString::number(t)));
        QVERIFY2(std::abs(s.parameterAt(expected) - t) < 1e-9, qPrintable(QString::number(s.parameterAt(expected))));
    }
    // Outside the range both ways clamp to its ends.
    QCOMPARE(s.at(-5.0), 0.0);
    QCOMPARE(s.parameterAt(s.total() * 2.0), 2.0);
    // A curve that stands still has no length, and every s is its start.
    const Still still;
    QCOMPARE(still.arcLength().total(), 0.0);
    QCOMPARE(still.arcLength().parameterAt(0.3), 0.0);
}

namespace {

// A curve for the arc length rows: a family at the start positions, or an
// own formula.
std::shared_ptr<const geometry::Curve> measured(const QString& curve)
{
    if (curve.startsWith(QLatin1String("own "))) {
        const QStringList f = curve.mid(4).split(QLatin1Char(';'));
        return geometry::FormulaCurve::compile({f[0], f[1], f[2], f[3], f[4]}, kA, kB, nullptr);
    }
    return family(curve);
}

// The unit normal of the base at its parameter t, from r' and r'' alone.
Vec principalNormal(const geometry::Jet& j)
{
    Vec b = j.d1 ^ j.d2;
    b.normalize();
    Vec t = j.d1;
    t.normalize();
    return b ^ t;
}

} // namespace

void GeometryTest::arcLengthParameter_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("length"); // in closed form; 0 where none is written here
    QTest::newRow("sine wave") << "sine" << 0.0;
    QTest::newRow("loop") << "loop" << 0.0;
    QTest::newRow("spiral") << "spiral" << 0.0;
    QTest::newRow("helix") << "helix" << std::hypot(0.6, 6.28318530718 * 10.0 * 0.1);
    // The twisted cubic's arc and the same arc traced through t^3: both
    // regular, at very different speeds.
    QTest::newRow("own twisted cubic") << "own 0.3*t;0.3*t^2;0.3*t^3;0.5;1.5" << 0.0;
    QTest::newRow("own twisted cubic in t^3") << "own 0.3*t^3;0.3*t^6;0.3*t^9;0.5^(1/3);1.5^(1/3)" << 0.0;
    QTest::newRow("own conical helix") << "own t*cos(6*t);t*sin(6*t);t;0.2;1" << 0.0;
}

void GeometryTest::arcLengthParameter()
{
    QFETCH(QString, curve);
    QFETCH(double, length);
    const std::shared_ptr<const geometry::Curve> base = measured(curve);
    QVERIFY(base != nullptr);
    QVERIFY(geometry::ArcLengthCurve::possible(*base));
    const geometry::ArcLengthCurve arc(base);
    const double total = base->arcLength().total();
    QCOMPARE(arc.parameter().name, QStringLiteral("s"));
    QCOMPARE(arc.parameter().from, 0.0);
    QCOMPARE(arc.parameter().to, total);
    QVERIFY(arc.parameter().arcLength);
    if (length > 0.0)
        QVERIFY2(std::abs(total / length - 1.0) < 1e-9, qPrintable(QString::number(total, 'g', 17)));
    // The base's parameter at s is where the base's own arc length is s
    // again, and the same point; the ends are the range's ends.
    QCOMPARE(arc.baseParameter(0.0), base->parameter().from);
    QVERIFY(std::abs(arc.baseParameter(total) - base->parameter().to) < 1e-12);
    for (int i = 0; i <= 97; ++i) {
        const double s = total * i / 97.0;
        const double t = arc.baseParameter(s);
        QVERIFY2(std::abs(base->arcLength().at(t) - s) < 1e-9 * total, qPrintable(QString::number(s)));
        QCOMPARE_VEC(arc.point(s), base->point(t), 1e-15);
    }
    // Asked for its own arc length, the curve in s gives s back.
    QVERIFY(std::abs(arc.arcLength().total() / total - 1.0) < 1e-9);
    for (double s : {0.0, 0.3 * total, 0.77 * total})
        QVERIFY(std::abs(arc.arcLength().at(s) - s) < 1e-9 * total);
    for (double u : {0.0, 0.013, 0.25, 0.5, 0.731, 0.999, 1.0}) {
        const double s = arc.parameter().at(u);
        const double t = arc.baseParameter(s);
        const geometry::Jet j = arc.jet(s);
        const geometry::Jet b = base->jet(t);
        const QByteArray at = QByteArray::number(u);
        // Unit speed, and r'' is the curvature times the base's normal.
        QVERIFY2(std::abs(j.d1.norm() - 1.0) < 1e-9, at);
        const double baseU = (t - base->parameter().from) / base->parameter().length();
        const geometry::ExactGeometry mine = geometry::exactGeometry(arc, u, 0.001);
        const geometry::ExactGeometry theirs = geometry::exactGeometry(*base, baseU, 0.001);
        QVERIFY2(mine.curvatureKnown && theirs.curvatureKnown, at);
        // (At an inflection, no normal: r'' is null.)
        const Vec expected = theirs.curvature > 0.0 ? theirs.curvature * principalNormal(b) : Vec();
        QVERIFY2((j.d2 - expected).norm() < 1e-8 * std::max(1.0, theirs.curvature), at);
        // r''' = -kappa^2 T + kappa' N + kappa tau B, kappa' by a central
        // difference of the base's curvature over +/- 1e-5 in s.
        if (theirs.curvature > 0.0) {
            const Vec n = principalNormal(b);
            const Vec t1 = j.d1 / j.d1.norm();
            const double k = theirs.curvature;
            auto curvatureAt = [&](double ds) {
                const double bt = arc.baseParameter(s + ds);
                return geometry::exactGeometry(*base, (bt - base->parameter().from) / base->parameter().length(), 0.001)
                    .curvature;
            };
            const double rate = (curvatureAt(1e-5) - curvatureAt(-1e-5)) / 2e-5;
            QVERIFY2(std::abs(j.d3 * t1 + k * k) < 1e-7 * k * k, at);
            QVERIFY2(std::abs(j.d3 * (t1 ^ n) - k * theirs.torsion) < 1e-7 * k * std::max(k, std::abs(theirs.torsion)), at);
            QVERIFY2(std::abs(j.d3 * n - rate) < 1e-4 * std::max(k * k, std::abs(rate)),
                     qPrintable(QStringLiteral("%1: %2 against %3").arg(u).arg(j.d3 * n, 0, 'g', 17).arg(rate, 0, 'g', 17)));
        }
        // Curvature and torsion are the point's, whatever its parameter.
        QVERIFY2(std::abs(mine.curvature - theirs.curvature) <= 1e-9 * theirs.curvature, at);
        QVERIFY2(mine.torsionKnown == theirs.torsionKnown, at);
        QVERIFY2(std::abs(mine.torsion - theirs.torsion) <= 1e-8 * std::max(std::abs(theirs.torsion), theirs.curvature),
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(u).arg(mine.torsion, 0, 'g', 17).arg(theirs.torsion, 0, 'g', 17)));
    }
    // Past the ends the curve goes on at unit speed, so that the estimates
    // there, which sample beyond the ends, keep their accuracy.
    for (double s : {-0.002 * total, total * 1.002}) {
        const geometry::Jet j = arc.jet(s);
        QVERIFY(geometry::isFinite(j.point));
        QVERIFY2(std::abs(j.d1.norm() - 1.0) < 1e-9, qPrintable(QString::number(s)));
    }
    for (double u : {0.0, 1.0}) {
        const geometry::LocalGeometry local = geometry::localGeometry(arc, u, 0.001);
        if (local.exact.shape != geometry::Shape::Curved)
            continue; // the sine wave's ends are inflections
        QVERIFY(local.estimate.defined);
        QVERIFY2(std::abs(local.estimate.curvature / local.exact.curvature - 1.0) < 1e-4,
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(u).arg(local.estimate.curvature).arg(local.exact.curvature)));
    }
}

void GeometryTest::arcLengthParameterRefused()
{
    // No length to run over: a curve that stands still, and an own curve
    // with no point on part of its range.
    QVERIFY(!geometry::ArcLengthCurve::possible(Still()));
    const auto half = geometry::FormulaCurve::compile({QStringLiteral("t"), QStringLiteral("sqrt(t - 0.5)"),
                                                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")},
                                                      kA, kB, nullptr);
    QVERIFY(half != nullptr);
    QVERIFY(!geometry::ArcLengthCurve::possible(*half));
}

QTEST_APPLESS_MAIN(GeometryTest)
#include "test_geometry.moc"
