#pragma once

#include "geometry/curve.h"

#include <QGLViewer/vec.h>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// A curve of one's own: r(t) = (x(t), y(t), z(t)) typed as three formulas
// over a range of t, which the cursor's 0..1 is mapped onto.
//
// A formula knows t, the control points' world positions Ax, Ay, Az, Bx,
// By, Bz (read afresh at every evaluation, so the curve follows them),
// the free parameters a, b and c (read the same way, so a family of curves
// is explored by moving them, with nothing worked out again), the
// constants pi and e, the functions sin, cos, tan, exp, log (natural),
// sqrt and abs, the operators + - * / and ^ for powers, and parentheses.
// Each formula is compiled once for evaluation (muparser) and its first
// three derivatives are worked out symbolically (GiNaC) and compiled the
// same way, so the exact curvature and torsion are those of the formula.
// Both must read a formula alike: what only one of them accepts (a chain
// of powers without parentheses, a comparison or conditional) is refused,
// and so is a formula that the two evaluate differently.
namespace geometry {

using qglviewer::Vec;

struct FormulaSpec {
    QString x;
    QString y;
    QString z;
    QString from = QStringLiteral("0"); // the range of t, as constant formulas ("2*pi")
    QString to = QStringLiteral("1");
    bool operator==(const FormulaSpec& o) const
    {
        return x == o.x && y == o.y && z == o.z && from == o.from && to == o.to;
    }
    bool operator!=(const FormulaSpec& o) const { return !(*this == o); }
};

// A free parameter of the formulas: its value, and the range a slider
// moves it over.
struct FreeParameter {
    double value = 1.0;
    double from = -2.0;
    double to = 2.0;
    bool operator==(const FreeParameter& o) const { return value == o.value && from == o.from && to == o.to; }
    bool operator!=(const FreeParameter& o) const { return !(*this == o); }
};
// a, b and c, in that order.
using FreeParameters = std::array<FreeParameter, 3>;
constexpr int kFreeParameters = 3;
extern const char* const kFreeParameterNames[kFreeParameters];
// Whether the values and ranges can be used: finite, each range's end past
// its start, within -kLargestFreeParameter to kLargestFreeParameter, the
// value inside its range.
constexpr double kLargestFreeParameter = 1e6;
bool usable(const FreeParameter& parameter);
bool usable(const FreeParameters& parameters);

// Why formulas cannot be used: the field ("x(t)", "y(t)", "z(t)", "from",
// "to"), the position of the fault in it, counted from 0 (-1 where no
// single position is to blame), and what is wrong, in a sentence.
struct FormulaFault {
    QString field;
    int position = -1;
    QString message;
    // "x(t), at character 5: ..." as the editor shows it.
    QString text() const;
};

class FormulaCurve final : public Curve {
public:
    static constexpr int kLongestFormula = 500;
    static constexpr double kLargestParameter = 1e9;
    // The curve is checked at the cursor's u = i/1000, i = 0..1000.
    static constexpr int kCheckedSamples = 1001;

    // Compiles the formulas, checking them at the 1001 cursor parameters
    // with the control points at a and b. Null, and fault filled in, when
    // they cannot be used. The curve returned stands with the control
    // points at a, b. No power is worked out exactly past a thousand
    // digits, and no number past 10^300 in size is worked with; the range
    // lies within -kLargestParameter to kLargestParameter. Whatever the
    // libraries throw is a refusal. stop, when given, is asked between the
    // steps of the work; when it says true, the formulas are refused as
    // stopped. The free parameters are checked, and the curve stands, at
    // parameters' values (which must be usable()).
    static std::shared_ptr<const FormulaCurve> compile(const FormulaSpec& spec, const Vec& a, const Vec& b,
                                                       FormulaFault* fault, const std::function<bool()>& stop = {},
                                                       const FreeParameters& parameters = {});
    // The same formulas with the control points at a and b, sharing what
    // was compiled.
    std::shared_ptr<const FormulaCurve> withControlPoints(const Vec& a, const Vec& b) const;
    // The same formulas with other free parameters (usable() ones), sharing
    // what was compiled: the derivatives keep a, b and c as names.
    std::shared_ptr<const FormulaCurve> withParameters(const FreeParameters& parameters) const;
    const FreeParameters& parameters() const { return free; }
    // Whether any of the formulas uses the free parameter which (0 a, 1 b, 2 c).
    bool uses(int which) const;
    bool usesAnyParameter() const;

    ~FormulaCurve() override;

    const FormulaSpec& spec() const;

    // The point and its exact first three derivatives at the formula's own
    // t; not finite where the formula is not defined.
    Jet jet(double t) const override;
    Vec point(double t) const override;

    // A run of the checked samples where the curve has no finite point,
    // by the cursor's u of the first and the last of them.
    struct Gap {
        double from;
        double to;
    };
    // Where the curve is not finite among the checked samples, with the
    // control points as they are; empty where it is finite at all of them.
    // Only samples are looked at: a pole between two of them is not found.
    const std::vector<Gap>& gaps() const;
    // The editor's warning about the gaps, naming the t of each as a
    // sampled place; empty when there are none.
    QString gapWarning() const;
    // A polyline through u0 and u1 is broken where a gap lies between
    // them, so that no line is drawn across a pole.
    bool breaksBetween(double u0, double u1) const override;

private:
    struct Compiled;
    FormulaCurve(std::shared_ptr<Compiled> compiled, Parameter range, const Vec& a, const Vec& b,
                 const FreeParameters& parameters);
    static std::shared_ptr<const FormulaCurve> compileOrRefuse(const FormulaSpec& spec, const Vec& a, const Vec& b,
                                                               const FreeParameters& parameters,
                                                               FormulaFault* refusal,
                                                               const std::function<bool()>& stop);
    // Every FormulaCurve made from one compile shares its evaluators, which
    // read their variables from one place: evaluating writes them, so the
    // curves of one compile are evaluated on one thread at a time.
    std::shared_ptr<Compiled> compiled;
    Vec points[2];
    std::vector<Gap> holes;
    FreeParameters free;
};

} // namespace geometry
