/*
 * Gives each free parameter of the curve on screen a row with its value, a slider and the two ends
 * of the slider's range. The viewer holds the parameters: moveTo() and setRange() send changes to
 * it, and its signals call follow(), which copies its state back into the controls with their own
 * signals blocked, so that the two do not chase each other. store() writes the viewer's parameters
 * to the settings, after a drag rather than during it. The dock hides itself when the curve on
 * screen uses no free parameters.
 */
#include "app/parameterdock.h"

#include "app/kappataudialog.h"
#include "app/owncurvedialog.h"
#include "viewer/jviewer.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {

// Return ends the typing of a range's end: the box takes it before the
// window's shortcut for it (the animation) does.
class ReturnTakesTheValue : public QObject {
public:
    using QObject::QObject;

    // Qt sends ShortcutOverride before it tries the shortcuts; accepting it makes the key arrive
    // as an ordinary key press in the box, which then takes the typed value. Other keys and events
    // pass through unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

ParameterDock::ParameterDock(JViewer* viewer, QWidget* parent)
    : QDockWidget(tr("Parameters"), parent)
    , viewer(viewer)
{
    // QMainWindow's saveState() and restoreState() know a dock by its object name, so a new name
    // would lose its saved place.
    setObjectName(QStringLiteral("parameterDock"));
    // It comes and goes with the parameters the own curve uses.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(2);
    auto* takesReturn = new ReturnTakesTheValue(this);
    // A sample of the longest kind in the format follow() uses: sign, six digits, point and
    // exponent. With that room kept, the slider does not shift as the value changes.
    const int widest = QFontMetrics(font()).horizontalAdvance(QLocale().toString(-1.23456e+06, 'g', 6));
    for (int i = 0; i < geometry::kFreeParameters; ++i) {
        const QString name = QLatin1String(geometry::kFreeParameterNames[i]);
        rows[i] = new QWidget(body);
        auto* row = new QHBoxLayout(rows[i]);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(QStringLiteral("%1 =").arg(name), rows[i]));

        values[i] = new QLabel(rows[i]);
        values[i]->setMinimumWidth(widest);
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(values[i]);

        sliders[i] = new QSlider(Qt::Horizontal, rows[i]);
        sliders[i]->setAccessibleName(tr("parameter %1").arg(name));
        sliders[i]->setRange(0, kSteps);
        // An arrow key moves by a hundredth of the range and a page step by a tenth: with ends -1
        // and 1, by 0.02 and 0.2.
        sliders[i]->setSingleStep(kSteps / 100);
        sliders[i]->setPageStep(kSteps / 10);
        sliders[i]->setMinimumWidth(160);
        row->addWidget(sliders[i], 1);
        connect(sliders[i], &QSlider::valueChanged, this, [this, i](int position) { moveTo(i, position); });
        // Makes up for moveTo(), which does not store while the slider is held down.
        connect(sliders[i], &QSlider::sliderReleased, this, &ParameterDock::store);

        // Capturing name by reference works because spin is called only within this pass of the
        // loop; the slot connected inside outlives it and so takes i by value.
        auto spin = [this, &name, row, i, takesReturn](const QString& accessible, const QString& tip) {
            auto* box = new QDoubleSpinBox(rows[i]);
            box->setAccessibleName(accessible.arg(name));
            box->setToolTip(tip.arg(name));
            box->setRange(-geometry::kLargestFreeParameter, geometry::kLargestFreeParameter);
            box->setDecimals(3);
            // Taken once typed, not at every key.
            box->setKeyboardTracking(false);
            box->installEventFilter(takesReturn);
            connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this, i] { setRange(i); });
            row->addWidget(box);
            return box;
        };
        row->addWidget(new QLabel(tr("from"), rows[i]));
        from[i] = spin(tr("parameter %1 from"), tr("The value of %1 at the slider's start"));
        row->addWidget(new QLabel(tr("to"), rows[i]));
        to[i] = spin(tr("parameter %1 to"), tr("The value of %1 at the slider's end"));
        grid->addWidget(rows[i], i, 0);
    }
    setWidget(body);

    connect(viewer, &JViewer::parametersChanged, this, &ParameterDock::follow);
    // A family chosen in place of the own curve hides the dock.
    connect(viewer, &JViewer::curveChanged, this, &ParameterDock::follow);
    // No signal has come yet, so the first state is fetched here.
    follow();
}

