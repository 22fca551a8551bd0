/*
 * Turns a command line into one picture file, with a hidden X server in place of a screen. parse()
 * needs no display; startServer() forks Xvfb and passes its number on through the environment,
 * which the toolkit reads when the application object is made. Only then can run() build the main
 * window, wait for its viewer to start, load the scene and save the picture. Faults come back as
 * text through why, or as run()'s exit status.
 */
#include "app/render.h"

#include "app/mainwindow.h"
#include "app/savepicture.h"
#include "viewer/safetext.h"
#include "viewer/jviewer.h"

#include <QDir>
#include <QOpenGLContext>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace render {

namespace {

// Xvfb's process id, -1 until startServer() forks; it is used again only to end and reap a server
// that gave no display number.
pid_t server = -1;

// Runs the event loop until ready() holds, for at most milliseconds.
template <typename Ready>
bool waitUntil(Ready ready, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // wait of 0.
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() leaves deferred deletions queued, so objects given to deleteLater()
        // would pile up during the wait without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The second test avoids a needless 5 ms sleep; ready() may thus run twice a round and
        // should have no side effects.
        if (!ready())
            QThread::msleep(5);
    }
    return true;
}

} // namespace

bool requested(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("--render"));
}

// Collects into a local Request and copies it out only at the end, so a refused command line
// leaves *request as it was. An option given twice keeps its last value.
bool parse(const QStringList& arguments, Request* request, QString* why)
{
    Request r;
    QStringList rest;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--render") || a == QLatin1String("--size")) {
            if (i + 1 >= arguments.size()) {
                *why = QStringLiteral("%1 needs a value").arg(a);
                return false;
            }
            // The next argument is taken whatever it looks like: after --render, even "--white"
            // becomes the file name.
            const QString value = arguments[++i];
            if (a == QLatin1String("--render")) {
                r.output = value;
                continue;
            }
            // At most six digits keep toInt() from overflowing. "800x600" gives 800 and 600; no
            // match gives 0 for both, which the range test below refuses.
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d{1,6})x(\\d{1,6})$")).match(value);
            const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
            const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
            if (w < 1 || h < 1 || w > JViewer::kLargestPictureSide || h > JViewer::kLargestPictureSide) {
                *why = QStringLiteral("--size takes WIDTHxHEIGHT, each from 1 to %1 (pixels, or a figure's points), not \"%2\"")
                           .arg(JViewer::kLargestPictureSide)
                           .arg(value);
                return false;
            }
            r.size = QSize(w, h);
        } else if (a == QLatin1String("--white")) {
            r.white = true;
        } else if (a == QLatin1String("--no-readout")) {
            r.readout = false;
        } else if (a == QLatin1String("--xdg-state")) {
            // Where the state file is kept: a picture reads and writes none.
        } else if (a.startsWith(QLatin1Char('-'))) {
            *why = QStringLiteral("unknown option %1").arg(a);
            return false;
        } else {
            rest << a;
        }
    }
    if (r.output.isEmpty()) {
        *why = QStringLiteral("--render needs the picture's file name");
        return false;
    }
    if (rest.size() != 1) {
        *why = QStringLiteral("--render needs exactly one scene file, FILE.quillmark");
        return false;
    }
    r.scene = rest.first();
    *request = r;
    return true;
}

bool startServer(QString* why)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        *why = QStringLiteral("--render needs Xvfb, the virtual X server (Debian package xvfb)");
        return false;
    }
    int ends[2];
    // Both ends close on exec; the child lifts that flag from the write end alone, so Xvfb
    // inherits just that end of the pipe.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        *why = QStringLiteral("cannot start Xvfb: no pipe");
        return false;
    }
    // Built before the fork, so that the child allocates nothing between fork() and execl().
    const QByteArray program = QFile::encodeName(xvfb);
    const QByteArray fd = QByteArray::number(ends[1]);
    server = ::fork();
    if (server == 0) {
        // The child: Xvfb writes the display it took to the pipe's end,
        // and ends with this program, whichever way it ends: the program's
        // own connections (the toolkit's, GLX's, freeglut's) are then gone
        // first, and none of them sees its server vanish.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl() took hold, no signal would come; a parent id of 1
        // shows that the child is already orphaned.
        if (::getppid() == 1)
            ::_exit(1);
        ::fcntl(ends[1], F_SETFD, 0);
        ::close(ends[0]);
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 0);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::execl(program.constData(), "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1920x1080x24",
                "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    if (server < 0) {
        ::close(ends[0]);
        *why = QStringLiteral("cannot start Xvfb");
        return false;
    }
    QByteArray number;
    pollfd wait{ends[0], POLLIN, 0};
    // Xvfb sends its number and a newline: "99\n" becomes DISPLAY ":99". The 10 seconds apply to
    // each byte, not to the whole. The parent has closed its write end, so when the child exits
    // early read() returns 0 and the loop stops at once.
    while (!number.endsWith('\n') && ::poll(&wait, 1, 10000) > 0) {
        char c = 0;
        if (::read(ends[0], &c, 1) != 1)
            break;
        number.append(c);
    }
    ::close(ends[0]);
    // Digits without the newline may be cut short and count as a failure; waitpid() then reaps the
    // child, leaving no zombie.
    if (!number.endsWith('\n')) {
        ::kill(server, SIGTERM);
        ::waitpid(server, nullptr, 0);
        *why = QStringLiteral("Xvfb did not start");
        return false;
    }
    ::setenv("DISPLAY", (":" + number.trimmed()).constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}


int run(const Request& request)
{
    MainWindow window;
    JViewer* viewer = window.viewer();
    // Set before show(), so that it already holds when the viewer's init() runs during the wait.
    viewer->setStateFileUsed(false);
    window.show();
    // The viewer starts (its init()) once its window is exposed.
    const bool started = waitUntil(
        [&] {
            // The window handle is null until the native window exists, so it is tested first; the
            // first control point is the sign that init() has run.
            return window.windowHandle() != nullptr && window.windowHandle()->isExposed()
                   && viewer->controlPoints[0] != nullptr;
        },
        10000);
    if (!started || viewer->context() == nullptr || !viewer->context()->isValid()) {
        safetext::say(QStringLiteral("no OpenGL context to draw with"));
        return 1;
    }
    QString why;
    if (!window.openScene(request.scene, &why)) {
        safetext::say(QStringLiteral("%1 cannot be opened: %2").arg(safetext::value(request.scene), why));
        return 1;
    }
    if (!picturefile::save(viewer, picturefile::withDefaultSuffix(request.output), request.size, request.white,
                           request.readout, &why)) {
        // Names the output as typed: for "fig" the file tried was "fig.png".
        safetext::say(QStringLiteral("%1 cannot be written: %2").arg(safetext::value(request.output), why));
        return 1;
    }
    return 0;
}

} // namespace render
