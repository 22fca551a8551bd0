// Scenes: what is on screen saved as a .quillmark file and opened again,
// the files that are refused as a whole, an interrupted save, and the
// example scenes.
#include "support/program.h"
#include "support/panelstate.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "app/curvatureplot.h"
#include "app/kappataudialog.h"
#include "app/owncurvedialog.h"
#include "geometry/curves.h"
#include "app/parameterdock.h"
#include "app/sphericalimages.h"
#include "points/selectablething.h"
#include "scene/scene.h"
#include "viewer/safefile.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAction>
#include <QGLViewer/camera.h>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <sys/stat.h>

using qglviewer::Vec;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file. A caller that
// compares the result with something must therefore have bytes on the other side that are known
// not to be empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ScenesTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void freeParametersKept();
    // Before the tests that quit the program: after a quit, this process
    // compiles no own curve any more.
    void framesSwitchesKept_data();
    void framesSwitchesKept();
    void rebuiltCurveKept_data();
    void rebuiltCurveKept();
    void kappaTauStartShownOnlyWhereKept_data();
    void kappaTauStartShownOnlyWhereKept();
    void sphericalImagesKept_data();
    void sphericalImagesKept();
    void zoomAtCursorKeptWhereGiven_data();
    void zoomAtCursorKeptWhereGiven();
    void framesRowsAndTwistChartKept_data();
    void framesRowsAndTwistChartKept();
    void refusals_data();
    void refusals();
    void leftOutFieldsTakeTheStartValues_data();
    void leftOutFieldsTakeTheStartValues();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void interruptedSaveKeepsTheOldFile();
    void examplesOpen_data();
    void examplesOpen();
    void refusedOnTheCommandLine();
    void lastSceneComesBackAtTheNextStart_data();
    void lastSceneComesBackAtTheNextStart();
    void the3DCameraOutlivesAQuitIn2D();
    void severalOnTheCommandLine_data();
    void severalOnTheCommandLine();
    void stateFileWhereTheProgramIsStarted_data();
    void stateFileWhereTheProgramIsStarted();

private:
    // Every helix, display and ribbon setting away from its start value,
    // and half the Trihedron menu's switches on.
    void setPanelOffItsStart();
    void triggerAction(const char* name);
    // Opening path fails with message, and leaves the scene on screen as it was.
    void verifyRefused(const QString& path, const QString& message);
};

// Call it once, on a panel at its start values. The sliders and the spin box are set to fixed
// values, but the check boxes and the actions are toggled, so a second call would bring those back
// to where they started.
void ScenesTest::setPanelOffItsStart()
{
    form->SpinBox1->setValue(7);
    form->Slider3->setValue(14);
    form->CheckBox3->click();
    form->CheckBox7->click();
    form->Slider4_2->setValue(5);
    form->Slider4->setValue(9);
    form->Slider2->setValue(321);
    for (const char* name : {"sphereAction", "sphereCentresAction", "motionAction"})
        triggerAction(name);
}

// Finds the action by its object name, so renaming an action in the window breaks the callers with
// the name in the failure message. A failed QVERIFY2 returns from this helper and not from the
// test that called it; the null check is needed so that trigger() is not reached.
void ScenesTest::triggerAction(const char* name)
{
    QAction* action = window->findChild<QAction*>(QLatin1String(name));
    QVERIFY2(action != nullptr, name);
    action->trigger();
}

// Curves 1 to 4 have a radio button each, 5 is the own curve and 6 the curve from kappa and tau.
// The cursor is a step of the slider, from 0 to 200 for 0 to 1 along the curve. The rows are a bit
// mask: 0x21 has bits 0 and 5, which are r and s, and 0x02 has bit 1, which is T.
void ScenesTest::roundTrip_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<bool>("force2D");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("arcLength");
    QTest::addColumn<unsigned>("rows"); // the readout's added rows
    QTest::addColumn<bool>("wholeTrihedron"); // every Trihedron switch on, not half of them
    // Each curve once with the cursor in the middle and nothing else varied, so that a failure in
    // one of these points at the curve itself. The named rows below combine the settings.
    for (int curve = 1; curve <= 6; ++curve)
        QTest::newRow(qPrintable(QStringLiteral("curve %1").arg(curve))) << curve << false << false << 100 << false << 0u << false;
    QTest::newRow("2D, points moved, r and s in the readout") << 1 << true << true << 0 << false << 0x21u << false;
    QTest::newRow("helix, points moved, cursor at 1, every readout row")
        << 4 << false << true << 200 << false << geometry::ReadoutRows::all().mask << false;
    QTest::newRow("own curve in 2D, cursor at 0") << 5 << true << false << 0 << false << 0u << false;
    QTest::newRow("spiral in arc length, T in the readout") << 3 << false << true << 130 << true << 0x02u << false;
    QTest::newRow("own curve in arc length, in 2D") << 5 << true << false << 60 << true << 0u << false;
    QTest::newRow("helix, every trihedron object") << 4 << false << false << 120 << false << 0u << true;
    QTest::newRow("kappa-tau curve, arc length chosen, T in the readout") << 6 << false << false << 70 << true << 0x02u << false;
}

// Sets the scene up through the controls a user has, keeps what the window shows in four forms
// (panel state, cursor point, picture, and the values of the row), and asks the second window for
// the same. The menus are checked as well as the viewer, since opening a scene has to bring both
// in step.
void ScenesTest::roundTrip()
{
    QFETCH(int, curve);
    QFETCH(bool, force2D);
    QFETCH(bool, moved);
    QFETCH(int, cursor);
    QFETCH(bool, arcLength);
    QFETCH(unsigned, rows);
    QFETCH(bool, wholeTrihedron);
    // A scene set up by hand, through the widgets and the menus.
    if (moved) {
        // The z values are away from zero on purpose: the 2D mode flattens the points, and the
        // check after opening expects z = 0 for the second point there and -0.1 in 3D.
        viewer->controlPoints[0]->pointFrame.setPosition(Vec(0.1, -0.25, 0.05));
        viewer->controlPoints[1]->pointFrame.setPosition(Vec(-0.15, 0.35, -0.1));
    }
    // Indexed by curve - 1, so the order must follow the curve numbers: the helix, curve 4, is the
    // last button.
    QRadioButton* buttons[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3, form->RadioButton3_2};
    // A curve from kappa and tau, off the editor's start point and frame.
    geometry::KappaTauSpec integrated;
    // The normal is perpendicular to the tangent but about 1.02 long, the root of 1.04. The spec
    // is compared as a whole after opening, so the file has to give back the numbers as they were
    // given and not a frame brought to unit length.
    integrated.kappa = QStringLiteral("2 + sin(s)");
    integrated.tau = QStringLiteral("0.5");
    integrated.length = QStringLiteral("6");
    integrated.startPoint = Vec(-0.3, 0.1, 0.05);
    integrated.startTangent = Vec(0.0, 1.0, 0.0);
    integrated.startNormal = Vec(-1.0, 0.0, 0.2);
    if (curve <= 4) {
        buttons[curve - 1]->click();
    } else if (curve == 6) {
        window->kappaTauEditor()->setSpec(integrated);
        QVERIFY(testsupport::applyOwnCurve(window->kappaTauEditor()));
    } else {
        // The range's ends are formulas like the coordinates, which is why 2*pi is passed as text.
        window->ownCurveEditor()->setSpec({QStringLiteral("0.3*cos(t)"), QStringLiteral("0.3*sin(2*t)"),
                                           QStringLiteral("0.1*sin(t)"), QStringLiteral("0"), QStringLiteral("2*pi")});
        QVERIFY(testsupport::applyOwnCurve(window->ownCurveEditor()));
    }
    if (force2D)
        form->CheckBox2->click();
    // The 2D click comes before this and the arc length, cursor and camera after it. None of the
    // boxes clicked in the helper is the 2D box, so the two do not undo each other.
    setPanelOffItsStart();
    if (arcLength)
        window->arcLengthAction->trigger();
    // These three are the switches setPanelOffItsStart() leaves alone; with its sphere, sphere
    // centres and motion the whole Trihedron menu is on. Triggering one of the helper's three
    // again would turn it off.
    if (wholeTrihedron)
        for (const char* name : {"planesAction", "curvatureCentresAction", "darbouxAction"})
            triggerAction(name);
    form->Slider1->setValue(cursor);
    QVERIFY(testsupport::chooseReadoutRows(window, {rows}));
    // The camera is moved off its start in 3D alone. In 2D the view stays as the mode set it, and
    // the picture compared at the end covers it.
    if (!force2D)
        viewer->camera()->setPosition(Vec(0.2, 0.1, 2.4));
    // Kept as a point in space and not as a parameter value. The same slider step means another
    // point in t than in arc length, so equal steps alone would not show that the scene was opened
    // in the wrong parameter.
    const Vec cursorPoint = viewer->curvePoint(double(viewer->alpha));
    const QString state = testsupport::panelState(form, viewer);
    const QImage picture = viewer->grabFramebuffer();
    QString why;
    QVERIFY2(window->saveScene(QStringLiteral("round.quillmark"), &why), qPrintable(why));

    // A fresh window opens it and shows the same.
    cleanup();
    // From this line on window, form and viewer are those of a new window at its start values, so
    // whatever matches below has come from the file.
    init();
    QVERIFY2(window->openScene(QStringLiteral("round.quillmark"), &why), qPrintable(why));
    QCOMPARE(testsupport::panelState(form, viewer), state);
    // In the parameter it was saved in: the cursor's step at the same point.
    // A curve whose own parameter is its arc length runs in it as it is.
    const bool reparametrised = arcLength && curve != 6;
    // For curve 6 with the arc length chosen, inArcLength() is false and the menu entry is
    // unchecked: its parameter is s already, and there is nothing to reparametrise. For the other
    // curves both follow the row's arcLength.
    QCOMPARE(viewer->inArcLength(), reparametrised);
    if (curve == 6) {
        QCOMPARE(viewer->curveType, JViewer::kKappaTauCurve);
        QVERIFY(viewer->kappaTauCurve()->spec() == integrated);
        QVERIFY(window->kappaTauAction->isChecked());
        QCOMPARE(window->kappaTauEditor()->kappa->text(), integrated.kappa);
    }
    QCOMPARE(window->arcLengthAction->isChecked(), reparametrised);
    QVERIFY((viewer->curvePoint(double(viewer->alpha)) - cursorPoint).norm() < 1e-12);
    QCOMPARE(viewer->readoutRows().mask, rows);
    // Walks every extra row and not just those set, so an entry left checked by mistake fails as
    // surely as one left out.
    for (int i = 0; i < geometry::kExtraRows; ++i)
        QCOMPARE(window->readoutRowActions[std::size_t(i)]->isChecked(),
                 geometry::ReadoutRows{rows}.has(geometry::kAllExtraRows[i]));
    // The Trihedron menu shows what the viewer draws.
    for (int i = 0; i < JViewer::kTrihedronParts; ++i)
        QCOMPARE(window->trihedronActions[std::size_t(i)]->isChecked(),
                 viewer->trihedronPartShown(JViewer::TrihedronPart(i)));
    QCOMPARE(form->TextLabel1->text().isEmpty(), false);
    // Two things decide the expected point. Unmoved it is the start position (0, 0.3, 0); moved it
    // is (-0.15, 0.35, -0.1), with z = 0 if the scene is in 2D. The tolerance of 1e-12 asks for
    // the full double to survive the trip through the text.
    QVERIFY((viewer->controlPoints[1]->worldPosition() - (moved ? Vec(-0.15, 0.35, force2D ? 0.0 : -0.1) : Vec(0, 0.3, 0))).norm() < 1e-12);
    QCOMPARE(viewer->grabFramebuffer(), picture);
    // Numbers are written in the C locale, whatever the user's.
    QVERIFY(!readAll(QStringLiteral("round.quillmark")).contains("0,3"));
}

