// The Frames menu in the program's window: the rotation-minimising ribbon
// beside the Frenet ribbon, the Frenet ribbon hidden, the closed frame on
// the curves that close; what the pass emits for them, and the state it
// leaves.
#include "support/glguard.h"
#include "support/glprobe.h"
#include "support/input.h"
#include "support/ribboncolours.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

using qglviewer::Vec;

namespace {

// The polygon vertices a pass emits in each ribbon's colour.
testsupport::RibbonPixels polygonVertices(const glprobe::Capture& capture)
{
    testsupport::RibbonPixels n;
    for (const glprobe::Vertex& v : capture.polygonVertices()) {
        n.minimising += testsupport::isMinimisingRibbonColour(v.colour[0], v.colour[1], v.colour[2]);
        n.frenet += testsupport::isFrenetRibbonColour(v.colour[0], v.colour[1], v.colour[2]);
    }
    return n;
}

// Every triangle a pass emits, whichever way it faces: the ribbons fill
// only the side of each strip that faces the viewer, so the pass is
// captured once as it stands and once mirrored (x to -x), which turns
// every face the other way, and the mirror taken off the positions again.
std::vector<glprobe::Primitive> bothFaces(JViewer* viewer, const std::function<void()>& pass)
{
    std::vector<glprobe::Primitive> all = glprobe::capture(viewer, pass).primitives;
    glprobe::Capture mirrored = glprobe::capture(viewer, [&] {
        glScaled(-1.0, 1.0, 1.0);
        pass();
    });
    for (glprobe::Primitive& p : mirrored.primitives) {
        for (glprobe::Vertex& v : p.vertices)
            v.position.x = -v.position.x;
        all.push_back(std::move(p));
    }
    std::vector<glprobe::Primitive> polygons;
    std::copy_if(all.begin(), all.end(), std::back_inserter(polygons),
                 [](const glprobe::Primitive& p) { return p.kind == glprobe::Primitive::Polygon; });
    return polygons;
}

// The longest edge of any triangle emitted: a band that tears, its outer
// edge jumping to the curve's other side, has one of twice its width.
double longestEdge(const std::vector<glprobe::Primitive>& polygons)
{
    double longest = 0.0;
    for (const glprobe::Primitive& p : polygons) {
        for (std::size_t i = 0; i < p.vertices.size(); ++i)
            longest = std::max(longest, (p.vertices[i].position - p.vertices[(i + 1) % p.vertices.size()].position).norm());
    }
    return longest;
}

} // namespace

class FramesViewTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void framesMenuStandsBetweenTrihedronAndCurve();
    void ribbonsFromTheMenu_data();
    void ribbonsFromTheMenu();
    void minimisingRibbonDoesNotTear_data();
    void minimisingRibbonDoesNotTear();
    void closedFrameOnlyWhereTheCurveCloses_data();
    void closedFrameOnlyWhereTheCurveCloses();
    void closedFrameClosesTheRibbon();
    void keyNamesTheMinimisingRibbon();
    void stateCleanWithEverythingOn();

private:
    QMenu* framesMenu() const { return window->findChild<QMenu*>(QStringLiteral("framesMenu")); }
    // A click on the entry, in the menu opened from the menu bar.
    bool choose(QAction* action) { return testsupport::chooseFromMenu(window->menuBar(), framesMenu(), action); }
    // The menu opened from the bar and closed again: whether the entry
    // was enabled while it was open.
    bool enabledInTheMenu(QAction* action);
    // Sets the menu's two ribbon switches by clicks on those that differ.
    bool showRibbons(bool minimising, bool frenet);
    // The ribbon at the cursor (a tick of the cursor slider), of half-length
    // and width in their sliders' ticks.
    void ribbonAt(int cursor, int length, int width);
    bool showExample(const QString& name);
};

bool FramesViewTest::enabledInTheMenu(QAction* action)
{
    QMenu* menu = framesMenu();
    QTest::mouseClick(window->menuBar(), Qt::LeftButton, Qt::NoModifier,
                      window->menuBar()->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
        return false;
    const bool enabled = action->isEnabled();
    menu->hide();
    (void)QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000);
    return enabled;
}

