// One change, one computation: every change of the curve, the cursor or
// the display is told once, by the signal of its kind, and the work behind
// it (the plot's samples and marker, the cursor's estimate) runs once, however
// many widgets and repaints report it.
#include "app/curvatureplot.h"
#include "app/mainwindow.h"
#include "app/viewerinterface.h"
#include "points/selectablething.h"
#include "support/input.h"
#include "support/windowfixture.h"
#include "support/testmain.h"

#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

class ChangesTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void aDragStepMovesTheCursorOnce();
    void aRepaintEstimatesOnlyWhatChanged();
    void curveChangedOncePerRealChange_data();
    void curveChangedOncePerRealChange();
    void aDragOfAControlPointRefreshesThePlotOncePerTurn();
    void displayChangedOncePerRealChange();
    void oneFramePerAction_data();
    void oneFramePerAction();
};

namespace {

// Counts the paints of a widget, and what they painted.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget)
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    int paints = 0;
    QRegion painted;
};

int pixelsOf(const QRegion& region)
{
    int pixels = 0;
    for (const QRect& rect : region)
        pixels += rect.width() * rect.height();
    return pixels;
}

// Lets every event already posted, and every one those post, be handled,
// with the window system's own (an exposure, a new size) fetched by a
// round trip: whatever a change sets off has then happened.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QGuiApplication::sync();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

void ChangesTest::aDragStepMovesTheCursorOnce()
{
    window->plotAction->trigger();
    CurvaturePlot* plot = window->plot();
    QVERIFY(QTest::qWaitFor([plot] { return plot->refreshCount() > 0; }));
    QSlider* slider = form->Slider1;
    QSignalSpy cursor(viewer, &JViewer::cursorChanged);
    QSignalSpy messages(viewer, &JViewer::DisplayQstring);
    const int markers = plot->cursorUpdateCount();
    // Each position of a drag of the handle is reported twice (sliderMoved
    // and valueChanged): both reports are echoed, one moves the cursor.
    const QPoint handle = testsupport::sliderHandleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
    testsupport::moveHeld(slider, handle + QPoint(slider->width() / 4, 0), Qt::LeftButton);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle + QPoint(slider->width() / 4, 0));
    QVERIFY(slider->value() > 0);
    QCOMPARE(cursor.count(), 1);
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.at(0).at(0).toString(), messages.at(1).at(0).toString());
    QCOMPARE(plot->cursorUpdateCount(), markers + 1);
    // A click in the groove, a key: once each.
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(cursor.count(), 2);
    QCOMPARE(plot->cursorUpdateCount(), markers + 2);
    // A value it already has moves nothing.
    viewer->S_SetAlpha(slider->value());
    QCOMPARE(cursor.count(), 2);
    QCOMPARE(messages.count(), 4);
}

void ChangesTest::aRepaintEstimatesOnlyWhatChanged()
{
    // Everything that shows the estimate at once: the readout, the arrows,
    // the circle from the curvature, the lecture view's labels.
    window->readoutAction->setChecked(true);
    form->CheckBox3->click();
    form->CheckBox7->click();
    window->lectureAction->trigger();
    (void)viewer->grabFramebuffer();
    const int before = viewer->cursorEstimateCount();
    (void)viewer->grabFramebuffer();
    QCOMPARE(viewer->cursorEstimateCount(), before);
    form->Slider1->setValue(37);
    (void)viewer->grabFramebuffer();
    QCOMPARE(viewer->cursorEstimateCount(), before + 1);
    // The shared estimate is the one the picture's samples give.
    const geometry::FrenetBase fresh = viewer->baseAt(viewer->alpha);
    const geometry::FrenetBase& shared = viewer->cursorGeometry().estimate;
    QVERIFY(shared.defined);
    QCOMPARE(shared.curvature, fresh.curvature);
    QCOMPARE((shared.normal - fresh.normal).norm(), 0.0);
    QCOMPARE(viewer->cursorEstimateCount(), before + 1);
    // Another curve is another estimate, once.
    form->RadioButton3_2->click();
    (void)viewer->grabFramebuffer();
    (void)viewer->grabFramebuffer();
    QCOMPARE(viewer->cursorEstimateCount(), before + 2);
}

void ChangesTest::curveChangedOncePerRealChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("expected");
    QTest::newRow("another curve") << "loop" << 1;
    QTest::newRow("the curve it has") << "sine" << 0;
    QTest::newRow("helix radius on the helix") << "helix radius" << 1;
    QTest::newRow("helix radius it has") << "same helix radius" << 0;
    QTest::newRow("helix turns while the sine wave shows") << "turns on the sine wave" << 0;
    QTest::newRow("a control point moved") << "point" << 1;
    QTest::newRow("the cursor") << "cursor" << 0;
    QTest::newRow("the circle") << "circle" << 0;
    QTest::newRow("the parameter to arc length") << "arc length" << 1;
    QTest::newRow("arc length again") << "arc length again" << 0;
    QTest::newRow("arc length where there is none") << "arc length of a point" << 0;
}

