#pragma once

#include "geometry/formulacurve.h"
#include "geometry/kappataucurve.h"
#include "scene/scene.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class JViewer;
class QAction;
class QRadioButton;
class QActionGroup;
class QScrollArea;
class QTimer;
class SavePictureDialog;
class ViewerInterface;
class CurvaturePlot;
class QDockWidget;
class OwnCurveDialog;
class KappaTauDialog;
class ParameterDock;
class SphericalImagesDock;

// The program's window: the control panel form as its central widget,
// inside a scroll area so that the form keeps its layout on any screen, and
// a menu bar around it. Every menu action acts on the panel widget that
// does the same thing (it clicks the check box, checks the radio button),
// so the viewer, the status line and the panel always agree, whichever the
// user touched.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    ViewerInterface* form() const { return panel; }
    JViewer* viewer() const;

    // Gives the window the size it opens with on the screen it is on: the
    // size the state file kept, or else the form's preferred size, at least
    // 1250 x 730; never more than the screen's available area less the
    // window manager's frame; then keeps it on that screen.
    void fitToScreen();

    QAction* openSceneAction;
    QAction* saveSceneAction;
    QAction* savePictureAction;
    QAction* quitAction;
    // Esc: leaves the ride; otherwise leaves full screen, and quits where
    // the window is not.
    QAction* escapeAction;
    QAction* fullScreenAction;
    QAction* force2DAction;
    QAction* readoutAction;
    QAction* copyValuesAction; // the readout at the cursor, as text, to the clipboard
    // View > Readout Rows: one checkable entry per row the readout may add,
    // in the order of geometry::kAllExtraRows.
    std::array<QAction*, geometry::kExtraRows> readoutRowActions{};
    QAction* animateAction;
    QAction* fasterAction;
    QAction* slowerAction;
    QAction* plotAction;
    QAction* lectureAction;
    QAction* stepForwardAction;
    QAction* stepBackAction;
    QAction* jumpForwardAction;
    QAction* jumpBackAction;
    QAction* axesAction;
    QAction* gridAction;
    QAction* fitCurveAction;     // frames the whole curve
    QAction* zoomAtCursorAction; // the wheel zooms about the cursor's point
    QAction* rideAction;         // the camera rides behind the cursor
    QAction* curveActions[4];
    QAction* ownCurveAction;       // the own curve shown, in step with the radio buttons
    QAction* ownCurveEditorAction; // Own Curve...
    QAction* kappaTauAction;       // the curve from its curvature and torsion shown
    QAction* kappaTauEditorAction; // From Curvature and Torsion...
    // The parameter the curve runs in, one of the two checked: its own
    // ("Parameter t", named as the curve names it) or its arc length.
    QAction* ownParameterAction;
    QAction* arcLengthAction;
    // Curve > Rebuild From Kappa and Tau: the round trip laid over the curve.
    QAction* roundTripAction;
    QAction* helpAction;
    QAction* keyboardAndMouseAction;
    QAction* aboutAction;
    // The Trihedron menu's entries, in the order of JViewer::TrihedronPart.
    std::vector<QAction*> trihedronActions;
    // The Frames menu's entries.
    QAction* minimisingRibbonAction;
    QAction* frenetRibbonAction;
    QAction* closedFrameAction; // enabled where the curve closes smoothly
    QAction* rideMinimisingAction;
    // Frames > Spherical Images: shows and hides the dock of the curve's
    // spherical images.
    QAction* sphericalImagesAction;

    CurvaturePlot* plot() const { return curvaturePlot; }
    // The own curve's parameters a, b, c, shown while it uses any.
    ParameterDock* parameters() const { return parameterDock; }
    // The curve's tantrix and its normal and binormal images on the unit
    // sphere, in a view of their own.
    SphericalImagesDock* sphericalImages() const { return sphericalImagesDock; }

    // Asked by Save Scene As for the file to write, with the name to
    // suggest; an empty answer saves nothing. Shows the file dialog, which
    // asks before an existing file is replaced, unless a test replaces it.
    std::function<QString(const QString& suggested)> chooseSceneFile;

    // The animation's period: 40 ms to start with, halved or doubled by
    // Faster and Slower between these bounds.
    static constexpr int kFastestPeriod = 5;
    static constexpr int kSlowestPeriod = 640;
    // The least height a dock below the view leaves it: a view to work in,
    // not a strip. Where it would leave less, the dock floats.
    static constexpr int kLeastViewHeight = 250;

