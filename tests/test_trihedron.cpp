// The moving trihedron without a display: the osculating sphere against
// closed forms and symbolically derived values, exactly and as estimated
// from the samples; why a point has no sphere; the curves of centres; the
// Darboux vector; velocity, acceleration and arc length; the planes.
#include "geometry/constants.h"
#include "geometry/curves.h"
#include "geometry/formulacurve.h"
#include "geometry/localgeometry.h"
#include "geometry/trihedron.h"

#include "support/testcurves.h"
#include "support/veccompare.h"

#include <QTest>

#include <cmath>
#include <memory>

using geometry::SphereShape;
using geometry::Vec;

namespace {

const Vec kA = geometry::startPosition(0);
const Vec kB = geometry::startPosition(1);
constexpr double kH = double(geometry::kStep);

using testsupport::CurvePtr;
using testsupport::ownCurve;

// The curves of the tables, by name: families as the program starts with
// them, and own curves.
CurvePtr curveNamed(const QString& name)
{
    if (CurvePtr family = testsupport::startFamily(name))
        return family;
    if (name == QLatin1String("point"))
        return std::make_shared<geometry::Spiral>(kA, kA);
    if (name == QLatin1String("twisted cubic"))
        return ownCurve("t", "t^2", "t^3", "0", "1");
    if (name == QLatin1String("viviani"))
        return ownCurve("1 + cos(t)", "sin(t)", "2*sin(t/2)", "-2*pi", "2*pi");
    if (name == QLatin1String("conical helix"))
        return ownCurve("t*cos(t)", "t*sin(t)", "t", "0", "12");
    if (name == QLatin1String("tilted parabola"))
        return ownCurve("t", "t^2", "t + t^2", "-1", "1");
    if (name == QLatin1String("tilted circle"))
        return ownCurve("0.3*cos(t)", "0.18*sin(t)", "0.24*sin(t)", "0", "2*pi");
    if (name == QLatin1String("shallow twist"))
        return ownCurve("t", "t^2", "0.000000001*t^3", "0", "1");
    if (name == QLatin1String("flat at its middle"))
        return ownCurve("t", "t^2 + t^3", "t^4", "-1", "1");
    if (name == QLatin1String("twisted cubic through t^3"))
        return ownCurve("t^3", "t^6", "t^9", "-1", "1");
    if (name == QLatin1String("pole"))
        return ownCurve("t", "0.1/(t - 0.5)", "t^3", "0", "1");
    return nullptr;
}

// The cursor's u at the curve's own t.
double cursorAt(const geometry::Curve& curve, double t)
{
    const geometry::Parameter& p = curve.parameter();
    return (t - p.from) / p.length();
}

// The start helix's family: radius r, n turns along the chord from A to B,
// c its rise per radian; the point at t, and the centre of curvature on
// the far side of the axis, c^2 / r from it.
struct HelixForm {
    double r;
    double n;
    double c() const { return (kB - kA).norm() / (geometry::kTwoPi * n); }
    double rho() const { return (r * r + c() * c()) / r; }
    Vec radial(double t) const
    {
        const double angle = t * n * geometry::kTwoPi;
        return Vec(std::cos(angle), 0.0, std::sin(angle));
    }
    Vec axis(double t) const { return kA + t * (kB - kA); }
    Vec centreOfCurvature(double t) const { return axis(t) - (c() * c() / r) * radial(t); }
};

QByteArray shapeName(SphereShape shape)
{
    switch (shape) {
    case SphereShape::Sphere:
        return "Sphere";
    case SphereShape::CircleSphere:
        return "CircleSphere";
    case SphereShape::Plane:
        return "Plane";
    case SphereShape::None:
        return "None";
    }
    return "?";
}

struct Cursor {
    geometry::LocalGeometry local;
    geometry::ExactTrihedron exact;
    geometry::EstimatedTrihedron estimate;
};

Cursor at(const geometry::Curve& curve, double u)
{
    Cursor c;
    c.local = geometry::localGeometry(curve, u, kH);
    c.exact = geometry::exactTrihedron(curve, c.local);
    c.estimate = geometry::estimatedTrihedron(curve, c.local, kH);
    return c;
}

} // namespace