void ChangesTest::curveChangedOncePerRealChange()
{
    QFETCH(QString, change);
    QFETCH(int, expected);
    if (change.startsWith(QLatin1String("helix")) || change.startsWith(QLatin1String("same"))) {
        form->RadioButton3_2->click();
        // The repaint sees the new curve, the event loop tells of it.
        (void)viewer->grabFramebuffer();
        QCoreApplication::processEvents();
    }
    if (change == QLatin1String("arc length again")) {
        viewer->setArcLengthParameter(true);
        QCoreApplication::processEvents();
    } else if (change == QLatin1String("arc length of a point")) {
        // The spiral on one point is the origin alone: no length.
        form->RadioButton3->click();
        viewer->controlPoints[1]->pointFrame.setPosition(viewer->controlPoints[0]->worldPosition());
        (void)viewer->grabFramebuffer();
        QCoreApplication::processEvents();
    }
    QSignalSpy spy(viewer, &JViewer::curveChanged);
    if (change.startsWith(QLatin1String("arc length")))
        viewer->setArcLengthParameter(true);
    else if (change == QLatin1String("loop"))
        form->RadioButton2->click();
    else if (change == QLatin1String("sine"))
        form->RadioButton1->click();
    else if (change == QLatin1String("helix radius"))
        form->Slider3->setValue(15);
    else if (change == QLatin1String("same helix radius"))
        viewer->S_SetHR(form->Slider3->value());
    else if (change == QLatin1String("turns on the sine wave"))
        form->SpinBox1->setValue(40);
    else if (change == QLatin1String("point"))
        viewer->controlPoints[1]->pointFrame.setPosition(qglviewer::Vec(0.1, 0.3, 0.0));
    else if (change == QLatin1String("cursor"))
        form->Slider1->setValue(50);
    else if (change == QLatin1String("circle"))
        form->CheckBox2_2->click();
    // The repaints that show it, and the event loop's turn after them.
    (void)viewer->grabFramebuffer();
    (void)viewer->grabFramebuffer();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), expected);
}

void ChangesTest::aDragOfAControlPointRefreshesThePlotOncePerTurn()
{
    window->plotAction->trigger();
    CurvaturePlot* plot = window->plot();
    QVERIFY(QTest::qWaitFor([plot] { return plot->refreshCount() > 0; }));
    // Select B, then drag it with Ctrl + right: every repaint moves it.
    const QPoint b = testsupport::pixelOf(viewer, viewer->controlPoints[1]->worldPosition());
    QTest::mouseClick(viewer, Qt::LeftButton, Qt::ShiftModifier, b);
    QVERIFY(viewer->controlPoints[1]->selected);
    QSignalSpy spy(viewer, &JViewer::curveChanged);
    const int refreshes = plot->refreshCount();
    const qglviewer::Vec start = viewer->controlPoints[1]->worldPosition();
    testsupport::drag(viewer, Qt::RightButton, Qt::ControlModifier, b, b + QPoint(40, 25), 8);
    (void)viewer->grabFramebuffer();
    QVERIFY(QTest::qWaitFor([&spy] { return spy.count() > 0; }));
    QCoreApplication::processEvents();
    QVERIFY((viewer->controlPoints[1]->worldPosition() - start).norm() > 1e-3);
    // However many repaints the drag took, the plot sampled the curve once
    // for each signal, and the signal came at most once per repaint.
    QCOMPARE(plot->refreshCount() - refreshes, spy.count());
    QVERIFY(spy.count() <= 9);
}

void ChangesTest::displayChangedOncePerRealChange()
{
    QSignalSpy spy(viewer, &JViewer::displayChanged);
    form->CheckBox3->click();
    QCOMPARE(spy.count(), 1);
    form->Slider2->setValue(400);
    QCOMPARE(spy.count(), 2);
    viewer->S_SetRadius(400); // the radius it has
    QCOMPARE(spy.count(), 2);
    form->Slider4->setValue(5);
    QCOMPARE(spy.count(), 3);
    viewer->S_SetTorsionWidth(5);
    QCOMPARE(spy.count(), 3);
    form->CheckBox2->click(); // Force 2D
    QCOMPARE(spy.count(), 4);
    window->findChild<QAction*>(QStringLiteral("sphereAction"))->trigger();
    QCOMPARE(spy.count(), 5);
    viewer->setTrihedronPartShown(JViewer::TrihedronPart::Sphere, true); // shown already
    QCOMPARE(spy.count(), 5);
    // The cursor and the curve are not the display.
    form->Slider1->setValue(20);
    form->RadioButton2->click();
    QCOMPARE(spy.count(), 5);
}

