// Own curves without a display: a formula's exact curvature and torsion
// against known curves, and the formulas that are refused, each with the
// field and position of its fault.
#include "geometry/constants.h"
#include "geometry/curves.h"
#include "geometry/formulacurve.h"
#include "geometry/localgeometry.h"
#include "geometry/readout.h"
#include "geometry/vecmath.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using geometry::FormulaCurve;
using geometry::FormulaSpec;
using geometry::Vec;

Q_DECLARE_METATYPE(FormulaSpec)
Q_DECLARE_METATYPE(qglviewer::Vec)

namespace {

const Vec kA = geometry::startPosition(0);
const Vec kB = geometry::startPosition(1);
constexpr double kPi = 3.14159265358979323846;

FormulaSpec spec(const char* x, const char* y, const char* z, const char* from = "0", const char* to = "1")
{
    return {QString::fromUtf8(x), QString::fromUtf8(y), QString::fromUtf8(z), QString::fromUtf8(from),
            QString::fromUtf8(to)};
}

// A refusal in the editor's words: one position, told once, and nothing
// of the libraries behind it.
QString unplainIn(const QString& text)
{
    static const QRegularExpression libraryWords(
        QStringLiteral("GiNaC|muparser|::|\\.cpp|\\bposition\\b|parse error|Unexpected|std::|eval\\(\\)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = libraryWords.match(text);
    if (found.hasMatch())
        return found.captured();
    if (text.count(QStringLiteral("at character")) > 1)
        return QStringLiteral("two positions");
    return QString();
}

geometry::FreeParameters freeParameters(double a, double b, double c)
{
    geometry::FreeParameters p;
    p[0].value = a;
    p[1].value = b;
    p[2].value = c;
    return p;
}

geometry::ExactGeometry exactAt(const FormulaCurve& curve, double u)
{
    return geometry::exactGeometry(curve, u, 0.001);
}

} // namespace

class FormulasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exactValuesOfKnownCurves_data();
    void exactValuesOfKnownCurves();
    void theHelixAsAFormulaIsTheHelix();
    void aStraightLineHasNoCircle();
    void theControlPointsShapeTheCurve();
    void freeParametersShapeTheFamily_data();
    void freeParametersShapeTheFamily();
    void freeParametersUsed_data();
    void freeParametersUsed();
    void freeParametersOutsideTheirRangesRefused();
    void locallyUndefinedIsSaidSo();
    void ownParameterAndArcLength();
    void refusals_data();
    void refusals();
    void slipHints_data();
    void slipHints();
    void gapsWhereSampled_data();
    void gapsWhereSampled();
    void hostileFormulas_data();
    void hostileFormulas();
    void stoppedBetweenSteps();
    void readoutAtTheHardPoints_data();
    void readoutAtTheHardPoints();
    void torsionTakesARichardsonStep();
    void valuesToCopy();
    void addedRows_data();
    void addedRows();
    void addedRowsKeepToTheDigitsTheCurveHas_data();
    void addedRowsKeepToTheDigitsTheCurveHas();
    void sphereOfSamplesInOnePlaneIsRounding();
    void everyRowKeepsTheCardNarrow();
    void frameRows_data();
    void frameRows();
};

void FormulasTest::exactValuesOfKnownCurves_data()
{
    QTest::addColumn<FormulaSpec>("curve");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("kappa");
    QTest::addColumn<double>("tau");
    // A circle of radius 0.3.
    for (double u : {0.0, 0.4, 0.9})
        QTest::newRow(qPrintable(QStringLiteral("circle at %1").arg(u)))
            << spec("0.3*cos(t)", "0.3*sin(t)", "0", "0", "2*pi") << u << 1.0 / 0.3 << 0.0;
    // A right-handed helix of radius r and rise c per radian.
    const double r = 0.2, c = 0.05;
    for (double u : {0.1, 0.7})
        QTest::newRow(qPrintable(QStringLiteral("helix at %1").arg(u)))
            << spec("0.2*cos(t)", "0.2*sin(t)", "0.05*t", "0", "4*pi") << u << r / (r * r + c * c)
            << c / (r * r + c * c);
    // The twisted cubic (t, t^2, t^3) on [-1, 1].
    for (double u : {0.1, 0.5, 0.8}) {
        const double t = -1.0 + 2.0 * u;
        const double q = 9 * t * t * t * t + 9 * t * t + 1;
        QTest::newRow(qPrintable(QStringLiteral("twisted cubic at t = %1").arg(t)))
            << spec("t", "t^2", "t^3", "-1", "1") << u << 2.0 * std::sqrt(q) / std::pow(1 + 4 * t * t + 9 * t * t * t * t, 1.5)
            << 3.0 / q;
    }
    // Viviani's curve.
    for (double u : {0.2, 0.6}) {
        const double t = -2 * kPi + 4 * kPi * u;
        QTest::newRow(qPrintable(QStringLiteral("viviani at t = %1").arg(t)))
            << spec("1 + cos(t)", "sin(t)", "2*sin(t/2)", "-2*pi", "2*pi") << u
            << std::sqrt(13 + 3 * std::cos(t)) / std::pow(3 + std::cos(t), 1.5) << 6 * std::cos(t / 2) / (13 + 3 * std::cos(t));
    }
}

void FormulasTest::exactValuesOfKnownCurves()
{
    QFETCH(FormulaSpec, curve);
    QFETCH(double, u);
    QFETCH(double, kappa);
    QFETCH(double, tau);
    geometry::FormulaFault fault;
    const auto compiled = FormulaCurve::compile(curve, kA, kB, &fault);
    QVERIFY2(compiled != nullptr, qPrintable(fault.text()));
    const geometry::ExactGeometry exact = exactAt(*compiled, u);
    QCOMPARE(int(exact.shape), int(geometry::Shape::Curved));
    QVERIFY2(std::abs(exact.curvature - kappa) < 1e-10 * kappa, qPrintable(QString::number(exact.curvature)));
    QVERIFY2(std::abs(exact.torsion - tau) < 1e-10 * std::max(1.0, std::abs(tau)), qPrintable(QString::number(exact.torsion)));
}

void FormulasTest::theHelixAsAFormulaIsTheHelix()
{
    // The built-in helix, typed: the same points, the same exact values.
    const auto typed = FormulaCurve::compile(
        spec("Ax + t*(Bx-Ax) + 0.1*cos(2*pi*10*t)", "Ay + t*(By-Ay)", "Az + t*(Bz-Az) + 0.1*sin(2*pi*10*t)"), kA, kB,
        nullptr);
    QVERIFY(typed != nullptr);
    for (double u : {0.0, 0.37, 1.0}) {
        const geometry::Helix helix(kA, kB, 0.1, 10.0);
        QVERIFY((typed->pointAtCursor(u) - helix.point(u)).norm() < 1e-12);
        const geometry::ExactGeometry mine = exactAt(*typed, u);
        const geometry::ExactGeometry builtIn = geometry::exactGeometry(helix, u, 0.001);
        QVERIFY(std::abs(mine.curvature / builtIn.curvature - 1.0) < 1e-9);
        QVERIFY(std::abs(mine.torsion / builtIn.torsion - 1.0) < 1e-9);
    }
}

void FormulasTest::aStraightLineHasNoCircle()
{
    const auto line = FormulaCurve::compile(spec("0.5*t", "0.2*t - 0.1", "-0.3*t"), kA, kB, nullptr);
    QVERIFY(line != nullptr);
    const geometry::LocalGeometry local = geometry::localGeometry(*line, 0.4, 0.001);
    QCOMPARE(int(local.exact.shape), int(geometry::Shape::Straight));
    QVERIFY(geometry::readoutLines(local).join(QLatin1Char(' ')).contains(QStringLiteral("a straight stretch")));
}

void FormulasTest::theControlPointsShapeTheCurve()
{
    const auto curve = FormulaCurve::compile(spec("Ax + (Bx - Ax)*t", "Ay + (By - Ay)*t + 0.1*sin(pi*t)", "Az"), kA, kB,
                                             nullptr);
    QVERIFY(curve != nullptr);
    const Vec a(0.2, 0.1, -0.4), b(-0.3, 0.5, 0.2);
    // The same formulas with the points moved: the curve where they are now,
    // the one compiled with them where they were.
    const auto moved = curve->withControlPoints(a, b);
    QVERIFY((moved->point(0.0) - a).norm() < 1e-12);
    QVERIFY((moved->point(1.0) - Vec(b.x, b.y, a.z)).norm() < 1e-12);
    QVERIFY((curve->point(0.0) - kA).norm() < 1e-12);
    // And the derivatives with them.
    QVERIFY((moved->jet(0.0).d1 - Vec(b.x - a.x, b.y - a.y + 0.1 * kPi, 0.0)).norm() < 1e-12);
    QVERIFY((curve->jet(0.0).d1 - Vec(kB.x - kA.x, kB.y - kA.y + 0.1 * kPi, 0.0)).norm() < 1e-12);
}

void FormulasTest::freeParametersShapeTheFamily_data()
{
    // A helix of radius a and pitch 2 pi b, turned by c about z: curvature
    // a / (a^2 + b^2), torsion b / (a^2 + b^2) wherever it is asked.
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::newRow("the defaults") << 1.0 << 1.0 << 1.0;
    QTest::newRow("narrow and steep") << 0.25 << 1.5 << 0.0;
    QTest::newRow("left-handed") << 1.2 << -0.4 << -2.0;
    QTest::newRow("a flat circle") << 0.8 << 0.0 << 0.5;
}

void FormulasTest::freeParametersShapeTheFamily()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    const FormulaSpec helix = spec("a*cos(t + c)", "a*sin(t + c)", "b*t", "0", "2*pi");
    const auto compiled = FormulaCurve::compile(helix, kA, kB, nullptr);
    QVERIFY(compiled != nullptr);
    const auto moved = compiled->withParameters(freeParameters(a, b, c));
    QCOMPARE(moved->parameters()[1].value, b);
    // Moved, the curve is the one compiled at those values, derivatives and
    // all; the one it was moved from stays where it was.
    const auto fresh = FormulaCurve::compile(helix, kA, kB, nullptr, {}, freeParameters(a, b, c));
    QVERIFY(fresh != nullptr);
    for (double u : {0.0, 0.3, 0.85}) {
        const geometry::Jet mine = moved->jetAtCursor(u);
        const geometry::Jet theirs = fresh->jetAtCursor(u);
        QVERIFY((mine.point - theirs.point).norm() < 1e-12);
        QVERIFY((mine.d1 - theirs.d1).norm() < 1e-12);
        QVERIFY((mine.d3 - theirs.d3).norm() < 1e-12);
        const double t = 2.0 * kPi * u;
        QVERIFY((mine.point - Vec(a * std::cos(t + c), a * std::sin(t + c), b * t)).norm() < 1e-12);
        const geometry::ExactGeometry exact = exactAt(*moved, u);
        const double k = a / (a * a + b * b);
        const double tau = b / (a * a + b * b);
        QVERIFY2(std::abs(exact.curvature - k) < 1e-9 * k, qPrintable(QString::number(exact.curvature)));
        QVERIFY2(std::abs(exact.torsion - tau) < 1e-9, qPrintable(QString::number(exact.torsion)));
    }
    QVERIFY((compiled->point(0.0) - Vec(std::cos(1.0), std::sin(1.0), 0.0)).norm() < 1e-12);
    // The control points move on their own, the parameters staying.
    const auto pointsMoved = moved->withControlPoints(Vec(1, 2, 3), Vec(4, 5, 6));
    QCOMPARE(pointsMoved->parameters()[0].value, a);
    QVERIFY((pointsMoved->point(0.0) - moved->point(0.0)).norm() < 1e-12);
}