Q_DECLARE_METATYPE(SphereShape)

class TrihedronTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void osculatingSphere_data();
    void osculatingSphere();
    void sphereShapes_data();
    void sphereShapes();
    void centresOfCurvatureOfAHelix_data();
    void centresOfCurvatureOfAHelix();
    void centresCurvesBreak_data();
    void centresCurvesBreak();
    void darbouxOfAHelixIsConstant_data();
    void darbouxOfAHelixIsConstant();
    void arcLengthOfAHelix_data();
    void arcLengthOfAHelix();
    void velocityAccelerationAndArcLength_data();
    void velocityAccelerationAndArcLength();
    void planes_data();
    void planes();
    void curveScale_data();
    void curveScale();
    void curveScaleDoesNotHangOnTheSampleNearestAPole();
    void curvatureAndTorsionOfAJet_data();
    void curvatureAndTorsionOfAJet();
};

void TrihedronTest::osculatingSphere_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("t");
    QTest::addColumn<SphereShape>("shape");
    QTest::addColumn<Vec>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("radiusRate"); // rho' = d rho / ds
    // A circular helix: kappa is constant, so the sphere is the osculating
    // circle's, centred at the centre of curvature, of radius rho.
    for (double t : {0.0, 0.3, 0.77}) {
        const HelixForm start{0.1, 10.0};
        QTest::addRow("start helix at t = %g", t)
            << "start helix" << t << SphereShape::CircleSphere << start.centreOfCurvature(t) << start.rho() << 0.0;
        const HelixForm wide{0.2, 1.0};
        QTest::addRow("wide helix at t = %g", t)
            << "wide helix" << t << SphereShape::CircleSphere << wide.centreOfCurvature(t) << wide.rho() << 0.0;
    }
    // The twisted cubic (t, t^2, t^3): c = r + rho N + (rho' / tau) B and
    // R = sqrt(rho^2 + (rho' / tau)^2) worked out symbolically (GiNaC, from
    // the formulas' derivatives, rho' as d(1 / kappa)/dt / |r'|, evaluated
    // to 30 digits and given here to 24): the centres are rational
    // (13/16, -53/32, 9/4) with R = sqrt(8445) / 32 at t = 1/2, and
    // (20, -25, 12) with R = sqrt(1158) at t = 1. At t = 0 the curve is
    // symmetric under t -> -t (a half turn about y), kappa is stationary
    // and the sphere is the circle's: centre (0, 1/2, 0), R = 1/2.
    QTest::newRow("twisted cubic at t = 0") << "twisted cubic" << 0.0 << SphereShape::CircleSphere << Vec(0, 0.5, 0)
                                            << 0.5 << 0.0;
    QTest::newRow("twisted cubic at t = 1/2") << "twisted cubic" << 0.5 << SphereShape::Sphere
                                              << Vec(0.8125, -1.65625, 2.25) << std::sqrt(8445.0) / 32.0
                                              << 2.10316317529117648560010;
    QTest::newRow("twisted cubic at t = 1") << "twisted cubic" << 1.0 << SphereShape::Sphere << Vec(20, -25, 12)
                                            << std::sqrt(1158.0) << 5.28863639133189755091357;
    // Viviani's curve lies on the sphere of radius 2 about the origin: that
    // sphere is its osculating sphere everywhere. At t = 0 kappa is
    // stationary, and the sphere is the circle's there too.
    // Its rho' symbolically as the cubic's.
    const struct {
        double t;
        double radiusRate;
    } viviani[] = {{0.7, -0.263422133469760527581206}, {2.0, -0.438964760120180751221051},
                   {-3.0, 0.0755817892643074661307802}};
    for (const auto& row : viviani)
        QTest::addRow("viviani at t = %g", row.t)
            << "viviani" << row.t << SphereShape::Sphere << Vec(0, 0, 0) << 2.0 << row.radiusRate;
    QTest::newRow("viviani at t = 0") << "viviani" << 0.0 << SphereShape::CircleSphere << Vec(0, 0, 0) << 2.0
                                      << 0.0;
    // At t = pi both the torsion and rho' vanish; the curve is not plane
    // there, and it still lies on the same sphere: rho' / tau has the
    // limit that keeps the centre at the origin.
    QTest::newRow("viviani at t = pi, where the torsion vanishes")
        << "viviani" << M_PI << SphereShape::Sphere << Vec(0, 0, 0) << 2.0 << 0.0;
    // The conical helix (t cos t, t sin t, t), symbolically as the cubic.
    QTest::newRow("conical helix at t = 1")
        << "conical helix" << 1.0 << SphereShape::Sphere
        << Vec(-0.875632931511951210673841, 0.222695980799006470157231, 1.428571428571428571428571)
        << 1.603567451474546308107321 << 0.400891862868636577026830;
    QTest::newRow("conical helix at t = 5")
        << "conical helix" << 5.0 << SphereShape::Sphere
        << Vec(0.0940943159144054247965334, 0.364232769658411041152625, 9.354838709677419354838710)
        << 6.879821646648859967041086 << 0.189035425461248271624025;
    QTest::newRow("conical helix at t = 10")
        << "conical helix" << 10.0 << SphereShape::Sphere
        << Vec(0.189109030630804414392507, 0.0551508777672517127786959, 19.62264150943396226415094)
        << 14.01455023786088262969960 << 0.0985369208741359894673848;
}

