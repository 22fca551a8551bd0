// Frames along the curve without a display: the rotation-minimising frame
// against the exact minimum and a helix's closed form, the twist angle
// through inflections, total curvature and torsion and the holonomy against
// adaptive quadrature of the exact kappa and tau, and the curves that break
// the rules (a hole, a line, a cusp, a corner).
#include "geometry/constants.h"
#include "geometry/curves.h"
#include "geometry/formulacurve.h"
#include "geometry/frames.h"
#include "geometry/ribbon.h"
#include "geometry/vecmath.h"

#include "support/testcurves.h"
#include "support/veccompare.h"

#include <QTest>

#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <cmath>
#include <functional>
#include <memory>

using geometry::CurveFrames;
using geometry::Jet;
using geometry::Vec;

namespace {

const Vec kA = geometry::startPosition(0);
const Vec kB = geometry::startPosition(1);
constexpr double kPi = 3.14159265358979323846;
constexpr int kN = 1000;

using testsupport::CurvePtr;
using testsupport::ownCurve;

// Straight for |t| < 1/2 between two bends in planes at right angles:
// (t, (t + 1/2)^4, 0) before, (t, 0, (t - 1/2)^4) after. N is missing along
// the straight stretch and comes back a quarter turn from where it left.
class BentTwice final : public geometry::Curve {
public:
    BentTwice()
        : Curve(geometry::Parameter{QStringLiteral("t"), -1.0, 1.0, false})
    {
    }
    Jet jet(double t) const override
    {
        const double a = std::min(t + 0.5, 0.0);
        const double b = std::max(t - 0.5, 0.0);
        return {Vec(t, a * a * a * a, b * b * b * b), Vec(1.0, 4.0 * a * a * a, 4.0 * b * b * b),
                Vec(0.0, 12.0 * a * a, 12.0 * b * b), Vec(0.0, 24.0 * a, 24.0 * b)};
    }
};

// The curves of the tables, by name: families as the program starts with
// them, the own-curve examples, and a few more.
CurvePtr curveNamed(const QString& name)
{
    if (CurvePtr family = testsupport::startFamily(name))
        return family;
    if (name == QLatin1String("loop"))
        return std::make_shared<geometry::Loop>(kA, kB);
    if (name == QLatin1String("spiral"))
        return std::make_shared<geometry::Spiral>(kA, kB);
    if (name == QLatin1String("own helix"))
        return ownCurve("cos(t)", "sin(t)", "0.5*t", "0", "4*pi");
    if (name == QLatin1String("trefoil"))
        return ownCurve("0.1*(sin(t) + 2*sin(2*t))", "0.1*(cos(t) - 2*cos(2*t))", "-0.1*sin(3*t)", "0", "2*pi");
    if (name == QLatin1String("viviani"))
        return ownCurve("0.2*(1 + cos(t))", "0.2*sin(t)", "0.4*sin(t/2)", "-2*pi", "2*pi");
    if (name == QLatin1String("conical helix"))
        return ownCurve("Ax + (Bx - Ax)*t + 0.2*t*cos(12*pi*t)", "Ay + (By - Ay)*t", "Az + (Bz - Az)*t + 0.2*t*sin(12*pi*t)",
                   "0", "1");
    if (name == QLatin1String("twisted cubic"))
        return ownCurve("0.4*t", "0.4*t^2", "0.4*t^3", "-1", "1");
    if (name == QLatin1String("torus knot"))
        return ownCurve("0.1*(2 + cos(3*t))*cos(2*t)", "0.1*(2 + cos(3*t))*sin(2*t)", "0.1*sin(3*t)", "0", "2*pi");
    if (name == QLatin1String("circle"))
        return ownCurve("0.3*cos(t)", "0.3*sin(t)", "0", "0", "2*pi");
    if (name == QLatin1String("tilted circle"))
        return ownCurve("0.3*cos(t)", "0.18*sin(t)", "0.24*sin(t)", "0", "2*pi");
    if (name == QLatin1String("ellipse"))
        return ownCurve("0.3*cos(t)", "0.1*sin(t)", "0", "0", "2*pi");
    // Curvature through zero at t = 0 with torsion about it: N turns over.
    if (name == QLatin1String("twisted inflection"))
        return ownCurve("t", "t^3", "t^4", "-1", "1");
    if (name == QLatin1String("bent twice"))
        return std::make_shared<BentTwice>();
    return nullptr;
}

// kappa |r'| and tau |r'| from the jet in the curve's own parameter,
// written out here rather than taken from the program.
double curvatureRate(const Jet& j)
{
    const double speed = j.d1.norm();
    return (j.d1 ^ j.d2).norm() / (speed * speed);
}

double torsionRate(const Jet& j)
{
    const Vec c = j.d1 ^ j.d2;
    const double c2 = c * c;
    return c2 > 0.0 ? (c * j.d3) / c2 * j.d1.norm() : 0.0;
}

// The integral of rate over the curve's own parameter from `from` to `to`:
// adaptive Gauss-Kronrod (31 points, bisected where it must) on each of
// `panels` equal panels, so that a kink of |tau| costs a few levels only.
double quadrature(const geometry::Curve& curve, const std::function<double(const Jet&)>& rate, double from, double to,
                  int panels = 1)
{
    double sum = 0.0;
    for (int i = 0; i < panels; ++i) {
        const double a = from + (to - from) * i / panels;
        const double b = from + (to - from) * (i + 1) / panels;
        sum += boost::math::quadrature::gauss_kronrod<double, 31>::integrate(
            [&](double t) { return rate(curve.jet(t)); }, a, b, 10, 1e-12);
    }
    return sum;
}

double wholeQuadrature(const geometry::Curve& curve, const std::function<double(const Jet&)>& rate)
{
    return quadrature(curve, rate, curve.parameter().from, curve.parameter().to, 64);
}

double wrapped(double angle)
{
    double a = std::remainder(angle, 2.0 * kPi);
    if (a <= -kPi)
        a += 2.0 * kPi;
    return a;
}

bool null(const Vec& v)
{
    return !(v.norm() > 0.0);
}

// The angle about t1 from u0, carried to t1 by the least rotation that
// takes t0 to t1 (about t0 x t1), to u1: how much more a frame (t0, u0) ->
// (t1, u1) twists about the tangent than it must.
double excessTwist(const Vec& u0, const Vec& t0, const Vec& u1, const Vec& t1)
{
    Vec axis = t0 ^ t1;
    const double turn = std::atan2(axis.norm(), t0 * t1);
    Vec carried = u0;
    if (axis.norm() > 0.0) {
        axis.normalize();
        carried = geometry::turnedAbout(u0, axis, turn);
    }
    return geometry::angleAbout(carried, u1, t1);
}

// What the exact rotation-minimising frame leaves of excessTwist between
// t0 and t1 at the curve's own parameters a and b: U is carried along the
// tantrix's arc, not its great-circle chord, and the two differ by the
// area between them, the arc's turn L cubed times its geodesic curvature
// (tau / kappa) over 12, which is the step's integral of tau ds times L^2
// / 12 (taken here at the step's middle). It is of third order in the
// step: 2e-6 rad on the start helix at 1000 points, where the tantrix
// turns 0.062 rad a step, so the bound of 1e-6 is on what the frame twists
// beyond this.
double ownExcess(const geometry::Curve& curve, const Vec& t0, const Vec& t1, double a, double b)
{
    const double turn = std::atan2((t0 ^ t1).norm(), t0 * t1);
    return torsionRate(curve.jet(0.5 * (a + b))) * (b - a) * turn * turn / 12.0;
}

QByteArray number(double x)
{
    return QByteArray::number(x, 'g', 12);
}

} // namespace

