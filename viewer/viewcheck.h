#pragma once

#include <QSize>
#include <QVector>

#include <QGLViewer/vec.h>

namespace qglviewer {
class Camera;
} // namespace qglviewer

// Whether a camera shows the scene: the one check that a camera read from
// outside (the state file's, a scene's) must pass before it is used, so
// that no file can leave the view blank.
namespace viewcheck {

enum class Sight {
    Shown,
    TooFar, // more than 1000 scene radii from the scene's centre
    Hidden, // a point behind the camera, beyond its depth range, or out of the view
};

// camera placed, aimed and set up (type, field of view, scene radius and
// centre) as it would be used, in a view of the given size. A point is in
// view when it projects into the view widened by a quarter of its size on
// every side: the window the camera was saved from may have had another
// shape, which shows a little more or less at the sides.
Sight sight(qglviewer::Camera& camera, const QSize& view, const QVector<qglviewer::Vec>& points);

} // namespace viewcheck
