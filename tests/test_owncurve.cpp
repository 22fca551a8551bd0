// A curve of one's own in the program's window: the editor, the radio
// buttons and the menu around it, the curve drawn and following the
// control points, and the formula kept across runs; and the curve typed
// as its curvature and torsion, in its editor beside it.
#include "support/glprobe.h"
#include "support/input.h"
#include "support/testmain.h"
#include "support/veccompare.h"
#include "support/windowfixture.h"

#include "app/curvatureplot.h"
#include "app/kappataudialog.h"
#include "app/owncurvedialog.h"
#include "app/parameterdock.h"
#include "geometry/arclengthcurve.h"
#include "geometry/localgeometry.h"
#include "points/selectablething.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGLViewer/manipulatedFrame.h>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

#include <QtCharts/QLineSeries>

#include <cmath>
#include <future>

using qglviewer::Vec;

using testsupport::named;

class OwnCurveTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void applyShowsTheCurveAndUnchecksTheButtons();
    void thePolylineIsTheFormulaOverItsRange();
    void refusedFormulasLeaveTheCurveAsItWas_data();
    void refusedFormulasLeaveTheCurveAsItWas();
    void radioButtonsSwitchAwayAndBack();
    void followsTheControlPoints();
    void breaksWhereItIsNotDefined();
    void keptAcrossRuns();
    void workedOutAwayFromTheWindow();
    void enterAppliesEscCloses();
    void drawnApartAtAPole();
    void theMessageHasItsRoom();
    void theExampleBoxSaysOwnFormulas();
    void theExamplePairAgreesInArcLength();
    void parametersMoveTheCurveTheReadoutAndThePlot_data();
    void parametersMoveTheCurveTheReadoutAndThePlot();
    void parameterDockComesAndGoesWithTheParameters();

    void kappaTauExampleIsDrawnAsItsCurve_data();
    void kappaTauExampleIsDrawnAsItsCurve();
    void kappaTauEditorHasItsFieldsAndExamples();
    void kappaTauRefusalKeepsTheCurveOnScreen_data();
    void kappaTauRefusalKeepsTheCurveOnScreen();
    void kappaTauCurveKeptAcrossRuns();
    void kappaTauParametersIntegrateAgain();
    void growingEndsWithTheWholeCurve();
    void growingIsCutShort_data();
    void growingIsCutShort();
    void growingGoesWithTheWindow();

private:
    // The kappa-tau editor opened from the Curve menu, its example name
    // picked, Grow as asked, and applied: the editor, null where the curve
    // is not shown.
    KappaTauDialog* applyKappaTauExample(const QString& name, bool grow = false);
    // The polyline the pass draws, the one strip of the curve's samples.
    std::vector<glprobe::Vertex> curveStrip();
    void applyFormula(const char* x, const char* y, const char* z, const char* from = "0", const char* to = "1");
};

void OwnCurveTest::initTestCase()
{
    QSettings().clear();
}



void OwnCurveTest::applyFormula(const char* x, const char* y, const char* z, const char* from, const char* to)
{
    OwnCurveDialog* editor = window->ownCurveEditor();
    editor->setSpec({QString::fromLatin1(x), QString::fromLatin1(y), QString::fromLatin1(z), QString::fromLatin1(from),
                     QString::fromLatin1(to)});
    testsupport::applyOwnCurve(editor);
}

void OwnCurveTest::applyShowsTheCurveAndUnchecksTheButtons()
{
    QStringList messages;
    connect(viewer, &JViewer::DisplayQstring, this, [&messages](const QString& m) { messages << m; });
    window->ownCurveEditorAction->trigger();
    OwnCurveDialog* editor = window->ownCurveEditor();
    QVERIFY(editor->isVisible());
    // The examples start from something worth seeing.
    QCOMPARE(editor->examples->count(), 7);
    editor->examples->setCurrentIndex(3);
    Q_EMIT editor->examples->activated(3);
    QVERIFY(editor->x->text().contains(QStringLiteral("sin(t)")));
    QVERIFY(testsupport::applyOwnCurve(editor));
    QCOMPARE(viewer->curveType, JViewer::kOwnCurve);
    QCOMPARE(messages.last(), QStringLiteral("S_ShowOwnCurve"));
    for (QAbstractButton* button : form->ButtonGroup1Buttons->buttons())
        QVERIFY(!button->isChecked());
    QVERIFY(window->ownCurveAction->isChecked());
    for (QAction* action : window->curveActions)
        QVERIFY(!action->isChecked());
    QVERIFY(editor->message->text().isEmpty());
    // Everything the view draws works on it: a clean pass, the curve on
    // screen, the readout's exact values.
    QCOMPARE(glprobe::checkPass(viewer), QString());
    QVERIFY(testsupport::visibleShareOfCurve(viewer) > 0.9);
    form->Slider1->setValue(40);
    QCOMPARE(int(viewer->localGeometryAt(viewer->alpha).exact.shape), int(geometry::Shape::Curved));
}

void OwnCurveTest::thePolylineIsTheFormulaOverItsRange()
{
    applyFormula("0.3*cos(t)", "0.3*sin(t)", "0.1*t", "0", "2*pi");
    const glprobe::Capture capture = glprobe::capture(viewer, [this] { viewer->draw(); });
    const auto strips = capture.lineStrips();
    const std::vector<glprobe::Vertex>* curve = nullptr;
    for (const auto& strip : strips)
        if (strip.size() == 1001)
            curve = &strip;
    QVERIFY(curve != nullptr);
    float t = 0.0f;
    for (const glprobe::Vertex& v : *curve) {
        const double s = 2.0 * 3.14159265358979323846 * double(t);
        QVERIFY((v.position - Vec(0.3 * std::cos(s), 0.3 * std::sin(s), 0.1 * s)).norm() < 1e-5);
        t += 0.001f;
    }
}

