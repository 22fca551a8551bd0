// The viewer at start-up (its state, its state file) and what one pass of
// its drawing emits: the control points, the curve polyline with its
// colour ramp, the cursor cube, the moving trihedron's objects, and the
// state the pass leaves.
#include "geometry/formulacurve.h"
#include "geometry/vecmath.h"
#include "points/selectablething.h"
#include "support/glprobe.h"
#include "support/input.h"
#include "support/testmain.h"
#include "support/veccompare.h"
#include "support/windowfixture.h"

#include <QGLViewer/camera.h>
#include <QGLViewer/constraint.h>
#include <QGLViewer/manipulatedCameraFrame.h>
#include <QGLViewer/manipulatedFrame.h>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QFontDatabase>
#include <QSignalSpy>

#include <cmath>

using qglviewer::AxisPlaneConstraint;
using qglviewer::Vec;
using Part = JViewer::TrihedronPart;

namespace {

// Shows the own curve (t, y, z) over [-1, 1] where the control points
// stand: whether it could be made.
bool showOwnCurve(JViewer* viewer, const QString& y, const QString& z)
{
    const std::shared_ptr<const geometry::FormulaCurve> own = geometry::FormulaCurve::compile(
        {QStringLiteral("t"), y, z, QStringLiteral("-1"), QStringLiteral("1")},
        viewer->controlPoints[0]->worldPosition(), viewer->controlPoints[1]->worldPosition(), nullptr);
    if (!own)
        return false;
    viewer->showOwnCurve(own);
    return true;
}

// Whether d, from a wire cube's centre, is one of its corners: the
// cursor's cube and the marks on the curves of centres, 0.01 across.
bool cubeCorner(const Vec& d)
{
    return std::abs(std::abs(d.x) - 0.005) < 1e-5 && std::abs(std::abs(d.y) - 0.005) < 1e-5
           && std::abs(std::abs(d.z) - 0.005) < 1e-5;
}

} // namespace

// On the form alone, each test opening it when its state file is ready.
class ViewerTest : public testsupport::WindowFixture {
    Q_OBJECT

public:
    ViewerTest()
        : WindowFixture(testsupport::Shown::FormAlone, testsupport::Opening::ByTheTest)
    {
    }

private Q_SLOTS:
    void cleanup();

    void startsWithItsDocumentedState();
    void constraintsAreCreatedButNotInstalled();
    void declaresOneSignalAndFourteenSlots();
    void showsTheLightGreyBackgroundAndTheCurve();
    void opensOnTheWholeCurve();
    void usableWhateverTheStateFileHolds_data();
    void usableWhateverTheStateFileHolds();
    void restoresTheStateOfAnEarlierRun();

    void polylineFollowsTheRamp_data();
    void polylineFollowsTheRamp();
    void cursorCubeSitsOnTheCurveInItsColour_data();
    void cursorCubeSitsOnTheCurveInItsColour();
    void passReadsTheControlPointsAndSettingsAfresh();

    void axisArrowheadsAreNoDarkerThanTheCurve_data();
    void axisArrowheadsAreNoDarkerThanTheCurve();
    void cardLinesWrapBetweenWords_data();
    void cardLinesWrapBetweenWords();
    void frameRateStandsClearOfTheReadout_data();
    void frameRateStandsClearOfTheReadout();

    void trihedronObjectsLeaveThePassAsTheyFoundIt_data();
    void trihedronObjectsLeaveThePassAsTheyFoundIt();
    void planesTintTheViewAroundTheCursorOnlyWhenOn();
    void sphereDrawnOnlyWhereItExists_data();
    void sphereDrawnOnlyWhereItExists();
    void curvesOfCentresAreTheMathsPolylines_data();
    void curvesOfCentresAreTheMathsPolylines();
    void alongTheCurveBuiltOncePerCurve();
    void cursorTrihedronWorkedOutOncePerCursor();
    void arrowsDrawnToTheirScale_data();
    void arrowsDrawnToTheirScale();
};

void ViewerTest::cleanup()
{
    WindowFixture::cleanup();
    QFile::remove(QStringLiteral("StateFile.xml"));
}

void ViewerTest::startsWithItsDocumentedState()
{
    OPEN_WINDOW();
    JViewer* v = viewer;
    QCOMPARE(v->alpha, 0.0f);
    QCOMPARE(v->radius, 1.0f);
    QCOMPARE(v->curveType, 1);
    QCOMPARE(v->calculateRadius, false);
    QCOMPARE(v->helixRadius, 0.1);
    QCOMPARE(v->helixLoops, 10);
    QCOMPARE(v->ribbonLength, 0.0);
    QCOMPARE(v->ribbonWidth, 0.0);
    QCOMPARE(v->mode2D, false);
    QCOMPARE(v->drawVectors, false);
    QCOMPARE(v->drawCircle, true);
    QCOMPARE_VEC(v->controlPoints[0]->worldPosition(), Vec(0.0, -0.3, 0.0), 0.0);
    QCOMPARE_VEC(v->controlPoints[1]->worldPosition(), Vec(0.0, 0.3, 0.0), 0.0);
    QCOMPARE(v->controlPoints[0]->name, QStringLiteral("Ctrl Point 0"));
    QCOMPARE(v->controlPoints[1]->name, QStringLiteral("Ctrl Point 1"));
    QCOMPARE(v->controlPoints[0]->index, 0);
    QCOMPARE(v->controlPoints[1]->index, 1);
    QVERIFY(!v->controlPoints[0]->selected && !v->controlPoints[1]->selected);
    QVERIFY(v->manipulatedFrame() == v->selectionFrame);
    QCOMPARE(v->stateFileName(), QStringLiteral("StateFile.xml"));
}

