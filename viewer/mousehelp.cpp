/*
 * Builds a table that pairs each mouse gesture, in machine-readable form, with two sentences for
 * the user. The table is written out by hand: the texts are not derived from the modifier, key,
 * button and gesture beside them, and nothing here sets up or reads a binding. Each entry passes
 * through one helper that looks its English texts up in the installed translations. No state is
 * kept between calls, so the result depends only on the language in force at the time.
 */
#include "viewer/mousehelp.h"

#include <QCoreApplication>

namespace mousehelp {

namespace {

// Takes the two texts as untranslated English and looks them up when called. The lookup key is the
// context plus the exact English wording, so rewording a sentence in the table detaches it from
// its existing translation until the translation files are updated. With no match, Qt returns the
// English text itself.
Row row(Qt::KeyboardModifiers modifiers, Qt::Key key, Qt::MouseButton button, Gesture gesture, const char* how,
        const char* what)
{
    // The values fill Row by position, so their order must follow the order of its fields. The
    // context string must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookups would
    // miss.
    return {modifiers, key, button, gesture, QCoreApplication::translate("mousehelp", how),
            QCoreApplication::translate("mousehelp", what)};
}

// Zero is not one of Qt's named keys, hence the cast. The constant is private to this file; code
// elsewhere recognises a row without a held key by comparing with Qt::Key(0).
constexpr Qt::Key kNoKey = Qt::Key(0);

} // namespace

// Builds a new vector on every call. Rows already handed out keep the language they were made in,
// so after a language change the caller has to ask again.
QVector<Row> rows()
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // QT_TRANSLATE_NOOP only marks a literal for Qt's text extraction and leaves it in English;
    // row() does the translating, since the extraction tool cannot see texts passed to it as
    // variables. Modifiers, key, button and gesture together tell rows apart: the left button
    // without modifiers appears as a plain drag, a drag with R held, a click with Z held and a
    // double-click. A changed binding therefore needs both its fields and its wording edited.
    return {
        // The view.
        row(none, kNoKey, Qt::LeftButton, Gesture::Drag, QT_TRANSLATE_NOOP("mousehelp", "Drag with the left button"),
            QT_TRANSLATE_NOOP("mousehelp", "turns the view around its pivot, the middle of the scene unless you set another (not with Force 2D)")),
        row(none, kNoKey, Qt::RightButton, Gesture::Drag, QT_TRANSLATE_NOOP("mousehelp", "Drag with the right button"),
            QT_TRANSLATE_NOOP("mousehelp", "moves the view sideways and up and down")),
        row(none, kNoKey, Qt::MiddleButton, Gesture::Drag, QT_TRANSLATE_NOOP("mousehelp", "Drag with the middle button"),
            QT_TRANSLATE_NOOP("mousehelp", "zooms in and out")),
        row(none, kNoKey, Qt::NoButton, Gesture::Wheel, QT_TRANSLATE_NOOP("mousehelp", "Turn the mouse wheel"),
            QT_TRANSLATE_NOOP("mousehelp", "zooms in and out")),
        row(none, Qt::Key_R, Qt::LeftButton, Gesture::Drag,
            QT_TRANSLATE_NOOP("mousehelp", "Hold the R key and drag with the left button"),
            QT_TRANSLATE_NOOP("mousehelp", "turns the view about your line of sight (not with Force 2D)")),
        row(shift, kNoKey, Qt::MiddleButton, Gesture::Drag, QT_TRANSLATE_NOOP("mousehelp", "Shift + drag with the middle button"),
            QT_TRANSLATE_NOOP("mousehelp", "draws a rectangle and zooms in on it")),
        row(shift, kNoKey, Qt::RightButton, Gesture::Click, QT_TRANSLATE_NOOP("mousehelp", "Shift + click with the right button"),
            QT_TRANSLATE_NOOP("mousehelp", "makes the point under the mouse the pivot the view turns around; in empty space, the middle of the scene again")),
        row(none, Qt::Key_Z, Qt::LeftButton, Gesture::Click,
            QT_TRANSLATE_NOOP("mousehelp", "Hold the Z key and click with the left button"),
            QT_TRANSLATE_NOOP("mousehelp", "zooms in on the point under the mouse")),
        row(none, Qt::Key_Z, Qt::RightButton, Gesture::Click,
            QT_TRANSLATE_NOOP("mousehelp", "Hold the Z key and click with the right button"),
            QT_TRANSLATE_NOOP("mousehelp", "zooms out to show the whole scene")),
        row(none, kNoKey, Qt::LeftButton, Gesture::DoubleClick, QT_TRANSLATE_NOOP("mousehelp", "Double-click with the left button"),
            QT_TRANSLATE_NOOP("mousehelp", "squares the view up with the nearest of the world axes")),
        row(none, kNoKey, Qt::MiddleButton, Gesture::DoubleClick,
            QT_TRANSLATE_NOOP("mousehelp", "Double-click with the middle button"),
            QT_TRANSLATE_NOOP("mousehelp", "shows the whole scene")),
        row(none, kNoKey, Qt::RightButton, Gesture::DoubleClick,
            QT_TRANSLATE_NOOP("mousehelp", "Double-click with the right button"),
            QT_TRANSLATE_NOOP("mousehelp", "brings the middle of the scene to the middle of the view")),
        // The control points.
        row(shift, kNoKey, Qt::LeftButton, Gesture::Click, QT_TRANSLATE_NOOP("mousehelp", "Shift + click with the left button"),
            QT_TRANSLATE_NOOP("mousehelp", "on a control point (a small red sphere), selects or unselects it; in empty space, unselects all")),
        row(ctrl, kNoKey, Qt::RightButton, Gesture::Drag, QT_TRANSLATE_NOOP("mousehelp", "Ctrl + drag with the right button"),
            QT_TRANSLATE_NOOP("mousehelp", "moves the selected control points; the curve follows them")),
        row(ctrl, kNoKey, Qt::LeftButton, Gesture::Drag, QT_TRANSLATE_NOOP("mousehelp", "Ctrl + drag with the left button"),
            QT_TRANSLATE_NOOP("mousehelp", "turns the selected control points around their centre (not with Force 2D)")),
        row(ctrl, kNoKey, Qt::MiddleButton, Gesture::Drag, QT_TRANSLATE_NOOP("mousehelp", "Ctrl + drag with the middle button"),
            QT_TRANSLATE_NOOP("mousehelp", "moves the selected control points towards you or away from you (not with Force 2D)")),
        row(ctrl, kNoKey, Qt::NoButton, Gesture::Wheel, QT_TRANSLATE_NOOP("mousehelp", "Ctrl + turn the mouse wheel"),
            QT_TRANSLATE_NOOP("mousehelp", "moves the selected control points towards you or away from you (not with Force 2D)")),
        row(ctrl, Qt::Key_R, Qt::LeftButton, Gesture::Drag,
            QT_TRANSLATE_NOOP("mousehelp", "Ctrl + hold the R key and drag with the left button"),
            QT_TRANSLATE_NOOP("mousehelp", "turns the selected control points about your line of sight (not with Force 2D)")),
        row(ctrl, kNoKey, Qt::LeftButton, Gesture::DoubleClick,
            QT_TRANSLATE_NOOP("mousehelp", "Ctrl + double-click with the left button"),
            QT_TRANSLATE_NOOP("mousehelp", "turns the selected control points so that their frame lines up with the view")),
        row(ctrl, kNoKey, Qt::RightButton, Gesture::DoubleClick,
            QT_TRANSLATE_NOOP("mousehelp", "Ctrl + double-click with the right button"),
            QT_TRANSLATE_NOOP("mousehelp", "moves the selected control points to the middle of the view")),
    };
}

} // namespace mousehelp
