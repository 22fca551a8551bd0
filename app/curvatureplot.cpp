#include "app/curvatureplot.h"

#include "geometry/constants.h"
#include "geometry/readout.h"
#include "viewer/jviewer.h"

#include <QChart>
#include <QCoreApplication>
#include <QChartView>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLocale>
#include <QPainter>
#include <QScreen>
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
    // Little room around the plot, so that a dock of the smallest size
    // still has room for the axes' labels and titles in full.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(6, 2, 6, 2));
    chart->setBackgroundRoundness(0.0);
    // Axis labels in the reader's number format (0,50 in German).
    chart->setLocalizeNumbers(true);
    exact = new QLineSeries;
    exact->setName(exactName);
    exact->setPen(QPen(QColor(30, 60, 160), 2.0));
    estimate = new QLineSeries;
    estimate->setName(estimateName);
    estimate->setPen(QPen(QColor(200, 90, 20), 1.5, Qt::DashLine));
    // No point of its own: the legend's entry for the marker.
    marker = new QScatterSeries;
    marker->setName(QCoreApplication::translate("CurvaturePlot", "cursor"));
    marker->setMarkerSize(CursorMark::kSize);
    marker->setColor(QColor(200, 30, 30));
    for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(exact), static_cast<QAbstractSeries*>(estimate),
                                    static_cast<QAbstractSeries*>(marker)})
        chart->addSeries(series);
    // In the program's own locale, which the translations follow.
    chart->setLocale(QLocale());
    auto* t = new QValueAxis;
    t->setRange(0.0, 1.0);
    t->setTitleText(QStringLiteral("t"));
    auto* value = new QValueAxis;
    value->setRange(0.0, 1.0);
    // Ticks at round values, as many as the axis has room for (fitTicks).
    for (QValueAxis* axis : {t, value}) {
        axis->setTickInterval(0.5);
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0.0);
    }
    chart->addAxis(t, Qt::AlignBottom);
    chart->addAxis(value, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(t);
        series->attachAxis(value);
    }
    return chart;
}

// Whether the axis' ticks over [from, to], every step from the anchor 0,
// meet zero exactly: the axis adds the step to its lowest tick again and
// again, and a step such as 0.2 added three times to -0.6 misses zero by a
// rounding, which its label shows in full (-6e-17).
bool zeroIsExact(double from, double to, double step)
{
    if (from >= 0.0 || to <= 0.0)
        return true;
    double tick = 0.0 - std::floor((0.0 - from) / step) * step;
    while (tick < -0.5 * step)
        tick += step;
    return tick == 0.0 || std::abs(tick) > 0.5 * step;
}

// The range of axis from from to to, and its ticks for the length the
// chart's plot area gives it: a step of 1, 2 or 5 times a power of ten,
// the smallest that leaves each label room to be read whole, and labels
// with just the digits that step needs (0,2 in German; 2e-07 where the
// values are tiny). The step is set before the range, so that the axis
// never lays out more than a few ticks.
void fitTicks(QChart* chart, QValueAxis* axis, double from, double to, bool horizontal)
{
    const double span = to - from;
    if (!(span > 0.0) || !std::isfinite(span))
        return;
    const QRectF area = chart->plotArea();
    double length = horizontal ? area.width() : area.height();
    if (!(length > 0.0)) // not laid out yet: a small dock's, until it is
        length = horizontal ? 200.0 : 100.0;
    const QFontMetricsF metrics(axis->labelsFont());
    const QLocale locale = chart->locale();
    const double largest = std::max(std::abs(from), std::abs(to));
    // Vertical labels stand a line and a half apart at least; horizontal
    // ones two character widths apart.
    const double gap = horizontal ? 2.0 * metrics.averageCharWidth() : 0.5 * metrics.height();
    double step = 0.0;
    int digits = 1;
    // At most six intervals, however long the axis: a chart with more
    // labels and grid lines reads no better and costs more to repaint.
    const int mostIntervals = 6;
    double power = std::pow(10.0, std::floor(std::log10(span / mostIntervals)));
    for (int tries = 0; tries < 40; ++tries) {
        for (double m : {1.0, 2.0, 5.0}) {
            const double candidate = m * power;
            if (candidate * mostIntervals < span * (1.0 - 1e-9))
                continue;
            // Significant digits: those of the largest value down to the step's.
            const int top = int(std::floor(std::log10(std::max(largest, candidate))));
            const int bottom = int(std::floor(std::log10(candidate) + 1e-9));
            const int need = std::max(1, top - bottom + 1);
            double widest = 0.0;
            const double first = std::ceil(from / candidate - 1e-9) * candidate;
            for (double v = first; v <= to + 1e-9 * span; v += candidate) {
                const double shown = std::abs(v) < 1e-9 * candidate ? 0.0 : v;
                const QString label = locale.toString(shown, 'g', need);
                widest = std::max(widest, horizontal ? metrics.horizontalAdvance(label) : metrics.height());
            }
            if (candidate / span * length >= widest + gap && zeroIsExact(from, to, candidate)) {
                step = candidate;
                digits = need;
                break;
            }
        }
        if (step > 0.0)
            break;
        power *= 10.0;
    }
    if (step == 0.0) // no room even for one interval: the range's ends alone
        step = span;
    if (axis->tickInterval() != step)
        axis->setTickInterval(step);
    const QString format = QStringLiteral("%.%1g").arg(digits);
    if (axis->labelFormat() != format)
        axis->setLabelFormat(format);
    if (axis->min() != from || axis->max() != to)
        axis->setRange(from, to);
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
    fitTicks(chart, axis, neverNegative ? std::max(0.0, lo - margin) : lo - margin, hi + margin, false);
}

} // namespace

