// The local geometry as the viewer draws it: Frenet arrows, osculating
// circle and torsion ribbon, the state a pass leaves, and degenerate
// shapes that must draw nothing meaningless and nothing non-finite.
#include "geometry/constants.h"
#include "geometry/frenet.h"
#include "geometry/ribbon.h"
#include "points/selectablething.h"
#include "support/glguard.h"
#include "support/glprobe.h"
#include "support/testmain.h"
#include "support/veccompare.h"
#include "support/windowfixture.h"

#include <QSet>
#include <QtGui/qopengl.h>

#include <algorithm>

using qglviewer::Vec;

namespace {

// The Frenet base the viewer estimates at its cursor.
geometry::FrenetBase cursorBase(JViewer* v)
{
    return v->baseAt(v->alpha);
}

// The osculating circle is the only strip of 501 vertices a pass draws.
const std::vector<glprobe::Vertex>* circleOf(const std::vector<std::vector<glprobe::Vertex>>& strips)
{
    const std::vector<glprobe::Vertex>* circle = nullptr;
    for (const auto& strip : strips) {
        if (strip.size() == 501)
            circle = &strip;
    }
    return circle;
}

// Polygon vertices farther than the control points' spheres from both points.
std::vector<Vec> polygonsAwayFromThePoints(JViewer* v, const glprobe::Capture& capture)
{
    std::vector<Vec> out;
    const Vec a = v->controlPoints[0]->worldPosition();
    const Vec b = v->controlPoints[1]->worldPosition();
    for (const glprobe::Vertex& vertex : capture.polygonVertices()) {
        if ((vertex.position - a).norm() > 0.0101 && (vertex.position - b).norm() > 0.0101)
            out.push_back(vertex.position);
    }
    return out;
}

bool lightingAfter(JViewer* v, const std::function<void()>& step, bool lightingBefore)
{
    v->makeCurrent();
    if (lightingBefore)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    step();
    const bool lit = glIsEnabled(GL_LIGHTING);
    glDisable(GL_LIGHTING);
    v->doneCurrent();
    return lit;
}

} // namespace

class LocalGeometryTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    // Each test counts non-finite calls of its own.
    void init()
    {
        WindowFixture::init();
        glguard::reset();
    }

    void passEndsInTheCircleColourWithLightingOff_data();
    void passEndsInTheCircleColourWithLightingOff();
    void frenetArrowsStartAtTheCursor();
    void withoutArrowsLightingIsNotTouched();
    void circleFromTheSliderPassesThroughTheCursor();
    void computedRadiusHugsACircle();
    void noCircleForRadiusZeroOrWhenSwitchedOff();
    void ribbonStripsAroundTheCursor();
    void ribbonShowsItsLitFaceFromEitherSide();
    void noRibbonWithoutLengthOrWidth();
    void degenerateShapes_data();
    void degenerateShapes();
};

void LocalGeometryTest::passEndsInTheCircleColourWithLightingOff_data()
{
    QTest::addColumn<int>("curveType");
    QTest::addColumn<bool>("everything");
    for (int curve = 1; curve <= 4; ++curve) {
        QTest::addRow("curve %d, start settings", curve) << curve << false;
        QTest::addRow("curve %d, arrows, computed circle, ribbon", curve) << curve << true;
    }
}

void LocalGeometryTest::passEndsInTheCircleColourWithLightingOff()
{
    QFETCH(int, curveType);
    QFETCH(bool, everything);
    viewer->curveType = curveType;
    viewer->alpha = 0.3f;
    if (everything) {
        viewer->drawVectors = true;
        viewer->calculateRadius = true;
        viewer->ribbonLength = 1.0;
        viewer->ribbonWidth = 0.1;
    }
    QCOMPARE(glprobe::checkPass(viewer), QString());
    viewer->makeCurrent();
    const glprobe::State after = glprobe::state();
    viewer->doneCurrent();
    QVERIFY(!after.lighting);
    QCOMPARE(after.lineWidth, 3.0f);
    QCOMPARE(after.colour[0], 0.8f);
    QCOMPARE(after.colour[1], 0.2f);
    QCOMPARE(after.colour[2], 0.2f);
    QCOMPARE(glguard::nonFiniteCalls(), 0);
}

