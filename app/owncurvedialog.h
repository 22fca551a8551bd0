#pragma once

#include "geometry/formulacurve.h"

#include <QDialog>

#include <memory>

class JViewer;
class QComboBox;
class QLabel;
class QLineEdit;

// Curve > Own Curve...: three formulas x(t), y(t), z(t) and the range of
// t, a few examples to start from, and Apply, which shows the curve in
// place of the chosen family, or says what is wrong and where, keeping the
// curve on screen as it was. The last curve applied is kept in the user's
// settings, and read back, checked like a typed one, at the next start.
class OwnCurveDialog : public QDialog {
    Q_OBJECT

public:
    OwnCurveDialog(JViewer* viewer, QWidget* parent = nullptr);

    QComboBox* examples;
    QLineEdit* x;
    QLineEdit* y;
    QLineEdit* z;
    QLineEdit* from;
    QLineEdit* to;
    QLabel* message;

    geometry::FormulaSpec spec() const;
    void setSpec(const geometry::FormulaSpec& spec);

    // The curve as the fields stand, compiled against the control points
    // where they are now; null, with the fault shown, when it cannot be used.
    std::shared_ptr<const geometry::FormulaCurve> compileFields();

    // The formulas kept in the settings, or an example when there are none.
    static geometry::FormulaSpec storedSpec();
    static void storeSpec(const geometry::FormulaSpec& spec);

Q_SIGNALS:
    // A curve was applied and is to be shown.
    void applied(std::shared_ptr<const geometry::FormulaCurve> curve);

public Q_SLOTS:
    // Compiles the fields; on success stores them and sends applied().
    bool apply();

private:
    JViewer* viewer;
};
