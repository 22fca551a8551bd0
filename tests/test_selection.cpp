// Picking control points with Shift-clicks, moving the selection with
// Ctrl-drags, and the two-dimensional mode, all through real mouse events
// on the viewer.
#include "points/selectablething.h"
#include "support/glprobe.h"
#include "support/input.h"
#include "support/testmain.h"
#include "support/veccompare.h"
#include "support/windowfixture.h"

#include <QCheckBox>
#include <QGLViewer/camera.h>
#include <QGLViewer/constraint.h>
#include <QGLViewer/manipulatedCameraFrame.h>
#include <QGLViewer/manipulatedFrame.h>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

using qglviewer::Camera;
using qglviewer::Quaternion;
using qglviewer::Vec;

// Checks how the selected flags, the offset frames of the two control points, the shared selection
// frame and the camera change together. The helpers project a world position to a pixel, send the
// mouse or wheel event there and force a repaint; the tests then read the outcome directly from
// the viewer's members. A selected point takes its place from the selection frame while being
// drawn, so tests repaint after moving that frame and before comparing positions. Slots ending in
// _data supply the rows that the slot of the same name fetches.
class SelectionTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void shiftClicksSelectAndDeselect();
    void aClickOnEmptySpaceDeselectsAll();
    void pickedNamesOutsideThePointsActAsAMiss();
    void centroid();
    void ctrlRightDragTranslatesTheSelection();
    void ctrlLeftDragRotatesTheSelectionAboutItsCentroid();
    void halfTurnSwapsTwoSelectedPoints();

    void force2DFlattensAndLooksDownOnThePlane_data();
    void force2DFlattensAndLooksDownOnThePlane();
    void leaving2DGivesBackThe3DCamera_data();
    void leaving2DGivesBackThe3DCamera();
    void in2DTheSelectionStaysOnThePlane_data();
    void in2DTheSelectionStaysOnThePlane();

private:
    Vec position(int i) const { return viewer->controlPoints[i]->worldPosition(); }
    // Uses the camera as it is now and rounds to whole pixels, so a pixel has to be computed again
    // after the camera or the selection has moved.
    QPoint pixelOf(const Vec& world) const { return testsupport::pixelOf(viewer, world); }
    void shiftClick(const QPoint& pixel) { QTest::mouseClick(viewer, Qt::LeftButton, Qt::ShiftModifier, pixel); }
    void shiftClickPoint(int i) { shiftClick(pixelOf(position(i))); }
    void drag(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& from, const QPoint& to);
    // A real repaint: the selected points follow the frame when drawn.
    void repaint() { QVERIFY(!viewer->grabFramebuffer().isNull()); }
    // Called before any point is selected, because a selected point is placed by the selection
    // frame at the repaint.
    void placePoints(const Vec& a, const Vec& b)
    {
        viewer->controlPoints[0]->pointFrame.setPosition(a);
        viewer->controlPoints[1]->pointFrame.setPosition(b);
        repaint();
    }
};

void SelectionTest::drag(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& from,
                         const QPoint& to)
{
    testsupport::drag(viewer, button, modifiers, from, to);
    // A frame released in mid-motion can go on spinning in libQGLViewer. Stopping both frames
    // keeps positions from changing between the drag and the checks.
    viewer->selectionFrame->stopSpinning();
    viewer->camera()->frame()->stopSpinning();
}

