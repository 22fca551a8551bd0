// Picking control points, moving the selected ones together, and the
// two-dimensional mode.
#include "viewer/jviewer.h"

#include "points/selectablething.h"

#include <QGLViewer/constraint.h>
#include <QGLViewer/manipulatedCameraFrame.h>
#include <QGLViewer/manipulatedFrame.h>

using qglviewer::Camera;
using qglviewer::Quaternion;
using qglviewer::Vec;

void JViewer::postSelection(const QPoint&)
{
    // The selection pass drew each point under its entry number; the
    // library reports -1 when it hit nothing.
    const int picked = selectedName();
    if (picked < 0 || picked > 1) {
        for (SelectableThing* point : controlPoints) {
            if (point != nullptr)
                point->selected = false;
        }
        return;
    }
    controlPoints[picked]->selected = !controlPoints[picked]->selected;
    recentreSelection();
}

Vec JViewer::selectionCentroid()
{
    Vec sum(0.0, 0.0, 0.0);
    float count = 0.0f;
    for (SelectableThing* point : controlPoints) {
        if (point != nullptr && point->IsCtrlPoint() && point->selected) {
            sum += point->worldPosition();
            count += 1.0f;
        }
    }
    if (count > 0.0f)
        return sum / count;
    return sum;
}

void JViewer::recentreSelection()
{
    selectionFrame->setPosition(selectionCentroid());
    // The selected points' offsets were measured against the frame's old
    // placement: store them afresh, or the next repaint would carry the
    // points to where the old offsets put them.
    for (SelectableThing* point : controlPoints) {
        if (point != nullptr && point->selected)
            point->offsetFrame.setPosition(selectionFrame->coordinatesOf(point->worldPosition()));
    }
}

JViewer::Placement JViewer::Placement::of(const Camera& camera)
{
    return {camera.position(), camera.orientation(), camera.fieldOfView(), camera.pivotPoint()};
}

void JViewer::Placement::applyTo(Camera& camera) const
{
    camera.setPosition(position);
    camera.setOrientation(orientation);
    camera.setFieldOfView(fieldOfView);
    camera.setPivotPoint(pivot);
}

void JViewer::S_Make2D()
{
    // The ride gives its camera back first: that is the 3D view kept.
    setRiding(false);
    mode2D = !mode2D;
    if (mode2D) {
        // The 3D view as it stands, to be given back on leaving: the plane
        // view's placement and zoom are of no use to a perspective camera.
        placement3D = Placement::of(*camera());
        camera()->setType(Camera::ORTHOGRAPHIC);
        camera()->frame()->setPosition(Vec(0.0, 0.0, 1.0));
        camera()->setOrientation(Quaternion());
        camera()->frame()->setConstraint(cameraConstraint2D);
        for (SelectableThing* point : controlPoints) {
            const Vec p = point->worldPosition();
            point->pointFrame.setPosition(Vec(p.x, p.y, 0.0));
        }
        selectionFrame->setConstraint(frameConstraint2D);
        // The plane constraint is read in the frame's own axes: a selection
        // turned in 3D would otherwise slide out of z = 0. Squaring the frame
        // up moves no point, as the offsets are stored afresh right after.
        selectionFrame->setOrientation(Quaternion());
        recentreSelection();
        displaySet(true);
        Q_EMIT DisplayQstring(QStringLiteral("2D mode ON"));
    } else {
        camera()->setType(Camera::PERSPECTIVE);
        camera()->frame()->setConstraint(cameraConstraint3D);
        placement3D.applyTo(*camera());
        selectionFrame->setConstraint(frameConstraint3D);
        displaySet(true);
        Q_EMIT DisplayQstring(QStringLiteral("2D mode OFF"));
    }
    updateGL();
}