class FramesTest : public QObject {
    Q_OBJECT
private slots:
    void minimisingFrame_data();
    void minimisingFrame();
    void helixTwistsAtItsTorsion_data();
    void helixTwistsAtItsTorsion();
    void throughAnInflection_data();
    void throughAnInflection();
    void totals_data();
    void totals();
    void holonomy_data();
    void holonomy();
    void curveWithAHole();
    void straightLine();
    void cusp_data();
    void cusp();
    void closedWithACorner();
    void noTurnoverAlongAStraightStretch();
    void jumpsOfTheTangent_data();
    void jumpsOfTheTangent();
    void holonomyWhereTheNormalsDoNotMeet();
    void reflectionAtCoincidentPoints();
    void twistBetweenGridPoints_data();
    void twistBetweenGridPoints();
    void minimisingRibbon_data();
    void minimisingRibbon();
};

void FramesTest::minimisingFrame_data()
{
    QTest::addColumn<QString>("curve");
    for (const char* name : {"start helix", "wide helix", "sine wave", "loop", "spiral", "trefoil", "viviani",
                             "conical helix", "twisted cubic", "torus knot", "twisted inflection", "bent twice"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Orthonormal all along, the twist angle the one between U and N, and
// turning about T no more than it must: between two samples, U_i carried
// by the least rotation that takes T_i to T_i+1 (about T_i x T_i+1) is
// compared with U_i+1, and the angle about T_i+1 between them measured
// (excessTwist). The exact rotation-minimising frame leaves a third-order
// term of its own there (ownExcess, up to 2e-6 rad a step on the start
// helix): the bound of 1e-6 is on what remains, the frame's own error.
void FramesTest::minimisingFrame()
{
    QFETCH(QString, curve);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const CurveFrames f = geometry::curveFrames(*c, kN);
    QCOMPARE(int(f.minimising.size()), kN + 1);
    double worstExcess = 0.0;
    for (int i = 0; i <= kN; ++i) {
        const Vec& u = f.minimising[std::size_t(i)];
        const Vec& t = f.tangent[std::size_t(i)];
        QVERIFY2(!null(u), qPrintable(QStringLiteral("no frame at %1").arg(i)));
        QVERIFY2(std::abs(u * t) <= 1e-9 && std::abs(u.norm() - 1.0) <= 1e-9,
                 "U . T " + number(u * t) + ", |U| " + number(u.norm()) + " at " + QByteArray::number(i));
        // The twist angle is the angle from U to N about T, on its own
        // branch, after a straight stretch too.
        if (std::isfinite(f.twist[std::size_t(i)])) {
            const double measured = geometry::angleAbout(u, f.normal[std::size_t(i)], t);
            QVERIFY2(std::abs(wrapped(f.twist[std::size_t(i)] - measured)) <= 1e-6,
                     "twist " + number(f.twist[std::size_t(i)]) + ", measured " + number(measured) + " at "
                         + QByteArray::number(i));
        }
        if (i == kN)
            break;
        const Vec& t1 = f.tangent[std::size_t(i) + 1];
        const double excess = excessTwist(u, t, f.minimising[std::size_t(i) + 1], t1)
                              - ownExcess(*c, t, t1, f.t[std::size_t(i)], f.t[std::size_t(i) + 1]);
        worstExcess = std::max(worstExcess, std::abs(excess));
    }
    QVERIFY2(worstExcess <= 1e-6, "twist beyond the least: " + number(worstExcess));
}

void FramesTest::helixTwistsAtItsTorsion_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("torsion");
    QTest::addColumn<double>("speed"); // |r'|, constant
    // The families' helix: radius r, w = 2 pi n radians over the chord of
    // 0.6 along +y, the circle in xz; (x, z, y) = (r cos, r sin, c angle)
    // with c = 0.6 / w is a right-handed helix in a left-handed order of
    // the axes, so its torsion is -c / (r^2 + c^2).
    for (const auto& [name, r, turns] : {std::tuple<const char*, double, double>{"start helix", 0.1, 10.0},
                                         {"wide helix", 0.2, 1.0}}) {
        const double w = 2.0 * kPi * turns;
        const double c = 0.6 / w;
        QTest::newRow(name) << QString::fromLatin1(name) << -c / (r * r + c * c) << std::sqrt(r * r + c * c) * w;
    }
    QTest::newRow("own helix") << QStringLiteral("own helix") << 0.5 / 1.25 << std::sqrt(1.25);
}

// The twist angle from U to N grows at tau per unit length, as the exact
// value says and as the frame carried along the samples measures it.
void FramesTest::helixTwistsAtItsTorsion()
{
    QFETCH(QString, curve);
    QFETCH(double, torsion);
    QFETCH(double, speed);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const CurveFrames f = geometry::curveFrames(*c, kN);
    QCOMPARE(f.twist[0], 0.0);
    double measured = 0.0;
    double lastMeasured = 0.0;
    for (int i = 1; i <= kN; ++i) {
        const std::size_t k = std::size_t(i);
        const double s = speed * (f.t[k] - f.t[0]);
        const double expected = torsion * s;
        const double angle = geometry::angleAbout(f.minimising[k], f.normal[k], f.tangent[k]);
        measured += wrapped(angle - lastMeasured);
        lastMeasured = angle;
        QVERIFY2(std::abs(f.twist[k] - expected) <= 1e-6 * std::abs(expected),
                 "exact " + number(f.twist[k]) + " against " + number(expected) + " at " + QByteArray::number(i));
        QVERIFY2(std::abs(measured - expected) <= 1e-6 * std::abs(expected),
                 "measured " + number(measured) + " against " + number(expected) + " at " + QByteArray::number(i));
        QVERIFY(!f.turnoverAfter[k - 1]);
    }
}

void FramesTest::throughAnInflection_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("turnovers");
    // The wave's inflections at t = 1/4, 1/2, 3/4: on grid points for
    // n = 1000, between them for 1001.
    QTest::newRow("sine wave, inflections on the grid") << QStringLiteral("sine wave") << 1000 << 3;
    QTest::newRow("sine wave, between grid points") << QStringLiteral("sine wave") << 1001 << 3;
    QTest::newRow("twisted inflection, on the grid") << QStringLiteral("twisted inflection") << 1000 << 1;
    QTest::newRow("twisted inflection, between grid points") << QStringLiteral("twisted inflection") << 1001 << 1;
}

// Where kappa passes through zero the Frenet N turns over and the twist
// angle jumps by pi; the minimising normal goes on unbroken; the angle
// less the integral of tau from the start stays 0 or pi.
void FramesTest::throughAnInflection()
{
    QFETCH(QString, curve);
    QFETCH(int, n);
    QFETCH(int, turnovers);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const CurveFrames f = geometry::curveFrames(*c, n);
    // The integral of tau ds from the start to each grid point.
    std::vector<double> integral(std::size_t(n) + 1, 0.0);
    for (std::size_t k = 1; k <= std::size_t(n); ++k)
        integral[k] = integral[k - 1] + quadrature(*c, torsionRate, f.t[k - 1], f.t[k]);
    // The estimated angle nearest to grid point k, looking away from the
    // jump by `way` (the estimate is undefined right at an inflection).
    auto estimateNear = [&](int k, int way) {
        for (int j = k; j >= 0 && j <= n && std::abs(j - k) < 10; j += way)
            if (std::isfinite(f.twistEstimate[std::size_t(j)]))
                return f.twistEstimate[std::size_t(j)];
        return std::numeric_limits<double>::quiet_NaN();
    };
    int jumps = 0;
    int lastDefined = -1;
    for (int i = 0; i <= n; ++i) {
        const std::size_t k = std::size_t(i);
        if (i > 0) {
            // U turns no more than T does; where N turns over, T barely
            // turns, and U moves by less than 1e-3.
            const double change = std::acos(std::clamp(f.minimising[k] * f.minimising[k - 1], -1.0, 1.0));
            const double turn = std::acos(std::clamp(f.tangent[k] * f.tangent[k - 1], -1.0, 1.0));
            QVERIFY2(change <= turn + 1e-6, "U moves by " + number(change) + " at " + QByteArray::number(i));
            if (f.turnoverAfter[k - 1])
                QVERIFY2(change < 1e-3, "U moves by " + number(change) + " at " + QByteArray::number(i));
        }
        if (!std::isfinite(f.twist[k]))
            continue;
        const double off = std::abs(wrapped(f.twist[k] - integral[k]));
        const bool odd = off > kPi / 2.0;
        QVERIFY2(std::min(off, kPi - off) <= 1e-6,
                 "twist less the integral " + number(f.twist[k] - integral[k]) + " at " + QByteArray::number(i));
        QCOMPARE(bool(f.oddTurnovers[k]), odd);
        if (lastDefined >= 0) {
            const std::size_t l = std::size_t(lastDefined);
            const double step = f.twist[k] - f.twist[l] - (integral[k] - integral[l]);
            // The wave's ends are inflections too, where N is what the
            // rounding of a curvature of 1e-16 gives: a jump there, onto
            // either side, is not counted.
            if (std::abs(step) > kPi / 2.0 && (l == 0 || i == n)) {
                QVERIFY2(std::abs(std::abs(step) - kPi) <= 1e-6, "jump " + number(step));
            } else if (std::abs(step) > kPi / 2.0) {
                ++jumps;
                QVERIFY2(std::abs(std::abs(step) - kPi) <= 1e-6, "jump " + number(step));
                QVERIFY(f.turnoverAfter[l]);
                QVERIFY2(f.normal[l] * f.normal[k] < 0.0, "N does not turn over");
                // The estimate, from the samples, jumps there too.
                const double estimated = estimateNear(i, 1) - estimateNear(lastDefined, -1);
                QVERIFY2(std::abs(std::abs(estimated) - kPi) < 1e-2, "estimated jump " + number(estimated));
            } else {
                QVERIFY2(std::abs(step) <= 1e-6, "step " + number(step) + " at " + QByteArray::number(i));
            }
        }
        lastDefined = i;
    }
    QCOMPARE(jumps, turnovers);
}

void FramesTest::totals_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("curvature"); // NaN: only against the quadrature
    QTest::addColumn<double>("atLeast");
    QTest::addColumn<double>("estimateTolerance"); // relative
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The inscribed polyline's turning angles fall short of the tantrix's
    // length by a term of second order in the step, which vanishes on a
    // circle and grows with the torsion; the tolerances are twice what is
    // reached at n = 1000: 1e-15 on the circle, 2e-7 on the ellipses,
    // 2.3e-6 on the trefoil, 3.4e-5 on the torus knot, 1.8e-6 on Viviani's
    // curve, 1.0e-3 on the start helix (0.062 rad a step), 9e-6 on the wave.
    QTest::newRow("circle") << QStringLiteral("circle") << 2.0 * kPi << 2.0 * kPi << 1e-12;
    QTest::newRow("tilted circle") << QStringLiteral("tilted circle") << 2.0 * kPi << 2.0 * kPi << 1e-6;
    QTest::newRow("ellipse") << QStringLiteral("ellipse") << 2.0 * kPi << 2.0 * kPi << 1e-6;
    QTest::newRow("trefoil") << QStringLiteral("trefoil") << nan << 4.0 * kPi << 5e-6;
    QTest::newRow("torus knot") << QStringLiteral("torus knot") << nan << 4.0 * kPi << 7e-5;
    QTest::newRow("viviani") << QStringLiteral("viviani") << nan << 2.0 * kPi << 4e-6;
    QTest::newRow("start helix") << QStringLiteral("start helix") << nan << 0.0 << 2e-3;
    QTest::newRow("sine wave") << QStringLiteral("sine wave") << nan << 0.0 << 2e-5;
}