// Follows the frame through a full cycle: on a with one point, halfway between a and b with two,
// on b once a is dropped, and at the origin with none. The repaints show that picking alone never
// shifts a point.
void SelectionTest::shiftClicksSelectAndDeselect()
{
    const Vec a = position(0);
    const Vec b = position(1);
    // A point's sphere, 0.01 in radius, at the window's default size.
    const double pixels = (Vec(pixelOf(a + 0.01 * viewer->camera()->rightVector()).x(), 0, 0)
                           - Vec(pixelOf(a).x(), 0, 0)).norm();
    // Only logged, not checked: it shows how much room a click on the projected centre has for
    // rounding to whole pixels.
    qInfo("a control point's sphere is about %.1f pixels in radius", pixels);

    shiftClickPoint(0);
    QVERIFY(viewer->controlPoints[0]->selected && !viewer->controlPoints[1]->selected);
    QCOMPARE_VEC(viewer->selectionFrame->position(), a, 1e-12);
    QCOMPARE_VEC(viewer->controlPoints[0]->offsetFrame.position(), Vec(0.0, 0.0, 0.0), 1e-12);
    repaint();
    QCOMPARE_VEC(position(0), a, 1e-12);

    shiftClickPoint(1);
    QVERIFY(viewer->controlPoints[0]->selected && viewer->controlPoints[1]->selected);
    const Vec middle = 0.5 * (a + b);
    QCOMPARE_VEC(viewer->selectionFrame->position(), middle, 1e-12);
    // Offsets are held in the frame's own axes, hence transformOf. Seen from the middle, a lies at
    // a - (a + b) / 2 = (a - b) / 2, and b at the opposite vector.
    QCOMPARE_VEC(viewer->controlPoints[0]->offsetFrame.position(),
                 viewer->selectionFrame->transformOf(0.5 * (a - b)), 1e-12);
    QCOMPARE_VEC(viewer->controlPoints[1]->offsetFrame.position(),
                 viewer->selectionFrame->transformOf(0.5 * (b - a)), 1e-12);
    repaint();
    QCOMPARE_VEC(position(0), a, 1e-12);
    QCOMPARE_VEC(position(1), b, 1e-12);

    shiftClickPoint(0);
    QVERIFY(!viewer->controlPoints[0]->selected && viewer->controlPoints[1]->selected);
    QCOMPARE_VEC(viewer->selectionFrame->position(), b, 1e-12);

    // Deselecting the last selected point leaves the frame at the origin.
    const Vec offsetBefore = viewer->controlPoints[1]->offsetFrame.position();
    shiftClickPoint(1);
    QVERIFY(!viewer->controlPoints[0]->selected && !viewer->controlPoints[1]->selected);
    QCOMPARE_VEC(viewer->selectionFrame->position(), Vec(0.0, 0.0, 0.0), 0.0);
    // Nothing is selected any more, so no offset is recomputed. The repaint below shows that the
    // leftover value has no effect on the point's position.
    QCOMPARE_VEC(viewer->controlPoints[1]->offsetFrame.position(), offsetBefore, 0.0);
    repaint();
    QCOMPARE_VEC(position(0), a, 1e-12);
    QCOMPARE_VEC(position(1), b, 1e-12);
}

// Unlike deselecting the last point by clicking it, a miss leaves the frame and the offsets
// exactly as they were, hence the zero tolerances.
void SelectionTest::aClickOnEmptySpaceDeselectsAll()
{
    shiftClickPoint(0);
    shiftClickPoint(1);
    const Vec frame = viewer->selectionFrame->position();
    const Vec offset = viewer->controlPoints[0]->offsetFrame.position();
    // This pixel near the top left corner must have no control point under it, or the click would
    // toggle that point instead.
    shiftClick(QPoint(10, 10));
    QVERIFY(!viewer->controlPoints[0]->selected && !viewer->controlPoints[1]->selected);
    QCOMPARE_VEC(viewer->selectionFrame->position(), frame, 0.0);
    QCOMPARE_VEC(viewer->controlPoints[0]->offsetFrame.position(), offset, 0.0);
    // The literal is point 0's starting position, so it has to change along with the starting
    // points.
    QCOMPARE_VEC(position(0), Vec(0.0, -0.3, 0.0), 0.0);
}

// Skips the mouse and feeds the name straight to postSelection. With points 0 and 1, the name 2 is
// the first one past the end, 7 lies well beyond, and -1 is what libQGLViewer reports when nothing
// was hit.
void SelectionTest::pickedNamesOutsideThePointsActAsAMiss()
{
    for (int name : {2, 7, -1}) {
        // Set again on each pass, since the previous miss cleared both flags and the check would
        // otherwise pass without testing anything.
        viewer->controlPoints[0]->selected = true;
        viewer->controlPoints[1]->selected = true;
        // A place away from the origin tells a frame left alone from one reset to zero.
        viewer->selectionFrame->setPosition(Vec(0.1, 0.2, 0.3));
        viewer->setSelectedName(name);
        viewer->postSelection(QPoint());
        QVERIFY(!viewer->controlPoints[0]->selected && !viewer->controlPoints[1]->selected);
        QCOMPARE_VEC(viewer->selectionFrame->position(), Vec(0.1, 0.2, 0.3), 0.0);
    }
}