// The vector is indexed in the order of SphereView's images, which is also the order of the dock's
// boxes. The hidden row has an image off as well: the choice of images must be kept while the dock
// is out of sight.
void ScenesTest::sphericalImagesKept_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QVector<bool>>("images"); // tantrix, normal image, binormal image
    QTest::newRow("shown, every image") << true << QVector<bool>{true, true, true};
    QTest::newRow("shown, the tantrix alone") << true << QVector<bool>{true, false, false};
    QTest::newRow("shown, no image") << true << QVector<bool>{false, false, false};
    QTest::newRow("hidden, the binormal image off") << false << QVector<bool>{true, true, false};
}

// The images are checked twice after opening, at the boxes and in the view that draws them,
// because a box could show a state the view was not told of.
void ScenesTest::sphericalImagesKept()
{
    QFETCH(bool, shown);
    QFETCH(QVector<bool>, images);
    // Set by hand: the dock from the Frames menu, the images by their boxes.
    if (shown) {
        // The dock is hidden at the start, so one trigger shows it. Visibility may follow with
        // later events, hence the QTRY form, which runs the event loop until it holds or the time
        // is up.
        window->sphericalImagesAction->trigger();
        QTRY_VERIFY(window->sphericalImages()->isVisible());
    }
    // Every box starts checked, so a click is due just where the row has the image off.
    for (int i = 0; i < SphereView::kImages; ++i)
        if (!images[i])
            window->sphericalImages()->imageBoxes[std::size_t(i)]->click();
    QString why;
    QVERIFY2(window->saveScene(QStringLiteral("spheres.quillmark"), &why), qPrintable(why));

    // A fresh window, its dock shown with every image on, opens it.
    cleanup();
    init();
    // Showing the dock first gives the hidden row something to do: the scene must close it. With
    // all images on, those the row has off must likewise be switched off by the opening.
    window->sphericalImagesAction->trigger();
    QTRY_VERIFY(window->sphericalImages()->isVisible());
    QVERIFY2(window->openScene(QStringLiteral("spheres.quillmark"), &why), qPrintable(why));
    SphericalImagesDock* dock = window->sphericalImages();
    QTRY_COMPARE(dock->isVisible(), shown);
    QCOMPARE(window->sphericalImagesAction->isChecked(), shown);
    for (int i = 0; i < SphereView::kImages; ++i) {
        QCOMPARE(dock->imageBoxes[std::size_t(i)]->isChecked(), images[i]);
        QCOMPARE(dock->view()->imageShown(SphereView::Image(i)), images[i]);
    }
    // Reads the state back the way a save would, so a scene opened and saved again says the same
    // of the dock.
    QCOMPARE(window->currentScene().sphericalImagesShown, shown);
}

// Runs in two parts. The first saves a family of curves with its sliders moved and opens it in a
// new window. The second edits the saved text so that some or all of the parameters are left out,
// and opens that over the curve already shown.
void ScenesTest::freeParametersKept()
{
    window->ownCurveEditor()->setSpec({QStringLiteral("0.3*a*cos(t)"), QStringLiteral("0.3*sin(b*t)"),
                                       QStringLiteral("0.1*c*t"), QStringLiteral("0"), QStringLiteral("2*pi")});
    QVERIFY(testsupport::applyOwnCurve(window->ownCurveEditor()));
    ParameterDock* dock = window->parameters();
    QTRY_VERIFY(dock->isVisible());
    // Set by hand: a moved, b's range and value, c left as it starts.
    QTest::keyClick(dock->sliders[0], Qt::Key_PageDown);
    // The range must be widened before the End key: End takes b to the end of its range, which is
    // now 5.5. The other way round b would stop at 2, the end it has by default.
    dock->to[1]->setValue(5.5);
    QTest::keyClick(dock->sliders[1], Qt::Key_End);
    const geometry::FreeParameters set = viewer->ownCurve()->parameters();
    QCOMPARE(set[0].value, 0.6);
    QCOMPARE(set[1].value, 5.5);
    // The picture of the window as the dock's coming leaves it.
    testsupport::settleLayout();
    // The dock takes room from the view as it appears. A picture taken before the layout settles
    // would have another size than the one taken in the second window, and the comparison would
    // fail for that reason alone.
    const QImage picture = viewer->grabFramebuffer();
    QString why;
    QVERIFY2(window->saveScene(QStringLiteral("family.quillmark"), &why), qPrintable(why));

    cleanup();
    init();
    QVERIFY2(window->openScene(QStringLiteral("family.quillmark"), &why), qPrintable(why));
    QVERIFY(viewer->ownCurve()->parameters() == set);
    QTRY_VERIFY(window->parameters()->isVisible());
    // The slider holds steps, not the value: b at the end of its range, 5.5, is the last step,
    // kSteps. If the range had not been restored before the value, the two would disagree.
    QCOMPARE(window->parameters()->sliders[1]->value(), ParameterDock::kSteps);
    QCOMPARE(window->parameters()->to[1]->value(), 5.5);
    testsupport::settleLayout();
    QCOMPARE(viewer->grabFramebuffer(), picture);

    // A scene that leaves them out, or part of them, has the defaults there.
    QByteArray text = readAll(QStringLiteral("family.quillmark"));
    // Cuts the parameters' object out of the text by counting braces. Keys are written in sorted
    // order, so c's part comes last: the first closing brace after the key "c" ends that part, the
    // next one ends the whole object, and the final + 1 steps past it.
    const int start = text.indexOf("\"parameters\"");
    // The end of c's part, then of the parameters'.
    const int end = text.indexOf('}', text.indexOf('}', text.indexOf("\"c\"", start)) + 1) + 1;
    QVERIFY(start > 0 && end > start);
    // The first replacement leaves out all three parameters, the second gives b a value and
    // nothing else. In the second case b must read as 0.5 with its range ending at the default 2,
    // not at the 5.5 still shown in the window.
    for (const QByteArray& instead : {QByteArray("\"parameters\": {}"), QByteArray("\"parameters\": {\"b\": {\"value\": 0.5}}")}) {
        QByteArray edited = text;
        edited.replace(start, end - start, instead);
        QVERIFY2(safefile::write(QStringLiteral("older.quillmark"), edited, &why), qPrintable(why));
        scene::Scene read;
        // The text is read twice, by the parser alone and then by the window. The parser shows
        // which defaults are filled in; the window, which still has the earlier values on its
        // sliders, shows that those defaults replace them.
        QVERIFY2(scene::fromJson(edited, viewer->size(), &read, &why), qPrintable(why + QString::fromUtf8(edited)));
        const geometry::FreeParameters defaults;
        QVERIFY(read.parameters[0] == defaults[0]);
        QCOMPARE(read.parameters[1].value, instead.contains("0.5") ? 0.5 : 1.0);
        QCOMPARE(read.parameters[1].to, 2.0);
        QVERIFY2(window->openScene(QStringLiteral("older.quillmark"), &why), qPrintable(why));
        QCOMPARE(viewer->ownCurve()->parameters()[1].value, read.parameters[1].value);
    }
}