// The tantrix's length against quadrature of the exact kappa ds and the
// known values, the binormal image's against that of |tau| ds; Fenchel's
// and Fáry-Milnor's bounds where they hold.
void FramesTest::totals()
{
    QFETCH(QString, curve);
    QFETCH(double, curvature);
    QFETCH(double, atLeast);
    QFETCH(double, estimateTolerance);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const CurveFrames f = geometry::curveFrames(*c, kN);
    const double kappa = wholeQuadrature(*c, curvatureRate);
    const double tau = wholeQuadrature(*c, [](const Jet& j) { return std::abs(torsionRate(j)); });
    const geometry::Total& k = f.totalCurvature;
    QVERIFY2(std::abs(k.exact - kappa) <= 1e-6 * kappa, number(k.exact) + " against " + number(kappa));
    if (std::isfinite(curvature))
        QVERIFY2(std::abs(k.exact - curvature) <= 1e-6 * curvature, number(k.exact));
    QVERIFY2(std::abs(k.estimate - kappa) <= estimateTolerance * kappa,
             "estimate " + number(k.estimate) + " against " + number(kappa));
    QVERIFY2(k.error <= 1e-6 * kappa, number(k.error));
    QVERIFY2(k.exact >= atLeast * (1.0 - 1e-9), number(k.exact));
    const geometry::Total& t = f.totalTorsion;
    QVERIFY2(std::abs(t.exact - tau) <= 1e-6 * std::max(tau, 1.0), number(t.exact) + " against " + number(tau));
    QVERIFY2(std::abs(t.estimate - tau) <= 1e-3 * std::max(tau, 1.0),
             "estimate " + number(t.estimate) + " against " + number(tau));
}

