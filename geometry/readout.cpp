#include "geometry/readout.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

// A text of the readout's, translated unless plain.
QString text(const char* source, bool plain)
{
    return plain ? QString::fromUtf8(source) : QCoreApplication::translate("geometry", source);
}

// The locale's numbers without group separators: they would mix with
// exponents and widen the columns.
QLocale withoutGroups(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Where the general format would switch to an exponent.
bool wantsExponent(double v)
{
    v = std::abs(v);
    return v > 0.0 && std::isfinite(v) && (v >= 1e6 || v < 1e-4);
}

// v to digits significant digits, trailing zeros kept: -0.946300 when six
// are honest.
QString significant(const QLocale& locale, double v, int digits, bool exponent)
{
    if (v == 0.0)
        return QStringLiteral("0");
    if (exponent)
        return locale.toString(v, 'e', digits - 1);
    const int magnitude = int(std::floor(std::log10(std::abs(v))));
    int decimals = std::max(0, digits - 1 - magnitude);
    // Rounding may carry into a new leading digit (9.99996 to 10.0000):
    // one decimal fewer keeps the count.
    const double scale = std::pow(10.0, decimals);
    if (decimals > 0 && std::abs(std::round(v * scale) / scale) >= std::pow(10.0, magnitude + 1))
        --decimals;
    return locale.toString(v, 'f', decimals);
}

// The parameter's value to the cursor's resolution: a step of the cursor
// (1/200 of the range) shows in the last decimal, at least three of them
// on a short range.
QString parameterValue(const QLocale& locale, const LocalGeometry& local)
{
    const Parameter& p = local.parameter;
    const double largest = std::max(std::abs(p.from), std::abs(p.to));
    if (largest >= 1e7)
        return locale.toString(local.t, 'e', 6);
    const double step = std::abs(p.length()) / 200.0;
    const int needed = step > 0.0 ? int(std::ceil(-std::log10(step))) : 3;
    const int decimals = std::clamp(std::abs(p.length()) <= 1e3 ? std::max(3, needed) : needed, 0, 9);
    return locale.toString(local.t, 'f', decimals);
}

// The sentence why there is no circle, in either language.
const char* shapeSource(Shape shape)
{
    switch (shape) {
    case Shape::Inflection:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: an inflection point, where the curvature vanishes at "
                                 "this t alone.");
    case Shape::Flat:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: a flat point, where the curvature vanishes at this t "
                                 "alone and the curve bends the same way on both sides.");
    case Shape::Straight:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: a straight stretch, where the curvature is zero all "
                                 "along.");
    case Shape::Stop:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: the curve stops (its speed is zero), so it has no "
                                 "tangent either.");
    case Shape::StraightEnd:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: the curve is straight at this t, and begins to bend "
                                 "within the samples' reach.");
    case Shape::Unbounded:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: the curvature grows without bound towards this t.");
    case Shape::Cusp:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: a cusp, where the curve stops and turns back the way "
                                 "it came.");
    case Shape::Corner:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: a corner, where the curve leaves in another direction "
                                 "than it came.");
    case Shape::Undefined:
        return QT_TRANSLATE_NOOP("geometry", "No osculating circle here: the curve is not defined at this t.");
    case Shape::Curved:
        break;
    }
    return "";
}

// An estimate beside its exact value, as cells: the estimate to the
// digits shownDigits allows, or "unreliable"; the difference relative, or
// absolute where the exact value is zero.
struct Figure {
    bool estimated = false;
    double estimate = 0.0;
    double exact = 0.0;
    double reference = 0.0; // what a zero exact value is measured against
    int exactDigits = 6;    // what the exact value is true to
};

