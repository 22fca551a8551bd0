// The control panel at work: each slot's scaling and message, each widget
// reaching its slot through real input, the keys and the help window.
#include "support/input.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "viewer/mousehelp.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// The members a slot may write, read back by name.
double member(JViewer* v, const QString& name)
{
    // Floats widen to double unchanged and flags come back as 0 or 1, so a single column of
    // doubles in slot_data() can hold any expected value.
    if (name == QLatin1String("alpha"))
        return v->alpha;
    if (name == QLatin1String("radius"))
        return v->radius;
    if (name == QLatin1String("curveType"))
        return v->curveType;
    if (name == QLatin1String("helixRadius"))
        return v->helixRadius;
    if (name == QLatin1String("helixLoops"))
        return v->helixLoops;
    if (name == QLatin1String("ribbonLength"))
        return v->ribbonLength;
    if (name == QLatin1String("ribbonWidth"))
        return v->ribbonWidth;
    if (name == QLatin1String("calculateRadius"))
        return v->calculateRadius;
    if (name == QLatin1String("drawVectors"))
        return v->drawVectors;
    if (name == QLatin1String("drawCircle"))
        return v->drawCircle;
    // qFatal() ends the program, so a name mistyped in a data row stops the whole run, and no
    // return is needed after it.
    qFatal("no member %s", qPrintable(name));
}

// Records each status message with the number of repaints asked for by the
// time it was sent.
struct StatusLog {
    // The repaint count is read before anything is recorded, so the log counts from its own
    // construction and leaves out whatever a test did earlier.
    explicit StatusLog(JViewer* viewer)
        : viewer(viewer)
        , startRequests(viewer->repaintRequestCount())
    {
        QObject::connect(viewer, &JViewer::DisplayQstring, [this](const QString& message) {
            messages << message;
            // Written as this->viewer because the plain name would mean the constructor's
            // parameter, which the lambda does not capture. A value of 1 says that one repaint had
            // been asked for when the message went out.
            requestsAtMessage << this->viewer->repaintRequestCount() - startRequests;
        });
    }
    // Counts on from construction, and clearing messages does not reset it. That is why
    // alphaSliderDragReportsTwiceAKeyOnce() expects 3 after its key press: two from the drag and
    // one more.
    int repaints() const { return viewer->repaintRequestCount() - startRequests; }

    JViewer* viewer;
    int startRequests;
    QStringList messages;
    // Filled in step with messages, so entry i belongs to message i as long as neither list is
    // cleared alone.
    QList<int> requestsAtMessage;
};

} // namespace

// On the form alone, as it was designed: the keys no menu takes reach the
// viewer's library, and the help has no key table.
class PanelTest : public testsupport::WindowFixture {
    Q_OBJECT

public:
    PanelTest()
        : WindowFixture(testsupport::Shown::FormAlone)
    {
    }

private Q_SLOTS:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
    // table for its namesake, which then runs once per row.
    void slot_data();
    void slot();
    void toggleSlotsFlipTheirFlagEachTime();
    void choosingACurveRepaintsOnceAndReportsOnce_data();
    void choosingACurveRepaintsOnceAndReportsOnce();
    void alphaSliderDragReportsTwiceAKeyOnce();
    void everyWidgetReachesItsSlot();
    void ribbonLengthSliderIsHeardWhateverMovesIt();
    void circleCheckBoxIsHeardEvenWhenSetByCall();
    void controlFTogglesFullScreen_data();
    void controlFTogglesFullScreen();
    void helpTextPieces();
    void helpButtonOpensTheHelpWindow();
    void mousePageInTheProgramsWords();
    void mousePageListsEveryBinding();
};

