// The lecture view: the picture alone in the window, drawn thick with
// named arrows, driven from the keyboard while the panel is hidden.
#include "support/glprobe.h"
#include "support/input.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "points/selectablething.h"

#include <QGLViewer/manipulatedCameraFrame.h>
#include <QLineF>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>

#include <GL/gl.h>

using qglviewer::Vec;

namespace {

// The largest distance from the cursor point of what the pass fills
// (the arrows' cylinders and heads), the control points left out.
double arrowReach(JViewer* viewer)
{
    const Vec at = viewer->curvePoint(viewer->alpha);
    const glprobe::Capture capture = glprobe::capture(viewer, [viewer] { viewer->draw(); });
    double reach = 0.0;
    for (const glprobe::Vertex& v : capture.polygonVertices()) {
        if ((v.position - viewer->controlPoints[0]->worldPosition()).norm() > 0.02
            && (v.position - viewer->controlPoints[1]->worldPosition()).norm() > 0.02)
            reach = std::max(reach, (v.position - at).norm());
    }
    return reach;
}

// Whether the pixel at x, y lies on an edge of the image: a pixel within
// two of it has another colour.
bool onAnEdge(const QImage& image, int x, int y)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            if (image.rect().contains(x + dx, y + dy) && image.pixel(x + dx, y + dy) != image.pixel(x, y))
                return true;
        }
    return false;
}

float lineWidthAfterAPass(JViewer* viewer)
{
    (void)viewer->grabFramebuffer();
    viewer->makeCurrent();
    GLfloat width = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    viewer->doneCurrent();
    return width;
}

// Dark outline pixels (the labels' edges) within radius of a pixel.
int darkPixelsNear(const QImage& frame, const QPoint& centre, int radius)
{
    int dark = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (!frame.rect().contains(x, y))
                continue;
            const QColor c(frame.pixel(x, y));
            dark += c.red() < 60 && c.green() < 60 && c.blue() < 70 ? 1 : 0;
        }
    return dark;
}

// How many pixels of the saved picture differ from the screen's off the
// edges of what is painted over the view (the texts' outlines, the key's
// swatches), which the picture smooths and the screen does not.
int differOffEdges(const QImage& grabbed, const QImage& picture)
{
    const QImage screen = grabbed.convertToFormat(QImage::Format_RGB32);
    if (screen.size() != picture.size())
        return -1;
    int differ = 0;
    int offEdges = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == screen.pixel(x, y))
                continue;
            ++differ;
            offEdges += onAnEdge(screen, x, y) ? 0 : 1;
        }
    qInfo("%d of %dx%d pixels differ, %d of them off an edge", differ, picture.width(), picture.height(), offEdges);
    return offEdges;
}

// The topmost row of the key's dark outlines, in the bottom left corner.
int keyTop(const QImage& frame, double ratio)
{
    for (int y = frame.height() / 3; y < frame.height(); ++y)
        for (int x = 0; x < int(40 * ratio); ++x) {
            const QColor c(frame.pixel(x, y));
            if (c.red() < 60 && c.green() < 60 && c.blue() < 70)
                return y;
        }
    return frame.height();
}

} // namespace

class LectureTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void thePictureTakesTheWindow();
    void drawnThickerAndBackUnchanged();
    void arrowsAreNamedAtTheirTips();
    void keysDriveTheWidgetsWhileThePanelIsHidden_data();
    void keysDriveTheWidgetsWhileThePanelIsHidden();
    void savedAsItLooks();
    void wheelZoomsAtTheCursorInTheLectureView_data();
    void wheelZoomsAtTheCursorInTheLectureView();
    void trihedronObjectsOutliveTheLectureView();
    void rideSeesPastTheArrowsAtTheCursor_data();
    void rideSeesPastTheArrowsAtTheCursor();
};

void LectureTest::init()
{
    WindowFixture::init();
    if (QTest::currentTestFailed())
        return;
    form->RadioButton3_2->click();
    form->CheckBox3->click();
    form->Slider1->setValue(60);
}


