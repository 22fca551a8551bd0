// The camera around the curve: framing it, zooming about the cursor, and
// riding along it.
#include "viewer/jviewer.h"

#include "geometry/trihedron.h"
#include "geometry/vecmath.h"
#include "viewer/planarconstraint.h"

#include <QGLViewer/camera.h>
#include <QGLViewer/manipulatedCameraFrame.h>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using qglviewer::Camera;
using qglviewer::Quaternion;
using qglviewer::Vec;

namespace {

bool samePlacement(const JViewer::Placement& a, const JViewer::Placement& b)
{
    for (int k = 0; k < 4; ++k) {
        if (a.orientation[k] != b.orientation[k])
            return false;
    }
    return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z
           && a.fieldOfView == b.fieldOfView;
}

// The smallest scene radius the clipping planes are worked out from: a
// tiny curve is still seen whole from close by.
constexpr double kLeastSceneRadius = 0.1;
// A curve whose half diagonal is less than this share of the scene's
// radius is given a scene of its own size when fitted.
constexpr double kSmallCurve = 0.1;
// The least scene radius the state file and scenes keep: a curve smaller
// still is seen with the near plane a hundred thousandth of a unit in
// front of the camera, well clear of a curve of a ten thousandth.
constexpr double kLeastKeptRadius = 1e-3;

// The least distance of the library's near plane in front of the camera.
double leastNear(const Camera& cam)
{
    return cam.zNearCoefficient() * cam.zClippingCoefficient() * cam.sceneRadius();
}

// The scene's sphere (the clipping planes, the axes' and the grid's
// size) grows to hold the curve, and is kept while the curve is a fair
// part of it, so that the axes and the grid stay as they are from one
// curve to the next. A curve far smaller is given a sphere of its own
// size: the near plane lies at least a share of the sphere's radius in
// front of the camera and would cut away a small curve seen from close
// by, and the axes' arrows, as thick as a hundredth of the radius, would
// cover it.
void holdCurve(Camera& cam, const geometry::CurveBox& box)
{
    const double size = box.diagonal() / 2.0;
    if ((box.centre() - cam.sceneCenter()).norm() + size > cam.sceneRadius()
        || (size > 0.0 && size < kSmallCurve * cam.sceneRadius() && cam.sceneRadius() > kLeastKeptRadius)) {
        cam.setSceneCenter(box.centre());
        cam.setSceneRadius(size > 0.0 ? std::max(size, kLeastKeptRadius) : kLeastSceneRadius);
    }
}

} // namespace

void JViewer::fitCurve()
{
    setRiding(false);
    // The vertices of the curve's polyline, as the pass draws it.
    const std::vector<Vec>& points = shownPolyline().points;
    const geometry::CurveBox& box = shownPolyline().box;
    if (box.empty)
        return;
    Camera* cam = camera();
    holdCurve(*cam, box);
    const double size = box.diagonal() / 2.0;
    // The curve's size, or the scene's for a curve that is one point.
    const double reach = size > 0.0 ? size : cam->sceneRadius();
    const Vec right = cam->rightVector();
    const Vec up = cam->upVector();
    const Vec ahead = cam->viewDirection();
    const double fill = 1.0 - 2.0 * kFitMargin;
    const double inf = std::numeric_limits<double>::infinity();

    if (cam->type() == Camera::PERSPECTIVE) {
        // Seen from c, a point p is inside the margins when its sideways
        // offset is at most tan(half angle) * fill of its depth, on each
        // side: for each axis, two families of half-planes in (offset,
        // depth) whose corner is the nearest place that sees every point,
        // centred between its outermost ones on that axis.
        const double tx = fill * std::tan(cam->horizontalFieldOfView() / 2.0);
        const double ty = fill * std::tan(cam->fieldOfView() / 2.0);
        double alphaX = inf, betaX = inf, alphaY = inf, betaY = inf;
        for (const Vec& p : points) {
            const double a = p * right, b = p * up, d = p * ahead;
            alphaX = std::min(alphaX, d - a / tx);
            betaX = std::min(betaX, d + a / tx);
            alphaY = std::min(alphaY, d - b / ty);
            betaY = std::min(betaY, d + b / ty);
        }
        const double sideways = tx * (betaX - alphaX) / 2.0;
        const double upwards = ty * (betaY - alphaY) / 2.0;
        double along = std::min((alphaX + betaX) / 2.0, (alphaY + betaY) / 2.0);
        // A curve that is one point is still looked at from a distance.
        along = std::min(along, box.centre() * ahead - 0.01 * reach / std::min(tx, ty));
        cam->setPosition(sideways * right + upwards * up + along * ahead);
        cam->setPivotPoint(box.centre());
    } else {
        // The orthographic view's size follows the pivot's depth: centred
        // on the curve's extent across the view, the pivot is put at the
        // depth at which that extent fills the view less its margins, and
        // the camera in front of every point.
        double lowA = inf, highA = -inf, lowB = inf, highB = -inf, nearest = inf;
        for (const Vec& p : points) {
            lowA = std::min(lowA, p * right);
            highA = std::max(highA, p * right);
            lowB = std::min(lowB, p * up);
            highB = std::max(highB, p * up);
            nearest = std::min(nearest, p * ahead);
        }
        const Vec across = (lowA + highA) / 2.0 * right + (lowB + highB) / 2.0 * up;
        const double centreDepth = box.centre() * ahead;
        cam->setPosition(across + (centreDepth - 1.0) * ahead);
        cam->setPivotPoint(across + centreDepth * ahead);
        GLdouble halfWidth = 0.0, halfHeight = 0.0;
        cam->getOrthoWidthHeight(halfWidth, halfHeight); // at depth 1
        const double depth = std::max({(highA - lowA) / 2.0 / (fill * halfWidth),
                                       (highB - lowB) / 2.0 / (fill * halfHeight), 1e-3 * reach});
        const double clear = 0.05 * cam->sceneRadius();
        const double cameraAt = std::min(centreDepth - depth, nearest - clear);
        cam->setPosition(across + cameraAt * ahead);
        cam->setPivotPoint(across + (cameraAt + depth) * ahead);
    }
    startFitPending = false;
    updateGL();
}