// The scales these rows pin down: alpha is n * 0.005, radius (800 - n) * 0.000875, helix radius n
// * 0.01, ribbon length n * 0.05 and ribbon width n * 0.005. The radius falls as its argument
// grows: 400 leaves 400 * 0.000875 = 0.35.
void PanelTest::slot_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("argument"); // -1: the slot takes none
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("message");
    auto row = [](const char* tag, const char* slot, int argument, const char* setting, double stored,
                  const char* message) {
        QTest::newRow(tag) << QByteArray(slot) << argument << setting << stored << message;
    };
    // The viewer keeps alpha as a float, and 0.005 has no exact float. The expected value goes
    // through float too, since the rounding error is far larger than the comparison of doubles
    // allows.
    row("alpha 1", "S_SetAlpha", 1, "alpha", double(0.005f), "Change Alpha : 0.005");
    row("alpha 100", "S_SetAlpha", 100, "alpha", 0.5, "Change Alpha : 0.5");
    row("alpha 200", "S_SetAlpha", 200, "alpha", 1.0, "Change Alpha : 1");
    row("radius 1", "S_SetRadius", 1, "radius", double(0.699125f), "S_SetRadius : 0.699125");
    row("radius 400", "S_SetRadius", 400, "radius", 0.35f, "S_SetRadius : 0.35");
    // The fuzzy comparison leaves no slack around zero, so the radius has to come out as exactly 0
    // at this end.
    row("radius 800", "S_SetRadius", 800, "radius", 0.0, "S_SetRadius : 0");
    row("helix radius 10", "S_SetHR", 10, "helixRadius", 0.1, "S_SetHR : 0.1");
    row("helix radius 20", "S_SetHR", 20, "helixRadius", 0.2, "S_SetHR : 0.2");
    row("helix loops 0", "S_SetHNL", 0, "helixLoops", 0, "S_SetHNL : 0");
    row("helix loops 99", "S_SetHNL", 99, "helixLoops", 99, "S_SetHNL : 99");
    row("ribbon length 1", "S_SetTorsionLength", 1, "ribbonLength", 0.05, "S_SetTorsionLength : 0.05");
    row("ribbon length 20", "S_SetTorsionLength", 20, "ribbonLength", 1.0, "S_SetTorsionLength : 1");
    row("ribbon width 20", "S_SetTorsionWidth", 20, "ribbonWidth", 0.1, "S_SetTorsionWidth : 0.1");
    // The toggle rows hold the flag after one flip from its starting state: the first two start
    // off, the circle starts on.
    row("calculate radius", "S_ToggleCalculateRadius", -1, "calculateRadius", 1, "S_ToggleCalculateRadius");
    row("draw vectors", "S_ToggleDrawVectors", -1, "drawVectors", 1, "S_ToggleDrawVectors");
    row("draw circle", "S_ToggleDrawCircle", -1, "drawCircle", 0, "S_ToggleDrawCircle");
    row("curve 1 on", "S_ToggleCurve1", 1, "curveType", 1, "S_ToggleCurve1");
    row("curve 2 on", "S_ToggleCurve2", 1, "curveType", 2, "S_ToggleCurve2");
    row("curve 3 on", "S_ToggleCurve3", 1, "curveType", 3, "S_ToggleCurve3");
    row("curve 4 on", "S_ToggleCurve4", 1, "curveType", 4, "S_ToggleCurve4");
    // An empty message tells slot() to expect silence: no status line and no repaint when a curve
    // is switched off, with the curve type reading 1 afterwards.
    row("curve 3 off", "S_ToggleCurve3", 0, "curveType", 1, "");
    row("curve 4 off", "S_ToggleCurve4", 0, "curveType", 1, "");
}

void PanelTest::slot()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, argument);
    QFETCH(QString, setting);
    QFETCH(double, stored);
    QFETCH(QString, message);
    StatusLog log(viewer);
    bool invoked = false;
    // invokeMethod() matches the argument's type as well as the slot's name, so the curve slots
    // need a bool and the scaling slots an int. A negative argument stands for a slot without
    // parameters.
    if (argument < 0)
        invoked = QMetaObject::invokeMethod(viewer, slot.constData());
    else if (slot.startsWith("S_ToggleCurve"))
        invoked = QMetaObject::invokeMethod(viewer, slot.constData(), Q_ARG(bool, argument != 0));
    else
        invoked = QMetaObject::invokeMethod(viewer, slot.constData(), Q_ARG(int, argument));
    // False here means that no slot has this name and signature, which points at the data row
    // rather than at the scaling.
    QVERIFY(invoked);
    QCOMPARE(member(viewer, setting), stored);
    if (message.isEmpty()) {
        QCOMPARE(log.messages, QStringList());
        QCOMPARE(log.repaints(), 0);
    } else {
        // One repaint asked for, before the message goes out.
        QCOMPARE(log.messages, QStringList{message});
        QCOMPARE(log.requestsAtMessage, QList<int>{1});
        QCOMPARE(log.repaints(), 1);
        // The same text has to arrive in the form's label, so the row also covers the connection
        // from the viewer's signal to the panel.
        QCOMPARE(form->TextLabel1->text(), message);
    }
}

