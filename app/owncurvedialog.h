#pragma once

#include "app/formulaeditor.h"

#include <memory>

// Curve > Own Curve...: three formulas x(t), y(t), z(t) and the range of
// t, a few examples to start from, and Apply, which shows the curve in
// place of the chosen family, or says what is wrong and where, keeping the
// curve on screen as it was; a curve shown with gaps is shown with a word
// on where. Enter in a field applies, Esc closes. The formulas are worked
// out away from the window, which stays responsive; while that takes long
// the editor says so, and Stop gives up on them. The last curve applied
// is kept in the user's settings, and read back, checked like a typed
// one, at the next start.
class OwnCurveDialog : public FormulaEditor {
    Q_OBJECT

public:
    OwnCurveDialog(JViewer* viewer, QWidget* parent = nullptr);

    QLineEdit* x;
    QLineEdit* y;
    QLineEdit* z;
    QLineEdit* from;
    QLineEdit* to;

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

public Q_SLOTS:
    // Starts working out the fields against the control points where they
    // are now, and the free parameters as the own curve on screen has them
    // (or as kept in the settings), in place of any work still going on. On success the formulas are
    // stored and applied() sent; otherwise the fault is shown; finished()
    // follows in either case.
    void apply() override;

private:
    int exampleShown() const override;
    void useExample(int index) override;
    bool take(const geometry::FormulaWorker::Result& result, QString* said) override;
};