// The field is pasted in behind the curve's name, so it carries its own leading comma, or is empty
// when left out. In the first two rows the choice before is the opposite of the one in the file;
// in the last two there is no field and the choice must stay.
void ScenesTest::zoomAtCursorKeptWhereGiven_data()
{
    QTest::addColumn<QByteArray>("field"); // after format, version and curve
    QTest::addColumn<bool>("before");      // the user's choice when it is opened
    QTest::addColumn<bool>("after");
    QTest::newRow("on") << QByteArray(", \"zoomAtCursor\": true") << false << true;
    QTest::newRow("off") << QByteArray(", \"zoomAtCursor\": false") << true << false;
    QTest::newRow("left out, on") << QByteArray() << true << true;
    QTest::newRow("left out, off") << QByteArray() << false << false;
}

// Follows the setting through a full circle: from a file written by hand into the window, from the
// window into a second file saved in the lecture view, and from that file back.
void ScenesTest::zoomAtCursorKeptWhereGiven()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, before);
    QFETCH(bool, after);
    {
        // The block ends the life of the QFile, which closes it and writes out what is buffered.
        // Without it the scene could be opened while the file is still empty.
        QFile file(QStringLiteral("zoom.quillmark"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"quillmark scene\", \"version\": 1, \"curve\": \"loop\"" + field + "}");
    }
    window->zoomAtCursorAction->setChecked(before);
    QString why;
    QVERIFY2(window->openScene(QStringLiteral("zoom.quillmark"), &why), qPrintable(why));
    QCOMPARE(window->zoomAtCursorAction->isChecked(), after);
    QCOMPARE(viewer->zoomsAtCursor(), after);
    // Saved again, it says so; saved from the lecture view, the user's own
    // choice is what it keeps.
    window->setLectureView(true);
    // The lecture view zooms at the cursor whatever the user chose. In the rows that end with the
    // choice off, the viewer therefore says true while the scene is saved, and the file must still
    // hold false.
    QVERIFY(viewer->zoomsAtCursor());
    QVERIFY2(window->saveScene(QStringLiteral("again.quillmark"), &why), qPrintable(why));
    window->setLectureView(false);
    QCOMPARE(viewer->zoomsAtCursor(), after);
    // Turned the other way first, so that the second file has to set it. Left as it was, the check
    // would hold even if the field were not written.
    window->zoomAtCursorAction->setChecked(!after);
    QVERIFY2(window->openScene(QStringLiteral("again.quillmark"), &why), qPrintable(why));
    QCOMPARE(viewer->zoomsAtCursor(), after);
}

void ScenesTest::framesRowsAndTwistChartKept_data()
{
    QTest::addColumn<QByteArray>("field"); // after format, version and curve
    QTest::addColumn<bool>("before");      // the plot's twist chart when it is opened
    QTest::addColumn<unsigned>("rows");
    QTest::addColumn<bool>("after");
    using R = geometry::ExtraRow;
    // Each row's bit is its place in the ExtraRow enum. Building the mask from the names keeps
    // this test right if the order of the enum changes.
    const unsigned frames = (1u << unsigned(R::TwistAngle)) | (1u << unsigned(R::TotalCurvature))
                            | (1u << unsigned(R::TotalTorsion)) | (1u << unsigned(R::Holonomy));
    QTest::newRow("an older scene's rows, no twist chart")
        << QByteArray(", \"readoutRows\": [\"point\", \"darboux\"]") << true
        << ((1u << unsigned(R::Point)) | (1u << unsigned(R::Darboux))) << true;
    QTest::newRow("the frames' rows and the twist chart")
        << QByteArray(", \"readoutRows\": [\"twistAngle\", \"totalCurvature\", \"totalTorsion\", \"holonomy\"], "
                      "\"plotTwistAngle\": true")
        << false << frames << true;
    // No readout rows are named in this file, which means none are shown, a mask of 0. The twist
    // chart differs: left out, it stays as the user has it, as the first row checks.
    QTest::newRow("the twist chart off") << QByteArray(", \"plotTwistAngle\": false") << true << 0u << false;
}

// The frames' rows by their keys, the plot's twist chart where the scene
// says, else as it is; saved again, both come back.
void ScenesTest::framesRowsAndTwistChartKept()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, before);
    QFETCH(unsigned, rows);
    QFETCH(bool, after);
    {
        QFile file(QStringLiteral("frames.quillmark"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"quillmark scene\", \"version\": 1, \"curve\": \"loop\"" + field + "}");
    }
    // The box is found by its object name within the plot; the null check stops the test before
    // the calls on it.
    auto* box = window->plot()->findChild<QCheckBox*>(QStringLiteral("twistAngleBox"));
    QVERIFY(box != nullptr);
    QVERIFY(!box->isChecked()); // not at start
    if (before)
        box->click();
    QString why;
    QVERIFY2(window->openScene(QStringLiteral("frames.quillmark"), &why), qPrintable(why));
    QCOMPARE(viewer->readoutRows().mask, rows);
    for (int i = 0; i < geometry::kExtraRows; ++i)
        QCOMPARE(window->readoutRowActions[std::size_t(i)]->isChecked(),
                 geometry::ReadoutRows{rows}.has(geometry::kAllExtraRows[i]));
    QCOMPARE(box->isChecked(), after);
    QCOMPARE(window->plot()->twistShown(), after);
    QVERIFY2(window->saveScene(QStringLiteral("again.quillmark"), &why), qPrintable(why));
    // Both settings are moved away from what was saved, the rows to none and the box to its
    // opposite, before the second file is opened.
    QVERIFY(testsupport::chooseReadoutRows(window, geometry::ReadoutRows()));
    box->click();
    QVERIFY2(window->openScene(QStringLiteral("again.quillmark"), &why), qPrintable(why));
    QCOMPARE(viewer->readoutRows().mask, rows);
    QCOMPARE(box->isChecked(), after);
}