void ViewerTest::constraintsAreCreatedButNotInstalled()
{
    OPEN_WINDOW();
    JViewer* v = viewer;
    struct Expected {
        AxisPlaneConstraint* constraint;
        AxisPlaneConstraint::Type translation;
        AxisPlaneConstraint::Type rotation;
    };
    const Expected expected[] = {
        {v->frameConstraint2D, AxisPlaneConstraint::PLANE, AxisPlaneConstraint::PLANE},
        {v->frameConstraint3D, AxisPlaneConstraint::FREE, AxisPlaneConstraint::FREE},
        {v->cameraConstraint2D, AxisPlaneConstraint::FREE, AxisPlaneConstraint::FORBIDDEN},
        {v->cameraConstraint3D, AxisPlaneConstraint::FREE, AxisPlaneConstraint::FREE},
    };
    for (const Expected& e : expected) {
        QVERIFY(e.constraint != nullptr);
        QVERIFY(dynamic_cast<qglviewer::LocalConstraint*>(e.constraint) != nullptr);
        QCOMPARE(e.constraint->translationConstraintType(), e.translation);
        QCOMPARE(e.constraint->rotationConstraintType(), e.rotation);
        // The library keeps a direction only for the types that use one.
        if (e.translation == AxisPlaneConstraint::PLANE)
            QCOMPARE_VEC(e.constraint->translationConstraintDirection(), Vec(0.0, 0.0, 1.0), 0.0);
        if (e.rotation == AxisPlaneConstraint::PLANE)
            QCOMPARE_VEC(e.constraint->rotationConstraintDirection(), Vec(0.0, 0.0, 1.0), 0.0);
    }
    QVERIFY(v->camera()->frame()->constraint() == nullptr);
    QVERIFY(v->selectionFrame->constraint() == nullptr);
}

void ViewerTest::declaresOneSignalAndFourteenSlots()
{
    const QMetaObject& meta = JViewer::staticMetaObject;
    QCOMPARE(QString::fromLatin1(meta.className()), QStringLiteral("JViewer"));
    QCOMPARE(QString::fromLatin1(meta.superClass()->className()), QStringLiteral("QGLViewer"));
    const char* signatures[] = {"S_ToggleCurve1(bool)", "S_ToggleCurve2(bool)", "S_ToggleCurve3(bool)",
                           "S_ToggleCurve4(bool)", "S_SetAlpha(int)", "S_SetRadius(int)", "S_SetHR(int)",
                           "S_SetHNL(int)", "S_ToggleCalculateRadius()", "S_Make2D()",
                           "S_ToggleDrawVectors()", "S_ToggleDrawCircle()", "S_SetTorsionLength(int)",
                           "S_SetTorsionWidth(int)"};
    int previous = -1;
    for (const char* slot : signatures) {
        const int index = meta.indexOfSlot(slot);
        QVERIFY2(index >= meta.methodOffset(), slot);
        QCOMPARE(meta.method(index).access(), QMetaMethod::Public);
        QVERIFY2(index > previous, "slots out of their declared order");
        previous = index;
    }
    const int signal = meta.indexOfSignal("DisplayQstring(QString)");
    QVERIFY(signal >= meta.methodOffset());
    // Beyond them: the changes of the curve, the cursor and the display,
    // the animation's step, the own curve's free parameters, the ride, the
    // growing curve's steps and end, the readout switch, the arc length
    // parameter and the animation hook.
    for (const char* added : {"curveChanged()", "cursorChanged()", "displayChanged()", "animationStep()",
                              "parametersChanged()", "ridingChanged(bool)", "growthStep(int)",
                              "growingEnded(bool)"})
        QVERIFY2(meta.indexOfSignal(added) >= meta.methodOffset(), added);
    for (const char* added : {"setReadoutShown(bool)", "animate()", "setArcLengthParameter(bool)"})
        QVERIFY2(meta.indexOfSlot(added) >= meta.methodOffset(), added);
    QVERIFY(meta.indexOfSlot("showOwnCurve(std::shared_ptr<const geometry::FormulaCurve>)") >= meta.methodOffset());
    QVERIFY(meta.indexOfSlot("showKappaTauCurve(std::shared_ptr<const geometry::KappaTauCurve>)") >= meta.methodOffset());
    QVERIFY(meta.indexOfSlot("setOwnCurveParameters(geometry::FreeParameters)") >= meta.methodOffset());
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 29);
    QCOMPARE(meta.propertyCount(), meta.superClass()->propertyCount());
}

void ViewerTest::showsTheLightGreyBackgroundAndTheCurve()
{
    OPEN_WINDOW();
    const QImage frame = viewer->grabFramebuffer();
    QVERIFY(!frame.isNull());
    for (const QPoint& corner : {QPoint(2, 2), QPoint(frame.width() - 3, frame.height() - 3)})
        QCOMPARE(QColor(frame.pixel(corner)), QColor(210, 210, 210));
    QVERIFY(testsupport::visibleShareOfCurve(viewer) > 0.9);
}

