#include "geometry/formulacurve.h"

#include <QCoreApplication>
#include <QStringList>

#include <ginac/ginac.h>
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace geometry {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("FormulaCurve", text);
}

const char* const kFields[3] = {"x(t)", "y(t)", "z(t)"};
const char* const kPointNames[6] = {"Ax", "Ay", "Az", "Bx", "By", "Bz"};

double sign(double v)
{
    return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}
double identity(double v)
{
    return v;
}

// The variables a formula reads, where the evaluators find them.
struct Variables {
    double t = 0.0;
    double point[6] = {0, 0, 0, 0, 0, 0};
};

// An evaluator that knows exactly the names a student is told of (and
// csgn, which the derivatives of abs bring in).
std::unique_ptr<mu::Parser> evaluator(Variables& v, const QString& formula)
{
    auto parser = std::make_unique<mu::Parser>();
    parser->ClearFun();
    parser->ClearConst();
    parser->DefineFun("sin", static_cast<double (*)(double)>(std::sin));
    parser->DefineFun("cos", static_cast<double (*)(double)>(std::cos));
    parser->DefineFun("tan", static_cast<double (*)(double)>(std::tan));
    parser->DefineFun("exp", static_cast<double (*)(double)>(std::exp));
    parser->DefineFun("log", static_cast<double (*)(double)>(std::log));
    parser->DefineFun("sqrt", static_cast<double (*)(double)>(std::sqrt));
    parser->DefineFun("abs", static_cast<double (*)(double)>(std::fabs));
    parser->DefineFun("csgn", sign);
    parser->DefineFun("conjugate", identity);
    parser->DefineConst("pi", 3.14159265358979323846);
    parser->DefineConst("e", 2.71828182845904523536);
    parser->DefineConst("Pi", 3.14159265358979323846); // as GiNaC prints it
    parser->DefineVar("t", &v.t);
    for (int i = 0; i < 6; ++i)
        parser->DefineVar(kPointNames[i], &v.point[i]);
    parser->SetExpr(formula.toStdString());
    return parser;
}

FormulaFault fault(const QString& field, int position, const QString& message)
{
    return {field, position, message};
}

// What only the evaluator reads: comparisons, logic and conditionals.
int conditionalAt(const QString& formula)
{
    for (int i = 0; i < formula.size(); ++i) {
        if (QStringLiteral("?:<>=!&|").contains(formula[i]))
            return i;
    }
    return -1;
}

// A power of a power without parentheses, 2^3^2: the two readers group it
// differently. The position of the second ^, or -1.
int chainedPowerAt(const QString& f)
{
    for (int i = 0; i < f.size(); ++i) {
        if (f[i] != QLatin1Char('^'))
            continue;
        // Skip the exponent: a sign, then a number or a name (with its
        // argument list) or a parenthesised group.
        int j = i + 1;
        auto skipSpace = [&] {
            while (j < f.size() && f[j].isSpace())
                ++j;
        };
        skipSpace();
        while (j < f.size() && (f[j] == QLatin1Char('-') || f[j] == QLatin1Char('+'))) {
            ++j;
            skipSpace();
        }
        auto skipGroup = [&] {
            int depth = 0;
            do {
                if (f[j] == QLatin1Char('('))
                    ++depth;
                else if (f[j] == QLatin1Char(')'))
                    --depth;
                ++j;
            } while (j < f.size() && depth > 0);
        };
        if (j < f.size() && f[j] == QLatin1Char('(')) {
            skipGroup();
        } else {
            while (j < f.size() && (f[j].isLetterOrNumber() || f[j] == QLatin1Char('.') || f[j] == QLatin1Char('_')))
                ++j;
            skipSpace();
            if (j < f.size() && f[j] == QLatin1Char('('))
                skipGroup();
        }
        skipSpace();
        if (j < f.size() && f[j] == QLatin1Char('^'))
            return j;
    }
    return -1;
}

struct Symbols {
    GiNaC::realsymbol t{"t"};
    GiNaC::realsymbol point[6] = {GiNaC::realsymbol("Ax"), GiNaC::realsymbol("Ay"), GiNaC::realsymbol("Az"),
                                  GiNaC::realsymbol("Bx"), GiNaC::realsymbol("By"), GiNaC::realsymbol("Bz")};
    GiNaC::symtab table() const
    {
        GiNaC::symtab table;
        table["t"] = t;
        for (int i = 0; i < 6; ++i)
            table[kPointNames[i]] = point[i];
        table["pi"] = GiNaC::Pi;
        table["e"] = GiNaC::exp(GiNaC::ex(1));
        return table;
    }
};

