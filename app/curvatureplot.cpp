#include "app/curvatureplot.h"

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
void fitRange(QChart* chart, const QVector<double>& values, bool neverNegative)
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
    const double margin = std::max(0.1 * (hi - lo), 1e-3 * std::max(std::abs(hi), std::abs(lo)) + 1e-6);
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
    // Sampled at the picture's own step, 1/1000.
    const std::vector<geometry::LocalGeometry> along = viewer->geometryAlongCurve(kSamples);
    for (int i = 0; i <= kSamples; ++i) {
        const geometry::LocalGeometry& local = along[std::size_t(i)];
        const double t = local.t;
        if (local.exact.shape != geometry::Shape::Stop && local.exact.shape != geometry::Shape::Undefined) {
            kExact << QPointF(t, local.exact.curvature);
            curvatureAt[i] = local.exact.curvature;
        }
        if (local.estimate.defined)
            kEstimate << QPointF(t, local.estimate.curvature);
        if (local.exact.shape == geometry::Shape::Curved) {
            tExact << QPointF(t, local.exact.torsion);
            torsionAt[i] = local.exact.torsion;
        }
        if (local.torsion.defined)
            tEstimate << QPointF(t, local.torsion.torsion);
    }
    // The ranges first: each change of an axis lays out every series on
    // it again.
    fitRange(curvatureChart, curvatureAt, true);
    fitRange(torsionChart, torsionAt, false);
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
    const double t = double(i) / kSamples;
    curvatureMarker->clear();
    torsionMarker->clear();
    if (std::isfinite(curvatureAt[i]))
        curvatureMarker->append(t, curvatureAt[i]);
    if (std::isfinite(torsionAt[i]))
        torsionMarker->append(t, torsionAt[i]);
}
