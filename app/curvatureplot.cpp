#include "app/curvatureplot.h"

#include "geometry/readout.h"
#include "viewer/jviewer.h"

#include <QChart>
#include <QCoreApplication>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace QtCharts;

namespace {

QChart* makeChart(const QString& title, QLineSeries*& estimate, QLineSeries*& exact, QScatterSeries*& marker,
                  const QString& estimateName, const QString& exactName)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignRight);
    // Axis labels in the reader's number format (0,50 in German).
    chart->setLocalizeNumbers(true);
    exact = new QLineSeries;
    exact->setName(exactName);
    exact->setPen(QPen(QColor(30, 60, 160), 2.0));
    estimate = new QLineSeries;
    estimate->setName(estimateName);
    estimate->setPen(QPen(QColor(200, 90, 20), 1.5, Qt::DashLine));
    marker = new QScatterSeries;
    marker->setName(QCoreApplication::translate("CurvaturePlot", "cursor"));
    marker->setMarkerSize(9.0);
    marker->setColor(QColor(200, 30, 30));
    for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(exact), static_cast<QAbstractSeries*>(estimate),
                                    static_cast<QAbstractSeries*>(marker)})
        chart->addSeries(series);
    auto* t = new QValueAxis;
    t->setRange(0.0, 1.0);
    t->setTitleText(QStringLiteral("t"));
    // Short labels, so that a narrow dock still has room for them: 0.25,
    // 48.3, and 1e-06 for a torsion that is all but zero.
    t->setLabelFormat(QStringLiteral("%.2g"));
    auto* value = new QValueAxis;
    value->setLabelFormat(QStringLiteral("%.4g"));
    chart->addAxis(t, Qt::AlignBottom);
    chart->addAxis(value, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(t);
        series->attachAxis(value);
    }
    return chart;
}

// The range shown: that of the exact values, with a margin; estimates
// that shoot off near a point without curvature are clipped. A quantity
// that is never negative (the curvature) gets no negative axis.
void fitRange(QChart* chart, const QVector<double>& values, bool neverNegative, double leastMargin = 0.0)
{
    double lo = 0.0, hi = 0.0;
    bool first = true;
    for (double v : values) {
        if (!std::isfinite(v))
            continue;
        lo = first ? v : std::min(lo, v);
        hi = first ? v : std::max(hi, v);
        first = false;
    }
    const double margin =
        std::max({0.1 * (hi - lo), 1e-3 * std::max(std::abs(hi), std::abs(lo)) + 1e-6, leastMargin});
    auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    axis->setRange(neverNegative ? std::max(0.0, lo - margin) : lo - margin, hi + margin);
}

} // namespace

CurvaturePlot::CurvaturePlot(JViewer* viewer, QWidget* parent)
    : QDockWidget(tr("Curvature and Torsion"), parent)
    , viewer(viewer)
{
    setObjectName(QStringLiteral("curvaturePlot"));
    curvatureChart = makeChart(tr("Curvature \u03ba(t)"), curvatureEstimate, curvatureExact, curvatureMarker,
                               tr("\u03ba estimate"), tr("\u03ba exact"));
    torsionChart = makeChart(tr("Torsion \u03c4(t)"), torsionEstimate, torsionExact, torsionMarker,
                             tr("\u03c4 estimate"), tr("\u03c4 exact"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QChart* chart : {curvatureChart, torsionChart}) {
        auto* view = new QChartView(chart, body);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(360, 180);
        layout->addWidget(view);
    }
    setWidget(body);
    connect(viewer, &JViewer::curveChanged, this, &CurvaturePlot::refresh);
    connect(viewer, &JViewer::cursorChanged, this, &CurvaturePlot::followCursor);
}

void CurvaturePlot::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    if (stale)
        refresh();
}

void CurvaturePlot::refresh()
{
    if (!isVisible() || viewer->controlPoints[0] == nullptr) {
        stale = true;
        return;
    }
    stale = false;
    ++refreshes;
    QVector<QPointF> kEstimate, kExact, tEstimate, tExact;
    curvatureAt.fill(std::nan(""), kSamples + 1);
    torsionAt.fill(std::nan(""), kSamples + 1);
    parameterAt.fill(std::nan(""), kSamples + 1);
    // Sampled at the picture's own step, 1/1000, along the curve's own
    // parameter.
    const std::vector<geometry::LocalGeometry> along = viewer->geometryAlongCurve(kSamples);
    double largestCurvature = 0.0;
    for (int i = 0; i <= kSamples; ++i) {
        const geometry::LocalGeometry& local = along[std::size_t(i)];
        const double t = local.t;
        parameterAt[i] = t;
        if (local.exact.curvatureKnown) {
            kExact << QPointF(t, local.exact.curvature);
            curvatureAt[i] = local.exact.curvature;
            largestCurvature = std::max(largestCurvature, local.exact.curvature);
        }
        if (local.estimate.defined)
            kEstimate << QPointF(t, local.estimate.curvature);
        if (local.exact.torsionKnown) {
            tExact << QPointF(t, local.exact.torsion);
            torsionAt[i] = local.exact.torsion;
        }
        if (local.torsion.defined) {
            // The estimate of a torsion that is zero is rounding: drawn as
            // the zero it estimates.
            const bool rounding = local.exact.torsionKnown && local.exact.torsion == 0.0
                                  && geometry::roundingOfZero(local.torsion.torsion, local.exact.curvature);
            tEstimate << QPointF(t, rounding ? 0.0 : local.torsion.torsion);
        }
    }
    // The ranges first: each change of an axis lays out every series on
    // it again. A torsion that is all but zero is drawn against the
    // curvature's size, not blown up to show its rounding.
    const geometry::Parameter& parameter = along.front().parameter;
    for (QChart* chart : {curvatureChart, torsionChart}) {
        auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
        axis->setRange(parameter.from, parameter.to);
        axis->setTitleText(parameter.name);
    }
    fitRange(curvatureChart, curvatureAt, true);
    fitRange(torsionChart, torsionAt, false, 0.05 * largestCurvature);
    curvatureEstimate->replace(kEstimate);
    curvatureExact->replace(kExact);
    torsionEstimate->replace(tEstimate);
    torsionExact->replace(tExact);
    followCursor();
}

void CurvaturePlot::followCursor()
{
    if (curvatureAt.isEmpty())
        return;
    ++cursorUpdates;
    const int i = std::clamp(int(std::lround(double(viewer->alpha) * kSamples)), 0, kSamples);
    const double t = parameterAt[i];
    curvatureMarker->clear();
    torsionMarker->clear();
    if (std::isfinite(curvatureAt[i]))
        curvatureMarker->append(t, curvatureAt[i]);
    if (std::isfinite(torsionAt[i]))
        torsionMarker->append(t, torsionAt[i]);
}
