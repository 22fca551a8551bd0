#include "geometry/readout.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Readout", text);
}

QString number(double value, int digits)
{
    return QLocale().toString(value, 'g', digits);
}

// "name   estimate E   exact X   (difference D)"
QString figure(const QString& name, bool estimated, double estimate, double exact, double reference)
{
    const QString exactText = number(exact, 6);
    if (!estimated)
        return tr("%1  estimate \u2014   exact %2").arg(name, exactText);
    const double difference = relativeDifference(estimate, exact, reference);
    return tr("%1  estimate %2   exact %3   (difference %4)")
        .arg(name, number(estimate, honestDigits(difference)), exactText,
             difference > 0.0 ? number(difference, 1) : QStringLiteral("0"));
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
    case Shape::Curved:
        break;
    }
    return QString();
}

QStringList readoutLines(const LocalGeometry& local)
{
    QStringList lines;
    lines << tr("t = %1").arg(QLocale().toString(local.t, 'f', 3));
    const ExactGeometry& exact = local.exact;
    if (exact.shape != Shape::Curved) {
        if (exact.shape != Shape::Stop)
            lines << tr("\u03ba  exact %1").arg(number(exact.curvature, 6));
        lines << shapeText(exact.shape);
        return lines;
    }
    const FrenetBase& estimate = local.estimate;
    const double kappa = exact.curvature;
    lines << figure(tr("\u03ba  "), estimate.defined, estimate.curvature, kappa, kappa);
    lines << figure(tr("1/\u03ba"), estimate.defined, 1.0 / estimate.curvature, 1.0 / kappa, 1.0 / kappa);
    lines << figure(tr("\u03c4  "), local.torsion.defined, local.torsion.torsion, exact.torsion, kappa);
    return lines;
}

} // namespace geometry
