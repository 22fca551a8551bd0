#include "app/mainwindow.h"

#include "app/curvatureplot.h"
#include "app/kappataudialog.h"
#include "app/keytable.h"
#include "app/owncurvedialog.h"
#include "app/panelguide.h"
#include "app/parameterdock.h"
#include "app/savepicture.h"
#include "app/sphericalimages.h"
#include "app/viewerinterface.h"
#include "geometry/arclengthcurve.h"
#include "geometry/readout.h"
#include "viewer/jviewer.h"
#include "viewer/parameters.h"

#include "points/selectablething.h"
#include "viewer/safefile.h"
#include "viewer/safetext.h"
#include "viewer/statefile.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGLViewer/camera.h>
#include <QSpinBox>
#include <QAction>
#include <QButtonGroup>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QSlider>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QDockWidget>
#include <QStyle>
#include <QBoxLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QSlider>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <QGLViewer/config.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#ifndef QUILLMARK_VERSION
#define QUILLMARK_VERSION "unknown"
#endif

namespace {

QAction* checkable(QAction* action)
{
    action->setCheckable(true);
    return action;
}

// The spin box takes only digits, yet as a text field it claims every
// letter key before the window's shortcuts see it: let the letters through
// to the menus, so that A, G and H work while it has the focus too.
class LettersToShortcuts : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool letter = key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
            if (letter && (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Z and R, held with a click or a drag on the view, are the library's
// (zoom on the point clicked, the whole scene; turn about the line of
// sight); tapped alone they are Fit Curve and Ride the Curve. On the view
// they reach the library while held, and trigger their entry when let go
// with no mouse button pressed meanwhile.
class TappedKeys : public QObject {
public:
    TappedKeys(QObject* parent, QHash<int, QAction*> actions)
        : QObject(parent)
        , actions(std::move(actions))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            if (ours(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (ours(key) && !key->isAutoRepeat()) {
                held = key->key();
                withMouse = false;
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            withMouse = true;
            break;
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat() && key->key() == held) {
                held = 0;
                if (!withMouse)
                    actions.value(key->key())->trigger();
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool ours(const QKeyEvent* key) const { return actions.contains(key->key()) && key->modifiers() == Qt::NoModifier; }

    QHash<int, QAction*> actions;
    int held = 0;
    bool withMouse = false;
};

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    panel = new ViewerInterface(nullptr, nullptr, Qt::WindowFlags());
    setWindowTitle(panel->windowTitle());

    panelguide::fitToFont(*panel);
    panelguide::describe(*panel);

    // The form keeps its own layout; where the window is smaller than the
    // form needs, the form scrolls instead of being squeezed.
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("formScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(panel);
    setCentralWidget(scrollArea);
    formHeight = panel->minimumSizeHint().height();
    settling = new QTimer(this);
    settling->setSingleShot(true);
    settling->setInterval(250);
    connect(settling, &QTimer::timeout, this, [this] {
        knownFrame = frameGeometry().size() - geometry().size();
        keepOnScreen();
    });

    chooseSceneFile = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, tr("Save Scene"), suggested, tr("Quillmark scenes (*.quillmark)"));
    };
    createActions();
    createMenus();
    bindKeys();
    viewer()->installEventFilter(new TappedKeys(this, {{Qt::Key_Z, fitCurveAction}, {Qt::Key_R, rideAction}}));
    auto* letters = new LettersToShortcuts(this);
    for (QAbstractSpinBox* box : panel->findChildren<QAbstractSpinBox*>() + parameterDock->findChildren<QAbstractSpinBox*>())
        box->installEventFilter(letters);
    fitToScreen();
}

MainWindow::~MainWindow()
{
    // The docks are hidden as the window's children go: by then this is
    // no longer a MainWindow to make room in.
    for (QDockWidget* dock : {static_cast<QDockWidget*>(curvaturePlot), static_cast<QDockWidget*>(sphericalImagesDock)})
        disconnect(dock, &QDockWidget::visibilityChanged, this, nullptr);
}

JViewer* MainWindow::viewer() const
{
    return panel->JViewer2;
}

void MainWindow::createActions()
{
    auto make = [this](const char* name, const QString& text) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        // The shortcut works wherever the focus is in the window: on the
        // view, on a slider or on the menu bar.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    openSceneAction = make("openSceneAction", tr("&Open Scene..."));
    connect(openSceneAction, &QAction::triggered, this, &MainWindow::chooseSceneToOpen);
    saveSceneAction = make("saveSceneAction", tr("Save Scene &As..."));
    connect(saveSceneAction, &QAction::triggered, this, &MainWindow::chooseSceneToSave);
    savePictureAction = make("savePictureAction", tr("&Save Picture..."));
    connect(savePictureAction, &QAction::triggered, this, &MainWindow::savePicture);
    quitAction = make("quitAction", tr("&Quit"));
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    // In no menu: Esc is the key that stops the ride, then leaves full
    // screen, in the lecture view too, and the window is left with it only
    // where neither is on.
    escapeAction = make("escapeAction", tr("Leave Full Screen or Quit"));
    connect(escapeAction, &QAction::triggered, this, [this] {
        if (viewer()->riding())
            viewer()->setRiding(false);
        else if (!isFullScreen())
            close();
        else if (viewer()->isFullScreen())
            viewer()->setFullScreen(false);
        else
            showNormal();
    });

    fullScreenAction = checkable(make("fullScreenAction", tr("&Full Screen")));
    connect(fullScreenAction, &QAction::triggered, this, [this](bool on) { viewer()->setFullScreen(on); });

    // Force 2D clicks the check box, so that its clicked() reaches the
    // viewer exactly as a click of the user's would.
    force2DAction = checkable(make("force2DAction", tr("Force &2D")));
    connect(force2DAction, &QAction::triggered, panel->CheckBox2, [this] { panel->CheckBox2->click(); });
    connect(panel->CheckBox2, &QCheckBox::toggled, force2DAction, &QAction::setChecked);

    readoutAction = checkable(make("readoutAction", tr("&Readout")));
    readoutAction->setChecked(viewer()->readoutShown());
    connect(readoutAction, &QAction::triggered, viewer(), &JViewer::setReadoutShown);
    copyValuesAction = make("copyValuesAction", tr("Copy &Values"));
    connect(copyValuesAction, &QAction::triggered, this, [this] {
        QGuiApplication::clipboard()->setText(viewer()->readoutValuesText());
    });
    createReadoutRowActions();

    // The cursor in motion, through the library's animation: each period
    // moves the cursor slider on by one step.
    animateAction = checkable(make("animateAction", tr("A&nimate Cursor")));
    connect(animateAction, &QAction::triggered, this, [this](bool on) {
        // The animation moves the cursor from where it is: a growth,
        // which moves it too, ends first.
        if (on) {
            viewer()->stopGrowing();
            viewer()->startAnimation();
        } else {
            viewer()->stopAnimation();
        }
    });
    connect(viewer(), &JViewer::animationStep, this, &MainWindow::stepCursor);
    fasterAction = make("fasterAction", tr("Animate &Faster"));
    connect(fasterAction, &QAction::triggered, this,
            [this] { setAnimationPeriod(viewer()->animationPeriod() / 2); });
    slowerAction = make("slowerAction", tr("Animate &Slower"));
    connect(slowerAction, &QAction::triggered, this,
            [this] { setAnimationPeriod(viewer()->animationPeriod() * 2); });

    curvaturePlot = new CurvaturePlot(viewer(), this);
    addDockWidget(Qt::RightDockWidgetArea, curvaturePlot);
    curvaturePlot->hide();
    plotAction = curvaturePlot->toggleViewAction();
    plotAction->setObjectName(QStringLiteral("plotAction"));
    plotAction->setText(tr("Curvature and Torsion &Plot"));
    connect(curvaturePlot, &QDockWidget::visibilityChanged, this,
            [this](bool shown) { makeRoomBeside(curvaturePlot, shown); });
    // The spherical images, beside the view as the plot is, and making
    // room as it does.
    sphericalImagesDock = new SphericalImagesDock(viewer(), this);
    addDockWidget(Qt::RightDockWidgetArea, sphericalImagesDock);
    sphericalImagesDock->hide();
    sphericalImagesAction = sphericalImagesDock->toggleViewAction();
    sphericalImagesAction->setObjectName(QStringLiteral("sphericalImagesAction"));
    sphericalImagesAction->setText(tr("&Spherical Images"));
    connect(sphericalImagesDock, &QDockWidget::visibilityChanged, this,
            [this](bool shown) { makeRoomBeside(sphericalImagesDock, shown); });
    // Under the view, while the own curve uses a free parameter.
    parameterDock = new ParameterDock(viewer(), this);
    addDockWidget(Qt::BottomDockWidgetArea, parameterDock);
    parameterDock->hide();
    // A dock below the view takes its height from the form.
    connect(parameterDock, &QDockWidget::visibilityChanged, this,
            [this](bool shown) { QTimer::singleShot(0, this, [this, shown] { makeRoomBelow(shown); }); });

    lectureAction = checkable(make("lectureAction", tr("&Lecture View")));
    connect(lectureAction, &QAction::triggered, this, &MainWindow::setLectureView);
    // The cursor from the keyboard, for when the panel is hidden: each
    // moves the slider, so the status line and the panel stay in step.
    stepForwardAction = make("stepForwardAction", tr("Cursor Step &Forward"));
    connect(stepForwardAction, &QAction::triggered, this, [this] { moveCursor(1); });
    stepBackAction = make("stepBackAction", tr("Cursor Step &Back"));
    connect(stepBackAction, &QAction::triggered, this, [this] { moveCursor(-1); });
    jumpForwardAction = make("jumpForwardAction", tr("Cursor &Jump Forward"));
    connect(jumpForwardAction, &QAction::triggered, this, [this] { moveCursor(10); });
    jumpBackAction = make("jumpBackAction", tr("Cursor Jump Bac&k"));
    connect(jumpBackAction, &QAction::triggered, this, [this] { moveCursor(-10); });

    axesAction = checkable(make("axesAction", tr("&Axes")));
    connect(axesAction, &QAction::triggered, viewer(), &QGLViewer::setAxisIsDrawn);
    connect(viewer(), &QGLViewer::axisIsDrawnChanged, axesAction, &QAction::setChecked);
    gridAction = checkable(make("gridAction", tr("&Grid")));
    connect(gridAction, &QAction::triggered, viewer(), &QGLViewer::setGridIsDrawn);
    connect(viewer(), &QGLViewer::gridIsDrawnChanged, gridAction, &QAction::setChecked);

    // The camera around the curve.
    fitCurveAction = make("fitCurveAction", tr("F&it Curve"));
    fitCurveAction->setToolTip(tr("Frames the whole curve, from where the camera points"));
    connect(fitCurveAction, &QAction::triggered, viewer(), &JViewer::fitCurve);
    zoomAtCursorAction = checkable(make("zoomAtCursorAction", tr("&Zoom at Cursor")));
    zoomAtCursorAction->setToolTip(tr("The mouse wheel zooms about the cursor's point, which stays where it is on screen"));
    connect(zoomAtCursorAction, &QAction::toggled, viewer(), &JViewer::setZoomAtCursor);
    // Chosen by the user in the lecture view, it is theirs after it too.
    connect(zoomAtCursorAction, &QAction::triggered, this, [this](bool on) {
        if (zoomHeldForLecture)
            zoomBeforeLecture = on;
    });
    rideAction = checkable(make("rideAction", tr("Ride &the Curve")));
    rideAction->setToolTip(tr("The camera rides behind the cursor, looking along the tangent with the normal up; "
                              "where there is no normal, the last up direction is kept. Esc leaves the ride."));
    // A ride refused (a curve with no point to ride) leaves the entry off.
    connect(rideAction, &QAction::triggered, viewer(), [this](bool on) {
        viewer()->setRiding(on);
        rideAction->setChecked(viewer()->riding());
    });
    connect(viewer(), &JViewer::ridingChanged, rideAction, &QAction::setChecked);
    // There is no ride in the 2D mode's flat view.
    connect(panel->CheckBox2, &QCheckBox::toggled, rideAction, [this](bool on) { rideAction->setEnabled(!on); });

    curveGroup = new QActionGroup(this);
    curveGroup->setExclusive(true);
    const std::array<QRadioButton*, 4> buttons = curveButtons();
    const char* names[4] = {"sineWaveAction", "loopAction", "spiralAction", "helixAction"};
    for (int i = 0; i < 4; ++i) {
        QRadioButton* button = buttons[i];
        curveActions[i] = checkable(make(names[i], button->text()));
        curveActions[i]->setChecked(button->isChecked());
        curveGroup->addAction(curveActions[i]);
        connect(curveActions[i], &QAction::triggered, button, [button] {
            if (!button->isChecked())
                button->click();
        });
        connect(button, &QRadioButton::toggled, curveActions[i], [action = curveActions[i]](bool on) {
            if (on)
                action->setChecked(true);
        });
    }

    // The curves of formulas, each a state of its own beside the four
    // families: the entry shows the curve last applied, or the editor's
    // if none was yet (the editor opens where that cannot be used); the
    // editor's entry opens it.
    auto formulaCurve = [this, &make](const char* name, const QString& text, const char* editorName,
                                      const QString& editorText, std::function<bool()> showLast,
                                      std::function<FormulaEditor*()> editor, QAction** entry, QAction** editorEntry) {
        *entry = checkable(make(name, text));
        curveGroup->addAction(*entry);
        connect(*entry, &QAction::triggered, this, [this, showLast, editor] {
            if (!showLast())
                editor()->apply();
            syncCurveActions();
        });
        *editorEntry = make(editorName, editorText);
        connect(*editorEntry, &QAction::triggered, this, [editor] {
            editor()->show();
            editor()->raise();
        });
    };
    formulaCurve(
        "ownCurveAction", tr("&Own Curve"), "ownCurveEditorAction", tr("Own Curve &Editor..."),
        [this] {
            const auto curve = viewer()->ownCurve();
            showOwnCurve(curve);
            return curve != nullptr;
        },
        [this] { return ownCurveEditor(); }, &ownCurveAction, &ownCurveEditorAction);
    formulaCurve(
        "kappaTauAction", tr("Curve from &Kappa and Tau"), "kappaTauEditorAction", tr("From Curvature and &Torsion..."),
        [this] {
            const auto curve = viewer()->kappaTauCurve();
            showKappaTauCurve(curve);
            return curve != nullptr;
        },
        [this] { return kappaTauEditor(); }, &kappaTauAction, &kappaTauEditorAction);
    // The cursor rides the tip of a growing curve, through its slider.
    connect(viewer(), &JViewer::growthStep, this, [this](int step) { panel->Slider1->setValue(step); });
    // The cursor taken in hand ends the growth, the curve shown whole:
    // the growth would move it back to the tip.
    connect(panel->Slider1, &QAbstractSlider::actionTriggered, viewer(), &JViewer::stopGrowing);
    for (QRadioButton* button : buttons) {
        // Picking a family again leaves the own curve: the buttons are
        // exclusive again.
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                panel->ButtonGroup1Buttons->setExclusive(true);
            syncCurveActions();
        });
    }

    // The parameter: the curve's own, or its arc length s.
    parameterGroup = new QActionGroup(this);
    parameterGroup->setExclusive(true);
    ownParameterAction = checkable(make("ownParameterAction", QString()));
    arcLengthAction = checkable(make("arcLengthAction", tr("Parameter &Arc Length s")));
    parameterGroup->addAction(ownParameterAction);
    parameterGroup->addAction(arcLengthAction);
    connect(ownParameterAction, &QAction::triggered, this, [this] { chooseParameter(false); });
    connect(arcLengthAction, &QAction::triggered, this, [this] { chooseParameter(true); });
    connect(viewer(), &JViewer::curveChanged, this, &MainWindow::syncParameterActions);
    syncParameterActions();
    // A checkable entry for a switch of how the view draws: it sets the
    // switch, and follows the viewer wherever else it is switched (a scene).
    auto displaySwitch = [this, &make](const char* name, const QString& text, std::function<bool()> shown,
                                std::function<void(bool)> show) {
        QAction* action = checkable(make(name, text));
        action->setChecked(shown());
        connect(action, &QAction::triggered, viewer(), show);
        connect(viewer(), &JViewer::displayChanged, action, [action, shown] { action->setChecked(shown()); });
        return action;
    };
    // The Trihedron menu: each entry shows one of the moving trihedron's
    // objects.
    const struct {
        JViewer::TrihedronPart part;
        const char* name;
        QString text;
    } trihedronEntries[] = {
        {JViewer::TrihedronPart::Planes, "planesAction", tr("Osculating, Normal and Rectifying &Planes")},
        {JViewer::TrihedronPart::Sphere, "sphereAction", tr("Osculating &Sphere")},
        {JViewer::TrihedronPart::CurvatureCentres, "curvatureCentresAction", tr("Curve of Centres of &Curvature")},
        {JViewer::TrihedronPart::SphereCentres, "sphereCentresAction", tr("Curve of Centres of &Osculating Spheres")},
        {JViewer::TrihedronPart::Darboux, "darbouxAction", tr("&Darboux Vector")},
        {JViewer::TrihedronPart::Motion, "motionAction", tr("&Velocity and Acceleration")},
    };
    for (const auto& entry : trihedronEntries) {
        const JViewer::TrihedronPart part = entry.part;
        trihedronActions.push_back(displaySwitch(
            entry.name, entry.text, [this, part] { return viewer()->trihedronPartShown(part); },
            [this, part](bool on) { viewer()->setTrihedronPartShown(part, on); }));
    }
    // The Frames menu: the rotation-minimising ribbon, the Frenet ribbon
    // beside it, the closed frame and the ride on the minimising frame.
    const struct {
        QAction** action;
        const char* name;
        QString text;
        QString tip;
        bool (JViewer::*shown)() const;
        void (JViewer::*show)(bool);
    } framesEntries[] = {
        {&minimisingRibbonAction, "minimisingRibbonAction", tr("&Rotation-Minimising Ribbon"),
         tr("A second ribbon along the same stretch, following the frame that turns about the tangent no more "
            "than it must: it goes on unbroken where the Frenet ribbon tears at an inflection"),
         &JViewer::minimisingRibbonShown, &JViewer::setMinimisingRibbonShown},
        {&frenetRibbonAction, "frenetRibbonAction", tr("&Frenet Ribbon"),
         tr("The torsion ribbon, in the osculating plane of the Frenet frame; hide it to see the "
            "rotation-minimising ribbon alone"),
         &JViewer::frenetRibbonShown, &JViewer::setFrenetRibbonShown},
        {&closedFrameAction, "closedFrameAction", tr("&Closed Frame"),
         tr("On a smoothly closed curve, the rotation-minimising ribbon follows the closed frame, the holonomy "
            "spread evenly along the curve, so that the frame closes after one turn"),
         &JViewer::closedFrameChosen, &JViewer::setClosedFrameChosen},
        {&rideMinimisingAction, "rideMinimisingAction", tr("Ride on the Rotation-&Minimising Frame"),
         tr("Ride the Curve with the rotation-minimising normal up, in place of the Frenet normal: the camera "
            "goes through an inflection without turning over"),
         &JViewer::rideOnMinimisingFrame, &JViewer::setRideOnMinimisingFrame},
    };
    for (const auto& entry : framesEntries) {
        const auto shown = entry.shown;
        const auto show = entry.show;
        QAction* action = displaySwitch(
            entry.name, entry.text, [this, shown] { return (viewer()->*shown)(); },
            [this, show](bool on) { (viewer()->*show)(on); });
        action->setToolTip(entry.tip);
        action->setStatusTip(entry.tip);
        *entry.action = action;
    }

    // The round trip through the fundamental theorem of curves, for every
    // curve.
    roundTripAction = displaySwitch(
        "roundTripAction", tr("&Rebuild From Kappa and Tau"), [this] { return viewer()->roundTripShown(); },
        [this](bool on) { viewer()->setRoundTripShown(on); });
    roundTripAction->setToolTip(tr("The curve rebuilt from its own curvature and torsion by the Frenet-Serret "
                                   "equations, from its start point and frame, laid over it; the readout says how "
                                   "far apart the two are, and where the curvature vanishes on the way"));
    roundTripAction->setStatusTip(roundTripAction->toolTip());

    helpAction = make("helpAction", tr("&Help"));
    connect(helpAction, &QAction::triggered, viewer(), &QGLViewer::help);
    keyboardAndMouseAction = make("keyboardAndMouseAction", tr("&Keyboard and Mouse"));
    connect(keyboardAndMouseAction, &QAction::triggered, this, &MainWindow::showKeyboardAndMouseHelp);
    aboutAction = make("aboutAction", tr("&About Quillmark"));
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::syncClosedFrameAction()
{
    closedFrameAction->setEnabled(viewer()->controlPoints[0] != nullptr && viewer()->closedFramePossible());
}

void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(openSceneAction);
    file->addAction(saveSceneAction);
    file->addSeparator();
    file->addAction(savePictureAction);
    file->addSeparator();
    file->addAction(quitAction);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addAction(fullScreenAction);
    view->addAction(lectureAction);
    view->addAction(force2DAction);
    view->addSeparator();
    view->addAction(readoutAction);
    QMenu* rows = view->addMenu(tr("Readout Ro&ws"));
    rows->setObjectName(QStringLiteral("readoutRowsMenu"));
    for (QAction* action : readoutRowActions)
        rows->addAction(action);
    view->addAction(copyValuesAction);
    view->addAction(plotAction);
    view->addSeparator();
    view->addAction(animateAction);
    view->addAction(fasterAction);
    view->addAction(slowerAction);
    QMenu* cursor = view->addMenu(tr("&Cursor"));
    cursor->setObjectName(QStringLiteral("cursorMenu"));
    for (QAction* action : {stepForwardAction, stepBackAction, jumpForwardAction, jumpBackAction})
        cursor->addAction(action);
    view->addSeparator();
    view->addAction(axesAction);
    view->addAction(gridAction);
    view->addSeparator();
    view->addAction(fitCurveAction);
    view->addAction(zoomAtCursorAction);
    view->addAction(rideAction);

    QMenu* trihedron = menuBar()->addMenu(tr("&Trihedron"));
    trihedron->setObjectName(QStringLiteral("trihedronMenu"));
    for (QAction* action : trihedronActions)
        trihedron->addAction(action);

    QMenu* frames = menuBar()->addMenu(tr("F&rames")); // Alt+F is the File menu's
    frames->setObjectName(QStringLiteral("framesMenu"));
    frames->setToolTipsVisible(true);
    frames->addAction(minimisingRibbonAction);
    frames->addAction(frenetRibbonAction);
    frames->addAction(closedFrameAction);
    frames->addAction(rideMinimisingAction);
    // Whether the curve closes is asked only when the menu opens: it needs
    // the frames along the whole curve, which a drag need not build.
    connect(frames, &QMenu::aboutToShow, this, &MainWindow::syncClosedFrameAction);
    syncClosedFrameAction();
    // The last entry of the Frames menu: the spherical images' dock.
    frames->addSeparator();
    frames->addAction(sphericalImagesAction);

    QMenu* curve = menuBar()->addMenu(tr("&Curve"));
    curve->setObjectName(QStringLiteral("curveMenu"));
    for (QAction* action : curveActions)
        curve->addAction(action);
    curve->addAction(ownCurveAction);
    curve->addAction(kappaTauAction);
    curve->addSeparator();
    curve->addAction(ownCurveEditorAction);
    curve->addAction(kappaTauEditorAction);
    curve->addSeparator();
    curve->addAction(ownParameterAction);
    curve->addAction(arcLengthAction);
    curve->addSeparator();
    curve->addAction(roundTripAction);
    // Why s is not offered, where it is not.
    curve->setToolTipsVisible(true);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(helpAction);
    help->addAction(keyboardAndMouseAction);
    help->addSeparator();
    help->addAction(aboutAction);
}

void MainWindow::bindKeys()
{
    JViewer* view = viewer();
    // Every key the library binds by default is taken back first: only the
    // table's keys are bound, each to one owner.
    for (int action = QGLViewer::DRAW_AXIS; action <= QGLViewer::SNAPSHOT_TO_CLIPBOARD; ++action)
        view->setShortcut(QGLViewer::KeyboardAction(action), 0);
    QVector<QPair<QString, QString>> help;
    for (const keytable::Entry& entry : keytable::entries()) {
        switch (entry.owner) {
        case keytable::Owner::Menu:
            if (auto* action = findChild<QAction*>(QString::fromLatin1(entry.action)))
                action->setShortcut(entry.keys);
            break;
        case keytable::Owner::Library:
            view->setShortcut(QGLViewer::KeyboardAction(entry.libraryAction), unsigned(entry.keys[0]));
            break;
        case keytable::Owner::Paths:
            break;
        }
        help.append({entry.keyName, entry.description});
    }
    view->setKeyHelp(help);
}

QRect MainWindow::availableArea() const
{
    const QScreen* screen = windowHandle() != nullptr ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void MainWindow::stepCursor()
{
    QSlider* cursor = panel->Slider1;
    cursor->setValue(cursor->value() >= cursor->maximum() ? cursor->minimum() : cursor->value() + 1);
}

OwnCurveDialog* MainWindow::ownCurveEditor()
{
    if (ownCurveDialog == nullptr) {
        ownCurveDialog = new OwnCurveDialog(viewer(), this);
        connect(ownCurveDialog, &OwnCurveDialog::applied, this, &MainWindow::showOwnCurve);
        // Formulas that cannot be used are shown where they can be mended.
        connect(ownCurveDialog, &OwnCurveDialog::finished, this, [this](bool shown) {
            if (!shown && !ownCurveDialog->isVisible())
                ownCurveDialog->show();
        });
    }
    return ownCurveDialog;
}

void MainWindow::uncheckCurveButtons()
{
    // Unchecking reports toggled(false), which the viewer ignores.
    panel->ButtonGroup1Buttons->setExclusive(false);
    for (QAbstractButton* button : panel->ButtonGroup1Buttons->buttons())
        button->setChecked(false);
}

void MainWindow::showOwnCurve(std::shared_ptr<const geometry::FormulaCurve> curve)
{
    if (!curve)
        return;
    uncheckCurveButtons();
    viewer()->showOwnCurve(std::move(curve));
    syncCurveActions();
}

KappaTauDialog* MainWindow::kappaTauEditor()
{
    if (kappaTauDialog == nullptr) {
        kappaTauDialog = new KappaTauDialog(viewer(), this);
        connect(kappaTauDialog, &KappaTauDialog::applied, this,
                [this](std::shared_ptr<const geometry::KappaTauCurve> curve, bool grown) {
                    showKappaTauCurve(std::move(curve), grown);
                    // Its size is its own, not the control points': the
                    // view frames it.
                    viewer()->fitCurve();
                });
        connect(kappaTauDialog, &KappaTauDialog::finished, this, [this](bool shown) {
            if (!shown && !kappaTauDialog->isVisible())
                kappaTauDialog->show();
        });
    }
    return kappaTauDialog;
}

void MainWindow::showKappaTauCurve(std::shared_ptr<const geometry::KappaTauCurve> curve, bool grown)
{
    if (!curve)
        return;
    uncheckCurveButtons();
    viewer()->showKappaTauCurve(std::move(curve));
    syncCurveActions();
    if (grown)
        viewer()->startGrowing();
}

std::array<QRadioButton*, 4> MainWindow::curveButtons() const
{
    return {panel->RadioButton1, panel->RadioButton2, panel->RadioButton3, panel->RadioButton3_2};
}

void MainWindow::chooseParameter(bool arcLength)
{
    JViewer* view = viewer();
    // Where the cursor stands, in the curve's own parameter.
    const std::shared_ptr<const geometry::Curve> before = view->currentCurve();
    const geometry::Curve& base = *view->ownParameterCurve();
    const double at = before->parameter().at(double(view->alpha));
    const auto* inS = dynamic_cast<const geometry::ArcLengthCurve*>(before.get());
    const double t = inS != nullptr ? inS->baseParameter(at) : at;
    view->setArcLengthParameter(arcLength);
    // The same point in the parameter the curve runs in now.
    const std::shared_ptr<const geometry::Curve> after = view->currentCurve();
    const geometry::Parameter& p = after->parameter();
    const double now = p.arcLength ? base.arcLength().at(t) : t;
    const double u = p.length() != 0.0 ? (now - p.from) / p.length() : 0.0;
    QSlider* cursor = panel->Slider1;
    if (std::isfinite(u))
        cursor->setValue(std::clamp(int(std::lround(u * parameters::kCursor.hi)), cursor->minimum(), cursor->maximum()));
    syncParameterActions();
}

void MainWindow::syncParameterActions()
{
    JViewer* view = viewer();
    const geometry::Curve& base = *view->ownParameterCurve();
    ownParameterAction->setText(tr("&Parameter %1").arg(base.parameter().name));
    const bool possible = view->arcLengthPossible();
    arcLengthAction->setEnabled(possible);
    if (possible)
        arcLengthAction->setToolTip(tr("The cursor, the readout, the plot and the animation in the arc length s, "
                                       "from 0 to the curve's length %1")
                                        .arg(QLocale().toString(base.arcLength().total(), 'g', 6)));
    else if (base.parameter().arcLength)
        arcLengthAction->setToolTip(tr("Not needed for this curve: its own parameter s is its arc length already"));
    else if (!base.arcLength().complete())
        arcLengthAction->setToolTip(tr("Not for this curve: its formulas have no point on part of its range, so it "
                                       "has no length to measure s along"));
    else
        arcLengthAction->setToolTip(tr("Not for this curve: it has no length (it stands still), so s cannot run"));
    (view->inArcLength() ? arcLengthAction : ownParameterAction)->setChecked(true);
}

void MainWindow::syncCurveActions()
{
    const bool own = viewer()->curveType == JViewer::kOwnCurve;
    const bool integrated = viewer()->curveType == JViewer::kKappaTauCurve;
    ownCurveAction->setChecked(own);
    kappaTauAction->setChecked(integrated);
    const std::array<QRadioButton*, 4> buttons = curveButtons();
    for (int i = 0; i < 4; ++i) {
        if (!own && !integrated && buttons[i]->isChecked())
            curveActions[i]->setChecked(true);
    }
}

static_assert(JViewer::kTrihedronParts == scene::kTrihedronParts, "a scene keeps every trihedron switch");
static_assert(SphereView::kImages == scene::kSphericalImages, "a scene keeps every spherical image's switch");

scene::Scene MainWindow::currentScene() const
{
    scene::Scene s;
    JViewer* view = viewer();
    s.curve = view->curveType;
    if (s.curve == JViewer::kOwnCurve && view->ownCurve()) {
        s.own = view->ownCurve()->spec();
        s.parameters = view->ownCurve()->parameters();
    }
    if (s.curve == JViewer::kKappaTauCurve && view->kappaTauCurve()) {
        s.kappaTau = view->kappaTauCurve()->spec();
        s.parameters = view->kappaTauCurve()->parameters();
    }
    for (int i = 0; i < 2; ++i)
        s.points[i] = view->controlPoints[i]->worldPosition();
    s.helixRadius = panel->Slider3->value();
    s.helixTurns = panel->SpinBox1->value();
    s.drawCircle = panel->CheckBox2_2->isChecked();
    s.calculateRadius = panel->CheckBox7->isChecked();
    s.drawFrenetBase = panel->CheckBox3->isChecked();
    s.ribbonLength = panel->Slider4_2->value();
    s.ribbonWidth = panel->Slider4->value();
    s.trialRadius = panel->Slider2->value();
    s.cursor = panel->Slider1->value();
    s.force2D = panel->CheckBox2->isChecked();
    s.arcLength = view->arcLengthChosen();
    // The user's own choice, not the lecture view's.
    s.zoomAtCursorGiven = true;
    s.zoomAtCursor = zoomHeldForLecture ? zoomBeforeLecture : zoomAtCursorAction->isChecked();
    for (int i = 0; i < JViewer::kTrihedronParts; ++i)
        s.trihedron[std::size_t(i)] = view->trihedronPartShown(JViewer::TrihedronPart(i));
    s.minimisingRibbon = view->minimisingRibbonShown();
    s.frenetRibbon = view->frenetRibbonShown();
    s.closedFrame = view->closedFrameChosen();
    s.rideMinimising = view->rideOnMinimisingFrame();
    s.roundTrip = view->roundTripShown();
    const qglviewer::Camera* camera = view->camera();
    s.cameraPosition = camera->position();
    s.cameraOrientation = camera->orientation();
    s.fieldOfView = camera->fieldOfView();
    s.sceneRadius = camera->sceneRadius();
    s.sceneCenter = camera->sceneCenter();
    if (view->mode2D) {
        const JViewer::Placement& before = view->placementBefore2D();
        s.camera3DGiven = true;
        s.camera3DPosition = before.position;
        s.camera3DOrientation = before.orientation;
        s.camera3DFieldOfView = before.fieldOfView;
    }
    s.readoutRows = view->readoutRows();
    s.plotTwistAngleGiven = true;
    s.plotTwistAngle = curvaturePlot->twistShown();
    s.sphericalImagesShown = !sphericalImagesDock->isHidden();
    for (int i = 0; i < scene::kSphericalImages; ++i)
        s.sphericalImages[std::size_t(i)] = sphericalImagesDock->view()->imageShown(SphereView::Image(i));
    return s;
}

void MainWindow::createReadoutRowActions()
{
    // One checkable entry per row the readout may add, in the card's order.
    const QString texts[geometry::kExtraRows] = {
        tr("&r(t) = (x, y, z)"),         tr("&T, the unit tangent"),
        tr("&N, the principal normal"),   tr("&B, the binormal"),
        tr("&Speed |r'|"),                tr("&Arc length s"),
        tr("&Osculating sphere radius"), tr("|\u03c9|, the &Darboux vector's length"),
        tr("T&wist angle, rotation-minimising to Frenet"), tr("Total &curvature, the tantrix's length"),
        tr("Total tors&ion, the binormal image's length"), tr("&Holonomy of a closed curve"),
    };
    for (int i = 0; i < geometry::kExtraRows; ++i) {
        const geometry::ExtraRow row = geometry::kAllExtraRows[i];
        QString name = QString::fromLatin1(geometry::extraRowKey(row));
        name[0] = name[0].toUpper();
        auto* action = checkable(new QAction(texts[i], this));
        action->setObjectName(QStringLiteral("readoutRow%1Action").arg(name));
        action->setChecked(viewer()->readoutRows().has(row));
        connect(action, &QAction::triggered, this, [this, row](bool on) {
            geometry::ReadoutRows rows = viewer()->readoutRows();
            rows.set(row, on);
            viewer()->setReadoutRows(rows);
        });
        // And follows the viewer wherever else the rows are chosen (a scene).
        connect(viewer(), &JViewer::displayChanged, action,
                [this, action, row] { action->setChecked(viewer()->readoutRows().has(row)); });
        readoutRowActions[std::size_t(i)] = action;
    }
}

bool MainWindow::applyScene(const scene::Scene& s, QString* why)
{
    // An own curve is compiled before anything changes, so that one that
    // cannot be used leaves the scene on screen as it is.
    std::shared_ptr<const geometry::FormulaCurve> own;
    if (s.curve == JViewer::kOwnCurve) {
        geometry::FormulaFault fault;
        own = geometry::FormulaWorker::instance()->compile(s.own, s.points[0], s.points[1], &fault, s.parameters);
        if (!own) {
            if (why != nullptr)
                *why = tr("its own curve cannot be used: %1").arg(fault.text());
            return false;
        }
    }
    std::shared_ptr<const geometry::KappaTauCurve> integrated;
    if (s.curve == JViewer::kKappaTauCurve) {
        geometry::FormulaFault fault;
        integrated = geometry::FormulaWorker::instance()->compileKappaTau(s.kappaTau, &fault, s.parameters);
        if (!integrated) {
            if (why != nullptr)
                *why = tr("its curve from curvature and torsion cannot be used: %1").arg(fault.text());
            return false;
        }
    }
    JViewer* view = viewer();
    // A curve growing stops growing: the scene shows its own, whole.
    view->stopGrowing();
    // The mode first: entering it squares the camera up and flattens the
    // points, which the scene then puts where it had them.
    if (panel->CheckBox2->isChecked() != s.force2D)
        panel->CheckBox2->click();
    for (int i = 0; i < 2; ++i) {
        view->controlPoints[i]->selected = false;
        view->controlPoints[i]->pointFrame.setPosition(s.points[i]);
    }
    if (own) {
        showOwnCurve(own);
        ownCurveEditor()->setSpec(s.own);
    } else if (integrated) {
        showKappaTauCurve(integrated);
        kappaTauEditor()->setSpec(s.kappaTau);
    } else {
        QRadioButton* button = curveButtons()[std::size_t(s.curve - 1)];
        if (!button->isChecked())
            button->click();
    }
    panel->Slider3->setValue(s.helixRadius);
    panel->SpinBox1->setValue(s.helixTurns);
    // The osculating circle's box is heard whenever it changes, the other
    // two only when clicked.
    panel->CheckBox2_2->setChecked(s.drawCircle);
    if (panel->CheckBox7->isChecked() != s.calculateRadius)
        panel->CheckBox7->click();
    if (panel->CheckBox3->isChecked() != s.drawFrenetBase)
        panel->CheckBox3->click();
    panel->Slider4_2->setValue(s.ribbonLength);
    panel->Slider4->setValue(s.ribbonWidth);
    panel->Slider2->setValue(s.trialRadius);
    // The parameter before the cursor, which is a step in it.
    view->setArcLengthParameter(s.arcLength);
    syncParameterActions();
    panel->Slider1->setValue(s.cursor);
    if (s.zoomAtCursorGiven) {
        if (zoomHeldForLecture)
            zoomBeforeLecture = s.zoomAtCursor;
        else
            zoomAtCursorAction->setChecked(s.zoomAtCursor);
    }
    view->setRiding(false);
    for (int i = 0; i < JViewer::kTrihedronParts; ++i)
        view->setTrihedronPartShown(JViewer::TrihedronPart(i), s.trihedron[std::size_t(i)]);
    view->setMinimisingRibbonShown(s.minimisingRibbon);
    view->setFrenetRibbonShown(s.frenetRibbon);
    view->setClosedFrameChosen(s.closedFrame);
    view->setRideOnMinimisingFrame(s.rideMinimising);
    view->setRoundTripShown(s.roundTrip);
    qglviewer::Camera* camera = view->camera();
    camera->setFieldOfView(s.fieldOfView);
    camera->setOrientation(s.cameraOrientation);
    if (s.cameraGiven) {
        camera->setSceneRadius(s.sceneRadius);
        camera->setSceneCenter(s.sceneCenter);
        camera->setPosition(s.cameraPosition);
    } else {
        view->fitCurve();
    }
    // Entering the 2D mode above kept the camera that stood before the
    // scene; the scene's own perspective camera is the one to go back to.
    if (s.force2D && s.camera3DGiven)
        view->setPlacementBefore2D({s.camera3DPosition, s.camera3DOrientation, s.camera3DFieldOfView, camera->sceneCenter()});
    view->setReadoutRows(s.readoutRows);
    if (s.plotTwistAngleGiven)
        curvaturePlot->setTwistShown(s.plotTwistAngle);
    for (int i = 0; i < scene::kSphericalImages; ++i)
        sphericalImagesDock->view()->setImageShown(SphereView::Image(i), s.sphericalImages[std::size_t(i)]);
    if (sphericalImagesDock->isHidden() == s.sphericalImagesShown)
        sphericalImagesAction->trigger();
    view->update();
    return true;
}

bool MainWindow::openScene(const QString& path, QString* why)
{
    QByteArray bytes;
    switch (safefile::read(path, scene::kMaxBytes, &bytes, why)) {
    case safefile::Reading::Missing:
        *why = tr("there is no such file");
        return false;
    case safefile::Reading::Refused:
        return false;
    case safefile::Reading::Read:
        break;
    }
    scene::Scene s;
    return scene::fromJson(bytes, viewer()->size(), &s, why) && applyScene(s, why);
}

bool MainWindow::saveScene(const QString& path, QString* why) const
{
    return safefile::write(path, scene::toJson(currentScene()), why);
}

namespace {

void tell(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Close, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

// A scene that cannot be opened, said in a box that does not wait.
void tellNotOpened(QWidget* parent, const QString& path, const QString& why)
{
    tell(parent, QCoreApplication::translate("MainWindow", "Open Scene"),
         QCoreApplication::translate("MainWindow", "%1 cannot be opened: %2.").arg(QDir::toNativeSeparators(path), why));
}

} // namespace

void MainWindow::chooseSceneToOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Scene"), QString(),
                                                      tr("Quillmark scenes (*.quillmark);;All files (*)"));
    if (path.isEmpty())
        return;
    QString why;
    if (!openScene(path, &why))
        tellNotOpened(this, path, why);
}

bool MainWindow::openScenes(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    const QString& path = paths.first();
    if (paths.size() > 1) {
        QStringList others;
        for (const QString& other : paths.mid(1))
            others << safetext::value(other);
        safetext::say(QStringLiteral("one window shows one scene: opening %1, not %2")
                          .arg(safetext::value(path), others.join(QStringLiteral(", "))));
    }
    QString why;
    if (openScene(path, &why))
        return true;
    safetext::say(QStringLiteral("%1 cannot be opened: %2").arg(safetext::value(path), why));
    tellNotOpened(this, path, why);
    return false;
}

QString MainWindow::lastScenePath()
{
    return statefile::userFolder() + QStringLiteral("/last.quillmark");
}

bool MainWindow::restoreLastScene()
{
    const QString path = lastScenePath();
    QString why;
    if (openScene(path, &why))
        return true;
    if (QFileInfo::exists(path))
        safetext::say(QStringLiteral("the last scene, %1, is not restored: %2").arg(safetext::value(path), why));
    return false;
}

void MainWindow::chooseSceneToSave()
{
    QString path = chooseSceneFile(QStringLiteral("scene.quillmark"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".quillmark");
    QString why;
    if (!saveScene(path, &why))
        tell(this, tr("Save Scene"), tr("%1 cannot be saved: %2.").arg(QDir::toNativeSeparators(path), why));
}

void MainWindow::moveCursor(int steps)
{
    QSlider* cursor = panel->Slider1;
    cursor->setValue(std::clamp(cursor->value() + steps, cursor->minimum(), cursor->maximum()));
}

void MainWindow::setLectureView(bool on)
{
    lectureAction->setChecked(on);
    for (QWidget* part : {static_cast<QWidget*>(panel->GroupBox1), static_cast<QWidget*>(panel->Slider1),
                          static_cast<QWidget*>(panel->PixmapLabel1_2)})
        part->setVisible(!on);
    if (panelScroll != nullptr && panelScroll->widget() != nullptr)
        panelScroll->setVisible(!on);
    // The view to the window's edges, the frame's margins given back after.
    const int margin = on ? 0 : 11;
    panel->ViewerInterfaceLayout->setContentsMargins(margin, margin, margin, margin);
    panel->Frame3Layout->setContentsMargins(margin, margin, margin, margin);
    viewer()->setPresentation(on ? JViewer::lecturePresentation() : JViewer::Presentation());
    // The wheel zooms about the cursor in the lecture view; leaving it
    // gives the user's own choice back.
    if (on != zoomHeldForLecture) {
        zoomHeldForLecture = on;
        if (on)
            zoomBeforeLecture = zoomAtCursorAction->isChecked();
        zoomAtCursorAction->setChecked(on || zoomBeforeLecture);
    }
    placeFloatingDocks();
    if (on)
        viewer()->setFocus();
}

void MainWindow::setAnimationPeriod(int milliseconds)
{
    JViewer* view = viewer();
    view->setAnimationPeriod(std::clamp(milliseconds, kFastestPeriod, kSlowestPeriod));
    // The library takes a new period at the next start.
    if (view->animationIsStarted()) {
        view->stopAnimation();
        view->startAnimation();
    }
}

void MainWindow::fitToScreen()
{
    const QRect available = availableArea();
    // Full screen (as the state file may have asked) fills the screen as it is.
    if (available.isEmpty() || isFullScreen())
        return;
    // Room for the window manager's frame, once it has one.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = available.size() - frame;
    const int menu = menuBar()->sizeHint().height();
    QSize wanted(1250, 730);
    wanted = wanted.expandedTo(panel->sizeHint() + QSize(0, menu));
    wanted.setWidth(std::max(wanted.width(), panel->minimumSizeHint().width()));
    // The size the user left the window at, where the state file kept it.
    if (viewer()->windowSizeFromStateFile().isValid())
        wanted = viewer()->windowSizeFromStateFile();
    resize(wanted.boundedTo(room));
    keepOnScreen();
}

void MainWindow::makeRoomBeside(QDockWidget* dock, bool shown)
{
    int& widened = roomFor[dock].widened;
    int& widthThen = roomFor[dock].width;
    if (isFullScreen() || isMaximized())
        return;
    if (!shown) {
        // Closed: the width it was given goes back, unless the user has
        // resized the window since.
        if (widened > 0 && width() == widthThen)
            resize(width() - widened, height());
        widened = 0;
        return;
    }
    if (dock->isFloating() || widened > 0)
        return;
    // Docked beside the form, the dock takes its width from the form's
    // scroll area: the window widens by what the form then lacks, as far
    // as the screen allows, so that the view is not cut off.
    layout()->activate();
    const QSize viewport = scrollArea->maximumViewportSize();
    const QSize form = panel->minimumSizeHint();
    int lacking = form.width() - viewport.width();
    if (form.height() > viewport.height())
        lacking += scrollArea->verticalScrollBar()->sizeHint().width();
    const QRect available = availableArea();
    const int room = available.width() - frameGeometry().width();
    if (lacking > room) {
        // No room beside the view: below it, where the view keeps at
        // least the dock's height and a height to work in, or else
        // floating at the bottom left of the screen, over the panel's side
        // of the window: the view stays whole, and the curve in the middle
        // of it in sight.
        const int below = dock->minimumSizeHint().height() + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
        if (viewport.height() - below >= std::max(form.height(), below)
            && viewer()->height() - below >= kLeastViewHeight) {
            // At its least height there, the rest left to the view.
            addDockWidget(Qt::BottomDockWidgetArea, dock);
            resizeDocks({dock}, {dock->minimumSizeHint().height()}, Qt::Vertical);
        } else {
            dock->setFloating(true);
            placeFloating(dock);
        }
        return;
    }
    if (lacking <= 0)
        return;
    resize(width() + lacking, height());
    keepOnScreen();
    widened = lacking;
    widthThen = width();
}

void MainWindow::placeFloating(QDockWidget* dock)
{
    const QRect available = availableArea();
    const QSize size = dock->sizeHint().boundedTo(available.size());
    // At the bottom left of the screen, over the panel's side of the
    // window, or where another dock floats there: at the top left, made as
    // short as it may be to stand above the other, or else beside it; or
    // at the right's bottom or top corner, where the view fills the screen
    // and the left has no room left: whichever stands clear of the other
    // docks and of the view's middle, where the curve is.
    const QRect corner = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignBottom, size, available);
    const QRect top = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignTop, size, available);
    std::vector<QRect> places{corner, top};
    std::vector<QRect> floating;
    for (QDockWidget* other : findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == dock || !other->isFloating() || other->isHidden())
            continue;
        const QRect there = other->frameGeometry();
        floating.push_back(there);
        QRect above = top;
        above.setBottom(std::min(top.bottom(), there.top() - 1));
        if (above.height() >= dock->minimumSizeHint().height())
            places.push_back(above);
        places.push_back(corner.translated(there.right() + 1 - corner.left(), 0));
    }
    places.push_back(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignBottom, size, available));
    places.push_back(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignTop, size, available));
    const QPoint middle = viewer()->mapToGlobal(viewer()->rect().center());
    auto clear = [&](const QRect& place) {
        return available.contains(place) && !place.contains(middle)
               && std::none_of(floating.begin(), floating.end(),
                               [&place](const QRect& other) { return other.intersects(place); });
    };
    const auto found = std::find_if(places.begin(), places.end(), clear);
    dock->setGeometry(found != places.end() ? *found : corner);
}

