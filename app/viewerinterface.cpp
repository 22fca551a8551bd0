/*
 * Builds the main form in code: a left column of controls, and a right one with the viewer, the
 * cursor slider and the legend. Each widget is created under its parent, named, given its range
 * and start value, and added to a layout, so the order of the calls is the order on screen. Ranges
 * and start values come from the parameters header. The connections at the end let the controls
 * drive the viewer's slots directly, and the viewer answers through one signal that fills the text
 * label.
 */
#include "app/viewerinterface.h"

#include "app/pictures.h"
#include "viewer/jviewer.h"
#include "viewer/parameters.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

void setSpacingAndMargin(QLayout* layout, int spacing, int margin)
{
    layout->setSpacing(spacing);
    layout->setContentsMargins(margin, margin, margin, margin);
}

// A group box's children sit in a box layout nested in a plain column
// layout of the box's own, without spacing or margin, so that they line up
// below the title and pack at the top.
template <class BoxLayout>
BoxLayout* groupLayout(QGroupBox* box, const char* name)
{
    // Passing the box installs this as its one layout; the inner layout is therefore made without
    // a parent and handed over by addLayout().
    auto* column = new QVBoxLayout(box);
    setSpacingAndMargin(column, 0, 0);
    auto* layout = new BoxLayout();
    layout->setObjectName(QString::fromLatin1(name));
    column->addLayout(layout);
    layout->setAlignment(Qt::AlignTop);
    setSpacingAndMargin(layout, 6, 11);
    return layout;
}

// Returns the widget or layout with its own type, so that creating, naming and storing fit into
// one statement.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A widget with a text of its own, created under parent, given its name and
// text and added to layout right away.
template <class Widget>
Widget* labelled(QWidget* parent, const char* name, const QString& text, QBoxLayout* layout)
{
    auto* widget = named(new Widget(parent), name);
    widget->setText(text);
    // Appended at the end: the calls for one layout must be made from top to bottom.
    layout->addWidget(widget);
    return widget;
}

// A new QSizePolicy has its height-for-width flag off, so the widget's own flag is carried over
// before the policy is replaced.
void setSizePolicyKeepingHeightForWidth(QWidget* widget, QSizePolicy::Policy horizontal,
                                        QSizePolicy::Policy vertical)
{
    QSizePolicy policy(horizontal, vertical);
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
}

} // namespace