bool FramesViewTest::showRibbons(bool minimising, bool frenet)
{
    if (window->minimisingRibbonAction->isChecked() != minimising && !choose(window->minimisingRibbonAction))
        return false;
    if (window->frenetRibbonAction->isChecked() != frenet && !choose(window->frenetRibbonAction))
        return false;
    return viewer->minimisingRibbonShown() == minimising && viewer->frenetRibbonShown() == frenet;
}

void FramesViewTest::ribbonAt(int cursor, int length, int width)
{
    form->Slider1->setValue(cursor);
    form->Slider4_2->setValue(length);
    form->Slider4->setValue(width);
}

bool FramesViewTest::showExample(const QString& name)
{
    return testsupport::applyOwnCurveExample(window->ownCurveEditor(), name);
}

void FramesViewTest::framesMenuStandsBetweenTrihedronAndCurve()
{
    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->text().remove(QLatin1Char('&'));
    QVERIFY2(menus.indexOf(QStringLiteral("Frames")) == menus.indexOf(QStringLiteral("Trihedron")) + 1
                 && menus.indexOf(QStringLiteral("Curve")) == menus.indexOf(QStringLiteral("Frames")) + 1,
             qPrintable(menus.join(QLatin1Char(' '))));
    QMenu* menu = framesMenu();
    QVERIFY(menu != nullptr);
    const QList<QAction*> entries = menu->actions();
    QVERIFY(entries.size() >= 3);
    const struct {
        QAction* action;
        const char* text;
        bool checked;
    } expected[] = {{window->minimisingRibbonAction, "Rotation-Minimising Ribbon", false},
                    {window->frenetRibbonAction, "Frenet Ribbon", true},
                    {window->closedFrameAction, "Closed Frame", false}};
    for (std::size_t i = 0; i < 3; ++i) {
        QAction* action = expected[i].action;
        QCOMPARE(entries[int(i)], action);
        QCOMPARE(action->text().remove(QLatin1Char('&')), QLatin1String(expected[i].text));
        QVERIFY(action->isCheckable());
        QCOMPARE(action->isChecked(), expected[i].checked);
        QVERIFY2(!action->statusTip().isEmpty(), expected[i].text);
    }
    QVERIFY(window->closedFrameAction->statusTip().contains(QStringLiteral("holonomy spread evenly")));
    QVERIFY(!viewer->minimisingRibbonShown() && viewer->frenetRibbonShown() && !viewer->closedFrameChosen());
}

void FramesViewTest::ribbonsFromTheMenu_data()
{
    QTest::addColumn<bool>("minimising");
    QTest::addColumn<bool>("frenet");
    QTest::newRow("the Frenet ribbon, as at the start") << false << true;
    QTest::newRow("both ribbons") << true << true;
    QTest::newRow("the minimising ribbon alone") << true << false;
    QTest::newRow("neither") << false << false;
}

void FramesViewTest::ribbonsFromTheMenu()
{
    QFETCH(bool, minimising);
    QFETCH(bool, frenet);
    // The helix, its ribbon around the cursor at full width.
    form->RadioButton3_2->click();
    ribbonAt(100, 4, 20);
    QSignalSpy display(viewer, &JViewer::displayChanged);
    QVERIFY(showRibbons(minimising, frenet));
    QCOMPARE(display.count(), int(minimising) + int(!frenet));
    QCOMPARE(window->minimisingRibbonAction->isChecked(), minimising);
    QCOMPARE(window->frenetRibbonAction->isChecked(), frenet);

    const glprobe::Capture pass = glprobe::capture(viewer, [this] { viewer->draw(); });
    const testsupport::RibbonPixels emitted = polygonVertices(pass);
    QCOMPARE(emitted.minimising > 100, minimising);
    QCOMPARE(emitted.frenet > 100, frenet);
    const testsupport::RibbonPixels seen = testsupport::ribbonPixels(viewer->grabFramebuffer());
    QVERIFY2((seen.minimising > 200) == minimising, qPrintable(QString::number(seen.minimising)));
    QVERIFY2((seen.frenet > 200) == frenet, qPrintable(QString::number(seen.frenet)));

    // Nothing of either where the ribbon has no length or no width.
    for (const auto& [length, width] : {std::pair{0, 20}, std::pair{4, 0}}) {
        ribbonAt(100, length, width);
        const testsupport::RibbonPixels none = polygonVertices(glprobe::capture(viewer, [this] { viewer->draw(); }));
        QCOMPARE(none.minimising, 0);
        QCOMPARE(none.frenet, 0);
    }
}

