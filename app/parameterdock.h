#pragma once

#include "geometry/formulacurve.h"

#include <QDockWidget>
#include <QPointer>

class JViewer;
class QDoubleSpinBox;
class QLabel;
class QSlider;

// The free parameters a, b and c of the own curve or the curve from its
// curvature and torsion: for each one its formulas use, a slider over the parameter's range, its value, and the range's
// two ends, which the user sets. A dock of the main window, shown while
// the curve on screen uses a parameter and hidden otherwise. Every
// change the user makes ends in the viewer's setOwnCurveParameters(), and
// the dock shows whatever the viewer holds, however it came there (a
// slider, an opened scene, another own curve).
class ParameterDock : public QDockWidget {
    Q_OBJECT

public:
    // Positions of a slider over its parameter's range.
    static constexpr int kSteps = 1000;

    explicit ParameterDock(JViewer* viewer, QWidget* parent = nullptr);

    // For a, b and c: the slider (accessible name "parameter a"), the
    // value as text, and the range's start and end.
    QSlider* sliders[geometry::kFreeParameters];
    QLabel* values[geometry::kFreeParameters];
    QDoubleSpinBox* from[geometry::kFreeParameters];
    QDoubleSpinBox* to[geometry::kFreeParameters];

    // The value at a slider position of a range, and the position nearest
    // to a value.
    static double valueAt(const geometry::FreeParameter& range, int position);
    static int positionOf(const geometry::FreeParameter& parameter);

public Q_SLOTS:
    // Shows the viewer's parameters, the rows of those the own curve uses,
    // and the dock itself while the own curve is on screen and uses any.
    void follow();

private:
    void moveTo(int which, int position);
    void setRange(int which);
    // Keeps what the user set in the settings, for the next own curve.
    void store();

    QPointer<JViewer> viewer; // an edit ended as the window goes may come after it
    QWidget* rows[geometry::kFreeParameters];
};