void JViewer::paintGL()
{
    if (startFitPending) {
        startFitPending = false;
        if (samePlacement(Placement::of(*camera()), startPlacement))
            fitCurve();
    }
    QGLViewer::paintGL();
}

void JViewer::setZoomAtCursor(bool on)
{
    if (zoomAtCursor == on)
        return;
    zoomAtCursor = on;
    Q_EMIT DisplayQstring(on ? QStringLiteral("Zoom at Cursor ON") : QStringLiteral("Zoom at Cursor OFF"));
}

void JViewer::wheelEvent(QWheelEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool zoomsCamera = mouseGrabber() == nullptr && wheelHandler(Qt::Key(0), modifiers) == QGLViewer::CAMERA
                             && wheelAction(Qt::Key(0), modifiers) == QGLViewer::ZOOM;
    if (!zoomsCamera) {
        QGLViewer::wheelEvent(event);
        return;
    }
    // The ride holds the camera.
    if (ride.on) {
        event->accept();
        return;
    }
    const Vec point = currentCurve()->pointAtCursor(double(alpha));
    // A cursor behind the camera is not on screen to be kept there.
    if (!zoomAtCursor || !geometry::isFinite(point) || (point - camera()->position()) * camera()->viewDirection() <= 0.0) {
        QGLViewer::wheelEvent(event);
        return;
    }
    // As the library zooms, by 0.096 of the distance a notch (times the
    // wheel's sensitivity), but towards the cursor's point, along the line
    // from the camera through it: the point then stays put on screen.
    Camera* cam = camera();
    qglviewer::ManipulatedCameraFrame* frame = cam->frame();
    const double delta = std::min(event->angleDelta().y() * frame->wheelSensitivity() * 8e-4, 0.9);
    const Vec before = cam->position();
    const double from = (point - before).norm();
    // Not through the point, nor onto it: no closer than a share of the
    // curve's size, nor so close that the near plane cuts the point away.
    const double size = curveSize();
    const double least = std::max(0.02 * (size > 0.0 ? size : cam->sceneRadius()), 2.0 * leastNear(*cam));
    if (from <= 0.0 || (delta > 0.0 && from < least)) {
        event->accept();
        return;
    }
    const Vec pivot = cam->pivotPoint();
    Vec move = delta * (point - before);
    frame->translate(move);
    if (cam->type() == Camera::ORTHOGRAPHIC) {
        // The orthographic view's size follows the pivot's depth, not the
        // point's: the camera is moved along the view until the pivot's
        // depth has scaled as the point's distance did.
        const Vec ahead = cam->viewDirection();
        const double scale = (point - cam->position()).norm() / from;
        Vec along = ((pivot - cam->position()) * ahead - scale * ((pivot - before) * ahead)) * ahead;
        frame->translate(along);
    }
    event->accept();
    update();
}