void FramesViewTest::minimisingRibbonDoesNotTear_data()
{
    QTest::addColumn<int>("curve"); // the radio button's
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("frenetTears");
    QTest::newRow("sine wave through its inflection at 0.5") << 1 << 100 << true;
    QTest::newRow("sine wave from its first inflection at 0") << 1 << 20 << false;
    QTest::newRow("helix") << 4 << 100 << false;
    QTest::newRow("loop") << 2 << 60 << false;
}

void FramesViewTest::minimisingRibbonDoesNotTear()
{
    QFETCH(int, curve);
    QFETCH(int, cursor);
    QFETCH(bool, frenetTears);
    QRadioButton* buttons[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3, form->RadioButton3_2};
    buttons[curve - 1]->click();
    ribbonAt(cursor, 2, 20);
    QVERIFY(showRibbons(true, true));
    const double width = viewer->ribbonWidth;
    const std::vector<glprobe::Primitive> frenet = bothFaces(viewer, [this] { viewer->drawTorsionRibbon(); });
    const std::vector<glprobe::Primitive> minimising = bothFaces(viewer, [this] { viewer->drawMinimisingRibbon(); });
    // Every quad of both strips, each as two triangles: as many as the
    // Frenet ribbon's.
    QVERIFY(!minimising.empty());
    QCOMPARE(minimising.size(), frenet.size());
    for (const glprobe::Primitive& p : minimising)
        for (const glprobe::Vertex& v : p.vertices)
            QVERIFY(std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.position.z));
    // Each quad spans one step along the curve and the band's width across.
    const double frenetLongest = longestEdge(frenet);
    const double minimisingLongest = longestEdge(minimising);
    qInfo("longest edge: Frenet %g, minimising %g, width %g", frenetLongest, minimisingLongest, width);
    QVERIFY2(minimisingLongest < 1.2 * width, qPrintable(QString::number(minimisingLongest / width)));
    QCOMPARE(frenetLongest > 1.5 * width, frenetTears);
}

void FramesViewTest::closedFrameOnlyWhereTheCurveCloses_data()
{
    QTest::addColumn<QString>("example"); // an own curve's, or a family
    QTest::addColumn<bool>("closes");
    QTest::newRow("Sine Wave") << "Sine Wave" << false;
    QTest::newRow("Helix") << "Helix" << false;
    QTest::newRow("Twisted cubic") << "Twisted cubic" << false;
    QTest::newRow("Trefoil knot") << "Trefoil knot" << true;
}

void FramesViewTest::closedFrameOnlyWhereTheCurveCloses()
{
    QFETCH(QString, example);
    QFETCH(bool, closes);
    if (example == QLatin1String("Helix"))
        form->RadioButton3_2->click();
    else if (example != QLatin1String("Sine Wave"))
        QVERIFY(showExample(example));
    QCOMPARE(enabledInTheMenu(window->closedFrameAction), closes);
    if (closes) {
        QVERIFY(choose(window->closedFrameAction));
        QVERIFY(viewer->closedFrameChosen() && window->closedFrameAction->isChecked());
        // Kept, and off in the menu, on a curve that does not close.
        form->RadioButton1->click();
        QVERIFY(!enabledInTheMenu(window->closedFrameAction));
        QVERIFY(viewer->closedFrameChosen() && window->closedFrameAction->isChecked());
    }
}