void FormulasTest::freeParametersUsed_data()
{
    QTest::addColumn<FormulaSpec>("curve");
    QTest::addColumn<QString>("used");
    QTest::newRow("none, as before") << spec("Ax + t", "abs(t) + exp(t)", "e*pi*t") << "";
    QTest::newRow("a alone") << spec("a*t", "t", "0") << "a";
    QTest::newRow("b and c, apart") << spec("t", "cos(b*t)", "t^c") << "bc";
    QTest::newRow("all three in one") << spec("t", "t", "a + b*t + c*t^2") << "abc";
    QTest::newRow("only in a derivative's factor") << spec("sin(a*t)", "t", "0") << "a";
}

void FormulasTest::freeParametersUsed()
{
    QFETCH(FormulaSpec, curve);
    QFETCH(QString, used);
    geometry::FormulaFault fault;
    const auto compiled = FormulaCurve::compile(curve, kA, kB, &fault);
    QVERIFY2(compiled != nullptr, qPrintable(fault.text()));
    for (int i = 0; i < geometry::kFreeParameters; ++i)
        QCOMPARE(compiled->uses(i), used.contains(QLatin1String(geometry::kFreeParameterNames[i])));
    QCOMPARE(compiled->usesAnyParameter(), !used.isEmpty());
}

// Values outside their ranges, or a range turned round, are not worked with.
void FormulasTest::freeParametersOutsideTheirRangesRefused()
{
    geometry::FormulaFault fault;
    const geometry::FreeParameters outside = freeParameters(1.0, 3.0, 1.0);
    QVERIFY(FormulaCurve::compile(spec("a*t", "b*t", "c"), kA, kB, &fault, {}, outside) == nullptr);
    QCOMPARE(fault.field, QStringLiteral("a, b, c"));
    geometry::FreeParameters turned;
    turned[2].from = 2.0;
    turned[2].to = -2.0;
    QVERIFY(!geometry::usable(turned));
    QVERIFY(!geometry::usable(turned[2]));
    QVERIFY(geometry::usable(geometry::FreeParameters()));
}

void FormulasTest::locallyUndefinedIsSaidSo()
{
    const auto curve = FormulaCurve::compile(spec("t", "sqrt(t - 0.5)", "0"), kA, kB, nullptr);
    QVERIFY(curve != nullptr);
    const Vec before = curve->point(0.3);
    QVERIFY(!std::isfinite(before.y));
    QVERIFY(std::isfinite(curve->point(0.8).y));
    const geometry::LocalGeometry local = geometry::localGeometry(*curve, 0.3, 0.001);
    QCOMPARE(int(local.exact.shape), int(geometry::Shape::Undefined));
    QVERIFY(!local.estimate.defined);
    QVERIFY(geometry::readoutLines(local).join(QLatin1Char(' ')).contains(QStringLiteral("not defined")));
}

void FormulasTest::ownParameterAndArcLength()
{
    // A circle of radius 0.3 once round: t runs over the typed range, the
    // cursor's 0..1 over it, and the length is the circumference.
    const auto circle = FormulaCurve::compile(spec("0.3*cos(t)", "0.3*sin(t)", "0", "0", "2*pi"), kA, kB, nullptr);
    QVERIFY(circle != nullptr);
    QCOMPARE(circle->parameter().name, QStringLiteral("t"));
    QCOMPARE(circle->parameter().from, 0.0);
    QVERIFY(std::abs(circle->parameter().to - 2.0 * kPi) < 1e-15);
    QVERIFY((circle->pointAtCursor(0.25) - Vec(0.0, 0.3, 0.0)).norm() < 1e-12);
    QVERIFY((circle->point(kPi) - Vec(-0.3, 0.0, 0.0)).norm() < 1e-12);
    QVERIFY(circle->arcLength().complete());
    QVERIFY(std::abs(circle->arcLength().total() / (0.6 * kPi) - 1.0) < 1e-10);
    QVERIFY(std::abs(circle->arcLength().at(kPi / 2.0) - 0.15 * kPi) < 1e-10);
    // Where the formula has no point the length is not the whole curve's.
    const auto half = FormulaCurve::compile(spec("t", "sqrt(t - 0.5)", "0"), kA, kB, nullptr);
    QVERIFY(half != nullptr);
    QVERIFY(!half->arcLength().complete());
}

void FormulasTest::refusals_data()
{
    QTest::addColumn<FormulaSpec>("curve");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");
    QTest::newRow("syntax") << spec("t", "sin(t", "0") << "y(t)" << 5 << "parenthes";
    QTest::newRow("unknown name") << spec("t", "t", "2*tee") << "z(t)" << 2 << "tee";
    QTest::newRow("a name past the parameters") << spec("t", "d*t", "0") << "y(t)" << 0 << "d";
    QTest::newRow("a parameter in the range") << spec("t", "t", "t", "0", "a") << "to" << 0 << "a";
    QTest::newRow("unknown function") << spec("gamma(t)", "t", "0") << "x(t)" << 0 << "gamma";
    QTest::newRow("chained powers") << spec("2^3^t", "t", "0") << "x(t)" << 3 << "parentheses";
    QTest::newRow("chained powers with a sign") << spec("t", "t^-2^2", "0") << "y(t)" << 4 << "parentheses";
    QTest::newRow("conditional") << spec("t > 0.5 ? t : 0", "t", "0") << "x(t)" << 2 << "conditionals";
    QTest::newRow("logic") << spec("t", "t", "t && 1") << "z(t)" << 2 << "conditionals";
    QTest::newRow("nowhere finite") << spec("sqrt(-1 - t^2)", "t", "0") << "x(t), y(t), z(t)" << -1 << "not finite";
    QTest::newRow("empty range") << spec("t", "t", "t", "1", "1") << "to" << -1 << "past its start";
    QTest::newRow("backward range") << spec("t", "t", "t", "2*pi", "0") << "to" << -1 << "past its start";
    QTest::newRow("range not a number") << spec("t", "t", "t", "0", "t") << "to" << 0 << "t";
    QTest::newRow("too long") << spec(qPrintable(QStringLiteral("t") + QStringLiteral("+t").repeated(250)), "t", "0")
                              << "x(t)" << 500 << "longer than 500";
    QTest::newRow("empty") << spec("t", " ", "0") << "y(t)" << 0 << "empty";
    // The two readers' cross-check: the evaluator, in double, overflows
    // where the differentiator, exact, cancels.
    QTest::newRow("read differently") << spec("t*exp(800)/exp(800)", "t", "0") << "x(t)" << -1 << "reads differently";
}

