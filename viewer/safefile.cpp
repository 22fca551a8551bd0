#include "viewer/safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace safefile {

namespace {

std::function<bool(const QString&)>& faultHook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("safefile", text);
}

} // namespace

Reading read(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error)
{
    auto refuse = [error](const QString& why) {
        if (error != nullptr)
            *error = why;
        return Reading::Refused;
    };
    bytes->clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Reading::Missing;
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return refuse(S_ISDIR(status.st_mode) ? tr("it is a folder") : tr("it is not a regular file"));
    }
    const QString tooLarge = tr("it is larger than %L1 bytes").arg(maxBytes);
    if (status.st_size > maxBytes) {
        ::close(fd);
        return refuse(tooLarge);
    }
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            bytes->clear();
            return refuse(why);
        }
        if (got == 0)
            break;
        bytes->append(buffer, int(got));
        // The file may grow while it is read.
        if (bytes->size() > maxBytes) {
            ::close(fd);
            bytes->clear();
            return refuse(tooLarge);
        }
    }
    ::close(fd);
    return Reading::Read;
}

QString refusal(const QString& path)
{
    // lstat, not stat: the name itself must be looked at, not what a link
    // points to.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno == ENOENT)
            return {};
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (S_ISLNK(status.st_mode))
        return tr("it is a symbolic link");
    if (S_ISDIR(status.st_mode))
        return tr("it is a folder");
    if (!S_ISREG(status.st_mode))
        return tr("it is not a regular file");
    return {};
}

void setFaultHook(std::function<bool(const QString& path)> hook)
{
    faultHook() = std::move(hook);
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error != nullptr)
            *error = why;
        return false;
    };
    const QString refused = refusal(path);
    if (!refused.isEmpty())
        return fail(refused);

    QSaveFile file(path);
    // Never write in place: a file that cannot be replaced atomically is
    // left alone rather than truncated.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const qint64 half = bytes.size() / 2;
    if (file.write(bytes.constData(), half) != half)
        return fail(file.errorString());
    if (faultHook() && !faultHook()(path)) {
        file.cancelWriting();
        return fail(tr("the write was interrupted"));
    }
    if (file.write(bytes.constData() + half, bytes.size() - half) != bytes.size() - half)
        return fail(file.errorString());
    // The name may have been replaced by a link while the bytes were
    // written: look again just before the rename.
    const QString refusedNow = refusal(path);
    if (!refusedNow.isEmpty()) {
        file.cancelWriting();
        return fail(refusedNow);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace safefile