void FramesViewTest::closedFrameClosesTheRibbon()
{
    // The whole trefoil: the ribbon runs from just after the start to just
    // before the end, which is the start again.
    QVERIFY(showExample(QStringLiteral("Trefoil knot")));
    ribbonAt(100, 20, 20);
    QVERIFY(showRibbons(true, false));
    const double width = viewer->ribbonWidth;
    // The two ends of the band's outer edge: where the first quad and the
    // last quad of the strip drawn first reach furthest from the curve.
    // Where the band's two ends meet: the outer vertices of the quads
    // whose inner edge is at the curve's start, the first quad's and the
    // last one's; how far apart they are.
    auto gapAtTheJoin = [&] {
        const Vec join = viewer->curvePoint(0.0);
        std::vector<Vec> outer;
        for (const glprobe::Primitive& p : bothFaces(viewer, [this] { viewer->drawMinimisingRibbon(); })) {
            const bool atTheJoin = std::any_of(p.vertices.begin(), p.vertices.end(), [&](const glprobe::Vertex& v) {
                return (v.position - join).norm() < 0.005;
            });
            for (const glprobe::Vertex& v : p.vertices)
                if (atTheJoin && (v.position - join).norm() > 0.5 * width)
                    outer.push_back(v.position);
        }
        double apart = outer.size() >= 2 ? 0.0 : -1.0;
        for (const Vec& a : outer)
            for (const Vec& b : outer)
                apart = std::max(apart, (a - b).norm());
        return apart;
    };
    const double open = gapAtTheJoin();
    QVERIFY(enabledInTheMenu(window->closedFrameAction));
    QVERIFY(choose(window->closedFrameAction));
    const double closed = gapAtTheJoin();
    qInfo("outer edge's ends apart: %g open, %g closed, width %g; holonomy %g", open, closed, width,
          viewer->curveFrames().holonomyEstimate);
    // The trefoil's frame comes back turned by its holonomy, 2.2 rad: the
    // ends stand 2 w sin(1.1) apart; the closed frame meets itself, but for
    // the step from the last sample to the first.
    QVERIFY2(open > 1.4 * width, qPrintable(QString::number(open / width)));
    QVERIFY2(closed >= 0.0 && closed < 0.3 * width, qPrintable(QString::number(closed / width)));
}

void FramesViewTest::keyNamesTheMinimisingRibbon()
{
    window->setLectureView(true);
    ribbonAt(100, 4, 20);
    (void)viewer->grabFramebuffer();
    const int without = viewer->labelKeyRect().height();
    QVERIFY(without > 0);
    QVERIFY(showRibbons(true, true));
    (void)viewer->grabFramebuffer();
    const int with = viewer->labelKeyRect().height();
    QVERIFY2(with > without + 5, qPrintable(QStringLiteral("%1 %2").arg(without).arg(with)));
    // Not named where it is not drawn.
    ribbonAt(100, 4, 0);
    (void)viewer->grabFramebuffer();
    QCOMPARE(viewer->labelKeyRect().height(), without);
    window->setLectureView(false);
}

void FramesViewTest::stateCleanWithEverythingOn()
{
    QVERIFY(showExample(QStringLiteral("Trefoil knot")));
    ribbonAt(40, 20, 20);
    QVERIFY(showRibbons(true, true));
    QVERIFY(enabledInTheMenu(window->closedFrameAction));
    QVERIFY(choose(window->closedFrameAction));
    for (QAction* action : window->trihedronActions)
        action->trigger();
    form->CheckBox3->click();
    window->setLectureView(true);
    glguard::reset();
    QCOMPARE(glprobe::checkPass(viewer), QString());
    QCOMPARE(glguard::nonFiniteCalls(), 0);
    // The ribbon's own step leaves lighting, culling and the colour as it
    // found them, either way.
    viewer->makeCurrent();
    for (const bool lit : {false, true}) {
        if (lit)
            glEnable(GL_LIGHTING);
        else
            glDisable(GL_LIGHTING);
        glColor3f(0.1f, 0.2f, 0.3f);
        viewer->drawMinimisingRibbon();
        QCOMPARE(bool(glIsEnabled(GL_LIGHTING)), lit);
        QVERIFY(!glIsEnabled(GL_CULL_FACE));
        float colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        QCOMPARE(colour[0], 0.1f);
        QCOMPARE(colour[2], 0.3f);
        QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
    }
    glDisable(GL_LIGHTING);
    viewer->doneCurrent();
    const QImage frame = viewer->grabFramebuffer();
    QVERIFY(testsupport::ribbonPixels(frame).minimising > 200);
    window->setLectureView(false);
}

QUILLMARK_GUI_TEST_MAIN(FramesViewTest)
#include "test_frames_view.moc"
