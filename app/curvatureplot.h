#pragma once

#include <QDockWidget>
#include <QVector>

class JViewer;

namespace QtCharts {
class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
} // namespace QtCharts

// Curvature and torsion along the whole curve, over its own parameter (t
// from 0 to 1 for the families, the typed range for an own curve): the
// estimate from the samples, as the picture is drawn, and the exact value
// from the curve's derivatives, with a marker at the cursor. A dock of the main
// window, hidden until asked for; its 1000 samples are taken again only
// when the curve changes shape, the marker follows the cursor.
class CurvaturePlot : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int kSamples = 1000;

    CurvaturePlot(JViewer* viewer, QWidget* parent = nullptr);

    // The series, for tests: curvature and torsion, estimated and exact;
    // the markers at the cursor.
    QtCharts::QLineSeries* curvatureEstimate;
    QtCharts::QLineSeries* curvatureExact;
    QtCharts::QLineSeries* torsionEstimate;
    QtCharts::QLineSeries* torsionExact;
    QtCharts::QScatterSeries* curvatureMarker;
    QtCharts::QScatterSeries* torsionMarker;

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
    JViewer* viewer;
    QtCharts::QChart* curvatureChart;
    QtCharts::QChart* torsionChart;
    bool stale = true;
    int refreshes = 0;
    int cursorUpdates = 0;
    QVector<double> parameterAt; // the curve's own parameter at the samples
    QVector<double> curvatureAt; // exact values at the samples, for the markers
    QVector<double> torsionAt;
};
