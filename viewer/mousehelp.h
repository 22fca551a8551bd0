#pragma once

#include <QString>
#include <QVector>
#include <Qt>

// What the mouse does in the view, as the help window's Mouse page lists
// it: one row for each of the viewer library's mouse bindings (the ones
// it starts with, which the program keeps), said in the program's words.
namespace mousehelp {

enum class Gesture { Drag, Click, DoubleClick, Wheel };

struct Row {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;            // held down with the button, or Qt::Key(0)
    Qt::MouseButton button; // Qt::NoButton for the wheel
    Gesture gesture;
    QString how;  // the gesture, as the help shows it
    QString what; // what it does in this program
};

// The rows, their texts in the current language.
QVector<Row> rows();

} // namespace mousehelp
