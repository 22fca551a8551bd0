#pragma once

#include "geometry/formulacurve.h"
#include "geometry/formulaworker.h"

#include <QDialog>

#include <memory>

class JViewer;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;

// Curve > Own Curve...: three formulas x(t), y(t), z(t) and the range of
// t, a few examples to start from, and Apply, which shows the curve in
// place of the chosen family, or says what is wrong and where, keeping the
// curve on screen as it was; a curve shown with gaps is shown with a word
// on where. Enter in a field applies, Esc closes. The formulas are worked
// out away from the window, which stays responsive; while that takes long
// the editor says so, and Stop gives up on them. The last curve applied
// is kept in the user's settings, and read back, checked like a typed
// one, at the next start.
class OwnCurveDialog : public QDialog {
    Q_OBJECT

public:
    OwnCurveDialog(JViewer* viewer, QWidget* parent = nullptr);
    ~OwnCurveDialog() override;

    QComboBox* examples;
    QLineEdit* x;
    QLineEdit* y;
    QLineEdit* z;
    QLineEdit* from;
    QLineEdit* to;
    QLabel* message;
    // Holds the message in a room of fixed height.
    QScrollArea* messageArea;

    QPushButton* applyButton;
    QPushButton* stopButton;

    geometry::FormulaSpec spec() const;
    void setSpec(const geometry::FormulaSpec& spec);

    // The formulas kept in the settings, or an example when there are none.
    static geometry::FormulaSpec storedSpec();
    static void storeSpec(const geometry::FormulaSpec& spec);
    // The free parameters a, b, c kept beside them, or the defaults.
    static geometry::FreeParameters storedParameters();
    static void storeParameters(const geometry::FreeParameters& parameters);

Q_SIGNALS:
    // A curve was applied and is to be shown.
    void applied(std::shared_ptr<const geometry::FormulaCurve> curve);
    // The formulas of an apply() were worked out: shown, refused or given
    // up on.
    void finished(bool shown);

public Q_SLOTS:
    // Starts working out the fields against the control points where they
    // are now, and the free parameters as the own curve on screen has them
    // (or as kept in the settings), in place of any work still going on. On success the formulas are
    // stored and applied() sent; otherwise the fault is shown; finished()
    // follows in either case.
    void apply();
    // Gives up on the formulas being worked out; the curve stays as it is.
    void stop();

private:
    void done(const geometry::FormulaWorker::Ticket& ticket);
    // The example box names the example the fields hold, or says they
    // hold one's own formulas.
    void showWhichExample();

    JViewer* viewer;
    geometry::FormulaWorker::Ticket job;
    // Says that the work goes on, once it has taken long enough to notice.
    QTimer* workingNotice;
};
