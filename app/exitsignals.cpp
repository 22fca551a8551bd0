/*
 * Turns SIGTERM, SIGINT and SIGHUP into a plain call on the Qt event loop. The handler and the
 * notifier share one socket pair in a file-wide array, since a signal handler is passed no context
 * of its own.
 */
#include "app/exitsignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace exitsignals {

namespace {

int pipeEnds[2] = {-1, -1};

void handle(int signal)
{
    const char byte = char(signal);
    // Nothing but a write is safe here.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

} // namespace

bool install(QObject* parent, std::function<void()> onSignal)
{
    if (pipeEnds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0)
        return false;
    auto* notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [onSignal = std::move(onSignal)] {
        char byte = 0;
        // One byte is taken per activation, so 15 followed by 2 gives two calls of onSignal; the
        // number itself is not used.
        [[maybe_unused]] const ssize_t got = ::read(pipeEnds[1], &byte, 1);
        onSignal();
    });
    struct sigaction action {};
    action.sa_handler = handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        if (::sigaction(signal, &action, nullptr) != 0)
            return false;
    }
    return true;
}

} // namespace exitsignals
