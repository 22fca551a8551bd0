// The control points: their two frames, drawing under a selection name,
// the shapes, and their names.
#include "points/glutshapes.h"
#include "points/tdpoint.h"
#include "support/glprobe.h"
#include "support/testmain.h"
#include "support/veccompare.h"

#include <QGLViewer/frame.h>
#include <QGLViewer/quaternion.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QtGui/qopengl.h>

#include <memory>
#include <vector>

using qglviewer::Frame;
using qglviewer::Quaternion;
using qglviewer::Vec;

// Points are drawn into an offscreen OpenGL context shared by the tests, while the table of things
// and the reference frame are reset before each one.
class PointsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase() once before the tests, init() before each test and each data
    // row, and cleanupTestCase() once at the end.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void constructionRegistersAndPlaces();
    void generateName_data();
    void generateName();
    void unselectedPointStaysAndMeasuresItsOffset();
    void selectedPointFollowsTranslation();
    void selectedPointFollowsRotation();
    void selectedPointWithNullOffsetSitsAtTheOrigin();
    void colourFollowsSelection();
    void shapes_data();
    void shapes();
    void drawsUnderItsIndexAsSelectionName();

private:
    QOffscreenSurface surface;
    QOpenGLContext context;
    // The table the points enter themselves into, at their own index, so indexes run from 0 to 2.
    // It owns nothing.
    SelectableThing* things[3] = {nullptr, nullptr, nullptr};
    // Owns the points of tests that need several at once, or need them reached through the table.
    std::vector<std::unique_ptr<TDPoint>> created;
    // The frame handed to Draw(): selected points move with it, the others only measure their
    // offset from it.
    Frame reference;
};

// The order counts: the surface must exist before the context can be made current on it, and the
// shapes are set up last. A failure here keeps the tests from running.
void PointsTest::initTestCase()
{
    surface.create();
    QVERIFY(context.create());
    QVERIFY(context.makeCurrent(&surface));
    QVERIFY2(glut::initialise(), "no X display for freeglut");
}

void PointsTest::cleanupTestCase()
{
    context.doneCurrent();
}

// Destroys the previous test's points and empties the table, which may still hold addresses of
// points that lived on a test's stack.
void PointsTest::init()
{
    created.clear();
    things[0] = things[1] = things[2] = nullptr;
    reference.setPositionAndOrientation(Vec(0.0, 0.0, 0.0), Quaternion());
}

void PointsTest::constructionRegistersAndPlaces()
{
    created.emplace_back(new TDPoint(1, things, Vec(0.2, -0.3, 0.5)));
    TDPoint& point = *created.back();
    // The constructor enters the point into the table itself. The cast gives both sides of the
    // comparison the same pointer type.
    QCOMPARE(things[1], static_cast<SelectableThing*>(&point));
    QVERIFY(things[0] == nullptr && things[2] == nullptr);
    QCOMPARE(point.index, 1);
    QCOMPARE(point.name, QStringLiteral("UnNamed"));
    QCOMPARE(point.selected, false);
    QCOMPARE(point.size, 0.01f);
    // No tolerance: the position must be stored as given, without passing through any calculation.
    QCOMPARE_VEC(point.worldPosition(), Vec(0.2, -0.3, 0.5), 0.0);
    // Component 3 is the quaternion's scalar part, and 1 there means no rotation.
    QCOMPARE(point.pointFrame.orientation()[3], 1.0);
    QVERIFY(point.IsCtrlPoint());
    QCOMPARE(point.GetTDPoint(), &point);
}

// The number in the name is how many points stand in lower entries, not the index: a point at
// index 1 behind an empty entry is "Ctrl Point 0".
void PointsTest::generateName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("entryZeroFilled");
    QTest::addColumn<QString>("name");
    QTest::newRow("index 0, whatever else") << 0 << true << "Ctrl Point 0";
    QTest::newRow("index 1 after a point") << 1 << true << "Ctrl Point 1";
    QTest::newRow("index 1 after an empty entry") << 1 << false << "Ctrl Point 0";
}

void PointsTest::generateName()
{
    QFETCH(int, index);
    QFETCH(bool, entryZeroFilled);
    QFETCH(QString, name);
    // For index 0 there is no lower entry to fill; a filler point would take the very entry the
    // tested point needs.
    if (index != 0 && entryZeroFilled)
        created.emplace_back(new TDPoint(0, things, Vec()));
    created.emplace_back(new TDPoint(index, things, Vec()));
    // An entry above the point is never counted.
    created.emplace_back(new TDPoint(2, things, Vec()));
    TDPoint* point = things[index]->GetTDPoint();
    point->GenerateName();
    QCOMPARE(point->name, name);
}

