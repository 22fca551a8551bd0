// The program's window as a user meets it: menus and panel in step both
// ways, every key with one owner and working wherever the focus is, a help
// window that tells the truth, the About box, and saved pictures.
#include "support/glguard.h"
#include "support/glprobe.h"
#include "support/input.h"
#include "support/testmain.h"
#include "support/veccompare.h"
#include "support/windowfixture.h"
#include "support/windowmanager.h"

#include "app/exitsignals.h"
#include "app/keytable.h"
#include "geometry/arclengthcurve.h"
#include "geometry/curves.h"
#include "geometry/readout.h"
#include "points/selectablething.h"
#include "viewer/statefile.h"
#include "app/savepicture.h"
#include "app/sphericalimages.h"
#include "viewer/safefile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QBoxLayout>
#include <QDomElement>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <QGLViewer/camera.h>
#include <QGLViewer/manipulatedCameraFrame.h>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

#include <csignal>

namespace {

QTabWidget* visibleHelpWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(window); tabs != nullptr && tabs->isVisible())
            return tabs;
    }
    return nullptr;
}

void closeHelpWindow()
{
    if (QTabWidget* help = visibleHelpWindow())
        help->close();
}

// The length of the first run of pixels unlike the background on row y.
int firstRunLength(const QImage& image, int y, QRgb background)
{
    int x = 0;
    while (x < image.width() && image.pixel(x, y) == background)
        ++x;
    int length = 0;
    while (x + length < image.width() && image.pixel(x + length, y) != background)
        ++length;
    return length;
}

// A closed window has queued the application's quit: let it go by before
// the next window opens.
void letTheQuitGoBy()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// Where the window's frame stands, for a failure to show.
QString placeOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect available = window->screen()->availableGeometry();
    return QStringLiteral("frame %1,%2 %3x%4 on %5,%6 %7x%8")
        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
        .arg(available.x()).arg(available.y()).arg(available.width()).arg(available.height());
}

// Frames > Spherical Images, through the menu as a user opens it: the
// dock shown, its view with a context of its own.
SphericalImagesDock* openSphericalImages(MainWindow* window)
{
    SphericalImagesDock* dock = window->sphericalImages();
    if (!dock->isHidden())
        return dock;
    auto* menu = window->findChild<QMenu*>(QStringLiteral("framesMenu"));
    if (!testsupport::chooseFromMenu(window->menuBar(), menu, window->sphericalImagesAction))
        return nullptr;
    SphereView* view = dock->view();
    if (!QTest::qWaitFor([view] { return view->isVisible() && view->context() != nullptr && view->context()->isValid(); }))
        return nullptr;
    return dock;
}

// The pixels of frame, within box (the whole frame where empty), that
// lean to the one strong channel of colour (an image's red, green or
// blue) over the grey of the background and the wire: the near side's
// full colour and the far side's dimmed one alike.
int pixelsOfHue(const QImage& frame, const std::array<float, 3>& colour, QRect box = {})
{
    if (box.isEmpty())
        box = frame.rect();
    const int strong = int(std::max_element(colour.begin(), colour.end()) - colour.begin());
    int count = 0;
    for (int y = std::max(0, box.top()); y <= std::min(frame.height() - 1, box.bottom()); ++y) {
        for (int x = std::max(0, box.left()); x <= std::min(frame.width() - 1, box.right()); ++x) {
            const QColor c(frame.pixel(x, y));
            const int channel[3] = {c.red(), c.green(), c.blue()};
            int others = 0;
            for (int i = 0; i < 3; ++i)
                if (i != strong)
                    others = std::max(others, channel[i]);
            if (channel[strong] - others > 40)
                ++count;
        }
    }
    return count;
}

// The box of frame's pixels around where the sphere view draws v.
QRect boxAround(SphereView* view, const qglviewer::Vec& v, int half)
{
    const qglviewer::Vec p = view->camera()->projectedCoordinatesOf(v);
    const double ratio = view->devicePixelRatioF();
    const QPoint centre(int(std::lround(p.x * ratio)), int(std::lround(p.y * ratio)));
    return QRect(centre - QPoint(half, half), centre + QPoint(half, half));
}

} // namespace

class MainWindowTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void titleMenusAndForm();
    void checkableActionsFollowTheirWidgets_data();
    void checkableActionsFollowTheirWidgets();
    void curveMenuAndRadioButtons();
    void parameterMenuRunsTheCursorInArcLength();
    void arcLengthIsNotOfferedWithoutALength();
    void rebuildFromKappaAndTauLaysTheCurveOver_data();
    void rebuildFromKappaAndTauLaysTheCurveOver();
    void keyTableHasOneOwnerForEachKey();
    void menuKeysFireOnceWhereverTheFocusIs_data();
    void menuKeysFireOnceWhereverTheFocusIs();
    void helpListsTheKeysAsTheyAreBound();
    void wheelUpZoomsInAsTheHelpSays();
    void fitCurveFramesTheWholeCurve_data();
    void fitCurveFramesTheWholeCurve();
    void rideDistanceFollowsTheCurveRidden();
    void fitCurveShowsTinyAndHugeCurves_data();
    void fitCurveShowsTinyAndHugeCurves();
    void wheelZoomsCloseToASmallCurve_data();
    void wheelZoomsCloseToASmallCurve();
    void rideSitsCloseToASmallCurve();
    void fittedSmallCurveKeptByTheStateFile();
    void wheelZoomsAboutTheCursorWhenAsked_data();
    void wheelZoomsAboutTheCursorWhenAsked();
    void rideFollowsTheCursorAndGivesTheCameraBack_data();
    void rideFollowsTheCursorAndGivesTheCameraBack();
    void rideKeepsTheLastUpWhereThereIsNoNormal();
    void rideThroughAnInflection_data();
    void rideThroughAnInflection();
    void rideEndsBeforeTheFlatView();
    void heldZAndRStillServeTheMouse();
    void helpNamesScenesAndTheColourKey();
    void helixParametersGreyedOutOffTheHelix();
    void aboutNamesVersionLicenceAndLibraries();
    void closingTheWindowQuits();
    void everyExitSavesTheView_data();
    void everyExitSavesTheView();
    void escapeLeavesFullScreenBeforeItQuits_data();
    void escapeLeavesFullScreenBeforeItQuits();
    void quitInFullScreenComesBackFullAndFilled();
    void theSizeLeftComesBackOnScreen();
    void resetStartsFromTheProgramsOwnView();
    void quitWhileRidingKeepsTheCameraOfBefore();

    void sphericalImagesDockFromTheFramesMenu();
    void sphericalImagesInTheirColours_data();
    void sphericalImagesInTheirColours();
    void sphericalImagesMarkTheCursor();
    void aStillImageIsADot();
    void tantrixSwatchFollowsTheLectureColours();
    void dragTurnsTheSphereNotTheMainView();
    void sphereViewLeavesTheStateAsItFound_data();
    void sphereViewLeavesTheStateAsItFound();

    void savedPictureOnWhiteKeepsItsColours();
    void savedPictureLinesScaleWithItsSize();
    void savePictureAsksBeforeReplacing();
    void savePictureRefusesWhatItCannotWrite_data();
    void savePictureRefusesWhatItCannotWrite();
    void interruptedPictureLeavesTheOldFile();

private:
    std::unique_ptr<testsupport::WindowManager> windowManager; // when the run asks for one
};


void MainWindowTest::initTestCase()
{
    // Full screen and back under a window manager, when the run asks for
    // one: it maps, frames and restores the window as a desktop does.
    QString why;
    windowManager = testsupport::startAskedWindowManager(&why);
    if (!why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no window manager to manage the window: %1").arg(why)));
}

void MainWindowTest::cleanupTestCase()
{
    windowManager.reset();
}

void MainWindowTest::cleanup()
{
    closeHelpWindow();
    safefile::setFaultHook({});
    WindowFixture::cleanup();
    // The next test's window starts from the program's own view, not in
    // full screen after one that left its file there, and no copy kept
    // beside it is taken for the next test's.
    for (const QString& name : QDir().entryList({QStringLiteral("StateFile.xml*")}))
        QFile::remove(name);
}

void MainWindowTest::titleMenusAndForm()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("QGLViewer interface"));
    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->text().remove(QLatin1Char('&'));
    QCOMPARE(menus, (QStringList{"File", "View", "Trihedron", "Frames", "Curve", "Help"}));
    QStringList trihedron;
    for (QAction* action : window->findChild<QMenu*>(QStringLiteral("trihedronMenu"))->actions()) {
        QVERIFY(action->isCheckable() && !action->isChecked());
        trihedron << action->text().remove(QLatin1Char('&'));
    }
    QCOMPARE(trihedron, (QStringList{"Osculating, Normal and Rectifying Planes", "Osculating Sphere",
                                     "Curve of Centres of Curvature", "Curve of Centres of Osculating Spheres",
                                     "Darboux Vector", "Velocity and Acceleration"}));
    // The form is the one specified, whole, and gains no widget.
    QCOMPARE(form->findChildren<QRadioButton*>().size(), 4);
    QCOMPARE(form->findChildren<QSlider*>().size(), 5);
    QCOMPARE(form->findChildren<QCheckBox*>().size(), 4);
    // Its ampersand is shown, not taken for a mnemonic.
    QCOMPARE(form->GroupBox3->title().replace(QStringLiteral("&&"), QStringLiteral("&")),
             QStringLiteral("Osc Circle & Frenet"));
    QVERIFY(form->GroupBox3->title().contains(QStringLiteral("&&")));
    // Every control says what it is, with a tooltip and an accessible name.
    QWidget* controls[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3, form->RadioButton3_2,
                           form->Slider3,      form->SpinBox1,     form->CheckBox2_2,  form->CheckBox7,
                           form->CheckBox3,    form->Slider4_2,    form->Slider4,      form->CheckBox2,
                           form->PushButton1,  form->Slider2,      form->Slider1,      form->PixmapLabel1_2};
    for (QWidget* control : controls) {
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    QVERIFY(form->Slider2->toolTip().contains(QStringLiteral("up makes the circle smaller")));
    QVERIFY(form->Slider3->toolTip().contains(QStringLiteral("to 0.2 (right) world units")));
    QVERIFY(form->Slider1->toolTip().contains(QStringLiteral("from 0")));
}

void MainWindowTest::checkableActionsFollowTheirWidgets_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Force 2D") << "force2DAction";
    QTest::newRow("Axes") << "axesAction";
    QTest::newRow("Grid") << "gridAction";
    QTest::newRow("Full Screen") << "fullScreenAction";
    QTest::newRow("Trihedron planes") << "planesAction";
    QTest::newRow("Osculating sphere") << "sphereAction";
    QTest::newRow("Centres of curvature") << "curvatureCentresAction";
    QTest::newRow("Centres of osculating spheres") << "sphereCentresAction";
    QTest::newRow("Darboux vector") << "darbouxAction";
    QTest::newRow("Velocity and acceleration") << "motionAction";
}