ReadoutRow row(const QString& name, const Figure& f, const QLocale& locale, bool estimateExponent,
               bool exactExponent, bool plain, bool* unreliable, bool* rounding)
{
    ReadoutRow r;
    r.name = name;
    r.exact = significant(locale, f.exact, f.exactDigits, exactExponent);
    if (!f.estimated) {
        r.estimate = QStringLiteral("\u2014");
        return r;
    }
    if (f.exact == 0.0) {
        // The exact value is zero: the estimate's distance from it is all
        // there is to say, and rounding is no value.
        const double off = std::abs(f.estimate);
        if (roundingOfZero(f.estimate, f.reference))
            r.estimate = text(QT_TRANSLATE_NOOP("geometry", "~0 (rounding)"), plain);
        else {
            // An estimate of zero that is not zero has no true digit.
            r.estimate = text(QT_TRANSLATE_NOOP("geometry", "unreliable"), plain);
            *unreliable = true;
            *rounding = true;
        }
        r.difference = off > 0.0 ? text(QT_TRANSLATE_NOOP("geometry", "%1 abs."), plain)
                                       .arg(locale.toString(off, 'e', 0))
                                 : QStringLiteral("0");
        return r;
    }
    const double difference = relativeDifference(f.estimate, f.exact);
    const int digits = shownDigits(f.estimate, f.exact);
    if (digits < 1) {
        r.estimate = text(QT_TRANSLATE_NOOP("geometry", "unreliable"), plain);
        *unreliable = true;
        // Off by a thousandth of what it is measured against at most: the
        // rounding in the samples, next to a value much smaller than that.
        if (std::abs(f.estimate - f.exact) <= 1e-3 * std::abs(f.reference) && std::abs(f.exact) < 1e-2 * std::abs(f.reference))
            *rounding = true;
    } else
        r.estimate = significant(locale, f.estimate, digits, estimateExponent);
    r.difference = difference > 0.0 && std::isfinite(difference) ? locale.toString(difference, 'e', 0)
                   : difference > 0.0                           ? text(QT_TRANSLATE_NOOP("geometry", "unreliable"), plain)
                                                                : QStringLiteral("0");
    return r;
}

// A sentence "Head: rest" as the card shows it, in two lines.
void twoLines(QStringList& lines, const QString& sentence)
{
    const int colon = sentence.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        lines << sentence;
        return;
    }
    lines << sentence.left(colon + 1) << sentence.mid(colon + 1).trimmed();
}

} // namespace

double relativeDifference(double estimate, double exact)
{
    const double off = std::abs(estimate - exact);
    return exact != 0.0 ? off / std::abs(exact) : off;
}

int shownDigits(double estimate, double exact)
{
    const double off = std::abs(estimate - exact);
    if (!(off > 0.0))
        return 6;
    if (!std::isfinite(off) || !(std::abs(estimate) > 0.0) || !(relativeDifference(estimate, exact) <= kUnreliable))
        return 0;
    const int magnitude = int(std::floor(std::log10(std::abs(estimate))));
    // The last digit's unit, 10^(magnitude - digits + 1), at least 2 off.
    const int digits = int(std::floor(magnitude + 1 - std::log10(2.0 * off)));
    return std::clamp(digits, 0, 6);
}

bool roundingOfZero(double estimate, double reference)
{
    return !(std::abs(estimate) > 1e-5 * std::abs(reference));
}

bool estimateReliable(const LocalGeometry& local)
{
    if (local.exact.shape != Shape::Curved || !local.exact.curvatureKnown || !local.estimate.defined)
        return true;
    return shownDigits(local.estimate.curvature, local.exact.curvature) >= 1;
}

