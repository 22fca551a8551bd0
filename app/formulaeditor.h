#pragma once

#include "geometry/formulacurve.h"
#include "geometry/formulaworker.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

class JViewer;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;

// What the editors of a curve typed as formulas share (Curve > Own
// Curve..., Curve > From Curvature and Torsion...): the examples to start
// from, the fields, a message room of fixed height (the fault with its
// field and position, a word that the work goes on), Apply (Enter), Stop,
// Close (Esc), and the work on the formulas away from the window, of
// which only the last apply counts.
class FormulaEditor : public QDialog {
    Q_OBJECT

public:
    ~FormulaEditor() override;

    QComboBox* examples;
    QLabel* message;
    // Holds the message in a room of fixed height.
    QScrollArea* messageArea;

    QPushButton* applyButton;
    QPushButton* stopButton;

    // The free parameters a, b, c kept in the settings' group, or the
    // defaults where none can be used.
    static geometry::FreeParameters storedParameters(const QString& group);
    static void storeParameters(const QString& group, const geometry::FreeParameters& parameters);

Q_SIGNALS:
    // The formulas of an apply() were worked out: shown, refused or given
    // up on.
    void finished(bool shown);

public Q_SLOTS:
    // Starts working out the fields, in place of any work still going on;
    // finished() follows.
    virtual void apply() = 0;
    // Gives up on the formulas being worked out; the curve stays as it is.
    void stop();

protected:
    // The names of a list of n examples (each with its name to translate
    // in context), in the user's language.
    template <typename Example>
    static QStringList namesOf(const char* context, const Example* list, int n)
    {
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << QCoreApplication::translate(context, list[i].name);
        return names;
    }
    // The widgets' object names begin with name ("ownCurve": "ownCurveMessage").
    FormulaEditor(JViewer* viewer, const QString& name, const QStringList& exampleNames, QWidget* parent);

    // A field for a formula, with its accessible name and tooltip.
    QLineEdit* field(const QString& name, const QString& tip, int longest);
    // Puts the form, the help under it, the message and the buttons in the
    // dialog.
    void lay(QFormLayout* form, QWidget* help);
    // The fields cannot be worked out at all: any work going on is given
    // up on, said shows, and finished(false) follows.
    void refuse(const QString& said);
    // The work on the fields has begun.
    void working(const geometry::FormulaWorker::Ticket& ticket);
    // The example index the fields hold, or -1 for one's own formulas.
    virtual int exampleShown() const = 0;
    virtual void useExample(int index) = 0;
    // The work is done: shows the curve and says what the message is to
    // say; whether it was shown.
    virtual bool take(const geometry::FormulaWorker::Result& result, QString* said) = 0;
    // The example box names the example the fields hold, or says they
    // hold one's own formulas.
    void showWhichExample();

    JViewer* viewer;

private:
    void done(const geometry::FormulaWorker::Ticket& ticket);

    geometry::FormulaWorker::Ticket job;
    // Says that the work goes on, once it has taken long enough to notice.
    QTimer* workingNotice;
};