// Sets the flags by hand to test the average alone. No selection gives the zero vector rather than
// a division by zero, one point gives itself, and both give ((0.2 - 0.4) / 2, (-0.1 + 0.3) / 2,
// (0.4 + 0.0) / 2) = (-0.1, 0.1, 0.2).
void SelectionTest::centroid()
{
    placePoints(Vec(0.2, -0.1, 0.4), Vec(-0.4, 0.3, 0.0));
    QCOMPARE_VEC(viewer->selectionCentroid(), Vec(0.0, 0.0, 0.0), 0.0);
    viewer->controlPoints[1]->selected = true;
    QCOMPARE_VEC(viewer->selectionCentroid(), Vec(-0.4, 0.3, 0.0), 1e-12);
    viewer->controlPoints[0]->selected = true;
    QCOMPARE_VEC(viewer->selectionCentroid(), Vec(-0.1, 0.1, 0.2), 1e-12);
}

void SelectionTest::ctrlRightDragTranslatesTheSelection()
{
    shiftClickPoint(0);
    shiftClickPoint(1);
    const Vec a = position(0);
    const Vec b = position(1);
    // The drag starts 40 pixels beside the centroid: with Ctrl held it moves the selection frame
    // without having to start on a point.
    const QPoint from = pixelOf(0.5 * (a + b)) + QPoint(40, 0);
    // Pixel rows grow downwards, so -30 is a move up the screen.
    drag(Qt::RightButton, Qt::ControlModifier, from, from + QPoint(60, -30));
    repaint();
    const Vec t = position(0) - a;
    QVERIFY(t.norm() > 0.05);
    QCOMPARE_VEC(position(1) - b, t, 1e-9);
    // Along the drag: right and up on the screen, not in depth.
    QVERIFY(t * viewer->camera()->rightVector() > 0.0);
    QVERIFY(t * viewer->camera()->upVector() > 0.0);
    QVERIFY(std::abs(t * viewer->camera()->viewDirection()) < 1e-9);

    // Only the selected point moves, and the curve follows it.
    shiftClickPoint(1);
    QVERIFY(viewer->controlPoints[0]->selected && !viewer->controlPoints[1]->selected);
    // Both points moved in the first drag, so the references are taken anew.
    const Vec a2 = position(0);
    const Vec b2 = position(1);
    drag(Qt::RightButton, Qt::ControlModifier, from, from + QPoint(-50, 0));
    repaint();
    QVERIFY((position(0) - a2).norm() > 0.03);
    // Compared exactly, because an unselected point must not be recomputed from the frame at all.
    QCOMPARE_VEC(position(1), b2, 0.0);
    // Records what draw() emits; the first vertex of the first line strip is the start of the
    // curve and has to sit on point 0.
    const auto strips = glprobe::capture(viewer, [this] { viewer->draw(); }).lineStrips();
    QCOMPARE_VEC(strips.front().front().position, position(0), 1e-5);
}

void SelectionTest::ctrlLeftDragRotatesTheSelectionAboutItsCentroid()
{
    shiftClickPoint(0);
    shiftClickPoint(1);
    const Vec a = position(0);
    const Vec b = position(1);
    const QPoint centre = pixelOf(0.5 * (a + b));
    drag(Qt::LeftButton, Qt::ControlModifier, centre + QPoint(80, 0), centre + QPoint(80, 70));
    repaint();
    // Without a visible move, the two checks below would also hold for a drag that did nothing.
    QVERIFY((position(0) - a).norm() > 0.01);
    QCOMPARE_VEC(0.5 * (position(0) + position(1)), 0.5 * (a + b), 1e-9);
    // A fixed midpoint would still allow the pair to grow or shrink; the unchanged distance rules
    // that out.
    QVERIFY(std::abs((position(0) - position(1)).norm() - (a - b).norm()) < 1e-9);
}

