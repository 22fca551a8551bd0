#include "geometry/formulacurve.h"
#include "geometry/formulareader.h"

#include <QCoreApplication>
#include <QStringList>

#include <cln/malloc.h>
#include <ginac/ginac.h>
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace geometry {

namespace {

// The formulas' texts, all under the one context they are looked up in:
// a free function's Texts::tr() would be filed under the namespace's, and shown
// untranslated.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FormulaCurve)
};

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

using Variables = FormulaVariables;

// An evaluator that knows exactly the names a student is told of in the
// language (and csgn, which the derivatives of abs bring in).
std::unique_ptr<mu::Parser> evaluator(Variables& v, const QString& formula,
                                      const FormulaLanguage& language = kOwnCurveLanguage)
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
    parser->DefineVar(language.variable, &v.t);
    for (int i = 0; language.controlPoints && i < 6; ++i)
        parser->DefineVar(kPointNames[i], &v.point[i]);
    for (int i = 0; i < kFreeParameters; ++i)
        parser->DefineVar(kFreeParameterNames[i], &v.free[i]);
    parser->SetExpr(formula.toStdString());
    return parser;
}

// A message from a library, cut to what can be read: a long run of digits
// is shown as its first digits and its length, a long word cut, the whole
// to a few lines.
QString readable(const QString& message)
{
    constexpr int kDigitsShown = 12;
    constexpr int kLongestMessage = 300;
    QString out;
    int i = 0;
    while (i < message.size()) {
        int j = i;
        while (j < message.size() && message[j].isDigit())
            ++j;
        if (j - i > kDigitsShown + 4) {
            out += message.mid(i, kDigitsShown)
                   + QCoreApplication::translate("FormulaCurve", "... (a number of %L1 digits)").arg(j - i);
        } else if (j > i) {
            out += message.mid(i, j - i);
        } else {
            out += message[i];
            ++j;
        }
        i = j;
    }
    out = out.simplified();
    // A word too long to wrap (a long name echoed back) is cut as well.
    constexpr int kLongestWord = 40;
    QStringList words = out.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (word.size() > kLongestWord)
            word = word.left(kLongestWord - 3) + QStringLiteral("...");
    }
    out = words.join(QLatin1Char(' '));
    if (out.size() > kLongestMessage)
        out = out.left(kLongestMessage - 3) + QStringLiteral("...");
    return out;
}

FormulaFault fault(const QString& field, int position, const QString& message)
{
    return {field, position, readable(message)};
}

// What a library said, for the developer: on standard error in a debug
// build, never in the editor.
void libraryText(const char* library, const std::string& text)
{
#ifndef NDEBUG
    std::fprintf(stderr, "quillmark: %s: %s\n", library, text.c_str());
#else
    (void)library;
    (void)text;
#endif
}

// The names the evaluator knows: its functions and its variables.
bool isFunctionName(const QString& name)
{
    Variables none;
    const auto known = evaluator(none, QStringLiteral("0"));
    return known->GetFunDef().count(name.toStdString()) > 0;
}
bool isVariableName(const QString& name, const FormulaLanguage& language = kOwnCurveLanguage)
{
    Variables none;
    const auto known = evaluator(none, QStringLiteral("0"), language);
    return known->GetVar().count(name.toStdString()) > 0;
}

QString commaText()
{
    return Texts::tr("a comma has no place in a formula: decimals are written with a point, as in 0.5");
}

// The usual slips, which the evaluator would refuse in its own words or,
// for a decimal comma, read as something else: the position of the first
// and a hint how to write it (in the formula's variable), or -1.
int slipAt(const QString& f, QString* hint, const QString& variable)
{
    auto digit = [&f](int k) { return k < f.size() && f[k].isDigit(); };
    auto nameChar = [&f](int k) { return k < f.size() && (f[k].isLetterOrNumber() || f[k] == QLatin1Char('_')); };
    int i = 0;
    while (i < f.size()) {
        const QChar c = f[i];
        int j = i + 1;
        if (c.isLetter() || c == QLatin1Char('_')) {
            while (nameChar(j))
                ++j;
            if (f.mid(i, j - i) == QLatin1String("ln")) {
                *hint = Texts::tr("the natural logarithm is written log: write log(%1), not ln(%1)").arg(variable);
                return i;
            }
        } else if (digit(i) || (c == QLatin1Char('.') && digit(i + 1))) {
            j = i;
            while (digit(j) || (j < f.size() && f[j] == QLatin1Char('.')))
                ++j;
            if (j < f.size() && (f[j] == QLatin1Char('e') || f[j] == QLatin1Char('E'))) {
                int k = j + 1;
                if (k < f.size() && (f[k] == QLatin1Char('+') || f[k] == QLatin1Char('-')))
                    ++k;
                if (digit(k)) {
                    j = k;
                    while (digit(j))
                        ++j;
                }
            }
            const QString number = f.mid(i, j - i);
            if (j < f.size() && f[j] == QLatin1Char(',') && digit(j + 1)) {
                int k = j + 1;
                while (digit(k))
                    ++k;
                const QString decimals = f.mid(j + 1, k - j - 1);
                *hint = Texts::tr("decimals are written with a point: write %1.%2, not %1,%2").arg(number, decimals);
                return j;
            }
            int k = j;
            while (k < f.size() && f[k].isSpace())
                ++k;
            if (k < f.size() && (f[k].isLetter() || f[k] == QLatin1Char('_') || f[k] == QLatin1Char('('))) {
                int end = k + 1;
                while (f[k] != QLatin1Char('(') && nameChar(end))
                    ++end;
                const QString next = f.mid(k, end - k);
                *hint = Texts::tr("a product is written with *: write %1*%2, not %3")
                            .arg(number, next, f.mid(i, end - i));
                return k;
            }
        } else if (c == QLatin1Char('*') && j < f.size() && f[j] == QLatin1Char('*')) {
            *hint = Texts::tr("a power is written with ^: write %1^2, not %1**2").arg(variable);
            return i;
        } else if (c == QLatin1Char(',')) {
            *hint = commaText();
            return i;
        }
        i = j;
    }
    return -1;
}