void MainWindow::placeFloatingDocks()
{
    // A dock floating over the middle of the view, where the view has
    // grown or moved under it, goes where it stands clear again.
    layout()->activate();
    const QPoint middle = viewer()->mapToGlobal(viewer()->rect().center());
    for (QDockWidget* dock : findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (dock->isFloating() && !dock->isHidden() && dock->frameGeometry().contains(middle))
            placeFloating(dock);
}

void MainWindow::makeRoomBelow(bool shown)
{
    if (isFullScreen() || isMaximized())
        return;
    if (!shown) {
        // The height it was given goes back, unless the user has resized
        // the window since.
        if (heightenedForDock > 0 && height() == heightWithDock && parameterDock->isHidden())
            resize(width(), height() - heightenedForDock);
        heightenedForDock = 0;
        placePanel();
        return;
    }
    // On a short screen the column scrolls, and then the form lacks
    // nothing; elsewhere the window grows by what the form lacks, as far
    // as the screen allows.
    placePanel();
    if (heightenedForDock > 0)
        return;
    layout()->activate();
    const int lacking = panel->minimumSizeHint().height() - scrollArea->maximumViewportSize().height();
    const int grow = std::min(lacking, availableArea().height() - frameGeometry().height());
    if (grow <= 0)
        return;
    resize(width(), height() + grow);
    keepOnScreen();
    heightenedForDock = grow;
    heightWithDock = height();
}

void MainWindow::placePanel()
{
    const QRect available = availableArea();
    if (isFullScreen() || isMaximized() || lectureAction->isChecked() || available.isEmpty())
        return;
    const int frame = frameGeometry().height() - geometry().height();
    const bool scrolls = panelScroll != nullptr && panelScroll->widget() != nullptr;
    // The docks above and below the view stand side by side: the tallest
    // of them is what the form loses.
    int docked = 0;
    for (QDockWidget* dock : findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const Qt::DockWidgetArea area = dockWidgetArea(dock);
        if (!dock->isHidden() && !dock->isFloating()
            && (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea))
            docked = std::max(docked, dock->sizeHint().height() + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent));
    }
    const bool scroll = available.height() - frame - menuBar()->sizeHint().height() - docked < formHeight;
    if (scroll == scrolls)
        return;
    QWidget* column = panel->GroupBox1;
    QBoxLayout* layout = panel->ViewerInterfaceLayout;
    if (scroll) {
        if (panelScroll == nullptr) {
            // In the form, in the column's place: the column's widgets stay
            // the form's, found and translated as ever.
            panelScroll = new QScrollArea(panel);
            panelScroll->setObjectName(QStringLiteral("panelScrollArea"));
            panelScroll->setFrameShape(QFrame::NoFrame);
            panelScroll->setWidgetResizable(true);
            panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            panelScroll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        }
        delete layout->replaceWidget(column, panelScroll); // the item it took out is ours
        panelScroll->setWidget(column);
        // As wide as the column, and its scroll bar beside it.
        panelScroll->setFixedWidth(column->sizeHint().expandedTo(column->minimumSizeHint()).width()
                                   + panelScroll->verticalScrollBar()->sizeHint().width());
        panelScroll->show();
    } else {
        column = panelScroll->takeWidget();
        column->setParent(panel);
        delete layout->replaceWidget(panelScroll, column);
        column->show();
        panelScroll->hide();
    }
}

