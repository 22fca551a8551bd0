#include "app/panelguide.h"

#include "app/viewerinterface.h"
#include "viewer/jviewer.h"
#include "viewer/parameters.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

namespace panelguide {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("panelguide", text);
}

void say(QWidget* widget, const QString& name, const QString& tip)
{
    widget->setAccessibleName(name);
    widget->setToolTip(tip);
}

// The widest messages the status line can show at any setting the panel
// allows (the numbers at their longest); the label keeps room for them so
// that no message is cut.
const char* const kLongestMessages[] = {
    "S_ToggleCalculateRadius", "S_SetTorsionLength : 0.95", "S_SetTorsionWidth : 0.095",
    "S_SetRadius : 0.699125",  "Change Alpha : 0.995",      "S_ToggleDrawVectors",
    "S_ToggleDrawCircle",      "S_SetHR : 0.19",            "S_SetHNL : 99",
    "2D mode OFF",
};

// The helix's parameters shape the helix alone: greyed out, their
// tooltips saying why, while another curve is shown.
void followHelix(ViewerInterface& form)
{
    form.TextLabel1_2->setToolTip(tr("The radius (slider) and the number of turns (box) of the helix"));
    QWidget* const parameters[] = {form.TextLabel1_2, form.Slider3, form.SpinBox1};
    QString tips[3];
    for (int i = 0; i < 3; ++i)
        tips[i] = parameters[i]->toolTip();
    auto follow = [parameters, tips](bool helix) {
        for (int i = 0; i < 3; ++i) {
            parameters[i]->setEnabled(helix);
            parameters[i]->setToolTip(helix ? tips[i]
                                            : tips[i] + QLatin1Char('\n')
                                                  + tr("Greyed out: it shapes the helix only. Choose Helix to use it."));
        }
    };
    QObject::connect(form.RadioButton3_2, &QRadioButton::toggled, form.TextLabel1_2, follow);
    follow(form.RadioButton3_2->isChecked());
}

} // namespace

void describe(ViewerInterface& form)
{
    using namespace parameters;
    say(form.RadioButton1, tr("Sine wave"), tr("Draw a sine wave from control point A to control point B"));
    say(form.RadioButton2, tr("Loop"), tr("Draw a loop: two small turns along the line from control point B to control point A"));
    say(form.RadioButton3, tr("Spiral"), tr("Draw a spiral of two turns out from the world origin; the control points set its size and direction"));
    say(form.RadioButton3_2, tr("Helix"),
        tr("Draw a helix whose axis runs from control point A to control point B; set its radius and turns below"));
    say(form.Slider3, tr("Helix radius"), tr("Helix radius: from 0 (left) to %L1 (right) world units").arg(kHelixRadius.at(kHelixRadius.hi)));
    say(form.SpinBox1, tr("Helix turns"), tr("Number of turns of the helix, from %1 to %2").arg(kHelixTurns.lo).arg(kHelixTurns.hi));
    say(form.CheckBox2_2, tr("Draw the osculating circle"),
        tr("Show the osculating circle at the cursor: the circle that fits the curve best there"));
    say(form.CheckBox7, tr("Calculate the radius"),
        tr("Take the circle's radius from the curvature (radius = 1 / curvature) instead of the vertical "
           "slider"));
    say(form.CheckBox3, tr("Draw the Frenet base"),
        tr("Show the tangent (red), the principal normal (green) and the binormal (blue) at the cursor"));
    say(form.Slider4_2, tr("Ribbon length"),
        tr("Ribbon length: how far the ribbon reaches on each side of the cursor, from %L1 to %L2 in t")
            .arg(kRibbonLength.at(kRibbonLength.lo))
            .arg(kRibbonLength.at(kRibbonLength.hi)));
    say(form.Slider4, tr("Ribbon width"), tr("Ribbon width: from 0 to %L1 world units").arg(kRibbonWidth.at(kRibbonWidth.hi)));
    say(form.CheckBox2, tr("Force 2D"),
        tr("Flatten the control points onto the plane z = 0 and look at it from above, without rotation"));
    say(form.PushButton1, tr("Help"), tr("Open the help window (H)"));
    say(form.TextLabel1, tr("Status line"), tr("The last change made, as the viewer reports it"));
    say(form.Slider2, tr("Trial radius of the osculating circle"),
        tr("Trial radius of the osculating circle, used while \"Calculate Radius\" is off: from %L1 world "
           "units at the bottom to 0 at the top (moving it up makes the circle smaller)")
            .arg(kTrialRadius.at(kTrialRadius.lo)));
    say(form.Slider1, tr("Cursor position"),
        tr("Cursor: the position t along the curve, from 0 (left) to 1 (right), in steps of %L1")
            .arg(kCursor.span(1)));
    say(form.PixmapLabel1_2, tr("Colour key"), tr("Colour key: %1").arg(JViewer::colourKeyLine()));
    followHelix(form);
    say(form.PixmapLabel1, tr("Quillmark"), tr("Quillmark: curvature and torsion of space curves"));
    say(form.JViewer2, tr("3D view"),
        tr("The curve, its control points and the cursor. Shift + click a control point to select it, "
           "Ctrl + drag to move the selection"));
}

void fitToFont(ViewerInterface& form)
{
    // A group box title that contains an ampersand shows it only doubled;
    // single, it would be taken for a keyboard mnemonic and vanish.
    for (QGroupBox* box : form.findChildren<QGroupBox*>()) {
        QString title = box->title();
        if (title.contains(QLatin1Char('&')) && !title.contains(QLatin1String("&&")))
            box->setTitle(title.replace(QLatin1Char('&'), QLatin1String("&&")));
    }

    const QFontMetrics metrics(form.TextLabel1->font());
    int widest = 0;
    for (const char* message : kLongestMessages)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(message)));
    form.TextLabel1->setMinimumWidth(widest + 2 * form.TextLabel1->margin() + 2 * form.TextLabel1->indent() + 4);

    // The decoration may give up height before anything else does.
    form.PixmapLabel1->setMinimumHeight(24);

    // The left column's fixed minimum of 100 x 100 would let the layout
    // squeeze it below what its controls need: without it, the layout
    // keeps the column at its controls' own minimum, whatever the font.
    // Its maximum width of 260 was set for smaller fonts: it may grow to
    // what its controls ask for, and no further, so that the viewer keeps
    // the rest of the width.
    form.GroupBox1->setMinimumSize(0, 0);
    form.GroupBox1->setMaximumWidth(QWIDGETSIZE_MAX);
    QSizePolicy policy = form.GroupBox1->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Maximum);
    form.GroupBox1->setSizePolicy(policy);
}

} // namespace panelguide