// The evaluator's refusal in plain words, without its own position: the
// fault's position says where. A range end knows no variables.
QString plainly(const mu::Parser::exception_type& e, const FormulaLanguage& language, bool rangeEnd = false)
{
    const QString variable = QString::fromLatin1(language.variable);
    libraryText("muparser", e.GetMsg());
    const QString token = QString::fromStdString(e.GetToken()).trimmed();
    switch (e.GetCode()) {
    case mu::ecUNASSIGNABLE_TOKEN:
        if (token.isEmpty())
            break;
        if (isFunctionName(token))
            return Texts::tr("%1 is a function: write what it is applied to in parentheses, as in %1(%2)")
                .arg(token, variable);
        if (rangeEnd && isVariableName(token, language))
            return Texts::tr("the range is made of numbers and constants: %1 has no place in it").arg(token);
        // A name of an own curve's formulas in a formula that does not know it.
        if (!rangeEnd && isVariableName(token))
            return Texts::tr("\"%1\" is not a name that a formula in %2 knows: its variable is %2")
                .arg(token, variable);
        if (token[0].isLetter() || token[0] == QLatin1Char('_'))
            return Texts::tr("\"%1\" is not a name that a formula knows").arg(token);
        return Texts::tr("\"%1\" has no place in a formula").arg(token.left(1));
    case mu::ecUNEXPECTED_OPERATOR:
        return Texts::tr("the operator %1 is out of place here").arg(token);
    case mu::ecUNEXPECTED_EOF:
        return Texts::tr("ends where more is needed");
    case mu::ecUNEXPECTED_ARG_SEP:
        return commaText();
    case mu::ecUNEXPECTED_VAL:
        return Texts::tr("the number %1 is out of place here: is an operator missing before it?").arg(token);
    case mu::ecUNEXPECTED_VAR:
        return Texts::tr("%1 is out of place here: is an operator missing before it?").arg(token);
    case mu::ecUNEXPECTED_FUN:
        return Texts::tr("the function %1 is out of place here: is an operator missing before it?").arg(token);
    case mu::ecUNEXPECTED_PARENS:
        return Texts::tr("this parenthesis is out of place");
    case mu::ecMISSING_PARENS:
        return Texts::tr("a closing parenthesis is missing");
    case mu::ecTOO_MANY_PARAMS:
    case mu::ecTOO_FEW_PARAMS:
        return Texts::tr("%1 takes one value in its parentheses, as in %1(%2)").arg(token, variable);
    case mu::ecUNEXPECTED_STR:
    case mu::ecSTRING_EXPECTED:
    case mu::ecUNTERMINATED_STRING:
    case mu::ecSTR_RESULT:
        return Texts::tr("quotation marks have no place in a formula");
    case mu::ecIDENTIFIER_TOO_LONG:
        return Texts::tr("a name in it is too long");
    case mu::ecEXPRESSION_TOO_LONG:
        return Texts::tr("is too long to be evaluated");
    case mu::ecINVALID_CHARACTERS_FOUND:
        return Texts::tr("holds a character that has no place in a formula");
    default:
        break;
    }
    return Texts::tr("cannot be read here");
}

// A division by a plain zero ("t/0", "1/ 0.0"): the position of its /, or -1.
int divisionByZeroAt(const QString& f)
{
    for (int i = 0; i < f.size(); ++i) {
        if (f[i] != QLatin1Char('/'))
            continue;
        int j = i + 1;
        while (j < f.size() && f[j].isSpace())
            ++j;
        const int start = j;
        while (j < f.size() && (f[j] == QLatin1Char('0') || f[j] == QLatin1Char('.')))
            ++j;
        const bool followed = j < f.size() && (f[j].isLetterOrNumber() || f[j] == QLatin1Char('_'));
        if (j > start && f.mid(start, j - start).contains(QLatin1Char('0')) && !followed)
            return i;
    }
    return -1;
}

// A formula infinite as it is written: where it divides by a plain zero.
FormulaFault infiniteFault(const QString& field, const QString& formula)
{
    const int at = divisionByZeroAt(formula);
    if (at >= 0)
        return fault(field, at, Texts::tr("divides by zero"));
    return fault(field, -1, Texts::tr("is infinite as it is written: it divides by zero or takes the logarithm of 0"));
}

// The differentiator's refusal in plain words.
FormulaFault differentiatorFault(const QString& field, const QString& formula, const std::exception& e)
{
    libraryText("GiNaC", e.what());
    if (dynamic_cast<const GiNaC::pole_error*>(&e) != nullptr)
        return infiniteFault(field, formula);
    return fault(field, -1, Texts::tr("cannot be differentiated as it is written"));
}

