#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <functional>

#include <QGLViewer/vec.h>

// Reading and repairing the viewer library's state file before it is
// applied.
//
// The file is outside input: anyone may have put anything under its name.
// Reading is bounded (size, depth, number of elements), takes only a
// regular file and never blocks, and parses once, without recursion. The
// library would apply whatever the file says (nan and inf, a camera that
// looks away from the scene, a window larger than any screen, a request
// for stereo display, which makes it wait on a modal box), so each value
// that would not give a usable view is replaced by the viewer's own value
// for it, as the library would write it (the viewer's state before the
// restore, i.e. the library's defaults); every sound value is kept.
namespace statefile {

constexpr qint64 kMaxBytes = 1024 * 1024; // a state file is a few kilobytes
constexpr int kMaxDepth = 16;              // the library writes 5 levels
constexpr int kMaxElements = 2000;         // the library writes about 15, more with camera paths
constexpr int kMaxAttributes = 64;         // on one element; the library writes at most 7
constexpr int kPathKeys = 12;              // camera paths are played by F1 ... F12

struct Reading {
    enum Status {
        Missing, // no file of that name: nothing to say
        Refused, // not used at all (not a regular file, too large, not XML, too deep, too many attributes...)
        Damaged, // XML that breaks off or goes wrong: what came before is used
        Read,
    };
    Status status = Missing;
    QDomDocument document; // for Read and Damaged
    QString problem;       // for Refused and Damaged: why, in a few words
};

// Reads the file at path.
Reading read(const QString& path);
// Parses the bytes of a state file.
Reading parse(const QByteArray& bytes);

struct Context {
    QDomElement defaults;          // the viewer's current state, QGLViewer::domElement()
    QList<QRect> screens;          // the screens' available areas, where a window may be placed
    QSize smallestWindow;          // the window's own minimum size
    QSize view;                    // the view's size, for the camera check
    QVector<qglviewer::Vec> scene; // points that the camera must show
};

// Repairs root in place and describes each value it replaced or left
// out, one entry each ("Camera/Parameters fieldOfView=\"inf\" by
// \"0.785398\""), every part taken from the file made safe for a line of
// text (safetext::value).
//
// Besides the values that would not give a usable view, camera paths
// (Camera/KeyFrameInterpolator, played by F1 ... F12) are checked as the
// library would play them: a path under an index no key plays, or with
// no usable key frame, is left out; a key frame whose position,
// orientation or time is not finite, or whose time does not come after
// the previous one's, is left out; a speed, period or time out of bounds
// is replaced by the library's own value; a loop is played only when it
// has two key frames at different times and each step of the timer is
// shorter than half the path (otherwise the library reads past its
// last key frame). The mouse sensitivities are clamped to a usable range
// (sensitivityRange()).
QStringList repair(QDomElement& root, const Context& context);

// The range a mouse sensitivity of the camera's frame is clamped to
// (ManipulatedParameters rotSens, transSens, spinSens, wheelSens,
// zoomSens): false for any other attribute.
bool sensitivityRange(const QString& attribute, double* low, double* high);

// A name beside path that no file has yet, to keep a rejected file under:
// path.bad, or path.bad.1, path.bad.2, ... when that is taken.
QString keepingName(const QString& path);

// Keeps the rejected file at path beside itself, under keepingName(path),
// and says how in *said. It is renamed there, whatever its size, so that
// nothing is read or written. Where it cannot be renamed, it is copied,
// at most its first kMaxBytes, the copy given the file's time of change;
// and not copied again when an earlier copy (path.bad, path.bad.1, ...)
// has the size and time of change that this copy would have, as after a
// start whose save failed. False when it could be kept neither way.
bool keep(const QString& path, QString* said);

// The program's own folder in the user's state folder, where the last
// scene is kept, and StateFile.xml when the program is started from the
// desktop's menu: $XDG_STATE_HOME/quillmark, or ~/.local/state/quillmark
// where XDG_STATE_HOME is unset, empty or not an absolute path. It may
// not exist yet.
QString userFolder();

// For tests: called before each rename that keep() tries; returning false
// makes it fail, as in a folder where only the file's owner may rename
// it. An empty function removes the hook.
void setRenameHook(std::function<bool(const QString& from, const QString& to)> hook);

} // namespace statefile
