#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVector>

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

struct Reading {
    enum Status {
        Missing, // no file of that name: nothing to say
        Refused, // not used at all (not a regular file, too large, not XML, too deep...)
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

// Repairs root in place and describes each value it replaced, one entry
// each ("Camera/Parameters fieldOfView=\"inf\"").
QStringList repair(QDomElement& root, const Context& context);

// A name beside path that no file has yet, to keep a rejected file under:
// path.bad, or path.bad.1, path.bad.2, ... when that is taken.
QString keepingName(const QString& path);

} // namespace statefile