void FormulasTest::refusals()
{
    QFETCH(FormulaSpec, curve);
    QFETCH(QString, field);
    QFETCH(int, position);
    QFETCH(QString, message);
    geometry::FormulaFault fault;
    QVERIFY(FormulaCurve::compile(curve, kA, kB, &fault) == nullptr);
    QCOMPARE(fault.field, field);
    QCOMPARE(fault.position, position);
    QVERIFY2(fault.message.contains(message, Qt::CaseInsensitive), qPrintable(fault.message));
    QVERIFY(fault.text().startsWith(field));
    QVERIFY2(unplainIn(fault.text()).isEmpty(), qPrintable(fault.text()));
}

// The usual slips of a student, each with a hint how to write it and the
// one place it is at; and what only looks like one is read as it stands.
void FormulasTest::slipHints_data()
{
    QTest::addColumn<QString>("field"); // "x(t)" or "to"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position"); // -1: accepted
    QTest::addColumn<QString>("hint");
    QTest::newRow("2t") << "x(t)" << "2t" << 1 << "write 2*t, not 2t";
    QTest::newRow("number, space, function") << "x(t)" << "0.3*t + 3 sin(t)" << 10 << "write 3*sin, not 3 sin";
    QTest::newRow("number before a parenthesis") << "x(t)" << "2(t+1)" << 1 << "write 2*(";
    QTest::newRow("2pi") << "x(t)" << "cos(2pi*t)" << 5 << "write 2*pi";
    QTest::newRow("t**2") << "x(t)" << "t**2" << 1 << "a power is written with ^: write t^2, not t**2";
    QTest::newRow("ln") << "x(t)" << "0.1*ln(t + 2)" << 4 << "write log(t), not ln(t)";
    QTest::newRow("decimal comma") << "x(t)" << "0,5*cos(t)" << 1 << "write 0.5, not 0,5";
    QTest::newRow("decimal comma in a function") << "x(t)" << "sin(0,25*t)" << 5 << "write 0.25, not 0,25";
    QTest::newRow("decimal comma in the range") << "to" << "2,5" << 1 << "write 2.5, not 2,5";
    QTest::newRow("two formulas in one") << "x(t)" << "t, t^2" << 1 << "a comma has no place";
    QTest::newRow("division by zero") << "x(t)" << "t/0" << 1 << "divides by zero";
    QTest::newRow("function without parentheses") << "x(t)" << "sin t" << 0 << "sin is a function";
    QTest::newRow("unknown function") << "x(t)" << "sinh(t)" << 0 << "\"sinh\" is not a name";
    QTest::newRow("missing operand") << "x(t)" << "t +" << 3 << "ends where more is needed";
    QTest::newRow("missing operator") << "x(t)" << "(t+1)t" << 5 << "is an operator missing";
    QTest::newRow("stray character") << "x(t)" << "t # 2" << 2 << "\"#\" has no place";
    QTest::newRow("variable in the range") << "to" << "2*t" << 2 << "t has no place in it";
    // Read as typed: exponents, names with digits, log.
    QTest::newRow("exponent") << "x(t)" << "2e-3*t + 1.5E2*t^2" << -1 << "";
    QTest::newRow("log") << "x(t)" << "0.1*log(t + 2)" << -1 << "";
    QTest::newRow("point names") << "x(t)" << "Ax + 2*Bx*t" << -1 << "";
}

void FormulasTest::slipHints()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, hint);
    FormulaSpec formulas = spec("t", "0.2*t", "0");
    (field == QLatin1String("to") ? formulas.to : formulas.x) = typed;
    geometry::FormulaFault fault;
    const auto curve = FormulaCurve::compile(formulas, kA, kB, &fault);
    if (position < 0) {
        QVERIFY2(curve != nullptr, qPrintable(fault.text()));
        return;
    }
    QVERIFY(curve == nullptr);
    QCOMPARE(fault.field, field);
    QCOMPARE(fault.position, position);
    QVERIFY2(fault.message.contains(hint), qPrintable(fault.text()));
    QVERIFY2(fault.text().startsWith(QStringLiteral("%1, at character %2: ").arg(field).arg(position + 1)),
             qPrintable(fault.text()));
    QVERIFY2(unplainIn(fault.text()).isEmpty(), qPrintable(fault.text()));
}

// A curve not finite somewhere in its range is used, drawn apart there,
// and the editor is told where among its samples.
void FormulasTest::gapsWhereSampled_data()
{
    QTest::addColumn<FormulaSpec>("curve");
    QTest::addColumn<QString>("warning"); // empty: none
    QTest::addColumn<double>("firstFrom"); // the first gap, in the cursor's u
    QTest::addColumn<double>("firstTo");
    QTest::addColumn<int>("gaps");
    QTest::newRow("1/t on [-1, 1]") << spec("0.3*t", "0.02/t", "0", "-1", "1") << "not finite near t = 0 " << 0.5
                                    << 0.5 << 1;
    QTest::newRow("undefined inside") << spec("t - 0.5", "sqrt((t - 0.3)*(t - 0.7))", "0")
                                      << "not finite for t from about 0.301 to 0.699 " << 0.301 << 0.699 << 1;
    QTest::newRow("undefined at an end") << spec("t", "sqrt(t - 0.2)", "0", "0", "2")
                                         << "for t from about 0 to 0.198 " << 0.0 << 0.099 << 1;
    QTest::newRow("two poles") << spec("t", "0.01/(t^2 - 1)", "0", "-2", "2") << "near t = -1, near t = 1 " << 0.25
                               << 0.25 << 2;
    QTest::newRow("five poles") << spec("t", "0.01/(t*(t - 1)*(t - 2)*(t - 3)*(t - 4))", "0", "0", "4")
                                << "near t = 0, near t = 1, near t = 2, and in 2 more places " << 0.0 << 0.0 << 5;
    QTest::newRow("finite everywhere") << spec("0.3*cos(t)", "0.3*sin(t)", "0", "0", "2*pi") << "" << 0.0 << 0.0
                                       << 0;
}

void FormulasTest::gapsWhereSampled()
{
    QFETCH(FormulaSpec, curve);
    QFETCH(QString, warning);
    QFETCH(double, firstFrom);
    QFETCH(double, firstTo);
    QFETCH(int, gaps);
    geometry::FormulaFault fault;
    const auto compiled = FormulaCurve::compile(curve, kA, kB, &fault);
    QVERIFY2(compiled != nullptr, qPrintable(fault.text()));
    QVERIFY2(compiled->gapWarning().contains(warning), qPrintable(compiled->gapWarning()));
    QCOMPARE(compiled->gapWarning().isEmpty(), warning.isEmpty());
    QCOMPARE(int(compiled->gaps().size()), gaps);
    if (gaps == 0) {
        QVERIFY(!compiled->breaksBetween(0.0, 1.0));
        return;
    }
    QVERIFY(compiled->gapWarning().contains(QStringLiteral("1001 values of t it is checked at")));
    const FormulaCurve::Gap first = compiled->gaps().front();
    QVERIFY(std::abs(first.from - firstFrom) < 1e-12);
    QVERIFY(std::abs(first.to - firstTo) < 1e-12);
    // Every sample in a gap is not finite, the ones beside it are.
    for (const FormulaCurve::Gap& g : compiled->gaps()) {
        for (double u = g.from; u <= g.to + 1e-9; u += 0.001)
            QVERIFY(!geometry::isFinite(compiled->pointAtCursor(u)));
        for (double u : {g.from - 0.001, g.to + 0.001}) {
            if (u >= 0.0 && u <= 1.0)
                QVERIFY2(geometry::isFinite(compiled->pointAtCursor(u)), qPrintable(QString::number(u)));
        }
        // A line between two finite points on either side is broken.
        QVERIFY(compiled->breaksBetween(g.from - 0.0007, g.to + 0.0007));
    }
    QVERIFY(!compiled->breaksBetween(first.to + 0.0001, first.to + 0.0009));
}