ViewerInterface::ViewerInterface(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    // A QPixmap needs the application object, so the form can be built only after that exists.
    const QPixmap panelPicture(pictures::panel());
    const QPixmap legendPicture(pictures::legend());

    // A null name falls back to the class's name, so the form has an object name in either case.
    setObjectName(QString::fromLatin1(name != nullptr ? name : "ViewerInterface"));
    resize(1250, 730);
    setWindowTitle(tr("QGLViewer interface"));

    ViewerInterfaceLayout = named(new QHBoxLayout(this), "ViewerInterfaceLayout");
    setSpacingAndMargin(ViewerInterfaceLayout, 6, 11);

    // --- left column -------------------------------------------------------
    GroupBox1 = named(new QGroupBox(this), "GroupBox1");
    GroupBox1->setMinimumSize(100, 100);
    // Limits the left column's width, so that a wider window gives the rest to the right one;
    // 32767 leaves the height practically free.
    GroupBox1->setMaximumSize(260, 32767);
    GroupBox1->setTitle(tr(":)"));
    GroupBox1Layout = groupLayout<QHBoxLayout>(GroupBox1, "GroupBox1Layout");

    GroupBox2 = named(new QGroupBox(GroupBox1), "GroupBox2");
    GroupBox2->setTitle(tr("-"));
    GroupBox2Layout = groupLayout<QVBoxLayout>(GroupBox2, "GroupBox2Layout");

    PixmapLabel1 = named(new QLabel(GroupBox2), "PixmapLabel1");
    PixmapLabel1->setMaximumSize(150, 32767);
    PixmapLabel1->setPixmap(panelPicture);
    // The picture, 200 pixels wide, is drawn at the label's size, at most 150 wide, and its
    // proportions are not kept.
    PixmapLabel1->setScaledContents(true);
    GroupBox2Layout->addWidget(PixmapLabel1);

    ButtonGroup1 = named(new QGroupBox(GroupBox2), "ButtonGroup1");
    ButtonGroup1->setTitle(tr("Pick curve"));
    // The group box merely frames the radio buttons; this invisible object makes them exclude one
    // another. A button left out of it would not be tied to the others through it.
    ButtonGroup1Buttons = named(new QButtonGroup(ButtonGroup1), "ButtonGroup1Buttons");
    ButtonGroup1Buttons->setExclusive(true);
    ButtonGroup1Layout = groupLayout<QVBoxLayout>(ButtonGroup1, "ButtonGroup1Layout");

    RadioButton1 = labelled<QRadioButton>(ButtonGroup1, "RadioButton1", tr("Sine Wave"), ButtonGroup1Layout);
    // No slot hears this, as the connections come last. The panel therefore agrees with the viewer
    // only if the viewer itself starts with this curve.
    RadioButton1->setChecked(true);
    ButtonGroup1Buttons->addButton(RadioButton1);

    RadioButton2 = labelled<QRadioButton>(ButtonGroup1, "RadioButton2", tr("Loop"), ButtonGroup1Layout);
    ButtonGroup1Buttons->addButton(RadioButton2);

    RadioButton3 = labelled<QRadioButton>(ButtonGroup1, "RadioButton3", tr("Spiral"), ButtonGroup1Layout);
    ButtonGroup1Buttons->addButton(RadioButton3);

    RadioButton3_2 = labelled<QRadioButton>(ButtonGroup1, "RadioButton3_2", tr("Helix"), ButtonGroup1Layout);
    ButtonGroup1Buttons->addButton(RadioButton3_2);

    TextLabel1_2 = labelled<QLabel>(ButtonGroup1, "TextLabel1_2", tr("Helix parameters :"), ButtonGroup1Layout);

    Slider3 = named(new QSlider(ButtonGroup1), "Slider3");
    // The range comes before the value here and for the controls below: a slider or spin box clips
    // its value to the range it has, at first 0 to 99, so a start value above 99 would be cut if
    // it were set first.
    Slider3->setRange(parameters::kHelixRadius.lo, parameters::kHelixRadius.hi);
    Slider3->setValue(parameters::kHelixRadius.start);
    // A QSlider is vertical unless told otherwise.
    Slider3->setOrientation(Qt::Horizontal);
    ButtonGroup1Layout->addWidget(Slider3);

    SpinBox1 = named(new QSpinBox(ButtonGroup1), "SpinBox1");
    SpinBox1->setRange(parameters::kHelixTurns.lo, parameters::kHelixTurns.hi);
    SpinBox1->setValue(parameters::kHelixTurns.start);
    ButtonGroup1Layout->addWidget(SpinBox1);
    GroupBox2Layout->addWidget(ButtonGroup1);

    GroupBox3 = named(new QGroupBox(GroupBox2), "GroupBox3");
    GroupBox3->setTitle(tr("Osc Circle & Frenet"));
    GroupBox3Layout = groupLayout<QVBoxLayout>(GroupBox3, "GroupBox3Layout");

    CheckBox2_2 = labelled<QCheckBox>(GroupBox3, "CheckBox2_2", tr("Draw Osc Circle"), GroupBox3Layout);
    // Starts checked, unlike the other check boxes of the form. Since nothing is connected yet,
    // the viewer's own start state has to match it.
    CheckBox2_2->setChecked(true);

    CheckBox7 = labelled<QCheckBox>(GroupBox3, "CheckBox7", tr("Calculate Radius"), GroupBox3Layout);

    CheckBox3 = labelled<QCheckBox>(GroupBox3, "CheckBox3", tr("Draw Frenet Base"), GroupBox3Layout);
    GroupBox2Layout->addWidget(GroupBox3);

    GroupBox4 = named(new QGroupBox(GroupBox2), "GroupBox4");
    GroupBox4->setTitle(tr("Torsion"));
    GroupBox4Layout = groupLayout<QVBoxLayout>(GroupBox4, "GroupBox4Layout");

    TextLabel1_3 = labelled<QLabel>(GroupBox4, "TextLabel1_3", tr("Ribbon Length"), GroupBox4Layout);

    Slider4_2 = named(new QSlider(GroupBox4), "Slider4_2");
    Slider4_2->setRange(parameters::kRibbonLength.lo, parameters::kRibbonLength.hi);
    Slider4_2->setValue(parameters::kRibbonLength.start);
    Slider4_2->setOrientation(Qt::Horizontal);
    GroupBox4Layout->addWidget(Slider4_2);

    TextLabel1_3_2 = labelled<QLabel>(GroupBox4, "TextLabel1_3_2", tr("Ribbon Width"), GroupBox4Layout);

    Slider4 = named(new QSlider(GroupBox4), "Slider4");
    Slider4->setRange(parameters::kRibbonWidth.lo, parameters::kRibbonWidth.hi);
    Slider4->setValue(parameters::kRibbonWidth.start);
    Slider4->setOrientation(Qt::Horizontal);
    GroupBox4Layout->addWidget(Slider4);
    GroupBox2Layout->addWidget(GroupBox4);

    CheckBox2 = labelled<QCheckBox>(GroupBox2, "CheckBox2", tr("Force 2D"), GroupBox2Layout);

    PushButton1 = labelled<QPushButton>(GroupBox2, "PushButton1", tr("Help"), GroupBox2Layout);

    TextLabel1 = named(new QLabel(GroupBox2), "TextLabel1");
    setSizePolicyKeepingHeightForWidth(TextLabel1, QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Stands until the viewer's first DisplayQstring() replaces it.
    TextLabel1->setText(tr("TextLabel1"));
    GroupBox2Layout->addWidget(TextLabel1);
    GroupBox1Layout->addWidget(GroupBox2);

    Slider2 = named(new QSlider(GroupBox1), "Slider2");
    Slider2->setMinimumSize(60, 0);
    Slider2->setRange(parameters::kTrialRadius.lo, parameters::kTrialRadius.hi);
    Slider2->setValue(parameters::kTrialRadius.start);
    Slider2->setOrientation(Qt::Vertical);
    // GroupBox1's layout runs from left to right, so this vertical slider stands beside the whole
    // column of controls.
    GroupBox1Layout->addWidget(Slider2);
    ViewerInterfaceLayout->addWidget(GroupBox1);

    // --- right column ------------------------------------------------------
    Frame3 = named(new QFrame(this), "Frame3");
    Frame3->setFrameShape(QFrame::StyledPanel);
    Frame3->setFrameShadow(QFrame::Raised);
    Frame3Layout = named(new QVBoxLayout(Frame3), "Frame3Layout");
    setSpacingAndMargin(Frame3Layout, 6, 11);

    // The viewer takes its object name in the constructor, so it does not go through named().
    JViewer2 = new JViewer(Frame3, "JViewer2");
    Frame3Layout->addWidget(JViewer2);

    Slider1 = named(new QSlider(Frame3), "Slider1");
    // Fixed vertically, the slider does not compete for the frame's height; the minimum of 60
    // makes it taller than its usual hint.
    setSizePolicyKeepingHeightForWidth(Slider1, QSizePolicy::Expanding, QSizePolicy::Fixed);
    Slider1->setMinimumSize(0, 60);
    Slider1->setRange(parameters::kCursor.lo, parameters::kCursor.hi);
    Slider1->setValue(parameters::kCursor.start);
    Slider1->setOrientation(Qt::Horizontal);
    Frame3Layout->addWidget(Slider1);

    PixmapLabel1_2 = named(new QLabel(Frame3), "PixmapLabel1_2");
    setSizePolicyKeepingHeightForWidth(PixmapLabel1_2, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // At most 50 pixels high but as wide as the frame: the legend is stretched sideways with the
    // window, without keeping its proportions.
    PixmapLabel1_2->setMaximumSize(32767, 50);
    PixmapLabel1_2->setPixmap(legendPicture);
    PixmapLabel1_2->setScaledContents(true);
    Frame3Layout->addWidget(PixmapLabel1_2);
    ViewerInterfaceLayout->addWidget(Frame3);

    // Every widget has its start value by now, so no slot runs and no
    // status message goes out while the form is built.
    connect(JViewer2, SIGNAL(DisplayQstring(const QString&)), TextLabel1, SLOT(setText(const QString&)));
    // Picking another curve runs two slots, one with false for the button left and one with true
    // for the button chosen. The connections here are made by name, so a renamed slot or a changed
    // argument list shows up as a warning at run time and not as a compile error.
    connect(RadioButton1, SIGNAL(toggled(bool)), JViewer2, SLOT(S_ToggleCurve1(bool)));
    connect(RadioButton2, SIGNAL(toggled(bool)), JViewer2, SLOT(S_ToggleCurve2(bool)));
    connect(RadioButton3, SIGNAL(toggled(bool)), JViewer2, SLOT(S_ToggleCurve3(bool)));
    // This covers keys, wheel and setValue(). While the handle is dragged, sliderMoved() below
    // comes as well, so S_SetAlpha() can run twice with the same position and has to bear repeats.
    connect(Slider1, SIGNAL(valueChanged(int)), JViewer2, SLOT(S_SetAlpha(int)));
    connect(Slider1, SIGNAL(sliderMoved(int)), JViewer2, SLOT(S_SetAlpha(int)));
    connect(PushButton1, SIGNAL(clicked()), JViewer2, SLOT(help()));
    // The slot is not told whether the box is now on or off, so both sides must start alike and
    // change together. clicked() comes from the user or click(), not from setChecked(): code that
    // sets this box, CheckBox7 or CheckBox3 moves the mark without the viewer hearing of it.
    connect(CheckBox2, SIGNAL(clicked()), JViewer2, SLOT(S_Make2D()));
    connect(Slider2, SIGNAL(valueChanged(int)), JViewer2, SLOT(S_SetRadius(int)));
    connect(CheckBox7, SIGNAL(clicked()), JViewer2, SLOT(S_ToggleCalculateRadius()));
    connect(CheckBox3, SIGNAL(clicked()), JViewer2, SLOT(S_ToggleDrawVectors()));
    connect(RadioButton3_2, SIGNAL(toggled(bool)), JViewer2, SLOT(S_ToggleCurve4(bool)));
    // The helix controls stay connected and enabled whichever curve is picked.
    connect(Slider3, SIGNAL(valueChanged(int)), JViewer2, SLOT(S_SetHR(int)));
    connect(SpinBox1, SIGNAL(valueChanged(int)), JViewer2, SLOT(S_SetHNL(int)));
    // toggled() also follows setChecked(), unlike clicked() above, but its state is dropped here
    // because the slot takes no argument.
    connect(CheckBox2_2, SIGNAL(toggled(bool)), JViewer2, SLOT(S_ToggleDrawCircle()));
    // Heard through every change, not only drags of its handle, so the scene
    // always uses the length the panel shows.
    connect(Slider4_2, SIGNAL(valueChanged(int)), JViewer2, SLOT(S_SetTorsionLength(int)));
    // valueChanged() stays silent when the value set is the one already held, so setting the same
    // width again does not reach the viewer.
    connect(Slider4, SIGNAL(valueChanged(int)), JViewer2, SLOT(S_SetTorsionWidth(int)));
}

// The widgets are children of the form and go with it.
ViewerInterface::~ViewerInterface() = default;
