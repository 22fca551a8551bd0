#pragma once

#include "viewer/jviewer.h"

#include <QApplication>
#include <QGLViewer/camera.h>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointF>
#include <QSlider>
#include <QWheelEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <cmath>

// Real mouse input for the tests, and what the viewer shows under it.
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

// Share of the curve's sample points at which the viewer's rendered frame
// shows something else than the background: the curve is on screen.
inline double visibleShareOfCurve(JViewer* viewer)
{
    const QImage frame = viewer->grabFramebuffer();
    if (frame.isNull())
        return 0.0;
    const QColor background = viewer->backgroundColor();
    const double ratio = viewer->devicePixelRatioF();
    int seen = 0;
    int total = 0;
    for (double t = 0.02; t < 1.0; t += 0.04) {
        const qglviewer::Vec pixel = viewer->camera()->projectedCoordinatesOf(viewer->curvePoint(t));
        ++total;
        bool found = false;
        for (int dx = -2; dx <= 2 && !found; ++dx) {
            for (int dy = -2; dy <= 2 && !found; ++dy) {
                const QPoint p(int(pixel.x * ratio) + dx, int(pixel.y * ratio) + dy);
                found = frame.rect().contains(p) && QColor(frame.pixel(p)) != background;
            }
        }
        seen += found ? 1 : 0;
    }
    return double(seen) / total;
}

// The pixel at which the cursor's point is drawn, for the camera as it
// stands now, not as the last frame drew.
inline QPointF cursorPixel(JViewer* viewer)
{
    viewer->camera()->computeProjectionMatrix();
    viewer->camera()->computeModelViewMatrix();
    const qglviewer::Vec p = viewer->camera()->projectedCoordinatesOf(viewer->currentCurve()->pointAtCursor(viewer->alpha));
    return QPointF(p.x, p.y);
}

// Where the vertices of the curve's polyline are drawn in the view: the
// box of their pixels, and how many fall outside the view (or outside the
// camera's depth range).
struct CurveOnScreen {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    int vertices = 0;
    int outside = 0;
    double span() const { return std::max(right - left, bottom - top); }
};

inline CurveOnScreen curveOnScreen(JViewer* viewer)
{
    CurveOnScreen seen;
    // The camera's matrices as it stands now, not as the last frame drew.
    viewer->camera()->computeProjectionMatrix();
    viewer->camera()->computeModelViewMatrix();
    for (int i = 0; i <= geometry::kPolylineSteps; ++i) {
        const qglviewer::Vec p = viewer->currentCurve()->pointAtCursor(double(i) / geometry::kPolylineSteps);
        if (!geometry::isFinite(p))
            continue;
        const qglviewer::Vec s = viewer->camera()->projectedCoordinatesOf(p);
        if (seen.vertices++ == 0) {
            seen.left = seen.right = s.x;
            seen.top = seen.bottom = s.y;
        }
        seen.left = std::min(seen.left, double(s.x));
        seen.right = std::max(seen.right, double(s.x));
        seen.top = std::min(seen.top, double(s.y));
        seen.bottom = std::max(seen.bottom, double(s.y));
        if (s.x < 0.0 || s.y < 0.0 || s.x > viewer->width() || s.y > viewer->height() || s.z <= 0.0 || s.z >= 1.0)
            ++seen.outside;
    }
    return seen;
}

// A real click on a check box or radio button, on its indicator: the
// widget may be wider than its text, and a click past the text misses.
inline void clickButton(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

// Opens menu from bar with a real click on its title and clicks action in
// it: false when the menu did not open or the entry is not in it.
inline bool chooseFromMenu(QMenuBar* bar, QMenu* menu, QAction* action)
{
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
        return false;
    const QRect place = menu->actionGeometry(action);
    if (place.isEmpty())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, place.center());
    return QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000);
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

// One turn of the mouse wheel over widget at a point, by delta eighths of
// a degree (120 a notch, away from the user when positive).
inline void wheel(QWidget* widget, const QPoint& at, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The centre of a slider's handle, where a drag of it starts.
inline QPoint sliderHandleCentre(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.subControls = QStyle::SC_SliderHandle | QStyle::SC_SliderGroove;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

} // namespace testsupport