// While a point is unselected, Draw() leaves it in place and stores its position in the
// reference's coordinates. Converting that offset back must give the world position again, also
// after the reference has moved.
void PointsTest::unselectedPointStaysAndMeasuresItsOffset()
{
    TDPoint point(0, things, Vec(0.2, -0.3, 0.5));
    reference.setPosition(Vec(1.0, 2.0, 3.0));
    reference.setOrientation(Quaternion(Vec(0.0, 1.0, 1.0), 0.7));
    point.Draw(&reference, 0);
    QCOMPARE_VEC(point.worldPosition(), Vec(0.2, -0.3, 0.5), 0.0);
    // The offset has been through a rotation and back, so rounding is allowed for here, while the
    // untouched position above is compared exactly.
    QCOMPARE_VEC(reference.inverseCoordinatesOf(point.offsetFrame.position()), Vec(0.2, -0.3, 0.5), 1e-12);

    reference.translate(Vec(-0.4, 0.1, 0.0));
    reference.rotate(Quaternion(Vec(1.0, 0.0, 0.0), 1.1));
    point.Draw(&reference, 0);
    QCOMPARE_VEC(point.worldPosition(), Vec(0.2, -0.3, 0.5), 0.0);
    QCOMPARE_VEC(reference.inverseCoordinatesOf(point.offsetFrame.position()), Vec(0.2, -0.3, 0.5), 1e-12);
}

void PointsTest::selectedPointFollowsTranslation()
{
    TDPoint point(0, things, Vec(0.2, -0.3, 0.5));
    reference.setOrientation(Quaternion(Vec(0.0, 0.0, 1.0), 0.4));
    point.Draw(&reference, 0); // measures the offset
    point.selected = true;
    const Vec t(0.05, -0.1, 0.3);
    // The reference has no parent frame, so the shift is along the world axes despite its
    // rotation, and the point must move by exactly t.
    reference.translate(t);
    point.Draw(&reference, 0);
    QCOMPARE_VEC(point.worldPosition(), Vec(0.2, -0.3, 0.5) + t, 1e-12);
    // The orientation of the point's frame never changes.
    QCOMPARE(point.pointFrame.orientation()[3], 1.0);
}

void PointsTest::selectedPointFollowsRotation()
{
    TDPoint point(0, things, Vec(0.3, 0.0, 0.0));
    reference.setPosition(Vec(0.1, 0.0, 0.0));
    point.Draw(&reference, 0);
    point.selected = true;
    // A quarter turn about z through the reference's origin.
    reference.rotate(Quaternion(Vec(0.0, 0.0, 1.0), 1.5707963267948966));
    point.Draw(&reference, 0);
    QCOMPARE_VEC(point.worldPosition(), Vec(0.1, 0.2, 0.0), 1e-12);
}

void PointsTest::selectedPointWithNullOffsetSitsAtTheOrigin()
{
    TDPoint point(0, things, Vec(0.3, 0.4, 0.5));
    // Selected before its first Draw(), so no offset is measured and the zero set below stays in
    // force. The point then jumps to the reference's position, whatever the orientation.
    point.selected = true;
    point.offsetFrame.setPosition(Vec(0.0, 0.0, 0.0));
    reference.setPosition(Vec(-0.7, 0.2, 0.1));
    reference.setOrientation(Quaternion(Vec(1.0, 1.0, 0.0), 2.0));
    point.Draw(&reference, 0);
    QCOMPARE_VEC(point.worldPosition(), Vec(-0.7, 0.2, 0.1), 1e-12);
}

void PointsTest::colourFollowsSelection()
{
    TDPoint point(0, things, Vec());
    GLfloat colour[4];
    // Shape 4 draws nothing, so the current colour read back is the one Draw() set itself, with no
    // shape in between.
    point.Draw(&reference, 4);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    QCOMPARE(colour[0], 0.8f);
    QCOMPARE(colour[1], 0.2f);
    QCOMPARE(colour[2], 0.2f);
    point.selected = true;
    point.Draw(&reference, 4);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    QCOMPARE(colour[0], 0.99f);
    QCOMPARE(colour[1], 0.6f);
    QCOMPARE(colour[2], 0.6f);
}

