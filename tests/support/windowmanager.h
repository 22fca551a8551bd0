#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace testsupport {

// A window manager on this run's X server, when the environment names one
// (QUILLMARK_TEST_WINDOW_MANAGER=openbox): it frames the windows with a
// title bar and borders, as a desktop does. Started with a home of the
// scratch folder's, so that it reads and writes nothing of the user's, and
// ready once it has claimed the screen (its _NET_SUPPORTING_WM_CHECK
// window on the root), which the X server reports as an event.
class WindowManager {
public:
    // Empty when it runs; otherwise why it could not be started.
    QString start(const QString& program)
    {
        const QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty())
            return QStringLiteral("%1 is not installed (tools/dev installs it)").arg(program);
        xcb = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(xcb) != 0)
            return QStringLiteral("the X server cannot be reached");
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data;
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(xcb, xcb_intern_atom(xcb, 0, sizeof name - 1, name), nullptr);
        if (atom == nullptr)
            return QStringLiteral("the X server knows no atoms");
        const xcb_atom_t check = atom->atom;
        std::free(atom);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(xcb, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(xcb);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            environment.insert(QLatin1String(variable), QDir::currentPath());
        environment.remove(QStringLiteral("SESSION_MANAGER"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(path, {QStringLiteral("--sm-disable")});
        if (!process.waitForStarted(10000))
            return QStringLiteral("%1 does not start: %2").arg(program, process.errorString());

        QDeadlineTimer deadline(20000);
        while (!claimed(screen->root, check)) {
            if (process.state() != QProcess::Running)
                return QStringLiteral("%1 ended as it started: %2").arg(program, QString::fromLocal8Bit(process.readAll()).trimmed());
            if (deadline.hasExpired())
                return QStringLiteral("%1 did not claim the screen").arg(program);
            // The next event of the server's, the property's change among them.
            pollfd wait = {xcb_get_file_descriptor(xcb), POLLIN, 0};
            (void)::poll(&wait, 1, int(std::min<qint64>(deadline.remainingTime(), 1000)));
            while (xcb_generic_event_t* event = xcb_poll_for_event(xcb))
                std::free(event);
        }
        return QString();
    }
    ~WindowManager()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000))
                process.kill();
            process.waitForFinished(5000);
        }
        if (xcb != nullptr)
            xcb_disconnect(xcb);
    }
    bool running() const { return process.state() == QProcess::Running; }

private:
    bool claimed(xcb_window_t root, xcb_atom_t check)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            xcb, xcb_get_property(xcb, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool set = reply != nullptr && xcb_get_property_value_length(reply) > 0;
        std::free(reply);
        return set;
    }

    xcb_connection_t* xcb = nullptr;
    QProcess process;
};

// The window manager the environment asks for (none when it names none),
// started and ready; where it cannot start, null and why.
inline std::unique_ptr<WindowManager> startAskedWindowManager(QString* why)
{
    const QString program = qEnvironmentVariable("QUILLMARK_TEST_WINDOW_MANAGER");
    if (program.isEmpty())
        return nullptr;
    auto manager = std::make_unique<WindowManager>();
    *why = manager->start(program);
    if (!why->isEmpty())
        return nullptr;
    return manager;
}

} // namespace testsupport