// Builds the files that must be refused. Most are a complete, valid scene with one thing spoilt,
// so that the message can be due to that alone; the later ones are short scenes with one bad
// field. The message column holds a part of the text expected, not the whole.
void ScenesTest::refusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray good = scene::toJson(scene::Scene());
    // The text to replace must match what toJson() writes to the letter, spaces and line breaks
    // included. If the format changes, Q_ASSERT stops here in a debug build; where it is compiled
    // out the scene stays good, opens, and the row fails. The good text is copied first, so rows
    // do not affect one another.
    auto spoilt = [&good](const char* from, const char* to) {
        QByteArray b = good;
        Q_ASSERT(b.contains(from));
        return b.replace(from, to);
    };
    QTest::newRow("syntax") << good.left(good.size() / 2) << "it is not a scene";
    QTest::newRow("not an object") << QByteArray("[1, 2]") << "not an object";
    QTest::newRow("another program's") << spoilt("\"quillmark scene\"", "\"some scene\"") << "not a scene of this program";
    QTest::newRow("unknown version") << spoilt("\"version\": 1", "\"version\": 7") << "version 7";
    QTest::newRow("unknown curve") << spoilt("\"sine wave\"", "\"cardioid\"") << "\"curve\" must be one of";
    // The comma goes out together with the field, or the row would fail on syntax before the
    // missing curve is noticed.
    QTest::newRow("missing curve") << spoilt("\"curve\": \"sine wave\",", "") << "\"curve\" is missing";
    QTest::newRow("own curve without its formulas") << spoilt("\"sine wave\"", "\"own\"") << "\"ownCurve\" is missing";
    // The value is one step past the slider's last, 200, to pin the limit itself.
    QTest::newRow("out of range") << spoilt("\"cursor\": 0", "\"cursor\": 201") << "\"cursor\" must be a number from 0 to 200";
    QTest::newRow("not whole") << spoilt("\"helixTurns\": 10", "\"helixTurns\": 10.5") << "whole number";
    // JSON has no infinity: the parser itself refuses it.
    QTest::newRow("not finite") << spoilt("\"fieldOfView\": 0.785398", "\"fieldOfView\": 1e999") << "illegal number";
    // Still a little below pi, so a finite number and well-formed JSON. It is the range of the
    // field that must turn it down.
    QTest::newRow("field of view too wide") << spoilt("\"fieldOfView\": 0.785398", "\"fieldOfView\": 3.14159265")
                                            << "\"fieldOfView\"";
    // A quaternion of (0, 1, 0, 0) is a half turn about the y axis. The start camera looks down
    // the z axis at the points; turned like this it has them behind it.
    QTest::newRow("camera looking away") << spoilt("\"orientation\": [\n            0,\n            0,\n            0,\n            1\n        ]",
                                                   "\"orientation\": [0, 1, 0, 0]")
                                         << "does not show the control points";
    QTest::newRow("camera far away") << spoilt("2.61313", "90000") << "too far";
    // Four zeros describe no rotation and cannot be brought to unit length.
    QTest::newRow("zero orientation") << spoilt("\"orientation\": [\n            0,\n            0,\n            0,\n            1\n        ]",
                                                "\"orientation\": [0, 0, 0, 0]")
                                      << "not all zero";
    QTest::newRow("kappa-tau curve without its formulas") << spoilt("\"sine wave\"", "\"kappa tau\"")
                                                          << "\"kappaTau\" is missing";
    // Replaces the curve's name by another name followed by a second field, which works because
    // the name stands in the middle of an object. For example "sine wave" becomes "kappa tau",
    // "kappaTau": {...}, and the rest of the scene follows unchanged.
    auto kappaTau = [&spoilt](const char* fields) {
        return spoilt("\"sine wave\"", qPrintable(QStringLiteral("\"kappa tau\", \"kappaTau\": {%1}").arg(QLatin1String(fields))));
    };
    QTest::newRow("kappa-tau curve without tau") << kappaTau("\"kappa\": \"1\"") << "the field \"tau\" is missing";
    QTest::newRow("kappa-tau start not three numbers")
        << kappaTau("\"kappa\": \"1\", \"tau\": \"0\", \"startTangent\": [1, 0]") << "\"startTangent\" must be three numbers";
    // 50 is well inside the range a start point may have, so the refusal comes from the camera: it
    // looks down the z axis from less than 3 away, and the point lies behind it.
    QTest::newRow("kappa-tau start out of the camera's sight")
        << kappaTau("\"kappa\": \"1\", \"tau\": \"0\", \"startPoint\": [0, 0, 50]")
        << "does not show the start point of the curve from kappa and tau";
    QTest::newRow("kappa-tau start too far out")
        << kappaTau("\"kappa\": \"1\", \"tau\": \"0\", \"startPoint\": [1000.5, 0, 0]")
        << "\"startPoint\" must be three numbers from -1,000 to 1,000";
    // The curvature 1 - s falls to 0 at s = 1 and is negative after it. The formula parses well,
    // so this row reaches the check on the curve itself and its message names kappa(s).
    QTest::newRow("kappa-tau curve refused") << kappaTau("\"kappa\": \"1 - s\", \"tau\": \"0\"")
                                             << "its curve from curvature and torsion cannot be used: kappa(s)";
    QTest::newRow("own curve refused") << spoilt("\"sine wave\"", "\"own\", \"ownCurve\": {\"x\": \"2^3^t\", \"y\": \"t\", "
                                                                  "\"z\": \"0\", \"from\": \"0\", \"to\": \"1\"}")
                                       << "power of a power";
    // A shared scene is no way round the limits on formulas.
    QTest::newRow("own curve too large a number")
        << spoilt("\"sine wave\"", "\"own\", \"ownCurve\": {\"x\": \"t+7^(7^11)\", \"y\": \"t\", "
                                    "\"z\": \"0\", \"from\": \"0\", \"to\": \"1\"}")
        << "too large a number";
    // Like kappaTau above, for the own curve: the formulas are fixed and good, and the argument is
    // the whole value of "parameters", so that it can also be something other than an object.
    auto own = [&spoilt](const char* parameters) {
        return spoilt("\"sine wave\"", qPrintable(QStringLiteral("\"own\", \"ownCurve\": {\"x\": \"a*t\", \"y\": \"t\", "
                                                                 "\"z\": \"0\", \"from\": \"0\", \"to\": \"1\", "
                                                                 "\"parameters\": %1}")
                                                      .arg(QLatin1String(parameters))));
    };
    // No range is given, so the value 3 is held against the default one. The next row gives a
    // range whose start lies above its end, which no value can satisfy.
    QTest::newRow("parameter outside its range") << own("{\"a\": {\"value\": 3}}") << "parameter \"a\" must have its value";
    QTest::newRow("parameter range turned round") << own("{\"b\": {\"from\": 1, \"to\": -1}}")
                                                  << "parameter \"b\" must have its value";
    QTest::newRow("parameter not a number") << own("{\"c\": {\"value\": \"1\"}}") << "\"value\" must be a number";
    QTest::newRow("parameters not an object") << own("[1, 2, 3]") << "\"parameters\" must be an object";
    // Spaces after the closing brace are allowed in JSON, so this text would be a good scene but
    // for its size.
    QTest::newRow("over 1 MB") << good + QByteArray(scene::kMaxBytes, ' ') << "larger than";
    // A field that is there is checked as in a full scene, the camera's
    // left-out fields filled in from the start camera.
    const QByteArray minimal("{\"format\": \"quillmark scene\", \"version\": 1, \"curve\": \"helix\"");
    QTest::newRow("short scene, out of range") << minimal + ", \"panel\": {\"helixTurns\": 100}}"
                                                << "\"helixTurns\" must be a number from 0 to 99";
    QTest::newRow("short scene, not true or false") << minimal + ", \"force2D\": 1}" << "\"force2D\" must be true or false";
    QTest::newRow("short scene, one point") << minimal + ", \"controlPoints\": [[0, 0, 0]]}" << "must be two points";
    // The list that was there moves under a key of its own, x, so the text remains valid JSON and
    // the number 3 is the one thing wrong.
    QTest::newRow("readout rows, not a list") << spoilt("\"readoutRows\": [", "\"readoutRows\": 3, \"x\": [")
                                               << "\"readoutRows\" must be a list of row names";
    QTest::newRow("readout rows, a number among them") << minimal + ", \"readoutRows\": [\"s\", 2]}"
                                                        << "\"readoutRows\" must be a list of row names";
    QTest::newRow("short scene, camera far away") << minimal + ", \"camera\": {\"position\": [0, 0, 90000]}}" << "too far";
}

// The number is the curve type the viewer must report, beside the name the file uses for it. The
// fields again begin with a comma. The row with distant control points makes sure that the view
// still takes in the whole curve when the points lie far out.
void ScenesTest::leftOutFieldsTakeTheStartValues_data()
{
    QTest::addColumn<QByteArray>("fields"); // after format, version and curve
    QTest::addColumn<QString>("curve");
    QTest::addColumn<int>("curveType");
    QTest::newRow("sine wave") << QByteArray() << "sine wave" << 1;
    QTest::newRow("loop") << QByteArray() << "loop" << 2;
    QTest::newRow("helix") << QByteArray() << "helix" << 4;
    QTest::newRow("spiral, one setting") << QByteArray(", \"panel\": {\"cursor\": 40}") << "spiral" << 3;
    QTest::newRow("helix, points far apart")
        << QByteArray(", \"controlPoints\": [[-3, 0, 0], [4, 1, 0]]") << "helix" << 4;
    QTest::newRow("loop in 2D") << QByteArray(", \"force2D\": true") << "loop" << 2;
    QTest::newRow("own curve, formulas only")
        << QByteArray(", \"ownCurve\": {\"x\": \"0.5*t\", \"y\": \"0.5*t^2\", \"z\": \"0\"}") << "own" << 5;
}