void LectureTest::thePictureTakesTheWindow()
{
    const int before = viewer->width();
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_L);
    QVERIFY(window->lectureAction->isChecked());
    QVERIFY(!form->GroupBox1->isVisible() && !form->Slider1->isVisible() && !form->PixmapLabel1_2->isVisible());
    QVERIFY(window->menuBar()->isVisible());
    QTRY_VERIFY(viewer->width() > before + 200);
    QVERIFY(viewer->height() >= window->centralWidget()->height() - 6);
    QTest::keyClick(viewer, Qt::Key_L);
    QVERIFY(form->GroupBox1->isVisible() && form->Slider1->isVisible() && form->PixmapLabel1_2->isVisible());
    QTRY_COMPARE(viewer->width(), before);
}

void LectureTest::drawnThickerAndBackUnchanged()
{
    const QImage before = viewer->grabFramebuffer();
    const double reach = arrowReach(viewer);
    QVERIFY2(std::abs(reach - 0.1) < 0.01, qPrintable(QString::number(reach)));
    QCOMPARE(lineWidthAfterAPass(viewer), 3.0f * float(viewer->devicePixelRatioF()));

    window->lectureAction->trigger();
    QCOMPARE(lineWidthAfterAPass(viewer), 6.0f * float(viewer->devicePixelRatioF()));
    const double lectureReach = arrowReach(viewer);
    QVERIFY2(std::abs(lectureReach - 0.15) < 0.015, qPrintable(QString::number(lectureReach)));
    QCOMPARE(glprobe::checkPass(viewer), QString());

    window->lectureAction->trigger();
    QTRY_COMPARE(viewer->size(), before.size() / viewer->devicePixelRatioF());
    // The default picture is exactly as it was.
    QCOMPARE(viewer->grabFramebuffer(), before);
}

void LectureTest::arrowsAreNamedAtTheirTips()
{
    const int before = viewer->width();
    window->setLectureView(true);
    QTRY_VERIFY(viewer->width() > before + 200);
    const QImage frame = viewer->grabFramebuffer();
    const geometry::FrenetBase base = viewer->baseAt(viewer->alpha);
    QVERIFY(base.defined);
    const double divisor = viewer->presentation().arrowDivisor;
    const double ratio = viewer->devicePixelRatioF();
    for (const Vec& direction : {base.tangent, base.normal, base.binormal}) {
        const QPoint tip = testsupport::pixelOf(viewer, base.point + direction / divisor * 1.15) * ratio;
        QVERIFY2(darkPixelsNear(frame, tip, int(14 * ratio)) > 10,
                 qPrintable(QStringLiteral("no label at %1,%2").arg(tip.x()).arg(tip.y())));
    }
    // The key in the bottom left corner names the colours.
    QVERIFY(darkPixelsNear(frame, QPoint(int(60 * ratio), frame.height() - int(40 * ratio)), int(30 * ratio)) > 50);
    // Without the lecture view neither is there.
    window->setLectureView(false);
    QTRY_COMPARE(viewer->width(), before);
    const QImage plain = viewer->grabFramebuffer();
    QCOMPARE(darkPixelsNear(plain, QPoint(int(60 * ratio), plain.height() - int(40 * ratio)), int(30 * ratio)), 0);
}

void LectureTest::keysDriveTheWidgetsWhileThePanelIsHidden_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("message");
    QTest::newRow("fine step forward") << int(Qt::Key_Period) << 0 << "Change Alpha : 0.305";
    QTest::newRow("fine step back") << int(Qt::Key_Comma) << 0 << "Change Alpha : 0.295";
    QTest::newRow("coarse step forward") << int(Qt::Key_Period) << int(Qt::ControlModifier) << "Change Alpha : 0.35";
    QTest::newRow("coarse step back") << int(Qt::Key_Comma) << int(Qt::ControlModifier) << "Change Alpha : 0.25";
    QTest::newRow("curve 1") << int(Qt::Key_1) << 0 << "S_ToggleCurve1";
    QTest::newRow("curve 2") << int(Qt::Key_2) << 0 << "S_ToggleCurve2";
    QTest::newRow("curve 3") << int(Qt::Key_3) << 0 << "S_ToggleCurve3";
    QTest::newRow("Force 2D") << int(Qt::Key_D) << 0 << "2D mode ON";
}

