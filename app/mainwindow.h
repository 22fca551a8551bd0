#pragma once

class QWidget;

namespace mainwindow {

// Makes window the application's main window: once it has been closed the
// event loop ends, whatever other top-level windows (the help window) are
// still open.
void quitWhenClosed(QWidget* window);

} // namespace mainwindow