void MainWindowTest::checkableActionsFollowTheirWidgets()
{
    QFETCH(QString, action);
    // Four switches of full screen in a row, each sent as soon as the last
    // is seen, now and then leave openbox in full screen while the window
    // has been told it is not; real key presses on the program, however
    // quick, do not. Full screen under a window manager is checked by Esc's
    // and by quitting's rows.
    if (windowManager && action == QLatin1String("fullScreenAction"))
        QSKIP("full screen switched back and forth at once races the window manager's answers");
    QAction* menuAction = window->findChild<QAction*>(action);
    QVERIFY(menuAction != nullptr && menuAction->isCheckable());
    // The Trihedron menu's entries, in the viewer's order of its parts.
    const QStringList trihedron{"planesAction",  "sphereAction",  "curvatureCentresAction",
                                "sphereCentresAction", "darbouxAction", "motionAction"};
    const auto part = JViewer::TrihedronPart(trihedron.indexOf(action));
    // What the action switches, as the panel or the viewer shows it.
    auto state = [&]() -> bool {
        if (trihedron.contains(action))
            return viewer->trihedronPartShown(part);
        if (action == QLatin1String("force2DAction"))
            return viewer->mode2D && form->CheckBox2->isChecked();
        if (action == QLatin1String("axesAction"))
            return viewer->axisIsDrawn();
        if (action == QLatin1String("gridAction"))
            return viewer->gridIsDrawn();
        return window->isFullScreen();
    };
    // The other way round: the panel's own widget or the library's key.
    auto flipOtherwise = [&] {
        if (trihedron.contains(action))
            viewer->setTrihedronPartShown(part, !viewer->trihedronPartShown(part));
        else if (action == QLatin1String("force2DAction"))
            testsupport::clickButton(form->CheckBox2);
        else if (action == QLatin1String("axesAction"))
            viewer->toggleAxisIsDrawn();
        else if (action == QLatin1String("gridAction"))
            viewer->toggleGridIsDrawn();
        else
            viewer->setFullScreen(!viewer->isFullScreen());
    };
    QVERIFY(!state() && !menuAction->isChecked());

    QStringList messages;
    connect(viewer, &JViewer::DisplayQstring, this, [&messages](const QString& m) { messages << m; });
    menuAction->trigger();
    QTRY_VERIFY(state());
    QVERIFY(menuAction->isChecked());
    if (action == QLatin1String("force2DAction"))
        QCOMPARE(messages, QStringList{QStringLiteral("2D mode ON")});

    flipOtherwise();
    QTRY_VERIFY(!state());
    QTRY_VERIFY(!menuAction->isChecked());
    flipOtherwise();
    QTRY_VERIFY(state());
    QTRY_VERIFY(menuAction->isChecked());
    menuAction->trigger();
    QTRY_VERIFY(!state());
    QVERIFY(!menuAction->isChecked());
    if (action == QLatin1String("force2DAction"))
        QCOMPARE(messages, (QStringList{"2D mode ON", "2D mode OFF", "2D mode ON", "2D mode OFF"}));
}

void MainWindowTest::curveMenuAndRadioButtons()
{
    QRadioButton* buttons[4] = {form->RadioButton1, form->RadioButton2, form->RadioButton3, form->RadioButton3_2};
    QCOMPARE(window->curveActions[0]->text(), QStringLiteral("Sine Wave"));
    QVERIFY(window->curveActions[0]->isChecked());
    QStringList messages;
    connect(viewer, &JViewer::DisplayQstring, this, [&messages](const QString& m) { messages << m; });
    for (int i : {3, 1, 2, 0}) {
        messages.clear();
        window->curveActions[i]->trigger();
        QVERIFY(buttons[i]->isChecked());
        QCOMPARE(viewer->curveType, i + 1);
        QCOMPARE(messages, QStringList{QStringLiteral("S_ToggleCurve%1").arg(i + 1)});
        // Picking the checked curve again changes nothing.
        window->curveActions[i]->trigger();
        QCOMPARE(messages.size(), 1);
    }
    for (int i : {2, 3, 0}) {
        testsupport::clickButton(buttons[i]);
        QCOMPARE(viewer->curveType, i + 1);
        for (int j = 0; j < 4; ++j)
            QCOMPARE(window->curveActions[j]->isChecked(), j == i);
    }
}

void MainWindowTest::parameterMenuRunsTheCursorInArcLength()
{
    QMenu* curveMenu = window->menuBar()->findChild<QMenu*>(QStringLiteral("curveMenu"));
    QVERIFY(curveMenu != nullptr);
    QVERIFY(curveMenu->actions().contains(window->ownParameterAction));
    QVERIFY(curveMenu->actions().contains(window->arcLengthAction));
    QCOMPARE(window->ownParameterAction->text(), QStringLiteral("&Parameter t"));
    QVERIFY(window->ownParameterAction->isChecked());
    QVERIFY(window->arcLengthAction->isEnabled());
    QSlider* cursor = form->Slider1;
    cursor->setValue(50);
    const std::shared_ptr<const geometry::Curve> base = viewer->currentCurve();
    const double length = base->arcLength().total();
    const double sBefore = base->arcLength().at(0.25);
    QCOMPARE(geometry::readout(viewer->cursorGeometry(), QLocale::c()).parameter, QStringLiteral("t = 0.250"));

    QStringList messages;
    connect(viewer, &JViewer::DisplayQstring, this, [&messages](const QString& m) { messages << m; });
    QSignalSpy changes(viewer, &JViewer::curveChanged);
    QVERIFY(testsupport::chooseFromMenu(window->menuBar(), curveMenu, window->arcLengthAction));
    QVERIFY(window->arcLengthAction->isChecked());
    QVERIFY(!window->ownParameterAction->isChecked());
    QVERIFY(viewer->arcLengthChosen());
    QVERIFY(changes.wait());
    QCoreApplication::processEvents();
    QCOMPARE(changes.count(), 1);
    QVERIFY(messages.contains(QStringLiteral("Parameter : s, length ") + QString::number(length, 'g', 6)));
    // The cursor stays at the point it was at, to a step of the slider.
    QVERIFY2(std::abs(cursor->value() * length / 200.0 - sBefore) <= length / 400.0,
             qPrintable(QString::number(cursor->value())));

    // A step of the slider is now a 200th of the length: at 30 the cursor
    // is 15 % of the way along, wherever t is there.
    cursor->setValue(30);
    const auto* inS = dynamic_cast<const geometry::ArcLengthCurve*>(viewer->currentCurve().get());
    QVERIFY(inS != nullptr);
    const double t = inS->baseParameter(viewer->currentCurve()->parameter().at(double(viewer->alpha)));
    // (The cursor, alpha, is a float.)
    QVERIFY(std::abs(base->arcLength().at(t) - double(viewer->alpha) * length) < 1e-9 * length);
    QVERIFY((viewer->curvePoint(double(viewer->alpha)) - base->point(t)).norm() < 1e-12);
    QVERIFY(std::abs(t - 0.15) > 1e-3); // the sine wave's speed is not constant
    const QString line = QStringLiteral("s = %1 of %2").arg(0.15 * length, 0, 'f', 3).arg(length, 0, 'f', 3);
    QCOMPARE(geometry::readout(viewer->cursorGeometry(), QLocale::c()).parameter, line);
    QCOMPARE(geometry::readoutLines(viewer->cursorGeometry()).first().left(line.size()), line);

    // Back to t: the slider's step is a 200th of t's range again.
    changes.clear();
    QVERIFY(testsupport::chooseFromMenu(window->menuBar(), curveMenu, window->ownParameterAction));
    QVERIFY(window->ownParameterAction->isChecked());
    QVERIFY(!viewer->arcLengthChosen());
    QVERIFY(changes.wait());
    QCOMPARE(messages.last().left(13), QStringLiteral("Change Alpha "));
    QVERIFY(messages.contains(QStringLiteral("Parameter : t")));
    QCOMPARE(viewer->currentCurve()->parameter().name, QStringLiteral("t"));
    QCOMPARE(cursor->value(), int(std::lround(t * 200.0)));
}

void MainWindowTest::rebuildFromKappaAndTauLaysTheCurveOver_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<bool>("arcLength");
    QTest::addColumn<bool>("inflections");
    QTest::newRow("sine wave, as at the start") << 1 << false << true;
    QTest::newRow("helix") << 4 << false << false;
    QTest::newRow("helix in s") << 4 << true << false;
}