// Two calls bring each flag back to false, which a slot that merely set the flag would not do.
// Switching off reports and repaints just as switching on does, hence four of each.
void PanelTest::toggleSlotsFlipTheirFlagEachTime()
{
    StatusLog log(viewer);
    viewer->S_ToggleDrawVectors();
    viewer->S_ToggleDrawVectors();
    QCOMPARE(viewer->drawVectors, false);
    viewer->S_ToggleCalculateRadius();
    viewer->S_ToggleCalculateRadius();
    QCOMPARE(viewer->calculateRadius, false);
    // The outer parentheses keep the preprocessor from splitting the braced list at its commas
    // into extra macro arguments.
    QCOMPARE(log.messages, (QStringList{"S_ToggleDrawVectors", "S_ToggleDrawVectors", "S_ToggleCalculateRadius",
                                        "S_ToggleCalculateRadius"}));
    QCOMPARE(log.repaints(), 4);
}

// RadioButton1 has no row because the test ends each row by returning to it. The object names do
// not follow the curve numbers: RadioButton3_2 selects curve 4.
void PanelTest::choosingACurveRepaintsOnceAndReportsOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("curveType");
    QTest::newRow("Loop") << "RadioButton2" << 2;
    QTest::newRow("Spiral") << "RadioButton3" << 3;
    QTest::newRow("Helix") << "RadioButton3_2" << 4;
}

void PanelTest::choosingACurveRepaintsOnceAndReportsOnce()
{
    QFETCH(QString, button);
    QFETCH(int, curveType);
    auto* radio = form->findChild<QRadioButton*>(button);
    StatusLog log(viewer);
    QTest::mouseClick(radio, Qt::LeftButton);
    QVERIFY(radio->isChecked() && !form->RadioButton1->isChecked());
    QCOMPARE(viewer->curveType, curveType);
    // One click changes two buttons, the chosen one and the one it releases, yet a single message
    // and a single repaint may come of it.
    QCOMPARE(log.messages, QStringList{QStringLiteral("S_ToggleCurve%1").arg(curveType)});
    QCOMPARE(log.repaints(), 1);
    // And back to the Sine Wave.
    QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
    QCOMPARE(viewer->curveType, 1);
    QCOMPARE(log.messages.size(), 2);
    QCOMPARE(log.repaints(), 2);
}

// The handle is dragged with real mouse events, then moved by one key press, and the messages and
// repaints of the two gestures are compared.
void PanelTest::alphaSliderDragReportsTwiceAKeyOnce()
{
    QSlider* slider = form->Slider1;
    StatusLog log(viewer);
    const QPoint handle = testsupport::sliderHandleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
    // Makes sure the press landed on the handle. In the groove it would not hold the slider down,
    // and the moves that follow would drag nothing.
    QVERIFY(slider->isSliderDown());
    testsupport::moveHeld(slider, handle + QPoint(slider->width() / 2, 0), Qt::LeftButton);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle + QPoint(slider->width() / 2, 0));
    const int value = slider->value();
    // The exact stop depends on the handle's size and the pixel rounding, so a band is accepted
    // here and the value reached is used for the checks below.
    QVERIFY(value > 80 && value < 120);
    // Takes the same route as the viewer's value: the product is narrowed to float, then printed
    // with six significant digits. A value of 100 gives "Change Alpha : 0.5".
    const QString moved = QStringLiteral("Change Alpha : ") + QString::number(double(float(value * 0.005)), 'g', 6);
    // The final value is reported twice for one drag, where the ribbon length slider reports once
    // for the same gesture.
    QCOMPARE(log.messages, (QStringList{moved, moved}));
    QCOMPARE(log.repaints(), 2);
    QCOMPARE(viewer->alpha, float(value * 0.005));

    log.messages.clear();
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), value + 1);
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.repaints(), 3);
}