void TrihedronTest::osculatingSphere()
{
    QFETCH(QString, curve);
    QFETCH(double, t);
    QFETCH(SphereShape, shape);
    QFETCH(Vec, centre);
    QFETCH(double, radius);
    QFETCH(double, radiusRate);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const Cursor cursor = at(*c, cursorAt(*c, t));
    QVERIFY2(std::abs(cursor.exact.radiusRate - radiusRate) <= 1e-9 * std::max(1.0, std::abs(radiusRate)),
             qPrintable(QString::number(cursor.exact.radiusRate, 'g', 17)));
    const double kappa = cursor.exact.curvature;
    QVERIFY(std::abs(cursor.exact.curvatureRate + radiusRate * kappa * kappa) <= 1e-9 * std::max(1.0, kappa));
    const geometry::OsculatingSphere& exact = cursor.exact.sphere;
    QCOMPARE(shapeName(exact.shape), shapeName(shape));
    QCOMPARE_VEC(exact.centre, centre, 1e-9 * radius);
    QVERIFY2(std::abs(exact.radius - radius) <= 1e-9 * radius, qPrintable(QString::number(exact.radius, 'g', 17)));
    // The sphere passes through the point.
    QVERIFY(std::abs((exact.centre - cursor.exact.point).norm() - radius) <= 1e-9 * radius);

    // The estimate, from the samples alone, is a sphere where the curve
    // twists, its centre and radius within 1e-4 of the true ones. Where the
    // sphere is a limit the torsion vanishes, and four samples around the
    // point lie in one plane to rounding.
    const geometry::OsculatingSphere& estimate = cursor.estimate.sphere;
    QCOMPARE(exact.limit, shape == SphereShape::Sphere && radiusRate == 0.0);
    if (exact.limit) {
        QCOMPARE(shapeName(estimate.shape), QByteArray("Plane"));
        return;
    }
    QCOMPARE(shapeName(estimate.shape), QByteArray("Sphere"));
    const double off = (estimate.centre - centre).norm() / radius;
    qInfo("estimate off by %.1e (centre) and %.1e (radius)", off, std::abs(estimate.radius - radius) / radius);
    QCOMPARE_VEC(estimate.centre, centre, 1e-4 * radius);
    QVERIFY2(std::abs(estimate.radius - radius) <= 1e-4 * radius, qPrintable(QString::number(estimate.radius, 'g', 9)));
}