// Curve > Rebuild From Kappa and Tau: the rebuilt curve dashed over the
// curve in its own colour, from the pass and on screen, and the readout's
// sentences on it, which go again with it.
void MainWindowTest::rebuildFromKappaAndTauLaysTheCurveOver()
{
    QFETCH(int, curve);
    QFETCH(bool, arcLength);
    QFETCH(bool, inflections);
    QMenu* curveMenu = window->menuBar()->findChild<QMenu*>(QStringLiteral("curveMenu"));
    QVERIFY(curveMenu != nullptr && curveMenu->actions().contains(window->roundTripAction));
    QCOMPARE(window->roundTripAction->text(), QStringLiteral("&Rebuild From Kappa and Tau"));
    QVERIFY(window->roundTripAction->isCheckable() && !window->roundTripAction->isChecked());
    window->curveActions[curve - 1]->trigger();
    viewer->setArcLengthParameter(arcLength);
    QTRY_COMPARE(viewer->inArcLength(), arcLength);
    QVERIFY(window->roundTripAction->isEnabled());

    auto isRebuiltColour = [](float r, float g, float b) { return r > 0.9f && g < 0.15f && b > 0.9f; };
    auto rebuiltVertices = [&] {
        std::vector<qglviewer::Vec> vertices;
        const glprobe::Capture pass = glprobe::capture(viewer, [this] { viewer->draw(); });
        for (const std::vector<glprobe::Vertex>& strip : pass.lineStrips())
            for (const glprobe::Vertex& v : strip)
                if (isRebuiltColour(v.colour[0], v.colour[1], v.colour[2]))
                    vertices.push_back(v.position);
        return vertices;
    };
    auto rebuiltPixels = [&] {
        const QImage frame = viewer->grabFramebuffer();
        int n = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QColor c = frame.pixelColor(x, y);
                n += isRebuiltColour(float(c.redF()), float(c.greenF()), float(c.blueF()));
            }
        return n;
    };
    const QString distance = QStringLiteral("Rebuilt from \u03ba and \u03c4: largest distance ");
    const QString vanishes = QStringLiteral("\u03ba vanishes on the way");
    QVERIFY(rebuiltVertices().empty());
    QCOMPARE(rebuiltPixels(), 0);
    QVERIFY(!viewer->readoutValuesText().contains(distance));

    QSignalSpy display(viewer, &JViewer::displayChanged);
    QVERIFY(testsupport::chooseFromMenu(window->menuBar(), curveMenu, window->roundTripAction));
    QVERIFY(window->roundTripAction->isChecked());
    QVERIFY(viewer->roundTripShown());
    QCOMPARE(display.count(), 1);

    // The pass draws the rebuilt points, on the curve where kappa > 0.
    const geometry::RoundTrip& trip = viewer->curveRoundTrip();
    QVERIFY(trip.done);
    const std::vector<qglviewer::Vec> vertices = rebuiltVertices();
    QCOMPARE(int(vertices.size()), int(trip.rebuilt.size()));
    const geometry::Curve& shown = *viewer->ownParameterCurve();
    if (!inflections) {
        // Across the probe's view; along it, the line is drawn a hair
        // nearer than the curve, in depth.
        for (std::size_t i = 0; i < vertices.size(); i += 100) {
            const qglviewer::Vec on = shown.point(shown.arcLength().parameterAt(trip.s[i]));
            QVERIFY2(std::hypot(vertices[i].x - on.x, vertices[i].y - on.y) < 1e-5,
                     qPrintable(testsupport::describe(vertices[i])));
        }
    }
    QVERIFY2(rebuiltPixels() > 100, "the rebuilt curve is seen");
    const int builds = viewer->curveRoundTripBuildCount();
    viewer->grabFramebuffer();
    QCOMPARE(viewer->curveRoundTripBuildCount(), builds);

    // The readout says how far apart the two are, and Copy Values with it.
    const QString card = viewer->readoutText().join(QLatin1Char(' '));
    const QString values = viewer->readoutValuesText();
    QVERIFY2(values.contains(distance), qPrintable(values));
    QVERIFY(card.contains(QStringLiteral("largest distance")));
    QCOMPARE(values.contains(vanishes), inflections);
    if (!inflections)
        QVERIFY(trip.relativeDistance() < 1e-6);
    else
        QVERIFY(trip.relativeDistance() > 0.05);

    // The pass puts back what it changed: the stacks, the depth range it
    // drew nearer in, the dashes, the width and the colour.
    QCOMPARE(glprobe::checkPass(viewer), QString());
    viewer->makeCurrent();
    glColor3f(0.1f, 0.2f, 0.3f);
    glLineWidth(2.0f);
    viewer->drawRoundTrip();
    GLdouble depthRange[2] = {-1.0, -1.0};
    glGetDoublev(GL_DEPTH_RANGE, depthRange);
    QCOMPARE(depthRange[0], 0.0);
    QCOMPARE(depthRange[1], 1.0);
    QVERIFY(!glIsEnabled(GL_LINE_STIPPLE));
    const glprobe::State after = glprobe::state();
    QCOMPARE(after.lineWidth, 2.0f);
    QCOMPARE(after.colour[2], 0.3f);
    QCOMPARE(after.error, 0u);
    viewer->doneCurrent();

    // The lecture view's key names it: a row more, measured with the
    // readout's card hidden, which takes room from the key on a small
    // screen and more of it with the round trip's sentences.
    window->setLectureView(true);
    viewer->setReadoutShown(false);
    (void)viewer->grabFramebuffer();
    const int withKey = viewer->labelKeyRect().height();
    viewer->setRoundTripShown(false);
    (void)viewer->grabFramebuffer();
    QVERIFY2(viewer->labelKeyRect().height() + 5 < withKey,
             qPrintable(QStringLiteral("%1 %2").arg(withKey).arg(viewer->labelKeyRect().height())));
    viewer->setRoundTripShown(true);
    viewer->setReadoutShown(true);
    window->setLectureView(false);

    // Off again: nothing of it stays.
    QVERIFY(testsupport::chooseFromMenu(window->menuBar(), curveMenu, window->roundTripAction));
    QVERIFY(!viewer->roundTripShown());
    QVERIFY(rebuiltVertices().empty());
    QCOMPARE(rebuiltPixels(), 0);
    QVERIFY(!viewer->readoutValuesText().contains(distance));
    QVERIFY(!viewer->readoutText().join(QLatin1Char(' ')).contains(QStringLiteral("largest distance")));
}

void MainWindowTest::arcLengthIsNotOfferedWithoutALength()
{
    // The spiral with both control points at one place is the origin
    // alone: no length for s to run over.
    window->curveActions[2]->trigger();
    viewer->controlPoints[1]->pointFrame.setPosition(viewer->controlPoints[0]->worldPosition());
    viewer->update();
    QTRY_VERIFY(!window->arcLengthAction->isEnabled());
    QVERIFY(!window->arcLengthAction->toolTip().isEmpty());
    QVERIFY(window->ownParameterAction->isChecked());
    // Chosen all the same (a scene may ask for it), the curve stays in t.
    viewer->setArcLengthParameter(true);
    QVERIFY(!viewer->inArcLength());
    QCOMPARE(viewer->currentCurve()->parameter().name, QStringLiteral("t"));
    // Given a length again, the curve takes the choice up.
    viewer->controlPoints[1]->pointFrame.setPosition(geometry::startPosition(1));
    viewer->update();
    QTRY_VERIFY(window->arcLengthAction->isEnabled());
    QVERIFY(viewer->inArcLength());
    QVERIFY(window->arcLengthAction->isChecked());
}

void MainWindowTest::keyTableHasOneOwnerForEachKey()
{
    QSet<QString> seen;
    QSet<int> libraryActions;
    for (const keytable::Entry& entry : keytable::entries()) {
        const QString keys = entry.keys.toString(QKeySequence::PortableText);
        QVERIFY2(!seen.contains(keys), qPrintable(keys));
        seen.insert(keys);
        if (entry.owner == keytable::Owner::Menu) {
            QAction* action = window->findChild<QAction*>(QString::fromLatin1(entry.action));
            QVERIFY2(action != nullptr, entry.action);
            QCOMPARE(action->shortcut(), entry.keys);
        } else if (entry.owner == keytable::Owner::Library) {
            libraryActions.insert(entry.libraryAction);
        }
    }
    // The library keeps exactly the table's keys; what the menus carry, or
    // does nothing here (stereo, an animation), it no longer binds.
    for (int action = QGLViewer::DRAW_AXIS; action <= QGLViewer::SNAPSHOT_TO_CLIPBOARD; ++action) {
        const unsigned bound = viewer->shortcut(QGLViewer::KeyboardAction(action));
        QCOMPARE(bound != 0, libraryActions.contains(action));
    }
    // No menu shortcut that the table does not list.
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty())
            QVERIFY2(seen.contains(action->shortcut().toString(QKeySequence::PortableText)),
                     qPrintable(action->objectName()));
    }
}

void MainWindowTest::menuKeysFireOnceWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("view") << "JViewer2";
    QTest::newRow("a slider") << "Slider1";
    QTest::newRow("the spin box") << "SpinBox1";
}

void MainWindowTest::menuKeysFireOnceWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    QWidget* target = form->findChild<QWidget*>(focus);
    QVERIFY(target != nullptr);
    // The helix's spin box takes the focus only while the helix is shown.
    if (focus == QLatin1String("SpinBox1"))
        form->RadioButton3_2->click();
    target->setFocus();
    QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
    QWidget* receiver = QApplication::focusWidget();

    // A and G are the menu's: one press toggles once, not twice.
    QTest::keyClick(receiver, Qt::Key_A);
    QVERIFY(viewer->axisIsDrawn());
    QVERIFY(window->axesAction->isChecked());
    QTest::keyClick(receiver, Qt::Key_G);
    QVERIFY(viewer->gridIsDrawn());

    // Ctrl+F: full screen once, and back.
    QTest::keyClick(receiver, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(window->isFullScreen());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(!window->isFullScreen());

    // H opens the help window; Ctrl+S the picture dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
    QTRY_VERIFY(visibleHelpWindow() != nullptr);
    closeHelpWindow();
    QApplication::setActiveWindow(window);
    target->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    auto* dialog = window->findChild<SavePictureDialog*>();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    dialog->close();
}

void MainWindowTest::helpListsTheKeysAsTheyAreBound()
{
    window->helpAction->trigger();
    QTabWidget* help = visibleHelpWindow();
    QVERIFY(help != nullptr);
    auto* text = qobject_cast<QTextEdit*>(help->widget(0));
    QVERIFY(text != nullptr);
    const QString page = text->toPlainText();
    // The key section and the Keyboard page list every key of the table
    // and nothing the program does not bind.
    const QString keyboard = viewer->keyboardString();
    for (const keytable::Entry& entry : keytable::entries()) {
        QVERIFY2(page.contains(entry.keyName + QLatin1Char(' ') + entry.description), qPrintable(entry.keyName));
        QVERIFY2(keyboard.contains(entry.description.toHtmlEscaped()), qPrintable(entry.keyName));
    }
    for (const char* gone : {"stereo", "Starts/stops the animation", "Z key", "Alt+Return"})
        QVERIFY2(!page.contains(QLatin1String(gone)) && !keyboard.contains(QLatin1String(gone)), gone);
    QVERIFY(page.contains(QStringLiteral("Save Picture")));
    QVERIFY(page.contains(QStringLiteral("The slider under the view")));

    window->keyboardAndMouseAction->trigger();
    QVERIFY(help->tabText(help->currentIndex()).remove(QLatin1Char('&')).startsWith(QStringLiteral("Keyboard")));
}

void MainWindowTest::helpNamesScenesAndTheColourKey()
{
    const QString help = viewer->helpString();
    const int file = help.indexOf(QStringLiteral("<b>File</b>"));
    QVERIFY(file >= 0);
    const QString fileSection = help.mid(file, help.indexOf(QStringLiteral("<br>"), file) - file);
    for (const QString& entry : {window->openSceneAction->text(), window->saveSceneAction->text(),
                                 window->savePictureAction->text(), window->quitAction->text()})
        QVERIFY2(fileSection.contains(QString(entry).remove(QLatin1Char('&'))), qPrintable(entry));
    // The colour key in one line, the same in its tooltip and the help:
    // all three bands said, no band left to guess at.
    const QString line = JViewer::colourKeyLine();
    QVERIFY(!line.contains(QLatin1Char('\n')));
    QVERIFY(form->PixmapLabel1_2->toolTip().contains(line));
    QVERIFY(help.contains(line.toHtmlEscaped()));
    for (const char* band : {"middle band", "top and bottom bands"})
        QVERIFY2(line.contains(QLatin1String(band)), band);
    QVERIFY(!line.contains(QStringLiteral("companion")));
}

