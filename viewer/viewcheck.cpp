/*
 * Tests a camera's distance from the scene, then the view's size, then projects the points one by
 * one with matrices computed for that size, returning at the first failure.
 */
#include "viewer/viewcheck.h"

#include <QGLViewer/camera.h>

#include <cmath>

namespace viewcheck {

Sight sight(qglviewer::Camera& camera, const QSize& view, const QVector<qglviewer::Vec>& points)
{
    // Negated so that a NaN distance also counts as too far.
    if (!((camera.position() - camera.sceneCenter()).norm() <= 1e3 * camera.sceneRadius()))
        return Sight::TooFar;
    if (view.isEmpty())
        return Sight::Hidden;
    camera.setScreenWidthAndHeight(view.width(), view.height());
    // No OpenGL to load the matrices into: they are computed.
    camera.computeProjectionMatrix();
    camera.computeModelViewMatrix();
    // A view 800 wide accepts x from -200 to 1000.
    const double marginX = 0.25 * view.width();
    const double marginY = 0.25 * view.height();
    for (const qglviewer::Vec& point : points) {
        const qglviewer::Vec pixel = camera.projectedCoordinatesOf(point);
        const bool inView = std::isfinite(pixel.x) && std::isfinite(pixel.y) && pixel.z > 0.0 && pixel.z < 1.0
                            && pixel.x >= -marginX && pixel.x <= view.width() + marginX && pixel.y >= -marginY
                            && pixel.y <= view.height() + marginY;
        if (!inView)
            return Sight::Hidden;
    }
    // An empty point list also ends here.
    return Sight::Shown;
}

} // namespace viewcheck