// The value of a symbolic expression at the variables, or NaN where it is
// not a real number.
double valueOf(const GiNaC::ex& e, const Symbols& s, const Variables& v)
{
    GiNaC::lst substitutions{s.t == v.t};
    for (int i = 0; i < 6; ++i)
        substitutions.append(s.point[i] == v.point[i]);
    try {
        const GiNaC::ex value = e.subs(substitutions).evalf();
        if (!GiNaC::is_a<GiNaC::numeric>(value))
            return std::nan("");
        const GiNaC::numeric n = GiNaC::ex_to<GiNaC::numeric>(value);
        if (!n.is_real())
            return std::nan("");
        return n.to_double();
    } catch (const std::exception&) {
        return std::nan("");
    }
}

std::string printed(const GiNaC::ex& e)
{
    std::ostringstream out;
    out << GiNaC::dflt << e;
    return out.str();
}

} // namespace

QString FormulaFault::text() const
{
    if (position >= 0)
        return QCoreApplication::translate("FormulaFault", "%1, at character %2: %3").arg(field).arg(position + 1).arg(message);
    return QCoreApplication::translate("FormulaFault", "%1: %2").arg(field, message);
}

// The evaluators of the three components and of their derivatives, and
// the variables they read.
struct FormulaCurve::Compiled {
    FormulaSpec source;
    Variables variables;
    std::unique_ptr<mu::Parser> order[4][3]; // [derivative][component], each checked on its own
    // The three components of each derivative as one expression "x, y, z":
    // one run of the evaluator gives the whole vector.
    std::unique_ptr<mu::Parser> vector[4];

