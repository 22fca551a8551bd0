#pragma once

#include "geometry/jets.h"

#include <QGLViewer/vec.h>
#include <QString>

#include <memory>

// A curve of one's own: r(t) = (x(t), y(t), z(t)) typed as three formulas
// over a range of t, which the cursor's 0..1 is mapped onto.
//
// A formula knows t, the control points' world positions Ax, Ay, Az, Bx,
// By, Bz (read afresh at every evaluation, so the curve follows them),
// the constants pi and e, the functions sin, cos, tan, exp, log (natural),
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
};

// Why a spec cannot be used: the field ("x(t)", "y(t)", "z(t)", "from",
// "to"), the position of the fault in it, counted from 0 (-1 where no
// single position is to blame), and what is wrong, in a sentence.
struct FormulaFault {
    QString field;
    int position = -1;
    QString message;
    // "x(t), at character 5: ..." as the editor shows it.
    QString text() const;
};

class FormulaCurve {
public:
    static constexpr int kLongestFormula = 500;

    // Compiles spec, checking it at the 1001 cursor parameters with the
    // control points at a and b. Null, and fault filled in, when it cannot
    // be used.
    static std::shared_ptr<const FormulaCurve> compile(const FormulaSpec& spec, const Vec& a, const Vec& b,
                                                       FormulaFault* fault);

    ~FormulaCurve();
    FormulaCurve(const FormulaCurve&) = delete;
    FormulaCurve& operator=(const FormulaCurve&) = delete;

    const FormulaSpec& spec() const { return source; }
    double from() const { return start; }
    double to() const { return end; }

    // The point at cursor parameter u (0..1 over the range), the control
    // points at a and b; not finite where the formula is not defined.
    Vec point(double u, const Vec& a, const Vec& b) const;
    // The point with its exact first three derivatives in u.
    Jet jet(double u, const Vec& a, const Vec& b) const;

private:
    FormulaCurve();
    struct Compiled;
    std::unique_ptr<Compiled> compiled;
    FormulaSpec source;
    double start = 0.0;
    double end = 1.0;
};

} // namespace geometry
