#include "geometry/readout.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("geometry", text);
}

QString number(double value, int digits)
{
    return QLocale().toString(value, 'g', digits);
}

constexpr int kColumn = 10; // the readout is set in a fixed-width font

QString cell(const QString& text)
{
    return text.leftJustified(kColumn - 1) + QLatin1Char(' ');
}

// One row: name, estimate, exact value, relative difference.
QString figure(const QString& name, bool estimated, double estimate, double exact, double reference)
{
    const QString exactText = number(exact, 6);
    if (!estimated)
        return cell(name) + cell(QStringLiteral("\u2014")) + cell(exactText);
    const double difference = relativeDifference(estimate, exact, reference);
    return cell(name) + cell(number(estimate, honestDigits(difference))) + cell(exactText)
           + (difference > 0.0 ? number(difference, 1) : QStringLiteral("0"));
}

} // namespace

double relativeDifference(double estimate, double exact, double reference)
{
    const double against = std::abs(exact) > 1e-9 * std::abs(reference) ? std::abs(exact) : std::abs(reference);
    if (!(against > 0.0))
        return std::abs(estimate - exact);
    return std::abs(estimate - exact) / against;
}

int honestDigits(double difference)
{
    if (!(difference > 0.0))
        return 6;
    if (!std::isfinite(difference))
        return 1;
    return std::clamp(int(std::floor(-std::log10(difference))), 1, 6);
}

QString shapeText(Shape shape)
{
    switch (shape) {
    case Shape::Inflection:
        return tr("No osculating circle here: an inflection point, where the curvature vanishes at this t alone.");
    case Shape::Straight:
        return tr("No osculating circle here: a straight stretch, where the curvature is zero all along.");
    case Shape::Stop:
        return tr("No osculating circle here: the curve stops (its speed is zero), so it has no tangent either.");
    case Shape::Undefined:
        return tr("No osculating circle here: the curve is not defined at this t.");
    case Shape::Curved:
        break;
    }
    return QString();
}

QStringList readoutLines(const LocalGeometry& local)
{
    QStringList lines;
    const QString t = tr("t = %1").arg(QLocale().toString(local.t, 'f', 3));
    const ExactGeometry& exact = local.exact;
    if (exact.shape != Shape::Curved) {
        lines << t;
        if (exact.shape == Shape::Inflection || exact.shape == Shape::Straight)
            lines << tr("\u03ba exact %1").arg(number(exact.curvature, 6));
        // Said in two lines, so that the card stays narrow.
        const QString why = shapeText(exact.shape);
        const int colon = why.indexOf(QLatin1Char(':'));
        lines << why.left(colon + 1) << why.mid(colon + 1).trimmed();
        return lines;
    }
    lines << cell(t) + cell(tr("estimate")) + cell(tr("exact")) + tr("off by");
    const FrenetBase& estimate = local.estimate;
    const double kappa = exact.curvature;
    lines << figure(tr("\u03ba"), estimate.defined, estimate.curvature, kappa, kappa);
    lines << figure(tr("1/\u03ba"), estimate.defined, 1.0 / estimate.curvature, 1.0 / kappa, 1.0 / kappa);
    lines << figure(tr("\u03c4"), local.torsion.defined, local.torsion.torsion, exact.torsion, kappa);
    return lines;
}

} // namespace geometry