// Formulas that are short to type and long to work out: each is used
// with its numbers worked out as far as that can be done, or refused with
// a message that can be read; none takes the program down or holds it.
void FormulasTest::hostileFormulas_data()
{
    QTest::addColumn<FormulaSpec>("curve");
    QTest::addColumn<QString>("message"); // empty: used
    QTest::addColumn<double>("xAtOne");   // x(1) when used
    const char* const products = "sin(t)*cos(2*t)*cos(3*t)*cos(4*t)*cos(5*t)*cos(6*t)*cos(7*t)*cos(8*t)*cos(9*t)*cos(10*t)";
    double product = std::sin(1.0);
    for (int k = 2; k <= 10; ++k)
        product *= std::cos(k);
    // Exact fractions of tens of thousands of digits, whose values are
    // plain: worked out in floating point, as the evaluator does.
    QTest::newRow("(1+1/10^4)^(10^4)") << spec("t*(1+1/10^4)^(10^4)", "t", "0") << QString() << std::pow(1.0001, 1e4);
    QTest::newRow("(1+1/10^7)^(10^7)") << spec("t*(1+1/10^7)^(10^7)", "t", "0") << QString() << std::pow(1.0000001, 1e7);
    QTest::newRow("(1+1/1000)^1000") << spec("t*(1+1/1000)^1000", "t", "0") << QString() << std::pow(1.001, 1000.0);
    // Numbers past any double.
    QTest::newRow("7^(7^11)") << spec("t+7^(7^11)", "t", "0") << "7^1977326743 is too large a number" << 0.0;
    QTest::newRow("7^(7^12)") << spec("t+7^(7^12)", "t", "0") << "7^13841287201 is too large a number" << 0.0;
    QTest::newRow("power of a product") << spec("(2*t)^(10^7)", "t", "0") << "2^10000000 is too large" << 0.0;
    QTest::newRow("10^400") << spec("t*10^400", "t", "0") << "10^400 is too large" << 0.0;
    // Powers of roots, which the differentiator turns into exact powers in
    // one step: sqrt(7)^n is 7^(n/2).
    QTest::newRow("sqrt(7)^(7^11)") << spec("sqrt(7)^(7^11)", "t", "0") << "is too large a number" << 0.0;
    QTest::newRow("(2^(1/2))^(2^40)") << spec("t*(2^(1/2))^(2^40)", "t", "0") << "is too large a number" << 0.0;
    QTest::newRow("sqrt(1+1/10^7)^(2*10^7)") << spec("t*sqrt(1+1/10^7)^(2*10^7)", "t", "0") << QString()
                                              << std::pow(std::sqrt(1.0000001), 2e7);
    QTest::newRow("(sqrt(7)*t)^4000000000") << spec("(sqrt(7)*t)^4000000000", "t", "0")
                                             << "would need exact numbers of more than" << 0.0;
    QTest::newRow("(2^(1/3)*t)^(3*10^9)") << spec("(2^(1/3)*t)^(3*10^9)", "t", "0")
                                           << "would need exact numbers" << 0.0;
    QTest::newRow("product past doubles") << spec("t+10^300*10^300", "t", "0") << "about 10^600 is too large" << 0.0;
    // A factor that a double holds only as zero would leave the curve with
    // zero derivatives where it is not flat at all.
    QTest::newRow("factor past doubles") << spec("(t/2)^2000", "t", "0", "0", "2.05") << "(1/2)^2000 is too small"
                                         << 0.0;
    QTest::newRow("factor past doubles, far out") << spec("(t/1000)^400", "t", "0", "0", "1030")
                                                  << "is too small a number" << 0.0;
    // Derivatives past what the evaluator takes.
    QTest::newRow("sin nested eleven times")
        << spec("sin(sin(sin(sin(sin(sin(sin(sin(sin(sin(sin(t)))))))))))", "t", "0")
        << "its third derivative is too long" << 0.0;
    QTest::newRow("three long products") << spec(products, products, products) << QString() << product;
    // A range whose width is past any double.
    QTest::newRow("range past doubles") << spec("t", "t", "0", "-1e308", "1e308") << "between -1,000,000,000 and"
                                        << 0.0;
    // A number a double holds only as zero, in the derivative.
    QTest::newRow("number past doubles in the derivative") << spec("t*10^(-400)", "t", "0")
                                                           << "its first derivative cannot be evaluated" << 0.0;
    // A long name echoed back is cut.
    QTest::newRow("long name in a message")
        << spec(qPrintable(QStringLiteral("t+") + QString(400, QLatin1Char('a'))), "t", "0")
        << "is not a name that a formula knows" << 0.0;
}

void FormulasTest::hostileFormulas()
{
    QFETCH(FormulaSpec, curve);
    QFETCH(QString, message);
    QFETCH(double, xAtOne);
    geometry::FormulaFault fault;
    const auto compiled = FormulaCurve::compile(curve, kA, kB, &fault);
    if (message.isEmpty()) {
        QVERIFY2(compiled != nullptr, qPrintable(fault.text()));
        const double x = compiled->jet(1.0).point.x;
        QVERIFY2(std::abs(x - xAtOne) <= 1e-12 * std::abs(xAtOne), qPrintable(QString::number(x, 'g', 17)));
        return;
    }
    QVERIFY(compiled == nullptr);
    QVERIFY2(fault.message.contains(message), qPrintable(fault.text()));
    QVERIFY2(fault.text().size() < 300, qPrintable(fault.text()));
    QVERIFY2(!fault.text().contains(QRegularExpression(QStringLiteral("[0-9]{20}|\\S{41}"))), qPrintable(fault.text()));
    QVERIFY2(unplainIn(fault.text()).isEmpty(), qPrintable(fault.text()));
}

// The work is asked between its steps whether to go on.
void FormulasTest::stoppedBetweenSteps()
{
    int asked = 0;
    geometry::FormulaFault fault;
    QVERIFY(FormulaCurve::compile(spec("0.4*t", "0.4*t^2", "0.4*t^3"), kA, kB, &fault, [&asked] {
                return ++asked > 2;
            }) == nullptr);
    QCOMPARE(fault.field, QStringLiteral("x(t)"));
    QVERIFY2(fault.message.contains(QStringLiteral("stopped")), qPrintable(fault.message));
    QCOMPARE(asked, 3);
    // Asked, and going on, it is the curve it would be otherwise.
    asked = 0;
    QVERIFY(FormulaCurve::compile(spec("0.4*t", "0.4*t^2", "0.4*t^3"), kA, kB, &fault, [&asked] {
                ++asked;
                return false;
            }) != nullptr);
    QVERIFY(asked >= 12);
}

namespace {

// A family or a formula, the control points where the row puts them.
std::shared_ptr<const geometry::Curve> curveOf(const QString& family, const FormulaSpec& own, const Vec& a,
                                               const Vec& b)
{
    if (family == QLatin1String("sine"))
        return std::make_shared<geometry::SineWave>(a, b);
    if (family.startsWith(QLatin1String("helix")))
        return std::make_shared<geometry::Helix>(a, b, 0.01, 99.0);
    geometry::FormulaFault fault;
    auto curve = FormulaCurve::compile(own, a, b, &fault);
    if (!curve)
        qWarning("%s", qPrintable(fault.text()));
    return curve;
}

// The unit of a number's last digit as written: 0.00001 for "1.41421",
// 1e-7 for "2.50000e-03".
double lastDigitUnit(const QString& number)
{
    const QString mantissa = number.section(QLatin1Char('e'), 0, 0);
    const int point = mantissa.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(mantissa.size()) - point - 1;
    const int exponent = number.contains(QLatin1Char('e')) ? number.section(QLatin1Char('e'), 1).toInt() : 0;
    return std::pow(10.0, exponent - decimals);
}

// A cell's numbers: one, or a vector's three in "(x, y, z)".
QStringList numbersIn(QString cell)
{
    if (cell.startsWith(QLatin1Char('(')) && cell.endsWith(QLatin1Char(')')))
        cell = cell.mid(1, cell.size() - 2);
    return cell.split(QStringLiteral(", "));
}

} // namespace