void JViewer::setRiding(bool on)
{
    if (on == ride.on || (on && mode2D))
        return;
    Camera* cam = camera();
    if (on) {
        if (shownPolyline().box.empty)
            return;
        ride.before = Placement::of(*cam);
        ride.constraintBefore = cam->frame()->constraint();
        if (ride.still == nullptr) {
            ride.still = std::make_unique<PlanarConstraint>();
            ride.still->setTranslationConstraintType(qglviewer::AxisPlaneConstraint::FORBIDDEN);
            ride.still->setRotationConstraintType(qglviewer::AxisPlaneConstraint::FORBIDDEN);
        }
        cam->frame()->stopSpinning();
        cam->frame()->setConstraint(ride.still.get());
        ride.up = cam->upVector();
        ride.ahead = cam->viewDirection();
        ride.keptUp = false;
        ride.distanceVersion = -1;
        measureRide();
        ride.on = true;
        Q_EMIT ridingChanged(true);
        Q_EMIT DisplayQstring(QStringLiteral("Ride the Curve ON"));
        // After the message: where the ride starts without a normal, that
        // is said next.
        followCursor();
    } else {
        ride.on = false;
        ride.keptUp = false;
        cam->frame()->setConstraint(ride.constraintBefore);
        ride.before.applyTo(*cam);
        Q_EMIT ridingChanged(false);
        Q_EMIT DisplayQstring(QStringLiteral("Ride the Curve OFF"));
    }
    updateGL();
}

const JViewer::Polyline& JViewer::shownPolyline()
{
    const std::shared_ptr<const geometry::Curve> curve = currentCurve();
    if (polylineVersion != curveVersion) {
        polyline.points = geometry::curvePoints(*curve);
        polyline.box = geometry::boxAround(polyline.points);
        polylineVersion = curveVersion;
    }
    return polyline;
}

double JViewer::curveSize()
{
    const geometry::CurveBox& box = shownPolyline().box;
    return box.empty ? 0.0 : box.diagonal() / 2.0;
}

void JViewer::measureRide()
{
    const double size = curveSize();
    if (ride.distanceVersion == curveVersion)
        return;
    ride.distanceVersion = curveVersion;
    // Seen from as close as the ride sits, the curve needs the clipping
    // planes a fitted view of it has.
    const geometry::CurveBox& box = shownPolyline().box;
    if (!box.empty)
        holdCurve(*camera(), box);
    // Close enough to see the trihedron fill the view, far enough to see
    // the curve come.
    ride.distance = size > 0.0 ? 0.15 * size : 0.01 * camera()->sceneRadius();
}

double JViewer::rideDistance()
{
    if (ride.on)
        measureRide();
    return ride.distance;
}

float JViewer::cursorArrowRadius() const
{
    const float radius = presentation().arrowRadius;
    return ride.on ? std::min(radius, float(0.01 * ride.distance)) : radius;
}

void JViewer::followCursor()
{
    if (!ride.on)
        return;
    // A curve chosen or changed during the ride is ridden from as far as
    // when the ride starts on it.
    measureRide();
    const geometry::LocalGeometry& local = cursorGeometry();
    const geometry::FrenetBase& base = local.estimate;
    const Vec point = currentCurve()->pointAtCursor(double(alpha));
    if (!geometry::isFinite(point))
        return;
    Vec ahead = base.defined ? base.tangent : local.exact.tangent;
    if (!geometry::isFinite(ahead) || ahead.norm() < 1e-9)
        ahead = ride.ahead;
    ahead.normalize();
    bool normal = base.defined && geometry::isFinite(base.normal) && base.normal.norm() > 0.5;
    Vec up = normal ? base.normal : ride.up;
    if (rideMinimisingOn) {
        // The rotation-minimising normal exists wherever the curve has a
        // tangent, inflections and straight stretches included.
        const Vec minimising = curveFrames().minimisingAt(*currentCurve(), double(alpha));
        normal = geometry::isFinite(minimising) && minimising.norm() > 0.5;
        if (normal)
            up = minimising;
    }
    up -= (up * ahead) * ahead;
    if (up.norm() < 1e-6)
        up = ahead.orthogonalVec();
    up.normalize();
    const bool kept = !normal;
    ride.ahead = ahead;
    ride.up = up;
    Camera* cam = camera();
    // Set directly: the constraint that holds the camera against the
    // mouse binds only moves made through it.
    Quaternion orientation;
    orientation.setFromRotatedBasis(cross(ahead, up), up, -ahead);
    cam->frame()->setOrientation(orientation);
    cam->frame()->setPosition(point - ride.distance * ahead);
    if (kept != ride.keptUp) {
        ride.keptUp = kept;
        if (kept)
            Q_EMIT DisplayQstring(QStringLiteral("Ride the Curve: no normal here, the last up direction is kept"));
    }
}

void JViewer::preDraw()
{
    followCursor();
    QGLViewer::preDraw();
}
