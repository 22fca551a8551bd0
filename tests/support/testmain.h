#pragma once

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace testsupport {

// The viewer reads and writes "StateFile.xml" in the current directory:
// every GUI test program runs in a scratch directory of its own, so the
// developer's file is never touched and no test sees another's.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        if (!directory.isValid() || !QDir::setCurrent(directory.path()))
            qFatal("cannot enter a scratch directory");
    }
    QString path() const { return directory.path(); }

private:
    QTemporaryDir directory;
};

// A modal box waits for a click that never comes on a bare X server: end the
// run with its text instead of hanging until the test times out.
class ModalWatchdog : public QObject {
public:
    ModalWatchdog()
    {
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                qFatal("a modal window appeared: %s", qPrintable(modal->windowTitle()));
        });
        timer.start();
    }

private:
    QTimer timer;
};

inline void prepareEnvironment()
{
    // Render like CI, on Mesa's software rasteriser, on a machine with a GPU too.
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
}

} // namespace testsupport

#define QUILLMARK_GUI_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char** argv)                                                               \
    {                                                                                             \
        testsupport::prepareEnvironment();                                                        \
        /* The user's own settings are never read or written by a test. */                       \
        QStandardPaths::setTestModeEnabled(true);                                                 \
        QApplication application(argc, argv);                                                     \
        /* Closing a window (Esc does) must not end the test program's loops. */                 \
        application.setQuitOnLastWindowClosed(false);                                             \
        testsupport::ScratchDirectory scratch;                                                    \
        /* Nor does one see another's: test programs run side by side. */                        \
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());         \
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.path());            \
        /* Nor the last scene, saved in the state folder when a window closes. */                 \
        qputenv("XDG_STATE_HOME", scratch.path().toLocal8Bit());                                  \
        testsupport::ModalWatchdog watchdog;                                                      \
        TestClass test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                   \
    }