void ViewerTest::opensOnTheWholeCurve()
{
    OPEN_WINDOW();
    (void)viewer->grabFramebuffer();
    // Framed from the start direction, down the z axis, with a margin: the
    // program's first look used to show the curve a quarter of the view tall.
    QCOMPARE_VEC(viewer->camera()->viewDirection(), Vec(0.0, 0.0, -1.0), 1e-6);
    const testsupport::CurveOnScreen seen = testsupport::curveOnScreen(viewer);
    QCOMPARE(seen.outside, 0);
    QVERIFY2(seen.span() >= 0.6 * std::min(viewer->width(), viewer->height()),
             qPrintable(QStringLiteral("%1 px in %2 x %3").arg(seen.span()).arg(viewer->width()).arg(viewer->height())));
    QVERIFY(testsupport::visibleShareOfCurve(viewer) > 0.9);
}

void ViewerTest::usableWhateverTheStateFileHolds_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 7919) % 256));
    const QByteArray valid = "<!DOCTYPE QGLVIEWER>\n<QGLViewer version=\"2.8.0\">\n"
                             " <State stereo=\"false\">\n  <backgroundColor red=\"210\" blue=\"210\" green=\"210\"/>\n"
                             " </State>\n <Camera>\n  <Parameters orthoCoef=\"0.414214\" fieldOfView=\"0.785398\""
                             " zNearCoefficient=\"0.005\" zClippingCoefficient=\"1.73205\" Type=\"PERSPECTIVE\""
                             " sceneRadius=\"1\">\n   <SceneCenter z=\"0\" x=\"0\" y=\"0\"/>\n  </Parameters>\n"
                             "  <ManipulatedCameraFrame>\n   <position z=\"2.61313\" x=\"0\" y=\"0\"/>\n"
                             "   <orientation q0=\"0\" q1=\"0\" q3=\"1\" q2=\"0\"/>\n  </ManipulatedCameraFrame>\n"
                             " </Camera>\n</QGLViewer>\n";
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("truncated") << true << valid.left(valid.size() / 2);
    QTest::newRow("not XML") << true << QByteArray("camera = far away\n");
    QTest::newRow("binary") << true << binary;
    QTest::newRow("other XML") << true << QByteArray("<notes><note>bring chalk</note></notes>\n");
}