// A half turn negates each offset. The centroid is (-0.1, 0.0, 0.2) and a's offset (0.2, -0.2,
// 0.1); negated and added back it gives (-0.3, 0.2, 0.1), which is b.
void SelectionTest::halfTurnSwapsTwoSelectedPoints()
{
    placePoints(Vec(0.1, -0.2, 0.3), Vec(-0.3, 0.2, 0.1));
    shiftClickPoint(0);
    shiftClickPoint(1);
    const Vec a = position(0);
    const Vec b = position(1);
    // About an axis through the centroid, perpendicular to the chord.
    const Vec axis = (b - a) ^ Vec(0.0, 0.0, 1.0);
    // rotate() takes its axis in the frame's own coordinates, so the world axis is converted
    // first. Here it is (-0.4, 0.4, -0.2) ^ (0, 0, 1) = (0.4, 0.4, 0.0); a chord parallel to z
    // would give a null axis.
    viewer->selectionFrame->rotate(Quaternion(viewer->selectionFrame->transformOf(axis), 3.14159265358979));
    repaint();
    QCOMPARE_VEC(position(0), b, 1e-9);
    QCOMPARE_VEC(position(1), a, 1e-9);
}

// The selection decides where the frame must end up: at the origin with none, otherwise on the
// selected point once it is flattened.
void SelectionTest::force2DFlattensAndLooksDownOnThePlane_data()
{
    QTest::addColumn<int>("selected"); // -1: none
    QTest::newRow("nothing selected") << -1;
    QTest::newRow("point 0 selected") << 0;
    QTest::newRow("point 1 selected") << 1;
}

void SelectionTest::force2DFlattensAndLooksDownOnThePlane()
{
    QFETCH(int, selected);
    // The points start on either side of the plane, at z = 0.5 and z = -0.1, so flattening has to
    // work from above and from below.
    placePoints(Vec(0.2, -0.3, 0.5), Vec(0.0, 0.3, -0.1));
    if (selected >= 0)
        shiftClickPoint(selected);
    // The spy and the counter start after the picking click, so only the effects of the check box
    // are counted.
    QSignalSpy messages(viewer, &JViewer::DisplayQstring);
    const int repaints = viewer->repaintRequestCount();

    testsupport::clickButton(form->CheckBox2);
    QVERIFY(viewer->mode2D);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("2D mode ON"));
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("2D mode ON"));
    QCOMPARE(viewer->repaintRequestCount(), repaints + 1);

    QCOMPARE_VEC(position(0), Vec(0.2, -0.3, 0.0), 1e-12);
    QCOMPARE_VEC(position(1), Vec(0.0, 0.3, 0.0), 1e-12);
    const Vec expectedFrame = selected < 0 ? Vec(0.0, 0.0, 0.0) : position(selected);
    QCOMPARE_VEC(viewer->selectionFrame->position(), expectedFrame, 1e-12);
    // Drawing places the selected point from the frame again; a frame left at the old depth would
    // lift it back off the plane here.
    repaint();
    QVERIFY(std::abs(position(0).z) < 1e-12 && std::abs(position(1).z) < 1e-12);

    Camera* camera = viewer->camera();
    QCOMPARE(camera->type(), Camera::ORTHOGRAPHIC);
    QCOMPARE_VEC(camera->position(), Vec(0.0, 0.0, 1.0), 1e-12);
    QCOMPARE_VEC(camera->viewDirection(), Vec(0.0, 0.0, -1.0), 1e-12);
    QCOMPARE_VEC(camera->upVector(), Vec(0.0, 1.0, 0.0), 1e-12);
    QVERIFY(camera->frame()->constraint() == viewer->cameraConstraint2D);
    QVERIFY(viewer->selectionFrame->constraint() == viewer->frameConstraint2D);

    // The camera cannot be rotated; it can still be translated.
    drag(Qt::LeftButton, Qt::NoModifier, QPoint(200, 200), QPoint(320, 260));
    QCOMPARE_VEC(camera->viewDirection(), Vec(0.0, 0.0, -1.0), 1e-12);
    drag(Qt::RightButton, Qt::NoModifier, QPoint(200, 200), QPoint(260, 200));
    // The distance is measured from (0, 0, 1), where entering 2D mode put the camera.
    QVERIFY((camera->position() - Vec(0.0, 0.0, 1.0)).norm() > 0.01);
}