void FramesTest::holonomy_data()
{
    QTest::addColumn<QString>("curve");
    QTest::newRow("circle") << QStringLiteral("circle");
    QTest::newRow("tilted circle") << QStringLiteral("tilted circle");
    QTest::newRow("trefoil") << QStringLiteral("trefoil");
    QTest::newRow("torus knot") << QStringLiteral("torus knot");
    QTest::newRow("viviani") << QStringLiteral("viviani");
}

// A smoothly closed curve with kappa > 0 everywhere: the Frenet frame
// closes, the minimising one comes back turned by minus the integral of
// tau ds; the closed frame comes back to itself.
void FramesTest::holonomy()
{
    QFETCH(QString, curve);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const CurveFrames f = geometry::curveFrames(*c, kN);
    QVERIFY(f.closure.closed);
    QVERIFY(f.closure.smooth());
    QVERIFY(f.hasHolonomy());
    QCOMPARE_VEC(f.normal[kN], f.normal[0], 1e-9);
    const double expected = wrapped(-wholeQuadrature(*c, torsionRate));
    QVERIFY2(std::abs(wrapped(f.holonomyExact - expected)) <= 1e-6,
             number(f.holonomyExact) + " against " + number(expected));
    QVERIFY2(std::abs(wrapped(f.holonomyEstimate - expected)) <= 1e-6,
             "estimate " + number(f.holonomyEstimate) + " against " + number(expected));
    // The closed frame: the same at the start, back to it at the end, and
    // between them still perpendicular to T.
    QCOMPARE_VEC(f.minimisingAt(*c, 0.0, true), f.minimising[0], 1e-12);
    QCOMPARE_VEC(f.minimisingAt(*c, 1.0, true), f.minimising[0], 1e-6);
    for (double u : {0.1234, 0.5, 0.9}) {
        const Vec closed = f.minimisingAt(*c, u, true);
        const Vec open = f.minimisingAt(*c, u);
        const Vec t = c->jetAtCursor(u).d1.unit();
        QVERIFY(std::abs(closed.norm() - 1.0) <= 1e-9 && std::abs(closed * t) <= 1e-9);
        // Turned back by the holonomy in proportion to arc length.
        const double s = c->arcLength().at(c->parameter().at(u)) / c->arcLength().total();
        const double turned = geometry::angleAbout(open, closed, t);
        QVERIFY2(std::abs(wrapped(turned + f.holonomyEstimate * s)) <= 1e-9,
                 number(turned) + " against " + number(-f.holonomyEstimate * s));
    }
}