void TrihedronTest::sphereShapes_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("u");
    QTest::addColumn<SphereShape>("exact");
    QTest::addColumn<bool>("trihedron"); // T, N, B defined exactly
    QTest::addColumn<int>("estimate");   // the estimate's shape, or -1 where it may be either
    // Plane curves: the torsion is zero (exactly in the sine wave's z = 0;
    // to rounding in the tilted ones), and the sphere opens into the plane.
    for (double u : {0.1, 0.4, 0.9})
        QTest::addRow("sine wave at %g", u) << "sine wave" << u << SphereShape::Plane << true << int(SphereShape::Plane);
    QTest::newRow("parabola in a tilted plane") << "tilted parabola" << 0.3 << SphereShape::Plane << true
                                                << int(SphereShape::Plane);
    QTest::newRow("circle in a tilted plane") << "tilted circle" << 0.62 << SphereShape::Plane << true
                                              << int(SphereShape::Plane);
    // No osculating circle, no sphere.
    QTest::newRow("sine wave's inflection") << "sine wave" << 0.25 << SphereShape::None << false << -1;
    QTest::newRow("a straight line") << "line" << 0.3 << SphereShape::None << false << int(SphereShape::None);
    QTest::newRow("a curve that stands still") << "point" << 0.4 << SphereShape::None << false
                                               << int(SphereShape::None);
    // Twisted: a sphere, the circle's where kappa is stationary.
    QTest::newRow("helix") << "start helix" << 0.5 << SphereShape::CircleSphere << true << int(SphereShape::Sphere);
    QTest::newRow("twisted cubic at its symmetry") << "twisted cubic" << 0.0 << SphereShape::CircleSphere << true
                                                   << int(SphereShape::Sphere);
    // A torsion a billion times smaller than the curvature is real: the
    // sphere is enormous, and a sphere.
    QTest::newRow("shallow twist") << "shallow twist" << 0.5 << SphereShape::Sphere << true << -1;
    // Where only the parametrisation stops (t^3 at 0), the trace is the
    // twisted cubic at its symmetry: its base, as limits, as the curvature
    // is given there; the torsion's limit is not taken at a stop, and so
    // no sphere is given either.
    QTest::newRow("the twisted cubic through t^3 at its stop") << "twisted cubic through t^3" << 0.5
                                                                << SphereShape::None << true << -1;
    // The torsion vanishes at t = 0 alone while the curvature changes
    // there: the sphere opens into the osculating plane.
    QTest::newRow("torsion zero, curvature changing") << "flat at its middle" << 0.5 << SphereShape::Plane << true
                                                      << -1;
}

void TrihedronTest::sphereShapes()
{
    QFETCH(QString, curve);
    QFETCH(double, u);
    QFETCH(SphereShape, exact);
    QFETCH(bool, trihedron);
    QFETCH(int, estimate);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const Cursor cursor = at(*c, u);
    QCOMPARE(shapeName(cursor.exact.sphere.shape), shapeName(exact));
    QCOMPARE(cursor.exact.defined, trihedron);
    if (estimate >= 0)
        QCOMPARE(shapeName(cursor.estimate.sphere.shape), shapeName(SphereShape(estimate)));
    switch (exact) {
    case SphereShape::Plane:
        QCOMPARE(cursor.exact.torsion, 0.0);
        QCOMPARE(cursor.exact.sphere.radius, 0.0);
        QCOMPARE_VEC(cursor.exact.sphere.centre, cursor.exact.curvatureCentre, 0.0);
        if (estimate == int(SphereShape::Plane))
            QCOMPARE_VEC(cursor.estimate.sphere.centre, cursor.exact.curvatureCentre,
                         1e-4 / cursor.exact.curvature);
        break;
    case SphereShape::CircleSphere:
        QCOMPARE(cursor.exact.curvatureRate, 0.0);
        QCOMPARE(cursor.exact.radiusRate, 0.0);
        QCOMPARE(cursor.exact.sphere.radius, 1.0 / cursor.exact.curvature);
        break;
    case SphereShape::Sphere:
        QVERIFY(cursor.exact.sphere.radius > 1e6);
        break;
    case SphereShape::None:
        QCOMPARE(cursor.exact.sphere.radius, 0.0);
        QCOMPARE(cursor.exact.darboux, Vec());
        break;
    }
    if (trihedron) {
        const geometry::ExactTrihedron& e = cursor.exact;
        QVERIFY(std::abs(e.tangent * e.normal) < 1e-12 && std::abs(e.normal * e.binormal) < 1e-12);
        QVERIFY(std::abs((e.tangent ^ e.normal) * e.binormal - 1.0) < 1e-12);
    }
}