void LectureTest::keysDriveTheWidgetsWhileThePanelIsHidden()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, message);
    window->setLectureView(true);
    QTest::keyClick(viewer, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form->TextLabel1->text(), message);
    window->setLectureView(false);
    // The panel, back, shows what the key did.
    if (message.startsWith(QLatin1String("Change Alpha")))
        QCOMPARE(form->Slider1->value() * 0.005, message.section(QLatin1Char(' '), -1).toDouble());
    if (message.startsWith(QLatin1String("S_ToggleCurve"))) {
        QRadioButton* buttons[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
        QVERIFY(buttons[key - Qt::Key_1]->isChecked());
    }
    if (message == QLatin1String("2D mode ON"))
        QVERIFY(form->CheckBox2->isChecked() && viewer->mode2D);
}

void LectureTest::savedAsItLooks()
{
    const int before = viewer->width();
    window->setLectureView(true);
    QTRY_VERIFY(viewer->width() > before + 200);
    const QImage picture = viewer->renderPicture(viewer->size(), false);
    // The key and the labels are in it, as on screen.
    QVERIFY(darkPixelsNear(picture, QPoint(60, picture.height() - 40), 30) > 50);
    // Pixel for pixel as the screen shows it, but on the edges of what is
    // painted over the view (the texts' outlines, the key's swatches),
    // which the picture smooths and the screen does not. The texts keep
    // their size in pixels whatever the window's: no share of the area
    // is allowed, every pixel off those edges must be the same.
    QCOMPARE(differOffEdges(viewer->grabFramebuffer(), picture), 0);
}

void LectureTest::trihedronObjectsOutliveTheLectureView()
{
    QMenu* menu = window->findChild<QMenu*>(QStringLiteral("trihedronMenu"));
    QVERIFY(menu != nullptr);
    for (QAction* action : menu->actions())
        action->trigger();
    const int before = viewer->width();
    const double ratio = viewer->devicePixelRatioF();
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_L);
    QTRY_VERIFY(viewer->width() > before + 200);
    for (int i = 0; i < JViewer::kTrihedronParts; ++i)
        QVERIFY(viewer->trihedronPartShown(JViewer::TrihedronPart(i)) && menu->actions()[i]->isChecked());
    QCOMPARE(glprobe::checkPass(viewer), QString());
    // The Darboux vector is named at its tip; the velocity's dark arrow
    // put aside, so that only the name's outline is dark there.
    window->findChild<QAction*>(QStringLiteral("motionAction"))->trigger();
    const QImage frame = viewer->grabFramebuffer();
    const geometry::EstimatedTrihedron& at = viewer->cursorTrihedron();
    QVERIFY(at.defined && at.torsionDefined);
    const Vec omega = at.point + at.darboux * viewer->trihedronAlongCurve().darbouxFactor * 1.15;
    const QPoint tip = testsupport::pixelOf(viewer, omega) * ratio;
    QVERIFY2(darkPixelsNear(frame, tip, int(14 * ratio)) > 10,
             qPrintable(QStringLiteral("no label at %1,%2").arg(tip.x()).arg(tip.y())));
    window->findChild<QAction*>(QStringLiteral("motionAction"))->trigger();
    // The key names each object below the Frenet base's four rows: it
    // reaches far higher than those alone.
    const int withAll = keyTop(viewer->grabFramebuffer(), ratio);
    for (QAction* action : menu->actions())
        action->trigger();
    const int frenetOnly = keyTop(viewer->grabFramebuffer(), ratio);
    QVERIFY2(frenetOnly - withAll > int(80 * ratio), qPrintable(QStringLiteral("%1 %2").arg(withAll).arg(frenetOnly)));
    for (QAction* action : menu->actions())
        action->trigger();
    // Back from the lecture view: still on, and still in the key.
    QTest::keyClick(viewer, Qt::Key_L);
    QTRY_COMPARE(viewer->width(), before);
    for (int i = 0; i < JViewer::kTrihedronParts; ++i)
        QVERIFY(viewer->trihedronPartShown(JViewer::TrihedronPart(i)) && menu->actions()[i]->isChecked());
    QVERIFY(keyTop(viewer->grabFramebuffer(), ratio) < viewer->height() * ratio);
    // Saved as it looks: the translucent planes and sphere, and the key.
    QCOMPARE(differOffEdges(viewer->grabFramebuffer(), viewer->renderPicture(viewer->size() * ratio, false)), 0);
}