// Whether an expression has more than limit parts, counted without
// walking past the limit.
bool largerThan(const GiNaC::ex& e, std::size_t limit)
{
    std::size_t count = 0;
    std::vector<GiNaC::ex> pending{e};
    while (!pending.empty()) {
        if (++count > limit)
            return true;
        const GiNaC::ex next = pending.back();
        pending.pop_back();
        for (std::size_t i = 0; i < next.nops(); ++i)
            pending.push_back(next.op(i));
    }
    return false;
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
    explicit Symbols(const FormulaLanguage& language = kOwnCurveLanguage)
        : t(language.variable)
        , controlPoints(language.controlPoints)
    {
    }
    GiNaC::realsymbol t;
    bool controlPoints;
    GiNaC::realsymbol point[6] = {GiNaC::realsymbol("Ax"), GiNaC::realsymbol("Ay"), GiNaC::realsymbol("Az"),
                                  GiNaC::realsymbol("Bx"), GiNaC::realsymbol("By"), GiNaC::realsymbol("Bz")};
    GiNaC::realsymbol free[kFreeParameters] = {GiNaC::realsymbol("a"), GiNaC::realsymbol("b"),
                                               GiNaC::realsymbol("c")};
    GiNaC::symtab table() const
    {
        GiNaC::symtab table;
        table[t.get_name()] = t;
        for (int i = 0; controlPoints && i < 6; ++i)
            table[kPointNames[i]] = point[i];
        for (int i = 0; i < kFreeParameters; ++i)
            table[kFreeParameterNames[i]] = free[i];
        table["pi"] = GiNaC::Pi;
        table["e"] = GiNaC::exp(GiNaC::ex(1));
        return table;
    }
};