// No point for |t| < 0.5: no totals, no holonomy, and the frame starts
// afresh from N after the gap.
void FramesTest::curveWithAHole()
{
    const CurvePtr c = ownCurve("t", "sqrt(t^2 - 0.25)", "0.1*t^3", "-1", "1");
    QVERIFY(c);
    const CurveFrames f = geometry::curveFrames(*c, kN);
    QVERIFY(!std::isfinite(f.totalCurvature.exact));
    QVERIFY(!std::isfinite(f.totalCurvature.estimate));
    QVERIFY(!std::isfinite(f.totalTorsion.exact));
    QVERIFY(!f.hasHolonomy());
    QVERIFY(!std::isfinite(f.holonomyEstimate));
    int after = -1;
    for (int i = kN / 2; i <= kN && after < 0; ++i)
        if (geometry::isFinite(f.point[std::size_t(i)]) && !null(f.tangent[std::size_t(i)]))
            after = i;
    QVERIFY(after > kN / 2);
    const std::size_t a = std::size_t(after);
    QCOMPARE(f.pieceStart[a], after);
    QCOMPARE(f.pieceStart[kN], after);
    QVERIFY(null(f.minimising[a - 1]));
    QVERIFY(f.pieceStart[0] == 0 && !null(f.minimising[0]));
    // From N where it starts, at angle 0, and on along the piece.
    QCOMPARE_VEC(f.minimising[a], f.normal[a], 1e-12);
    QCOMPARE(f.twist[a], 0.0);
    QVERIFY(!null(f.minimising[kN]));
    QVERIFY(f.tantrix.size() >= 2);
    QVERIFY(f.minimisingAt(*c, 0.5).norm() == 0.0);
    // A pole on a grid point is no point of the curve, not one that makes
    // its box infinite and any two ends meet.
    const CurvePtr pole = ownCurve("t", "1/(t - 0.5)", "t^2", "0", "1");
    QVERIFY(pole);
    const CurveFrames p = geometry::curveFrames(*pole, kN);
    QVERIFY(!geometry::isFinite(p.point[std::size_t(kN / 2)]));
    QVERIFY(!p.closure.closed);
}