void FormulasTest::readoutAtTheHardPoints_data()
{
    QTest::addColumn<QString>("family");   // or "own"
    QTest::addColumn<FormulaSpec>("own");
    QTest::addColumn<Vec>("a");
    QTest::addColumn<Vec>("b");
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("said"); // what the readout must say, each somewhere in it
    using geometry::Shape;
    const FormulaSpec none;
    // Wiggles whose zeros are 0.005 apart in the cursor: the curvature
    // vanishes at the cursor alone, the plot beside it shows it is large.
    QTest::newRow("wiggle of 100 over 2 pi") << "own" << spec("t", "0.01*sin(100*t)", "0", "0", "2*pi") << kA << kB
                                             << 0.5 << int(Shape::Inflection) << QStringList{"an inflection point"};
    for (double u : {0.0, 0.5, 1.0})
        QTest::newRow(qPrintable(QStringLiteral("wiggle of 200 pi at %1").arg(u)))
            << "own" << spec("t", "0.001*sin(200*pi*t)", "0") << kA << kB << u << int(Shape::Inflection)
            << QStringList{u == 0.5 ? "an inflection point" : "vanishes at this end"};
    // Straight at the point, bending a little way off: neither a flat
    // point nor the end of the stretch.
    QTest::newRow("straight, bending 0.003 on") << "own" << spec("t", "(t - 0.003 + abs(t - 0.003))^3", "0", "-1", "1")
                                                << kA << kB << 0.5 << int(Shape::StraightEnd)
                                                << QStringList{"straight at this t"};
    QTest::newRow("where a straight stretch meets a curve")
        << "own" << spec("t", "(t + abs(t))^3", "0", "-1", "1") << kA << kB << 0.5 << int(Shape::StraightEnd)
        << QStringList{"begins to bend"};
    // Limits that do not exist as numbers, and ones that tend to zero.
    QTest::newRow("(t, t^1.5): unbounded") << "own" << spec("t", "t^1.5", "0") << kA << kB << 0.0
                                           << int(Shape::Unbounded) << QStringList{"without bound"};
    QTest::newRow("(t^3, t^4): unbounded where it stops") << "own" << spec("t^3", "t^4", "0", "-1", "1") << kA << kB
                                                          << 0.5 << int(Shape::Unbounded)
                                                          << QStringList{"without bound"};
    QTest::newRow("(t, t abs(t)^(4/3)): an inflection")
        << "own" << spec("t", "t*abs(t)^(4/3)", "0", "-1", "1") << kA << kB << 0.5 << int(Shape::Inflection)
        << QStringList{"an inflection point", "\u03ba exact 0\n"};
    QTest::newRow("(t, 0.0004 abs(t)): a corner under a milliradian")
        << "own" << spec("t", "0.0004*abs(t)", "0", "-1", "1") << kA << kB << 0.5 << int(Shape::Corner)
        << QStringList{"a corner"};
    QTest::newRow("two sides that bend apart, at a small scale")
        << "own" << spec("t", "0.0005*t^2 + 0.00025*t*abs(t)", "0", "-1", "1") << kA << kB << 0.5
        << int(Shape::Curved) << QStringList{"bends differently on its two sides"};
    QTest::newRow("(t^5, t^10): the parabola traced goes on") << "own" << spec("t^5", "t^10", "0", "-1", "1") << kA
                                                              << kB << 0.5 << int(Shape::Stop)
                                                              << QStringList{"\u03ba exact 2.00000"};
    QTest::newRow("a circle of radius 1e-11 moves") << "own" << spec("1e-11*cos(t)", "1e-11*sin(t)", "0", "0", "2*pi")
                                                    << kA << kB << 0.3 << int(Shape::Curved)
                                                    << QStringList{" 1.00000e+11"};
    // Curved all along, however little: not a straight stretch.
    QTest::newRow("twisted cubic to 1e9") << "own" << spec("t", "t^2", "t^3", "0", "1e9") << kA << kB << 0.5
                                          << int(Shape::Curved) << QStringList{"estimate", "exact"};
    // Zero shown as zero: a plane curve's torsion, the Sine Wave's
    // curvature at its inflection (4 pi is written to eleven decimals).
    QTest::newRow("tilted sine wave's torsion") << "sine" << none << Vec(0.4, 0.2, 0.1) << Vec(0.5, 0.1, 0.3) << 0.01
                                                << int(Shape::Curved)
                                                << QStringList{"\u03c4 ~0 (rounding) 0 ", " abs."};
    QTest::newRow("sine wave's inflection") << "sine" << none << kA << kB << 0.25 << int(Shape::Inflection)
                                            << QStringList{"\u03ba exact 0\n"};
    // Samples far apart for the curvature: no digit, and said why.
    QTest::newRow("sine wave on a short chord") << "sine" << none << Vec(0.0, -0.0005, 0.0) << Vec(0.0, 0.0005, 0.0)
                                                << 0.125 << int(Shape::Curved)
                                                << QStringList{"\u03ba unreliable 1.57914e+07", "Unreliable estimate:"};
    // Digits that are true to one unit: a helix of 99 turns on a long chord,
    // and a circle whose fast wiggle leaves the torsion no digit.
    QTest::newRow("long helix") << "helix" << none << Vec(0.0, -5.0, 0.0) << Vec(0.0, 5.0, 0.0) << 0.37
                                << int(Shape::Curved) << QStringList{"\u03c4 "};
    QTest::newRow("circle with a fast wiggle")
        << "own" << spec("0.3*cos(t)", "0.3*sin(t)", "0.001*sin(100*t)", "0", "2*pi") << kA << kB << 0.875
        << int(Shape::Curved) << QStringList{"\u03c4 unreliable 9999.00", "not as smooth"};
    // The formula's own t, and at t = 0 the twisted cubic's curvature 2.
    QTest::newRow("twisted cubic at t = 0") << "own" << spec("t", "t^2", "t^3", "-1", "1") << kA << kB << 0.5
                                            << int(Shape::Curved)
                                            << QStringList{"t = 0.000 ", " 2.00000 ", "\u03c4 ", " 3.00000 "};
    // Defined where a derivative is not: the limits from both sides.
    QTest::newRow("parabola's vertex, sqrt") << "own" << spec("t", "sqrt(t)", "0") << kA << kB << 0.0
                                             << int(Shape::Curved) << QStringList{" 2.00000", "as limits"};
    for (double u : {0.0, 1.0})
        QTest::newRow(qPrintable(QStringLiteral("semicircle's end at %1").arg(u)))
            << "own" << spec("t", "sqrt(1 - t^2)", "0", "-1", "1") << kA << kB << u << int(Shape::Curved)
            << QStringList{" 1.00000", "as limits"};
    QTest::newRow("abs(t)^3, flat") << "own" << spec("t", "abs(t)^3", "0", "-1", "1") << kA << kB << 0.5
                                    << int(Shape::Flat) << QStringList{"a flat point", "\u03ba exact 0\n"};
    QTest::newRow("abs(t), a corner") << "own" << spec("t", "abs(t)", "0", "-1", "1") << kA << kB << 0.5
                                      << int(Shape::Corner) << QStringList{"a corner"};
    QTest::newRow("(t^3, t^6), only the parametrisation stops")
        << "own" << spec("t^3", "t^6", "0", "-1", "1") << kA << kB << 0.5 << int(Shape::Stop)
        << QStringList{"parametrisation stops", "\u03ba exact 2.00000"};
    QTest::newRow("(t^2, t^3), a cusp") << "own" << spec("t^2", "t^3", "0", "-1", "1") << kA << kB << 0.5
                                        << int(Shape::Cusp) << QStringList{"a cusp"};
}

void FormulasTest::readoutAtTheHardPoints()
{
    QFETCH(QString, family);
    QFETCH(FormulaSpec, own);
    QFETCH(Vec, a);
    QFETCH(Vec, b);
    QFETCH(double, u);
    QFETCH(int, shape);
    QFETCH(QStringList, said);
    const auto curve = curveOf(family, own, a, b);
    QVERIFY(curve != nullptr);
    const geometry::LocalGeometry local = geometry::localGeometry(*curve, u, 0.001);
    const QString text = geometry::readoutLines(local).join(QLatin1Char('\n')) + QLatin1Char('\n');
    QVERIFY2(int(local.exact.shape) == shape, qPrintable(text));
    // Single spaces, so that a cell is found whatever its column's width.
    const QString cells = QString(text).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    for (const QString& words : said)
        QVERIFY2(cells.contains(words), qPrintable(QStringLiteral("%1\nnot in\n%2").arg(words, cells)));
    // Every digit an estimate shows is true: rounded there, the estimate
    // is within one unit of the last digit of the exact value.
    const geometry::Readout r = geometry::readout(local, QLocale::c());
    for (int i = 0; r.table && i < r.rows.size(); ++i) {
        const geometry::ReadoutRow& row = r.rows[i];
        bool ok = false;
        const double estimate = row.estimate.toDouble(&ok);
        if (!ok)
            continue; // unreliable, ~0 (rounding), or none
        const double exact = i == 0 ? local.exact.curvature : i == 1 ? 1.0 / local.exact.curvature : local.exact.torsion;
        QVERIFY2(std::abs(estimate - exact) <= 1.0001 * lastDigitUnit(row.estimate),
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(row.name, row.estimate).arg(exact, 0, 'g', 17)));
    }
}

void FormulasTest::torsionTakesARichardsonStep()
{
    // The helix of radius 0.01 and 99 turns on a chord of 10: within 0.5 %
    // with the step over h and 2h, 4.7 % without it.
    const geometry::Helix helix(Vec(0.0, -5.0, 0.0), Vec(0.0, 5.0, 0.0), 0.01, 99.0);
    const geometry::LocalGeometry local = geometry::localGeometry(helix, 0.37, 0.001);
    QVERIFY(local.torsion.defined);
    QVERIFY2(std::abs(local.torsion.torsion / local.exact.torsion - 1.0) < 5e-3,
             qPrintable(QString::number(local.torsion.torsion)));
}

void FormulasTest::valuesToCopy()
{
    const geometry::Helix helix(kA, kB, 0.1, 10.0);
    const QString values = geometry::readoutValues(geometry::localGeometry(helix, 0.0, 0.001));
    const QStringList lines = values.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("t\t0.000"));
    const QStringList tau = lines[3].split(QLatin1Char('\t'));
    QCOMPARE(tau.size(), 4);
    QCOMPARE(tau[0], QStringLiteral("\u03c4"));
    QCOMPARE(tau[2], QStringLiteral("-0.946300"));
    QVERIFY(lines[1].startsWith(QStringLiteral("\u03ba\t")));
    QVERIFY(lines[2].startsWith(QStringLiteral("1/\u03ba\t")));
    // A sentence, when the readout shows one, comes last.
    const geometry::SineWave wave(kA, kB);
    const QStringList flat = geometry::readoutValues(geometry::localGeometry(wave, 0.25, 0.001))
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(flat.size(), 3);
    QCOMPARE(flat[1], QStringLiteral("\u03ba\t\t0"));
    QVERIFY(flat[2].startsWith(QStringLiteral("No osculating circle here: an inflection point")));
}


