#pragma once

#include <QKeySequence>
#include <QString>
#include <QVector>

// The program's one table of keys. Each key has exactly one owner: a menu
// action of the main window, or one of the viewer library's own keyboard
// actions. The main window gives the actions their shortcuts from it,
// binds the library's keys from it and clears every other library binding,
// and the help window lists it, so what the help says is what the keys do.
namespace keytable {

enum class Owner {
    Menu,     // a QAction of the main window, found by its object name
    Library,  // a QGLViewer::KeyboardAction
    Paths,    // the library's camera path keys, F1 to F12 (listed, not bound here)
};

struct Entry {
    QKeySequence keys;
    Owner owner;
    const char* action;   // Menu: the QAction's object name
    int libraryAction;    // Library: the QGLViewer::KeyboardAction
    QString keyName;      // as the help shows the key
    QString description;  // what the key does in this program
};

// The table, its texts in the current language.
QVector<Entry> entries();

} // namespace keytable