// A straight line: no N anywhere, a frame from some perpendicular that
// never turns, no twist angle, the tantrix one point.
void FramesTest::straightLine()
{
    const CurvePtr c = curveNamed(QStringLiteral("line"));
    const CurveFrames f = geometry::curveFrames(*c, kN);
    const Vec t = (kB - kA).unit();
    for (int i = 0; i <= kN; ++i) {
        const std::size_t k = std::size_t(i);
        QVERIFY(null(f.normal[k]));
        QVERIFY(!std::isfinite(f.twist[k]));
        QVERIFY(!f.twistAt(*c, f.u[k]).defined);
        QCOMPARE_VEC(f.minimising[k], f.minimising[0], 1e-12);
        QVERIFY(std::abs(f.minimising[k] * t) <= 1e-12);
    }
    QVERIFY(!f.twistAt(*c, 0.3333).defined);
    // The tantrix stands still: one point.
    QCOMPARE(int(f.tantrix.size()), 1);
    QCOMPARE(int(f.tantrix[0].size()), 1);
    QCOMPARE_VEC(f.tantrix[0][0], t, 1e-12);
    QVERIFY(f.normalImage.empty());
    QVERIFY(f.binormalImage.empty());
    QCOMPARE(f.totalCurvature.exact, 0.0);
    QVERIFY(std::abs(f.totalCurvature.estimate) <= 1e-6);
    QCOMPARE(f.totalTorsion.exact, 0.0);
    QVERIFY(!f.closure.closed);
    QVERIFY(!f.hasHolonomy());
}

void FramesTest::cusp_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("on a grid point") << 1000;
    QTest::newRow("between grid points") << 1001;
}

// (t^2, t^3): T turns straight back at t = 0. The tantrix breaks there, and
// the total curvature counts the turn of pi, estimate and exact alike.
void FramesTest::cusp()
{
    QFETCH(int, n);
    const CurvePtr c = ownCurve("t^2", "t^3", "0", "-1", "1");
    QVERIFY(c);
    const CurveFrames f = geometry::curveFrames(*c, n);
    QCOMPARE(int(f.tantrix.size()), 2);
    QCOMPARE(f.tangentJumps, 1);
    const double smooth = 2.0 * std::atan(1.5);
    QVERIFY2(std::abs(f.totalCurvature.exact - (smooth + kPi)) <= 1e-6, number(f.totalCurvature.exact));
    // The polyline cuts the cusp's corner by about a step's turn: 3e-3
    // relative with the cusp between grid points.
    QVERIFY2(std::abs(f.totalCurvature.estimate - (smooth + kPi)) <= 5e-3 * (smooth + kPi),
             number(f.totalCurvature.estimate));
    QVERIFY(std::abs(f.totalTorsion.exact) <= 1e-12);
}

// A closed curve whose ends meet at a corner: the total curvature counts
// the corner's angle, and there is no holonomy.
void FramesTest::closedWithACorner()
{
    const CurvePtr c = ownCurve("0.3*sin(t)", "0.3*sin(t/2)", "0.05*sin(t)^2", "0", "2*pi");
    QVERIFY(c);
    const CurveFrames f = geometry::curveFrames(*c, kN);
    QVERIFY(f.closure.closed);
    QVERIFY(!f.closure.smooth());
    QVERIFY(!f.hasHolonomy());
    QVERIFY(!std::isfinite(f.holonomyExact));
    // r' is (0.3, 0.15, 0) at the start, (0.3, -0.15, 0) at the end.
    const double corner = 2.0 * std::atan(0.5);
    QVERIFY2(std::abs(f.closure.corner - corner) <= 1e-9, number(f.closure.corner));
    const double kappa = wholeQuadrature(*c, curvatureRate);
    QVERIFY2(std::abs(f.totalCurvature.exact - (kappa + corner)) <= 1e-6 * kappa, number(f.totalCurvature.exact));
    QVERIFY2(std::abs(f.totalCurvature.estimate - (kappa + corner)) <= 1e-3 * kappa,
             number(f.totalCurvature.estimate));
}

void FramesTest::noTurnoverAlongAStraightStretch()
{
    // Bent, straight over the middle half, bent again a quarter turn off:
    // N is missing along the stretch, where the twist angle is not defined,
    // and comes back elsewhere, which breaks the normal image but is no
    // turnover of N.
    const geometry::CurveFrames f = geometry::curveFrames(BentTwice(), kN);
    for (const double u : {0.3, 0.5, 0.7}) {
        const geometry::TwistAt at = f.twistAt(BentTwice(), u);
        QVERIFY(!at.defined);
        QVERIFY2(!at.turnover, qPrintable(QString::number(u)));
    }
    QVERIFY(std::none_of(f.turnoverAfter.begin(), f.turnoverAfter.end(), [](bool b) { return b; }));
    QVERIFY(std::any_of(f.normalReturnsAfter.begin(), f.normalReturnsAfter.end(), [](bool b) { return b; }));
    QCOMPARE(int(f.normalImage.size()), 2);
}

