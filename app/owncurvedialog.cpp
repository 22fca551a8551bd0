/*
 * Takes five texts, three formulas and the two ends of the range of t, from the user and turns
 * them into a curve. Texts enter the fields through setSpec(), from an example or the settings,
 * and leave through spec(). apply() hands them to the FormulaWorker with the control points and
 * the free parameters; the result arrives in take(), which stores what worked and then emits
 * applied(). Formulas and free parameters are kept in one settings group, so the last curve comes
 * back at the next start.
 */
#include "app/owncurvedialog.h"

#include "points/selectablething.h"
#include "viewer/jviewer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct Example {
    const char* name;
    geometry::FormulaSpec spec;
};

// Each sized to the scene, whose control points start 0.6 apart.
const Example* examples()
{
    // The order is part of the code: exampleShown() and useExample() speak of entries by their
    // index here, and storedSpec() takes entry 2, the trefoil knot, as the curve of a first start.
    // The names are only marked for translation under the context OwnCurveDialog, the one the
    // constructor passes to namesOf().
    static const Example list[] = {
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "Twisted cubic"),
         {QStringLiteral("0.4*t"), QStringLiteral("0.4*t^2"), QStringLiteral("0.4*t^3"), QStringLiteral("-1"),
          QStringLiteral("1")}},
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "Viviani curve"),
         {QStringLiteral("0.2*(1 + cos(t))"), QStringLiteral("0.2*sin(t)"), QStringLiteral("0.4*sin(t/2)"),
          QStringLiteral("-2*pi"), QStringLiteral("2*pi")}},
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "Trefoil knot"),
         {QStringLiteral("0.1*(sin(t) + 2*sin(2*t))"), QStringLiteral("0.1*(cos(t) - 2*cos(2*t))"),
          QStringLiteral("-0.1*sin(3*t)"), QStringLiteral("0"), QStringLiteral("2*pi")}},
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "Conical helix from A to B"),
         {QStringLiteral("Ax + (Bx - Ax)*t + 0.2*t*cos(12*pi*t)"), QStringLiteral("Ay + (By - Ay)*t"),
          QStringLiteral("Az + (Bz - Az)*t + 0.2*t*sin(12*pi*t)"), QStringLiteral("0"), QStringLiteral("1")}},
        // One arc in two parametrisations, both regular (t^3 has a stop at
        // t = 0 alone, outside the range): at the same point T, N, B, the
        // curvature and the torsion agree, r' does not; in arc length the
        // two are one curve.
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "Twisted cubic arc, in t"),
         {QStringLiteral("0.2*t"), QStringLiteral("0.2*t^2"), QStringLiteral("0.2*t^3"), QStringLiteral("0.5"),
          QStringLiteral("1.5")}},
        {QT_TRANSLATE_NOOP("OwnCurveDialog", "The same arc, in t^3 for t"),
         {QStringLiteral("0.2*t^3"), QStringLiteral("0.2*t^6"), QStringLiteral("0.2*t^9"), QStringLiteral("0.5^(1/3)"),
          QStringLiteral("1.5^(1/3)")}},
    };
    return list;
}
// Has to equal the number of entries above: a larger number would let exampleShown() read past the
// array, a smaller one would leave the last examples out.
constexpr int kExamples = 6;

// Formulas and free parameters are both stored under this group; under another name, those already
// saved would no longer be found.
const QString kGroup = QStringLiteral("ownCurve");

} // namespace

// The leading :: picks the table above, because inside the class the plain name examples means the
// inherited member that goes into the form's first row.
OwnCurveDialog::OwnCurveDialog(JViewer* viewer, QWidget* parent)
    : FormulaEditor(viewer, kGroup, namesOf("OwnCurveDialog", ::examples(), kExamples), parent)
{
    setWindowTitle(tr("Own Curve"));

    const QString names = tr("t; Ax, Ay, Az, Bx, By, Bz (the control points); a, b, c (parameters moved by sliders); "
                             "pi, e; sin, cos, tan, exp, log, sqrt, abs; + - * / ^ and parentheses");
    // The same limit cuts the stored texts in storedSpec(), so both ways into a field agree on the
    // length.
    const int longest = geometry::FormulaCurve::kLongestFormula;
    x = field(tr("x(t)"), names, longest);
    y = field(tr("y(t)"), names, longest);
    z = field(tr("z(t)"), names, longest);
    from = field(tr("t from"), tr("The start of the range of t, at the cursor's 0"), longest);
    to = field(tr("t to"), tr("The end of the range of t, at the cursor's 1"), longest);
    from->setMinimumWidth(100);
    to->setMinimumWidth(100);

    auto* form = new QFormLayout;
    form->addRow(this->examples);
    form->addRow(tr("x(t) ="), x);
    form->addRow(tr("y(t) ="), y);
    form->addRow(tr("z(t) ="), z);
    auto* range = new QHBoxLayout;
    range->addWidget(from);
    range->addWidget(new QLabel(tr("to"), this));
    range->addWidget(to);
    form->addRow(tr("t from"), range);
    auto* help = new QLabel(tr("Known: %1.").arg(names), this);
    help->setWordWrap(true);
    lay(form, help);

    // Comes last because setSpec() writes to all five fields, which have to exist by then.
    setSpec(storedSpec());
}

