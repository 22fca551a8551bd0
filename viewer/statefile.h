#pragma once

#include <QDomElement>
#include <QList>
#include <QRect>
#include <QStringList>

// Repairing the viewer library's state file before it is applied.
//
// The library applies whatever the file says: nan and inf camera values,
// a zero orientation, a window of size 0 or far off every screen, and a
// request for stereo display, which this viewer cannot give and which
// makes the library wait on a modal box. Each value that is unusable is
// replaced by the viewer's own value for it, as the library would write it
// (the viewer's state before the restore, i.e. the library's defaults);
// every sound value is kept.
namespace statefile {

struct Context {
    QDomElement defaults;  // the viewer's current state, QGLViewer::domElement()
    QList<QRect> screens;  // where a restored window may be placed
};

// Repairs root in place and describes each value it replaced, one entry
// each ("Camera/Parameters fieldOfView=\"inf\"").
QStringList repair(QDomElement& root, const Context& context);

} // namespace statefile