void FormulasTest::addedRows_data()
{
    QTest::addColumn<QString>("family"); // or "own"
    QTest::addColumn<FormulaSpec>("own");
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exact");           // the exact cell, as Copy Values writes it
    QTest::addColumn<QVector<double>>("closed");  // the closed form the estimate's digits are held to
    QTest::addColumn<QString>("sentence");        // said where the object does not exist
    using R = geometry::ExtraRow;
    // The circular helix (cos t, sin t, t) at t = 0: kappa = tau = 1/2, so
    // the osculating sphere is the osculating circle's, of radius 2, and
    // omega = (T + B) / 2 has length 1/sqrt 2; from t = -1 the arc is
    // sqrt 2 long.
    const FormulaSpec helix = spec("cos(t)", "sin(t)", "t", "-1", "1");
    const double h = std::sqrt(0.5);
    QTest::newRow("helix: r") << "own" << helix << 0.5 << int(R::Point) << "r" << "(1.00000, 0.00000, 0.00000)"
                              << QVector<double>{1, 0, 0} << QString();
    QTest::newRow("helix: T") << "own" << helix << 0.5 << int(R::Tangent) << "T" << "(0.000000, 0.707107, 0.707107)"
                              << QVector<double>{0, h, h} << QString();
    QTest::newRow("helix: N") << "own" << helix << 0.5 << int(R::Normal) << "N" << "(-1.00000, 0.00000, 0.00000)"
                              << QVector<double>{-1, 0, 0} << QString();
    QTest::newRow("helix: B") << "own" << helix << 0.5 << int(R::Binormal) << "B"
                              << "(0.000000, -0.707107, 0.707107)" << QVector<double>{0, -h, h} << QString();
    QTest::newRow("helix: speed") << "own" << helix << 0.5 << int(R::Speed) << "|r'|" << "1.41421"
                                  << QVector<double>{std::sqrt(2.0)} << QString();
    QTest::newRow("helix: s") << "own" << helix << 0.5 << int(R::ArcLength) << "s" << "1.41421"
                              << QVector<double>{std::sqrt(2.0)} << QString();
    QTest::newRow("helix: sphere") << "own" << helix << 0.5 << int(R::Sphere) << "osculating sphere radius"
                                   << "2.00000" << QVector<double>{2.0} << QString();
    QTest::newRow("helix: omega") << "own" << helix << 0.5 << int(R::Darboux) << "|\u03c9|" << "0.707107"
                                  << QVector<double>{h} << QString();
    // The twisted cubic at t = 0: its curvature stationary there, the
    // sphere is the circle's, of radius 1/2.
    QTest::newRow("twisted cubic: sphere") << "own" << spec("t", "t^2", "t^3", "-1", "1") << 0.5 << int(R::Sphere)
                                           << "osculating sphere radius" << "0.500000" << QVector<double>{0.5}
                                           << QString();
    // A plane curve: the unit circle at t = 0, and at its start.
    const FormulaSpec circle = spec("cos(t)", "sin(t)", "0", "-1", "1");
    QTest::newRow("circle: sphere") << "own" << circle << 0.5 << int(R::Sphere) << "osculating sphere radius"
                                    << "\u2014" << QVector<double>{}
                                    << "No osculating sphere here: the torsion vanishes, the curve is plane here";
    QTest::newRow("circle: B") << "own" << circle << 0.5 << int(R::Binormal) << "B" << "(0.00000, 0.00000, 1.00000)"
                               << QVector<double>{0, 0, 1} << QString();
    QTest::newRow("circle: omega") << "own" << circle << 0.5 << int(R::Darboux) << "|\u03c9|" << "1.00000"
                                   << QVector<double>{1.0} << QString();
    QTest::newRow("circle: s at its start") << "own" << circle << 0.0 << int(R::ArcLength) << "s" << "0"
                                            << QVector<double>{0.0} << QString();
    // A circle but no torsion: the two sides' torsions, 3 and -3, meet at
    // t = 0; neither the sphere nor the axis the base turns about exists.
    const FormulaSpec twoTorsions = spec("t", "t^2", "abs(t)^3", "-1", "1");
    QTest::newRow("two torsions meet: sphere") << "own" << twoTorsions << 0.5 << int(R::Sphere)
                                               << "osculating sphere radius" << "\u2014" << QVector<double>{}
                                               << "No osculating sphere here: the torsion has no value at this t.";
    QTest::newRow("two torsions meet: omega") << "own" << twoTorsions << 0.5 << int(R::Darboux) << "|\u03c9|"
                                              << "\u2014" << QVector<double>{} << QString();
    // Viviani's curve (1 + cos t, sin t, 2 sin(t/2)) lies on the sphere of
    // radius 2 about the origin; at t = pi its torsion and rho' vanish
    // together, and the sphere there is the limit from both sides.
    QTest::newRow("viviani where its torsion vanishes: sphere")
        << "own" << spec("1 + cos(t)", "sin(t)", "2*sin(t/2)", "0", "2*pi") << 0.5 << int(R::Sphere)
        << "osculating sphere radius" << "2.00000" << QVector<double>{}
        << "Unreliable estimate: rounding in the samples|Osculating sphere as a limit";
    // No osculating circle: the exact values alone, a dash where there is
    // nothing.
    QTest::newRow("sine wave's inflection: sphere")
        << "sine" << FormulaSpec() << 0.25 << int(R::Sphere) << "osculating sphere radius" << "\u2014"
        << QVector<double>{} << "No osculating sphere here: there is no osculating circle at this t.";
    const FormulaSpec line = spec("t", "2*t", "0", "-1", "1");
    QTest::newRow("straight line: T") << "own" << line << 0.5 << int(R::Tangent) << "T"
                                      << "(0.447214, 0.894427, 0.000000)" << QVector<double>{} << QString();
    QTest::newRow("straight line: N") << "own" << line << 0.5 << int(R::Normal) << "N" << "\u2014"
                                      << QVector<double>{} << QString();
}

// A curve all but straight, (e^t, e^t + 1e-9 t^2, 1e-9 t^3): r' x r''
// cancels down to a few digits, and every value made from it (N, B, the
// sphere, the turning) can be no truer than the curvature.
void FormulasTest::addedRowsKeepToTheDigitsTheCurveHas_data()
{
    QTest::addColumn<int>("row");
    using R = geometry::ExtraRow;
    QTest::newRow("N") << int(R::Normal);
    QTest::newRow("B") << int(R::Binormal);
    QTest::newRow("sphere") << int(R::Sphere);
    QTest::newRow("omega") << int(R::Darboux);
}

void FormulasTest::addedRowsKeepToTheDigitsTheCurveHas()
{
    QFETCH(int, row);
    const auto curve = curveOf("own", spec("exp(t)", "exp(t) + 1e-9*t^2", "1e-9*t^3", "-1", "1"), kA, kB);
    QVERIFY(curve != nullptr);
    const geometry::LocalGeometry local = geometry::localGeometry(*curve, 0.3, 0.001);
    QCOMPARE(local.exact.shape, geometry::Shape::Curved);
    const int digits = std::min(local.exact.curvatureDigits, local.exact.torsionDigits);
    QVERIFY2(digits < 6, qPrintable(QString::number(digits)));
    geometry::ReadoutRows rows;
    rows.set(geometry::ExtraRow(row), true);
    const QStringList lines = geometry::readoutValues(local, geometry::trihedronAt(*curve, local, 0.001), rows)
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList cells = lines[4].split(QLatin1Char('\t'));
    QVERIFY(cells.size() == 4);
    // The exact cell's numbers: none with more significant digits than
    // the curvature (a vector's largest component sets its decimals).
    int most = 0;
    for (const QString& number : numbersIn(cells[2])) {
        QString mantissa = number.section(QLatin1Char('e'), 0, 0);
        mantissa.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
        while (mantissa.startsWith(QLatin1Char('0')))
            mantissa.remove(0, 1);
        most = std::max(most, int(mantissa.size()));
    }
    QVERIFY2(most >= 1 && most <= std::max(local.exact.curvatureDigits, 1), qPrintable(cells.join(QLatin1Char('|'))));
}

// (t, t^2, 1e-11 t^3): a sphere there is, but four samples a step apart
// lie in one plane to rounding, and the readout says that rounding is why
// its estimate shows no digit.
void FormulasTest::sphereOfSamplesInOnePlaneIsRounding()
{
    const auto curve = curveOf("own", spec("t", "t^2", "1e-11*t^3", "-1", "1"), kA, kB);
    QVERIFY(curve != nullptr);
    const geometry::LocalGeometry local = geometry::localGeometry(*curve, 0.5, 0.001);
    const geometry::TrihedronAt trihedron = geometry::trihedronAt(*curve, local, 0.001);
    QCOMPARE(trihedron.exact.sphere.shape, geometry::SphereShape::CircleSphere);
    QCOMPARE(trihedron.estimate.sphere.shape, geometry::SphereShape::Plane);
    geometry::ReadoutRows rows;
    rows.set(geometry::ExtraRow::Sphere, true);
    const geometry::Readout r = geometry::readout(local, trihedron, rows, QLocale::c(), true);
    QCOMPARE(r.rows.last().estimate, QStringLiteral("unreliable"));
    QVERIFY2(r.sentences.contains(QStringLiteral("Unreliable estimate: rounding in the samples swamps what they show here.")),
             qPrintable(r.sentences.join(QLatin1Char('\n'))));
}