// Compares two windows. The first is at its start values with the row's curve and settings made by
// hand; the second is first moved away from its start in as many ways as possible and then opens
// the short scene. Any setting the opening forgets to reset shows as a difference.
void ScenesTest::leftOutFieldsTakeTheStartValues()
{
    QFETCH(QByteArray, fields);
    QFETCH(QString, curve);
    QFETCH(int, curveType);
    // What the window starts with, on that curve: the values a short scene
    // leaves out.
    QRadioButton* buttons[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3, form->RadioButton3_2};
    // The own curve, type 5, has no button here. Its panel state is not compared for that reason,
    // and the checks on its range stand in for it further down.
    if (curveType <= 4)
        buttons[curveType - 1]->click();
    // What the short scene does give must be set in the reference as well; 40 is the cursor in the
    // row that has one.
    if (fields.contains("cursor"))
        form->Slider1->setValue(40);
    if (fields.contains("force2D"))
        form->CheckBox2->click();
    const QString start = testsupport::panelState(form, viewer);

    // A scene set up otherwise by hand, then the short one opened in its place.
    cleanup();
    init();
    form->RadioButton3_2->click();
    setPanelOffItsStart();
    form->CheckBox2_2->click();
    form->Slider1->setValue(150);
    window->arcLengthAction->trigger();
    QVERIFY(testsupport::chooseReadoutRows(window, geometry::ReadoutRows::all()));
    viewer->controlPoints[0]->pointFrame.setPosition(Vec(0.3, 0.2, 0.1));
    viewer->camera()->setPosition(Vec(1.0, 2.0, 5.0));
    viewer->camera()->lookAt(Vec(0.3, 0.2, 0.1));
    window->sphericalImagesAction->trigger();
    QTRY_VERIFY(window->sphericalImages()->isVisible());
    // One image off, so that the check that every image is on again after opening has something to
    // find.
    window->sphericalImages()->imageBoxes[0]->click();
    {
        QFile file(QStringLiteral("short.quillmark"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"quillmark scene\", \"version\": 1, \"curve\": \"" + curve.toLatin1() + "\"" + fields
                   + "}");
    }
    QString why;
    QVERIFY2(window->openScene(QStringLiteral("short.quillmark"), &why), qPrintable(why));

    QCOMPARE(viewer->curveType, curveType);
    // A scene from before the arc length parameter opens in t.
    QVERIFY(!viewer->arcLengthChosen());
    QVERIFY(window->ownParameterAction->isChecked());
    QCOMPARE(viewer->currentCurve()->parameter().name, QStringLiteral("t"));
    if (curveType <= 4)
        QCOMPARE(testsupport::panelState(form, viewer), start);
    // A scene from before the spherical images hides their dock, every
    // image on for when it is opened.
    QTRY_VERIFY(window->sphericalImages()->isHidden());
    QVERIFY(!window->sphericalImagesAction->isChecked());
    for (int i = 0; i < SphereView::kImages; ++i) {
        QVERIFY(window->sphericalImages()->imageBoxes[std::size_t(i)]->isChecked());
        QVERIFY(window->sphericalImages()->view()->imageShown(SphereView::Image(i)));
    }
    // A scene from before the readout had rows to add shows none.
    QCOMPARE(viewer->readoutRows().mask, 0u);
    for (QAction* entry : window->readoutRowActions)
        QVERIFY(!entry->isChecked());
    // Skipped for the row that places the points itself, where the start positions do not hold.
    if (!fields.contains("controlPoints"))
        for (int i = 0; i < 2; ++i)
            QVERIFY((viewer->controlPoints[i]->worldPosition() - geometry::startPosition(i)).norm() < 1e-6);
    // The file gives the three coordinates and no range, so the editor must show the default range
    // from 0 to 1.
    if (curveType == 5) {
        QCOMPARE(window->ownCurveEditor()->from->text(), QStringLiteral("0"));
        QCOMPARE(window->ownCurveEditor()->to->text(), QStringLiteral("1"));
    }
    // The helix's parameters are greyed out but on the helix.
    QCOMPARE(form->Slider3->isEnabled(), curveType == 4);
    QCOMPARE(form->SpinBox1->isEnabled(), curveType == 4);

    // Without a camera the view frames the curve: all of it in view, and
    // filling a good part of it.
    const QImage frame = viewer->grabFramebuffer();
    QVERIFY(!frame.isNull());
    const qglviewer::Camera* camera = viewer->camera();
    // A default QRectF is null, and united() of a null rectangle with another gives the other. The
    // first sample thus starts the box, and the corner of the window is not drawn into it.
    QRectF box;
    for (int i = 0; i <= 100; ++i) {
        // Gives x and y in pixels of the view and z as a depth, from 0 at the near plane to 1 at
        // the far plane. The check on z therefore catches a curve behind the camera or cut off by
        // a plane, which x and y would not show.
        const Vec p = camera->projectedCoordinatesOf(viewer->curvePoint(i / 100.0));
        QVERIFY2(p.x >= 0 && p.x <= viewer->width() && p.y >= 0 && p.y <= viewer->height() && p.z > 0 && p.z < 1,
                 qPrintable(QStringLiteral("t = %1 at %2, %3, %4").arg(i / 100.0).arg(p.x).arg(p.y).arg(p.z)));
        box = box.united(QRectF(p.x, p.y, 1, 1));
    }
    // The larger of the two shares counts, since a long flat curve can fill the width and little
    // of the height. In a view 800 wide a box 240 wide is a share of 0.3 and does not pass by
    // itself.
    QVERIFY2(std::max(box.width() / viewer->width(), box.height() / viewer->height()) > 0.3,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    // Seen from the start direction, straight down the z axis.
    QVERIFY((camera->viewDirection() - Vec(0, 0, -1)).norm() < 1e-6);
}

// The content goes to the file byte for byte, broken or not, and the block closes it before it is
// read.
void ScenesTest::refusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    {
        QFile file(QStringLiteral("bad.quillmark"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    verifyRefused(QStringLiteral("bad.quillmark"), message);
}

// The kind is used for two things in the test: it picks what is created, and it is the file's
// name. For "missing" nothing is created.
void ScenesTest::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing" << "no such file";
    QTest::newRow("a folder") << "folder" << "it is a folder";
    // A FIFO with no writer: opened without blocking, or this test would
    // hang here.
    QTest::newRow("a FIFO") << "fifo" << "not a regular file";
}

void ScenesTest::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString path = kind + QStringLiteral(".quillmark");
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    verifyRefused(path, message);
}

// The helix and a cursor at 77 are set first so that the scene on screen is not the one a new
// window has; a refusal that fell back to the start values would be noticed. The state and picture
// have to be taken before the attempt. The message is looked for inside the reason, which may say
// more around it.
void ScenesTest::verifyRefused(const QString& path, const QString& message)
{
    form->RadioButton3_2->click();
    form->Slider1->setValue(77);
    const QString state = testsupport::panelState(form, viewer);
    const QImage picture = viewer->grabFramebuffer();
    QString why;
    QVERIFY(!window->openScene(path, &why));
    QVERIFY2(why.contains(message), qPrintable(why));
    // Refused as a whole: the scene on screen is as it was.
    QCOMPARE(testsupport::panelState(form, viewer), state);
    QCOMPARE(viewer->grabFramebuffer(), picture);
}

// The curve is changed between the two saves, so a save that did get through would leave other
// bytes than the first one and show in the comparison.
void ScenesTest::interruptedSaveKeepsTheOldFile()
{
    QString why;
    QVERIFY(window->saveScene(QStringLiteral("kept.quillmark"), &why));
    const QByteArray old = readAll(QStringLiteral("kept.quillmark"));
    form->RadioButton2->click();
    // A hook that returns false makes the write fail as if it had been interrupted. An empty hook
    // takes it away again; it belongs to safefile and not to the window, so it would otherwise
    // outlast this test.
    safefile::setFaultHook([](const QString&) { return false; });
    QVERIFY(!window->saveScene(QStringLiteral("kept.quillmark"), &why));
    safefile::setFaultHook({});
    QVERIFY(why.contains(QStringLiteral("interrupted")));
    QCOMPARE(readAll(QStringLiteral("kept.quillmark")), old);
    // Nor does it write through a link.
    QVERIFY(QFile::link(QStringLiteral("kept.quillmark"), QStringLiteral("link.quillmark")));
    // Saving to a symbolic link is refused. The comparison after it is with the file the link
    // points to, which is what a write through the link would change.
    QVERIFY(!window->saveScene(QStringLiteral("link.quillmark"), &why));
    QCOMPARE(readAll(QStringLiteral("kept.quillmark")), old);
}

// QUILLMARK_EXAMPLES must be a string literal, as QStringLiteral takes nothing else. The helix
// family and the trefoil count as own curves, 5, and the curve on a sphere as one from kappa and
// tau, 6.
void ScenesTest::examplesOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("curve");
    const QDir examples(QStringLiteral(QUILLMARK_EXAMPLES));
    QTest::newRow("helix") << examples.filePath(QStringLiteral("helix-constant-torsion.quillmark")) << 4;
    QTest::newRow("sine wave") << examples.filePath(QStringLiteral("sine-wave-inflection.quillmark")) << 1;
    QTest::newRow("loop") << examples.filePath(QStringLiteral("loop-turning.quillmark")) << 2;
    QTest::newRow("spiral") << examples.filePath(QStringLiteral("spiral-winding-out.quillmark")) << 3;
    QTest::newRow("helix family") << examples.filePath(QStringLiteral("helix-family.quillmark")) << 5;
    QTest::newRow("sine wave, frames") << examples.filePath(QStringLiteral("sine-wave-frames.quillmark")) << 1;
    QTest::newRow("trefoil") << examples.filePath(QStringLiteral("trefoil-total-curvature.quillmark")) << 5;
    QTest::newRow("curve on a sphere") << examples.filePath(QStringLiteral("curve-on-a-sphere.quillmark")) << 6;
}

void ScenesTest::examplesOpen()
{
    QFETCH(QString, path);
    QFETCH(int, curve);
    QString why;
    QVERIFY2(window->openScene(path, &why), qPrintable(why));
    QCOMPARE(viewer->curveType, curve);
    SHOW_WINDOW();
    const QImage frame = viewer->grabFramebuffer();
    QVERIFY(!frame.isNull());
    // At the cursor each example must have a curvature that is not zero, so that it opens with a
    // whole trihedron to look at. An example saved with its cursor on an inflection would fail
    // here. The enums are compared as int so that a failure can print them.
    QCOMPARE(int(viewer->localGeometryAt(viewer->alpha).exact.shape), int(geometry::Shape::Curved));
}

void ScenesTest::refusedOnTheCommandLine()
{
    {
        QFile file(QStringLiteral("bad.quillmark"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{");
    }
    OPEN_WINDOW();
    const QString state = testsupport::panelState(form, viewer);
    window->openScenes({QStringLiteral("bad.quillmark")});
    // The window is up with the scene it starts with, and says why.
    QMessageBox* box = nullptr;
    // The message box is a child of the window and is waited for by polling, as it need not be up
    // when openScenes() returns. Both parts of the condition count: a box that exists but is not
    // yet visible is not enough.
    QTRY_VERIFY((box = window->findChild<QMessageBox*>()) != nullptr && box->isVisible());
    QVERIFY2(box->text().contains(QStringLiteral("bad.quillmark")) && box->text().contains(QStringLiteral("not a scene")),
             qPrintable(box->text()));
    QCOMPARE(testsupport::panelState(form, viewer), state);
    QVERIFY(window->isVisible());
    box->close();
}

void ScenesTest::lastSceneComesBackAtTheNextStart_data()
{
    QTest::addColumn<QString>("exit");
    QTest::newRow("Quit") << "Quit";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Esc in full screen, then Esc") << "full screen";
}

// Goes through three starts. The first sets a scene and quits in the way the row names, the second
// gets it back with restoreLastScene(), and the third finds a broken file in its place. Each
// OPEN_WINDOW gives new window, form and viewer pointers.
void ScenesTest::lastSceneComesBackAtTheNextStart()
{
    QFETCH(QString, exit);
    // Kept in the test's own folder, never the user's.
    const QString path = MainWindow::lastScenePath();
    QVERIFY2(path.startsWith(QDir::currentPath() + QLatin1Char('/')), qPrintable(path));
    // A file left by an earlier row would be restored just below, where the call must return false
    // for want of one.
    QFile::remove(path);
    OPEN_WINDOW();
    QVERIFY(!window->restoreLastScene());
    form->RadioButton3_2->click();
    setPanelOffItsStart();
    window->arcLengthAction->trigger();
    form->Slider1->setValue(130);
    geometry::ReadoutRows rows;
    rows.set(geometry::ExtraRow::Tangent, true);
    rows.set(geometry::ExtraRow::Darboux, true);
    QVERIFY(testsupport::chooseReadoutRows(window, rows));
    const QString set = testsupport::panelState(form, viewer);
    if (exit == QLatin1String("Quit")) {
        window->quitAction->trigger();
    } else {
        // In full screen the first Esc leaves that mode and the window stays open; the second one
        // quits. The wait in between makes sure the second key finds the window out of full
        // screen.
        if (exit == QLatin1String("full screen")) {
            window->fullScreenAction->trigger();
            QTRY_VERIFY(window->isFullScreen());
            QTest::keyClick(viewer, Qt::Key_Escape);
            QTRY_VERIFY(!window->isFullScreen());
        }
        QTest::keyClick(viewer, Qt::Key_Escape);
    }
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(QFile::exists(path));
    // The next start: the program's own settings until the last scene is
    // restored, then those set before.
    OPEN_WINDOW();
    // Without this check a window that restored the scene by itself, or that happened to start
    // with the same values, would make the comparison after the restore mean nothing.
    QVERIFY(testsupport::panelState(form, viewer) != set);
    QCOMPARE(viewer->readoutRows().mask, 0u);
    QVERIFY(window->restoreLastScene());
    QCOMPARE(testsupport::panelState(form, viewer), set);
    QCOMPARE(viewer->curveType, 4);
    QVERIFY(viewer->inArcLength());
    // The readout's rows too, in the view and in the menu.
    QVERIFY(viewer->readoutRows() == rows);
    // Entries 1 and 7 are the tangent and the Darboux vector, the two rows set above; entry 0 is
    // the point, which was left off.
    QVERIFY(window->readoutRowActions[1]->isChecked() && window->readoutRowActions[7]->isChecked());
    QVERIFY(!window->readoutRowActions[0]->isChecked());
    // A last scene that cannot be used is left alone: the window keeps the
    // scene it has.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\"version\": 1");
    }
    OPEN_WINDOW();
    const QString fresh = testsupport::panelState(form, viewer);
    QVERIFY(!window->restoreLastScene());
    QCOMPARE(testsupport::panelState(form, viewer), fresh);
    // Both kinds of saving are switched off before the file goes, so that closing this last window
    // does not leave a scene or a state file for the tests that follow.
    window->setLastSceneSaved(false);
    viewer->setStateSaving(false);
    QFile::remove(path);
}

// Quit in the 2D mode: the next start, back in 2D from the last scene,
// gives back on leaving it the perspective camera of before, and the state
// file keeps that camera, not the flat one.
void ScenesTest::the3DCameraOutlivesAQuitIn2D()
{
    const QString path = MainWindow::lastScenePath();
    QFile::remove(path);
    QFile::remove(QStringLiteral("StateFile.xml"));
    OPEN_WINDOW();
    qglviewer::Camera* camera = viewer->camera();
    camera->setOrientation(qglviewer::Quaternion(qglviewer::Vec(1.0, 0.0, 0.0), 0.6));
    // The orientation has to be set first, as the position is worked out from it. A camera looks
    // along its own -z axis, so turning (0, 0, 2.2) with it gives a place 2.2 from the origin that
    // looks straight at it: about (0, -1.24, 1.82) for a turn of 0.6 about x.
    camera->setPosition(camera->orientation().rotate(qglviewer::Vec(0.0, 0.0, 2.2)));
    camera->setFieldOfView(0.6);
    const qglviewer::Vec position = camera->position();
    const qglviewer::Quaternion orientation = camera->orientation();
    QTest::keyClick(viewer, Qt::Key_D);
    QVERIFY(viewer->mode2D);
    window->quitAction->trigger();
    QTRY_VERIFY(!window->isVisible());
    const QByteArray state = readAll(QStringLiteral("StateFile.xml"));
    // The window was closed in 2D, with a flat camera on screen. The file must name the
    // perspective type and not the other one anywhere.
    QVERIFY2(state.contains("PERSPECTIVE") && !state.contains("ORTHOGRAPHIC"), state.constData());

    auto same = [](const qglviewer::Camera* c, const qglviewer::Vec& p, const qglviewer::Quaternion& q) {
        const qglviewer::Quaternion o = c->orientation();
        // The dot product of two unit quaternions is the cosine of half the angle between the
        // rotations. q and -q are the same rotation, hence the absolute value. A difference of
        // 1e-6 from 1 allows a turn of about 0.003 radians, enough for the rounding in the state
        // file.
        const double turn = std::abs(o[0] * q[0] + o[1] * q[1] + o[2] * q[2] + o[3] * q[3]);
        // The state file keeps six digits.
        return (c->position() - p).norm() < 1e-4 && std::abs(turn - 1.0) < 1e-6;
    };
    OPEN_WINDOW();
    // The library's restore alone: the perspective camera of before.
    QCOMPARE(viewer->camera()->type(), qglviewer::Camera::PERSPECTIVE);
    QVERIFY(same(viewer->camera(), position, orientation));
    QVERIFY(window->restoreLastScene());
    QVERIFY(viewer->mode2D && form->CheckBox2->isChecked());
    // The key switches the mode, and the restored scene is in 2D, so this press leaves it. The
    // perspective camera must come back with the place and direction it had in the first window.
    QTest::keyClick(viewer, Qt::Key_D);
    QVERIFY(!viewer->mode2D);
    QCOMPARE(viewer->camera()->type(), qglviewer::Camera::PERSPECTIVE);
    QVERIFY2(same(viewer->camera(), position, orientation),
             qPrintable(QStringLiteral("%1 %2 %3").arg(viewer->camera()->position().x).arg(viewer->camera()->position().y).arg(viewer->camera()->position().z)));
    QVERIFY(std::abs(viewer->camera()->fieldOfView() - 0.6) < 1e-9);
    // The scene alone keeps it too, as the one a scene file saved in 2D
    // opens with, whatever camera stood before.
    QTest::keyClick(viewer, Qt::Key_D);
    window->quitAction->trigger();
    QTRY_VERIFY(!window->isVisible());
    // remove() returns false when there is no file, so this also shows that the second quit wrote
    // one.
    QVERIFY(QFile::remove(QStringLiteral("StateFile.xml")));
    OPEN_WINDOW();
    // Rules out that a new window has this camera by itself, before the scene is given the credit
    // for it.
    QVERIFY(!same(viewer->camera(), position, orientation));
    QVERIFY(window->restoreLastScene());
    QTest::keyClick(viewer, Qt::Key_D);
    QVERIFY(!viewer->mode2D);
    QVERIFY(same(viewer->camera(), position, orientation));
    window->setLastSceneSaved(false);
    viewer->setStateSaving(false);
    QFile::remove(path);
}

void ScenesTest::severalOnTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("curve"); // in the last scene saved as it quits, 0 for none saved (the earlier one kept)
    // Copies of the examples in the program's working folder, named as a
    // user in that folder would: each name is short enough to be said
    // whole, wherever the sources lie (longer ones are cut short).
    const QString helix = QStringLiteral("helix-constant-torsion.quillmark");
    const QString loop = QStringLiteral("loop-turning.quillmark");
    const QString spiral = QStringLiteral("spiral-winding-out.quillmark");
    QTest::newRow("two") << QStringList{loop, helix} << 0
                         << QStringLiteral("quillmark: one window shows one scene: opening %1, not %2\n").arg(loop, helix) << 2;
    QTest::newRow("three") << QStringList{helix, spiral, loop} << 0
                           << QStringLiteral("quillmark: one window shows one scene: opening %1, not %2, %3\n").arg(helix, spiral, loop)
                           << 4;
    QTest::newRow("--reset with a scene") << QStringList{QStringLiteral("--reset"), loop} << 2
                                          << QStringLiteral("quillmark: --reset starts afresh: it takes no scene\n") << 0;
    // A mistyped name, with a last scene saved before: that scene is shown
    // and saved again, not lost to the program's start.
    const QString typo = QStringLiteral("/nonexistent/helix-constant-torsoin.quillmark");
    QTest::newRow("a name that is not there") << QStringList{typo} << 0
                                              << QStringLiteral("quillmark: %1 cannot be opened: there is no such file\n").arg(typo)
                                              << 4;
}

void ScenesTest::severalOnTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(int, curve);
    // The program as a user starts it, with a home and a state folder of
    // its own.
    testsupport::Program user;
    const QTemporaryDir& state = user.home;
    QProcess& program = user.process;
    // The last scene of an earlier run: the helix.
    QVERIFY(QDir(state.path()).mkpath(QStringLiteral("quillmark")));
    QVERIFY(QFile::copy(QStringLiteral(QUILLMARK_EXAMPLES "/helix-constant-torsion.quillmark"),
                        state.filePath(QStringLiteral("quillmark/last.quillmark"))));
    for (const char* scene : {"helix-constant-torsion", "loop-turning", "spiral-winding-out"}) {
        const QString name = QStringLiteral("%1.quillmark").arg(QLatin1String(scene));
        QVERIFY(QFile::copy(QStringLiteral(QUILLMARK_EXAMPLES "/") + name, state.filePath(name)));
    }
    QString errors;
    connect(&program, &QProcess::readyReadStandardError, this, [&] {
        errors += QString::fromLocal8Bit(program.readAllStandardError());
        // Said as the window is up: quit it, as a user would.
        const bool said = errors.contains(QLatin1String("one window shows one scene"))
                          || errors.contains(QLatin1String("cannot be opened"));
        if (said && errors.endsWith(QLatin1Char('\n')))
            program.terminate();
    });
    user.start(arguments, state.path());
    QVERIFY(program.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 60000);
    errors += QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(errors, said);
    // Quit by the signal, it saved the one scene it showed; refused at once,
    // it left the earlier one as it was.
    const QString last = state.filePath(QStringLiteral("quillmark/last.quillmark"));
    if (curve == 0)
        QCOMPARE(readAll(last), readAll(QStringLiteral(QUILLMARK_EXAMPLES "/helix-constant-torsion.quillmark")));
    if (curve != 0) {
        scene::Scene saved;
        QString why;
        QVERIFY2(scene::fromJson(readAll(last), QSize(800, 600), &saved, &why), qPrintable(why));
        QCOMPARE(saved.curve, curve);
    }
}

void ScenesTest::stateFileWhereTheProgramIsStarted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("stateHomeSet"); // XDG_STATE_HOME set, outside the home
    QTest::addColumn<QString>("where");     // where StateFile.xml is read and saved: home/..., state/...
    QTest::addColumn<QStringList>("homeTop"); // the home's top level after the quit: as before it
    QTest::newRow("from the menu") << QStringList{QStringLiteral("--xdg-state")} << true
                                   << QStringLiteral("state/quillmark") << QStringList();
    QTest::newRow("from the menu, XDG_STATE_HOME unset")
        << QStringList{QStringLiteral("--xdg-state")} << false << QStringLiteral("home/.local/state/quillmark")
        << QStringList{QStringLiteral(".local")};
    // From a terminal: the bare name, in the current folder (the home).
    QTest::newRow("from the command line") << QStringList() << true << QStringLiteral("home")
                                           << QStringList{QStringLiteral("StateFile.xml")};
}

