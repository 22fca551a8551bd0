#include "viewer/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

// Writes size bytes to fd, as many calls as it takes; false, with the
// system's reason, when one fails.
bool writeAll(int fd, const char* data, qint64 size, QString* why)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            *why = QString::fromLocal8Bit(std::strerror(written < 0 ? errno : EIO));
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Why a relative path names nothing that can be written, or an empty
// string: the working folder has been deleted while the program ran. The
// toolkit, left without a folder to resolve the name in, would say only
// "Operation not permitted".
QString goneWorkingFolder(const QString& path)
{
    if (path.startsWith(QLatin1Char('/')))
        return {};
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) != nullptr || errno != ENOENT)
        return {};
    // The system still knows the name the folder had.
    const ssize_t length = ::readlink("/proc/self/cwd", buffer, sizeof buffer);
    QString name = length > 0 ? QFile::decodeName(QByteArray(buffer, int(length))) : QStringLiteral(".");
    const QLatin1String deleted(" (deleted)");
    if (name.endsWith(deleted))
        name.chop(deleted.size());
    return tr("the working folder %1 has been deleted").arg(name);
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
        // A path through a regular file names no file either.
        if (errno == ENOENT || errno == ENOTDIR)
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
            return goneWorkingFolder(path);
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

bool makeFolders(const QString& path, QString* error)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    QByteArray folder;
    auto fail = [error, &folder](int number) {
        if (error != nullptr)
            *error = QStringLiteral("%1: %2").arg(QFile::decodeName(folder), QString::fromLocal8Bit(std::strerror(number)));
        return false;
    };
    // Each folder from the root down: stat follows links, so a folder
    // reached through one (a home on another disk) counts as there.
    for (int slash = absolute.indexOf(QLatin1Char('/'), 1); ; slash = absolute.indexOf(QLatin1Char('/'), slash + 1)) {
        folder = QFile::encodeName(slash < 0 ? absolute : absolute.left(slash));
        struct stat status {};
        if (::stat(folder.constData(), &status) != 0) {
            if (errno != ENOENT)
                return fail(errno);
            // Made by someone else meanwhile: looked at again below.
            if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
                return fail(errno);
            if (::stat(folder.constData(), &status) != 0)
                return fail(errno);
        }
        if (!S_ISDIR(status.st_mode))
            return fail(ENOTDIR);
        if (slash < 0)
            return true;
    }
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
    // Whatever fails from here on, the temporary file goes and the old one
    // stays.
    auto abandon = [&](const QString& why) {
        file.cancelWriting();
        return fail(why);
    };
    // The bytes go to the system directly, every write checked. Through
    // the toolkit's buffer a full disk would show only as the file is
    // closed inside commit(), which renames the temporary file over the
    // old one regardless; and after a short write the toolkit loses the
    // system's reason.
    const int fd = file.handle();
    const qint64 half = bytes.size() / 2;
    QString why;
    if (!writeAll(fd, bytes.constData(), half, &why))
        return abandon(why);
    if (faultHook() && !faultHook()(path))
        return abandon(tr("the write was interrupted"));
    if (!writeAll(fd, bytes.constData() + half, bytes.size() - half, &why))
        return abandon(why);
    // Some file systems (NFS among them) tell of a write that could not be
    // stored only when it is flushed to the disk.
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        return abandon(QString::fromLocal8Bit(std::strerror(errno)));
    // The name may have been replaced by a link while the bytes were
    // written: look again just before the rename.
    const QString refusedNow = refusal(path);
    if (!refusedNow.isEmpty())
        return abandon(refusedNow);
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace safefile