void MainWindow::keepOnScreen()
{
    const QRect available = availableArea();
    if (isFullScreen() || isMaximized() || available.isEmpty())
        return;
    placePanel();
    const QSize frame = frameGeometry().size() - geometry().size();
    QRect window = frameGeometry();
    if (window.width() > available.width() || window.height() > available.height()) {
        resize((available.size() - frame).boundedTo(size()));
        window = frameGeometry();
    }
    QPoint topLeft = window.topLeft();
    topLeft.setX(std::clamp(topLeft.x(), available.left(), available.right() + 1 - window.width()));
    topLeft.setY(std::clamp(topLeft.y(), available.top(), available.bottom() + 1 - window.height()));
    if (topLeft != window.topLeft())
        move(topLeft);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        fullScreenAction->setChecked(isFullScreen());
        const bool wasFullScreen = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowFullScreen;
        if (isFullScreen() && !wasFullScreen)
            sizeBeforeFullScreen = size(); // the window manager has not resized it yet
        // A window manager that first saw the window going full screen
        // as it was mapped (restored so from the state file) may never
        // give its normal size back: the first time out, it is asked for.
        if (!isFullScreen() && wasFullScreen && viewer()->fullScreenFromStateFile() && !leftRestoredFullScreen) {
            leftRestoredFullScreen = true;
            QTimer::singleShot(0, this, [this, normal = sizeBeforeFullScreen] {
                if (windowState() == Qt::WindowNoState && normal.isValid() && size() != normal)
                    resize(normal);
            });
        }
        // Back from full screen, the library restores the old position,
        // which need not lie on the screen any more, and the window manager
        // places, sizes and frames the window in its own time after, in
        // steps: the window is kept on the screen once they have stopped.
        if (!isFullScreen() && wasFullScreen)
            settling->start();
    }
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize: {
        if (settling->isActive()) {
            settling->start(); // not done yet
            break;
        }
        const QSize frame = frameGeometry().size() - geometry().size();
        // A new frame, or a size (the one from the state file, say) that
        // no longer lets the frame fit; where the user drags it is theirs.
        const bool outside = event->type() == QEvent::Resize && !availableArea().contains(frameGeometry());
        if ((frame != knownFrame || outside) && isVisible()) {
            knownFrame = frame;
            QTimer::singleShot(0, this, &MainWindow::keepOnScreen);
        }
        break;
    }
    default:
        break;
    }
    return handled;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Every way out saves the view: the window's close button, Quit, Esc
    // (out of full screen), a signal.
    viewer()->saveStateToFile();
    // A curve still growing is saved whole, and grows no more.
    viewer()->stopGrowing();
    // And what the user set: the curve and the panel, for the next start.
    if (lastSceneSaved) {
        const QString path = lastScenePath();
        QString why;
        QString folderWhy;
        const bool saved = safefile::makeFolders(QFileInfo(path).path(), &folderWhy)
                               ? saveScene(path, &why)
                               : (why = QStringLiteral("%1 (%2)").arg(tr("its folder cannot be made"), folderWhy), false);
        if (!saved)
            safetext::say(QStringLiteral("the last scene is not saved in %1: %2").arg(safetext::value(path), why));
    }
    QMainWindow::closeEvent(event);
    // Closing the window ends the program, even while the help window or
    // the picture dialog is still open. Queued, so that the window first
    // finishes closing.
    if (event->isAccepted())
        QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}