CursorMark::CursorMark(QChartView* view, QScatterSeries* legend)
    : QWidget(view->viewport())
    , view(view)
    , series(legend)
{
    setObjectName(QStringLiteral("cursorMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Room for the dot and its outline at any place within a pixel.
    const int side = int(std::ceil(kSize + legend->pen().widthF())) + 3;
    resize(side, side);
    hide();
    connect(view->chart(), &QChart::plotAreaChanged, this, &CursorMark::place);
    view->installEventFilter(this);
}

bool CursorMark::eventFilter(QObject* watched, QEvent* event)
{
    // A resized view lays its chart out anew and only then centres the
    // scene in itself, after the chart has told its new plot area: the
    // dot is placed again once all that is done.
    if (watched == view && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &CursorMark::place, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void CursorMark::moveTo(double t, double value)
{
    known = std::isfinite(t) && std::isfinite(value);
    at = QPointF(t, value);
    place();
}

QPointF CursorMark::centre() const
{
    // From the plot area and the axes' ranges, as the chart draws a value:
    // while the chart tells its new plot area, its own mapping is still
    // that of the old one.
    QChart* chart = view->chart();
    const auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal, series).value(0));
    const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical, series).value(0));
    const QRectF area = chart->plotArea();
    const QPointF p(area.left() + (at.x() - x->min()) / (x->max() - x->min()) * area.width(),
                    area.bottom() - (at.y() - y->min()) / (y->max() - y->min()) * area.height());
    return view->viewportTransform().map(chart->mapToScene(p));
}

void CursorMark::place()
{
    QChart* chart = view->chart();
    const QPointF p = known ? centre() : QPointF();
    // Inside the plot area only (with the rounding of its edges): the axes
    // are fitted to the exact values, so it leaves only while a layout is
    // pending, and the chart's plotAreaChanged brings it back.
    const QRectF area =
        view->viewportTransform().mapRect(chart->mapRectToScene(chart->plotArea().adjusted(-1, -1, 1, 1)));
    const bool inside = known && area.contains(p);
    if (inside) {
        const QPoint corner(int(std::floor(p.x())) - width() / 2, int(std::floor(p.y())) - height() / 2);
        const QPointF within = p - corner;
        if (within != placed) {
            placed = within;
            update();
        }
        move(corner);
    }
    setVisible(inside);
}

void CursorMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(series->pen());
    painter.setBrush(series->brush());
    painter.drawEllipse(placed, kSize / 2, kSize / 2);
}