void ViewerTest::usableWhateverTheStateFileHolds()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    if (present) {
        QFile file(QStringLiteral("StateFile.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    OPEN_WINDOW();
    JViewer* v = viewer;
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("Init"));
    QVERIFY(geometry::isFinite(v->camera()->position()));
    QVERIFY(v->width() > 100 && v->height() > 100);
    QVERIFY(testsupport::visibleShareOfCurve(v) > 0.9);
}

void ViewerTest::restoresTheStateOfAnEarlierRun()
{
    const Vec position(0.4, -0.2, 3.0);
    OPEN_WINDOW();
    viewer->camera()->setPosition(position);
    viewer->setBackgroundColor(QColor(40, 50, 60));
    // Esc saves the viewer's state and closes the windows.
    QTest::keyClick(viewer, Qt::Key_Escape);
    QVERIFY(QFile::exists(QStringLiteral("StateFile.xml")));
    // The next run.
    OPEN_WINDOW();
    JViewer* v = viewer;
    // The file's camera, not the framing a start without one gets.
    (void)v->grabFramebuffer();
    QCOMPARE_VEC(v->camera()->position(), position, 1e-5);
    // The file's background is applied after the program's own.
    QCOMPARE(v->backgroundColor(), QColor(40, 50, 60));
    QCOMPARE(QColor(v->grabFramebuffer().pixel(2, 2)), QColor(40, 50, 60));
    // The program's own settings start afresh whatever the file says.
    QCOMPARE(v->curveType, 1);
    QCOMPARE_VEC(v->controlPoints[0]->worldPosition(), Vec(0.0, -0.3, 0.0), 0.0);
}

void ViewerTest::polylineFollowsTheRamp_data()
{
    QTest::addColumn<int>("curveType");
    QTest::newRow("sine wave") << 1;
    QTest::newRow("loop") << 2;
    QTest::newRow("spiral") << 3;
    QTest::newRow("helix") << 4;
}

void ViewerTest::polylineFollowsTheRamp()
{
    QFETCH(int, curveType);
    OPEN_WINDOW();
    JViewer* v = viewer;
    v->curveType = curveType;
    const glprobe::Capture emitted = glprobe::capture(v, [v] { v->draw(); });
    QVERIFY(!emitted.overflowed);
    const auto strips = emitted.lineStrips();
    QVERIFY(!strips.empty());
    const std::vector<glprobe::Vertex>& polyline = strips.front();
    QCOMPARE(int(polyline.size()), 1001);
    QCOMPARE_VEC(polyline.front().position, v->curvePoint(0.0), 1e-5);
    for (int i = 0; i < 1001; ++i) {
        const glprobe::Vertex& vertex = polyline[i];
        const double nominal = i * 0.001;
        const bool band = (nominal > 0.2301 && nominal < 0.2699) || (nominal > 0.4801 && nominal < 0.5199)
                          || (nominal > 0.7301 && nominal < 0.7699);
        if (vertex.colour[0] == 1.0f && vertex.colour[2] == 1.0f) {
            QVERIFY2(band || std::abs(nominal - 0.23) < 0.002 || std::abs(nominal - 0.27) < 0.002
                         || std::abs(nominal - 0.48) < 0.002 || std::abs(nominal - 0.52) < 0.002
                         || std::abs(nominal - 0.73) < 0.002 || std::abs(nominal - 0.77) < 0.002,
                     qPrintable(QString::number(i)));
            continue;
        }
        QVERIFY2(!band, qPrintable(QString::number(i)));
        // Off the bands the colour is (t, t, 0.5) and tells the vertex's t.
        const float t = vertex.colour[0];
        QCOMPARE(vertex.colour[1], t);
        QVERIFY(std::abs(vertex.colour[2] - 0.5f) < 1e-6f);
        QVERIFY2(std::abs(t - nominal) < 1e-4, qPrintable(QString::number(i)));
        QCOMPARE_VEC(vertex.position, v->curvePoint(t), 1e-5);
    }
    // The strip ends just short of t = 1.
    const float last = polyline.back().colour[0];
    QVERIFY(last < 1.0f && last > 0.9999f);
    QVERIFY((polyline.back().position - v->curvePoint(1.0)).norm() > 1e-6);
}

void ViewerTest::cursorCubeSitsOnTheCurveInItsColour_data()
{
    QTest::addColumn<int>("curveType");
    QTest::addColumn<float>("alpha");
    QTest::newRow("sine at 0") << 1 << 0.0f;
    QTest::newRow("helix at 0.2") << 4 << 0.2f;
    QTest::newRow("loop in the middle band") << 2 << 0.5f;
    QTest::newRow("spiral at 1, past the polyline") << 3 << 1.0f;
}

void ViewerTest::cursorCubeSitsOnTheCurveInItsColour()
{
    QFETCH(int, curveType);
    QFETCH(float, alpha);
    OPEN_WINDOW();
    JViewer* v = viewer;
    v->curveType = curveType;
    v->alpha = alpha;
    const auto strips = glprobe::capture(v, [v] { v->draw(); }).lineStrips();
    // The polyline, then the cube's twelve edges, each face drawn as a loop
    // (and the osculating circle after them).
    QVERIFY(strips.size() >= 2);
    const Vec cursor = v->curvePoint(alpha);
    const bool white = alpha > 0.48f && alpha < 0.52f;
    int segments = 0;
    QSet<QString> corners;
    for (std::size_t s = 1; s < strips.size() && segments < 24; ++s) {
        segments += int(strips[s].size()) - 1;
        for (const glprobe::Vertex& corner : strips[s]) {
            const Vec d = corner.position - cursor;
            QVERIFY(cubeCorner(d));
            corners.insert(QStringLiteral("%1%2%3").arg(d.x > 0).arg(d.y > 0).arg(d.z > 0));
            QCOMPARE(corner.colour[0], white ? 1.0f : alpha);
            QCOMPARE(corner.colour[2], white ? 1.0f : 0.5f);
        }
    }
    QCOMPARE(segments, 24);
    QCOMPARE(corners.size(), 8);
}

void ViewerTest::passReadsTheControlPointsAndSettingsAfresh()
{
    OPEN_WINDOW();
    JViewer* v = viewer;
    auto lastVertex = [v] { return glprobe::capture(v, [v] { v->draw(); }).lineStrips().front().back().position; };
    auto firstVertex = [v] { return glprobe::capture(v, [v] { v->draw(); }).lineStrips().front().front().position; };

    v->controlPoints[0]->pointFrame.setPosition(Vec(0.2, -0.1, 0.3));
    QCOMPARE_VEC(firstVertex(), Vec(0.2, -0.1, 0.3), 1e-5);

    // The helix settings shape curve 4 only.
    const Vec sineEnd = lastVertex();
    v->helixRadius = 0.2;
    v->helixLoops = 3;
    QCOMPARE_VEC(lastVertex(), sineEnd, 0.0);
    v->curveType = 4;
    const Vec helixEnd = lastVertex();
    v->helixRadius = 0.05;
    QVERIFY((lastVertex() - helixEnd).norm() > 0.1);
    QCOMPARE_VEC(firstVertex(), Vec(0.25, -0.1, 0.3), 1e-5);
}

void ViewerTest::axisArrowheadsAreNoDarkerThanTheCurve_data()
{
    QTest::addColumn<bool>("from2D");   // the plane view of Force 2D, else the start view
    QTest::addColumn<bool>("picture"); // a saved picture, else the view itself
    QTest::newRow("start view") << false << false;
    QTest::newRow("plane view") << true << false;
    QTest::newRow("plane view, saved picture") << true << true;
}

void ViewerTest::axisArrowheadsAreNoDarkerThanTheCurve()
{
    QFETCH(bool, from2D);
    QFETCH(bool, picture);
    OPEN_WINDOW();
    // The view opens close to the curve, with the z axis' head behind the
    // camera: it is seen whole from where the whole scene is.
    (void)viewer->grabFramebuffer();
    viewer->showEntireScene();
    if (from2D)
        testsupport::clickButton(form->CheckBox2);
    // Both views look down the z axis. The curve is moved to pass under the
    // axis' arrowhead at t = 0.4, in the ramp's darker half, away from its
    // white marks.
    const Vec under = viewer->curvePoint(0.4);
    for (SelectableThing* point : viewer->controlPoints)
        point->pointFrame.translate(Vec(-under.x, -under.y, 0.0));
    auto frame = [&] { return picture ? viewer->renderPicture(viewer->size(), false) : viewer->grabFramebuffer(); };
    const QImage bare = frame();
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_A);
    QVERIFY(viewer->axisIsDrawn());
    const QImage axes = frame();
    QVERIFY(!bare.isNull() && !axes.isNull());
    const double ratio = picture ? 1.0 : viewer->devicePixelRatioF();
    const QPoint head = testsupport::pixelOf(viewer, Vec(0.0, 0.0, 0.95 * viewer->camera()->sceneRadius())) * ratio;
    const QRgb background = viewer->backgroundColor().rgb();
    int curveDarkest = 256, headDarkest = 256, covered = 0;
    const int reach = int(5 * ratio);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p = head + QPoint(dx, dy);
            QVERIFY2(bare.pixel(p) != axes.pixel(p), "the arrowhead is drawn there");
            headDarkest = std::min(headDarkest, qGray(axes.pixel(p)));
            if ((bare.pixel(p) & 0xffffff) != (background & 0xffffff)) {
                ++covered;
                curveDarkest = std::min(curveDarkest, qGray(bare.pixel(p)));
            }
        }
    QVERIFY2(covered > 0, "the curve passes under the arrowhead");
    QVERIFY2(headDarkest >= curveDarkest, qPrintable(QStringLiteral("arrowhead %1, curve %2").arg(headDarkest).arg(curveDarkest)));
}