void MainWindow::savePicture()
{
    if (pictureDialog == nullptr)
        pictureDialog = new SavePictureDialog(viewer(), this);
    pictureDialog->takeViewSize();
    pictureDialog->show();
    pictureDialog->raise();
    pictureDialog->activateWindow();
}

void MainWindow::showKeyboardAndMouseHelp()
{
    viewer()->showHelp(JViewer::HelpPage::Keyboard);
}

void MainWindow::showAbout()
{
    auto* box = findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    if (box == nullptr) {
        viewer()->makeCurrent();
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const QString openGL = renderer != nullptr ? QString::fromLatin1(renderer) : tr("unknown");
        viewer()->doneCurrent();
        box = new QMessageBox(QMessageBox::NoIcon, tr("About Quillmark"),
                              tr("<h3>Quillmark %1</h3>"
                                 "<p>A teaching tool for the local differential geometry of space curves: "
                                 "the Frenet base, the osculating circle and the torsion, where a cursor "
                                 "stands on a curve shaped by two control points.</p>"
                                 "<p>Copyright \u00a9 its developers. Quillmark is free software: you can "
                                 "redistribute it and/or modify it under the terms of the GNU General Public "
                                 "License as published by the Free Software Foundation, either version 3 of the "
                                 "License, or (at your option) any later version. It comes with no warranty. "
                                 "See the file COPYING.</p>"
                                 "<p>Built on Qt %2 with Qt Charts, libQGLViewer %3, OpenGL (%4), GLU, freeglut, "
                                 "muparser and GiNaC.</p>")
                                  .arg(QStringLiteral(QUILLMARK_VERSION), QString::fromLatin1(qVersion()),
                                       QStringLiteral("%1.%2.%3").arg(QGLVIEWER_VERSION >> 16).arg((QGLVIEWER_VERSION >> 8) & 0xff).arg(QGLVIEWER_VERSION & 0xff), openGL.toHtmlEscaped()),
                              QMessageBox::Close, this);
        box->setObjectName(QStringLiteral("aboutBox"));
        box->setWindowModality(Qt::NonModal);
        box->setIconPixmap(windowIcon().pixmap(64, 64));
    }
    box->show();
    box->raise();
}