void FramesTest::jumpsOfTheTangent_data()
{
    // Corners made with abs() (a cusp has its own test) and curves that
    // only turn fast: a jump counts into the exact total curvature as the
    // angle between the tangents on either side, and a tight turn, however
    // far it turns T between two grid points, is no jump.
    QTest::addColumn<QStringList>("formulas"); // x, y, z, from, to
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("jumps");
    QTest::addColumn<double>("total"); // the exact total curvature
    const QStringList circle{"0.3*cos(t)", "0.3*sin(t)", "0", "0", "2*pi"};
    // Two radians a step: kappa |r'| = 2000^2 / sqrt(2000^2 + 0.1^2).
    QTest::newRow("a helix turning two radians a step")
        << QStringList{"cos(2000*t)", "sin(2000*t)", "0.1*t", "0", "1"} << 1000 << 0 << 4e6 / std::sqrt(4e6 + 0.01);
    QTest::newRow("a circle on three points") << circle << 3 << 0 << 2.0 * kPi;
    QTest::newRow("a circle on seven points") << circle << 7 << 0 << 2.0 * kPi;
    QTest::newRow("a right angle") << QStringList{"t", "abs(t)", "0", "-1", "1"} << 1000 << 1 << kPi / 2.0;
    QTest::newRow("a right angle between grid points") << QStringList{"t", "abs(t)", "0", "-1", "1"} << 1001 << 1
                                                       << kPi / 2.0;
}

void FramesTest::jumpsOfTheTangent()
{
    QFETCH(QStringList, formulas);
    QFETCH(int, n);
    QFETCH(int, jumps);
    QFETCH(double, total);
    const QByteArray x = formulas[0].toLatin1(), y = formulas[1].toLatin1(), z = formulas[2].toLatin1(),
                     from = formulas[3].toLatin1(), to = formulas[4].toLatin1();
    const CurvePtr c = ownCurve(x.constData(), y.constData(), z.constData(), from.constData(), to.constData());
    QVERIFY(c);
    const CurveFrames f = geometry::curveFrames(*c, n);
    QCOMPARE(f.tangentJumps, jumps);
    QVERIFY2(std::abs(f.totalCurvature.exact - total) <= 1e-6 * total, number(f.totalCurvature.exact));
}

void FramesTest::holonomyWhereTheNormalsDoNotMeet()
{
    // A closed curve with no corner, whose tangents meet at its ends but
    // whose curvature does not (N at the end is N at the start turned):
    // the exact holonomy counts that turn in, and agrees with the frame
    // carried round the samples. A closed curve with corners inside has
    // no holonomy.
    const CurvePtr c = ownCurve("cos(t)", "sin(t)", "0.002*t^2*(2*pi - t)^3", "0", "2*pi");
    QVERIFY(c);
    const CurveFrames f = geometry::curveFrames(*c, kN);
    QVERIFY(f.closure.smooth() && f.hasHolonomy());
    QVERIFY(geometry::angleAbout(f.normal[0], f.normal[std::size_t(kN)], f.tangent[0]) < -0.5);
    QVERIFY2(std::abs(f.holonomyExact - f.holonomyEstimate) <= 1e-6,
             number(f.holonomyExact) + " against " + number(f.holonomyEstimate));
    // A figure eight off its plane, with no curvature where its ends meet
    // and N turning over there: the exact holonomy carried round the join.
    const CurvePtr eight = ownCurve("sin(t)", "sin(2*t)/2", "0.1*sin(t)^3", "0", "2*pi");
    QVERIFY(eight);
    const CurveFrames e = geometry::curveFrames(*eight, kN);
    QVERIFY(e.hasHolonomy() && !std::isfinite(e.twist[0]));
    QVERIFY2(std::abs(e.holonomyExact - e.holonomyEstimate) <= 1e-6,
             number(e.holonomyExact) + " against " + number(e.holonomyEstimate));
    const CurvePtr cornered = ownCurve("cos(t + 1) + 0.5*abs(sin(t + 1))", "sin(t + 1)", "0", "0", "2*pi");
    QVERIFY(cornered);
    const CurveFrames g = geometry::curveFrames(*cornered, kN);
    QVERIFY(g.closure.closed);
    QCOMPARE(g.tangentJumps, 2);
    QVERIFY(!g.hasHolonomy());
    QVERIFY2(std::abs(g.totalCurvature.exact - g.totalCurvature.estimate) <= 1e-2 * g.totalCurvature.exact,
             number(g.totalCurvature.exact) + " against " + number(g.totalCurvature.estimate));
    // The ends meet where abs() has no derivative: the corner there from
    // the tangents just inside, 2 atan(1/2).
    const CurvePtr atTheEnds = ownCurve("cos(t) + 0.5*abs(sin(t))", "sin(t)", "0", "0", "2*pi");
    QVERIFY(atTheEnds);
    const CurveFrames h = geometry::curveFrames(*atTheEnds, kN);
    QVERIFY2(std::abs(h.closure.corner - 2.0 * std::atan(0.5)) <= 1e-6, number(h.closure.corner));
}

void FramesTest::reflectionAtCoincidentPoints()
{
    // Where the curve stands still for a step, the tangent turning: the
    // frame turns with it as a rotation (T x U kept), as from points a
    // hair apart; never mirrored.
    const Vec x(0.1, 0.2, 0.3);
    const Vec t0(1, 0, 0);
    const Vec r0(0, 1, 0);
    const double a = 0.3;
    const Vec t1(std::cos(a), std::sin(a), 0);
    const Vec same = geometry::reflectedNormal(x, t0, r0, x, t1);
    const Vec apart = geometry::reflectedNormal(x, t0, r0, x + 1e-9 * t0, t1);
    QCOMPARE_VEC(same, Vec(-std::sin(a), std::cos(a), 0), 1e-9);
    QCOMPARE_VEC(apart, same, 1e-6);
    QVERIFY(((t1 ^ same) - (t0 ^ r0)).norm() < 1e-9);
}