void LocalGeometryTest::frenetArrowsStartAtTheCursor()
{
    viewer->curveType = 4;
    viewer->alpha = 0.3f;
    viewer->drawCircle = false;
    viewer->drawVectors = true;
    const glprobe::Capture capture = glprobe::capture(viewer, [this] { viewer->draw(); });
    const geometry::FrenetBase base = cursorBase(viewer);
    QVERIFY(base.defined);
    const Vec at = viewer->curvePoint(viewer->alpha);
    const std::vector<Vec> arrows = polygonsAwayFromThePoints(viewer, capture);
    QVERIFY(!arrows.empty());
    // Three arrows of a tenth of their unit vector from the cursor: every
    // vertex lies near one of the three segments, and each tip is reached.
    double tip[3] = {1.0, 1.0, 1.0};
    const Vec directions[3] = {base.tangent, base.normal, base.binormal};
    for (const Vec& p : arrows) {
        double nearest = 1.0;
        for (int k = 0; k < 3; ++k) {
            const Vec end = at + directions[k] / 10.0;
            const double along = std::clamp((p - at) * directions[k] / directions[k].sqNorm(), 0.0, 0.1);
            nearest = std::min(nearest, (p - (at + along * directions[k])).norm());
            tip[k] = std::min(tip[k], (p - end).norm());
        }
        QVERIFY2(nearest < 0.02, testsupport::describe(p));
    }
    for (double d : tip)
        QVERIFY(d < 1e-4);
    QCOMPARE(glguard::nonFiniteCalls(), 0);
}

void LocalGeometryTest::withoutArrowsLightingIsNotTouched()
{
    viewer->alpha = 0.3f; // where the samples below are taken
    const Vec ahead = viewer->curvePoint(0.301);
    const Vec at = viewer->curvePoint(0.3);
    const Vec behind = viewer->curvePoint(0.299);
    viewer->drawVectors = false;
    QVERIFY(lightingAfter(viewer, [&] { viewer->drawFrenetAndCircle(ahead, at, behind); }, true));
    viewer->drawVectors = true;
    QVERIFY(!lightingAfter(viewer, [&] { viewer->drawFrenetAndCircle(ahead, at, behind); }, true));
}

void LocalGeometryTest::circleFromTheSliderPassesThroughTheCursor()
{
    viewer->S_SetRadius(400);
    viewer->alpha = 0.125f; // a crest of the wave
    const auto strips = glprobe::capture(viewer, [this] { viewer->draw(); }).lineStrips();
    const std::vector<glprobe::Vertex>* circle = circleOf(strips);
    QVERIFY(circle != nullptr);
    const geometry::FrenetBase base = cursorBase(viewer);
    const Vec at = viewer->curvePoint(viewer->alpha);
    const Vec centre = at + 0.35 * base.normal;
    double nearest = 1.0;
    for (const glprobe::Vertex& v : *circle) {
        QVERIFY(std::abs((v.position - centre).norm() - 0.35) < 1e-3);
        QVERIFY(std::abs(v.colour[0] - 0.8f) < 1e-6f && std::abs(v.colour[1] - 0.2f) < 1e-6f);
        nearest = std::min(nearest, (v.position - at).norm());
    }
    // Through the cursor, up to the spacing of its 500 segments.
    QVERIFY(nearest < 6.28318530718 * 0.35 / 500);
    QCOMPARE_VEC(circle->front().position, circle->back().position, 1e-4);
}

void LocalGeometryTest::computedRadiusHugsACircle()
{
    // Both control points at one place: the Loop is a circle of radius 0.1.
    const Vec a(0.1, 0.2, 0.0);
    viewer->controlPoints[0]->pointFrame.setPosition(a);
    viewer->controlPoints[1]->pointFrame.setPosition(a);
    viewer->curveType = 2;
    viewer->alpha = 0.3f;
    viewer->calculateRadius = true;
    const auto strips = glprobe::capture(viewer, [this] { viewer->draw(); }).lineStrips();
    const std::vector<glprobe::Vertex>* circle = circleOf(strips);
    QVERIFY(circle != nullptr);
    const Vec centre = a - Vec(0.1, 0.0, 0.0);
    for (const glprobe::Vertex& v : *circle)
        QVERIFY(std::abs((v.position - centre).norm() - 0.1) < 1e-4);
}