// The value of a symbolic expression at the variables, or NaN where it is
// not a real number.
double valueOf(const GiNaC::ex& e, const Symbols& s, const Variables& v)
{
    try {
        GiNaC::lst substitutions{s.t == v.t};
        for (int i = 0; i < 6; ++i)
            substitutions.append(s.point[i] == v.point[i]);
        for (int i = 0; i < kFreeParameters; ++i)
            substitutions.append(s.free[i] == v.free[i]);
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

// Exact numbers are kept to a size that can be worked with. The
// differentiator works numbers out exactly as it reads them: 7^(7^11)
// would have it compute a number of 1.7 billion digits, and
// (1+1/10^7)^(10^7) a fraction of 70 million. So a formula is first read
// with every number written as a name, which costs nothing, and then the
// numbers are put back from the inside out: a power whose exact value
// would run past kMostDigits digits is worked out in floating point
// instead, as the evaluator does, and one whose value lies beyond what a
// double holds is refused, as the curve could not be drawn anyway.
constexpr double kMostDigits = 1000.0;
constexpr double kLargestExponent = 300.0; // of ten, for the magnitude of a number
const char kNumberName[] = "quillmarkNumber";

// Under those limits, a last guard: no exact number of the differentiator
// may take more than kLargestNumberBytes, so that a way round them is a
// refusal of the formula, not the end of the program's memory. Numbers are
// made only on the thread that works out formulas.
constexpr std::size_t kLargestNumberBytes = std::size_t(4) << 20;

void* cappedAllocation(std::size_t size)
{
    if (size > kLargestNumberBytes)
        throw std::bad_alloc();
    if (void* p = std::malloc(size))
        return p;
    throw std::bad_alloc();
}

// Refuses a formula while its numbers are put back.
struct NumberTooLarge {
    QString message;
};
// A power of a plain zero with a negative exponent (t/0), refused before
// the differentiator sees it: what it throws from within its own
// evaluation leaves its parts behind.
struct DivisionByZero {
};

// The formula with each number written as a name (with spaces around it,
// so that nothing runs into it), and the numbers, in order.
std::string numbersAsNames(const std::string& f, std::vector<std::string>* numbers)
{
    auto digit = [&f](std::size_t k) { return k < f.size() && std::isdigit(static_cast<unsigned char>(f[k])) != 0; };
    std::string out;
    std::size_t i = 0;
    while (i < f.size()) {
        const auto c = static_cast<unsigned char>(f[i]);
        std::size_t j = i;
        if (std::isalpha(c) != 0 || c == '_') {
            while (j < f.size() && (std::isalnum(static_cast<unsigned char>(f[j])) != 0 || f[j] == '_'))
                ++j;
            out.append(f, i, j - i);
        } else if (digit(i) || (c == '.' && digit(i + 1))) {
            while (digit(j) || (j < f.size() && f[j] == '.'))
                ++j;
            if (j < f.size() && (f[j] == 'e' || f[j] == 'E')) {
                std::size_t k = j + 1;
                if (k < f.size() && (f[k] == '+' || f[k] == '-'))
                    ++k;
                if (digit(k)) {
                    j = k;
                    while (digit(j))
                        ++j;
                }
            }
            out += ' ';
            out += kNumberName;
            out += std::to_string(numbers->size());
            out += ' ';
            numbers->push_back(f.substr(i, j - i));
        } else {
            j = i + 1;
            out += char(c);
        }
        i = j;
    }
    return out;
}

// The decimal digits an exact number is written with (numerator and
// denominator), 0 for a floating-point one, which does not grow.
double exactDigits(const GiNaC::numeric& n)
{
    if (!n.is_rational())
        return 0.0;
    return double(n.numer().int_length() + n.denom().int_length()) * std::log10(2.0);
}

// log10 |n|, +inf where it is past any double.
double magnitude(const GiNaC::numeric& n)
{
    if (n.is_zero())
        return -HUGE_VAL;
    try {
        const double d = n.to_double();
        if (std::isfinite(d) && d != 0.0)
            return std::log10(std::abs(d));
    } catch (const std::exception&) {
    }
    if (n.is_rational()) // past a double: its length in bits tells
        return double(GiNaC::abs(n.numer()).int_length() - n.denom().int_length()) * std::log10(2.0);
    try {
        return std::log10(std::abs(n.to_double()));
    } catch (const std::exception&) {
        return HUGE_VAL;
    }
}

double toDouble(const GiNaC::numeric& n)
{
    try {
        return n.to_double();
    } catch (const std::exception&) {
        return std::nan("");
    }
}

// What a power stands for, in the words of the formula: "7^1977326743",
// "(1/2)^2000", "(sqrt(7)*t)^(4000000000)".
QString powerText(const GiNaC::ex& base, const GiNaC::numeric& exponent)
{
    const QString b = QString::fromStdString(printed(base));
    const QString x = QString::fromStdString(printed(exponent));
    const bool plainBase = GiNaC::is_a<GiNaC::numeric>(base) && GiNaC::ex_to<GiNaC::numeric>(base).is_pos_integer();
    return QStringLiteral("%1^%2")
        .arg(plainBase ? b : QStringLiteral("(%1)").arg(b),
             exponent.is_pos_integer() ? x : QStringLiteral("(%1)").arg(x));
}

// Puts the numbers back into a formula read with numbersAsNames().
class NumbersBack : public GiNaC::map_function {
public:
    std::map<std::string, GiNaC::ex> numbers;

    GiNaC::ex operator()(const GiNaC::ex& e) override
    {
        if (GiNaC::is_a<GiNaC::symbol>(e)) {
            const auto found = numbers.find(GiNaC::ex_to<GiNaC::symbol>(e).get_name());
            return found == numbers.end() ? e : found->second;
        }
        if (GiNaC::is_a<GiNaC::power>(e))
            return power((*this)(e.op(0)), (*this)(e.op(1)));
        const GiNaC::ex rebuilt = e.map(*this);
        // Products and sums multiply out their numbers: each stays within
        // what a double holds.
        weigh(rebuilt);
        for (std::size_t i = 0; i < rebuilt.nops(); ++i)
            weigh(rebuilt.op(i));
        return rebuilt;
    }

private:
    static void weigh(const GiNaC::ex& e)
    {
        if (!GiNaC::is_a<GiNaC::numeric>(e))
            return;
        const double size = magnitude(GiNaC::ex_to<GiNaC::numeric>(e));
        if (size > kLargestExponent)
            throw NumberTooLarge{
                QCoreApplication::translate("FormulaCurve", "a number of about 10^%L1 is too large to work with")
                    .arg(std::isfinite(size) ? size : 1e308, 0, 'g', 3)};
    }

    // base^exponent, the numbers in it worked out only as far as they stay
    // small. GiNaC raises each factor of a product and the base of a power
    // in turn, all in one step: (2*t)^n is 2^n*t^n and (7^(1/2)*t)^n is
    // 7^(n/2)*t^n at once, so what they bring in is weighed first.
    static GiNaC::ex power(const GiNaC::ex& base, const GiNaC::ex& exponent)
    {
        if (!GiNaC::is_a<GiNaC::numeric>(exponent))
            return GiNaC::pow(base, exponent);
        const GiNaC::numeric x = GiNaC::ex_to<GiNaC::numeric>(exponent);
        if (GiNaC::is_a<GiNaC::numeric>(base) && GiNaC::ex_to<GiNaC::numeric>(base).is_zero() && x.is_real()
            && x.is_negative())
            throw DivisionByZero{};
        const double xd = toDouble(x);
        // The numeric factor raised with the rest: the base itself when it
        // is a number, a product's number otherwise.
        GiNaC::numeric c = 1;
        GiNaC::ex rest = base;
        if (GiNaC::is_a<GiNaC::numeric>(base)) {
            c = GiNaC::ex_to<GiNaC::numeric>(base);
            rest = 1;
        } else if (GiNaC::is_a<GiNaC::mul>(base)) {
            for (std::size_t i = 0; i < base.nops(); ++i) {
                if (GiNaC::is_a<GiNaC::numeric>(base.op(i)))
                    c = GiNaC::ex_to<GiNaC::numeric>(base.op(i));
            }
            rest = base / c;
        }
        if (c.is_real() && !c.is_zero() && x.is_real()) {
            const double size = magnitude(c) * xd; // log10 of |c^x|
            if (!(size <= kLargestExponent))
                throw NumberTooLarge{QCoreApplication::translate("FormulaCurve",
                                                                 "%1 is too large a number to work with (about 10^%L2)")
                                         .arg(powerText(c, x))
                                         .arg(std::isfinite(size) ? size : 1e308, 0, 'g', 3)};
            // A factor that a double holds only as zero would leave the
            // derivatives zero where the curve is not ((t/2)^2000).
            if (!rest.is_equal(1) && !(size >= -kLargestExponent))
                throw NumberTooLarge{QCoreApplication::translate("FormulaCurve",
                                                                 "%1 is too small a number to work with (about 10^%L2)")
                                         .arg(powerText(c, x))
                                         .arg(std::isfinite(size) ? size : -1e308, 0, 'g', 3)};
        }
        if (exactGrowth(base) * std::abs(xd) <= kMostDigits)
            return GiNaC::pow(base, x);
        // Past a thousand digits, what is a constant is worked out in
        // floating point, as the evaluator does; so is a product's numeric
        // factor when the rest brings in no exact numbers of its own.
        GiNaC::ex constant = base.evalf();
        GiNaC::ex shown = base;
        if (!GiNaC::is_a<GiNaC::numeric>(constant) && exactGrowth(rest) * std::abs(xd) <= kMostDigits)
            constant = shown = c;
        else
            rest = 1;
        const GiNaC::numeric value = GiNaC::ex_to<GiNaC::numeric>(constant);
        if (!GiNaC::is_a<GiNaC::numeric>(constant) || !value.is_real())
            throw NumberTooLarge{
                QCoreApplication::translate("FormulaCurve", "%1 would need exact numbers of more than %L2 digits")
                    .arg(powerText(shown, x))
                    .arg(kMostDigits, 0, 'f', 0)};
        const double b = toDouble(value);
        const double raised = std::pow(b, xd);
        if (std::isinf(raised))
            throw NumberTooLarge{QCoreApplication::translate("FormulaCurve",
                                                             "%1 is too large a number to work with (about 10^%L2)")
                                     .arg(powerText(shown, x))
                                     .arg(xd * std::log10(std::abs(b)), 0, 'g', 3)};
        if (!std::isfinite(raised))
            throw NumberTooLarge{
                QCoreApplication::translate("FormulaCurve", "%1 is not a real number that can be worked with")
                    .arg(powerText(shown, x))};
        return GiNaC::numeric(raised) * GiNaC::pow(rest, x);
    }

    // The decimal digits of the exact numbers that raising e to a power
    // of 1 brings in: those of its numbers, through products and the bases
    // of powers. Sums and functions stay whole.
    static double exactGrowth(const GiNaC::ex& e)
    {
        if (GiNaC::is_a<GiNaC::numeric>(e)) {
            const GiNaC::numeric n = GiNaC::ex_to<GiNaC::numeric>(e);
            return GiNaC::abs(n).is_equal(1) ? 0.0 : exactDigits(n);
        }
        if (GiNaC::is_a<GiNaC::power>(e)) {
            if (!GiNaC::is_a<GiNaC::numeric>(e.op(1)))
                return 0.0;
            return exactGrowth(e.op(0)) * std::abs(toDouble(GiNaC::ex_to<GiNaC::numeric>(e.op(1))));
        }
        double digits = 0.0;
        if (GiNaC::is_a<GiNaC::mul>(e)) {
            for (std::size_t i = 0; i < e.nops(); ++i)
                digits += exactGrowth(e.op(i));
        }
        return digits;
    }
};

} // namespace

const char* const kFreeParameterNames[kFreeParameters] = {"a", "b", "c"};

bool usable(const FreeParameter& p)
{
    auto within = [](double v) { return std::isfinite(v) && std::abs(v) <= kLargestFreeParameter; };
    return within(p.value) && within(p.from) && within(p.to) && p.from < p.to && p.from <= p.value && p.value <= p.to;
}

bool usable(const FreeParameters& parameters)
{
    return std::all_of(parameters.begin(), parameters.end(), [](const FreeParameter& p) { return usable(p); });
}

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
    bool used[kFreeParameters] = {false, false, false}; // a, b, c by any of the formulas

    void set(double t, const Vec& a, const Vec& b, const FreeParameters& free)
    {
        variables.t = t;
        const double values[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
        for (int i = 0; i < 6; ++i)
            variables.point[i] = values[i];
        for (int i = 0; i < kFreeParameters; ++i)
            variables.free[i] = free[std::size_t(i)].value;
    }
    Vec evaluate(int derivative)
    {
        try {
            if (!vector[derivative]) {
                auto& o = order[derivative];
                return Vec(o[0]->Eval(), o[1]->Eval(), o[2]->Eval());
            }
            int n = 0;
            const double* c = vector[derivative]->Eval(n);
            if (n == 3)
                return Vec(c[0], c[1], c[2]);
        } catch (const mu::Parser::exception_type&) {
        }
        return Vec(std::nan(""), std::nan(""), std::nan(""));
    }
};

FormulaCurve::FormulaCurve(std::shared_ptr<Compiled> compiled, Parameter range, const Vec& a, const Vec& b,
                           const FreeParameters& parameters)
    : Curve(std::move(range))
    , compiled(std::move(compiled))
    , points{a, b}
    , free(parameters)
{
    // The gaps where the curve stands now: one pass over the samples.
    int lastMissing = -2;
    for (int i = 0; i < kCheckedSamples; ++i) {
        const double u = double(i) / (kCheckedSamples - 1);
        const Vec p = pointAtCursor(u);
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
            continue;
        if (lastMissing == i - 1)
            holes.back().to = u;
        else
            holes.push_back({u, u});
        lastMissing = i;
    }
}

FormulaCurve::~FormulaCurve() = default;

const FormulaSpec& FormulaCurve::spec() const
{
    return compiled->source;
}

std::shared_ptr<const FormulaCurve> FormulaCurve::withControlPoints(const Vec& a, const Vec& b) const
{
    return std::shared_ptr<const FormulaCurve>(new FormulaCurve(compiled, parameter(), a, b, free));
}

std::shared_ptr<const FormulaCurve> FormulaCurve::withParameters(const FreeParameters& parameters) const
{
    return std::shared_ptr<const FormulaCurve>(new FormulaCurve(compiled, parameter(), points[0], points[1], parameters));
}

bool FormulaCurve::uses(int which) const
{
    return which >= 0 && which < kFreeParameters && compiled->used[which];
}

bool FormulaCurve::usesAnyParameter() const
{
    return uses(0) || uses(1) || uses(2);
}

const FormulaLanguage kOwnCurveLanguage{"t", true};
const FormulaLanguage kArcLengthLanguage{"s", false};

FormulaEvaluators::FormulaEvaluators() = default;
FormulaEvaluators::~FormulaEvaluators() = default;
FormulaEvaluators::FormulaEvaluators(FormulaEvaluators&&) noexcept = default;
FormulaEvaluators& FormulaEvaluators::operator=(FormulaEvaluators&&) noexcept = default;

double FormulaEvaluators::value(int derivative) const
{
    if (derivative < 0 || derivative > kMostDerivatives || !order[derivative])
        return std::nan("");
    try {
        return order[derivative]->Eval();
    } catch (const mu::Parser::exception_type&) {
        return std::nan("");
    }
}

QString FormulaReader::stoppedText()
{
    return QCoreApplication::translate("FormulaCurve", "was stopped before it was worked out");
}

struct FormulaReader::Symbols {
    explicit Symbols(const FormulaLanguage& language)
        : names(language)
        , reader(names.table(), true)
    {
    }
    geometry::Symbols names;
    // One reader for the formulas of a curve; the names their numbers are
    // read as are added to what it knows as they come.
    GiNaC::parser reader;
};

FormulaReader::FormulaReader(const FormulaLanguage& language)
    : words(language)
    , symbols(std::make_unique<Symbols>(language))
{
}

FormulaReader::~FormulaReader() = default;

const FormulaLanguage& FormulaReader::language() const
{
    return words;
}

namespace {

// What is wrong with a formula at first sight: it is too long, or holds
// one of the usual slips. False where neither.
bool slipped(const QString& field, const QString& formula, const FormulaLanguage& language, FormulaFault* refusal)
{
    if (formula.size() > FormulaCurve::kLongestFormula) {
        *refusal = fault(field, FormulaCurve::kLongestFormula,
                         QCoreApplication::translate("FormulaCurve", "is longer than %1 characters")
                             .arg(FormulaCurve::kLongestFormula));
        return true;
    }
    QString hint;
    const int slip = slipAt(formula, &hint, QString::fromLatin1(language.variable));
    if (slip < 0)
        return false;
    *refusal = fault(field, slip, hint);
    return true;
}

} // namespace

bool FormulaReader::usableOrRefused(const FreeParameters& parameters, FormulaFault* refusal)
{
    if (usable(parameters))
        return true;
    *refusal = fault(QStringLiteral("a, b, c"), -1,
                     QCoreApplication::translate("FormulaCurve",
                                                 "each value must lie within its range, each range's end past its "
                                                 "start"));
    return false;
}

bool FormulaReader::constant(const QString& name, const QString& formula, double* value, FormulaFault* refusal) const
{
    auto fail = [refusal](const FormulaFault& f) {
        *refusal = f;
        return false;
    };
    refusal->field = name;
    if (slipped(name, formula, words, refusal))
        return false;
    Variables none;
    auto parser = evaluator(none, formula, words);
    parser->ClearVar();
    try {
        *value = parser->Eval();
    } catch (const mu::Parser::exception_type& e) {
        return fail(fault(name, std::min(e.GetPos(), int(formula.size())), plainly(e, words, true)));
    }
    if (!std::isfinite(*value))
        return fail(fault(name, -1, QCoreApplication::translate("FormulaCurve", "is not a finite number")));
    if (std::abs(*value) > FormulaCurve::kLargestParameter)
        return fail(fault(name, -1,
                          QCoreApplication::translate("FormulaCurve", "must lie between -%L1 and %L1")
                              .arg(FormulaCurve::kLargestParameter, 0, 'f', 0)));
    return true;
}

bool FormulaReader::compile(const QString& field, const QString& f, int derivatives, FormulaVariables& variables,
                            double from, double to, const std::function<bool()>& stop, FormulaEvaluators* out,
                            FormulaFault* refusal)
{
    auto fail = [refusal](const FormulaFault& ff) {
        *refusal = ff;
        return false;
    };
    auto stopped = [&stop] { return stop && stop(); };
    refusal->field = field;
    if (stopped())
        return fail(fault(field, -1, stoppedText()));
    if (f.trimmed().isEmpty())
        return fail(fault(field, 0, QCoreApplication::translate("FormulaCurve", "is empty")));
    if (slipped(field, f, words, refusal))
        return false;
    const int conditional = conditionalAt(f);
    if (conditional >= 0)
        return fail(fault(field, conditional,
                          QCoreApplication::translate("FormulaCurve",
                                                      "comparisons and conditionals (\"%1\") cannot be differentiated")
                              .arg(f[conditional])));
    const int chained = chainedPowerAt(f);
    if (chained >= 0)
        return fail(fault(field, chained,
                          QCoreApplication::translate("FormulaCurve", "a power of a power needs parentheses: "
                                                                      "write (2^3)^2 or 2^(3^2), not 2^3^2")));
    // The evaluator first: it gives the position of a fault.
    try {
        out->order[0] = evaluator(variables, f, words);
        (void)out->order[0]->Eval();
    } catch (const mu::Parser::exception_type& e) {
        // A fault at the end (a missing parenthesis) is placed just past
        // the last character.
        return fail(fault(field, std::min(e.GetPos(), int(f.size())), plainly(e, words)));
    }
    // Then the differentiator, which reads the numbers as names and
    // has them put back, each kept to a size that can be worked with.
    GiNaC::parser& reader = symbols->reader;
    GiNaC::ex expression;
    try {
        std::vector<std::string> numbers;
        const std::string named = numbersAsNames(f.toStdString(), &numbers);
        NumbersBack back;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const std::string name = kNumberName + std::to_string(i);
            GiNaC::symtab& known = reader.get_syms();
            if (known.find(name) == known.end())
                known[name] = GiNaC::symbol(name);
            back.numbers[name] = reader(numbers[i]);
        }
        expression = back(reader(named));
    } catch (const DivisionByZero&) {
        return fail(infiniteFault(field, f));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        return fail(differentiatorFault(field, f, e));
    }
    GiNaC::ex derivative = expression;
    for (int order = 1; order <= std::min(derivatives, FormulaEvaluators::kMostDerivatives); ++order) {
        if (stopped())
            return fail(fault(field, -1, stoppedText()));
        try {
            derivative = derivative.diff(symbols->names.t);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            return fail(differentiatorFault(field, f, e));
        }
        // The evaluator takes expressions up to a length; one that the
        // derivatives of a short formula can pass.
        const char* const orders[3] = {QT_TRANSLATE_NOOP("FormulaCurve", "first"),
                                       QT_TRANSLATE_NOOP("FormulaCurve", "second"),
                                       QT_TRANSLATE_NOOP("FormulaCurve", "third")};
        const QString tooLong = QCoreApplication::translate("FormulaCurve",
                                                            "its %1 derivative is too long to be evaluated (more than "
                                                            "%L2 characters): write it more simply")
                                    .arg(Texts::tr(orders[order - 1]))
                                    .arg(mu::MaxLenExpression - 1);
        if (largerThan(derivative, mu::MaxLenExpression / 2))
            return fail(fault(field, -1,
                              QCoreApplication::translate("FormulaCurve", "its %1 derivative is too large to be "
                                                                          "evaluated: write it more simply")
                                  .arg(Texts::tr(orders[order - 1]))));
        const std::string text = printed(derivative);
        if (text.size() >= std::size_t(mu::MaxLenExpression))
            return fail(fault(field, -1, tooLong));
        try {
            out->order[order] = evaluator(variables, QString::fromStdString(text), words);
            (void)out->order[order]->Eval();
        } catch (const mu::Parser::exception_type& e) {
            libraryText("muparser", e.GetMsg() + " in " + text);
            return fail(fault(field, -1,
                              QCoreApplication::translate("FormulaCurve",
                                                          "its %1 derivative cannot be evaluated: write it more simply")
                                  .arg(Texts::tr(orders[order - 1]))));
        }
    }
    for (const auto& used : out->order[0]->GetUsedVar()) {
        for (int i = 0; i < kFreeParameters; ++i)
            out->uses[i] = out->uses[i] || used.first == kFreeParameterNames[i];
    }
    if (stopped())
        return fail(fault(field, -1, stoppedText()));
    // Both must read the formula alike: compare them over the range.
    for (int i = 0; i <= 8; ++i) {
        variables.t = from + (to - from) * (0.0371 + 0.9258 * i / 8.0);
        double evaluated = 0.0;
        try {
            evaluated = out->order[0]->Eval();
        } catch (const mu::Parser::exception_type&) {
            evaluated = std::nan("");
        }
        // At a pole of the evaluator's the differentiator would throw
        // from within its own evaluation, which leaves its parts
        // behind: both are taken as undefined there.
        if (std::isinf(evaluated))
            continue;
        const double symbolic = valueOf(expression, symbols->names, variables);
        const bool bothUndefined = !std::isfinite(evaluated) && !std::isfinite(symbolic);
        if (!bothUndefined
            && !(std::abs(evaluated - symbolic) <= 1e-9 * std::max({1.0, std::abs(evaluated), std::abs(symbolic)})))
            return fail(fault(field, -1,
                              QCoreApplication::translate("FormulaCurve",
                                                          "reads differently to the evaluator and the differentiator: "
                                                          "add parentheses, or keep its numbers smaller")));
    }
    return true;
}