CurvaturePlot::CurvaturePlot(JViewer* viewer, QWidget* parent)
    : QDockWidget(tr("Curvature and Torsion"), parent)
    , viewer(viewer)
{
    setObjectName(QStringLiteral("curvaturePlot"));
    curvatureChart = makeChart(tr("Curvature \u03ba(t)"), curvatureEstimate, curvatureExact, curvatureLegend,
                               tr("\u03ba estimate"), tr("\u03ba exact"));
    torsionChart = makeChart(tr("Torsion \u03c4(t)"), torsionEstimate, torsionExact, torsionLegend,
                             tr("\u03c4 estimate"), tr("\u03c4 exact"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    auto chartView = [body, layout](QChart* chart) {
        auto* view = new QChartView(chart, body);
        view->setRenderHint(QPainter::Antialiasing);
        // A new curve redraws the whole chart: updating only the parts
        // that changed left pieces of the last curve's series and labels
        // on screen where a chart had been laid out anew between them. A
        // step of the cursor moves its mark alone and draws no more.
        view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        view->setMinimumSize(360, 180);
        layout->addWidget(view);
        return view;
    };
    curvatureView = chartView(curvatureChart);
    torsionView = chartView(torsionChart);
    twistChart = makeChart(tr("Twist angle (rad)"), twistEstimate, twistExact, twistLegend, tr("estimate"),
                           tr("exact"));
    twistView = chartView(twistChart);
    twistView->hide();
    twistBox = new QCheckBox(tr("twist angle"), body);
    twistBox->setObjectName(QStringLiteral("twistAngleBox"));
    twistBox->setToolTip(tr("The angle from the rotation-minimising frame's normal to the Frenet normal along the "
                            "curve: the integral of the torsion, with a jump of \u03c0 where N turns over"));
    layout->addWidget(twistBox);
    connect(twistBox, &QCheckBox::toggled, this, &CurvaturePlot::setTwistShown);
    fitHeights();
    setWidget(body);
    curvatureMarker = new CursorMark(curvatureView, curvatureLegend);
    torsionMarker = new CursorMark(torsionView, torsionLegend);
    twistMarker = new CursorMark(twistView, twistLegend);
    // The ticks follow the room the axes get.
    for (QChart* chart : {curvatureChart, torsionChart, twistChart})
        connect(chart, &QChart::plotAreaChanged, this, [this, chart] { fitAxes(chart); });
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
    for (QChart* chart : {curvatureChart, torsionChart, twistChart}) {
        auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
        fitTicks(chart, axis, parameter.from, parameter.to, true);
        axis->setTitleText(parameter.name);
    }
    fitRange(curvatureChart, curvatureAt, true);
    fitRange(torsionChart, torsionAt, false, 0.05 * largestCurvature);
    curvatureEstimate->replace(kEstimate);
    curvatureExact->replace(kExact);
    torsionEstimate->replace(tEstimate);
    torsionExact->replace(tExact);
    twistAt.clear();
    if (twistShown())
        refreshTwist();
    followCursor();
}

bool CurvaturePlot::twistShown() const
{
    return twistBox->isChecked();
}

void CurvaturePlot::setTwistShown(bool on)
{
    if (twistBox->isChecked() != on)
        twistBox->setChecked(on); // comes back here
    if (twistView->isVisible() == on && (!on || !twistAt.isEmpty()))
        return;
    // A floating plot keeps its place and size on the screen: the three
    // charts share the room the two had.
    const QRect floating = isFloating() && isVisible() ? geometry() : QRect();
    fitHeights();
    twistView->setVisible(on);
    if (!floating.isNull()) {
        widget()->layout()->activate();
        setGeometry(floating);
        // Each chart keeps the least room its title and axes take, which
        // may make three a few pixels taller than two: the plot moves up
        // by as much as would leave the screen.
        resize(width(), std::max(height(), minimumSizeHint().height()));
        const QRect screen = this->screen()->availableGeometry();
        const int below = frameGeometry().bottom() - screen.bottom();
        if (below > 0)
            move(x(), std::max(screen.top(), y() - below));
    }
    if (on && !stale && isVisible() && twistAt.isEmpty()) {
        refreshTwist();
        followCursor();
    }
}

void CurvaturePlot::fitHeights()
{
    // Three charts nearly in the room of two: each as short as its title,
    // its axes' labels and their titles can be and be read whole.
    const int two = 180;
    constexpr int kThreeChartsLeast = 150;
    const int least = twistBox->isChecked() ? kThreeChartsLeast : two;
    for (QChartView* view : {curvatureView, torsionView, twistView})
        view->setMinimumHeight(least);
}

void CurvaturePlot::refreshTwist()
{
    // The frames along the curve at its cursor grid, u = i / n, which is
    // the plot's (kSamples steps): the angle where it has a value, the
    // series going on past a point without one.
    const geometry::CurveFrames& frames = viewer->curveFrames();
    QVector<QPointF> estimate, exact;
    twistAt.fill(std::nan(""), kSamples + 1);
    static_assert(kSamples == geometry::kPolylineSteps, "the twist chart takes the frames' own grid");
    for (int i = 0; i <= kSamples; ++i) {
        const std::size_t k = std::size_t(i);
        const double t = frames.t[k];
        if (std::isfinite(frames.twist[k])) {
            exact << QPointF(t, frames.twist[k]);
            twistAt[i] = frames.twist[k];
        }
        if (std::isfinite(frames.twistEstimate[k]))
            estimate << QPointF(t, frames.twistEstimate[k]);
    }
    // At least a tenth of pi around a constant angle.
    fitRange(twistChart, twistAt, false, 0.1 * geometry::kPi);
    twistEstimate->replace(estimate);
    twistExact->replace(exact);
}

void CurvaturePlot::fitAxes(QChart* chart)
{
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        auto* axis = qobject_cast<QValueAxis*>(chart->axes(orientation).value(0));
        fitTicks(chart, axis, axis->min(), axis->max(), orientation == Qt::Horizontal);
    }
}

void CurvaturePlot::followCursor()
{
    if (curvatureAt.isEmpty())
        return;
    ++cursorUpdates;
    const int i = std::clamp(int(std::lround(double(viewer->alpha) * kSamples)), 0, kSamples);
    const double t = parameterAt[i];
    curvatureMarker->moveTo(t, curvatureAt[i]);
    torsionMarker->moveTo(t, torsionAt[i]);
    twistMarker->moveTo(t, twistAt.isEmpty() ? std::nan("") : twistAt[i]);
}