void ScenesTest::stateFileWhereTheProgramIsStarted()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, stateHomeSet);
    QFETCH(QString, where);
    QFETCH(QStringList, homeTop);
    // A home, its state folder and the other XDG folders apart, so that
    // whatever lands in the home is seen. The desktop starts the program
    // in the home.
    testsupport::Program program(testsupport::Program::QuitAsItStarts);
    const QTemporaryDir& base = program.home;
    for (const char* folder : {"home", "state", "other"}) {
        QVERIFY(QDir(base.path()).mkdir(QLatin1String(folder)));
        QVERIFY(QFile::setPermissions(base.filePath(QLatin1String(folder)), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QString home = base.filePath(QStringLiteral("home"));
    const QString folder = base.filePath(where);
    QVERIFY(QDir().mkpath(folder));
    // The view of an earlier run, which is read at the start.
    const QByteArray earlier = "<!DOCTYPE QGLVIEWER>\n<QGLViewer version=\"2.8.0\">\n"
                               " <State stereo=\"false\"><backgroundColor red=\"40\" blue=\"60\" green=\"50\"/></State>\n</QGLViewer>\n";
    QFile planted(folder + QStringLiteral("/StateFile.xml"));
    QVERIFY(planted.open(QIODevice::WriteOnly) && planted.write(earlier) == earlier.size());
    planted.close();

    program.environment.insert(QStringLiteral("HOME"), home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        program.environment.insert(QLatin1String(name), base.filePath(QStringLiteral("other")));
    if (stateHomeSet)
        program.environment.insert(QStringLiteral("XDG_STATE_HOME"), base.filePath(QStringLiteral("state")));
    else
        program.environment.remove(QStringLiteral("XDG_STATE_HOME"));
    // Up once its view has read the file; then quit, as a signal quits it.
    QCOMPARE(program.quitOnceOpened(arguments, home, folder, QStringLiteral("StateFile.xml")), 0);
    QCOMPARE(program.errors, QString());
    // Saved where it was read, whole, the earlier run's background kept.
    const QByteArray saved = readAll(folder + QStringLiteral("/StateFile.xml"));
    QVERIFY2(saved.contains("<Camera") && saved.contains("red=\"40\""), saved.constData());
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             homeTop);
    for (const QString& other : {QStringLiteral("state/quillmark"), QStringLiteral("other")}) {
        if (base.filePath(other) != folder)
            QVERIFY(!QFileInfo::exists(base.filePath(other) + QStringLiteral("/StateFile.xml")));
    }
}

// The start has the Frenet ribbon on and the other three switches off, as the first row says. The
// other rows cover both ribbons, one alone and none, with the choices that go with them.
void ScenesTest::framesSwitchesKept_data()
{
    QTest::addColumn<bool>("minimising");
    QTest::addColumn<bool>("frenet");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("ride"); // on the rotation-minimising frame
    QTest::newRow("as at the start") << false << true << false << false;
    QTest::newRow("both ribbons") << true << true << false << false;
    QTest::newRow("the minimising ribbon alone, on the closed frame") << true << false << true << false;
    QTest::newRow("no ribbon, the closed frame chosen, the ride on the minimising frame")
        << false << false << true << true;
}

void ScenesTest::framesSwitchesKept()
{
    QFETCH(bool, minimising);
    QFETCH(bool, frenet);
    QFETCH(bool, closed);
    QFETCH(bool, ride);
    // On the trefoil, which closes, its ribbon along the whole curve.
    window->ownCurveEditor()->setSpec({QStringLiteral("0.1*(sin(t) + 2*sin(2*t))"),
                                       QStringLiteral("0.1*(cos(t) - 2*cos(2*t))"), QStringLiteral("-0.1*sin(3*t)"),
                                       QStringLiteral("0"), QStringLiteral("2*pi")});
    QVERIFY(testsupport::applyOwnCurve(window->ownCurveEditor()));
    form->Slider4_2->setValue(20);
    form->Slider4->setValue(20);
    if (minimising)
        triggerAction("minimisingRibbonAction");
    // The Frenet ribbon is on at the start, so it is triggered where the row wants it off. The
    // other three are off and are triggered where the row wants them on.
    if (!frenet)
        triggerAction("frenetRibbonAction");
    if (closed)
        triggerAction("closedFrameAction");
    if (ride)
        triggerAction("rideMinimisingAction");
    const QImage picture = viewer->grabFramebuffer();
    QString why;
    QVERIFY2(window->saveScene(QStringLiteral("frames.quillmark"), &why), qPrintable(why));

    // A fresh window shows the same, its menu saying so; first with every
    // switch the other way, which the scene must set.
    cleanup();
    init();
    // Set through the viewer, each to the opposite of the row. A field the scene did not write, or
    // opening did not apply, then fails whichever value the row has.
    viewer->setMinimisingRibbonShown(!minimising);
    viewer->setFrenetRibbonShown(!frenet);
    viewer->setClosedFrameChosen(!closed);
    viewer->setRideOnMinimisingFrame(!ride);
    QVERIFY2(window->openScene(QStringLiteral("frames.quillmark"), &why), qPrintable(why));
    QCOMPARE(viewer->minimisingRibbonShown(), minimising);
    QCOMPARE(viewer->frenetRibbonShown(), frenet);
    QCOMPARE(viewer->closedFrameChosen(), closed);
    QCOMPARE(window->minimisingRibbonAction->isChecked(), minimising);
    QCOMPARE(window->frenetRibbonAction->isChecked(), frenet);
    QCOMPARE(window->closedFrameAction->isChecked(), closed);
    QCOMPARE(viewer->rideOnMinimisingFrame(), ride);
    QCOMPARE(window->rideMinimisingAction->isChecked(), ride);
    QCOMPARE(viewer->grabFramebuffer(), picture);

    // Saved before the Frames menu, or with part of it: what is left out
    // is as the program starts.
    QByteArray text = readAll(QStringLiteral("frames.quillmark"));
    const int start = text.indexOf("\"frames\"");
    // The frames' object has no object inside it, so the first closing brace after its key is its
    // own.
    const int end = text.indexOf('}', start) + 1;
    QVERIFY(start > 0 && end > start);
    // The first replacement puts an unknown key where the frames were, which leaves them out and
    // keeps the commas around them right. The second gives one switch of the four. In both cases
    // the Frenet ribbon must be on and the ones not named off.
    for (const QByteArray& instead : {QByteArray("\"older\": {}"), QByteArray("\"frames\": {\"closedFrame\": true}")}) {
        QByteArray edited = text;
        edited.replace(start, end - start, instead);
        QVERIFY2(safefile::write(QStringLiteral("older.quillmark"), edited, &why), qPrintable(why));
        QVERIFY2(window->openScene(QStringLiteral("older.quillmark"), &why), qPrintable(why + QString::fromUtf8(edited)));
        QVERIFY(!viewer->minimisingRibbonShown() && viewer->frenetRibbonShown());
        QCOMPARE(viewer->closedFrameChosen(), instead.contains("closedFrame"));
        QCOMPARE(window->closedFrameAction->isChecked(), instead.contains("closedFrame"));
        QVERIFY(!viewer->rideOnMinimisingFrame());
    }
}

void ScenesTest::rebuiltCurveKept_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the sine wave rebuilt") << 1 << true;
    QTest::newRow("the helix rebuilt") << 4 << true;
    QTest::newRow("not rebuilt, as at the start") << 1 << false;
}

// Curve > Rebuild From Kappa and Tau is kept with a scene; a scene saved
// before it opens without the rebuilt curve.
void ScenesTest::rebuiltCurveKept()
{
    QFETCH(int, curve);
    QFETCH(bool, shown);
    QRadioButton* buttons[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3, form->RadioButton3_2};
    buttons[curve - 1]->click();
    if (shown)
        triggerAction("roundTripAction");
    // Also shows, for the row that triggers nothing, that the rebuilt curve is off at the start.
    QCOMPARE(viewer->roundTripShown(), shown);
    const QImage picture = viewer->grabFramebuffer();
    const QString readout = viewer->readoutValuesText();
    QString why;
    QVERIFY2(window->saveScene(QStringLiteral("rebuilt.quillmark"), &why), qPrintable(why));

    // A fresh window, the switch the other way, which the scene must set.
    cleanup();
    init();
    viewer->setRoundTripShown(!shown);
    QVERIFY2(window->openScene(QStringLiteral("rebuilt.quillmark"), &why), qPrintable(why));
    QCOMPARE(viewer->roundTripShown(), shown);
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("roundTripAction"))->isChecked(), shown);
    QCOMPARE(viewer->readoutValuesText(), readout);
    QCOMPARE(viewer->grabFramebuffer(), picture);

    // Without the field: not rebuilt.
    QJsonObject older = QJsonDocument::fromJson(readAll(QStringLiteral("rebuilt.quillmark"))).object();
    // Checks that the field exists before it is removed; if it were renamed, the rest of this test
    // would otherwise run on a file that still has it.
    QVERIFY(older.contains(QStringLiteral("roundTrip")));
    older.remove(QStringLiteral("roundTrip"));
    QVERIFY2(safefile::write(QStringLiteral("older.quillmark"), QJsonDocument(older).toJson(), &why), qPrintable(why));
    // Switched on first, so that a scene without the field has to turn it off and does not pass by
    // leaving things alone.
    viewer->setRoundTripShown(true);
    QVERIFY2(window->openScene(QStringLiteral("older.quillmark"), &why), qPrintable(why));
    QVERIFY(!viewer->roundTripShown());
    QVERIFY(!viewer->readoutValuesText().contains(QStringLiteral("Rebuilt from")));
}