void MainWindowTest::helixParametersGreyedOutOffTheHelix()
{
    QWidget* const parameters[] = {form->TextLabel1_2, form->Slider3, form->SpinBox1};
    const QString caption = form->TextLabel1_2->text();
    auto verifyGreyedOut = [&](bool greyed) {
        for (QWidget* widget : parameters) {
            QVERIFY2(widget->isEnabled() == !greyed, qPrintable(widget->objectName()));
            QVERIFY2(!widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(widget->toolTip().contains(QStringLiteral("Choose Helix")) == greyed, qPrintable(widget->toolTip()));
        }
        QCOMPARE(form->TextLabel1_2->text(), caption);
    };
    // A click on the radius slider's groove, near its right end.
    auto clickRadius = [this] {
        QTest::mouseClick(form->Slider3, Qt::LeftButton, Qt::NoModifier,
                          QPoint(form->Slider3->width() - 3, form->Slider3->height() / 2));
    };
    // The sine wave at the start: the slider does not take the click.
    verifyGreyedOut(true);
    const int radius = form->Slider3->value();
    clickRadius();
    QCOMPARE(form->Slider3->value(), radius);
    testsupport::clickButton(form->RadioButton3_2);
    QCOMPARE(viewer->curveType, 4);
    verifyGreyedOut(false);
    clickRadius();
    QVERIFY(form->Slider3->value() > radius);
    window->curveActions[1]->trigger();
    QCOMPARE(viewer->curveType, 2);
    verifyGreyedOut(true);
    window->curveActions[3]->trigger();
    verifyGreyedOut(false);
    // The own curve is not the helix either.
    window->ownCurveEditor()->setSpec({QStringLiteral("0.3*t"), QStringLiteral("0"), QStringLiteral("0"),
                                       QStringLiteral("0"), QStringLiteral("1")});
    QVERIFY(testsupport::applyOwnCurve(window->ownCurveEditor()));
    QCOMPARE(viewer->curveType, int(JViewer::kOwnCurve));
    verifyGreyedOut(true);
}

void MainWindowTest::wheelUpZoomsInAsTheHelpSays()
{
    QVERIFY(viewer->helpString().contains(QStringLiteral("<b>Mouse wheel up</b> zooms in")));
    auto distance = [this] { return (viewer->camera()->position() - viewer->camera()->pivotPoint()).norm(); };
    const double before = distance();
    const QPoint centre = viewer->rect().center();
    testsupport::wheel(viewer, centre, 120);
    viewer->camera()->frame()->stopSpinning();
    const double nearer = distance();
    QVERIFY2(nearer < before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(nearer)));
    testsupport::wheel(viewer, centre, -120);
    QVERIFY(distance() > nearer);
}

namespace {

// Shows curve: 1 to 4 a family, 5 an own curve that winds in all three
// directions.
bool showCurve(MainWindow* window, int curve)
{
    if (curve <= 4) {
        window->curveActions[curve - 1]->trigger();
        return window->viewer()->curveType == curve;
    }
    window->ownCurveEditor()->setSpec({QStringLiteral("0.3*cos(t)"), QStringLiteral("0.3*sin(2*t)"),
                                       QStringLiteral("0.1*sin(t)"), QStringLiteral("0"), QStringLiteral("2*pi")});
    return testsupport::applyOwnCurve(window->ownCurveEditor());
}

// Where the camera stands and how it is turned, to the last bit.
struct Stance {
    qglviewer::Vec position;
    qglviewer::Quaternion orientation;
    explicit Stance(const qglviewer::Camera* camera)
        : position(camera->position())
        , orientation(camera->orientation())
    {
    }
    // Within tolerance: a constrained move of the mouse still multiplies
    // the orientation by a null turn, which rounds in the last bit.
    bool near(const Stance& o, double tolerance) const
    {
        double off = (position - o.position).norm();
        for (int k = 0; k < 4; ++k)
            off = std::max(off, std::abs(orientation[k] - o.orientation[k]));
        return off <= tolerance;
    }
    bool operator==(const Stance& o) const
    {
        return position.x == o.position.x && position.y == o.position.y && position.z == o.position.z
               && orientation[0] == o.orientation[0] && orientation[1] == o.orientation[1]
               && orientation[2] == o.orientation[2] && orientation[3] == o.orientation[3];
    }
};

} // namespace

void MainWindowTest::fitCurveFramesTheWholeCurve_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<bool>("flat");
    const char* names[] = {"sine wave", "loop", "spiral", "helix", "own curve"};
    for (int curve = 1; curve <= 5; ++curve) {
        QTest::addRow("%s", names[curve - 1]) << curve << false;
        QTest::addRow("%s in 2D", names[curve - 1]) << curve << true;
    }
}

void MainWindowTest::fitCurveFramesTheWholeCurve()
{
    QFETCH(int, curve);
    QFETCH(bool, flat);
    QVERIFY(showCurve(window, curve));
    if (flat)
        window->force2DAction->trigger();
    QCOMPARE(viewer->mode2D, flat);
    (void)viewer->grabFramebuffer();
    // Off the curve: turned (where the view may turn), aside and far out,
    // with the wheel.
    qglviewer::Camera* camera = viewer->camera();
    if (!flat)
        camera->setOrientation(qglviewer::Quaternion(qglviewer::Vec(1.0, 0.4, 0.2), 0.8));
    camera->setPosition(camera->sceneCenter() - 6.0 * camera->viewDirection() + 0.4 * camera->rightVector());
    const int shorter = std::min(viewer->width(), viewer->height());
    QVERIFY(testsupport::curveOnScreen(viewer).span() < 0.6 * shorter);
    const qglviewer::Vec ahead = camera->viewDirection();
    const qglviewer::Vec up = camera->upVector();

    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_Z);
    QCOMPARE_VEC(camera->viewDirection(), ahead, 1e-6);
    QCOMPARE_VEC(camera->upVector(), up, 1e-6);
    const testsupport::CurveOnScreen seen = testsupport::curveOnScreen(viewer);
    QCOMPARE(seen.vertices, 1001);
    QCOMPARE(seen.outside, 0);
    QVERIFY2(seen.span() >= 0.6 * shorter, qPrintable(QStringLiteral("%1 px of %2").arg(seen.span()).arg(shorter)));
    // Centred, with the margin on the side that limits it.
    const double margin = JViewer::kFitMargin * (seen.right - seen.left > (seen.bottom - seen.top) * viewer->width() / viewer->height()
                                                     ? viewer->width() : viewer->height());
    QVERIFY2(std::min({seen.left, seen.top, viewer->width() - seen.right, viewer->height() - seen.bottom}) > 0.9 * margin - 1.0,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(seen.left).arg(seen.top).arg(seen.right).arg(seen.bottom)));
    QVERIFY(testsupport::visibleShareOfCurve(viewer) > 0.9);
    // A second fit stays where the first put the camera.
    const qglviewer::Vec placed = camera->position();
    window->fitCurveAction->trigger();
    QCOMPARE_VEC(camera->position(), placed, 1e-6);
}

// The seat behind the cursor is set by the size of the curve ridden: a
// curve chosen during the ride is ridden from as far as when the ride
// starts on it.
void MainWindowTest::rideDistanceFollowsTheCurveRidden()
{
    window->curveActions[3]->trigger();
    window->rideAction->trigger();
    QVERIFY(viewer->riding());
    const double onHelix = viewer->rideDistance();
    window->ownCurveEditor()->setSpec({QStringLiteral("30*cos(t)"), QStringLiteral("30*sin(2*t)"),
                                       QStringLiteral("10*sin(t)"), QStringLiteral("0"), QStringLiteral("2*pi")});
    QVERIFY(testsupport::applyOwnCurve(window->ownCurveEditor()));
    QVERIFY(viewer->riding());
    const double carriedOver = viewer->rideDistance();
    window->rideAction->trigger();
    window->rideAction->trigger();
    QVERIFY(viewer->riding());
    const double startedOnIt = viewer->rideDistance();
    QVERIFY2(std::abs(carriedOver - startedOnIt) <= 1e-9 * startedOnIt,
             qPrintable(QStringLiteral("helix %1, carried over %2, started on the curve %3")
                            .arg(onHelix)
                            .arg(carriedOver)
                            .arg(startedOnIt)));
}

void MainWindowTest::fitCurveShowsTinyAndHugeCurves_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("flat");
    for (const char* scale : {"0.0003", "0.003", "300", "30000"}) {
        QTest::addRow("%s", scale) << QString::fromLatin1(scale) << false;
        QTest::addRow("%s in 2D", scale) << QString::fromLatin1(scale) << true;
    }
}

// A curve far smaller or larger than the scene the program starts with,
// fitted: every vertex in view, and drawn (not cut away by the clipping
// planes).
void MainWindowTest::fitCurveShowsTinyAndHugeCurves()
{
    QFETCH(QString, scale);
    QFETCH(bool, flat);
    window->ownCurveEditor()->setSpec({scale + QStringLiteral("*cos(t)"), scale + QStringLiteral("*sin(2*t)"),
                                       scale + QStringLiteral("*0.3*sin(t)"), QStringLiteral("0"), QStringLiteral("2*pi")});
    QVERIFY(testsupport::applyOwnCurve(window->ownCurveEditor()));
    if (flat)
        window->force2DAction->trigger();
    QCOMPARE(viewer->mode2D, flat);
    (void)viewer->grabFramebuffer();
    window->fitCurveAction->trigger();
    const testsupport::CurveOnScreen seen = testsupport::curveOnScreen(viewer);
    QCOMPARE(seen.outside, 0);
    const int shorter = std::min(viewer->width(), viewer->height());
    QVERIFY2(seen.span() >= 0.6 * shorter, qPrintable(QStringLiteral("%1 px of %2").arg(seen.span()).arg(shorter)));
    const double drawn = testsupport::visibleShareOfCurve(viewer);
    QVERIFY2(drawn > 0.9, qPrintable(QStringLiteral("%1 of the curve drawn; near %2 far %3 from the curve %4")
                                         .arg(drawn)
                                         .arg(viewer->camera()->zNear())
                                         .arg(viewer->camera()->zFar())
                                         .arg((viewer->camera()->position() - viewer->curvePoint(viewer->alpha)).norm())));
}

void MainWindowTest::wheelZoomsCloseToASmallCurve_data()
{
    QTest::addColumn<QString>("scale");
    QTest::newRow("0.003") << QStringLiteral("0.003");
    QTest::newRow("0.0003") << QStringLiteral("0.0003");
}

// The wheel about the cursor comes as close to a small curve's point,
// relative to the curve's size, as to any other, and the point stays in
// front of the near plane.
void MainWindowTest::wheelZoomsCloseToASmallCurve()
{
    QFETCH(QString, scale);
    window->ownCurveEditor()->setSpec({scale + QStringLiteral("*cos(t)"), scale + QStringLiteral("*sin(2*t)"),
                                       scale + QStringLiteral("*0.3*sin(t)"), QStringLiteral("0"), QStringLiteral("2*pi")});
    QVERIFY(testsupport::applyOwnCurve(window->ownCurveEditor()));
    window->zoomAtCursorAction->trigger();
    QVERIFY(viewer->zoomsAtCursor());
    (void)viewer->grabFramebuffer();
    window->fitCurveAction->trigger();
    qglviewer::Camera* camera = viewer->camera();
    const qglviewer::Vec point = viewer->curvePoint(viewer->alpha);
    const double size = scale.toDouble();
    for (int notch = 0; notch < 40; ++notch) {
        testsupport::wheel(viewer, viewer->rect().center(), 120);
        camera->frame()->stopSpinning();
    }
    const double from = (point - camera->position()).norm();
    QVERIFY2(from < 0.2 * size, qPrintable(QStringLiteral("%1 from the point").arg(from)));
    const double depth = (point - camera->position()) * camera->viewDirection();
    QVERIFY2(depth > camera->zNear(), qPrintable(QStringLiteral("at %1, near plane %2").arg(depth).arg(camera->zNear())));
}