Readout readout(const LocalGeometry& local, const QLocale& given, bool plain)
{
    const QLocale locale = withoutGroups(given);
    Readout r;
    r.parameterName = local.parameter.name;
    r.parameterValue = parameterValue(locale, local);
    r.parameter = text(QT_TRANSLATE_NOOP("geometry", "%1 = %2"), plain).arg(r.parameterName, r.parameterValue);
    if (local.parameter.arcLength) {
        // s of the whole length, at the value's own decimals.
        LocalGeometry whole = local;
        whole.t = local.parameter.to;
        r.parameter = text(QT_TRANSLATE_NOOP("geometry", "%1 = %2 of %3"), plain)
                          .arg(r.parameterName, r.parameterValue, parameterValue(locale, whole));
    }
    const ExactGeometry& exact = local.exact;
    const QString kappaName = text(QT_TRANSLATE_NOOP("geometry", "\u03ba"), plain);
    if (exact.shape != Shape::Curved || !exact.curvatureKnown) {
        if (exact.curvatureKnown)
            r.rows.push_back({kappaName, QString(), significant(locale, exact.curvature, exact.curvatureDigits,
                                                                wantsExponent(exact.curvature)),
                              QString()});
        if (exact.shape == Shape::Stop && exact.tangent.norm() > 0.0)
            // Only the parametrisation stops: the curve it traces goes on.
            r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                                  "The parametrisation stops here (its speed is zero): the curve it "
                                                  "traces goes on, with the tangent and curvature of both sides."),
                                plain);
        else if ((exact.shape == Shape::Inflection || exact.shape == Shape::Flat)
                 && !(local.u > 0.0 && local.u < 1.0))
            // At an end of the curve there is one side to tell of.
            r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                                  "No osculating circle here: the curvature vanishes at this end of "
                                                  "the curve."),
                                plain);
        else if (exact.shape != Shape::Curved)
            r.sentences << text(shapeSource(exact.shape), plain);
        else
            r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                                  "No osculating circle here: the curve bends differently on its "
                                                  "two sides, so its curvature has no value at this t."),
                                plain);
        if (exact.limit && exact.curvatureKnown && exact.shape != Shape::Stop)
            r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                                  "Exact values as limits: a derivative is not defined at this t "
                                                  "itself."),
                                plain);
        return r;
    }
    r.table = true;
    const FrenetBase& estimate = local.estimate;
    const double kappa = exact.curvature;
    const Figure figures[3] = {
        {estimate.defined, estimate.curvature, kappa, kappa, exact.curvatureDigits},
        {estimate.defined, 1.0 / estimate.curvature, 1.0 / kappa, 1.0 / kappa, exact.curvatureDigits},
        {local.torsion.defined && exact.torsionKnown, local.torsion.torsion, exact.torsion, kappa, exact.torsionDigits},
    };
    const QString names[3] = {kappaName, text(QT_TRANSLATE_NOOP("geometry", "1/\u03ba"), plain),
                              text(QT_TRANSLATE_NOOP("geometry", "\u03c4"), plain)};
    // One notation down each column.
    bool estimateExponent = false, exactExponent = false;
    for (const Figure& f : figures) {
        // An estimate of a zero is rounding, and shows as such.
        estimateExponent = estimateExponent || (f.estimated && f.exact != 0.0 && wantsExponent(f.estimate));
        exactExponent = exactExponent || wantsExponent(f.exact);
    }
    bool unreliable = false, rounding = false;
    for (int i = 0; i < 3; ++i) {
        if (i == 2 && !exact.torsionKnown) {
            r.rows.push_back({names[i], QStringLiteral("\u2014"), QStringLiteral("\u2014"), QString()});
            continue;
        }
        r.rows.push_back(row(names[i], figures[i], locale, estimateExponent, exactExponent, plain, &unreliable, &rounding));
    }
    // Why: samples far apart for the curvature turn the tangent by a good
    // part of a radian a step; samples close together next to the size of
    // their coordinates are mostly rounding; else the curve is not as
    // smooth between them as the estimate takes it to be.
    rounding = rounding || local.chordToSize < 1e-6;
    if (unreliable && rounding)
        r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                              "Unreliable estimate: rounding in the samples swamps what they "
                                              "show here."),
                            plain);
    else if (unreliable && local.turnPerStep > 0.02)
        r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                              "Unreliable estimate: the samples lie too far apart for this "
                                              "curvature."),
                            plain);
    else if (unreliable)
        r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                              "Unreliable estimate: the curve is not as smooth between the "
                                              "samples as the estimate takes it to be."),
                            plain);
    if (exact.limit)
        r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                              "Exact values as limits: a derivative is not defined at this t "
                                              "itself."),
                            plain);
    return r;
}

QStringList readoutLines(const LocalGeometry& local)
{
    const Readout r = readout(local, QLocale());
    QStringList lines;
    if (!r.table) {
        lines << r.parameter;
        for (const ReadoutRow& row : r.rows)
            lines << QCoreApplication::translate("geometry", "\u03ba exact %1").arg(row.exact);
        for (const QString& sentence : r.sentences)
            twoLines(lines, sentence);
        return lines;
    }
    const QString heads[4] = {r.parameter, QCoreApplication::translate("geometry", "estimate"),
                              QCoreApplication::translate("geometry", "exact"),
                              QCoreApplication::translate("geometry", "rel. diff")};
    // Each column as wide as its widest cell, and a blank between.
    int widths[3] = {heads[0].size(), heads[1].size(), heads[2].size()};
    for (const ReadoutRow& row : r.rows) {
        widths[0] = std::max(widths[0], int(row.name.size()));
        widths[1] = std::max(widths[1], int(row.estimate.size()));
        widths[2] = std::max(widths[2], int(row.exact.size()));
    }
    auto line = [&](const QString& a, const QString& b, const QString& c, const QString& d) {
        return (a.leftJustified(widths[0] + 1) + b.leftJustified(widths[1] + 1) + c.leftJustified(widths[2] + 1) + d)
            .trimmed();
    };
    lines << line(heads[0], heads[1], heads[2], heads[3]);
    for (const ReadoutRow& row : r.rows)
        lines << line(row.name, row.estimate, row.exact, row.difference);
    for (const QString& sentence : r.sentences)
        twoLines(lines, sentence);
    return lines;
}

QString readoutValues(const LocalGeometry& local)
{
    const Readout r = readout(local, QLocale::c(), true);
    QStringList lines;
    lines << r.parameterName + QLatin1Char('\t') + r.parameterValue;
    for (const ReadoutRow& row : r.rows) {
        QStringList cells{row.name};
        if (r.table)
            cells << row.estimate << row.exact << row.difference;
        else
            cells << QString() << row.exact;
        lines << cells.join(QLatin1Char('\t'));
    }
    lines << r.sentences;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace geometry