// A start the kappa-tau editor applies is one a scene keeps and opens
// again; a start the scene could not keep is refused at Apply, naming its
// field, the curve on screen kept.
void ScenesTest::kappaTauStartShownOnlyWhereKept_data()
{
    // The edge itself, 1000, is allowed and 1000.5 is not. The limit holds for the start point and
    // not for the curve: the row with the long helix starts on the edge and runs about 1000
    // further along x.
    QTest::addColumn<bool>("longest"); // a helix of 1000 along the x axis, else the editor's of 5
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refused"); // the field the refusal names, or empty
    // The view frames the curve, which the control points do not shape.
    QTest::newRow("away from the control points") << false << "start point" << "30, -20, 5" << "";
    QTest::newRow("start point on the edge") << false << "start point" << "1000, -1000, 0.5" << "";
    QTest::newRow("start point on the edge, the curve on past it") << true << "start point" << "1000, 1000, 1000" << "";
    QTest::newRow("start point past it") << false << "start point" << "1000.5, 0, 0" << "start point";
    QTest::newRow("long T") << false << "start T" << "0, 0, 2000" << "start T";
    QTest::newRow("long N") << false << "start N" << "0, -1e4, 0" << "start N";
}

// Has two ways out. For a refused start it checks the message and that the curve has stayed, and
// returns, as there is nothing to save; for an accepted one it goes on to save, open and compare.
void ScenesTest::kappaTauStartShownOnlyWhereKept()
{
    QFETCH(bool, longest);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, refused);
    KappaTauDialog* editor = window->kappaTauEditor();
    QVERIFY(testsupport::applyOwnCurveExample(editor, QStringLiteral("Circular helix")));
    if (longest) {
        // Its axis is the Darboux vector tau T + kappa B, nearly T.
        testsupport::named<QLineEdit>(editor, QStringLiteral("kappa(s)"))->setText(QStringLiteral("0.01"));
        // The new kappa and length are applied before the start is typed, so that a refusal
        // further down is about the start and the curve kept is the long one.
        testsupport::named<QLineEdit>(editor, QStringLiteral("length"))->setText(QStringLiteral("1000"));
        QVERIFY(testsupport::applyOwnCurve(editor));
    }
    const auto before = viewer->kappaTauCurve();
    auto* edit = testsupport::named<QLineEdit>(editor, field);
    QVERIFY(edit != nullptr);
    edit->setText(typed);
    const bool shown = testsupport::applyOwnCurve(editor);
    QCOMPARE(shown, refused.isEmpty());
    if (!shown) {
        QVERIFY2(editor->message->text().startsWith(refused + QStringLiteral(":")), qPrintable(editor->message->text()));
        // Compares the curve object itself and not its values: a refused Apply must not even put
        // an equal curve in its place.
        QCOMPARE(viewer->kappaTauCurve(), before);
        return;
    }
    const geometry::KappaTauSpec applied = viewer->kappaTauCurve()->spec();
    const QImage picture = viewer->grabFramebuffer();
    QString why;
    QVERIFY2(window->saveScene(QStringLiteral("start.quillmark"), &why), qPrintable(why));
    cleanup();
    init();
    QVERIFY2(window->openScene(QStringLiteral("start.quillmark"), &why), qPrintable(why));
    QCOMPARE(viewer->curveType, JViewer::kKappaTauCurve);
    // Compares with the spec the viewer had before saving and not with the text typed, so the
    // formulas, the length, the start point and the frame are all covered at once.
    QVERIFY(viewer->kappaTauCurve()->spec() == applied);
    QCOMPARE(viewer->grabFramebuffer(), picture);
}

// The class is declared in a .cpp file, so the code moc generates for it has to be included after
// the class, at the end; without it the Q_OBJECT class does not link.
QUILLMARK_GUI_TEST_MAIN(ScenesTest)
#include "test_scenes.moc"
