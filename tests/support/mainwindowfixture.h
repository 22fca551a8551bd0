#pragma once

#include "app/mainwindow.h"
#include "app/viewerinterface.h"
#include "viewer/jviewer.h"

#include <QApplication>
#include <QObject>
#include <QOpenGLContext>
#include <QTest>

namespace testsupport {

// Shows the program's window, waits until its viewer has an OpenGL
// context and has run init(), and makes it the active window: a bare X
// server has no window manager to activate it, and without that no
// shortcut fires.
inline bool showMainWindow(MainWindow& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.fitToScreen();
    QApplication::setActiveWindow(&window);
    JViewer* viewer = window.viewer();
    (void)QTest::qWaitFor([viewer] { return viewer->controlPoints[0] != nullptr; }, 5000);
    return viewer->controlPoints[0] != nullptr && viewer->context() != nullptr && viewer->context()->isValid();
}

} // namespace testsupport

#define SHOW_MAIN_WINDOW(window) QVERIFY2(testsupport::showMainWindow(window), "the viewer got no OpenGL context")

namespace testsupport {

// A test class whose every test function gets a program window of its own,
// shown, active and with its viewer started, and destroys it afterwards.
// A test class may add to init() and cleanup() by defining its own and
// calling these.
class MainWindowFixture : public QObject {
    Q_OBJECT

protected Q_SLOTS:
    void init()
    {
        window = new MainWindow;
        SHOW_MAIN_WINDOW(*window);
        viewer = window->viewer();
        form = window->form();
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
        viewer = nullptr;
        form = nullptr;
    }

protected:
    MainWindow* window = nullptr;
    JViewer* viewer = nullptr;
    ViewerInterface* form = nullptr;
};

} // namespace testsupport