void SelectionTest::leaving2DGivesBackThe3DCamera_data()
{
    QTest::addColumn<bool>("byKey");  // the D key of the program's window, else a click on the box
    QTest::addColumn<bool>("zoomed"); // the plane view zoomed in and moved before leaving
    QTest::newRow("clicked on and off") << false << false;
    QTest::newRow("clicked, zoomed and moved in 2D") << false << true;
    QTest::newRow("D key, zoomed and moved in 2D") << true << true;
}

void SelectionTest::leaving2DGivesBackThe3DCamera()
{
    QFETCH(bool, byKey);
    QFETCH(bool, zoomed);
    placePoints(Vec(0.2, -0.3, 0.5), Vec(0.0, 0.3, -0.1));
    Camera* camera = viewer->camera();
    // A view of the user's own: turned, and zoomed by the wheel.
    drag(Qt::LeftButton, Qt::NoModifier, QPoint(200, 200), QPoint(260, 170));
    const QPoint middle = viewer->rect().center();
    testsupport::wheel(viewer, middle, -120);
    const Vec position3D = camera->position();
    const Quaternion orientation3D = camera->orientation();
    const qreal fieldOfView = camera->fieldOfView();
    const Vec pivot = camera->pivotPoint();
    // The user's view must differ from the straight look down of 2D mode, or a camera that was
    // never restored could pass.
    QVERIFY((camera->viewDirection() - Vec(0.0, 0.0, -1.0)).norm() > 0.01);
    const double seen3D = testsupport::visibleShareOfCurve(viewer);

    // The same step switches the mode on and off, so each row enters and leaves 2D in the same
    // way.
    auto force2D = [&] {
        if (byKey) {
            viewer->setFocus();
            QTest::keyClick(viewer, Qt::Key_D);
        } else {
            testsupport::clickButton(form->CheckBox2);
        }
    };
    QSignalSpy messages(viewer, &JViewer::DisplayQstring);
    const int repaints = viewer->repaintRequestCount();
    force2D();
    QVERIFY(viewer->mode2D);
    if (zoomed) {
        // A wheel notch is 120 units, so this zooms by five notches.
        testsupport::wheel(viewer, middle, 600);
        drag(Qt::RightButton, Qt::NoModifier, QPoint(200, 200), QPoint(260, 230));
        QVERIFY((camera->position() - Vec(0.0, 0.0, 1.0)).norm() > 0.01);
    }
    force2D();
    QVERIFY(!viewer->mode2D);
    // Matters most for the D key row, where the box is not clicked and still has to follow the
    // mode.
    QVERIFY(!form->CheckBox2->isChecked());
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.at(1).at(0).toString(), QStringLiteral("2D mode OFF"));
    // One request per switch; the zoom and the drag in between must not add to this counter.
    QCOMPARE(viewer->repaintRequestCount(), repaints + 2);
    QCOMPARE(camera->type(), Camera::PERSPECTIVE);
    QVERIFY(camera->frame()->constraint() == viewer->cameraConstraint3D);
    QVERIFY(viewer->selectionFrame->constraint() == viewer->frameConstraint3D);
    // The camera stands, looks and sees as it did before.
    QCOMPARE_VEC(camera->position(), position3D, 1e-12);
    // A camera looks along its own -z axis with y up. Comparing the turned axes avoids the sign of
    // the quaternion, as q and -q are the same rotation.
    QCOMPARE_VEC(camera->viewDirection(), orientation3D.rotate(Vec(0.0, 0.0, -1.0)), 1e-12);
    QCOMPARE_VEC(camera->upVector(), orientation3D.rotate(Vec(0.0, 1.0, 0.0)), 1e-12);
    QCOMPARE(camera->fieldOfView(), fieldOfView);
    QCOMPARE_VEC(camera->pivotPoint(), pivot, 1e-12);
    // The points stay flattened; the whole curve is in sight as before.
    repaint();
    QCOMPARE_VEC(position(0), Vec(0.2, -0.3, 0.0), 1e-12);
    QCOMPARE_VEC(position(1), Vec(0.0, 0.3, 0.0), 1e-12);
    // The flattened curve has another shape, so the bound is capped: a share of 1.0 before
    // requires 0.95 now, while 0.6 before requires 0.6.
    QVERIFY2(testsupport::visibleShareOfCurve(viewer) >= std::min(seen3D, 0.95),
             qPrintable(QString::number(testsupport::visibleShareOfCurve(viewer))));
    // And the camera turns freely again.
    drag(Qt::LeftButton, Qt::NoModifier, QPoint(200, 200), QPoint(320, 260));
    QVERIFY((camera->viewDirection() - orientation3D.rotate(Vec(0.0, 0.0, -1.0))).norm() > 0.01);
}