// The ride on a small curve, not fitted first, sits as close behind the
// cursor, for the curve's size, as on any other, and sees the cursor's
// point in front of the near plane.
void MainWindowTest::rideSitsCloseToASmallCurve()
{
    window->ownCurveEditor()->setSpec({QStringLiteral("0.0003*cos(t)"), QStringLiteral("0.0003*sin(2*t)"),
                                       QStringLiteral("0.0001*sin(t)"), QStringLiteral("0"), QStringLiteral("2*pi")});
    QVERIFY(testsupport::applyOwnCurve(window->ownCurveEditor()));
    window->rideAction->trigger();
    QVERIFY(viewer->riding());
    (void)viewer->grabFramebuffer();
    qglviewer::Camera* camera = viewer->camera();
    const qglviewer::Vec point = viewer->curvePoint(viewer->alpha);
    const double from = (point - camera->position()).norm();
    QVERIFY2(from < 0.001, qPrintable(QStringLiteral("%1 behind the point").arg(from)));
    const double depth = (point - camera->position()) * camera->viewDirection();
    QVERIFY2(depth > camera->zNear(), qPrintable(QStringLiteral("at %1, near plane %2").arg(depth).arg(camera->zNear())));
    window->rideAction->trigger();
}

// The camera fitted to a small curve is one the state file keeps: its
// scene's radius within the range the next start accepts.
void MainWindowTest::fittedSmallCurveKeptByTheStateFile()
{
    QDomDocument before;
    before.appendChild(viewer->domElement(QStringLiteral("QGLViewer"), before));
    window->ownCurveEditor()->setSpec({QStringLiteral("0.0003*cos(t)"), QStringLiteral("0.0003*sin(2*t)"),
                                       QStringLiteral("0.0001*sin(t)"), QStringLiteral("0"), QStringLiteral("2*pi")});
    QVERIFY(testsupport::applyOwnCurve(window->ownCurveEditor()));
    (void)viewer->grabFramebuffer();
    window->fitCurveAction->trigger();
    QDomDocument fitted;
    fitted.appendChild(viewer->domElement(QStringLiteral("QGLViewer"), fitted));
    statefile::Context context;
    context.defaults = before.documentElement();
    context.screens = {window->screen()->availableGeometry()};
    context.smallestWindow = window->minimumSize();
    context.view = viewer->size();
    QDomElement root = fitted.documentElement();
    const QStringList said = statefile::repair(root, context);
    QVERIFY2(said.filter(QStringLiteral("sceneRadius")).isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
}

void MainWindowTest::wheelZoomsAboutTheCursorWhenAsked_data()
{
    QTest::addColumn<bool>("flat");
    QTest::addColumn<bool>("atCursor");
    QTest::newRow("3D, about the cursor") << false << true;
    QTest::newRow("3D, about the scene") << false << false;
    QTest::newRow("2D, about the cursor") << true << true;
    QTest::newRow("2D, about the scene") << true << false;
}

void MainWindowTest::wheelZoomsAboutTheCursorWhenAsked()
{
    QFETCH(bool, flat);
    QFETCH(bool, atCursor);
    // The helix: in the flat view too, its cursor lies off the plane of the
    // pivot, whose depth sets the orthographic view's size.
    window->curveActions[3]->trigger();
    QVERIFY(!window->zoomAtCursorAction->isChecked());
    if (atCursor)
        window->zoomAtCursorAction->trigger();
    QCOMPARE(viewer->zoomsAtCursor(), atCursor);
    if (flat)
        window->force2DAction->trigger();
    form->Slider1->setValue(33); // 0.165: the helix is 0.08 off the plane there
    QVERIFY(std::abs(viewer->curvePoint(viewer->alpha).z) > 0.05);
    (void)viewer->grabFramebuffer();
    const QPointF start = testsupport::cursorPixel(viewer);
    const double span = testsupport::curveOnScreen(viewer).span();
    // Turned over the view's corner, away from the cursor.
    double drift = 0.0;
    for (int delta : {120, 120, 120, -120, 240}) {
        testsupport::wheel(viewer, QPoint(20, 20), delta);
        viewer->camera()->frame()->stopSpinning();
        drift = std::max(drift, QLineF(start, testsupport::cursorPixel(viewer)).length());
    }
    const double zoomed = testsupport::curveOnScreen(viewer).span();
    QVERIFY2(zoomed > 1.5 * span, qPrintable(QStringLiteral("%1 -> %2").arg(span).arg(zoomed)));
    if (atCursor)
        QVERIFY2(drift < 0.5, qPrintable(QString::number(drift)));
    else
        QVERIFY2(drift > 20.0, qPrintable(QString::number(drift)));
}

void MainWindowTest::rideFollowsTheCursorAndGivesTheCameraBack_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("helix, Esc") << 4 << "Esc" << false;
    QTest::newRow("loop, R again") << 2 << "R" << false;
    QTest::newRow("spiral, the menu entry") << 3 << "menu" << false;
    QTest::newRow("own curve in full screen, Esc") << 5 << "Esc" << true;
}

void MainWindowTest::rideFollowsTheCursorAndGivesTheCameraBack()
{
    QFETCH(int, curve);
    QFETCH(QString, leave);
    QFETCH(bool, fullScreen);
    QVERIFY(showCurve(window, curve));
    form->Slider1->setValue(40);
    qglviewer::Camera* camera = viewer->camera();
    camera->setOrientation(qglviewer::Quaternion(qglviewer::Vec(0.2, 1.0, 0.0), 0.5));
    window->fitCurveAction->trigger();
    if (fullScreen) {
        QTest::keyClick(viewer, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(window->isFullScreen());
    }
    (void)viewer->grabFramebuffer();
    const Stance before(camera);

    // How far the camera is off the ride at the cursor: the angles, in
    // radians, from behind the point along T with N up, and the distance.
    auto offRide = [this, camera] {
        const geometry::LocalGeometry& local = viewer->cursorGeometry();
        const qglviewer::Vec point = viewer->currentCurve()->pointAtCursor(viewer->alpha);
        const qglviewer::Vec tangent = local.estimate.tangent;
        double off = std::abs((point - camera->position()).norm() - viewer->rideDistance());
        off = std::max(off, 1.0 - ((point - camera->position()).unit() * tangent));
        off = std::max(off, 1.0 - camera->viewDirection() * tangent);
        if (local.estimate.defined)
            off = std::max(off, 1.0 - camera->upVector() * local.estimate.normal);
        return off;
    };
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_R);
    QVERIFY(viewer->riding() && window->rideAction->isChecked());
    QVERIFY2(viewer->cursorGeometry().estimate.defined, "the cursor has a Frenet base");
    QVERIFY2(offRide() < 1e-5, qPrintable(QString::number(offRide())));
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("Ride the Curve ON"));
    // The cursor's point is in the middle of the picture.
    QVERIFY(QLineF(testsupport::cursorPixel(viewer), QPointF(viewer->width() / 2.0, viewer->height() / 2.0)).length() < 1.0);

    // The keys, the slider and the animation move the camera with the cursor.
    QTest::keyClick(viewer, Qt::Key_Period);
    QVERIFY(offRide() < 1e-5);
    form->Slider1->setValue(120);
    QVERIFY(offRide() < 1e-5);
    double worst = 0.0;
    int steps = 0;
    QMetaObject::Connection watch = connect(viewer, &JViewer::cursorChanged, this, [&] {
        worst = std::max(worst, offRide());
        ++steps;
    });
    QTest::keyClick(viewer, Qt::Key_Return);
    QTRY_VERIFY(steps >= 8);
    QTest::keyClick(viewer, Qt::Key_Return);
    disconnect(watch);
    QVERIFY(!viewer->animationIsStarted());
    QVERIFY2(worst < 1e-5, qPrintable(QString::number(worst)));

    // The mouse does not turn, move or zoom the camera off the ride.
    const Stance riding(camera);
    // Away from the curve, whose control points a drag would move.
    const QPoint corner(30, viewer->height() - 30);
    testsupport::drag(viewer, Qt::LeftButton, Qt::NoModifier, corner, corner + QPoint(80, -40));
    testsupport::drag(viewer, Qt::RightButton, Qt::NoModifier, corner, corner + QPoint(60, -30));
    testsupport::wheel(viewer, corner, 240);
    camera->frame()->stopSpinning();
    QVERIFY(Stance(camera).near(riding, 1e-12));

    if (leave == QLatin1String("Esc"))
        QTest::keyClick(viewer, Qt::Key_Escape);
    else if (leave == QLatin1String("R"))
        QTest::keyClick(viewer, Qt::Key_R);
    else
        window->rideAction->trigger();
    QVERIFY(!viewer->riding() && !window->rideAction->isChecked());
    QVERIFY2(Stance(camera) == before, "the camera is back as it was");
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("Ride the Curve OFF"));
    // Esc stopped the ride and nothing else.
    QVERIFY(window->isVisible());
    QCOMPARE(window->isFullScreen(), fullScreen);
    QVERIFY(!QFile::exists(QStringLiteral("StateFile.xml")));
    if (fullScreen) {
        QTest::keyClick(viewer, Qt::Key_Escape);
        QTRY_VERIFY(!window->isFullScreen());
        QVERIFY(window->isVisible());
    }
}

void MainWindowTest::rideThroughAnInflection_data()
{
    QTest::addColumn<bool>("minimising");
    QTest::newRow("on the Frenet frame") << false;
    QTest::newRow("on the rotation-minimising frame") << true;
}

void MainWindowTest::rideThroughAnInflection()
{
    // The Sine Wave through its inflection at u = 1/4, one cursor step at
    // a time: on the Frenet frame the camera turns over there, N turning
    // over; on the rotation-minimising frame its up direction turns by
    // little at each step and comes out on the side it went in on.
    QFETCH(bool, minimising);
    window->curveActions[0]->trigger();
    form->Slider1->setValue(46);
    if (minimising)
        window->rideMinimisingAction->trigger();
    QCOMPARE(viewer->rideOnMinimisingFrame(), minimising);
    window->rideAction->trigger();
    QVERIFY(viewer->riding());
    qglviewer::Camera* camera = viewer->camera();
    const qglviewer::Vec before = camera->upVector();
    double leastTurn = 1.0; // the least cosine between the up directions of two steps
    for (int step = 0; step < 8; ++step) {
        const qglviewer::Vec last = camera->upVector();
        QTest::keyClick(viewer, Qt::Key_Period);
        leastTurn = std::min(leastTurn, last * camera->upVector());
    }
    QCOMPARE(form->Slider1->value(), 54);
    const double across = before * camera->upVector();
    if (minimising) {
        QVERIFY2(leastTurn > 0.95 && across > 0.5, qPrintable(QStringLiteral("%1, %2").arg(leastTurn).arg(across)));
    } else {
        QVERIFY2(leastTurn < -0.9 && across < -0.5, qPrintable(QStringLiteral("%1, %2").arg(leastTurn).arg(across)));
    }
    window->rideAction->trigger();
    if (minimising)
        window->rideMinimisingAction->trigger();
    QVERIFY(!viewer->rideOnMinimisingFrame());
}