// The helices of the tables: radius r, n turns.
void helixRows()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("n");
    QTest::newRow("start helix") << 0.1 << 10.0;
    QTest::newRow("wide helix of one turn") << 0.2 << 1.0;
}

void TrihedronTest::centresOfCurvatureOfAHelix_data()
{
    helixRows();
}

void TrihedronTest::centresOfCurvatureOfAHelix()
{
    // The curve of centres of curvature of a circular helix is a helix on
    // the same axis, of radius rho - r = c^2 / r, on the far side: and as
    // kappa is constant, the centres of the spheres are the same points.
    QFETCH(double, r);
    QFETCH(double, n);
    const geometry::Helix helix(kA, kB, r, n);
    const HelixForm form{r, n};
    const int steps = 256;
    const geometry::CentresCurves centres = geometry::centresCurves(helix, steps, 10.0);
    QCOMPARE(int(centres.curvatureCentres.size()), 1);
    QCOMPARE(int(centres.curvatureCentres[0].size()), steps + 1);
    QCOMPARE(int(centres.sphereCentres.size()), 1);
    QCOMPARE(int(centres.sphereCentres[0].size()), steps + 1);
    for (int k = 0; k <= steps; ++k) {
        const double t = double(k) / steps;
        const Vec centre = centres.curvatureCentres[0][k];
        QCOMPARE_VEC(centre, form.centreOfCurvature(t), 1e-12);
        const Vec fromAxis = centre - form.axis(t);
        QVERIFY(std::abs(fromAxis * (kB - kA)) < 1e-12);
        QVERIFY(std::abs(fromAxis.norm() - (form.rho() - r)) < 1e-12);
        QCOMPARE_VEC(centres.sphereCentres[0][k], centre, 1e-12);
    }
}

void TrihedronTest::centresCurvesBreak_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("farAway");
    QTest::addColumn<int>("curvaturePieces");
    QTest::addColumn<int>("spherePieces");
    // The sine wave bends the other way at t = 1/4, 1/2, 3/4, where its
    // centre of curvature runs off to infinity; plane, it has no spheres.
    QTest::newRow("sine wave") << "sine wave" << 256 << 1.0 << 4 << 0;
    QTest::newRow("twisted cubic, in one piece") << "twisted cubic" << 256 << 100.0 << 1 << 1;
    // Its sphere at t = 1 has a radius of 34: farther than 20 from the
    // point, the spheres' centres stop short of the end.
    QTest::newRow("twisted cubic, spheres too far") << "twisted cubic" << 256 << 20.0 << 1 << 1;
    // (t, 0.1 / (t - 1/2), t^3) has a pole, where the curve breaks its
    // polyline: in 257 steps it lies between two finite points, and only the
    // curve knows to break there. Its torsion, (4.8 t - 0.6) / (t - 1/2)^4,
    // vanishes at t = 1/8, where the sphere's centre goes off to infinity:
    // in 256 steps, one lands there (and one on the pole).
    QTest::newRow("pole between two steps") << "pole" << 257 << 1e9 << 2 << 2;
    QTest::newRow("no torsion, no sphere") << "pole" << 256 << 1e9 << 2 << 3;
}

