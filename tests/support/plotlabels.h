#pragma once

#include "app/curvatureplot.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QStringList>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

// What the charts of the curvature plot show of their texts, as Qt Charts
// laid them out in their scenes.
namespace testsupport {

struct ChartText {
    QString text;
    QRectF rect; // in the view's viewport
};

// Every text item of view's chart that is shown: its title, its legend,
// its axes' titles and labels.
inline QVector<ChartText> chartTexts(QtCharts::QChartView* view)
{
    QVector<ChartText> texts;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        texts.append({text->toPlainText(), view->mapFromScene(text->sceneBoundingRect()).boundingRect()});
    }
    return texts;
}

// Whether step is 1, 2 or 5 times a power of ten.
inline bool roundStep(double step)
{
    if (!(step > 0.0))
        return false;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (std::abs(mantissa - m) < 1e-6 * m)
            return true;
    return false;
}

// What is wrong with the labels of axis (at alignment, the bottom or the
// left of the plot area) in view: nothing when there are at least two,
// each a number in the chart's locale at a round step from the next, none
// shortened, none overlapping another, all inside the view.
inline QString axisLabelProblem(QtCharts::QChartView* view, Qt::Alignment alignment)
{
    QtCharts::QChart* chart = view->chart();
    const QRectF area = view->mapFromScene(chart->mapRectToScene(chart->plotArea())).boundingRect();
    QVector<ChartText> labels;
    for (const ChartText& text : chartTexts(view)) {
        const QPointF c = text.rect.center();
        // The horizontal axis' labels lie wholly below the plot area, the
        // vertical axis' wholly left of it.
        const bool below = text.rect.top() >= area.bottom() - 1.0 && c.y() < area.bottom() + 2.0 * text.rect.height()
                           && c.x() >= area.left() - 1.0 && c.x() <= area.right() + 1.0;
        const bool left = text.rect.right() <= area.left() + 1.0 && c.y() >= area.top() - 1.0
                          && c.y() <= area.bottom() + 1.0;
        bool number = false;
        chart->locale().toDouble(text.text, &number);
        if (text.text.contains(QStringLiteral("...")) || text.text.contains(QChar(0x2026)))
            return QStringLiteral("\"%1\" is shortened").arg(text.text);
        if (number && ((alignment == Qt::AlignBottom && below) || (alignment == Qt::AlignLeft && left)))
            labels.append(text);
    }
    if (labels.size() < 2)
        return QStringLiteral("%1 labels").arg(labels.size());
    std::sort(labels.begin(), labels.end(), [alignment](const ChartText& a, const ChartText& b) {
        return alignment == Qt::AlignBottom ? a.rect.left() < b.rect.left() : a.rect.top() > b.rect.top();
    });
    QStringList shown;
    for (const ChartText& label : labels)
        shown << label.text;
    const QString all = shown.join(QLatin1Char(' '));
    const double step = chart->locale().toDouble(labels[1].text) - chart->locale().toDouble(labels[0].text);
    if (!roundStep(step))
        return QStringLiteral("step %1: %2").arg(step).arg(all);
    for (int i = 0; i < labels.size(); ++i) {
        const double value = chart->locale().toDouble(labels[i].text);
        if (std::abs(value / step - std::round(value / step)) > 1e-6)
            return QStringLiteral("%1 is off the step %2: %3").arg(labels[i].text).arg(step).arg(all);
        if (std::abs(value) < 1e-6 * std::abs(step) && labels[i].text != QLatin1String("0"))
            return QStringLiteral("zero reads %1: %2").arg(labels[i].text, all);
        if (i > 0 && std::abs(value - chart->locale().toDouble(labels[i - 1].text) - step) > 1e-6 * step)
            return QStringLiteral("uneven steps: %1").arg(all);
        if (i > 0 && labels[i].rect.intersects(labels[i - 1].rect))
            return QStringLiteral("%1 overlaps its neighbour: %2").arg(labels[i].text, all);
        if (!QRectF(view->viewport()->rect()).contains(labels[i].rect))
            return QStringLiteral("%1 leaves the view: %2").arg(labels[i].text, all);
    }
    return {};
}

// How far, in pixels, the marker's dot stands from where the chart draws
// the marker's value on series.
inline double markerError(const CursorMark* marker, QtCharts::QChartView* view, QtCharts::QXYSeries* series)
{
    QtCharts::QChart* chart = view->chart();
    const QPointF drawn = view->viewportTransform().map(chart->mapToScene(chart->mapToPosition(marker->value(), series)));
    const QPointF dot = QRectF(marker->geometry()).center();
    return std::max(std::abs(dot.x() - drawn.x()), std::abs(dot.y() - drawn.y()));
}

// The plot in a window of its own, of size (or the nearest it allows).
inline void floatPlot(CurvaturePlot* plot, const QSize& size)
{
    plot->setFloating(true);
    plot->resize(size);
}

// The problems of every axis of the plot's charts (the twist angle's
// where its box shows it), one line each.
inline QStringList plotLabelProblems(CurvaturePlot* plot)
{
    QStringList problems;
    for (QtCharts::QChartView* view : {plot->curvatureView, plot->torsionView, plot->twistView}) {
        if (view->isHidden())
            continue;
        for (Qt::Alignment alignment : {Qt::AlignBottom, Qt::AlignLeft}) {
            const QString problem = axisLabelProblem(view, alignment);
            if (!problem.isEmpty())
                problems << QStringLiteral("%1 %2: %3")
                                .arg(view->chart()->title(), alignment == Qt::AlignBottom ? "t" : "value", problem);
        }
    }
    return problems;
}

} // namespace testsupport