void MainWindowTest::rideKeepsTheLastUpWhereThereIsNoNormal()
{
    // A straight line has no normal anywhere: the up direction of the
    // camera before the ride is kept, square to the line.
    window->ownCurveEditor()->setSpec({QStringLiteral("0.3*t"), QStringLiteral("0.1*t"), QStringLiteral("0"),
                                       QStringLiteral("-1"), QStringLiteral("1")});
    QVERIFY(testsupport::applyOwnCurve(window->ownCurveEditor()));
    form->Slider1->setValue(100);
    qglviewer::Camera* camera = viewer->camera();
    const qglviewer::Vec up = camera->upVector();
    window->rideAction->trigger();
    QVERIFY(viewer->riding());
    QVERIFY(viewer->rideKeepsUp());
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("Ride the Curve: no normal here, the last up direction is kept"));
    QVERIFY(window->rideAction->toolTip().contains(QStringLiteral("last up direction is kept")));
    const qglviewer::Vec along = qglviewer::Vec(0.3, 0.1, 0.0).unit();
    QCOMPARE_VEC(camera->viewDirection(), along, 1e-5);
    QCOMPARE_VEC(camera->upVector(), (up - (up * along) * along).unit(), 1e-5);
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(viewer, Qt::Key_Period);
    QCOMPARE_VEC(camera->upVector(), (up - (up * along) * along).unit(), 1e-5);
    QCOMPARE_VEC(camera->position(), viewer->currentCurve()->pointAtCursor(viewer->alpha) - viewer->rideDistance() * along, 1e-5);
}

void MainWindowTest::rideEndsBeforeTheFlatView()
{
    qglviewer::Camera* camera = viewer->camera();
    (void)viewer->grabFramebuffer();
    const Stance before(camera);
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_R);
    QVERIFY(viewer->riding());
    QTest::keyClick(viewer, Qt::Key_D);
    QVERIFY(viewer->mode2D && !viewer->riding());
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("2D mode ON"));
    // No ride in the flat view: the entry is greyed out, R does nothing.
    QVERIFY(!window->rideAction->isEnabled());
    QTest::keyClick(viewer, Qt::Key_R);
    QVERIFY(!viewer->riding());
    QCOMPARE(camera->type(), qglviewer::Camera::ORTHOGRAPHIC);
    // The 3D view given back is the one from before the ride.
    QTest::keyClick(viewer, Qt::Key_D);
    QVERIFY(!viewer->mode2D && window->rideAction->isEnabled());
    QVERIFY(Stance(camera) == before);
}

void MainWindowTest::heldZAndRStillServeTheMouse()
{
    // Held with the mouse, Z and R are the library's: Z and a right click
    // shows the whole scene, R and a left drag turns the view about the
    // line of sight; neither fits the curve nor starts the ride.
    qglviewer::Camera* camera = viewer->camera();
    (void)viewer->grabFramebuffer();
    const double framed = testsupport::curveOnScreen(viewer).span();
    viewer->setFocus();
    QTest::keyPress(viewer, Qt::Key_Z);
    QTest::mouseClick(viewer, Qt::RightButton, Qt::NoModifier, viewer->rect().center());
    QTest::keyRelease(viewer, Qt::Key_Z);
    // The library flies the camera out to the scene's sphere, and the curve
    // is not framed again after it.
    QTRY_VERIFY(testsupport::curveOnScreen(viewer).span() < 0.7 * framed);

    const qglviewer::Vec ahead = camera->viewDirection();
    const qglviewer::Vec up = camera->upVector();
    QTest::keyPress(viewer, Qt::Key_R);
    const QPoint centre = viewer->rect().center();
    testsupport::drag(viewer, Qt::LeftButton, Qt::NoModifier, centre + QPoint(100, 0), centre + QPoint(0, 100));
    QTest::keyRelease(viewer, Qt::Key_R);
    camera->frame()->stopSpinning();
    QVERIFY(!viewer->riding());
    QCOMPARE_VEC(camera->viewDirection(), ahead, 1e-5);
    QVERIFY2(camera->upVector() * up < 0.9, "turned about the line of sight");
}

void MainWindowTest::quitWhileRidingKeepsTheCameraOfBefore()
{
    (void)viewer->grabFramebuffer();
    const qglviewer::Vec before = viewer->camera()->position();
    window->rideAction->trigger();
    QVERIFY(viewer->riding());
    window->quitAction->trigger();
    QTRY_VERIFY(!window->isVisible());
    letTheQuitGoBy();
    OPEN_WINDOW();
    (void)viewer->grabFramebuffer();
    QVERIFY(!viewer->riding());
    QCOMPARE_VEC(viewer->camera()->position(), before, 1e-5);
}

void MainWindowTest::aboutNamesVersionLicenceAndLibraries()
{
    window->aboutAction->trigger();
    auto* box = window->findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    QVERIFY(box != nullptr && box->isVisible());
    QVERIFY(!box->isModal());
    const QString text = box->text();
    for (const char* part : {"Quillmark 1.", "GNU General Public License", "version 3", "Qt 5.", "libQGLViewer 2.8",
                             "freeglut", "muparser", "GiNaC"})
        QVERIFY2(text.contains(QLatin1String(part)), part);
    box->close();
}

void MainWindowTest::closingTheWindowQuits()
{
    // Closing the window ends the program even while the help window is
    // open. The quit is queued: it ends the next event loop at once.
    window->helpAction->trigger();
    QVERIFY(visibleHelpWindow() != nullptr);
    window->close();
    QVERIFY(!window->isVisible());
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    loop.exec();
    QVERIFY2(timer.elapsed() < 4000, "closing the window did not end the program");
}

void MainWindowTest::everyExitSavesTheView_data()
{
    QTest::addColumn<QString>("exit");
    for (const char* exit : {"Esc", "close button", "Quit", "SIGTERM", "SIGINT", "SIGHUP"})
        QTest::newRow(exit) << exit;
}

