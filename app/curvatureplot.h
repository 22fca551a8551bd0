#pragma once

#include <QDockWidget>
#include <QPointF>
#include <QVector>

class JViewer;
class QCheckBox;

namespace QtCharts {
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
} // namespace QtCharts

// The dot at the cursor on one chart: a small widget of its own over the
// chart's view, moved by itself, so that a step of the cursor repaints
// only the few pixels it leaves and reaches, never the series under it.
// It stands at a value in the chart's axes, and is hidden where there is
// no value.
class CursorMark : public QWidget {
public:
    static constexpr double kSize = 9.0; // its diameter, in pixels
    // Over view's chart; legend is the series of its legend entry, whose
    // colours it takes.
    CursorMark(QtCharts::QChartView* view, QtCharts::QScatterSeries* legend);
    // Puts the dot at (t, value); hides it for a value that is not finite.
    void moveTo(double t, double value);
    // Places the dot again after the chart's plot area changed.
    void place();
    QPointF value() const { return at; }
    // Where the dot's centre stands on the view's viewport.
    QPointF centre() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QtCharts::QChartView* view;
    QtCharts::QScatterSeries* series;
    QPointF at;
    QPointF placed; // the centre, within this widget
    bool known = false;
};

// Curvature and torsion along the whole curve, over its own parameter (t
// from 0 to 1 for the families, the typed range for an own curve): the
// estimate from the samples, as the picture is drawn, and the exact value
// from the curve's derivatives, with a marker at the cursor. A dock of the main
// window, hidden until asked for; its 1000 samples are taken again only
// when the curve changes shape (the viewer tells that at most once per
// frame), the marker follows the cursor on its own, without redrawing the
// series.
class CurvaturePlot : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int kSamples = 1000;

    CurvaturePlot(JViewer* viewer, QWidget* parent = nullptr);

    // The series, for tests: curvature and torsion, estimated and exact;
    // the markers at the cursor. The "cursor" entry of each legend is a
    // scatter series with no point, drawn as the marker is.
    QtCharts::QLineSeries* curvatureEstimate;
    QtCharts::QLineSeries* curvatureExact;
    QtCharts::QLineSeries* torsionEstimate;
    QtCharts::QLineSeries* torsionExact;
    QtCharts::QScatterSeries* curvatureLegend;
    QtCharts::QScatterSeries* torsionLegend;
    CursorMark* curvatureMarker;
    CursorMark* torsionMarker;
    // The two charts' views, curvature first.
    QtCharts::QChartView* curvatureView;
    QtCharts::QChartView* torsionView;

    // The twist angle from the rotation-minimising normal to the Frenet
    // normal (geometry::CurveFrames), estimated and exact, in a third
    // chart below the two, shown while twistBox is checked (not at
    // start); it jumps by pi where N turns over.
    QtCharts::QLineSeries* twistEstimate;
    QtCharts::QLineSeries* twistExact;
    QtCharts::QScatterSeries* twistLegend;
    CursorMark* twistMarker;
    QtCharts::QChartView* twistView;
    QCheckBox* twistBox;
    bool twistShown() const;
    void setTwistShown(bool on);

    // How many times the samples were taken, and the markers moved.
    int refreshCount() const { return refreshes; }
    int cursorUpdateCount() const { return cursorUpdates; }

public Q_SLOTS:
    // Samples the curve again (when shown; else once it is shown).
    void refresh();
    // Moves the markers to the cursor.
    void followCursor();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Round ticks on both axes of chart, as many as its plot area has room
    // for, and labels that fit.
    void fitAxes(QtCharts::QChart* chart);

    JViewer* viewer;
    QtCharts::QChart* curvatureChart;
    QtCharts::QChart* torsionChart;
    bool stale = true;
    int refreshes = 0;
    int cursorUpdates = 0;
    QVector<double> parameterAt; // the curve's own parameter at the samples
    QVector<double> curvatureAt; // exact values at the samples, for the markers
    QVector<double> torsionAt;
    // The twist chart's: filled while it shows.
    void refreshTwist();
    QtCharts::QChart* twistChart;
    QVector<double> twistAt;
    // The charts' least height: two share the room three take.
    void fitHeights();
};