void LocalGeometryTest::noCircleForRadiusZeroOrWhenSwitchedOff()
{
    viewer->alpha = 0.1f;
    viewer->S_SetRadius(800);
    QCOMPARE(viewer->radius, 0.0f);
    QVERIFY(circleOf(glprobe::capture(viewer, [this] { viewer->draw(); }).lineStrips()) == nullptr);
    viewer->S_SetRadius(0);
    QVERIFY(circleOf(glprobe::capture(viewer, [this] { viewer->draw(); }).lineStrips()) != nullptr);
    viewer->S_ToggleDrawCircle();
    QVERIFY(circleOf(glprobe::capture(viewer, [this] { viewer->draw(); }).lineStrips()) == nullptr);
}

void LocalGeometryTest::ribbonStripsAroundTheCursor()
{
    viewer->curveType = 4;
    viewer->alpha = 0.5f;
    viewer->ribbonLength = 0.05;
    viewer->ribbonWidth = 0.1;
    viewer->drawCircle = false;
    const glprobe::Capture capture = glprobe::capture(viewer, [this] { viewer->draw(); });
    const std::vector<Vec> band = polygonsAwayFromThePoints(viewer, capture);
    const auto samples =
        geometry::ribbonSamples(*viewer->currentCurve(), geometry::ribbonRange(0.5f, 0.05), geometry::kStep);
    QCOMPARE(int(samples.size()), 100);
    // Each strip has 100 vertex pairs: the outer edge is shared, the inner
    // edges sit 0.001 off the curve on either side. Seen from +z (the probe
    // looks down the z axis), a quad is filled only by the strip whose side
    // faces the viewer; the other is culled, as it would be hidden anyway.
    auto nearest = [&](const Vec& expected) {
        double d = 1.0;
        for (const Vec& p : band)
            d = std::min(d, (p - expected).norm());
        return d;
    };
    int outerFound = 0;
    for (const geometry::RibbonSample& s : samples) {
        outerFound += nearest(s.point + 0.1 * s.normal) < 1e-5 ? 1 : 0;
        const bool plusShown = nearest(s.point + 0.001 * s.binormal) < 1e-5;
        const bool minusShown = nearest(s.point - 0.001 * s.binormal) < 1e-5;
        // (Where the band is seen edge-on, neither strip has any area.)
        if (std::abs(s.binormal.z) > 0.2) {
            QCOMPARE(plusShown, s.binormal.z > 0.0);
            QCOMPARE(minusShown, s.binormal.z < 0.0);
        }
    }
    QCOMPARE(outerFound, 100);
    // And nothing else: every emitted vertex is one of the band's.
    for (const Vec& p : band) {
        double d = 1.0;
        for (const geometry::RibbonSample& s : samples) {
            for (const Vec& v : {s.point + 0.001 * s.binormal, s.point - 0.001 * s.binormal, s.point + 0.1 * s.normal})
                d = std::min(d, (p - v).norm());
        }
        QVERIFY2(d < 1e-5, testsupport::describe(p));
    }
    QCOMPARE(glguard::nonFiniteCalls(), 0);
}

void LocalGeometryTest::ribbonShowsItsLitFaceFromEitherSide()
{
    // The Sine Wave lies in z = 0, its band too. Looked at from +z and
    // from -z, the band must show the face lit from the viewer's side.
    viewer->ribbonLength = 1.0;
    viewer->ribbonWidth = 0.1;
    viewer->drawCircle = false;
    auto greenOfTheBand = [this] {
        const QImage frame = viewer->grabFramebuffer();
        int sum = 0;
        int n = 0;
        for (double t = 0.1; t < 0.95; t += 0.2) {
            const geometry::FrenetBase base = viewer->baseAt(t);
            const Vec inside = viewer->curvePoint(t) + 0.06 * base.normal;
            const Vec pixel = viewer->camera()->projectedCoordinatesOf(inside);
            sum += qGreen(frame.pixel(int(pixel.x), int(pixel.y)));
            ++n;
        }
        return sum / n;
    };
    const int front = greenOfTheBand();
    viewer->camera()->setPosition(Vec(0.0, 0.0, -2.6));
    viewer->camera()->setViewDirection(Vec(0.0, 0.0, 1.0));
    const int back = greenOfTheBand();
    viewer->drawVectors = false;
    viewer->ribbonLength = 0.0;
    const int background = qGreen(viewer->grabFramebuffer().pixel(2, 2));
    qInfo("band green from +z %d, from -z %d, background %d", front, back, background);
    QVERIFY(std::abs(front - back) <= 8);
    QVERIFY(front > 100);
    QVERIFY(std::abs(front - background) > 20);
}