void MainWindowTest::everyExitSavesTheView()
{
    QFETCH(QString, exit);
    exitsignals::install(window, [this] { window->close(); });
    viewer->camera()->setPosition(qglviewer::Vec(0.25, -0.5, 3.5));
    if (exit == QLatin1String("Esc")) {
        QTest::keyClick(viewer, Qt::Key_Escape);
    } else if (exit == QLatin1String("close button")) {
        window->close();
    } else if (exit == QLatin1String("Quit")) {
        QTest::keyClick(viewer, Qt::Key_Q, Qt::ControlModifier);
    } else {
        const int signal = exit == QLatin1String("SIGTERM") ? SIGTERM : exit == QLatin1String("SIGINT") ? SIGINT : SIGHUP;
        ::raise(signal);
    }
    // The signal is seen by the event loop, not inside its handler.
    QTRY_VERIFY(!window->isVisible());
    QFile saved(QStringLiteral("StateFile.xml"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    statefile::Reading reading = statefile::parse(saved.readAll());
    QCOMPARE(int(reading.status), int(statefile::Reading::Read));
    const QDomElement position = reading.document.documentElement()
                                     .firstChildElement(QStringLiteral("Camera"))
                                     .firstChildElement(QStringLiteral("ManipulatedCameraFrame"))
                                     .firstChildElement(QStringLiteral("position"));
    QCOMPARE(position.attribute(QStringLiteral("x")).toDouble(), 0.25);
    QCOMPARE(position.attribute(QStringLiteral("y")).toDouble(), -0.5);
    QCOMPARE(position.attribute(QStringLiteral("z")).toDouble(), 3.5);
    letTheQuitGoBy();
}

void MainWindowTest::escapeLeavesFullScreenBeforeItQuits_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("lecture");
    QTest::newRow("the window") << false << false;
    QTest::newRow("full screen") << true << false;
    QTest::newRow("the lecture view in full screen") << true << true;
    QTest::newRow("the lecture view in the window") << false << true;
}

void MainWindowTest::escapeLeavesFullScreenBeforeItQuits()
{
    QFETCH(bool, fullScreen);
    QFETCH(bool, lecture);
    if (lecture)
        QTest::keyClick(viewer, Qt::Key_L);
    if (fullScreen) {
        QTest::keyClick(viewer, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(window->isFullScreen());
        // Out of full screen, and nothing else: the window stays, and so
        // does the lecture view.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!window->isFullScreen());
        QVERIFY(!viewer->isFullScreen());
        QVERIFY(!window->fullScreenAction->isChecked());
        QVERIFY(window->isVisible());
        QCOMPARE(window->lectureAction->isChecked(), lecture);
        QVERIFY(!QFile::exists(QStringLiteral("StateFile.xml")));
        // Wherever the window manager puts it back, its frame ends on the
        // screen, title bar and all.
        QTRY_VERIFY2(window->screen()->availableGeometry().contains(window->frameGeometry()), qPrintable(placeOf(window)));
    }
    // In the window, it quits, saving.
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : viewer, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(QFile::exists(QStringLiteral("StateFile.xml")));
    letTheQuitGoBy();
}

void MainWindowTest::quitInFullScreenComesBackFullAndFilled()
{
    // A size of the user's, not the one the program opens with.
    const QRect available = window->screen()->availableGeometry();
    const QSize normal = QSize(1000, 520).boundedTo(available.size() - (window->frameGeometry().size() - window->size()));
    window->resize(normal);
    QTRY_COMPARE(window->size(), normal);
    QTest::keyClick(viewer, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(window->isFullScreen());
    window->quitAction->trigger();
    QTRY_VERIFY(!window->isVisible());
    letTheQuitGoBy();
    // Saved with the size the window returns to.
    QFile saved(QStringLiteral("StateFile.xml"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QDomElement geometry =
        statefile::parse(saved.readAll()).document.documentElement().firstChildElement(QStringLiteral("Geometry"));
    QCOMPARE(geometry.attribute(QStringLiteral("fullScreen")), QStringLiteral("true"));
    QCOMPARE(geometry.attribute(QStringLiteral("width")).toInt(), normal.width());
    QCOMPARE(geometry.attribute(QStringLiteral("height")).toInt(), normal.height());

    // The next start takes the file as it is: not a word about it, and
    // nothing kept beside it when it is saved again.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && text.contains(QLatin1String("StateFile.xml")))
            warnings << text;
    });
    const bool opened = open();
    qInstallMessageHandler(previous);
    QVERIFY2(opened, "the viewer got no OpenGL context");
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    // Back in full screen, the view filling its place in the frame.
    QTRY_VERIFY(window->isFullScreen());
    QVERIFY(window->fullScreenAction->isChecked());
    QApplication::processEvents();
    const QRect place = form->Frame3->contentsRect().marginsRemoved(form->Frame3Layout->contentsMargins());
    QTRY_COMPARE(viewer->pos(), place.topLeft());
    QCOMPARE(viewer->width(), place.width());
    QCOMPARE(viewer->camera()->screenWidth(), viewer->width());
    QCOMPARE(viewer->camera()->screenHeight(), viewer->height());
    const QImage frame = viewer->grabFramebuffer();
    QCOMPARE(frame.size(), viewer->size() * viewer->devicePixelRatioF());
    // Esc brings back the window it was saved from.
    QTest::keyClick(viewer, Qt::Key_Escape);
    QTRY_VERIFY(!window->isFullScreen());
    QVERIFY(window->isVisible());
    QTRY_COMPARE(window->size(), normal);
    QTRY_VERIFY2(available.contains(window->frameGeometry()), qPrintable(placeOf(window)));
    viewer->saveStateToFile();
    QCOMPARE(QDir().entryList({QStringLiteral("StateFile.xml*")}), QStringList{QStringLiteral("StateFile.xml")});
    viewer->setStateSaving(false);
}

// The size the user left the window at comes back at the next start, with
// the window manager's frame inside the screen (after full screen: above).
void MainWindowTest::theSizeLeftComesBackOnScreen()
{
    const QRect available = window->screen()->availableGeometry();
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize left = QSize(1000, 520).boundedTo(available.size() - frame);
    window->resize(left);
    QTRY_COMPARE(window->size(), left);
    window->quitAction->trigger();
    QTRY_VERIFY(!window->isVisible());
    letTheQuitGoBy();
    OPEN_WINDOW();
    QTRY_COMPARE(window->size(), left);
    QTRY_VERIFY2(available.contains(window->frameGeometry()), qPrintable(placeOf(window)));
    viewer->setStateSaving(false);
}

void MainWindowTest::resetStartsFromTheProgramsOwnView()
{
    const qglviewer::Vec start = viewer->camera()->position();
    viewer->camera()->setPosition(qglviewer::Vec(0.25, -0.5, 3.5));
    window->quitAction->trigger();
    QTRY_VERIFY(!window->isVisible());
    // Started with --reset: the file is not read, and saved all the same.
    create();
    viewer->setStateRestored(false);
    SHOW_WINDOW();
    QCOMPARE(viewer->camera()->position(), start);
    QFile::remove(QStringLiteral("StateFile.xml"));
    window->quitAction->trigger();
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(QFile::exists(QStringLiteral("StateFile.xml")));
    letTheQuitGoBy();
}

void MainWindowTest::sphericalImagesDockFromTheFramesMenu()
{
    // The last entry of the Frames menu, between Trihedron and Curve.
    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->menu()->objectName();
    QCOMPARE(menus.indexOf(QStringLiteral("framesMenu")), menus.indexOf(QStringLiteral("trihedronMenu")) + 1);
    auto* frames = window->findChild<QMenu*>(QStringLiteral("framesMenu"));
    QCOMPARE(frames->actions().last(), window->sphericalImagesAction);
    QCOMPARE(window->sphericalImagesAction->text(), QStringLiteral("&Spherical Images"));
    SphericalImagesDock* dock = window->sphericalImages();
    QCOMPARE(dock->objectName(), QStringLiteral("sphericalImagesDock"));
    SphereView* view = dock->view();
    // Hidden at the start, and deaf to the main view while hidden.
    QVERIFY(dock->isHidden());
    QVERIFY(!window->sphericalImagesAction->isChecked());
    form->Slider1->setValue(40);
    form->RadioButton2->click();
    QApplication::processEvents();
    QCOMPARE(view->repaintRequestCount(), 0);
    QCOMPARE(viewer->curveFramesBuildCount(), 0);

    QVERIFY(openSphericalImages(window) != nullptr);
    QVERIFY(window->sphericalImagesAction->isChecked());
    for (QCheckBox* box : dock->imageBoxes)
        QVERIFY(box->isVisible() && box->isChecked());
    const QImage frame = view->grabFramebuffer();
    QVERIFY(!frame.isNull());
    // Shown, it follows the cursor and the curve; the images are built
    // once for the curve, not for each step of the cursor.
    const int requests = view->repaintRequestCount();
    const int builds = viewer->curveFramesBuildCount();
    QCOMPARE(builds, 1);
    form->Slider1->setValue(41);
    QTRY_VERIFY(view->repaintRequestCount() > requests);
    (void)view->grabFramebuffer();
    QCOMPARE(viewer->curveFramesBuildCount(), builds);
    form->RadioButton3_2->click();
    QTRY_VERIFY(view->repaintRequestCount() > requests + 1);
    (void)view->grabFramebuffer();
    QCOMPARE(viewer->curveFramesBuildCount(), builds + 1);
    // The main view's repaint does not draw it.
    const int draws = view->drawCount();
    (void)viewer->grabFramebuffer();
    QCOMPARE(view->drawCount(), draws);

    window->sphericalImagesAction->trigger();
    QTRY_VERIFY(dock->isHidden());
    const int hiddenAt = view->repaintRequestCount();
    form->Slider1->setValue(90);
    QApplication::processEvents();
    QCOMPARE(view->repaintRequestCount(), hiddenAt);
}

void MainWindowTest::sphericalImagesInTheirColours_data()
{
    QTest::addColumn<int>("image");
    QTest::addColumn<QString>("box");
    QTest::newRow("tantrix") << int(SphereView::Image::Tangent) << "tantrixBox";
    QTest::newRow("normal image") << int(SphereView::Image::Normal) << "normalImageBox";
    QTest::newRow("binormal image") << int(SphereView::Image::Binormal) << "binormalImageBox";
}

void MainWindowTest::sphericalImagesInTheirColours()
{
    QFETCH(int, image);
    QFETCH(QString, box);
    // The helix: its T, N and B run round three separate circles on the
    // sphere, each in its arrow's colour.
    form->RadioButton3_2->click();
    SphericalImagesDock* dock = openSphericalImages(window);
    QVERIFY(dock != nullptr);
    SphereView* view = dock->view();
    const SphereView::Image shownImage = SphereView::Image(image);
    QCOMPARE(view->colour(SphereView::Image::Tangent)[0], viewer->presentation().tangentColour[0]);
    QImage frame = view->grabFramebuffer();
    QVERIFY(!frame.isNull());
    for (int i = 0; i < SphereView::kImages; ++i)
        QVERIFY2(pixelsOfHue(frame, view->colour(SphereView::Image(i))) > 100, qPrintable(QString::number(i)));
    // Its check box takes it off the sphere, mark and all, and leaves the others.
    auto* check = dock->findChild<QCheckBox*>(box);
    QVERIFY(check != nullptr);
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(4, check->height() / 2));
    QVERIFY(!view->imageShown(shownImage));
    frame = view->grabFramebuffer();
    for (int i = 0; i < SphereView::kImages; ++i) {
        const int seen = pixelsOfHue(frame, view->colour(SphereView::Image(i)));
        if (i == image)
            QCOMPARE(seen, 0);
        else
            QVERIFY(seen > 100);
    }
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(4, check->height() / 2));
    QVERIFY(view->imageShown(shownImage));
    QVERIFY(pixelsOfHue(view->grabFramebuffer(), view->colour(shownImage)) > 100);
}

void MainWindowTest::aStillImageIsADot()
{
    // The Sine Wave is a plane curve: its binormal image is the plane's
    // two unit normals, B turning over at each inflection. The binormal
    // image alone, the cursor's mark on one of the two: the other shows
    // as a dot all the same.
    form->RadioButton1->click();
    SphericalImagesDock* dock = openSphericalImages(window);
    QVERIFY(dock != nullptr);
    SphereView* view = dock->view();
    dock->imageBoxes[0]->click();
    dock->imageBoxes[1]->click();
    form->Slider1->setValue(30);
    const qglviewer::Vec marked = view->markAt(SphereView::Image::Binormal);
    QVERIFY(std::abs(marked.norm() - 1.0) < 1e-12);
    const int half = int(std::lround(view->devicePixelRatioF()));
    const QImage frame = view->grabFramebuffer();
    const std::array<float, 3> blue = view->colour(SphereView::Image::Binormal);
    QCOMPARE(pixelsOfHue(frame, blue, boxAround(view, -marked, half)), (2 * half + 1) * (2 * half + 1));
}

void MainWindowTest::sphericalImagesMarkTheCursor()
{
    // The loop: a plane curve with no inflection, whose tantrix is a great
    // circle. The tantrix alone, its mark a dot on it.
    form->RadioButton2->click();
    SphericalImagesDock* dock = openSphericalImages(window);
    QVERIFY(dock != nullptr);
    SphereView* view = dock->view();
    dock->imageBoxes[1]->click();
    dock->imageBoxes[2]->click();
    const std::array<float, 3> red = view->colour(SphereView::Image::Tangent);
    const int half = int(std::lround(2.0 * view->devicePixelRatioF()));
    const int whole = (2 * half + 1) * (2 * half + 1);
    form->Slider1->setValue(30);
    const qglviewer::Vec before = view->markAt(SphereView::Image::Tangent);
    QVERIFY(testsupport::near(before, viewer->cursorTrihedronAt().exact.tangent, 1e-12));
    QImage frame = view->grabFramebuffer();
    QCOMPARE(pixelsOfHue(frame, red, boxAround(view, before, half)), whole);
    // The slider moves the mark along the tantrix: the dot is where the
    // cursor's tangent now points, and at its old place the line alone.
    form->Slider1->setValue(60);
    const qglviewer::Vec after = view->markAt(SphereView::Image::Tangent);
    QVERIFY(testsupport::near(after, viewer->cursorTrihedronAt().exact.tangent, 1e-12));
    QVERIFY((after - before).norm() > 0.2);
    frame = view->grabFramebuffer();
    QCOMPARE(pixelsOfHue(frame, red, boxAround(view, after, half)), whole);
    QVERIFY(pixelsOfHue(frame, red, boxAround(view, before, half)) < whole);
    // No normal, no mark: at the Sine Wave's start, where its curvature
    // vanishes, only T exists.
    form->RadioButton1->click();
    form->Slider1->setValue(0);
    QVERIFY(!viewer->cursorTrihedronAt().exact.defined);
    QVERIFY(view->markAt(SphereView::Image::Tangent).norm() > 0.0);
    QCOMPARE(view->markAt(SphereView::Image::Normal).norm(), 0.0);
    QCOMPARE(view->markAt(SphereView::Image::Binormal).norm(), 0.0);
}

void MainWindowTest::tantrixSwatchFollowsTheLectureColours()
{
    // The lecture view draws T, and the tantrix with it, in its own
    // colour: the swatch beside the tantrix's check box is the colour the
    // sphere draws it in, in the lecture view and out of it.
    form->RadioButton3_2->click();
    SphericalImagesDock* dock = openSphericalImages(window);
    QVERIFY(dock != nullptr);
    SphereView* view = dock->view();
    auto swatchColour = [dock] {
        const QImage swatch = dock->imageBoxes[0]->icon().pixmap(12, 12).toImage();
        return QColor(swatch.pixel(swatch.width() / 2, swatch.height() / 2));
    };
    // As 8-bit colours, which the swatch's pixels are.
    auto drawnColour = [view] {
        const std::array<float, 3> c = view->colour(SphereView::Image::Tangent);
        return QColor(QColor::fromRgbF(double(c[0]), double(c[1]), double(c[2])).rgb());
    };
    QCOMPARE(swatchColour(), drawnColour());
    window->lectureAction->trigger();
    QTRY_VERIFY(window->lectureAction->isChecked());
    QVERIFY2(swatchColour() == drawnColour(),
             qPrintable(swatchColour().name() + QStringLiteral(" beside a tantrix drawn in ") + drawnColour().name()));
    window->lectureAction->trigger();
    QTRY_VERIFY(!window->lectureAction->isChecked());
    QCOMPARE(swatchColour(), drawnColour());
}

void MainWindowTest::dragTurnsTheSphereNotTheMainView()
{
    SphericalImagesDock* dock = openSphericalImages(window);
    QVERIFY(dock != nullptr);
    SphereView* view = dock->view();
    const qglviewer::Quaternion mainBefore = viewer->camera()->orientation();
    const qglviewer::Vec mainPosition = viewer->camera()->position();
    const qglviewer::Quaternion before = view->camera()->orientation();
    const qglviewer::Vec centre = view->camera()->pivotPoint();
    const QPoint from = view->rect().center() + QPoint(-20, -10);
    const QPoint to = from + QPoint(40, 25);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step)
        testsupport::moveHeld(view, from + (to - from) * step / 4, Qt::LeftButton);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    view->camera()->frame()->stopSpinning();
    const qglviewer::Quaternion after = view->camera()->orientation();
    QVERIFY2(std::abs(std::abs(qglviewer::Vec(after[0], after[1], after[2]) * qglviewer::Vec(before[0], before[1], before[2])
                               + after[3] * before[3]) - 1.0) > 1e-4,
             "the sphere's camera did not turn");
    // Turned about the sphere's centre, which stays in the middle of the view.
    QVERIFY(testsupport::near(view->camera()->pivotPoint(), centre, 1e-12));
    const qglviewer::Quaternion mainAfter = viewer->camera()->orientation();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(mainAfter[i], mainBefore[i]);
    QVERIFY(testsupport::near(viewer->camera()->position(), mainPosition, 0.0));
}