public Q_SLOTS:
    void savePicture();
    // One step of the animation: the cursor slider moves on by one, from
    // its end back to its start.
    void stepCursor();
    void setAnimationPeriod(int milliseconds);
    // The lecture view: the 3D view takes the whole window (the panel, the
    // cursor slider and the legend are hidden; the menu bar stays), drawn
    // thick, with named arrows and a large readout.
    void setLectureView(bool on);
    // Shows the own curve: no radio button is checked while it is.
    void showOwnCurve(std::shared_ptr<const geometry::FormulaCurve> curve);
    OwnCurveDialog* ownCurveEditor();
    // Shows the curve from its curvature and torsion, as the own curve is
    // shown; grown, the curve forms on screen (JViewer::startGrowing()).
    void showKappaTauCurve(std::shared_ptr<const geometry::KappaTauCurve> curve, bool grown = false);
    KappaTauDialog* kappaTauEditor();

    // The scene on screen, and a scene put on screen through the widgets'
    // normal paths, so the panel, the status line and the view agree.
    // An own or kappa-tau curve that cannot be compiled is refused (false, with why),
    // the scene on screen then kept as it is.
    scene::Scene currentScene() const;
    bool applyScene(const scene::Scene& scene, QString* why = nullptr);
    // Reads and shows a .quillmark file; false, with why, when it cannot be
    // used, the scene on screen then kept as it is.
    bool openScene(const QString& path, QString* why);
    // Opens the scene named on the command line: the first of paths, the
    // others named in one line on stderr as not opened (one window shows
    // one scene). One that cannot be used is said on stderr and, once the
    // window is up, in a message box; the scene on screen is then kept.
    // True when the scene was opened.
    bool openScenes(const QStringList& paths);
    // The scene on screen when the window last closed: saved there on every
    // way out, and opened by the next start that names no scene and asks
    // for no reset. In the user's state folder ($XDG_STATE_HOME, or
    // ~/.local/state, then quillmark/).
    static QString lastScenePath();
    // Shows the last scene saved, if there is one: false when there is
    // none or it cannot be used (said in one line on stderr).
    bool restoreLastScene();
    // Whether closing the window saves the last scene (on by default).
    void setLastSceneSaved(bool on) { lastSceneSaved = on; }
    // Writes the scene on screen, atomically; false, with why, on failure.
    bool saveScene(const QString& path, QString* why) const;
    void chooseSceneToOpen();
    void chooseSceneToSave();
    // Moves the cursor slider by steps, held within its range.
    void moveCursor(int steps);
    void showKeyboardAndMouseHelp();
    void showAbout();

protected:
    // Once the window manager has framed the window (its title bar and
    // borders are known only after it is mapped), and whenever the frame
    // changes, the window is kept inside the screen's available area with
    // its frame.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createActions();
    void createMenus();
    // Enables Closed Frame where the curve on screen closes smoothly.
    void syncClosedFrameAction();
    void bindKeys();
    // Puts the window back inside the available area of its screen.
    void keepOnScreen();
    // Widens the window for a dock beside the view (the plot, the
    // spherical images) while it is shown, within the screen, and gives
    // the width back when it closes. Where the screen has no room beside
    // the view, the dock goes below it, or floats where there is no room
    // below either: the view is never cut off. A dock that must float
    // stands clear of another one floating.
    void makeRoomBeside(QDockWidget* dock, bool shown);
    // Puts a floating dock on the screen clear of the view's middle and of
    // the other floating docks, where there is such a place; and moves
    // there each floating dock that stands over the view's middle.
    void placeFloating(QDockWidget* dock);
    void placeFloatingDocks();
    // Where the screen is too short for the form, its left column (the
    // panel) scrolls on its own, in a scroll area in its place in the form:
    // the view, the cursor slider under it and the readout in it stay in
    // sight together. Back as it was where the screen has the height.
    void placePanel();
    // Makes room under the view for the parameters' dock while it is
    // shown, within the screen, and gives the height back when it goes.
    void makeRoomBelow(bool shown);
    // The Curve menu's check marks as the viewer's curve is.
    void syncCurveActions();
    // Puts the curve in its arc length (or back in its own parameter),
    // the cursor kept at the nearest step to the point it was at.
    void chooseParameter(bool arcLength);
    // The parameter entries as the curve on screen is: the check mark on
    // the parameter it runs in, s offered only where it has a length.
    void syncParameterActions();
    // The form's four curve buttons, in the order of curveType (1 to 4).
    std::array<QRadioButton*, 4> curveButtons() const;
    // The readout's rows: their menu entries, which follow the view's choice.
    void createReadoutRowActions();
    QRect availableArea() const;

    ViewerInterface* panel;
    QScrollArea* scrollArea;
    QScrollArea* panelScroll = nullptr; // holds the panel on a short screen
    int formHeight = 0;                 // the form's least height with its panel
    QActionGroup* curveGroup;
    QActionGroup* parameterGroup;
    SavePictureDialog* pictureDialog = nullptr;
    CurvaturePlot* curvaturePlot;
    OwnCurveDialog* ownCurveDialog = nullptr;
    KappaTauDialog* kappaTauDialog = nullptr;
    // Unchecks the four curve buttons, which an exclusive group would not
    // let go: while a curve of formulas shows, none of them is checked.
    void uncheckCurveButtons();
    ParameterDock* parameterDock;
    SphericalImagesDock* sphericalImagesDock;
    bool lastSceneSaved = true;
    bool zoomHeldForLecture = false; // Zoom at Cursor is on for the lecture view
    bool zoomBeforeLecture = false;  // and the user's own choice before it
    QSize knownFrame; // what the frame adds to the window, as last seen
    QSize sizeBeforeFullScreen;
    QTimer* settling = nullptr; // back from full screen, until the window manager has done
    bool leftRestoredFullScreen = false;
    struct DockRoom {
        int widened = 0; // what the window grew by for the dock
        int width = 0;   // and its width then
    };
    std::map<QDockWidget*, DockRoom> roomFor;
    int heightenedForDock = 0; // what the window grew by for the parameters
    int heightWithDock = 0;    // and its height then
};