void LectureTest::wheelZoomsAtTheCursorInTheLectureView_data()
{
    QTest::addColumn<bool>("usersChoice");
    QTest::newRow("off in the window") << false;
    QTest::newRow("on in the window") << true;
}

void LectureTest::wheelZoomsAtTheCursorInTheLectureView()
{
    QFETCH(bool, usersChoice);
    if (usersChoice)
        window->zoomAtCursorAction->trigger();
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_L);
    QVERIFY(window->zoomAtCursorAction->isChecked() && viewer->zoomsAtCursor());
    (void)viewer->grabFramebuffer();
    const QPointF before = testsupport::cursorPixel(viewer);
    const double distance = (viewer->camera()->position() - viewer->curvePoint(viewer->alpha)).norm();
    for (int notch = 0; notch < 3; ++notch)
        testsupport::wheel(viewer, QPoint(10, 10), 120);
    viewer->camera()->frame()->stopSpinning();
    QVERIFY((viewer->camera()->position() - viewer->curvePoint(viewer->alpha)).norm() < 0.8 * distance);
    QVERIFY2(QLineF(before, testsupport::cursorPixel(viewer)).length() < 0.5, "the cursor stays where it is on screen");
    // Back in the window, the user's own choice.
    QTest::keyClick(viewer, Qt::Key_L);
    QCOMPARE(window->zoomAtCursorAction->isChecked(), usersChoice);
    QCOMPARE(viewer->zoomsAtCursor(), usersChoice);
    // A choice made in the lecture view is the user's after it too.
    QTest::keyClick(viewer, Qt::Key_L);
    window->zoomAtCursorAction->trigger();
    QVERIFY(!viewer->zoomsAtCursor());
    QTest::keyClick(viewer, Qt::Key_L);
    QVERIFY(!window->zoomAtCursorAction->isChecked());
    QVERIFY(!viewer->zoomsAtCursor());
}


void LectureTest::rideSeesPastTheArrowsAtTheCursor_data()
{
    QTest::addColumn<int>("part"); // -1: the Frenet base
    QTest::newRow("Frenet base") << -1;
    QTest::newRow("Darboux vector") << int(JViewer::TrihedronPart::Darboux);
    QTest::newRow("velocity and acceleration") << int(JViewer::TrihedronPart::Motion);
}

// Riding in the lecture view, the arrows drawn at the cursor start just in
// front of the camera: they are drawn thin enough there to leave the view
// to the curve ahead.
void LectureTest::rideSeesPastTheArrowsAtTheCursor()
{
    QFETCH(int, part);
    if (form->CheckBox3->isChecked())
        form->CheckBox3->click();
    QVERIFY(!viewer->drawVectors);
    const int before = viewer->width();
    window->lectureAction->trigger();
    QTRY_VERIFY(viewer->width() > before + 200);
    window->rideAction->trigger();
    QVERIFY(viewer->riding());
    const QImage bare = viewer->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    if (part < 0)
        form->CheckBox3->click();
    else
        viewer->setTrihedronPartShown(JViewer::TrihedronPart(part), true);
    const QImage arrows = viewer->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(arrows.size(), bare.size());
    int differ = 0;
    int counted = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) {
            // The key's new rows aside, in the bottom left quarter.
            if (x < bare.width() / 2 && y > bare.height() / 2)
                continue;
            ++counted;
            differ += bare.pixel(x, y) != arrows.pixel(x, y) ? 1 : 0;
        }
    qInfo("%d of %d pixels changed", differ, counted);
    QVERIFY2(differ < counted / 20, qPrintable(QStringLiteral("%1 of %2 pixels covered").arg(differ).arg(counted)));
    window->rideAction->trigger();
    window->lectureAction->trigger();
}

QUILLMARK_GUI_TEST_MAIN(LectureTest)
#include "test_lecture.moc"
