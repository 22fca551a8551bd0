#pragma once

#include "viewer/jviewer.h"

#include <QApplication>
#include <QGLViewer/camera.h>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

// Real mouse input for the tests.
namespace testsupport {

// The pixel of the viewer at which a world point is drawn.
inline QPoint pixelOf(JViewer* viewer, const qglviewer::Vec& world)
{
    const qglviewer::Vec p = viewer->camera()->projectedCoordinatesOf(world);
    return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
}

// Moves the mouse with button held: QTest::mouseMove would drop it.
inline void moveHeld(QWidget* widget, const QPoint& to, Qt::MouseButton button,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, button, modifiers);
    QApplication::sendEvent(widget, &move);
}

// Press, move in steps with the button held, release.
inline void drag(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& from,
                 const QPoint& to, int steps = 10)
{
    QTest::mousePress(widget, button, modifiers, from);
    for (int step = 1; step <= steps; ++step)
        moveHeld(widget, from + (to - from) * step / steps, button, modifiers);
    QTest::mouseRelease(widget, button, modifiers, to);
}

} // namespace testsupport