geometry::FormulaSpec OwnCurveDialog::spec() const
{
    return {x->text(), y->text(), z->text(), from->text(), to->text()};
}

// showWhichExample() waits until all five texts are in place, since exampleShown() compares the
// whole spec and a half-filled one would match no entry.
void OwnCurveDialog::setSpec(const geometry::FormulaSpec& spec)
{
    x->setText(spec.x);
    y->setText(spec.y);
    z->setText(spec.z);
    from->setText(spec.from);
    to->setText(spec.to);
    showWhichExample();
}

// Gives -1 when the fields match no entry, as after an edit to one of them.
int OwnCurveDialog::exampleShown() const
{
    const geometry::FormulaSpec now = spec();
    for (int i = 0; i < kExamples; ++i)
        if (::examples()[i].spec == now)
            return i;
    return -1;
}

// The index has to lie between 0 and kExamples - 1; the -1 of exampleShown() is no entry.
void OwnCurveDialog::useExample(int index)
{
    setSpec(::examples()[index].spec);
}

void OwnCurveDialog::apply()
{
    // The curve on screen comes before the settings because it is the fresher source: during a
    // drag of a slider its parameters change at once, while the settings are written only on
    // release.
    const auto shown = viewer->ownCurve();
    working(geometry::FormulaWorker::instance()->start(spec(), viewer->controlPoints[0]->worldPosition(),
                                                       viewer->controlPoints[1]->worldPosition(),
                                                       shown ? shown->parameters() : storedParameters()));
}

// A null curve means failure: the fault's text goes to said, and neither the settings nor the
// shown curve change.
bool OwnCurveDialog::take(const geometry::FormulaWorker::Result& result, QString* said)
{
    // A curve with gaps is shown all the same, and the editor says where.
    *said = result.curve ? result.curve->gapWarning() : result.fault.text();
    if (!result.curve)
        return false;
    // Stores the spec the curve was made from, not the fields, whose text may have been edited
    // while the work was going on.
    storeSpec(result.curve->spec());
    storeParameters(result.curve->parameters());
    Q_EMIT applied(result.curve);
    return true;
}

geometry::FormulaSpec OwnCurveDialog::storedSpec()
{
    QSettings settings;
    settings.beginGroup(kGroup);
    // The key x alone decides whether a curve was ever stored. With x there but other keys
    // missing, y and z come back empty and the range as 0 to 1.
    if (!settings.contains(QStringLiteral("x")))
        return ::examples()[2].spec;
    // Whatever is read back is only text in the fields: it is compiled and
    // checked like a typed formula before anything is shown.
    auto text = [&settings](const char* key, const QString& fallback) {
        return settings.value(QLatin1String(key), fallback).toString().left(geometry::FormulaCurve::kLongestFormula);
    };
    return {text("x", QString()), text("y", QString()), text("z", QString()), text("from", QStringLiteral("0")),
            text("to", QStringLiteral("1"))};
}

// The five keys have to stay the same as those read in storedSpec().
void OwnCurveDialog::storeSpec(const geometry::FormulaSpec& spec)
{
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue(QStringLiteral("x"), spec.x);
    settings.setValue(QStringLiteral("y"), spec.y);
    settings.setValue(QStringLiteral("z"), spec.z);
    settings.setValue(QStringLiteral("from"), spec.from);
    settings.setValue(QStringLiteral("to"), spec.to);
}

geometry::FreeParameters OwnCurveDialog::storedParameters()
{
    // The qualification is needed: the one-argument-shorter function of the same name in this
    // class hides the inherited one. Callers such as the parameter dock thus need not know the
    // group.
    return FormulaEditor::storedParameters(kGroup);
}

void OwnCurveDialog::storeParameters(const geometry::FreeParameters& parameters)
{
    FormulaEditor::storeParameters(kGroup, parameters);
}
