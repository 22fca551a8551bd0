#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Reading a file that is outside input: only a regular file, opened
// without blocking (a FIFO under that name would otherwise hold the program
// until some other program writes to it), and never more than a limit.
//
// Writing a file the user may care about, so that no failure can cost them
// the file they had: the bytes go to a temporary file beside the target,
// which replaces it only once it is complete and flushed. A name that is a
// symbolic link, or anything but a regular file, is never written to or
// replaced: a link would redirect the write somewhere else, and renaming
// over a FIFO or a device would destroy what stands there.
namespace safefile {

enum class Reading { Read, Missing, Refused };

// Reads the file at path into bytes: Missing when there is no file of that
// name, Refused (error, when given, says why) when it is not a regular
// file, cannot be read, or holds more than maxBytes.
Reading read(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error = nullptr);

// Writes bytes to path. On failure the file at path is as it was, and
// error (when given) says why in a few words: for a full disk, the
// system's reason, found as the bytes are written.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Why path cannot be written to, or an empty string when it can: it does
// not exist yet, or it is a regular file (not a link). A relative path in
// a working folder that has been deleted cannot be written to either.
QString refusal(const QString& path);

// Makes the folder at path, and every folder above it that is missing,
// each new one readable by its owner only (mode 0700), as the user's
// state folders are made; folders that are there are left as they are.
// False, and error (when given) the folder and the system's reason
// ("/home/ann/.local: Not a directory"), when one cannot be made or
// something other than a folder stands in the way.
bool makeFolders(const QString& path, QString* error = nullptr);

// For tests: called after the first half of the bytes has reached the
// temporary file; returning false makes the write fail there, as a full
// disk or a killed process would. An empty function removes the hook.
void setFaultHook(std::function<bool(const QString& path)> hook);

} // namespace safefile