void LocalGeometryTest::noRibbonWithoutLengthOrWidth()
{
    for (const auto& [length, width] : {std::pair{0.0, 0.1}, std::pair{0.5, 0.0}}) {
        viewer->ribbonLength = length;
        viewer->ribbonWidth = width;
        QVERIFY(lightingAfter(viewer, [this] { viewer->drawTorsionRibbon(); }, true));
        QVERIFY(!lightingAfter(viewer, [this] { viewer->drawTorsionRibbon(); }, false));
        const glprobe::Capture capture = glprobe::capture(viewer, [this] { viewer->drawTorsionRibbon(); });
        QVERIFY(capture.primitives.empty());
    }
}

void LocalGeometryTest::degenerateShapes_data()
{
    QTest::addColumn<int>("curveType");
    QTest::addColumn<Vec>("a");
    QTest::addColumn<Vec>("b");
    QTest::addColumn<int>("loops");
    QTest::addColumn<float>("alpha");
    QTest::addColumn<bool>("baseExpected");
    const Vec p(0.1, 0.2, 0.0);
    const Vec above(0.1, 0.2, 0.5);
    const Vec a(0.0, -0.3, 0.0);
    const Vec b(0.0, 0.3, 0.0);
    QTest::newRow("sine wave, coincident points") << 1 << p << p << 10 << 0.3f << false;
    QTest::newRow("sine wave, B above A") << 1 << p << above << 10 << 0.3f << false;
    QTest::newRow("sine wave at its first inflection, t = 0") << 1 << a << b << 10 << 0.0f << false;
    QTest::newRow("sine wave at an inflection, t = 0.5") << 1 << a << b << 10 << 0.5f << false;
    QTest::newRow("spiral, coincident points") << 3 << p << p << 10 << 0.3f << false;
    QTest::newRow("spiral, B above A, along its line") << 3 << p << above << 10 << 0.3f << false;
    QTest::newRow("spiral, B above A, turning back") << 3 << p << above << 10 << 0.0685f << false;
    QTest::newRow("helix without turns") << 4 << a << b << 0 << 0.3f << false;
    QTest::newRow("loop, coincident points") << 2 << p << p << 10 << 0.3f << true;
    QTest::newRow("helix, coincident points") << 4 << p << p << 10 << 0.3f << true;
}

void LocalGeometryTest::degenerateShapes()
{
    QFETCH(int, curveType);
    QFETCH(Vec, a);
    QFETCH(Vec, b);
    QFETCH(int, loops);
    QFETCH(float, alpha);
    QFETCH(bool, baseExpected);
    viewer->controlPoints[0]->pointFrame.setPosition(a);
    viewer->controlPoints[1]->pointFrame.setPosition(b);
    viewer->curveType = curveType;
    viewer->helixLoops = loops;
    viewer->alpha = alpha;
    viewer->drawVectors = true;
    for (bool computed : {false, true}) {
        viewer->calculateRadius = computed;
        // Without the ribbon: the arrows and the circle, or nothing at all.
        const glprobe::Capture capture = glprobe::capture(viewer, [this] { viewer->draw(); });
        QVERIFY(glprobe::allFinite(capture));
        QCOMPARE(circleOf(capture.lineStrips()) != nullptr, baseExpected);
        QCOMPARE(!polygonsAwayFromThePoints(viewer, capture).empty(), baseExpected);
    }
    // With the ribbon along the whole curve: whatever is left of it.
    viewer->ribbonLength = 1.0;
    viewer->ribbonWidth = 0.1;
    QVERIFY(glprobe::allFinite(glprobe::capture(viewer, [this] { viewer->draw(); })));
    QCOMPARE(glprobe::checkPass(viewer), QString());
    QVERIFY(!viewer->grabFramebuffer().isNull()); // and a real frame renders
    QCOMPARE(glguard::nonFiniteCalls(), 0);
}

QUILLMARK_GUI_TEST_MAIN(LocalGeometryTest)
#include "test_localgeometry.moc"