namespace {

// The smallest rectangle holding every pixel at which the two frames differ.
QRect difference(const QImage& a, const QImage& b)
{
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

// The smallest rectangle holding every pixel of the readout's pale card.
QRect readoutCard(const QImage& frame)
{
    QRect card;
    const QRgb pale = qRgb(250, 250, 245);
    for (int y = 0; y < frame.height() / 2; ++y)
        for (int x = 0; x < frame.width() / 2; ++x)
            if ((frame.pixel(x, y) & 0xffffff) == (pale & 0xffffff))
                card |= QRect(x, y, 1, 1);
    return card;
}

} // namespace

void ViewerTest::cardLinesWrapBetweenWords_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("room"); // in characters of the fixed-width font
    QTest::addColumn<int>("lines");
    const QString sentence = QStringLiteral("the total curvature is 4.441\u03c0, above 4\u03c0, as F\u00e1ry and Milnor ask of a knot");
    QTest::newRow("fits") << sentence << 80 << 1;
    QTest::newRow("two lines") << sentence << 50 << 2;
    QTest::newRow("many lines") << sentence << 12 << 8;
    QTest::newRow("a word wider than the room") << QStringLiteral("rotation-minimising frame") << 10 << 2;
}

void ViewerTest::cardLinesWrapBetweenWords()
{
    // Every word kept, in its order; each line but one made of a word wider
    // than the room fits it, and goes on indented.
    QFETCH(QString, line);
    QFETCH(int, room);
    QFETCH(int, lines);
    const QFontMetricsF metrics(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const double width = room * metrics.horizontalAdvance(QLatin1Char('x'));
    const QStringList wrapped = JViewer::wrappedLines({line, QStringLiteral("next")}, metrics, width);
    QCOMPARE(wrapped.size(), lines + 1);
    QCOMPARE(wrapped.last(), QStringLiteral("next"));
    QStringList words;
    for (int i = 0; i < lines; ++i) {
        const QString& part = wrapped[i];
        QVERIFY2(metrics.horizontalAdvance(part) <= width || !part.trimmed().contains(QLatin1Char(' ')), qPrintable(part));
        QCOMPARE(part.startsWith(QStringLiteral("  ")), i > 0);
        words += part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    QCOMPARE(words, line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

void ViewerTest::frameRateStandsClearOfTheReadout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("its own size") << QSize();
    QTest::newRow("small") << QSize(420, 300);
}

void ViewerTest::frameRateStandsClearOfTheReadout()
{
    QFETCH(QSize, size);
    OPEN_WINDOW();
    if (size.isValid()) {
        viewer->setFixedSize(size);
        QTRY_COMPARE(viewer->size(), size);
    }
    // Where the library writes the frame rate: what F adds to a view
    // without the readout.
    viewer->setReadoutShown(false);
    const QImage bare = viewer->grabFramebuffer();
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_F);
    QVERIFY(viewer->FPSIsDisplayed());
    const QRect rate = difference(bare, viewer->grabFramebuffer());
    QVERIFY(!rate.isEmpty());
    QVERIFY2(rate.top() < 20 * viewer->devicePixelRatioF(), "in the top left corner");
    // The readout stands below it, whatever the rate's digits.
    viewer->setReadoutShown(true);
    const QImage both = viewer->grabFramebuffer();
    const QRect card = readoutCard(both);
    QVERIFY(!card.isEmpty());
    QVERIFY2(card.top() > rate.bottom(), qPrintable(QStringLiteral("card from %1, rate down to %2")
                                                         .arg(card.top()).arg(rate.bottom())));
    int written = 0; // the rate's own pixels, still in sight
    for (int y = rate.top(); y <= rate.bottom(); ++y)
        for (int x = rate.left(); x <= rate.right(); ++x)
            written += both.pixel(x, y) != bare.pixel(x, y) ? 1 : 0;
    QVERIFY(written > 5);
    // Without the rate the readout goes back to the corner.
    QTest::keyClick(viewer, Qt::Key_F);
    QVERIFY(!viewer->FPSIsDisplayed());
    QVERIFY(readoutCard(viewer->grabFramebuffer()).top() < rate.bottom());
}

namespace {

void showEveryTrihedronPart(JViewer* v)
{
    for (int i = 0; i < JViewer::kTrihedronParts; ++i)
        v->setTrihedronPartShown(Part(i), true);
}

bool inColour(const glprobe::Vertex& vertex, const float rgb[3])
{
    for (int k = 0; k < 3; ++k)
        if (std::abs(vertex.colour[k] - rgb[k]) > 1e-3f)
            return false;
    return true;
}

// The line strips of the capture drawn in rgb.
std::vector<std::vector<glprobe::Vertex>> stripsIn(const glprobe::Capture& capture, const float rgb[3])
{
    std::vector<std::vector<glprobe::Vertex>> found;
    for (const auto& strip : capture.lineStrips())
        if (!strip.empty() && inColour(strip.front(), rgb))
            found.push_back(strip);
    return found;
}

// The exact centre of curvature at the curve's own t, from its jet.
Vec centreOfCurvature(const geometry::Curve& curve, double t)
{
    const geometry::Jet j = curve.jet(t);
    const Vec cross = j.d1 ^ j.d2;
    const double speed = j.d1.norm();
    const double kappa = cross.norm() / (speed * speed * speed);
    const Vec normal = (cross ^ j.d1).unit();
    return j.point + normal / kappa;
}

} // namespace

void ViewerTest::trihedronObjectsLeaveThePassAsTheyFoundIt_data()
{
    QTest::addColumn<int>("curveType");
    QTest::addColumn<float>("alpha");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<bool>("lecture");
    QTest::newRow("helix") << 4 << 0.4f << false << false;
    QTest::newRow("sine wave at its inflection") << 1 << 0.25f << false << false;
    QTest::newRow("loop, in 2D") << 2 << 0.6f << true << false;
    QTest::newRow("spiral at the end, lecture view") << 3 << 1.0f << false << true;
}

void ViewerTest::trihedronObjectsLeaveThePassAsTheyFoundIt()
{
    QFETCH(int, curveType);
    QFETCH(float, alpha);
    QFETCH(bool, flat);
    QFETCH(bool, lecture);
    OPEN_WINDOW();
    JViewer* v = viewer;
    const QImage plain = v->grabFramebuffer();
    v->curveType = curveType;
    v->alpha = alpha;
    v->drawVectors = true;
    if (flat)
        form->CheckBox2->click();
    if (lecture)
        v->setPresentation(JViewer::lecturePresentation());
    showEveryTrihedronPart(v);
    QCOMPARE(glprobe::checkPass(v), QString());
    // The pass still ends as it always has: lighting off, the curve's
    // line width and the circle's colour.
    v->makeCurrent();
    const glprobe::State before = glprobe::state();
    v->draw();
    const glprobe::State after = glprobe::state();
    v->doneCurrent();
    QVERIFY(!after.lighting);
    QCOMPARE(after.blending, before.blending);
    QVERIFY(after.depthWrites);
    QCOMPARE(after.lineWidth, v->presentation().lineWidth * v->pixelScale());
    QCOMPARE(after.colour[0], 0.8f);
    QCOMPARE(after.colour[1], 0.2f);
    QCOMPARE(after.colour[2], 0.2f);
    const glprobe::Capture capture = glprobe::capture(v, [v] { v->draw(); });
    QVERIFY(!capture.overflowed);
    QVERIFY(glprobe::allFinite(capture));
    QVERIFY(v->grabFramebuffer() != plain);
}

void ViewerTest::planesTintTheViewAroundTheCursorOnlyWhenOn()
{
    // The sine wave seen from above in 2D: its osculating plane is the
    // plane of the picture, a yellow square around the cursor.
    OPEN_WINDOW();
    JViewer* v = viewer;
    form->CheckBox2->click();
    v->alpha = 0.4f;
    const QImage off = v->grabFramebuffer();
    QSignalSpy display(v, &JViewer::displayChanged);
    v->setTrihedronPartShown(Part::Planes, true);
    QCOMPARE(display.count(), 1);
    const QImage on = v->grabFramebuffer();
    const double ratio = v->devicePixelRatioF();
    const QPoint cursor = testsupport::pixelOf(v, v->curvePoint(v->alpha)) * ratio;
    const double half = v->trihedronAlongCurve().scale / 10.0;
    const QPoint corner = testsupport::pixelOf(v, v->curvePoint(v->alpha) + Vec(half, half, 0.0)) * ratio;
    const int reach = std::max(4, std::abs(corner.x() - cursor.x()) / 2);
    int tinted = 0;
    int changed = 0;
    for (int y = cursor.y() - reach; y <= cursor.y() + reach; ++y)
        for (int x = cursor.x() - reach; x <= cursor.x() + reach; ++x) {
            if (!on.rect().contains(x, y) || on.pixel(x, y) == off.pixel(x, y))
                continue;
            ++changed;
            const QColor c(on.pixel(x, y));
            tinted += c.blue() + 20 < std::min(c.red(), c.green()) && std::abs(c.red() - c.green()) < 30 ? 1 : 0;
        }
    QVERIFY2(tinted > (2 * reach) * (2 * reach) / 3,
             qPrintable(QStringLiteral("%1 of %2 changed pixels tinted").arg(tinted).arg(changed)));
    v->setTrihedronPartShown(Part::Planes, true);
    QCOMPARE(display.count(), 1);
    v->setTrihedronPartShown(Part::Planes, false);
    QCOMPARE(display.count(), 2);
    QCOMPARE(v->grabFramebuffer(), off);
}

void ViewerTest::sphereDrawnOnlyWhereItExists_data()
{
    QTest::addColumn<int>("curveType"); // 0: the own curve (t, t^2 + t^3, t^4) over [-1, 1]
    QTest::addColumn<bool>("exists");
    QTest::newRow("helix: a sphere") << 4 << true;
    QTest::newRow("sine wave: plane, no sphere") << 1 << false;
    QTest::newRow("loop: plane, no sphere") << 2 << false;
    // At t = 0 the torsion vanishes while the curvature changes: the
    // sphere opens into the osculating plane, though four samples around
    // the point lie on a sphere some ten thousand times the curve's size.
    QTest::newRow("torsion zero, curvature changing: no sphere") << 0 << false;
}

void ViewerTest::sphereDrawnOnlyWhereItExists()
{
    QFETCH(int, curveType);
    QFETCH(bool, exists);
    OPEN_WINDOW();
    JViewer* v = viewer;
    v->alpha = 0.4f;
    if (curveType == 0) {
        QVERIFY(showOwnCurve(v, QStringLiteral("t^2 + t^3"), QStringLiteral("t^4")));
        v->alpha = 0.5f;
    } else {
        v->curveType = curveType;
    }
    v->setTrihedronPartShown(Part::Sphere, true);
    const auto circles = stripsIn(glprobe::capture(v, [v] { v->draw(); }), JViewer::kSphereColour);
    const geometry::EstimatedTrihedron& at = v->cursorTrihedron();
    if (!exists) {
        QVERIFY(v->cursorTrihedronAt().exact.sphere.shape == geometry::SphereShape::Plane);
        QCOMPARE(int(circles.size()), 0);
        return;
    }
    QVERIFY(at.sphere.shape == geometry::SphereShape::Sphere
            || at.sphere.shape == geometry::SphereShape::CircleSphere);
    QVERIFY(circles.size() >= 3);
    // Every vertex of the wire on the sphere, and its strongest circle the
    // osculating one: through the cursor point.
    const double r = at.sphere.radius;
    for (const auto& strip : circles)
        for (const glprobe::Vertex& vertex : strip)
            QVERIFY(std::abs((vertex.position - at.sphere.centre).norm() - r) < 1e-4 * r + 1e-6);
    const auto strongest = std::max_element(circles.begin(), circles.end(), [](const auto& a, const auto& b) {
        return a.front().colour[3] < b.front().colour[3];
    });
    double nearest = 1e9;
    for (const glprobe::Vertex& vertex : *strongest)
        nearest = std::min(nearest, (vertex.position - at.point).norm());
    QVERIFY2(nearest < 2.0 * 3.14159 * r / 64.0, qPrintable(QString::number(nearest)));
    // Its plane is the osculating plane.
    for (const glprobe::Vertex& vertex : *strongest)
        QVERIFY(std::abs((vertex.position - at.point) * at.binormal) < 1e-4 * r + 1e-6);
}

void ViewerTest::curvesOfCentresAreTheMathsPolylines_data()
{
    QTest::addColumn<int>("curveType");
    QTest::addColumn<int>("pieces"); // at least
    QTest::newRow("helix: one piece") << 4 << 1;
    // Its centres run off to infinity at the inflections t = 1/4, 1/2, 3/4.
    QTest::newRow("sine wave: broken at its inflections") << 1 << 4;
}

void ViewerTest::curvesOfCentresAreTheMathsPolylines()
{
    QFETCH(int, curveType);
    QFETCH(int, pieces);
    OPEN_WINDOW();
    JViewer* v = viewer;
    v->curveType = curveType;
    v->alpha = 0.4f;
    v->setTrihedronPartShown(Part::CurvatureCentres, true);
    v->setTrihedronPartShown(Part::SphereCentres, true);
    const glprobe::Capture capture = glprobe::capture(v, [v] { v->draw(); });
    const auto curvature = stripsIn(capture, JViewer::kCurvatureCentresColour);
    const auto spheres = stripsIn(capture, JViewer::kSphereCentresColour);
    const geometry::Curve& curve = *v->currentCurve();
    const geometry::CentresCurves& along = v->centresAlongCurve();
    // The polylines, then the cursor's mark (a wire cube, as strips of
    // its faces), in each colour.
    auto compare = [&](const std::vector<std::vector<glprobe::Vertex>>& drawn,
                       const std::vector<std::vector<Vec>>& maths) {
        QVERIFY(drawn.size() >= maths.size());
        for (std::size_t i = 0; i < maths.size(); ++i) {
            QCOMPARE(drawn[i].size(), maths[i].size());
            for (std::size_t k = 0; k < maths[i].size(); ++k)
                QCOMPARE_VEC(drawn[i][k].position, maths[i][k], 1e-5);
        }
    };
    compare(curvature, along.curvatureCentres);
    if (QTest::currentTestFailed())
        return;
    compare(spheres, along.sphereCentres);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(int(along.curvatureCentres.size()) >= pieces);
    QVERIFY(curvature.size() > along.curvatureCentres.size());
    // Each vertex is the centre of curvature at some sample of the curve:
    // where nothing breaks, the i-th is that of u = i / (n - 1).
    if (pieces == 1) {
        const auto& line = along.curvatureCentres.front();
        const int n = int(line.size());
        QVERIFY(n > 500);
        for (int i = 0; i < n; i += 37)
            QCOMPARE_VEC(line[std::size_t(i)], centreOfCurvature(curve, curve.parameter().at(double(i) / (n - 1))),
                         1e-6);
    }
    // The cursor's mark sits at the estimated centre of curvature.
    const geometry::EstimatedTrihedron& at = v->cursorTrihedron();
    const Vec centre = at.point + at.normal / at.curvature;
    const auto& mark = curvature.back();
    for (const glprobe::Vertex& corner : mark)
        QVERIFY(cubeCorner(corner.position - centre));
}

void ViewerTest::alongTheCurveBuiltOncePerCurve()
{
    OPEN_WINDOW();
    JViewer* v = viewer;
    v->curveType = 4;
    showEveryTrihedronPart(v);
    (void)v->grabFramebuffer();
    const int built = v->trihedronBuildCount();
    for (int i = 0; i < 3; ++i)
        (void)v->grabFramebuffer();
    v->S_SetAlpha(300); // the cursor is not the curve
    (void)v->grabFramebuffer();
    QCOMPARE(v->trihedronBuildCount(), built);
    v->controlPoints[1]->pointFrame.setPosition(Vec(0.05, 0.3, 0.0));
    (void)v->grabFramebuffer();
    (void)v->grabFramebuffer();
    QCOMPARE(v->trihedronBuildCount(), built + 1);
    // The arrows drawn to scale: the longest along the curve at most a
    // quarter of the curve's size, and no shorter than a tenth of that.
    const JViewer::TrihedronAlongCurve& along = v->trihedronAlongCurve();
    const geometry::Curve& curve = *v->currentCurve();
    double longest = 0.0;
    for (int i = 0; i <= 256; ++i)
        longest = std::max(longest, curve.jet(curve.parameter().at(i / 256.0)).d1.norm());
    const double drawn = longest * along.velocityFactor;
    QVERIFY2(drawn <= 0.25 * along.scale && drawn > 0.025 * along.scale, qPrintable(QString::number(drawn)));
    QCOMPARE(std::log10(along.velocityFactor), std::round(std::log10(along.velocityFactor)));
}

void ViewerTest::cursorTrihedronWorkedOutOncePerCursor()
{
    // Every object drawn and every row read at the cursor: the pass and
    // the readout share one trihedron, worked out when the cursor or the
    // curve changes, not in each frame.
    OPEN_WINDOW();
    JViewer* v = viewer;
    v->curveType = 4;
    showEveryTrihedronPart(v);
    v->setReadoutShown(true);
    v->setReadoutRows(geometry::ReadoutRows::all());
    (void)v->grabFramebuffer();
    const int worked = v->cursorTrihedronCount();
    for (int i = 0; i < 3; ++i)
        (void)v->grabFramebuffer();
    (void)v->readoutValuesText();
    QCOMPARE(v->cursorTrihedronCount(), worked);
    v->S_SetAlpha(300);
    (void)v->grabFramebuffer();
    (void)v->grabFramebuffer();
    QCOMPARE(v->cursorTrihedronCount(), worked + 1);
    v->controlPoints[1]->pointFrame.setPosition(Vec(0.05, 0.3, 0.0));
    (void)v->grabFramebuffer();
    QCOMPARE(v->cursorTrihedronCount(), worked + 2);
}

void ViewerTest::arrowsDrawnToTheirScale_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("curveType");
    QTest::addColumn<QString>("z"); // an own curve (t, t^2, z) over [-1, 1] instead, where given
    QTest::addColumn<float>("alpha");
    QTest::newRow("Darboux vector, helix") << int(Part::Darboux) << 4 << QString() << 0.3f;
    QTest::newRow("velocity and acceleration, helix") << int(Part::Motion) << 4 << QString() << 0.3f;
    QTest::newRow("velocity and acceleration, spiral") << int(Part::Motion) << 3 << QString() << 0.3f;
    // At t = 0 the torsions of the two sides, -3 and 3, meet: the torsion
    // has no value there, and no axis is drawn, though the samples' torsion
    // averages to 0 and kappa B alone would make an arrow.
    QTest::newRow("two torsions meet") << int(Part::Darboux) << 0 << QStringLiteral("abs(t)^3") << 0.5f;
}

void ViewerTest::arrowsDrawnToTheirScale()
{
    QFETCH(int, part);
    QFETCH(int, curveType);
    QFETCH(QString, z);
    QFETCH(float, alpha);
    OPEN_WINDOW();
    JViewer* v = viewer;
    if (z.isEmpty()) {
        v->curveType = curveType;
    } else {
        QVERIFY(showOwnCurve(v, QStringLiteral("t^2"), z));
    }
    v->alpha = alpha;
    v->setTrihedronPartShown(Part(part), true);
    const geometry::EstimatedTrihedron& at = v->cursorTrihedron();
    const JViewer::TrihedronAlongCurve& along = v->trihedronAlongCurve();
    // The arrows are what the pass fills but the control points' spheres.
    double reach = 0.0;
    for (const glprobe::Vertex& vertex : glprobe::capture(v, [v] { v->draw(); }).polygonVertices()) {
        if ((vertex.position - v->controlPoints[0]->worldPosition()).norm() > 0.02
            && (vertex.position - v->controlPoints[1]->worldPosition()).norm() > 0.02)
            reach = std::max(reach, (vertex.position - at.point).norm());
    }
    if (!z.isEmpty()) {
        QVERIFY(at.defined);
        QVERIFY2(reach == 0.0, qPrintable(QStringLiteral("an arrow reaching %1").arg(reach)));
        return;
    }
    const double expected = Part(part) == Part::Darboux
                                ? at.darboux.norm() * along.darbouxFactor
                                : std::max(at.velocity.norm() * along.velocityFactor,
                                           at.acceleration.norm() * along.accelerationFactor);
    QVERIFY2(std::abs(reach - expected) < 0.02 * expected,
             qPrintable(QStringLiteral("reach %1, expected %2").arg(reach).arg(expected)));
}

QUILLMARK_GUI_TEST_MAIN(ViewerTest)
#include "test_viewer.moc"