void PanelTest::everyWidgetReachesItsSlot()
{
    StatusLog log(viewer);
    // setValue() signals only when the value changes, so the numbers set in this test must differ
    // from those the sliders start with.
    form->Slider2->setValue(400);
    QCOMPARE(viewer->radius, 0.35f);
    form->Slider3->setValue(5);
    QCOMPARE(viewer->helixRadius, 0.05);
    // The key takes the spin box one step up, so the 11 expected below also fixes the value it
    // starts from.
    QTest::keyClick(form->SpinBox1, Qt::Key_Up);
    QCOMPARE(viewer->helixLoops, 11);
    form->Slider4->setValue(12);
    QCOMPARE(viewer->ribbonWidth, 0.06);
    // These boxes need real clicks: setChecked() on CheckBox7 or CheckBox3 does not reach the
    // viewer, as circleCheckBoxIsHeardEvenWhenSetByCall() shows.
    QTest::mouseClick(form->CheckBox7, Qt::LeftButton);
    QCOMPARE(viewer->calculateRadius, true);
    QTest::mouseClick(form->CheckBox3, Qt::LeftButton);
    QCOMPARE(viewer->drawVectors, true);
    QTest::mouseClick(form->CheckBox2_2, Qt::LeftButton);
    QCOMPARE(viewer->drawCircle, false);
    // Comparing the whole list checks the order too, and that no widget reported twice or set off
    // another one's slot.
    QCOMPARE(log.messages,
             (QStringList{"S_SetRadius : 0.35", "S_SetHR : 0.05", "S_SetHNL : 11", "S_SetTorsionWidth : 0.06",
                          "S_ToggleCalculateRadius", "S_ToggleDrawVectors", "S_ToggleDrawCircle"}));
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("S_ToggleDrawCircle"));
}

void PanelTest::ribbonLengthSliderIsHeardWhateverMovesIt()
{
    QSlider* slider = form->Slider4_2;
    // A click in the groove, right of the handle: one page up.
    const QPoint handle = testsupport::sliderHandleCentre(slider);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 4, handle.y()));
    // The page lands on 10, and 10 * 0.05 gives the length of 0.5; the Left key then takes one
    // step back to 9.
    QCOMPARE(slider->value(), 10);
    QCOMPARE(viewer->ribbonLength, 0.5);
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(viewer->ribbonLength, 9 * 0.05);
    // A drag of the handle is heard once per position.
    StatusLog log(viewer);
    // The handle has moved since the first measurement, so its centre is taken again; a press at
    // the old place would miss it.
    const QPoint from = testsupport::sliderHandleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    // The target lies past the end of the handle's travel, so the slider stops at its maximum, 20,
    // whatever the exact handle width.
    testsupport::moveHeld(slider, QPoint(slider->width() - 2, from.y()), Qt::LeftButton);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 2, from.y()));
    QCOMPARE(slider->value(), 20);
    QCOMPARE(viewer->ribbonLength, 1.0);
    // A single message means that the release adds none of its own once the value has been
    // reported.
    QCOMPARE(log.messages, QStringList{"S_SetTorsionLength : 1"});
}

void PanelTest::circleCheckBoxIsHeardEvenWhenSetByCall()
{
    // "Draw Osc Circle" is heard on every state change; the other check
    // boxes only when clicked.
    form->CheckBox2_2->setChecked(false);
    QCOMPARE(viewer->drawCircle, false);
    // setChecked() emits toggled() but not clicked(). The boxes now show a tick while the viewer's
    // flags stay false, which the checks below expect.
    form->CheckBox3->setChecked(true);
    form->CheckBox7->setChecked(true);
    QCOMPARE(viewer->drawVectors, false);
    QCOMPARE(viewer->calculateRadius, false);
}

void PanelTest::controlFTogglesFullScreen_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("switches");
    QTest::newRow("F") << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+F") << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+F") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
}