void OwnCurveTest::refusedFormulasLeaveTheCurveAsItWas_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("message");
    QTest::newRow("syntax") << "sin(t" << "x(t), at character 6";
    QTest::newRow("unknown name") << "sinh(t)" << "x(t), at character 1";
    QTest::newRow("chained powers") << "t^2^3" << "x(t), at character 4: a power of a power";
    QTest::newRow("nowhere finite") << "log(-1 - t)" << "not finite at any";
}

void OwnCurveTest::refusedFormulasLeaveTheCurveAsItWas()
{
    QFETCH(QString, x);
    QFETCH(QString, message);
    form->RadioButton2->click();
    const QImage before = viewer->grabFramebuffer();
    OwnCurveDialog* editor = window->ownCurveEditor();
    editor->setSpec({x, QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")});
    QVERIFY(!testsupport::applyOwnCurve(editor));
    QVERIFY2(editor->message->text().startsWith(message) || editor->message->text().contains(message),
             qPrintable(editor->message->text()));
    QCOMPARE(viewer->curveType, 2);
    QVERIFY(form->RadioButton2->isChecked());
    QCOMPARE(viewer->grabFramebuffer(), before);
}

void OwnCurveTest::radioButtonsSwitchAwayAndBack()
{
    applyFormula("0.4*t", "0.4*t^2", "0.4*t^3", "-1", "1");
    QCOMPARE(viewer->curveType, JViewer::kOwnCurve);
    // A radio button returns to its family, the buttons exclusive again.
    testsupport::clickButton(form->RadioButton3);
    QCOMPARE(viewer->curveType, 3);
    QVERIFY(form->RadioButton3->isChecked());
    QVERIFY(form->ButtonGroup1Buttons->exclusive());
    QVERIFY(!window->ownCurveAction->isChecked());
    QVERIFY(window->curveActions[2]->isChecked());
    form->RadioButton1->click();
    QVERIFY(!form->RadioButton3->isChecked());
    // The own curve stays in the editor, and the menu brings it back.
    window->ownCurveAction->trigger();
    QCOMPARE(viewer->curveType, JViewer::kOwnCurve);
    QCOMPARE(viewer->ownCurve()->spec().y, QStringLiteral("0.4*t^2"));
    QVERIFY(!form->RadioButton1->isChecked());
    window->curveActions[3]->trigger();
    QCOMPARE(viewer->curveType, 4);
    QVERIFY(form->RadioButton3_2->isChecked());
}

void OwnCurveTest::followsTheControlPoints()
{
    applyFormula("Ax + (Bx - Ax)*t", "Ay + (By - Ay)*t", "Az + (Bz - Az)*t + 0.1*sin(pi*t)");
    SelectableThing* b = viewer->controlPoints[1];
    QVERIFY((viewer->curvePoint(1.0) - b->worldPosition()).norm() < 1e-9);
    QTest::mouseClick(viewer, Qt::LeftButton, Qt::ShiftModifier, testsupport::pixelOf(viewer, b->worldPosition()));
    QVERIFY(b->selected);
    const Vec before = b->worldPosition();
    const QPoint from = testsupport::pixelOf(viewer, before);
    testsupport::drag(viewer, Qt::RightButton, Qt::ControlModifier, from, from + QPoint(60, -30));
    viewer->selectionFrame->stopSpinning();
    (void)viewer->grabFramebuffer();
    QVERIFY((b->worldPosition() - before).norm() > 0.01);
    QVERIFY((viewer->curvePoint(1.0) - b->worldPosition()).norm() < 1e-9);
}

void OwnCurveTest::breaksWhereItIsNotDefined()
{
    // Defined below 0.3 and above 0.7 only: two runs of the strip.
    applyFormula("t - 0.5", "sqrt((t - 0.3)*(t - 0.7))", "0");
    const glprobe::Capture capture = glprobe::capture(viewer, [this] { viewer->draw(); });
    QVERIFY(glprobe::allFinite(capture));
    int long_ = 0, vertices = 0;
    for (const auto& strip : capture.lineStrips()) {
        if (strip.size() > 250 && strip.size() != 501) { // not the osculating circle
            ++long_;
            vertices += int(strip.size());
        }
    }
    QCOMPARE(long_, 2);
    QVERIFY(vertices > 590 && vertices < 610);
    // The readout says why there is nothing at the cursor.
    form->Slider1->setValue(100);
    QCOMPARE(int(viewer->localGeometryAt(viewer->alpha).exact.shape), int(geometry::Shape::Undefined));
    QCOMPARE(glprobe::checkPass(viewer), QString());
}

void OwnCurveTest::keptAcrossRuns()
{
    applyFormula("0.2*cos(3*t)", "0.2*sin(2*t)", "0.1*t", "0", "2*pi");
    OPEN_WINDOW();
    // The program starts on its first family, the formula in the editor.
    QCOMPARE(viewer->curveType, 1);
    QCOMPARE(window->ownCurveEditor()->x->text(), QStringLiteral("0.2*cos(3*t)"));
    window->ownCurveAction->trigger();
    QTRY_COMPARE(viewer->curveType, JViewer::kOwnCurve);
    QCOMPARE(viewer->ownCurve()->spec().to, QStringLiteral("2*pi"));

    // A formula read back is checked like a typed one.
    QSettings().setValue(QStringLiteral("ownCurve/x"), QStringLiteral("2^3^t"));
    OPEN_WINDOW();
    window->ownCurveAction->trigger();
    QTRY_VERIFY(window->ownCurveEditor()->isVisible());
    QVERIFY(viewer->curveType != JViewer::kOwnCurve);
    QVERIFY(window->ownCurveEditor()->message->text().contains(QStringLiteral("power of a power")));
}

// While formulas are worked out the window goes on, the editor says so,
// and Stop gives up on them, the curve left as it was; a later Apply is
// the one that counts.
void OwnCurveTest::workedOutAwayFromTheWindow()
{
    form->RadioButton2->click();
    const QImage before = viewer->grabFramebuffer();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    geometry::FormulaWorker::setJobHook([released] { released.wait(); });
    OwnCurveDialog* editor = window->ownCurveEditor();
    editor->show();
    editor->setSpec({QStringLiteral("0.3*cos(t)"), QStringLiteral("0.3*sin(t)"), QStringLiteral("0.1*t"),
                     QStringLiteral("0"), QStringLiteral("2*pi")});
    QSignalSpy finished(editor, &OwnCurveDialog::finished);
    editor->applyButton->click();
    // The event loop runs: the notice comes from a timer.
    QTRY_VERIFY(editor->message->text().contains(QStringLiteral("Working out")));
    QVERIFY(editor->stopButton->isEnabled());
    QVERIFY(geometry::FormulaWorker::busy());
    QTest::mouseClick(editor->stopButton, Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(editor->message->text().contains(QStringLiteral("Given up")));
    QVERIFY(!editor->stopButton->isEnabled());
    // The work given up on ends unheard; the next Apply counts.
    release.set_value();
    geometry::FormulaWorker::setJobHook({});
    QTRY_VERIFY(!geometry::FormulaWorker::busy());
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(viewer->curveType, 2);
    QCOMPARE(viewer->grabFramebuffer(), before);
    QVERIFY(testsupport::applyOwnCurve(editor));
    QCOMPARE(viewer->curveType, JViewer::kOwnCurve);
}

// Typed and entered as a student does: Enter in a field applies the
// formulas, and the curve on screen is the new one; Esc closes.
void OwnCurveTest::enterAppliesEscCloses()
{
    applyFormula("0.4*t", "0.4*t^2", "0.4*t^3", "-1", "1");
    const QImage before = viewer->grabFramebuffer();
    window->ownCurveEditorAction->trigger();
    OwnCurveDialog* editor = window->ownCurveEditor();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // As a window manager does for a window that opens.
    QApplication::setActiveWindow(editor);
    QSignalSpy finished(editor, &OwnCurveDialog::finished);
    editor->z->setFocus();
    editor->z->selectAll();
    QTest::keyClicks(editor->z, QStringLiteral("-0.4*t^3"));
    QTest::keyClick(editor->z, Qt::Key_Return);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(editor->isVisible());
    QCOMPARE(viewer->ownCurve()->spec().z, QStringLiteral("-0.4*t^3"));
    QVERIFY(viewer->grabFramebuffer() != before);
    // The keypad's Enter as well, from another field.
    finished.clear();
    editor->from->setFocus();
    editor->from->selectAll();
    QTest::keyClicks(editor->from, QStringLiteral("0"));
    QTest::keyClick(editor->from, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(finished.wait(10000));
    QCOMPARE(viewer->ownCurve()->spec().from, QStringLiteral("0"));
    QTest::keyClick(editor->from, Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
}

// 1/t over [-1, 1]: shown, said where it is not finite, and drawn as two
// runs that never join across t = 0, though the polyline's own samples
// step over it.
void OwnCurveTest::drawnApartAtAPole()
{
    applyFormula("0.3*t", "0.005/t", "0", "-1", "1");
    OwnCurveDialog* editor = window->ownCurveEditor();
    QCOMPARE(viewer->curveType, JViewer::kOwnCurve);
    QVERIFY2(editor->message->text().contains(QStringLiteral("not finite near t = 0 ")),
             qPrintable(editor->message->text()));
    const glprobe::Capture capture = glprobe::capture(viewer, [this] { viewer->draw(); });
    QVERIFY(glprobe::allFinite(capture));
    int runs = 0;
    // x y = 0.0015 on the curve, not on the circle or the frame.
    auto onTheCurve = [](const Vec& p) { return std::abs(p.x * p.y - 0.0015) < 1e-6 && std::abs(p.z) < 1e-9; };
    for (const auto& strip : capture.lineStrips()) {
        if (strip.size() < 400 || !onTheCurve(strip.front().position))
            continue;
        ++runs;
        // A run lies on one side of the pole.
        const bool left = strip.front().position.x < 0.0;
        for (const glprobe::Vertex& v : strip)
            QVERIFY2((v.position.x < 0.0) == left, qPrintable(QString::number(v.position.x)));
    }
    QCOMPARE(runs, 2);
    QCOMPARE(glprobe::checkPass(viewer), QString());
}

// A message, short or long, takes the room kept for it: the fields stay
// where they were, so that the next click lands where it was aimed.
void OwnCurveTest::theMessageHasItsRoom()
{
    OwnCurveDialog* editor = window->ownCurveEditor();
    editor->setSpec({QStringLiteral("0.3*cos(t)"), QStringLiteral("0.3*sin(t)"), QStringLiteral("0.1*t"),
                     QStringLiteral("0"), QStringLiteral("2*pi")});
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QVERIFY(testsupport::applyOwnCurve(editor));
    QVERIFY(editor->message->text().isEmpty());
    QCoreApplication::processEvents();
    auto places = [editor] {
        QList<QRect> r;
        for (QWidget* w : {static_cast<QWidget*>(editor->x), static_cast<QWidget*>(editor->y),
                           static_cast<QWidget*>(editor->z), static_cast<QWidget*>(editor->from),
                           static_cast<QWidget*>(editor->to), static_cast<QWidget*>(editor->applyButton)})
            r << QRect(w->mapTo(editor, QPoint(0, 0)), w->size());
        r << editor->rect();
        return r;
    };
    const QList<QRect> before = places();
    const QString longest = QStringLiteral("0.1*t+") + QString(400, QLatin1Char('q'));
    for (const QString& x : {QStringLiteral("sin(t"), longest, QStringLiteral("0.3*t + 0.01/(t - pi)")}) {
        editor->x->setText(x);
        (void)testsupport::applyOwnCurve(editor);
        QVERIFY(!editor->message->text().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(places(), before);
    }
}

// The example box names the example in the fields; once they are one's
// own, it says so.
void OwnCurveTest::theExampleBoxSaysOwnFormulas()
{
    OwnCurveDialog* editor = window->ownCurveEditor();
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    editor->examples->setCurrentIndex(1);
    Q_EMIT editor->examples->activated(1);
    QCOMPARE(editor->examples->currentText(), QStringLiteral("Twisted cubic"));
    editor->y->setFocus();
    editor->y->end(false);
    QTest::keyClicks(editor->y, QStringLiteral(" + 0.1"));
    QCOMPARE(editor->examples->currentText(), QStringLiteral("(own formulas)"));
    // Formulas set from elsewhere (a scene, the settings) are named too.
    editor->setSpec({QStringLiteral("0.4*t"), QStringLiteral("0.4*t^2"), QStringLiteral("0.4*t^3"),
                     QStringLiteral("-1"), QStringLiteral("1")});
    QCOMPARE(editor->examples->currentText(), QStringLiteral("Twisted cubic"));
    editor->setSpec({QStringLiteral("t"), QStringLiteral("t"), QStringLiteral("t"), QStringLiteral("0"),
                     QStringLiteral("1")});
    QCOMPARE(editor->examples->currentText(), QStringLiteral("(own formulas)"));
}

// The editor's example pair, one arc in t and through t^3: in arc length
// the same step of the cursor is the same point of both, with the same
// tangent, curvature and torsion, while r' in the own parameter is not the
// same.
void OwnCurveTest::theExamplePairAgreesInArcLength()
{
    OwnCurveDialog* editor = window->ownCurveEditor();
    struct Seen {
        Vec point, tangent, velocity;
        double curvature, torsion;
    };
    auto showExample = [&](const QString& name) { return testsupport::applyOwnCurveExample(editor, name); };
    auto seen = [this] {
        const geometry::ExactGeometry exact = geometry::exactGeometry(*viewer->currentCurve(), viewer->alpha, 0.001);
        const auto* arc = dynamic_cast<const geometry::ArcLengthCurve*>(viewer->currentCurve().get());
        const geometry::Curve& own = *viewer->ownParameterCurve();
        const double t = arc != nullptr ? arc->baseParameter(arc->parameter().at(viewer->alpha))
                                        : own.parameter().at(viewer->alpha);
        return Seen{viewer->curvePoint(viewer->alpha), exact.tangent, own.jet(t).d1, exact.curvature, exact.torsion};
    };
    QVERIFY(showExample(QStringLiteral("Twisted cubic arc, in t")));
    form->Slider1->setValue(70);
    const Seen inT = seen();
    QVERIFY(window->arcLengthAction->isEnabled());
    window->arcLengthAction->trigger();
    QVERIFY(viewer->inArcLength());
    form->Slider1->setValue(70);
    const Seen first = seen();
    QVERIFY(showExample(QStringLiteral("The same arc, in t^3 for t")));
    // The choice holds for the next curve.
    QVERIFY(viewer->inArcLength());
    QCOMPARE(form->Slider1->value(), 70);
    const Seen second = seen();
    QVERIFY((second.point - first.point).norm() < 1e-9);
    QVERIFY((second.tangent - first.tangent).norm() < 1e-9);
    QVERIFY(std::abs(second.curvature / first.curvature - 1.0) < 1e-9);
    QVERIFY(std::abs(second.torsion / first.torsion - 1.0) < 1e-9);
    QVERIFY(std::abs(second.velocity.norm() / first.velocity.norm() - 1.0) > 0.1);
    // In t the same step is another point of the second curve.
    window->ownParameterAction->trigger();
    form->Slider1->setValue(70);
    QVERIFY((seen().point - inT.point).norm() > 1e-3);

    // Formulas with no point on part of their range have no length: s is
    // not offered, and the curve runs in t.
    window->arcLengthAction->trigger();
    applyFormula("0.3*t", "0.3*sqrt(t - 0.5)", "0", "0", "1");
    QTRY_VERIFY(!window->arcLengthAction->isEnabled());
    QVERIFY(window->arcLengthAction->toolTip().contains(QStringLiteral("no point")));
    QVERIFY(!viewer->inArcLength());
    QVERIFY(window->ownParameterAction->isChecked());
}

// A helix of radius 0.3 a and rise 0.05 b per radian: curvature and
// torsion the same all along, a / (a^2 + b^2) and b / (a^2 + b^2) scaled.
void OwnCurveTest::parametersMoveTheCurveTheReadoutAndThePlot_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::newRow("a up a page") << "parameter a" << int(Qt::Key_PageUp) << 1.4 << 1.0;
    QTest::newRow("a down a step") << "parameter a" << int(Qt::Key_Left) << 0.96 << 1.0;
    QTest::newRow("b to the start of its range") << "parameter b" << int(Qt::Key_Home) << 1.0 << -2.0;
}

void OwnCurveTest::parametersMoveTheCurveTheReadoutAndThePlot()
{
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(double, a);
    QFETCH(double, b);
    QSettings().remove(QStringLiteral("ownCurve")); // each row from the defaults
    window->plotAction->trigger();
    CurvaturePlot* plot = window->plot();
    applyFormula("0.3*a*cos(t)", "0.3*a*sin(t)", "0.05*b*t", "0", "2*pi");
    QTRY_VERIFY(plot->refreshCount() > 0 && plot->curvatureExact->count() > 0);
    form->Slider1->setValue(60);
    QSlider* moved = named<QSlider>(window, slider);
    QVERIFY(moved != nullptr);
    QTRY_VERIFY(moved->isVisible());
    QStringList messages;
    QObject listening; // heard while the test runs, not as the window goes
    connect(viewer, &JViewer::DisplayQstring, &listening, [&messages](const QString& m) { messages << m; });
    const QImage before = viewer->grabFramebuffer();
    const int refreshes = plot->refreshCount();

    QTest::keyClick(moved, Qt::Key(key));
    const geometry::FreeParameters& now = viewer->ownCurve()->parameters();
    QVERIFY2(std::abs(now[0].value - a) < 1e-12 && std::abs(now[1].value - b) < 1e-12,
             qPrintable(QStringLiteral("%1 %2").arg(now[0].value).arg(now[1].value)));
    const QString name = slider.right(1);
    QCOMPARE(messages.value(0), QStringLiteral("Change Parameter %1 : %2").arg(name).arg(name == "a" ? a : b));
    // The curve: its point at the cursor, and the picture.
    const double t = 2.0 * M_PI * viewer->alpha;
    QVERIFY((viewer->curvePoint(viewer->alpha) - Vec(0.3 * a * std::cos(t), 0.3 * a * std::sin(t), 0.05 * b * t)).norm()
            < 1e-9);
    QVERIFY(viewer->grabFramebuffer() != before);
    // The readout at the cursor.
    const double radius = 0.3 * a, rise = 0.05 * b;
    const double curvature = radius / (radius * radius + rise * rise);
    const double torsion = rise / (radius * radius + rise * rise);
    const geometry::LocalGeometry& local = viewer->cursorGeometry();
    QVERIFY2(std::abs(local.exact.curvature - curvature) < 1e-9 * curvature, qPrintable(QString::number(local.exact.curvature)));
    QVERIFY(std::abs(local.exact.torsion - torsion) < 1e-9 * std::abs(torsion));
    // The plot, sampled again once, all along.
    QTRY_COMPARE(plot->refreshCount(), refreshes + 1);
    for (int i : {0, plot->curvatureExact->count() / 2, plot->curvatureExact->count() - 1}) {
        QVERIFY(std::abs(plot->curvatureExact->at(i).y() - curvature) < 1e-9 * curvature);
        QVERIFY(std::abs(plot->torsionExact->at(i).y() - torsion) < 1e-9 * std::abs(torsion));
    }
}

// The dock shows while the own curve uses a parameter, only the rows of
// those it uses; a range is set in it; what was set comes back with the
// next start.
void OwnCurveTest::parameterDockComesAndGoesWithTheParameters()
{
    QSettings().remove(QStringLiteral("ownCurve"));
    ParameterDock* dock = window->parameters();
    applyFormula("0.3*cos(t)", "0.3*sin(t)", "0.05*t", "0", "2*pi");
    QVERIFY(!dock->isVisible());
    applyFormula("0.3*cos(c*t)", "0.3*sin(t)", "0.05*t", "0", "2*pi");
    QTRY_VERIFY(dock->isVisible());
    QSlider* c = named<QSlider>(window, QStringLiteral("parameter c"));
    QVERIFY(c != nullptr && c->isVisible());
    QVERIFY(!named<QSlider>(window, QStringLiteral("parameter a"))->isVisible());
    QCOMPARE(c->value(), 750); // 1 of -2 to 2

    // The range's end typed: the value stays, the slider shows it anew.
    QStringList messages;
    QObject listening;
    connect(viewer, &JViewer::DisplayQstring, &listening, [&messages](const QString& m) { messages << m; });
    QDoubleSpinBox* to = named<QDoubleSpinBox>(window, QStringLiteral("parameter c to"));
    QVERIFY(to != nullptr);
    to->selectAll();
    QTest::keyClicks(to, QStringLiteral("8"));
    QTest::keyClick(to, Qt::Key_Return);
    QCOMPARE(viewer->ownCurve()->parameters()[2].to, 8.0);
    QCOMPARE(viewer->ownCurve()->parameters()[2].value, 1.0);
    QCOMPARE(messages.value(0), QStringLiteral("Change Parameter c Range : -2 to 8"));
    QCOMPARE(c->value(), 300);
    // Letters still reach the window's keys from a range's box.
    const bool axes = window->axesAction->isChecked();
    QTest::keyClick(to, Qt::Key_A);
    QCOMPARE(window->axesAction->isChecked(), !axes);
    QTest::keyClick(c, Qt::Key_End);
    QCOMPARE(viewer->ownCurve()->parameters()[2].value, 8.0);
    QVERIFY((viewer->curvePoint(0.5) - Vec(0.3 * std::cos(8.0 * M_PI), 0.0, 0.05 * M_PI)).norm() < 1e-9);
    // A start past the end is not taken: the box shows the range as it is.
    QDoubleSpinBox* from = named<QDoubleSpinBox>(window, QStringLiteral("parameter c from"));
    from->selectAll();
    QTest::keyClicks(from, QStringLiteral("9"));
    QTest::keyClick(from, Qt::Key_Return);
    QCOMPARE(viewer->ownCurve()->parameters()[2].from, -2.0);
    QCOMPARE(from->value(), -2.0);

    // A family in its place hides the dock; the own curve brings it back
    // as it was.
    testsupport::clickButton(form->RadioButton2);
    QTRY_VERIFY(!dock->isVisible());
    window->ownCurveAction->trigger();
    QTRY_VERIFY(dock->isVisible());
    QCOMPARE(c->value(), 1000);

    // The next start keeps them.
    OPEN_WINDOW();
    window->ownCurveAction->trigger();
    QTRY_COMPARE(viewer->curveType, JViewer::kOwnCurve);
    const geometry::FreeParameter kept = viewer->ownCurve()->parameters()[2];
    QCOMPARE(kept.value, 8.0);
    QCOMPARE(kept.from, -2.0);
    QCOMPARE(kept.to, 8.0);
    QTRY_VERIFY(window->parameters()->isVisible());
    QCOMPARE(named<QSlider>(window, QStringLiteral("parameter c"))->value(), 1000);

    // A range's end half typed as the window goes is dropped with it.
    QDoubleSpinBox* typing = named<QDoubleSpinBox>(window, QStringLiteral("parameter c from"));
    typing->selectAll();
    QTest::keyClicks(typing, QStringLiteral("5"));
    deleteWindow();
}

KappaTauDialog* OwnCurveTest::applyKappaTauExample(const QString& name, bool grow)
{
    window->kappaTauEditorAction->trigger();
    KappaTauDialog* editor = window->kappaTauEditor();
    if (!QTest::qWaitForWindowExposed(editor))
        return nullptr;
    // As a window manager does for a window that opens: its keys are its own.
    QApplication::setActiveWindow(editor);
    editor->grow->setChecked(grow);
    return testsupport::applyOwnCurveExample(editor, name) ? editor : nullptr;
}

std::vector<glprobe::Vertex> OwnCurveTest::curveStrip()
{
    // The longest strip is the curve's, whole: the circle and the ribbon
    // draw fewer vertices.
    const glprobe::Capture capture = glprobe::capture(viewer, [this] { viewer->draw(); });
    std::vector<glprobe::Vertex> longest;
    for (const auto& strip : capture.lineStrips())
        if (strip.size() > longest.size())
            longest = strip;
    return longest;
}

void OwnCurveTest::kappaTauExampleIsDrawnAsItsCurve_data()
{
    // From the origin along x, the normal along y: the circle turns about
    // (0, 1, 0) in the plane z = 0; the helix winds about the Darboux
    // vector's line through the centre of curvature, at radius
    // kappa / (kappa^2 + tau^2).
    QTest::addColumn<QString>("example");
    QTest::addColumn<Vec>("axisPoint");
    QTest::addColumn<Vec>("axis");
    QTest::addColumn<double>("radius");
    QTest::newRow("circle") << "Circle" << Vec(0.0, 1.0, 0.0) << Vec(0.0, 0.0, 1.0) << 1.0;
    QTest::newRow("helix") << "Circular helix" << Vec(0.0, 0.8, 0.0) << Vec(0.5, 0.0, 1.0) << 0.8;
}

void OwnCurveTest::kappaTauExampleIsDrawnAsItsCurve()
{
    QFETCH(QString, example);
    QFETCH(Vec, axisPoint);
    QFETCH(Vec, axis);
    QFETCH(double, radius);
    QStringList messages;
    QObject listening;
    connect(viewer, &JViewer::DisplayQstring, &listening, [&messages](const QString& m) { messages << m; });
    // The family before it runs in s.
    window->arcLengthAction->trigger();
    QVERIFY(viewer->inArcLength());
    KappaTauDialog* editor = applyKappaTauExample(example);
    QVERIFY(editor != nullptr);
    QCOMPARE(viewer->curveType, JViewer::kKappaTauCurve);
    QVERIFY(messages.contains(QStringLiteral("S_ShowKappaTauCurve")));
    QVERIFY(editor->message->text().isEmpty());
    for (QAbstractButton* button : form->ButtonGroup1Buttons->buttons())
        QVERIFY(!button->isChecked());
    QVERIFY(window->kappaTauAction->isChecked());
    QVERIFY(!window->ownCurveAction->isChecked());

    // Every vertex the pass draws on the circle or the helix's cylinder.
    axis.normalize();
    const std::vector<glprobe::Vertex> strip = curveStrip();
    QCOMPARE(int(strip.size()), 1001);
    for (const glprobe::Vertex& v : strip) {
        const Vec off = v.position - axisPoint;
        const double across = (off - (off * axis) * axis).norm();
        QVERIFY2(std::abs(across - radius) < 1e-4, qPrintable(QString::number(across)));
    }
    if (example == QLatin1String("Circle"))
        QVERIFY(std::abs(strip.back().position.z) < 1e-5);
    // Framed, drawn, and all the view's objects work on it.
    QVERIFY(testsupport::visibleShareOfCurve(viewer) > 0.9);
    QCOMPARE(glprobe::checkPass(viewer), QString());
    form->Slider1->setValue(60);
    const geometry::LocalGeometry at = viewer->localGeometryAt(viewer->alpha);
    QCOMPARE(int(at.exact.shape), int(geometry::Shape::Curved));
    // The exact curvature is the typed kappa.
    QVERIFY(std::abs(at.exact.curvature - 1.0) < 1e-9);
    // Its own parameter is its arc length: the arc-length choice, kept
    // from before, is not offered for it, and the curve is not put in s
    // a second time.
    QTRY_VERIFY(!window->arcLengthAction->isEnabled());
    QVERIFY(window->ownParameterAction->isChecked());
    QCOMPARE(viewer->currentCurve(), std::shared_ptr<const geometry::Curve>(viewer->kappaTauCurve()));
    // A control point moved leaves it, and what follows its shape, alone.
    QSignalSpy reshaped(viewer, &JViewer::curveChanged);
    viewer->controlPoints[0]->pointFrame.setPosition(Vec(0.1, -0.2, 0.05));
    viewer->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(reshaped.count(), 0);

    // A family in its place, and back from the Curve menu as it was.
    const auto shown = viewer->kappaTauCurve();
    testsupport::clickButton(form->RadioButton2);
    QCOMPARE(viewer->curveType, 2);
    QVERIFY(window->curveActions[1]->isChecked());
    QVERIFY(viewer->inArcLength());
    QVERIFY(!window->kappaTauAction->isChecked());
    window->kappaTauAction->trigger();
    QCOMPARE(viewer->curveType, JViewer::kKappaTauCurve);
    QCOMPARE(viewer->kappaTauCurve(), shown);
    QVERIFY(!form->RadioButton2->isChecked());
}

void OwnCurveTest::kappaTauEditorHasItsFieldsAndExamples()
{
    QSettings().remove(QStringLiteral("kappaTau"));
    window->kappaTauEditorAction->trigger();
    KappaTauDialog* editor = window->kappaTauEditor();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QCOMPARE(editor->windowTitle(), QStringLiteral("From Curvature and Torsion"));
    // Each field found by what it is, the start frame by default the
    // origin with T = x and N = y.
    const struct {
        const char* name;
        QString text;
    } fields[] = {{"kappa(s)", QStringLiteral("1")},       {"tau(s)", QStringLiteral("0")},
                  {"length", QStringLiteral("2*pi")},      {"start point", QStringLiteral("0, 0, 0")},
                  {"start T", QStringLiteral("1, 0, 0")}, {"start N", QStringLiteral("0, 1, 0")}};
    for (const auto& f : fields) {
        QLineEdit* edit = named<QLineEdit>(editor, QString::fromLatin1(f.name));
        QVERIFY2(edit != nullptr, f.name);
        QCOMPARE(edit->text(), f.text);
    }
    QCOMPARE(editor->signedCurvature->text(), QStringLiteral("signed curvature (plane curves)"));
    QCOMPARE(editor->grow->text(), QStringLiteral("Grow"));
    QCOMPARE(editor->examples->currentText(), QStringLiteral("Circle"));

    // Each example fills the fields, the clothoid with signed curvature.
    const QStringList names{QStringLiteral("Circle"),
                            QStringLiteral("Circular helix"),
                            QStringLiteral("Clothoid (Euler spiral)"),
                            QStringLiteral("Curve on a sphere"),
                            QStringLiteral("Constant torsion"),
                            QStringLiteral("kappa = 1 + 0.5 sin s, tau = 0.3")};
    QCOMPARE(editor->examples->count(), names.size() + 1);
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(editor->examples->itemText(i + 1), names[i]);
        editor->examples->setCurrentIndex(i + 1);
        Q_EMIT editor->examples->activated(i + 1);
        QCOMPARE(editor->examples->currentIndex(), i + 1);
        QCOMPARE(editor->signedCurvature->isChecked(), i == 2);
    }
    editor->examples->setCurrentIndex(3);
    Q_EMIT editor->examples->activated(3);
    QCOMPARE(editor->kappa->text(), QStringLiteral("s"));
    QCOMPARE(editor->tau->text(), QStringLiteral("0"));
    QCOMPARE(editor->length->text(), QStringLiteral("2*sqrt(pi)"));
    editor->examples->setCurrentIndex(4);
    Q_EMIT editor->examples->activated(4);
    QCOMPARE(editor->kappa->text(), QStringLiteral("1/(0.5 + 0.25*sin(s))"));
    QCOMPARE(editor->length->text(), QStringLiteral("4*pi"));
    // Typed over, the fields are one's own.
    editor->kappa->setFocus();
    QTest::keyClicks(editor->kappa, QStringLiteral("+1"));
    QCOMPARE(editor->examples->currentIndex(), 0);
    QCOMPARE(editor->examples->currentText(), QStringLiteral("(own formulas)"));
    // The clothoid's kappa = s is 0 at its start: shown with signed curvature.
    QVERIFY(applyKappaTauExample(QStringLiteral("Clothoid (Euler spiral)")) != nullptr);
    QCOMPARE(viewer->curveType, JViewer::kKappaTauCurve);
    QVERIFY(viewer->kappaTauCurve()->spec().signedCurvature);
    // Esc closes.
    QTest::keyClick(editor->kappa, Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
}

void OwnCurveTest::kappaTauRefusalKeepsTheCurveOnScreen_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("syntax in kappa") << "kappa(s)" << "1 + (s" << "kappa(s), at character ";
    QTest::newRow("unknown name in tau") << "tau(s)" << "0.5*q*s" << "tau(s), at character ";
    QTest::newRow("start T not three numbers") << "start T" << "1, x, 0" << "start T, at character 4: ";
    QTest::newRow("start point short") << "start point" << "0, 0" << "start point, at character 5: ";
    QTest::newRow("kappa reaches 0") << "kappa(s)" << "1 - s" << "kappa(s)";
}

void OwnCurveTest::kappaTauRefusalKeepsTheCurveOnScreen()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    KappaTauDialog* editor = applyKappaTauExample(QStringLiteral("Circular helix"));
    QVERIFY(editor != nullptr);
    const auto shown = viewer->kappaTauCurve();
    QLineEdit* edit = named<QLineEdit>(editor, field);
    QVERIFY(edit != nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Enter applies, as Apply does.
    QSignalSpy done(editor, &FormulaEditor::finished);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(done.count() > 0 || done.wait(10000));
    QCOMPARE(done.first().first().toBool(), false);
    QVERIFY2(editor->message->text().startsWith(message), qPrintable(editor->message->text()));
    QVERIFY(editor->isVisible());
    QCOMPARE(viewer->kappaTauCurve(), shown);
    QCOMPARE(viewer->curveType, JViewer::kKappaTauCurve);
    QVERIFY(testsupport::visibleShareOfCurve(viewer) > 0.9);
}

void OwnCurveTest::kappaTauCurveKeptAcrossRuns()
{
    QVERIFY(applyKappaTauExample(QStringLiteral("Constant torsion")) != nullptr);
    window->kappaTauEditor()->startPoint->setText(QStringLiteral("0.5, -1, 2"));
    QVERIFY(testsupport::applyOwnCurve(window->kappaTauEditor()));
    OPEN_WINDOW();
    KappaTauDialog* editor = window->kappaTauEditor();
    QCOMPARE(editor->examples->currentText(), QStringLiteral("(own formulas)"));
    QCOMPARE(editor->kappa->text(), QStringLiteral("0.5 + 0.1*s"));
    QCOMPARE(editor->startPoint->text(), QStringLiteral("0.5, -1, 2"));
    // The entry shows the kept curve, checked like a typed one.
    window->kappaTauAction->trigger();
    QTRY_COMPARE(viewer->curveType, JViewer::kKappaTauCurve);
    QVERIFY((viewer->kappaTauCurve()->point(0.0) - Vec(0.5, -1.0, 2.0)).norm() < 1e-12);
}

void OwnCurveTest::kappaTauParametersIntegrateAgain()
{
    QSettings().remove(QStringLiteral("kappaTau"));
    window->kappaTauEditorAction->trigger();
    KappaTauDialog* editor = window->kappaTauEditor();
    // A circle of radius 1/a, a = 1 at first.
    editor->kappa->setText(QStringLiteral("a"));
    QVERIFY(testsupport::applyOwnCurve(editor));
    ParameterDock* dock = window->parameters();
    QTRY_VERIFY(dock->isVisible());
    QSlider* a = named<QSlider>(window, QStringLiteral("parameter a"));
    QVERIFY(a != nullptr && a->isVisible());
    QVERIFY(!named<QSlider>(window, QStringLiteral("parameter b"))->isVisible());
    QStringList messages;
    QObject listening;
    connect(viewer, &JViewer::DisplayQstring, &listening, [&messages](const QString& m) { messages << m; });
    // a = 2: the circle's radius halves, its centre comes to (0, 0.5, 0).
    QTest::keyClick(a, Qt::Key_End);
    QCOMPARE(viewer->kappaTauCurve()->parameters()[0].value, 2.0);
    QCOMPARE(messages.value(0), QStringLiteral("Change Parameter a : 2"));
    // Half a turn of the radius 0.5 is s = pi/2, across from the start.
    QVERIFY((viewer->kappaTauCurve()->point(M_PI / 2.0) - Vec(0.0, 1.0, 0.0)).norm() < 1e-6);
    // a = -2: kappa is negative all along, refused; the curve stays.
    const auto shown = viewer->kappaTauCurve();
    QTest::keyClick(a, Qt::Key_Home);
    QCOMPARE(viewer->kappaTauCurve(), shown);
    QVERIFY2(messages.last().startsWith(QStringLiteral("Change Parameter refused : kappa(s)")), qPrintable(messages.last()));
    QTRY_COMPARE(a->value(), ParameterDock::kSteps);
    // A family in its place hides the dock.
    testsupport::clickButton(form->RadioButton1);
    QTRY_VERIFY(!dock->isVisible());
}

void OwnCurveTest::growingEndsWithTheWholeCurve()
{
    // The osculating circle of a circle is the circle: off, so that the
    // pass draws the curve's strip alone.
    if (form->CheckBox2_2->isChecked())
        testsupport::clickButton(form->CheckBox2_2);
    QSignalSpy ended(viewer, &JViewer::growingEnded);
    QVERIFY(applyKappaTauExample(QStringLiteral("Circle"), true) != nullptr);
    QVERIFY(viewer->growing());
    // Part way: drawn from s = 0 as far as the tip, the cursor on it.
    QTRY_VERIFY(viewer->grownShare() > 0.3f);
    const std::vector<glprobe::Vertex> part = curveStrip();
    QVERIFY(viewer->growing());
    const float tip = viewer->grownShare();
    QCOMPARE(viewer->alpha, tip);
    QVERIFY(part.size() < 1001);
    QVERIFY2(std::abs(int(part.size()) - 1 - int(std::lround(tip * 1000.0f))) <= 1, qPrintable(QStringLiteral("%1 %2").arg(part.size()).arg(tip)));
    QVERIFY((part.front().position - Vec(0.0, 0.0, 0.0)).norm() < 1e-5);
    QVERIFY((part.back().position - viewer->curvePoint(viewer->alpha)).norm() < 1e-4);
    // At the end the whole curve, the cursor at its end.
    QVERIFY(ended.wait(10000));
    QCOMPARE(ended.first().first().toBool(), true);
    QVERIFY(!viewer->growing());
    QCOMPARE(int(curveStrip().size()), 1001);
    QCOMPARE(form->Slider1->value(), form->Slider1->maximum());
    QCOMPARE(viewer->alpha, 1.0f);
    QVERIFY(testsupport::visibleShareOfCurve(viewer) > 0.9);
}

// Anything else that changes the curve or takes the cursor over ends the
// growth at once with the curve whole: another curve, one's own, a scene
// (which shows its own curve); Animate Cursor or the cursor slider taken
// in hand, for the growth moved the cursor on to its tip at every step, so
// that the two fought over it and the trihedron stood ahead of the curve.
void OwnCurveTest::growingIsCutShort_data()
{
    QTest::addColumn<QString>("by");
    QTest::newRow("a family") << "family";
    QTest::newRow("an own curve") << "own";
    QTest::newRow("a scene") << "scene";
    QTest::newRow("Animate Cursor") << "animate";
    QTest::newRow("the cursor slider's key") << "key";
}

void OwnCurveTest::growingIsCutShort()
{
    QFETCH(QString, by);
    QSignalSpy ended(viewer, &JViewer::growingEnded);
    QVERIFY(applyKappaTauExample(QStringLiteral("Circular helix"), true) != nullptr);
    QVERIFY(viewer->growing());
    QTRY_VERIFY(viewer->grownShare() > 0.1f);
    QAction* animateAction = window->findChild<QAction*>(QStringLiteral("animateAction"));
    QVERIFY(animateAction);
    QString why;
    if (by == QLatin1String("family")) {
        testsupport::clickButton(form->RadioButton3);
    } else if (by == QLatin1String("own")) {
        applyFormula("0.3*cos(t)", "0.3*sin(t)", "0", "0", "2*pi");
    } else if (by == QLatin1String("scene")) {
        QVERIFY2(window->applyScene(scene::Scene(), &why), qPrintable(why));
        QCOMPARE(viewer->curveType, 1);
    } else if (by == QLatin1String("animate")) {
        animateAction->trigger();
    } else {
        form->Slider1->setFocus();
        QTest::keyClick(form->Slider1, Qt::Key_Home);
        QCOMPARE(form->Slider1->value(), form->Slider1->minimum());
    }
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toBool(), false);
    QVERIFY(!viewer->growing());
    QCOMPARE(viewer->grownShare(), 1.0f);
    QCOMPARE(int(curveStrip().size()), 1001);
    if (by == QLatin1String("animate"))
        animateAction->trigger();
}

// The window going while the curve grows takes the growth with it.
void OwnCurveTest::growingGoesWithTheWindow()
{
    QVERIFY(applyKappaTauExample(QStringLiteral("Circle"), true) != nullptr);
    QVERIFY(viewer->growing());
    QPointer<JViewer> gone = viewer;
    deleteWindow();
    QVERIFY(gone.isNull());
    QCoreApplication::processEvents();
}

QUILLMARK_GUI_TEST_MAIN(OwnCurveTest)
#include "test_owncurve.moc"