void FormulasTest::addedRows()
{
    QFETCH(QString, family);
    QFETCH(FormulaSpec, own);
    QFETCH(double, u);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, exact);
    QFETCH(QVector<double>, closed);
    QFETCH(QString, sentence);
    const auto curve = curveOf(family, own, kA, kB);
    QVERIFY(curve != nullptr);
    const geometry::LocalGeometry local = geometry::localGeometry(*curve, u, 0.001);
    const geometry::TrihedronAt trihedron = geometry::trihedronAt(*curve, local, 0.001);
    geometry::ReadoutRows rows;
    rows.set(geometry::ExtraRow(row), true);

    // Copy Values: the row below the three, under its name, estimate, exact
    // value and difference as for the curvature; the sentence last.
    const QStringList without = geometry::readoutValues(local).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList with =
        geometry::readoutValues(local, trihedron, rows).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const bool table = local.exact.shape == geometry::Shape::Curved;
    const int at = table ? 4 : 2;
    // The sentences the row adds, in the order said, '|' between them.
    const QStringList sentences = sentence.isEmpty() ? QStringList() : sentence.split(QLatin1Char('|'));
    QCOMPARE(with.size(), without.size() + 1 + sentences.size());
    QCOMPARE(with.mid(0, at), without.mid(0, at));
    const QStringList cells = with[at].split(QLatin1Char('\t'));
    QCOMPARE(cells.size(), table ? 4 : 3);
    QCOMPARE(cells[0], name);
    QCOMPARE(cells[2], exact);
    for (int i = 0; i < sentences.size(); ++i) {
        const QString& said = with[with.size() - sentences.size() + i];
        QVERIFY2(said.startsWith(sentences[i]), qPrintable(said));
    }
    if (table && !closed.isEmpty()) {
        // Every digit the estimate shows is true to the closed form.
        const QStringList estimates = numbersIn(cells[1]);
        QCOMPARE(estimates.size(), closed.size());
        for (int i = 0; i < closed.size(); ++i) {
            bool ok = false;
            const double e = estimates[i].toDouble(&ok);
            QVERIFY2(ok, qPrintable(cells[1]));
            QVERIFY2(std::abs(e - closed[i]) <= 1.0001 * lastDigitUnit(estimates[i]),
                     qPrintable(QStringLiteral("%1 against %2").arg(cells[1]).arg(closed[i], 0, 'g', 17)));
        }
        // The difference is small, and relative.
        bool ok = false;
        const double difference = cells[3].toDouble(&ok);
        QVERIFY2(ok && difference >= 0.0 && difference < 1e-3, qPrintable(cells[3]));
    }

    // The card: the row under its name, a vector's components down three
    // lines, the exact value's in its column.
    const QStringList card = geometry::readoutLines(local, trihedron, rows);
    int k = 0;
    while (k < card.size() && !card[k].startsWith(name + QLatin1Char(' ')) && card[k] != name)
        ++k;
    QVERIFY2(k < card.size(), qPrintable(card.join(QLatin1Char('\n'))));
    const QStringList parts = numbersIn(exact);
    if (table && parts.size() == 3) {
        QVERIFY2(card[k].contains(QStringLiteral(" (") + parts[0] + QLatin1Char(',')), qPrintable(card[k]));
        for (int i = 1; i < 3; ++i) {
            const QString component = QLatin1Char(' ') + parts[i] + QLatin1Char(i == 1 ? ',' : ')');
            QVERIFY2(card[k + i].startsWith(QLatin1Char(' ')) && card[k + i].contains(component), qPrintable(card[k + i]));
        }
    } else if (table && card[k] == name) {
        // A long name stands on its own line, its values below.
        QVERIFY2(card[k + 1].startsWith(QLatin1Char(' ')) && card[k + 1].contains(exact), qPrintable(card[k + 1]));
    } else {
        QVERIFY2(card[k].contains(exact), qPrintable(card[k]));
    }
}

void FormulasTest::everyRowKeepsTheCardNarrow()
{
    // Every row on: the table's lines no wider than the three rows' make
    // it, but for a vector's parenthesis and separator in the two columns
    // of values; and in a locale
    // whose decimal point is a comma, the components apart by semicolons.
    // The frames' rows: the long names on lines of their own, their
    // sentences (the helix does not close) in two lines each below.
    const geometry::Helix helix(kA, kB, 0.1, 10.0);
    const geometry::CurveFrames frames = geometry::curveFrames(helix, 1000);
    for (double u : {0.0, 0.3, 0.77}) {
        const geometry::LocalGeometry local = geometry::localGeometry(helix, u, 0.001);
        geometry::TrihedronAt trihedron = geometry::trihedronAt(helix, local, 0.001);
        trihedron.frames = geometry::framesAt(frames, helix, u);
        int widest = 0;
        for (const QString& line : geometry::readoutLines(local))
            widest = std::max(widest, int(line.size()));
        const QStringList card = geometry::readoutLines(local, trihedron, geometry::ReadoutRows::all());
        const int table = 4 + 4 * 3 + 2 + 2 + 1 + 2 + 2 + 2 + 1;
        const int sentences =
            int(geometry::readout(local, trihedron, geometry::ReadoutRows::all(), QLocale()).sentences.size());
        QCOMPARE(sentences, 1);
        QCOMPARE(card.size(), table + 2 * sentences);
        for (const QString& line : card.mid(0, table))
            QVERIFY2(line.size() <= widest + 4, qPrintable(QStringLiteral("%1 against %2").arg(line).arg(widest)));
        const geometry::Readout german = geometry::readout(local, trihedron, geometry::ReadoutRows::all(),
                                                            QLocale(QLocale::German));
        const QString point = german.rows[3].exact;
        QVERIFY2(point.count(QStringLiteral("; ")) == 2 && point.contains(QLatin1Char(',')), qPrintable(point));
    }
}

