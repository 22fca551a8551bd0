#pragma once

// Telling when a program started by a test first opens a file, through
// inotify: the moment its window has read its state file, say.

#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

// Tells when a file of a folder is first opened.
class OpenWatch {
public:
    explicit OpenWatch(const QString& folder)
        : fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenWatch() { ::close(fd); }
    bool opened(const QString& name)
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                seen |= event->len > 0 && QFile::decodeName(event->name) == name;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return seen;
    }

private:
    const int fd;
    bool seen = false;
};

} // namespace testsupport