void TrihedronTest::centresCurvesBreak()
{
    QFETCH(QString, curve);
    QFETCH(int, steps);
    QFETCH(double, farAway);
    QFETCH(int, curvaturePieces);
    QFETCH(int, spherePieces);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const geometry::CentresCurves centres = geometry::centresCurves(*c, steps, farAway);
    QCOMPARE(int(centres.curvatureCentres.size()), curvaturePieces);
    QCOMPARE(int(centres.sphereCentres.size()), spherePieces);
    // Every vertex is the exact centre at its own u = k / steps, no farther
    // than farAway from the curve's point: find each among them.
    int vertices = 0;
    for (const auto& piece : centres.sphereCentres)
        vertices += int(piece.size());
    int matched = 0;
    for (int k = 0; k <= steps; ++k) {
        const geometry::LocalGeometry local = geometry::localGeometry(*c, double(k) / steps, kH);
        const geometry::OsculatingSphere s = geometry::exactTrihedron(*c, local).sphere;
        if (s.shape != SphereShape::Sphere && s.shape != SphereShape::CircleSphere)
            continue;
        for (const auto& piece : centres.sphereCentres)
            for (const Vec& v : piece)
                if ((v - s.centre).norm() <= 1e-9 * std::max(1.0, s.radius)) {
                    QVERIFY2(s.radius <= farAway, qPrintable(QString::number(k)));
                    ++matched;
                }
    }
    QCOMPARE(matched, vertices);
}

void TrihedronTest::darbouxOfAHelixIsConstant_data()
{
    helixRows();
}

void TrihedronTest::darbouxOfAHelixIsConstant()
{
    // omega = tau T + kappa B is the helix's axis, of length
    // sqrt(kappa^2 + tau^2) = 1 / sqrt(r^2 + c^2), the same all along.
    QFETCH(double, r);
    QFETCH(double, n);
    const geometry::Helix helix(kA, kB, r, n);
    const HelixForm form{r, n};
    const double length = 1.0 / std::sqrt(r * r + form.c() * form.c());
    const Vec first = at(helix, 0.0).exact.darboux;
    QVERIFY(std::abs(first.norm() - length) <= 1e-12 * length);
    QVERIFY(((first ^ (kB - kA)).norm()) <= 1e-12 * length * (kB - kA).norm());
    for (double u : {0.013, 0.25, 0.5, 0.61, 0.999, 1.0}) {
        const Cursor cursor = at(helix, u);
        QCOMPARE_VEC(cursor.exact.darboux, first, 1e-12 * length);
        QVERIFY(std::abs(cursor.exact.darboux.norm()
                         - std::hypot(cursor.exact.curvature, cursor.exact.torsion))
                <= 1e-12 * length);
        // The estimate, from the estimated base, curvature and torsion.
        QVERIFY(cursor.estimate.torsionDefined);
        QCOMPARE_VEC(cursor.estimate.darboux, first, 1e-4 * length);
    }
}

void TrihedronTest::arcLengthOfAHelix_data()
{
    helixRows();
}

void TrihedronTest::arcLengthOfAHelix()
{
    // At the angle phi = 2 pi n u the helix has run s = phi sqrt(r^2 + c^2)
    // from its start; the polyline inscribed in it less, each chord short of
    // its arc by at most theta^2 / 24 of it, theta the angle of one step.
    QFETCH(double, r);
    QFETCH(double, n);
    const geometry::Helix helix(kA, kB, r, n);
    const HelixForm form{r, n};
    const double theta = geometry::kTwoPi * n * kH;
    const double shortBy = theta * theta / 24.0;
    for (double u : {0.0, 0.013, 0.25, 0.61, 1.0}) {
        const double s = geometry::kTwoPi * n * u * std::sqrt(r * r + form.c() * form.c());
        const Cursor cursor = at(helix, u);
        QVERIFY2(std::abs(cursor.exact.arcLength - s) <= 1e-10 * std::max(s, 1e-3),
                 qPrintable(QStringLiteral("%1 against %2").arg(cursor.exact.arcLength, 0, 'g', 17).arg(s, 0, 'g', 17)));
        QVERIFY2(cursor.estimate.arcLength <= s && cursor.estimate.arcLength >= (1.0 - shortBy) * s,
                 qPrintable(QString::number(cursor.estimate.arcLength, 'g', 17)));
    }
}

void TrihedronTest::velocityAccelerationAndArcLength_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("t");
    // The twisted cubic over two ranges: r' and r'' are in t, whatever
    // range the cursor's 0..1 is mapped onto.
    QTest::newRow("cubic on [0, 1]") << "t" << "0" << "1" << 0.5;
    QTest::newRow("cubic on [-1, 2]") << "t" << "-1" << "2" << 0.5;
    QTest::newRow("cubic on [0, 4]") << "t" << "0" << "4" << 3.0;
}

