#pragma once

#include "app/formulaeditor.h"
#include "geometry/kappataucurve.h"

#include <memory>

class QCheckBox;

// Curve > From Curvature and Torsion...: the curvature kappa(s) and the
// torsion tau(s) as formulas in the arc length s, the length L (s from 0
// to L), the start point and the start frame (T and N, each three numbers
// "x, y, z"), signed curvature for plane curves, and Grow, which shows the
// curve forming. It looks and answers as the Own Curve editor does: the
// same examples box, the same faults with field and position, the work
// away from the window with Stop, Apply (Enter) and Esc. The last curve
// applied is kept in the user's settings, and the editor starts from it.
class KappaTauDialog : public FormulaEditor {
    Q_OBJECT

public:
    KappaTauDialog(JViewer* viewer, QWidget* parent = nullptr);

    QLineEdit* kappa;
    QLineEdit* tau;
    QLineEdit* length;
    QLineEdit* startPoint;
    QLineEdit* startTangent;
    QLineEdit* startNormal;
    QCheckBox* signedCurvature;
    QCheckBox* grow;

    // The fields as a curve's description; false, with fault, where a
    // start vector is not three numbers.
    bool spec(geometry::KappaTauSpec* spec, geometry::FormulaFault* fault) const;
    void setSpec(const geometry::KappaTauSpec& spec);

    // The curve kept in the settings, or the first example when there is none.
    static geometry::KappaTauSpec storedSpec();
    static void storeSpec(const geometry::KappaTauSpec& spec);
    // The free parameters a, b, c kept beside it, or the defaults.
    static geometry::FreeParameters storedParameters();
    static void storeParameters(const geometry::FreeParameters& parameters);

    // A vector as the fields show it, "1, 0, 0"; and read back, false where
    // the text is not three finite numbers (position, from 0, at the first
    // that is not).
    static QString vectorText(const geometry::Vec& v);
    static bool readVector(const QString& text, geometry::Vec* v, int* position);

Q_SIGNALS:
    // A curve was applied and is to be shown, growing where grow says so.
    void applied(std::shared_ptr<const geometry::KappaTauCurve> curve, bool grow);

public Q_SLOTS:
    // Starts the integration of the fields, with the free parameters as
    // the kappa-tau curve on screen has them (or as kept in the settings),
    // in place of any work still going on. On success the description is
    // stored and applied() sent; otherwise the fault is shown; finished()
    // follows in either case.
    void apply() override;

private:
    int exampleShown() const override;
    void useExample(int index) override;
    bool take(const geometry::FormulaWorker::Result& result, QString* said) override;
};