// Maps a slider position linearly onto the range: with ends -1 and 3, the middle position gives -1
// + 4 * 0.5 = 1. The last position returns the end itself, which the sum could miss by a rounding
// error.
double ParameterDock::valueAt(const geometry::FreeParameter& range, int position)
{
    if (position >= kSteps)
        return range.to;
    return range.from + (range.to - range.from) * position / kSteps;
}

// The inverse of valueAt(), to the nearest step. A value outside the range puts the slider at the
// nearer end: 0.8 in a range from 0 to 0.5 gives a share of 1.6, held to 1. The end has to differ
// from the start, or the division is by zero.
int ParameterDock::positionOf(const geometry::FreeParameter& parameter)
{
    const double share = (parameter.value - parameter.from) / (parameter.to - parameter.from);
    return int(std::lround(std::min(1.0, std::max(0.0, share)) * kSteps));
}

void ParameterDock::follow()
{
    // False for a null viewer too, so the viewer is read further down only when it exists and
    // shows one of the two formula curves.
    const bool curve = viewer && (viewer->curveType == JViewer::kOwnCurve ? viewer->ownCurve() != nullptr
                                  : viewer->curveType == JViewer::kKappaTauCurve && viewer->kappaTauCurve());
    const bool shown = curve && viewer->usesFreeParameters();
    if (curve) {
        // Only what differs is set: a step of one slider repaints that
        // slider and its value, not the whole dock.
        const geometry::FreeParameters parameters = viewer->freeParameters();
        for (int i = 0; i < geometry::kFreeParameters; ++i) {
            const geometry::FreeParameter& p = parameters[std::size_t(i)];
            // Without the blockers, setting the start first would call setRange() with the old
            // end: going from 0..1 to 2..3, it would send 2..1 to the viewer.
            const QSignalBlocker blockSlider(sliders[i]);
            const QSignalBlocker blockFrom(from[i]);
            const QSignalBlocker blockTo(to[i]);
            // A slider the user is holding is left alone, so that it does not jump under the
            // mouse.
            if (sliders[i]->value() != positionOf(p) && !sliders[i]->isSliderDown())
                sliders[i]->setValue(positionOf(p));
            if (from[i]->value() != p.from)
                from[i]->setValue(p.from);
            if (to[i]->value() != p.to)
                to[i]->setValue(p.to);
            const QString value = QLocale().toString(p.value, 'g', 6);
            if (values[i]->text() != value)
                values[i]->setText(value);
            // isVisible() would be false for every row while the dock is hidden, so an unused row
            // would pass as hidden already and turn up with the dock; isVisibleTo() tells the
            // row's own state.
            if (rows[i]->isVisibleTo(this) != viewer->usesFreeParameter(i))
                rows[i]->setVisible(viewer->usesFreeParameter(i));
        }
    }
    if (shown != isVisible())
        setVisible(shown);
}

void ParameterDock::moveTo(int which, int position)
{
    if (!viewer || !viewer->usesFreeParameters())
        return;
    // The viewer takes the parameters as a set, so the current ones are fetched and one is
    // changed, which keeps the others as they are.
    geometry::FreeParameters parameters = viewer->freeParameters();
    auto& p = parameters[std::size_t(which)];
    p.value = valueAt(p, position);
    viewer->setOwnCurveParameters(parameters);
    // A step by key has no release to wait for and is stored at once.
    if (!sliders[which]->isSliderDown())
        store();
}

void ParameterDock::setRange(int which)
{
    if (!viewer || !viewer->usesFreeParameters())
        return;
    geometry::FreeParameters parameters = viewer->freeParameters();
    auto& p = parameters[std::size_t(which)];
    // Both ends are sent together, rounded to the boxes' three decimals. Since the end has to lie
    // past the start, moving 0..1 to 2..3 begins with the end: 0..3, then 2..3.
    p.from = from[which]->value();
    p.to = to[which]->value();
    viewer->setOwnCurveParameters(parameters);
    // A range the viewer did not take (its end not past its start) is
    // shown back as it was.
    follow();
    store();
}

// Reads from the viewer and not from the controls, so a range it did not take never reaches the
// settings. The curve type is tested first because ownCurve() is asked without regard to the type:
// if it were first and both curves existed, the wrong one's parameters would be stored.
void ParameterDock::store()
{
    if (!viewer)
        return;
    // Each curve keeps its parameters beside its formulas.
    if (viewer->curveType == JViewer::kKappaTauCurve && viewer->kappaTauCurve())
        KappaTauDialog::storeParameters(viewer->kappaTauCurve()->parameters());
    else if (const auto curve = viewer->ownCurve())
        OwnCurveDialog::storeParameters(curve->parameters());
}
