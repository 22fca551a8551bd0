#pragma once

#include "geometry/formulacurve.h"

#include <QString>

#include <functional>
#include <memory>

namespace mu {
class Parser;
}

// How one formula is read, checked and compiled: the machinery of an own
// curve's formulas (formulacurve.cpp, where it lives), for any curve typed
// as formulas in one variable. Inside the geometry library only.
//
// A formula is read in a language: the name of its variable (t for an own
// curve, s for a curve typed by its curvature and torsion) and whether it
// knows the control points' coordinates Ax ... Bz. Every language knows the
// free parameters a, b and c, the constants pi and e, and the functions and
// operators formulacurve.h lists. The hints that show how to write a thing
// show it in the formula's own variable ("write log(s), not ln(s)").
namespace geometry {

struct FormulaLanguage {
    const char* variable = "t";
    bool controlPoints = true;
};
// An own curve's formulas: t and the control points.
extern const FormulaLanguage kOwnCurveLanguage;
// Formulas along the arc length: s, and no control points.
extern const FormulaLanguage kArcLengthLanguage;

// The values a formula reads, where its evaluators find them: the
// variable (whatever its name), the control points' coordinates and the
// free parameters.
struct FormulaVariables {
    double t = 0.0;
    double point[6] = {0, 0, 0, 0, 0, 0};
    double free[kFreeParameters] = {0, 0, 0};
};

// The evaluators of one formula and of its derivatives in its variable,
// all reading one FormulaVariables.
struct FormulaEvaluators {
    FormulaEvaluators();
    ~FormulaEvaluators();
    FormulaEvaluators(FormulaEvaluators&&) noexcept;
    FormulaEvaluators& operator=(FormulaEvaluators&&) noexcept;

    static constexpr int kMostDerivatives = 3;
    // [0] the formula, [k] its k-th derivative, as far as it was asked for.
    std::unique_ptr<mu::Parser> order[kMostDerivatives + 1];
    // Whether the formula reads the free parameter a, b or c.
    bool uses[kFreeParameters] = {false, false, false};
    // The derivative's value (0: the formula's) with the variables as they
    // are; NaN where it has none.
    double value(int derivative) const;
};

// Reads formulas in one language: its symbols and the differentiator's
// reader, shared by the formulas of one curve. Made and used on the
// thread that works out formulas (the differentiator's one thread).
class FormulaReader {
public:
    explicit FormulaReader(const FormulaLanguage& language);
    ~FormulaReader();
    FormulaReader(const FormulaReader&) = delete;
    FormulaReader& operator=(const FormulaReader&) = delete;

    const FormulaLanguage& language() const;

    // Reads the formula of field, checks it, and compiles it and its first
    // derivatives (up to kMostDerivatives) for evaluation against
    // variables; both readers must agree on its value at nine points of
    // [from, to] with the other variables as they stand. False, and
    // refusal filled in, when it cannot be used. stop is asked between the
    // steps.
    bool compile(const QString& field, const QString& formula, int derivatives, FormulaVariables& variables,
                 double from, double to, const std::function<bool()>& stop, FormulaEvaluators* out,
                 FormulaFault* refusal);

    // A constant formula (a range's end, a length): its value, which is
    // finite and within -FormulaCurve::kLargestParameter to
    // kLargestParameter. False, and refusal filled in, where it is not.
    bool constant(const QString& field, const QString& formula, double* value, FormulaFault* refusal) const;

    // Runs work, which fills refusal in where it refuses formulas; whatever
    // the libraries throw on the way is a refusal too, laid at refusal's
    // field (wholeField where none was being read). From the first call on,
    // the differentiator's exact numbers are kept to a size that can be
    // worked with.
    static void refuseWhatIsThrown(const FormulaLanguage& language, const QString& wholeField, FormulaFault* refusal,
                                   const std::function<void()>& work);

    // What a refusal says when stop() said so.
    static QString stoppedText();

    // Whether the free parameters can be used (usable()); where not, false
    // with refusal filled in, its field "a, b, c".
    static bool usableOrRefused(const FreeParameters& parameters, FormulaFault* refusal);

private:
    struct Symbols;
    FormulaLanguage words;
    std::unique_ptr<Symbols> symbols;
};

} // namespace geometry