void FormulasTest::frameRows_data()
{
    QTest::addColumn<QString>("family"); // or "own"
    QTest::addColumn<FormulaSpec>("own");
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    // The exact cell's value lies in [low, high]; NaN for a dash.
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QStringList>("said");   // sentences that begin so
    QTest::addColumn<QStringList>("unsaid"); // and none that begins so
    using R = geometry::ExtraRow;
    const double nan = std::nan("");
    const QString fenchel = QStringLiteral("Fenchel:");
    const QString notKnotted = QStringLiteral("Not knotted:");
    const QString knot = QStringLiteral("A knot is allowed:");
    const QString turnover = QStringLiteral("N turns over here:");
    const QString images = QStringLiteral("N and B turn over here:");
    const QString still = QStringLiteral("The binormal image stands still here:");
    const QString noHolonomy = QStringLiteral("No holonomy: the curve does not close.");
    // The helix (cos t, sin t, t) on [-1, 1]: kappa = tau = 1/2 and a
    // speed of sqrt 2, so that the twist angle grows by tau ds, 1/sqrt 2
    // from the start to t = 0, and both totals are sqrt 2. It does not
    // close: no theorem, no holonomy.
    const FormulaSpec helix = spec("cos(t)", "sin(t)", "t", "-1", "1");
    const double h = std::sqrt(0.5), r2 = std::sqrt(2.0);
    QTest::newRow("helix: twist angle") << "own" << helix << 0.5 << int(R::TwistAngle) << "twist angle" << h - 1e-6
                                        << h + 1e-6 << QStringList() << QStringList{turnover, images, still};
    QTest::newRow("helix: total curvature") << "own" << helix << 0.3 << int(R::TotalCurvature) << "total curvature"
                                            << r2 - 1e-6 << r2 + 1e-6 << QStringList() << QStringList{fenchel, notKnotted};
    QTest::newRow("helix: total torsion") << "own" << helix << 0.3 << int(R::TotalTorsion) << "total torsion"
                                          << r2 - 1e-6 << r2 + 1e-6 << QStringList() << QStringList{fenchel};
    QTest::newRow("helix: holonomy") << "own" << helix << 0.3 << int(R::Holonomy) << "holonomy" << nan << nan
                                     << QStringList{noHolonomy} << QStringList{fenchel};
    // The Sine Wave, plane, turns over at u = 1/4: at the inflection (where
    // the angle is the one after it) and within the step before it the
    // twist angle jumps by pi, and N and B with it; further on it is pi,
    // and B stands still all along but where there is no B.
    QTest::newRow("sine at its inflection") << "sine" << FormulaSpec() << 0.25 << int(R::TwistAngle) << "twist angle"
                                            << kPi - 1e-6 << kPi + 1e-6 << QStringList{turnover, images}
                                            << QStringList{still};
    QTest::newRow("sine beside its inflection")
        << "sine" << FormulaSpec() << 0.2495 << int(R::TwistAngle) << "twist angle" << -1e-9 << 1e-9
        << QStringList{turnover, still, images} << QStringList();
    QTest::newRow("sine before its inflection") << "sine" << FormulaSpec() << 0.2 << int(R::TwistAngle) << "twist angle"
                                                << -1e-9 << 1e-9 << QStringList{still} << QStringList{turnover, images};
    QTest::newRow("sine after its inflection") << "sine" << FormulaSpec() << 0.3 << int(R::TwistAngle) << "twist angle"
                                               << kPi - 1e-6 << kPi + 1e-6 << QStringList{still}
                                               << QStringList{turnover, images};
    QTest::newRow("sine: holonomy") << "sine" << FormulaSpec() << 0.3 << int(R::Holonomy) << "holonomy" << nan << nan
                                    << QStringList{noHolonomy} << QStringList{fenchel};
    // A circle: 2 pi, the least a closed curve has; not knotted, and its
    // frame comes back as it left.
    const FormulaSpec circle = spec("0.3*cos(t)", "0.3*sin(t)", "0", "0", "2*pi");
    const QString least = QStringLiteral("Fenchel: the total curvature is 2\u03c0 to its digits, the least");
    const QString atLeast = QStringLiteral("Fenchel: a closed curve's total curvature is at least 2\u03c0");
    QTest::newRow("circle: total curvature") << "own" << circle << 0.4 << int(R::TotalCurvature) << "total curvature"
                                             << 2 * kPi - 1e-6 << 2 * kPi + 1e-6
                                             << QStringList{least, QStringLiteral("Not knotted: the total curvature is 2.000\u03c0")}
                                             << QStringList{knot, atLeast};
    QTest::newRow("circle: holonomy") << "own" << circle << 0.4 << int(R::Holonomy) << "holonomy" << -1e-9 << 1e-9
                                      << QStringList() << QStringList{noHolonomy};
    // The trefoil among the own-curve examples: above 4 pi, which a knot
    // must be, but which does not make a knot.
    const FormulaSpec trefoil = spec("0.1*(sin(t) + 2*sin(2*t))", "0.1*(cos(t) - 2*cos(2*t))", "-0.1*sin(3*t)", "0",
                                     "2*pi");
    QTest::newRow("trefoil: total curvature") << "own" << trefoil << 0.1 << int(R::TotalCurvature) << "total curvature"
                                              << 13.9502 << 13.9504
                                              << QStringList{atLeast, knot + QStringLiteral(" the total curvature is 4.441\u03c0")}
                                              << QStringList{notKnotted, least};
    QTest::newRow("trefoil: holonomy") << "own" << trefoil << 0.1 << int(R::Holonomy) << "holonomy" << -2.22505
                                       << -2.22503 << QStringList() << QStringList{noHolonomy};
    // Viviani's curve: its torsion changes sign at t = pi (u = 3/4), in a
    // cusp of the binormal image; a cursor within a step of it is told so,
    // one further off is not.
    const FormulaSpec viviani = spec("0.2*(1 + cos(t))", "0.2*sin(t)", "0.4*sin(t/2)", "-2*pi", "2*pi");
    QTest::newRow("viviani beside its torsion's zero")
        << "own" << viviani << 0.7504 << int(R::TwistAngle) << "twist angle" << -10.0 << 10.0 << QStringList{still}
        << QStringList{turnover};
    QTest::newRow("viviani away from it") << "own" << viviani << 0.7 << int(R::TwistAngle) << "twist angle" << -10.0
                                          << 10.0 << QStringList() << QStringList{still, turnover};
    // A closed curve off its plane that is not knotted: between 2 pi and
    // 4 pi.
    const FormulaSpec saddle = spec("cos(t)", "sin(t)", "0.5*sin(2*t)", "0", "2*pi");
    QTest::newRow("saddle: total curvature") << "own" << saddle << 0.6 << int(R::TotalCurvature) << "total curvature"
                                             << 2 * kPi + 1e-3 << 4 * kPi - 1e-3 << QStringList{atLeast, notKnotted}
                                             << QStringList{knot, least};
    // A loop (t^2 - 1, t^3 - t) whose ends meet at a right angle: the
    // corner counts in, and with it the plane convex loop has 2 pi; there
    // is no holonomy.
    const FormulaSpec loop = spec("t^2 - 1", "t^3 - t", "0", "-1", "1");
    const QString corner = QStringLiteral("The ends meet at a corner of 90.0\u00b0:");
    QTest::newRow("loop: total torsion") << "own" << loop << 0.3 << int(R::TotalTorsion) << "total torsion" << -1e-9
                                         << 1e-9 << QStringList{corner, least, notKnotted} << QStringList{atLeast};
    // Viviani's curve among the own-curve examples: symmetric about t = 0,
    // where the twist angle is zero, and its frame comes back as it left.
    // Both are zero to rounding, and the estimates with them: neither
    // row is unreliable, and the curve is smooth.
    const QString unreliable = QStringLiteral("Unreliable estimate:");
    QTest::newRow("viviani: twist angle at its middle")
        << "own" << viviani << 0.5 << int(R::TwistAngle) << "twist angle" << -1e-9 << 1e-9 << QStringList()
        << QStringList{unreliable, turnover};
    QTest::newRow("viviani: holonomy") << "own" << viviani << 0.3 << int(R::Holonomy) << "holonomy" << -1e-9 << 1e-9
                                       << QStringList() << QStringList{noHolonomy, unreliable};
    // The lemniscate of Gerono, a smoothly closed plane figure eight whose
    // curvature vanishes where it starts: a plane curve's minimising frame
    // comes back as it left, holonomy 0, and a value, not a dash.
    const FormulaSpec eight = spec("sin(t)", "sin(t)*cos(t)", "0", "0", "2*pi");
    QTest::newRow("figure eight: holonomy") << "own" << eight << 0.1 << int(R::Holonomy) << "holonomy" << -1e-9
                                            << 1e-9 << QStringList() << QStringList{noHolonomy};
    QTest::newRow("loop: holonomy") << "own" << loop << 0.3 << int(R::Holonomy) << "holonomy" << nan << nan
                                    << QStringList{QStringLiteral("No holonomy: the ends meet at a corner")}
                                    << QStringList{noHolonomy};
}

void FormulasTest::frameRows()
{
    QFETCH(QString, family);
    QFETCH(FormulaSpec, own);
    QFETCH(double, u);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    const auto curve = curveOf(family, own, kA, kB);
    QVERIFY(curve != nullptr);
    const geometry::LocalGeometry local = geometry::localGeometry(*curve, u, 0.001);
    geometry::TrihedronAt trihedron = geometry::trihedronAt(*curve, local, 0.001);
    trihedron.frames = geometry::framesAt(geometry::curveFrames(*curve, 1000), *curve, u);
    geometry::ReadoutRows rows;
    rows.set(geometry::ExtraRow(row), true);

    // Copy Values: the row below the three (or below the exact curvature
    // where there is no circle), named as said, in the C locale.
    const QString values = geometry::readoutValues(local, trihedron, rows);
    const QStringList lines = values.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const bool table = local.exact.shape == geometry::Shape::Curved;
    int at = 1;
    while (at < lines.size() && lines[at].section(QLatin1Char('\t'), 0, 0) != name)
        ++at;
    QVERIFY2(at < lines.size(), qPrintable(values));
    const QStringList cells = lines[at].split(QLatin1Char('\t'));
    QCOMPARE(cells.size(), table ? 4 : 3);
    if (std::isnan(low)) {
        QCOMPARE(cells[2], QStringLiteral("\u2014"));
    } else {
        bool ok = false;
        const double exact = cells[2].toDouble(&ok);
        QVERIFY2(ok && exact >= low - lastDigitUnit(cells[2]) && exact <= high + lastDigitUnit(cells[2]),
                 qPrintable(values));
        if (table) {
            // The estimate, where it shows a digit, is true to it.
            const double estimate = cells[1].toDouble(&ok);
            if (ok)
                QVERIFY2(std::abs(estimate - exact) <= 1.0001 * lastDigitUnit(cells[1]) + lastDigitUnit(cells[2]),
                         qPrintable(values));
            else
                QVERIFY2(cells[1] == QLatin1String("0") || cells[1] == QLatin1String("~0 (rounding)"),
                         qPrintable(values));
        }
    }
    // The sentences, after the rows.
    const QStringList sentences = geometry::readout(local, trihedron, rows, QLocale::c(), true).sentences;
    auto says = [&](const QString& start) {
        return std::any_of(sentences.begin(), sentences.end(), [&](const QString& s) { return s.startsWith(start); });
    };
    for (const QString& start : said)
        QVERIFY2(says(start), qPrintable(start + QStringLiteral(" in\n") + values));
    for (const QString& start : unsaid)
        QVERIFY2(!says(start), qPrintable(start + QStringLiteral(" in\n") + values));
    // The card names the row, and splits each sentence after its colon.
    const QStringList card = geometry::readoutLines(local, trihedron, rows);
    QVERIFY2(std::any_of(card.begin(), card.end(), [&](const QString& line) { return line.startsWith(name); }),
             qPrintable(card.join(QLatin1Char('\n'))));
    for (const QString& start : said)
        QVERIFY2(card.contains(start.left(start.indexOf(QLatin1Char(':')) + 1)) || !start.contains(QLatin1Char(':')),
                 qPrintable(card.join(QLatin1Char('\n'))));
}

QTEST_APPLESS_MAIN(FormulasTest)
#include "test_formulas.moc"