void TrihedronTest::velocityAccelerationAndArcLength()
{
    QFETCH(QString, x);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, t);
    const CurvePtr c = ownCurve(qPrintable(x), "t^2", "t^3", qPrintable(from), qPrintable(to));
    QVERIFY(c);
    const Cursor cursor = at(*c, cursorAt(*c, t));
    const Vec velocity(1.0, 2.0 * t, 3.0 * t * t);
    const Vec acceleration(0.0, 2.0, 6.0 * t);
    QCOMPARE_VEC(cursor.exact.velocity, velocity, 1e-12);
    QCOMPARE_VEC(cursor.exact.acceleration, acceleration, 1e-12);
    QVERIFY(std::abs(cursor.exact.speed - velocity.norm()) < 1e-12);
    QCOMPARE_VEC(cursor.estimate.velocity, velocity, 1e-6 * velocity.norm());
    QCOMPARE_VEC(cursor.estimate.acceleration, acceleration, 1e-5 * acceleration.norm());
    // The polyline's arc length, inscribed in the curve and so a little
    // shorter than the curve's (its exact value against a closed form: see
    // arcLengthOfAHelix).
    const double s = c->arcLength().at(t);
    QVERIFY2(cursor.estimate.arcLength < s && cursor.estimate.arcLength > (1.0 - 1e-4) * s,
             qPrintable(QString::number(cursor.estimate.arcLength / s - 1.0)));
    // The Darboux vector's length is the speed at which the base turns.
    QVERIFY(std::abs(cursor.exact.darboux.norm() - std::hypot(cursor.exact.curvature, cursor.exact.torsion))
            < 1e-12 * cursor.exact.darboux.norm());
}

void TrihedronTest::planes_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("halfSide");
    QTest::newRow("start helix, small") << "start helix" << 0.3 << 0.05;
    QTest::newRow("start helix, large") << "start helix" << 0.3 << 2.0;
    QTest::newRow("twisted cubic") << "twisted cubic" << 0.8 << 0.25;
    QTest::newRow("conical helix") << "conical helix" << 0.5 << 3.0;
}

void TrihedronTest::planes()
{
    QFETCH(QString, curve);
    QFETCH(double, u);
    QFETCH(double, halfSide);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const geometry::ExactTrihedron e = at(*c, u).exact;
    QVERIFY(e.defined);
    const geometry::TrihedronPlanes planes =
        geometry::trihedronPlanes(e.point, e.tangent, e.normal, e.binormal, halfSide);
    // Each square lies across its plane's normal, centred on the point,
    // with sides 2 halfSide, counter-clockwise seen from the normal's tip.
    const struct {
        const std::vector<Vec>* corners;
        Vec normal;
    } squares[] = {{&planes.osculating, e.binormal}, {&planes.normal, e.tangent}, {&planes.rectifying, e.normal}};
    for (const auto& square : squares) {
        const std::vector<Vec>& q = *square.corners;
        QCOMPARE(int(q.size()), 4);
        Vec middle;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(std::abs((q[i] - e.point) * square.normal) < 1e-12 * halfSide);
            QVERIFY(std::abs((q[(i + 1) % 4] - q[i]).norm() - 2.0 * halfSide) < 1e-12 * halfSide);
            const Vec turn = (q[(i + 1) % 4] - q[i]) ^ (q[(i + 2) % 4] - q[(i + 1) % 4]);
            QVERIFY(std::abs(turn * square.normal - 4.0 * halfSide * halfSide) < 1e-12 * halfSide * halfSide);
            middle += q[i] / 4.0;
        }
        QCOMPARE_VEC(middle, e.point, 1e-12 * std::max(1.0, halfSide));
    }
    // Nothing from a base that is not given.
    QVERIFY(geometry::trihedronPlanes(e.point, e.tangent, Vec(), e.binormal, halfSide).osculating.empty());
    QVERIFY(geometry::trihedronPlanes(e.point, e.tangent, e.normal, e.binormal, 0.0).normal.empty());
    const double nan = std::nan("");
    QVERIFY(geometry::trihedronPlanes(Vec(nan, 0, 0), e.tangent, e.normal, e.binormal, halfSide).rectifying.empty());
}