void FormulaReader::refuseWhatIsThrown(const FormulaLanguage& language, const QString& wholeField,
                                       FormulaFault* refusal, const std::function<void()>& work)
{
    static const bool capped = [] {
        cln::malloc_hook = cappedAllocation;
        return true;
    }();
    (void)capped;
    // Whatever the libraries throw, for whatever reason, is a refusal of
    // the formula, never the end of the program.
    try {
        work();
    } catch (const mu::Parser::exception_type& e) {
        *refusal = fault(refusal->field, -1, plainly(e, language));
    } catch (const NumberTooLarge& e) {
        *refusal = fault(refusal->field, -1, e.message);
    } catch (const std::bad_alloc&) {
        *refusal =
            fault(refusal->field, -1, QCoreApplication::translate("FormulaCurve", "needs more memory than there is"));
    } catch (const std::exception& e) {
        libraryText("formulas", e.what());
        *refusal = fault(refusal->field, -1, QCoreApplication::translate("FormulaCurve", "cannot be worked with"));
    } catch (...) {
        *refusal = fault(refusal->field, -1, QCoreApplication::translate("FormulaCurve", "cannot be worked with"));
    }
    if (refusal->field.isEmpty())
        refusal->field = wholeField;
}

std::shared_ptr<const FormulaCurve> FormulaCurve::compile(const FormulaSpec& spec, const Vec& a, const Vec& b,
                                                          FormulaFault* faultOut, const std::function<bool()>& stop,
                                                          const FreeParameters& parameters)
{
    FormulaFault refusal;
    std::shared_ptr<const FormulaCurve> curve;
    FormulaReader::refuseWhatIsThrown(kOwnCurveLanguage, QStringLiteral("x(t), y(t), z(t)"), &refusal,
                       [&] { curve = compileOrRefuse(spec, a, b, parameters, &refusal, stop); });
    if (!curve && faultOut != nullptr)
        *faultOut = refusal;
    return curve;
}

