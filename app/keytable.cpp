/*
 * Builds the list of keys that the main window binds and the help shows. Small helpers fill in one
 * entry for each kind of owner, translating its description and spelling its key for the platform.
 * MainWindow::bindKeys() walks the list once: it finds menu actions by object name, gives library
 * actions their key, leaves the camera path keys alone, and passes the key names and descriptions
 * of all three kinds on to the viewer's help.
 */
#include "app/keytable.h"

#include "viewer/parameters.h"

#include <QCoreApplication>
#include <QGLViewer/qglviewer.h>

namespace keytable {

namespace {

// The context has to be the one given to QT_TRANSLATE_NOOP in the table; where no translation is
// found, the English text comes back. The lookup happens at the call, so the translators must be
// installed before entries() runs, as main() does before it makes the window.
QString tr(const char* text)
{
    return QCoreApplication::translate("keytable", text);
}

// The action has to be spelt exactly as the object name given in MainWindow::createActions(),
// since findChild() is the only link between the two. Only the pointer is kept, so it must be a
// string that outlives the entry, such as a literal. The -1 fills the library's field, which is
// not read for this owner.
Entry menu(QKeySequence keys, const char* action, const char* description)
{
    return {keys, Owner::Menu, action, -1, keys.toString(QKeySequence::NativeText), tr(description)};
}

// bindKeys() passes only keys[0] to the library, so the sequence must be a single key press, with
// its modifiers if it has some. The action is stored as an int and cast back there, which keeps
// the library's header out of keytable.h.
Entry library(QKeySequence keys, QGLViewer::KeyboardAction action, const char* description)
{
    return {keys, Owner::Library, nullptr, int(action), keys.toString(QKeySequence::NativeText), tr(description)};
}

// The description with the distance the cursor moves in ticks of its slider.
Entry step(Entry entry, int ticks)
{
    // Runs after the translation, so each translated text must keep the %L1, which is replaced by
    // the number written in the user's locale. The ticks have to agree with what the action does:
    // 1 and 10 here, as in the moveCursor(1) and moveCursor(10) of the main window.
    entry.description = entry.description.arg(parameters::kCursor.span(ticks));
    return entry;
}

} // namespace

// The order here is the order in which the help receives the keys. A key may stand only once: two
// window shortcuts on the same key are ambiguous to Qt, and neither action would be triggered. A
// library action without an entry ends up with no key, as bindKeys() first clears the library's
// own bindings. The list is built anew at each call.
QVector<Entry> entries()
{
    // Z and R are also named in the main window's TappedKeys filter, which handles them while the
    // view has the focus, so moving either key means changing both places. The last three entries
    // stand for twelve keys each: their key names are written out by hand, because the sequence
    // itself would show only F1, and their keys are not bound from here.
    return {
        menu(QKeySequence(Qt::CTRL + Qt::Key_O), "openSceneAction", QT_TRANSLATE_NOOP("keytable", "opens a scene (File > Open Scene...)")),
        menu(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S), "saveSceneAction",
             QT_TRANSLATE_NOOP("keytable", "saves what is on screen as a scene (File > Save Scene As...)")),
        menu(QKeySequence(Qt::CTRL + Qt::Key_S), "savePictureAction",
             QT_TRANSLATE_NOOP("keytable", "saves a picture of the view (File > Save Picture...)")),
        menu(QKeySequence(Qt::CTRL + Qt::Key_Q), "quitAction", QT_TRANSLATE_NOOP("keytable", "quits the program (File > Quit)")),
        menu(QKeySequence(Qt::CTRL + Qt::Key_F), "fullScreenAction", QT_TRANSLATE_NOOP("keytable", "toggles full screen (View > Full Screen)")),
        menu(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_C), "copyValuesAction",
             QT_TRANSLATE_NOOP("keytable", "copies the readout's values at the cursor as text (View > Copy Values)")),
        menu(QKeySequence(Qt::Key_Return), "animateAction",
             QT_TRANSLATE_NOOP("keytable", "starts or stops moving the cursor along the curve (View > Animate Cursor)")),
        menu(QKeySequence(Qt::Key_BracketRight), "fasterAction", QT_TRANSLATE_NOOP("keytable", "moves the cursor faster (View > Animate Faster)")),
        menu(QKeySequence(Qt::Key_BracketLeft), "slowerAction", QT_TRANSLATE_NOOP("keytable", "moves the cursor slower (View > Animate Slower)")),
        menu(QKeySequence(Qt::Key_L), "lectureAction",
             QT_TRANSLATE_NOOP("keytable", "switches the lecture view on and off: the picture alone, thick and labelled (View > Lecture View)")),
        step(menu(QKeySequence(Qt::Key_Period), "stepForwardAction", QT_TRANSLATE_NOOP("keytable", "moves the cursor one step (%L1) forward")), 1),
        menu(QKeySequence(Qt::Key_Comma), "stepBackAction", QT_TRANSLATE_NOOP("keytable", "moves the cursor one step back")),
        step(menu(QKeySequence(Qt::CTRL + Qt::Key_Period), "jumpForwardAction", QT_TRANSLATE_NOOP("keytable", "moves the cursor ten steps (%L1) forward")), 10),
        menu(QKeySequence(Qt::CTRL + Qt::Key_Comma), "jumpBackAction", QT_TRANSLATE_NOOP("keytable", "moves the cursor ten steps back")),
        menu(QKeySequence(Qt::Key_1), "sineWaveAction", QT_TRANSLATE_NOOP("keytable", "shows the sine wave (Curve > Sine Wave)")),
        menu(QKeySequence(Qt::Key_2), "loopAction", QT_TRANSLATE_NOOP("keytable", "shows the loop (Curve > Loop)")),
        menu(QKeySequence(Qt::Key_3), "spiralAction", QT_TRANSLATE_NOOP("keytable", "shows the spiral (Curve > Spiral)")),
        menu(QKeySequence(Qt::Key_4), "helixAction", QT_TRANSLATE_NOOP("keytable", "shows the helix (Curve > Helix)")),
        menu(QKeySequence(Qt::Key_D), "force2DAction", QT_TRANSLATE_NOOP("keytable", "switches Force 2D on and off (View > Force 2D)")),
        menu(QKeySequence(Qt::Key_A), "axesAction", QT_TRANSLATE_NOOP("keytable", "shows or hides the world axes (View > Axes)")),
        menu(QKeySequence(Qt::Key_G), "gridAction", QT_TRANSLATE_NOOP("keytable", "shows or hides the reference grid (View > Grid)")),
        menu(QKeySequence(Qt::Key_H), "helpAction", QT_TRANSLATE_NOOP("keytable", "opens this help window (Help > Help)")),
        menu(QKeySequence(Qt::Key_Z), "fitCurveAction",
             QT_TRANSLATE_NOOP("keytable", "frames the whole curve, from where the camera points (View > Fit Curve)")),
        menu(QKeySequence(Qt::Key_R), "rideAction",
             QT_TRANSLATE_NOOP("keytable", "rides along the curve behind the cursor, or stops riding (View > Ride the Curve)")),
        menu(QKeySequence(Qt::Key_Escape), "escapeAction",
             QT_TRANSLATE_NOOP("keytable", "stops the ride; otherwise leaves full screen; otherwise saves the view, the settings and the curve, and quits")),
        library(QKeySequence(Qt::Key_F), QGLViewer::DISPLAY_FPS, QT_TRANSLATE_NOOP("keytable", "shows or hides the frame rate in the view")),
        library(QKeySequence(Qt::SHIFT + Qt::Key_Question), QGLViewer::ENABLE_TEXT,
                QT_TRANSLATE_NOOP("keytable", "shows or hides every text drawn in the view: the readout, the frame rate")),
        library(QKeySequence(Qt::CTRL + Qt::Key_C), QGLViewer::SNAPSHOT_TO_CLIPBOARD,
                QT_TRANSLATE_NOOP("keytable", "copies a picture of the view to the clipboard")),
        library(QKeySequence(Qt::Key_Space), QGLViewer::CAMERA_MODE,
                QT_TRANSLATE_NOOP("keytable", "switches the mouse between turning the camera around the scene and flying through it")),
        library(QKeySequence(Qt::Key_Left), QGLViewer::MOVE_CAMERA_LEFT, QT_TRANSLATE_NOOP("keytable", "moves the camera to the left")),
        library(QKeySequence(Qt::Key_Right), QGLViewer::MOVE_CAMERA_RIGHT, QT_TRANSLATE_NOOP("keytable", "moves the camera to the right")),
        library(QKeySequence(Qt::Key_Up), QGLViewer::MOVE_CAMERA_UP, QT_TRANSLATE_NOOP("keytable", "moves the camera up")),
        library(QKeySequence(Qt::Key_Down), QGLViewer::MOVE_CAMERA_DOWN, QT_TRANSLATE_NOOP("keytable", "moves the camera down")),
        library(QKeySequence(Qt::Key_Plus), QGLViewer::INCREASE_FLYSPEED,
                QT_TRANSLATE_NOOP("keytable", "makes the arrow keys and flying move the camera faster")),
        library(QKeySequence(Qt::Key_Minus), QGLViewer::DECREASE_FLYSPEED,
                QT_TRANSLATE_NOOP("keytable", "makes the arrow keys and flying move the camera slower")),
        library(QKeySequence(Qt::Key_C), QGLViewer::EDIT_CAMERA, QT_TRANSLATE_NOOP("keytable", "shows or hides the saved camera paths")),
        {QKeySequence(Qt::Key_F1), Owner::Paths, nullptr, -1, tr("F1 ... F12"),
         tr("moves the camera to the position saved under that key, or plays the camera path saved there")},
        {QKeySequence(Qt::ALT + Qt::Key_F1), Owner::Paths, nullptr, -1, tr("Alt+F1 ... Alt+F12"),
         tr("saves the camera position under that key, or adds it to the camera path saved there")},
        {QKeySequence(Qt::ALT + Qt::Key_F1, Qt::Key_F1), Owner::Paths, nullptr, -1,
         tr("Alt+F1 ... Alt+F12, then the same F key"), tr("deletes what is saved under that key")},
    };
}

} // namespace keytable