void PointsTest::shapes_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("polygons");
    QTest::addColumn<double>("reach"); // farthest a vertex may lie from the centre
    // Radius 0.01 for the spheres; edge 0.01 for the cubes.
    QTest::newRow("0 solid sphere") << 0 << false << true << 0.01;
    QTest::newRow("1 wire sphere") << 1 << true << false << 0.01;
    // A cube's corners lie farthest from its centre, at half the edge times the square root of 3:
    // 0.005 * 1.732 is about 0.00866.
    QTest::newRow("2 solid cube") << 2 << false << true << 0.005 * std::sqrt(3.0);
    QTest::newRow("3 wire cube") << 3 << true << false << 0.005 * std::sqrt(3.0);
    // The values just outside 0 to 3, on either side, must draw nothing.
    QTest::newRow("4 nothing") << 4 << false << false << 0.0;
    QTest::newRow("-1 nothing") << -1 << false << false << 0.0;
}

void PointsTest::shapes()
{
    QFETCH(int, shape);
    QFETCH(bool, lines);
    QFETCH(bool, polygons);
    QFETCH(double, reach);
    const Vec centre(0.2, -0.3, 0.5);
    TDPoint point(0, things, centre);
    // Carried out of the lambda and checked at the end, because a failing QVERIFY inside it would
    // return from the lambda alone.
    bool balanced = false;
    const glprobe::Capture emitted = glprobe::capture(
        [&] {
            GLint before = 0;
            GLint after = 0;
            // Equal depths before and after show that Draw() pops each matrix it pushes, for the
            // values that draw nothing too.
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
            point.Draw(&reference, shape);
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
            balanced = before == after;
        },
        1.0);
    bool anyLine = false;
    bool anyPolygon = false;
    double farthest = 0.0;
    for (const glprobe::Primitive& p : emitted.primitives) {
        anyLine = anyLine || p.kind == glprobe::Primitive::Line;
        anyPolygon = anyPolygon || p.kind == glprobe::Primitive::Polygon;
        for (const glprobe::Vertex& v : p.vertices)
            farthest = std::max(farthest, (v.position - centre).norm());
    }
    QCOMPARE(anyLine, lines);
    QCOMPARE(anyPolygon, polygons);
    // Without vertices the distance stays 0 and there is no size to check.
    if (lines || polygons) {
        // The shape is centred on the point and as large as its size says.
        QVERIFY2(std::abs(farthest - reach) <= 1e-6, QByteArray::number(farthest));
    }
    QVERIFY(balanced);
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
}

void PointsTest::drawsUnderItsIndexAsSelectionName()
{
    // A point in the middle of the view volume, drawn in selection mode
    // below a name of the test's own: the hit names the point's index, and
    // the name stack is back at its depth afterwards, for every shape.
    TDPoint point(2, things, Vec(0.0, 0.0, 0.0));
    // Enlarged from the default 0.01, yet still inside a view volume reaching from -1 to 1.
    point.size = 0.5f;
    for (int shape : {0, 1, 2, 3, 7}) {
        GLuint hits[64];
        // OpenGL needs the buffer before selection mode is entered, and the name stack can be
        // changed only once in that mode.
        glSelectBuffer(64, hits);
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(99);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        point.Draw(&reference, shape);
        GLint depth = 0;
        // Read while still in selection mode, before the test pops its own name: a depth of 1
        // means that 99 alone is left.
        glGetIntegerv(GL_NAME_STACK_DEPTH, &depth);
        QCOMPARE(depth, 1);
        GLint modelview = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelview);
        QCOMPARE(modelview, 1);
        glPopName();
        // Leaving selection mode returns the number of hit records. Each holds its name count, two
        // depth values and then the names from the bottom up, so the names start at hits[3].
        const GLint count = glRenderMode(GL_RENDER);
        if (shape <= 3) {
            QCOMPARE(count, 1);
            QCOMPARE(hits[0], 2u);  // two names on the stack at the hit
            QCOMPARE(hits[3], 99u);
            QCOMPARE(hits[4], 2u);  // the point's index
        } else {
            // Shape 7 draws no primitive, so no hit is recorded even though the name stack was in
            // use.
            QCOMPARE(count, 0);
        }
    }
}

QUILLMARK_GUI_TEST_MAIN(PointsTest)
#include "test_points.moc"