std::shared_ptr<const FormulaCurve> FormulaCurve::compileOrRefuse(const FormulaSpec& spec, const Vec& a,
                                                                  const Vec& b, const FreeParameters& parameters,
                                                                  FormulaFault* refusal,
                                                                  const std::function<bool()>& stop)
{
    // The field being worked on is kept in refusal, so that whatever is
    // thrown is laid at its door.
    auto fail = [refusal](const FormulaFault& f) {
        *refusal = f;
        return std::shared_ptr<const FormulaCurve>();
    };
    if (!FormulaReader::usableOrRefused(parameters, refusal))
        return nullptr;
    auto compiled = std::make_shared<Compiled>();
    compiled->source = spec;
    Compiled& c = *compiled;
    c.set(0.0, a, b, parameters);

    // The range: two constant formulas, the end past the start.
    FormulaReader reader(kOwnCurveLanguage);
    double range[2] = {0.0, 1.0};
    const QString ends[2] = {spec.from, spec.to};
    const char* endNames[2] = {"from", "to"};
    for (int i = 0; i < 2; ++i) {
        if (!reader.constant(QString::fromLatin1(endNames[i]), ends[i], &range[i], refusal))
            return nullptr;
    }
    refusal->field = QStringLiteral("to");
    if (!(range[1] > range[0]))
        return fail(fault(QStringLiteral("to"), -1, Texts::tr("the end of the range must lie past its start")));

    const QString formulas[3] = {spec.x, spec.y, spec.z};
    for (int k = 0; k < 3; ++k) {
        FormulaEvaluators evaluators;
        if (!reader.compile(QString::fromLatin1(kFields[k]), formulas[k], 3, c.variables, range[0], range[1], stop,
                            &evaluators, refusal))
            return nullptr;
        for (int order = 0; order <= 3; ++order)
            c.order[order][k] = std::move(evaluators.order[order]);
        for (int i = 0; i < kFreeParameters; ++i)
            c.used[i] = c.used[i] || evaluators.uses[i];
    }
    // Each derivative's components, joined for evaluation where the
    // evaluator takes the three together.
    refusal->field = QStringLiteral("x(t), y(t), z(t)");
    for (int order = 0; order <= 3; ++order) {
        QStringList parts;
        for (int k = 0; k < 3; ++k)
            parts << QString::fromStdString(c.order[order][k]->GetExpr()).trimmed();
        const QString joined = parts.join(QStringLiteral(", "));
        if (joined.size() >= mu::MaxLenExpression)
            continue;
        try {
            c.vector[order] = evaluator(c.variables, joined);
            int n = 0;
            (void)c.vector[order]->Eval(n);
        } catch (const mu::Parser::exception_type& e) {
            return fail(fault(refusal->field, -1, plainly(e, kOwnCurveLanguage)));
        }
    }

    std::shared_ptr<const FormulaCurve> curve(
        new FormulaCurve(std::move(compiled), Parameter{QStringLiteral("t"), range[0], range[1]}, a, b, parameters));
    // A curve that is nowhere finite is no curve; one that is somewhere
    // is drawn, and the editor warns of its gaps.
    const std::vector<Gap>& gaps = curve->gaps();
    if (gaps.size() == 1 && gaps[0].from == 0.0 && gaps[0].to == 1.0)
        return fail(
            fault(refusal->field, -1, Texts::tr("the curve is not finite at any of the 1001 points of the range")));
    return curve;
}