// The second row enters 2D mode with a frame whose axes no longer line up with the world's, and
// the constraint has to keep the points on the plane all the same.
void SelectionTest::in2DTheSelectionStaysOnThePlane_data()
{
    QTest::addColumn<bool>("rotatedIn3D");
    QTest::newRow("selection as selected") << false;
    QTest::newRow("selection rotated in 3D first") << true;
}

void SelectionTest::in2DTheSelectionStaysOnThePlane()
{
    QFETCH(bool, rotatedIn3D);
    shiftClickPoint(0);
    shiftClickPoint(1);
    if (rotatedIn3D) {
        // A turn about x, by a vertical Ctrl + left drag.
        const QPoint centre = pixelOf(viewer->selectionFrame->position());
        drag(Qt::LeftButton, Qt::ControlModifier, centre + QPoint(0, -60), centre + QPoint(0, 40));
        repaint();
        // Makes sure that point 0 really left the plane, so that switching to 2D has something to
        // flatten.
        QVERIFY(std::abs(position(0).z) > 0.01);
    }
    testsupport::clickButton(form->CheckBox2);
    QVERIFY(viewer->mode2D);
    // Taken after the switch, since flattening may have changed both positions.
    const Vec a = position(0);
    const Vec b = position(1);
    const QPoint centre = pixelOf(viewer->selectionFrame->position());

    // Ctrl + right drag translates within the plane.
    drag(Qt::RightButton, Qt::ControlModifier, centre + QPoint(30, 30), centre + QPoint(90, -10));
    repaint();
    QVERIFY((position(0) - a).norm() > 0.02);
    QCOMPARE_VEC(position(1) - b, position(0) - a, 1e-9);
    QVERIFY2(std::abs(position(0).z) < 1e-9 && std::abs(position(1).z) < 1e-9,
             testsupport::describe(position(0)) + " " + testsupport::describe(position(1)));

    // Ctrl + left drag would rotate the selection: forbidden in 2D mode.
    const Vec a2 = position(0);
    const Vec b2 = position(1);
    // The translation carried the frame along, so the drag has to start from its new pixel.
    const QPoint moved = pixelOf(viewer->selectionFrame->position());
    drag(Qt::LeftButton, Qt::ControlModifier, moved + QPoint(60, 0), moved + QPoint(60, 80));
    repaint();
    QCOMPARE_VEC(position(0), a2, 1e-9);
    QCOMPARE_VEC(position(1), b2, 1e-9);

    // Ctrl + wheel would move it in depth: nothing leaves the plane.
    testsupport::wheel(viewer, moved, 240, Qt::ControlModifier);
    repaint();
    // Only depth is checked after the wheel; a shift within the plane would be accepted.
    QVERIFY(std::abs(position(0).z) < 1e-9 && std::abs(position(1).z) < 1e-9);
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it.
QUILLMARK_GUI_TEST_MAIN(SelectionTest)
#include "test_selection.moc"