// Each row sends one key combination and checks two things apart: whether the window switched, and
// which of the library's three displays flipped.
void PanelTest::controlFTogglesFullScreen()
{
    QFETCH(int, modifiers);
    QFETCH(bool, switches);
    // Give the library a binding on each of the three keys, to see that it
    // still receives them (it draws the FPS on F itself).
    viewer->setShortcut(QGLViewer::DRAW_AXIS, Qt::CTRL + Qt::Key_F);
    viewer->setShortcut(QGLViewer::DRAW_GRID, Qt::CTRL + Qt::SHIFT + Qt::Key_F);
    // The states are noted beforehand because the checks below look for a change, whatever the
    // starting value was.
    const bool fps = viewer->FPSIsDisplayed();
    const bool axis = viewer->axisIsDrawn();
    const bool grid = viewer->gridIsDrawn();
    StatusLog log(viewer);
    QTest::keyClick(viewer, Qt::Key_F, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(viewer->isFullScreen(), switches);
    QCOMPARE(log.repaints() >= 1, true);
    QCOMPARE(log.messages, QStringList());
    // In each row exactly one of the three displays may flip. For Ctrl+F the axis flips as well as
    // the window switching, so the viewer acts on the key and still passes it on.
    QCOMPARE(viewer->FPSIsDisplayed() != fps, modifiers == Qt::NoModifier);
    QCOMPARE(viewer->axisIsDrawn() != axis, modifiers == Qt::ControlModifier);
    QCOMPARE(viewer->gridIsDrawn() != grid, modifiers == int(Qt::ControlModifier | Qt::ShiftModifier));
    if (switches) {
        // The whole form goes full screen, not the viewer alone, and a second Ctrl+F has to bring
        // both back.
        QVERIFY(form->windowState() & Qt::WindowFullScreen);
        QTest::keyClick(viewer, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!viewer->isFullScreen());
        QVERIFY(!(form->windowState() & Qt::WindowFullScreen));
    }
    // Other keys go straight to the library: G toggles its grid.
    const int before = viewer->repaintRequestCount();
    // Read again here because the Ctrl+Shift+F row has already flipped the grid once.
    const bool gridNow = viewer->gridIsDrawn();
    viewer->setShortcut(QGLViewer::DRAW_GRID, Qt::Key_G);
    QTest::keyClick(viewer, Qt::Key_G);
    QCOMPARE(viewer->gridIsDrawn(), !gridNow);
    // The grid changed but the count did not: repaints the library starts by itself are not in it.
    // F differs, as it adds at least one in each row above.
    QCOMPARE(viewer->repaintRequestCount(), before);
}

void PanelTest::helpTextPieces()
{
    const QString help = viewer->helpString();
    QVERIFY(help.startsWith(QStringLiteral("<h1>Quillmark</h1><h2>General mouse manipulation</h2>"
                                           "<b>hold mouse right</b> translates view point<br>")));
    QVERIFY(help.contains(QStringLiteral(
        "<b>Force 2D</b> projects all points on the Z=0 plane<br><b>       </b> makes camera orthographic<br>"
        "<b>       </b> forbids camera rotations<br><b>       </b> forbids manipulated frame rotations<br>"
        "<b>Help</b> :)<br>")));
    QVERIFY(help.contains(QStringLiteral(
        "Calculate Radius uses the calculated value to build the osculating circle, rather than the value "
        "controlled by the vertical slider")));
    // What was not true of this program is gone: no Z key, no ribbon
    // toggle, the wheel's direction as it behaves, no misspelt clicks.
    QVERIFY(!help.contains(QStringLiteral("Z key")));
    QVERIFY(!help.contains(QStringLiteral("toggles the display of a ribbon")));
    QVERIFY(help.contains(QStringLiteral("<b>Mouse wheel up</b> zooms in<br>")));
    // The space after "clic" matters, since without it the correct word "click" would match as
    // well.
    QVERIFY(!help.contains(QStringLiteral("clic ")) && !help.contains(QStringLiteral("controled")));
    // Without a key table (a bare form, no menus) there is no key section,
    // so the help lists no key that nothing binds.
    QVERIFY(!help.contains(QStringLiteral("Key elements")));
    // One credit line in italics, last.
    QVERIFY(help.endsWith(QStringLiteral(
        "<i>Quillmark was written by its developers for students of curves and their teachers.</i>")));
    QCOMPARE(help.count(QStringLiteral("<i>")), 1);
}

void PanelTest::helpButtonOpensTheHelpWindow()
{
    QTest::mouseClick(form->PushButton1, Qt::LeftButton);
    QTabWidget* help = nullptr;
    // The button hands back no pointer, so the window is looked for among the top-level widgets.
    // Hidden ones are listed too, hence the visibility test.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(window); tabs != nullptr && tabs->isVisible())
            help = tabs;
    }
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // The panel has to stay usable while the help is open.
    QVERIFY(!help->isModal());
    auto* page = qobject_cast<QTextEdit*>(help->widget(0));
    QVERIFY(page != nullptr);
    // toPlainText() drops the markup, so the phrase is found as a reader sees it, even where tags
    // divide it in the source.
    QVERIFY(page->toPlainText().contains(QStringLiteral("Shift + left click on a control point")));
    help->close();
}