const std::vector<FormulaCurve::Gap>& FormulaCurve::gaps() const
{
    return holes;
}

bool FormulaCurve::breaksBetween(double u0, double u1) const
{
    return std::any_of(holes.begin(), holes.end(), [u0, u1](const Gap& g) { return g.from < u1 && g.to > u0; });
}

QString FormulaCurve::gapWarning() const
{
    if (holes.empty())
        return QString();
    // The t as it would be typed, with a point.
    auto t = [this](double u) { return QString::number(parameter().at(u), 'g', 4); };
    constexpr int kNamed = 3;
    QStringList places;
    for (std::size_t i = 0; i < holes.size() && i < std::size_t(kNamed); ++i) {
        const Gap& g = holes[i];
        places << (g.from == g.to ? Texts::tr("near t = %1").arg(t(g.from))
                                  : Texts::tr("for t from about %1 to %2").arg(t(g.from), t(g.to)));
    }
    QString where = places.join(QStringLiteral(", "));
    if (holes.size() > std::size_t(kNamed))
        where = QCoreApplication::translate("FormulaCurve", "%1, and in %n more places", nullptr,
                                            int(holes.size()) - kNamed)
                    .arg(where);
    return Texts::tr("The curve is not finite %1 (found among the %2 values of t it is checked at): it is drawn with "
                     "a gap there")
        .arg(where)
        .arg(kCheckedSamples);
}

Vec FormulaCurve::point(double t) const
{
    compiled->set(t, points[0], points[1], free);
    return compiled->evaluate(0);
}

Jet FormulaCurve::jet(double t) const
{
    compiled->set(t, points[0], points[1], free);
    return {compiled->evaluate(0), compiled->evaluate(1), compiled->evaluate(2), compiled->evaluate(3)};
}

} // namespace geometry