void ChangesTest::oneFramePerAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("curveMoves"); // whether the charts' series change
    QTest::addColumn<bool>("floating");   // the plot in a window of its own
    QTest::newRow("a cursor step from the keyboard") << "key" << false << false;
    QTest::newRow("an animation step") << "animation" << false << false;
    QTest::newRow("a step of the slider's handle") << "handle" << false << false;
    QTest::newRow("a control point moved by the mouse") << "point" << true << false;
    QTest::newRow("a cursor step, the plot floating") << "key" << false << true;
    QTest::newRow("a control point moved, the plot floating") << "point" << true << true;
}

void ChangesTest::oneFramePerAction()
{
    QFETCH(QString, action);
    QFETCH(bool, curveMoves);
    QFETCH(bool, floating);
    window->plotAction->trigger();
    CurvaturePlot* plot = window->plot();
    QVERIFY(QTest::qWaitFor([plot] { return plot->refreshCount() > 0; }));
    if (floating)
        plot->setFloating(true);
    QVERIFY(QTest::qWaitForWindowExposed(plot->curvatureView));
    // B selected, for the point's row.
    const QPoint b = testsupport::pixelOf(viewer, viewer->controlPoints[1]->worldPosition());
    QTest::mouseClick(viewer, Qt::LeftButton, Qt::ShiftModifier, b);
    QVERIFY(viewer->controlPoints[1]->selected);
    form->Slider1->setValue(50);
    QSignalSpy swaps(viewer, &QOpenGLWidget::frameSwapped);
    QVERIFY(swaps.wait());
    settle();
    PaintCounter curvature(plot->curvatureView->viewport());
    PaintCounter torsion(plot->torsionView->viewport());
    swaps.clear();
    const int refreshes = plot->refreshCount();
    const int cursor = form->Slider1->value();
    const qglviewer::Vec at = viewer->controlPoints[1]->worldPosition();
    if (action == QLatin1String("key")) {
        window->stepForwardAction->trigger();
    } else if (action == QLatin1String("animation")) {
        window->stepCursor();
    } else if (action == QLatin1String("handle")) {
        // As a drag reports a position: sliderMoved, then valueChanged.
        form->Slider1->setSliderDown(true);
        form->Slider1->setSliderPosition(cursor + 1);
        form->Slider1->setSliderDown(false);
    } else {
        QTest::mousePress(viewer, Qt::RightButton, Qt::ControlModifier, b);
        testsupport::moveHeld(viewer, b + QPoint(12, 7), Qt::RightButton, Qt::ControlModifier);
    }
    QVERIFY(swaps.wait());
    if (curveMoves)
        QVERIFY(QTest::qWaitFor([&] { return plot->refreshCount() > refreshes; }));
    // Both charts show the change, the marker or the series.
    QVERIFY(QTest::qWaitFor([&] { return curvature.paints > 0 && torsion.paints > 0; }));
    settle();
    if (curveMoves) {
        QVERIFY((viewer->controlPoints[1]->worldPosition() - at).norm() > 1e-4);
        QCOMPARE(plot->refreshCount(), refreshes + 1);
        QTest::mouseRelease(viewer, Qt::RightButton, Qt::ControlModifier, b + QPoint(12, 7));
    } else {
        QCOMPARE(form->Slider1->value(), cursor + 1);
        QCOMPARE(plot->refreshCount(), refreshes);
    }
    QCOMPARE(swaps.count(), 1);
    QCOMPARE(curvature.paints, 1);
    QCOMPARE(torsion.paints, 1);
    if (curveMoves)
        return;
    // The marker moved by itself: the charts repainted where it was and
    // is, not in full. Where the form is scrolled sideways under the
    // docked plot, the window also repaints what lies in the view's
    // rectangle with each of its frames; that part is left out.
    for (PaintCounter* chart : {&curvature, &torsion}) {
        QWidget* viewport = chart == &curvature ? plot->curvatureView->viewport() : plot->torsionView->viewport();
        const QRect underView(viewport->mapFrom(window, viewer->mapTo(window, QPoint(0, 0))), viewer->size());
        const QRegion own = chart->painted.subtracted(underView);
        const int dot = plot->curvatureMarker->width() * plot->curvatureMarker->height();
        QVERIFY2(pixelsOf(own) <= 2 * dot,
                 qPrintable(QStringLiteral("%1 of %2 pixels repainted")
                                .arg(pixelsOf(own))
                                .arg(viewport->width() * viewport->height())));
    }
}

QUILLMARK_GUI_TEST_MAIN(ChangesTest)
#include "test_changes.moc"