void MainWindowTest::sphereViewLeavesTheStateAsItFound_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<bool>("lecture");
    // The Sine Wave's images break at its inflections, the helix's lie on
    // both sides of the sphere.
    for (int curve = 1; curve <= 4; ++curve)
        QTest::addRow("curve %d", curve) << curve << false;
    QTest::newRow("helix, lecture view") << 4 << true;
}

void MainWindowTest::sphereViewLeavesTheStateAsItFound()
{
    QFETCH(int, curve);
    QFETCH(bool, lecture);
    QRadioButton* buttons[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3, form->RadioButton3_2};
    buttons[curve - 1]->click();
    form->Slider1->setValue(100);
    if (lecture)
        window->lectureAction->trigger();
    SphericalImagesDock* dock = openSphericalImages(window);
    QVERIFY(dock != nullptr);
    SphereView* view = dock->view();
    glguard::reset();
    QVERIFY(!view->grabFramebuffer().isNull());
    view->makeCurrent();
    glLineWidth(1.5f);
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    const glprobe::State before = glprobe::state();
    view->draw();
    const glprobe::State after = glprobe::state();
    view->doneCurrent();
    QCOMPARE(after.error, 0u);
    QCOMPARE(after.modelviewDepth, before.modelviewDepth);
    QCOMPARE(after.projectionDepth, before.projectionDepth);
    QCOMPARE(after.attributeDepth, before.attributeDepth);
    QCOMPARE(after.lighting, before.lighting);
    QCOMPARE(after.blending, before.blending);
    QCOMPARE(after.depthWrites, before.depthWrites);
    QCOMPARE(after.lineWidth, before.lineWidth);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(after.colour[i], before.colour[i]);
    QCOMPARE(glguard::nonFiniteCalls(), 0);
}

void MainWindowTest::savedPictureOnWhiteKeepsItsColours()
{
    // The curve framed fills the view: on a small screen the readout's
    // card would lie over the part of it looked at here.
    window->readoutAction->trigger();
    QVERIFY(!viewer->readoutShown());
    const QSize size = viewer->size();
    const QImage picture = viewer->renderPicture(size, true);
    QCOMPARE(picture.size(), size);
    QCOMPARE(QColor(picture.pixel(0, 0)), QColor(Qt::white));
    QCOMPARE(QColor(picture.pixel(size.width() - 1, size.height() - 1)), QColor(Qt::white));
    // The background of the view itself is unchanged.
    QCOMPARE(viewer->backgroundColor(), QColor(210, 210, 210));
    QCOMPARE(QColor(viewer->grabFramebuffer().pixel(0, 0)), QColor(210, 210, 210));

    // The curve's pixels keep the ramp's colours: dark blue near t = 0,
    // pale yellow near t = 1.
    auto colourNear = [&](double t) {
        const QPoint centre = testsupport::pixelOf(viewer, viewer->curvePoint(t));
        for (int r = 0; r <= 3; ++r)
            for (int dx = -r; dx <= r; ++dx)
                for (int dy = -r; dy <= r; ++dy) {
                    const QPoint q = centre + QPoint(dx, dy);
                    if (picture.rect().contains(q) && QColor(picture.pixel(q)) != QColor(Qt::white))
                        return QColor(picture.pixel(q));
                }
        return QColor(Qt::white);
    };
    const QColor start = colourNear(0.05);
    QVERIFY2(start.blue() > start.red() + 40, qPrintable(start.name()));
    const QColor end = colourNear(0.95);
    QVERIFY2(end.red() > end.blue() + 40 && end.green() > end.blue() + 40, qPrintable(end.name()));

    // Written as PNG by default, at the size asked for.
    SavePictureDialog dialog(viewer);
    dialog.fileEdit->setText(QDir::current().filePath(QStringLiteral("helix")));
    dialog.widthBox->setValue(321);
    dialog.heightBox->setValue(123);
    dialog.whiteBox->setChecked(true);
    QVERIFY(dialog.save());
    QImage written;
    QVERIFY(written.load(QStringLiteral("helix.png"), "PNG"));
    QCOMPARE(written.size(), QSize(321, 123));
    QCOMPARE(QColor(written.pixel(0, 0)), QColor(Qt::white));
}

void MainWindowTest::savedPictureLinesScaleWithItsSize()
{
    // The picture at four times the view is the view scaled four times:
    // its curve is four times as thick, not a hairline.
    form->RadioButton2->click();
    const QSize view = viewer->size();
    const QImage one = viewer->renderPicture(view, true);
    const QImage four = viewer->renderPicture(view * 4, true);
    QCOMPARE(four.size(), view * 4);
    // A row through the loop's middle, where the line runs steeply.
    const qglviewer::Vec p = viewer->camera()->projectedCoordinatesOf(viewer->curvePoint(0.5));
    const int y = int(p.y);
    const int thin = firstRunLength(one, y, qRgb(255, 255, 255));
    const int thick = firstRunLength(four, 4 * y + 2, qRgb(255, 255, 255));
    QVERIFY2(thin >= 2 && thin <= 8, qPrintable(QString::number(thin)));
    QVERIFY2(thick >= 3 * thin && thick <= 5 * thin + 4,
             qPrintable(QStringLiteral("%1 against %2").arg(thick).arg(thin)));
    // The screen is drawn again at its own width afterwards.
    QCOMPARE(viewer->pixelScale(), float(viewer->devicePixelRatioF()));
    // Too large a picture is refused, not attempted.
    QVERIFY(viewer->renderPicture(QSize(JViewer::kLargestPictureSide + 1, 10), false).isNull());
    SavePictureDialog dialog(viewer);
    QCOMPARE(dialog.widthBox->maximum(), 4 * viewer->width());
    QCOMPARE(dialog.heightBox->maximum(), 4 * viewer->height());
}

void MainWindowTest::savePictureAsksBeforeReplacing()
{
    QFile old(QStringLiteral("kept.png"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the student's own picture");
    old.close();

    SavePictureDialog dialog(viewer);
    dialog.fileEdit->setText(QStringLiteral("kept.png"));
    QStringList asked;
    dialog.confirmOverwrite = [&asked](const QString& path) {
        asked << path;
        return false;
    };
    QVERIFY(!dialog.save());
    QCOMPARE(asked.size(), 1);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the student's own picture"));
    old.close();

    dialog.confirmOverwrite = [](const QString&) { return true; };
    QVERIFY(dialog.save());
    QImage replaced;
    QVERIFY(replaced.load(QStringLiteral("kept.png")));
}

void MainWindowTest::savePictureRefusesWhatItCannotWrite_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("a folder of that name") << "folder" << "pictures.png" << "it is a folder";
    QTest::newRow("a link") << "link" << "linked.png" << "it is a symbolic link";
    QTest::newRow("no such folder") << "" << "missing/folder/picture.png" << "Cannot save the picture";
    QTest::newRow("unknown format") << "" << "picture.xyz" << "cannot be written as .xyz";
}

void MainWindowTest::savePictureRefusesWhatItCannotWrite()
{
    QFETCH(QString, setup);
    QFETCH(QString, name);
    QFETCH(QString, message);
    // A folder of its own, so that what is left in it is this row's.
    const QString folder = QDir::current().filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    struct BackWhenDone {
        QString previous = QDir::currentPath();
        ~BackWhenDone() { QDir::setCurrent(previous); }
    } back;
    QVERIFY(QDir::setCurrent(folder));
    QFile decoy(QStringLiteral("decoy.txt"));
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    decoy.write("decoy");
    decoy.close();
    if (setup == QLatin1String("folder"))
        QVERIFY(QDir::current().mkpath(name));
    if (setup == QLatin1String("link"))
        QVERIFY(QFile::link(QStringLiteral("decoy.txt"), name));

    SavePictureDialog dialog(viewer);
    dialog.fileEdit->setText(name);
    dialog.confirmOverwrite = [](const QString&) { return true; };
    QVERIFY(!dialog.save());
    QVERIFY2(dialog.messageLabel->text().contains(message), qPrintable(dialog.messageLabel->text()));
    QVERIFY(!dialog.messageLabel->isHidden());
    QVERIFY(decoy.open(QIODevice::ReadOnly));
    QCOMPARE(decoy.readAll(), QByteArray("decoy"));
    decoy.close();
    // No temporary file is left behind.
    QStringList left = QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.removeAll(QStringLiteral("decoy.txt"));
    left.removeAll(name);
    QCOMPARE(left, QStringList());
}

void MainWindowTest::interruptedPictureLeavesTheOldFile()
{
    QFile old(QStringLiteral("print.png"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    safefile::setFaultHook([](const QString&) { return false; });
    SavePictureDialog dialog(viewer);
    dialog.fileEdit->setText(QStringLiteral("print.png"));
    dialog.confirmOverwrite = [](const QString&) { return true; };
    QVERIFY(!dialog.save());
    QVERIFY(dialog.messageLabel->text().contains(QStringLiteral("interrupted")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    old.close();
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("print")),
             QStringList{QStringLiteral("print.png")});
}

QUILLMARK_GUI_TEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