    void set(double t, const Vec& a, const Vec& b)
    {
        variables.t = t;
        const double values[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
        for (int i = 0; i < 6; ++i)
            variables.point[i] = values[i];
    }
    Vec evaluate(int derivative)
    {
        try {
            int n = 0;
            const double* c = vector[derivative]->Eval(n);
            if (n == 3)
                return Vec(c[0], c[1], c[2]);
        } catch (const mu::Parser::exception_type&) {
        }
        return Vec(std::nan(""), std::nan(""), std::nan(""));
    }
};

FormulaCurve::FormulaCurve(std::shared_ptr<Compiled> compiled, Parameter range, const Vec& a, const Vec& b)
    : Curve(std::move(range))
    , compiled(std::move(compiled))
    , points{a, b}
{
}

FormulaCurve::~FormulaCurve() = default;

const FormulaSpec& FormulaCurve::spec() const
{
    return compiled->source;
}

std::shared_ptr<const FormulaCurve> FormulaCurve::withControlPoints(const Vec& a, const Vec& b) const
{
    return std::shared_ptr<const FormulaCurve>(new FormulaCurve(compiled, parameter(), a, b));
}

std::shared_ptr<const FormulaCurve> FormulaCurve::compile(const FormulaSpec& spec, const Vec& a, const Vec& b,
                                                          FormulaFault* faultOut)
{
    auto fail = [faultOut](const FormulaFault& f) {
        if (faultOut != nullptr)
            *faultOut = f;
        return std::shared_ptr<const FormulaCurve>();
    };
    auto compiled = std::make_shared<Compiled>();
    compiled->source = spec;
    Compiled& c = *compiled;
    c.set(0.0, a, b);

    // The range: two constant formulas, the end past the start.
    double range[2] = {0.0, 1.0};
    const QString ends[2] = {spec.from, spec.to};
    const char* endNames[2] = {"from", "to"};
    for (int i = 0; i < 2; ++i) {
        const QString name = QString::fromLatin1(endNames[i]);
        if (ends[i].size() > kLongestFormula)
            return fail(fault(name, kLongestFormula, tr("is longer than %1 characters").arg(kLongestFormula)));
        Variables none;
        auto parser = evaluator(none, ends[i]);
        parser->ClearVar();
        try {
            range[i] = parser->Eval();
        } catch (const mu::Parser::exception_type& e) {
            return fail(fault(name, std::min(e.GetPos(), int(ends[i].size())), QString::fromStdString(e.GetMsg())));
        }
        if (!std::isfinite(range[i]))
            return fail(fault(name, -1, tr("is not a finite number")));
    }
    if (!(range[1] > range[0]))
        return fail(fault(QStringLiteral("to"), -1, tr("the end of the range must lie past its start")));

    Symbols symbols;
    const QString formulas[3] = {spec.x, spec.y, spec.z};
    for (int k = 0; k < 3; ++k) {
        const QString field = QString::fromLatin1(kFields[k]);
        const QString& f = formulas[k];
        if (f.trimmed().isEmpty())
            return fail(fault(field, 0, tr("is empty")));
        if (f.size() > kLongestFormula)
            return fail(fault(field, kLongestFormula, tr("is longer than %1 characters").arg(kLongestFormula)));
        const int conditional = conditionalAt(f);
        if (conditional >= 0)
            return fail(fault(field, conditional,
                              tr("comparisons and conditionals (\"%1\") cannot be differentiated").arg(f[conditional])));
        const int chained = chainedPowerAt(f);
        if (chained >= 0)
            return fail(fault(field, chained,
                              tr("a power of a power needs parentheses: write (2^3)^2 or 2^(3^2), not 2^3^2")));
        // The evaluator first: it gives the position of a fault.
        c.order[0][k] = evaluator(c.variables, f);
        try {
            (void)c.order[0][k]->Eval();
        } catch (const mu::Parser::exception_type& e) {
            // A fault at the end (a missing parenthesis) is placed just past
            // the last character.
            return fail(fault(field, std::min(e.GetPos(), int(f.size())), QString::fromStdString(e.GetMsg())));
        }
        // Then the differentiator.
        GiNaC::ex expression;
        try {
            GiNaC::parser reader(symbols.table(), true);
            expression = reader(f.toStdString());
        } catch (const std::exception& e) {
            return fail(fault(field, -1, tr("cannot be differentiated (%1)").arg(QString::fromLocal8Bit(e.what()))));
        }
        GiNaC::ex derivative = expression;
        for (int order = 1; order <= 3; ++order) {
            try {
                derivative = derivative.diff(symbols.t);
            } catch (const std::exception& e) {
                return fail(fault(field, -1, tr("cannot be differentiated (%1)").arg(QString::fromLocal8Bit(e.what()))));
            }
            c.order[order][k] = evaluator(c.variables, QString::fromStdString(printed(derivative)));
            try {
                (void)c.order[order][k]->Eval();
            } catch (const mu::Parser::exception_type& e) {
                return fail(fault(field, -1, tr("its derivative %1 cannot be evaluated (%2)")
                                                 .arg(QString::fromStdString(printed(derivative)),
                                                      QString::fromStdString(e.GetMsg()))));
            }
        }
        // Both must read the formula alike: compare them over the range.
        for (int i = 0; i <= 8; ++i) {
            c.set(range[0] + (range[1] - range[0]) * (0.0371 + 0.9258 * i / 8.0), a, b);
            double evaluated = 0.0;
            try {
                evaluated = c.order[0][k]->Eval();
            } catch (const mu::Parser::exception_type&) {
                evaluated = std::nan("");
            }
            const double symbolic = valueOf(expression, symbols, c.variables);
            const bool bothUndefined = !std::isfinite(evaluated) && !std::isfinite(symbolic);
            if (!bothUndefined
                && !(std::abs(evaluated - symbolic) <= 1e-9 * std::max({1.0, std::abs(evaluated), std::abs(symbolic)})))
                return fail(fault(field, -1,
                                  tr("reads differently to the evaluator and the differentiator: add parentheses")));
        }
    }

    // Each derivative's components, joined for evaluation.
    for (int order = 0; order <= 3; ++order) {
        QStringList parts;
        for (int k = 0; k < 3; ++k)
            parts << QString::fromStdString(c.order[order][k]->GetExpr()).trimmed();
        c.vector[order] = evaluator(c.variables, parts.join(QStringLiteral(", ")));
        try {
            int n = 0;
            (void)c.vector[order]->Eval(n);
        } catch (const mu::Parser::exception_type& e) {
            return fail(fault(QStringLiteral("x(t), y(t), z(t)"), -1, QString::fromStdString(e.GetMsg())));
        }
    }

    std::shared_ptr<const FormulaCurve> curve(
        new FormulaCurve(std::move(compiled), Parameter{QStringLiteral("t"), range[0], range[1]}, a, b));
    // A curve that is nowhere finite is no curve.
    bool anywhere = false;
    for (int i = 0; i <= 1000 && !anywhere; ++i) {
        const Vec p = curve->pointAtCursor(i / 1000.0);
        anywhere = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    }
    if (!anywhere)
        return fail(fault(QStringLiteral("x(t), y(t), z(t)"), -1,
                          tr("the curve is not finite at any of the 1001 points of the range")));
    return curve;
}

Vec FormulaCurve::point(double t) const
{
    compiled->set(t, points[0], points[1]);
    return compiled->evaluate(0);
}

Jet FormulaCurve::jet(double t) const
{
    compiled->set(t, points[0], points[1]);
    return {compiled->evaluate(0), compiled->evaluate(1), compiled->evaluate(2), compiled->evaluate(3)};
}

} // namespace geometry