void FramesTest::twistBetweenGridPoints_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<int>("n");
    QTest::newRow("trefoil") << QStringLiteral("trefoil") << 200;
    QTest::newRow("start helix") << QStringLiteral("start helix") << 500;
    QTest::newRow("sine wave") << QStringLiteral("sine wave") << 201;
    QTest::newRow("twisted inflection") << QStringLiteral("twisted inflection") << 201;
}

// twistAt and minimisingAt between the grid points of one build agree with
// the grid values of a build at twice the points, and at a grid point with
// the grid itself.
void FramesTest::twistBetweenGridPoints()
{
    QFETCH(QString, curve);
    QFETCH(int, n);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const CurveFrames coarse = geometry::curveFrames(*c, n);
    const CurveFrames fine = geometry::curveFrames(*c, 2 * n);
    for (int i = 0; i < n; ++i) {
        const std::size_t k = std::size_t(i);
        const geometry::TwistAt on = coarse.twistAt(*c, coarse.u[k]);
        QCOMPARE(on.defined, std::isfinite(coarse.twist[k]));
        if (on.defined)
            QCOMPARE(on.exact, coarse.twist[k]);
        const double u = (i + 0.5) / n;
        const std::size_t m = std::size_t(2 * i + 1);
        const geometry::TwistAt between = coarse.twistAt(*c, u);
        QCOMPARE(between.defined, std::isfinite(fine.twist[m]));
        if (!between.defined)
            continue;
        QVERIFY2(std::abs(between.exact - fine.twist[m]) <= 1e-6,
                 number(between.exact) + " against " + number(fine.twist[m]) + " at " + number(u));
        QCOMPARE(std::isfinite(between.estimate), std::isfinite(fine.twistEstimate[m]));
        if (std::isfinite(between.estimate))
            QVERIFY2(std::abs(between.estimate - fine.twistEstimate[m]) <= 1e-2,
                     "estimate " + number(between.estimate) + " against " + number(fine.twistEstimate[m]));
        QCOMPARE_VEC(between.minimising, fine.minimising[m], 1e-6);
        QCOMPARE(between.turnover, bool(coarse.turnoverAfter[k]));
    }
}

void FramesTest::minimisingRibbon_data()
{
    QTest::addColumn<QString>("curve");
    for (const char* name : {"start helix", "sine wave", "trefoil", "loop", "twisted inflection"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The ribbon's frame starts from the torsion ribbon's own normal at its
// first sample, or from the normal given, stays orthonormal, and twists no
// more than it must from sample to sample, through inflections too.
void FramesTest::minimisingRibbon()
{
    QFETCH(QString, curve);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const geometry::RibbonRange range{0.1f, 0.9f};
    const float step = geometry::kStep;
    const std::vector<geometry::RibbonSample> frenet = geometry::ribbonSamples(*c, range, step);
    const std::vector<geometry::RibbonSample> rmf = geometry::minimisingRibbonSamples(*c, range, step);
    QVERIFY(!frenet.empty());
    QCOMPARE_VEC(rmf.front().point, frenet.front().point, 0.0);
    // The torsion ribbon's normal, made perpendicular to the exact tangent.
    QCOMPARE_VEC(rmf.front().normal, frenet.front().normal, 1e-6);
    QCOMPARE_VEC(rmf.front().normal,
                 geometry::perpendicularPart(frenet.front().normal, rmf.front().normal ^ rmf.front().binormal), 1e-12);
    std::vector<float> us;
    for (float u = range.lo + step; u < range.hi; u += step)
        us.push_back(u);
    QCOMPARE(rmf.size(), us.size());
    double worstExcess = 0.0;
    for (std::size_t k = 0; k < rmf.size(); ++k) {
        const geometry::RibbonSample& s = rmf[k];
        QVERIFY(std::abs(s.normal.norm() - 1.0) <= 1e-9 && std::abs(s.binormal.norm() - 1.0) <= 1e-9);
        QVERIFY(std::abs(s.normal * s.binormal) <= 1e-9);
        QCOMPARE_VEC(s.normal ^ s.binormal, c->jetAtCursor(us[k]).d1.unit(), 1e-9);
        if (k + 1 < rmf.size()) {
            const geometry::RibbonSample& next = rmf[k + 1];
            const Vec t0 = s.normal ^ s.binormal;
            const Vec t1 = next.normal ^ next.binormal;
            const double excess = excessTwist(s.normal, t0, next.normal, t1)
                                  - ownExcess(*c, t0, t1, c->parameter().at(us[k]), c->parameter().at(us[k + 1]));
            worstExcess = std::max(worstExcess, std::abs(excess));
        }
    }
    QVERIFY2(worstExcess <= 1e-6, "twist beyond the least: " + number(worstExcess));
    // A normal given: made perpendicular to the first tangent.
    const Vec given(0.3, 0.2, 1.0);
    const std::vector<geometry::RibbonSample> from = geometry::minimisingRibbonSamples(*c, range, step, &given);
    const Vec t0 = from.front().normal ^ from.front().binormal;
    QCOMPARE_VEC(from.front().normal, geometry::perpendicularPart(given, t0), 1e-12);
}

QTEST_APPLESS_MAIN(FramesTest)
#include "test_frames.moc"