void TrihedronTest::curveScale_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("tolerance");
    // The box of the start helix: 2r across in x and z, the chord in y
    // (the samples miss the extremes by a little).
    QTest::newRow("start helix") << "start helix" << std::sqrt(0.2 * 0.2 * 2 + 0.6 * 0.6) << 2e-3;
    QTest::newRow("line") << "line" << 0.6 << 1e-12;
    QTest::newRow("twisted cubic") << "twisted cubic" << std::sqrt(3.0) << 1e-12;
    QTest::newRow("a curve on one point") << "point" << 1.0 << 0.0;
}

void TrihedronTest::curveScale()
{
    QFETCH(QString, curve);
    QFETCH(double, scale);
    QFETCH(double, tolerance);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const double measured = geometry::curveScale(*c);
    QVERIFY2(std::abs(measured - scale) <= tolerance * scale, qPrintable(QString::number(measured, 'g', 12)));
}

void TrihedronTest::curvatureAndTorsionOfAJet_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("curvature");
    QTest::addColumn<double>("torsion");
    // Plane curves in tilted planes: their triple products are rounding,
    // and the torsion is 0, not the rounding divided by |r' x r''|^2.
    QTest::newRow("tilted circle") << "tilted circle" << 0.37 << 1.0 / 0.3 << 0.0;
    QTest::newRow("tilted parabola at t = 0") << "tilted parabola" << 0.5 << std::sqrt(1.5) << 0.0;
    // The twisted cubic at t = 1/2: kappa = 2 sqrt(9t^4 + 9t^2 + 1) / (1 + 4t^2 + 9t^4)^(3/2)
    // and tau = 3 / (9t^4 + 9t^2 + 1).
    QTest::newRow("twisted cubic") << "twisted cubic" << 0.5 << 2.0 * std::sqrt(9.0 / 16 + 9.0 / 4 + 1.0) /
                                                                  std::pow(1.0 + 1.0 + 9.0 / 16, 1.5)
                                   << 3.0 / (9.0 / 16 + 9.0 / 4 + 1.0);
    QTest::newRow("line: neither") << "line" << 0.5 << 0.0 << 0.0;
}

void TrihedronTest::curvatureAndTorsionOfAJet()
{
    QFETCH(QString, curve);
    QFETCH(double, u);
    QFETCH(double, curvature);
    QFETCH(double, torsion);
    const CurvePtr c = curveNamed(curve);
    QVERIFY(c);
    const geometry::CurvatureAndTorsion bend = geometry::curvatureAndTorsion(c->jetAtCursor(u));
    QVERIFY2(std::abs(bend.curvature - curvature) <= 1e-9 * std::max(1.0, curvature),
             qPrintable(QString::number(bend.curvature, 'g', 17)));
    if (torsion == 0.0)
        QCOMPARE(bend.torsion, 0.0);
    else
        QVERIFY2(std::abs(bend.torsion - torsion) <= 1e-9 * torsion, qPrintable(QString::number(bend.torsion, 'g', 17)));
}

// Two curves that look the same, their pole a millionth apart: the size of
// the planes and of the arrows drawn at the cursor should be alike, not
// set by how close one sample happens to fall to the pole.
void TrihedronTest::curveScaleDoesNotHangOnTheSampleNearestAPole()
{
    const CurvePtr between = ownCurve("t", "0.1/(t - 0.5)", "t^3", "0", "1");
    const CurvePtr onSample = ownCurve("t", "0.1/(t - 0.500001)", "t^3", "0", "1");
    QVERIFY(between && onSample);
    const double a = geometry::curveScale(*between);
    const double b = geometry::curveScale(*onSample);
    QVERIFY2(std::max(a, b) < 1.5 * std::min(a, b), qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
}

QTEST_APPLESS_MAIN(TrihedronTest)
#include "test_trihedron.moc"