void PanelTest::mousePageInTheProgramsWords()
{
    viewer->showHelp(JViewer::HelpPage::Mouse);
    QTabWidget* help = viewer->helpWindow();
    QVERIFY(help != nullptr && help->isVisible());
    // The ampersand marks the tab's keyboard shortcut, and tabText() returns it with the label.
    QCOMPARE(help->tabText(help->currentIndex()), QStringLiteral("&Mouse"));
    auto* page = qobject_cast<QTextEdit*>(help->currentWidget());
    QVERIFY(page != nullptr);
    const QString text = page->toPlainText();
    // None of the library's own terms, nor its way of naming a key with a
    // button ("R+Left", "Ctrl+Wheel").
    for (const char* term : {"manipulated frame", "Translates", "Rotates", "Zooms", "Button(s)", "camera",
                             "Standard mouse bindings"})
        QVERIFY2(!text.contains(QLatin1String(term)), term);
    // Matches a plus, an optional space and a capitalised button name, as in "Ctrl+Wheel". The
    // page's own "Shift + click with the left button" passes, because "click" follows the plus.
    const QRegularExpression keyPlusButton(QStringLiteral("\\+ ?(Left|Middle|Right|Wheel)\\b"));
    // On failure this prints 60 characters of the page, starting 20 before the match, to show
    // where the term stands.
    QVERIFY2(!text.contains(keyPlusButton), qPrintable(text.mid(text.indexOf(keyPlusButton) - 20, 60)));
    QVERIFY(text.contains(QStringLiteral("Shift + click with the left button")));
    help->close();
}

// Both sides are turned into lists of strings: one by asking the viewer about each combination in
// a fixed grid, the other from mousehelp::rows().
void PanelTest::mousePageListsEveryBinding()
{
    // The library's bindings, as the view has them, against the rows of
    // the Mouse page: each one said, and nothing said that is not bound.
    using G = mousehelp::Gesture;
    // Gives a binding one spelling that can be sorted and read in a failure. Ctrl+Shift with the
    // left button and no key begins "modifiers 6000000, key 0, button 1".
    auto name = [](Qt::KeyboardModifiers modifiers, Qt::Key key, Qt::MouseButton button, G gesture) {
        return QStringLiteral("modifiers %1, key %2, button %3, gesture %4")
            .arg(int(modifiers), 0, 16)
            .arg(int(key), 0, 16)
            .arg(int(button))
            .arg(int(gesture));
    };
    QStringList bound;
    // Key 0 stands for no key held, which is how the library files its plain mouse bindings; the
    // letters A to Z follow.
    QVector<Qt::Key> keys{Qt::Key(0)};
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        keys.append(Qt::Key(key));
    // The grid covers these eight sets with 27 keys each. A binding outside it is not found, so a
    // help row for one would fail as said but not bound; extend the grid first.
    const Qt::KeyboardModifiers modifierSets[] = {
        Qt::NoModifier,       Qt::ControlModifier,
        Qt::ShiftModifier,    Qt::AltModifier,
        Qt::MetaModifier,     Qt::ControlModifier | Qt::ShiftModifier,
        Qt::ControlModifier | Qt::AltModifier, Qt::ShiftModifier | Qt::AltModifier,
    };
    for (Qt::KeyboardModifiers modifiers : modifierSets) {
        for (Qt::Key key : keys) {
            // The wheel has no button, so its rows in the help must carry Qt::NoButton to compare
            // equal.
            if (viewer->wheelAction(key, modifiers) != QGLViewer::NO_MOUSE_ACTION)
                bound << name(modifiers, key, Qt::NoButton, G::Wheel);
            for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
                if (viewer->mouseAction(key, modifiers, button) != QGLViewer::NO_MOUSE_ACTION)
                    bound << name(modifiers, key, button, G::Drag);
                if (viewer->clickAction(key, modifiers, button, false) != QGLViewer::NO_CLICK_ACTION)
                    bound << name(modifiers, key, button, G::Click);
                if (viewer->clickAction(key, modifiers, button, true) != QGLViewer::NO_CLICK_ACTION)
                    bound << name(modifiers, key, button, G::DoubleClick);
            }
        }
    }
    QStringList said;
    for (const mousehelp::Row& row : mousehelp::rows())
        said << name(row.modifiers, row.key, row.button, row.gesture);
    // The grid and the help page list their bindings in different orders, so both are sorted.
    // Duplicates remain, and a binding described twice fails the comparison.
    bound.sort();
    said.sort();
    QCOMPARE(said, bound);
}

QUILLMARK_GUI_TEST_MAIN(PanelTest)
#include "test_panel.moc"
