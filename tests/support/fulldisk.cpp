// Preloaded into a test and the programs it starts: a disk that is full
// for the files of some folders only, failing the real write(2) as the
// kernel does. A regular file directly in a folder whose name is
// "full-disk.N" cannot grow past N bytes: a write that would take it past
// stores what fits and returns that count, the next one fails with ENOSPC.
// Every other descriptor is written to as usual.
//
// The program's own signal handler writes, so everything here is safe in
// one: system calls only, no allocation, errno as it was on success.
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

const char kMarker[] = "full-disk.";

// How many bytes the file behind fd may hold, or -1 when its disk is not
// full.
long long room(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    char link[32] = "/proc/self/fd/";
    std::size_t at = sizeof "/proc/self/fd/" - 1;
    char digits[12];
    int count = 0;
    for (unsigned value = unsigned(fd); count == 0 || value != 0; value /= 10)
        digits[count++] = char('0' + value % 10);
    while (count > 0)
        link[at++] = digits[--count];
    link[at] = '\0';
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path);
    if (length <= 0)
        return -1;
    // The folder's name lies between the last two slashes.
    ssize_t end = length - 1;
    while (end >= 0 && path[end] != '/')
        --end;
    ssize_t begin = end - 1;
    while (begin >= 0 && path[begin] != '/')
        --begin;
    ++begin;
    const ssize_t markerLength = ssize_t(sizeof kMarker - 1);
    if (end - begin <= markerLength)
        return -1;
    for (ssize_t i = 0; i < markerLength; ++i) {
        if (path[begin + i] != kMarker[i])
            return -1;
    }
    long long bytes = 0;
    for (ssize_t i = begin + markerLength; i < end; ++i) {
        if (path[i] < '0' || path[i] > '9')
            return -1;
        bytes = bytes * 10 + (path[i] - '0');
    }
    return bytes;
}

// Where a write(2) to fd puts its bytes.
long long position(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    struct stat status {};
    if (flags >= 0 && (flags & O_APPEND) != 0 && ::fstat(fd, &status) == 0)
        return status.st_size;
    const off_t here = ::lseek(fd, 0, SEEK_CUR);
    return here < 0 ? 0 : here;
}

// How many of size bytes at offset fit below limit; -1, with errno
// ENOSPC, when none do.
long long fitting(long long limit, long long offset, std::size_t size)
{
    if (size == 0)
        return 0;
    if (offset >= limit) {
        errno = ENOSPC;
        return -1;
    }
    return limit - offset < (long long)size ? limit - offset : (long long)size;
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* data, std::size_t size)
{
    const int saved = errno;
    const long long limit = room(fd);
    if (limit >= 0) {
        const long long allowed = fitting(limit, position(fd), size);
        if (allowed < 0)
            return -1;
        size = std::size_t(allowed);
    }
    errno = saved;
    return ::syscall(SYS_write, fd, data, size);
}

ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset)
{
    const int saved = errno;
    const long long limit = room(fd);
    if (limit >= 0) {
        const long long allowed = fitting(limit, offset, size);
        if (allowed < 0)
            return -1;
        size = std::size_t(allowed);
    }
    errno = saved;
    return ::syscall(SYS_pwrite64, fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, std::size_t size, off_t offset)
{
    return pwrite(fd, data, size, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int count)
{
    const int saved = errno;
    if (room(fd) < 0) {
        errno = saved;
        return ::syscall(SYS_writev, fd, parts, count);
    }
    // Part by part, as far as they fit: a short count, as the kernel gives.
    ssize_t total = 0;
    for (int i = 0; i < count; ++i) {
        const ssize_t written = write(fd, parts[i].iov_base, parts[i].iov_len);
        if (written < 0)
            return total > 0 ? total : -1;
        total += written;
        if (std::size_t(written) < parts[i].iov_len)
            break;
    }
    return total;
}

} // extern "C"
