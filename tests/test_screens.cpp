// The window on a real screen of the size this run's X server has, at the
// scale factor of its environment (CTest runs it once for each of a table
// of screens): it fits, nothing overlaps or is squeezed, every text reads
// in full, every control can be reached, and the view is drawn sharp at
// the screen's pixel ratio with picking still on target.
#include "support/input.h"
#include "support/testmain.h"
#include "support/windowfixture.h"
#include "support/windowmanager.h"

#include "app/curvatureplot.h"
#include "app/sphericalimages.h"
#include "app/owncurvedialog.h"
#include "app/savepicture.h"
#include "app/translations.h"
#include "points/selectablething.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

#include <GL/gl.h>

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace {

QString describe(const QWidget* widget)
{
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(widget->objectName())
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->width())
        .arg(widget->height());
}

// Each text of widgets fits the widget that shows it; a wrapped label is
// given the height its text needs.
void checkTextsReadInFull(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        const QFontMetrics metrics(widget->font());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A picture may give up height on a short screen.
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(describe(label) + QLatin1Char(' ') + label->text()));
            else
                QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                         qPrintable(describe(label) + QLatin1Char(' ') + label->text()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QVERIFY2(button->sizeHint().width() <= button->width(),
                     qPrintable(describe(button) + QLatin1Char(' ') + button->text()));
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            QString title = box->title();
            title.replace(QStringLiteral("&&"), QStringLiteral("&"));
            QVERIFY2(metrics.horizontalAdvance(title) <= box->contentsRect().width(),
                     qPrintable(describe(box) + QLatin1Char(' ') + title));
        } else if (!widget->isWindow()) {
            const QSize hint = widget->minimumSizeHint();
            QVERIFY2(widget->width() >= hint.width() && widget->height() >= hint.height(),
                     qPrintable(describe(widget) + QStringLiteral(" needs %1x%2").arg(hint.width()).arg(hint.height())));
        }
    }
}

// A dialog's visible widgets, its own internals left out.
QList<QWidget*> dialogWidgets(QWidget* dialog)
{
    QList<QWidget*> widgets;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!widget->objectName().startsWith(QLatin1String("qt_")) && widget->isVisibleTo(dialog)
            && widget->parentWidget() != nullptr && !widget->parentWidget()->inherits("QAbstractSpinBox")
            && !widget->parentWidget()->inherits("QComboBox"))
            widgets << widget;
    }
    return widgets;
}

// The panel's controls and texts: every visible widget of the form but the
// containers' internals (a spin box's line edit).
QList<QWidget*> panelWidgets(ViewerInterface* form)
{
    QList<QWidget*> widgets;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))
            && widget->isVisibleTo(form))
            widgets << widget;
    }
    return widgets;
}

// The scroll area that shows widget: on a short screen the panel's column
// scrolls on its own, inside the form's.
QScrollArea* scrollAreaOf(QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(up))
            return scroll;
    }
    return nullptr;
}

// What the screen shows in rect (logical, global), in device pixels: the
// X server's own picture, every window on it composed as the user sees it.
QImage onScreen(QScreen* screen, const QRect& rect)
{
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// The share of pixels of a that differ from b's (both of one size).
double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff) ? 1 : 0;
    return double(differing) / (a.width() * a.height());
}

// Waits until the viewer has put a frame on screen.
bool frameShown(JViewer* viewer)
{
    QSignalSpy swapped(viewer, &QOpenGLWidget::frameSwapped);
    viewer->update();
    return swapped.wait(5000);
}

// Shows a curve of two free parameters, whose sliders dock under the
// view: whether they are seen.
bool showTwoParameterCurve(MainWindow* window)
{
    OwnCurveDialog* editor = window->ownCurveEditor();
    editor->setSpec({QStringLiteral("0.3*a*cos(t)"), QStringLiteral("0.3*a*sin(t)"), QStringLiteral("0.05*b*t"),
                     QStringLiteral("0"), QStringLiteral("4*pi")});
    if (!testsupport::applyOwnCurve(editor))
        return false;
    editor->hide();
    const QString b = QCoreApplication::translate("ParameterDock", "parameter %1").arg(QLatin1Char('b'));
    return QTest::qWaitFor([window, &b] {
        auto* slider = testsupport::named<QSlider>(window, b);
        return slider != nullptr && slider->isVisible();
    });
}

} // namespace

class ScreensTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void windowFitsTheAvailableArea();
    void noWidgetOverlapsAnotherOrIsSqueezed();
    void everyTextReadsInFull();
    void everyStatusMessageReadsInFull();
    void menuBarShowsEveryMenu();
    void dialogsReadInFull();
    void everyControlCanBeReached();
    void fullScreenAndBackStaysOnScreen();
    void plotMakesRoomWhereTheScreenHasIt();
    void viewSliderAndReadoutAreSeenTogether_data();
    void viewSliderAndReadoutAreSeenTogether();
    void keyStandsClearOfTheReadout_data();
    void keyStandsClearOfTheReadout();
    void viewIsDrawnAtThePixelRatio();
    void pickingHitsThePointUnderTheCursor();
    void viewIsOnScreenWhereItStands_data();
    void viewIsOnScreenWhereItStands();
    void resizingNeverShowsAnEmptyView();

private:
    std::unique_ptr<testsupport::WindowManager> windowManager; // when the run asks for one
};

void ScreensTest::initTestCase()
{
    // In the language of this run's locale, as the program starts.
    translations::install(*qApp);
    qInfo("locale %s", qPrintable(QLocale().name()));
    QString why;
    windowManager = testsupport::startAskedWindowManager(&why);
    if (!why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no window manager to frame the window: %1").arg(why)));
    if (windowManager)
        qInfo("framed by %s", qPrintable(qEnvironmentVariable("QUILLMARK_TEST_WINDOW_MANAGER")));
}

void ScreensTest::cleanupTestCase()
{
    windowManager.reset();
}

void ScreensTest::init()
{
    WindowFixture::init();
    if (QTest::currentTestFailed())
        return;
    // Under a window manager: once it has framed the window, and the
    // window has answered the frame.
    if (windowManager) {
        QVERIFY(windowManager->running());
        QTRY_VERIFY2(window->frameGeometry().height() > window->geometry().height(),
                     "the window manager gave the window no title bar");
        // The program answers the frame itself (it was fitted before it).
        QTRY_VERIFY2(window->screen()->availableGeometry().contains(window->frameGeometry()),
                     "the window did not fit itself to the screen with its frame");
    }
    qInfo("screen %dx%d (available %dx%d) at ratio %g: window %dx%d", window->screen()->size().width(),
          window->screen()->size().height(), window->screen()->availableGeometry().width(),
          window->screen()->availableGeometry().height(), window->devicePixelRatioF(), window->width(),
          window->height());
}


void ScreensTest::windowFitsTheAvailableArea()
{
    const QRect available = window->screen()->availableGeometry();
    // With its frame: under a window manager the title bar adds to it.
    QTRY_VERIFY2(available.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())));
    // As large as asked where the screen has the room.
    if (available.width() >= 1250)
        QCOMPARE(window->width(), 1250);
    if (available.height() >= 730)
        QVERIFY(window->height() >= 730);
    // Where the form fits, it does not scroll.
    auto* scroll = window->findChild<QScrollArea*>();
    QVERIFY(scroll != nullptr);
    // (Once laid out again after the window manager's frame came.)
    if (available.height() >= form->minimumSizeHint().height() + window->menuBar()->height())
        QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
    QTRY_COMPARE(scroll->horizontalScrollBar()->maximum(), 0);
}

void ScreensTest::noWidgetOverlapsAnotherOrIsSqueezed()
{
    const QList<QWidget*> widgets = panelWidgets(form);
    for (QWidget* a : widgets) {
        // Nothing below its own minimum size hint, but the decorative
        // picture, which may give up height on a short screen.
        if (a != form->PixmapLabel1 && a != viewer) {
            const QSize hint = a->minimumSizeHint();
            QVERIFY2(a->width() >= hint.width() && a->height() >= hint.height(),
                     qPrintable(describe(a) + QStringLiteral(" needs %1x%2").arg(hint.width()).arg(hint.height())));
        }
        for (QWidget* b : widgets) {
            if (a != b && a->parentWidget() == b->parentWidget())
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(describe(a) + QStringLiteral(" overlaps ") + describe(b)));
        }
    }
    QVERIFY(form->PixmapLabel1->height() >= 24);
    // The viewer keeps most of the width.
    QVERIFY(viewer->width() > 2 * form->GroupBox1->width());
}

void ScreensTest::everyTextReadsInFull()
{
    QList<QWidget*> texts;
    for (QWidget* widget : panelWidgets(form)) {
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) || qobject_cast<QGroupBox*>(widget))
            texts << widget;
    }
    checkTextsReadInFull(texts);
}

void ScreensTest::menuBarShowsEveryMenu()
{
    QMenuBar* bar = window->menuBar();
    for (QAction* menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        QVERIFY2(!place.isEmpty() && bar->rect().contains(place), qPrintable(menu->text()));
    }
}

void ScreensTest::dialogsReadInFull()
{
    SavePictureDialog picture(viewer, window);
    for (QDialog* dialog : {static_cast<QDialog*>(&picture), static_cast<QDialog*>(window->ownCurveEditor())}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY2(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()),
                 qPrintable(describe(dialog)));
        checkTextsReadInFull(dialogWidgets(dialog));
        if (QTest::currentTestFailed())
            return;
        dialog->hide();
    }
}

void ScreensTest::everyStatusMessageReadsInFull()
{
    // Every message the panel can send, at every value of its sliders.
    QLabel* status = form->TextLabel1;
    const QFontMetrics metrics(status->font());
    int widest = 0;
    QString widestText;
    connect(viewer, &JViewer::DisplayQstring, this, [&](const QString& message) {
        if (metrics.horizontalAdvance(message) > widest) {
            widest = metrics.horizontalAdvance(message);
            widestText = message;
        }
    });
    for (QSlider* slider : {form->Slider1, form->Slider2, form->Slider3, form->Slider4_2, form->Slider4})
        for (int value = slider->maximum(); value >= slider->minimum(); --value)
            slider->setValue(value);
    for (int value = form->SpinBox1->maximum(); value >= 0; --value)
        form->SpinBox1->setValue(value);
    QAbstractButton* buttons[] = {form->CheckBox2, form->CheckBox2,      form->CheckBox7,
                                  form->CheckBox3, form->RadioButton3_2, form->RadioButton2};
    for (QAbstractButton* button : buttons)
        button->click();
    form->CheckBox2_2->toggle();
    QVERIFY2(widest <= status->contentsRect().width(),
             qPrintable(QStringLiteral("\"%1\" needs %2 px of %3").arg(widestText).arg(widest).arg(status->contentsRect().width())));
}

void ScreensTest::everyControlCanBeReached()
{
    for (QWidget* widget : panelWidgets(form)) {
        if (widget == form->GroupBox1 || widget == form->GroupBox2 || widget == form->Frame3 || widget == viewer)
            continue;
        QScrollArea* scroll = scrollAreaOf(widget);
        QVERIFY2(scroll != nullptr, qPrintable(describe(widget)));
        scroll->ensureWidgetVisible(widget, 0, 0);
        const QRect onViewport(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
        const QRect viewport = scroll->viewport()->rect();
        // A control taller than the window (the vertical slider on a
        // small screen) is reachable when it fills the height it is given.
        if (widget->height() > viewport.height())
            QVERIFY2(onViewport.intersected(viewport).height() == viewport.height()
                         && viewport.contains(QRect(onViewport.x(), 0, onViewport.width(), 1)),
                     qPrintable(describe(widget)));
        else
            QVERIFY2(viewport.contains(onViewport), qPrintable(describe(widget)));
    }
}

void ScreensTest::fullScreenAndBackStaysOnScreen()
{
    window->fullScreenAction->trigger();
    QTRY_VERIFY(window->isFullScreen());
    window->fullScreenAction->trigger();
    QTRY_VERIFY(!window->isFullScreen());
    QTRY_VERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
}

void ScreensTest::plotMakesRoomWhereTheScreenHasIt()
{
    auto* scroll = window->findChild<QScrollArea*>();
    const QRect available = window->screen()->availableGeometry();
    const int before = window->width();
    window->plotAction->trigger();
    QTRY_VERIFY(window->plot()->isVisible());
    QVERIFY(available.contains(window->frameGeometry()));
    // Where the screen is wide enough for the form and the plot side by
    // side, the form keeps its width: the view is whole, nothing scrolls.
    const int needed = form->minimumSizeHint().width() + window->plot()->width() + 40;
    if (available.width() >= needed) {
        QTRY_COMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        const QRect onViewport(viewer->mapTo(scroll->viewport(), QPoint(0, 0)), viewer->size());
        QVERIFY2(scroll->viewport()->rect().contains(onViewport), qPrintable(describe(viewer)));
    }
    // Closed, it gives the width back.
    window->plotAction->trigger();
    QTRY_VERIFY(!window->plot()->isVisible());
    QTRY_COMPARE(window->width(), before);
}

void ScreensTest::viewSliderAndReadoutAreSeenTogether_data()
{
    QTest::addColumn<bool>("plot");
    QTest::addColumn<bool>("lecture");
    QTest::addColumn<bool>("parameters");
    QTest::addColumn<bool>("rows"); // every row the readout may add
    QTest::addColumn<bool>("twist"); // the plot's twist angle chart besides its two
    QTest::addColumn<bool>("spheres"); // the spherical images' dock
    QTest::newRow("as the window opens") << false << false << false << false << false << false;
    QTest::newRow("the plot open") << true << false << false << false << false << false;
    QTest::newRow("the lecture view") << false << true << false << false << false << false;
    QTest::newRow("sliders for a and b") << false << false << true << false << false << false;
    QTest::newRow("sliders for a and b, the plot open") << true << false << true << false << false << false;
    QTest::newRow("every readout row") << false << false << false << true << false << false;
    QTest::newRow("every readout row, the lecture view") << false << true << false << true << false << false;
    QTest::newRow("every readout row, the plot open") << true << false << false << true << false << false;
    QTest::newRow("every readout row, sliders for a and b") << false << false << true << true << false << false;
    QTest::newRow("every readout row, sliders for a and b, the lecture view") << false << true << true << true << false << false;
    QTest::newRow("the plot open with its twist chart") << true << false << false << false << true << false;
    QTest::newRow("every readout row, the plot open with its twist chart") << true << false << false << true << true << false;
    QTest::newRow("every readout row, the lecture view, the plot open with its twist chart")
        << true << true << false << true << true << false;
    QTest::newRow("the spherical images open") << false << false << false << false << false << true;
    QTest::newRow("the spherical images and the plot open") << true << false << false << false << false << true;
    QTest::newRow("every readout row, the spherical images and the plot open")
        << true << false << false << true << false << true;
    QTest::newRow("everything open: every row, the lecture view, the twist chart, the spherical images")
        << true << true << false << true << true << true;
}

void ScreensTest::viewSliderAndReadoutAreSeenTogether()
{
    QFETCH(bool, plot);
    QFETCH(bool, lecture);
    QFETCH(bool, parameters);
    QFETCH(bool, rows);
    QFETCH(bool, twist);
    QFETCH(bool, spheres);
    // The helix at its middle: every row in the table, each vector on
    // three lines.
    if (rows) {
        form->RadioButton3_2->click();
        form->Slider1->setValue(100);
        QVERIFY(testsupport::chooseReadoutRows(window, geometry::ReadoutRows::all()));
    }
    if (parameters)
        QVERIFY(showTwoParameterCurve(window));
    if (plot) {
        window->plotAction->trigger();
        QTRY_VERIFY(window->plot()->isVisible());
    }
    if (twist) {
        CurvaturePlot* p = window->plot();
        p->twistBox->click();
        QTRY_VERIFY(p->twistView->isVisible());
        // Three charts to read, each of them tall enough for its axis.
        QApplication::processEvents();
        for (QtCharts::QChartView* chart : {p->curvatureView, p->torsionView, p->twistView})
            QTRY_VERIFY2(chart->height() >= 110 && p->rect().contains(QRect(chart->mapTo(p, QPoint(0, 0)), chart->size())),
                         qPrintable(describe(chart)));
    }
    if (spheres) {
        window->sphericalImagesAction->trigger();
        QTRY_VERIFY(window->sphericalImages()->isVisible());
    }
    if (lecture)
        window->lectureAction->trigger();
    QApplication::processEvents();
    // Where the spherical images float, they stand on the screen clear of
    // the middle of the view and of the plot floating beside them, and
    // their sphere is a view to turn, not a strip.
    if (spheres) {
        SphericalImagesDock* dock = window->sphericalImages();
        if (dock->isFloating()) {
            QTRY_VERIFY(window->screen()->availableGeometry().contains(dock->frameGeometry()));
            QVERIFY2(!dock->frameGeometry().contains(viewer->mapToGlobal(viewer->rect().center())),
                     qPrintable(describe(dock) + QStringLiteral("; view: ") + describe(viewer)
                                + (plot ? QStringLiteral("; plot: ") + describe(window->plot()) : QString())));
            if (plot && window->plot()->isFloating())
                QVERIFY(!dock->frameGeometry().intersects(window->plot()->frameGeometry()));
        }
        QVERIFY2(dock->view()->width() >= 150 && dock->view()->height() >= 150, qPrintable(describe(dock->view())));
        QVERIFY(!dock->view()->grabFramebuffer().isNull());
    }
    // Nothing of the window beyond the screen, the plot's floating window
    // included; the view wholly inside the window's scroll area, never cut
    // off by the plot, with the cursor slider under it: the readout, in
    // the view's top left corner, is seen with both.
    const QRect available = window->screen()->availableGeometry();
    QTRY_VERIFY(available.contains(window->frameGeometry()));
    if (plot && window->plot()->isFloating()) {
        QTRY_VERIFY2(available.contains(window->plot()->frameGeometry()), qPrintable(describe(window->plot())));
        // Floating over the window, it leaves the middle of the view,
        // where the curve is, in sight.
        QVERIFY(!window->plot()->frameGeometry().contains(viewer->mapToGlobal(viewer->rect().center())));
    }
    auto* scroll = qobject_cast<QScrollArea*>(window->centralWidget());
    QVERIFY(scroll != nullptr);
    QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    const QRect seen = scroll->viewport()->rect();
    const QRect view(viewer->mapTo(scroll->viewport(), QPoint(0, 0)), viewer->size());
    QVERIFY2(seen.contains(view), qPrintable(describe(viewer)));
    // A view to work in, not a strip.
    QVERIFY2(viewer->width() >= 300 && viewer->height() >= 250, qPrintable(describe(viewer)));
    QVERIFY(viewer->readoutShown() && viewer->textIsEnabled());
    // The card whole inside the view, however many rows it shows.
    QVERIFY(!viewer->grabFramebuffer().isNull());
    QVERIFY2(!viewer->readoutRect().isEmpty() && viewer->rect().contains(viewer->readoutRect()),
             qPrintable(QStringLiteral("card %1 x %2 at %3, %4 in a view of %5 x %6")
                            .arg(viewer->readoutRect().width())
                            .arg(viewer->readoutRect().height())
                            .arg(viewer->readoutRect().x())
                            .arg(viewer->readoutRect().y())
                            .arg(viewer->width())
                            .arg(viewer->height())));
    if (!lecture) {
        QSlider* cursor = form->Slider1;
        const QRect slider(cursor->mapTo(scroll->viewport(), QPoint(0, 0)), cursor->size());
        QVERIFY2(seen.contains(slider), qPrintable(describe(cursor)));
    }
    // The key of the lecture view, at the view's bottom, is in the view.
    if (lecture)
        QVERIFY2(viewer->rect().contains(viewer->labelKeyRect()), qPrintable(describe(viewer)));
}

void ScreensTest::keyStandsClearOfTheReadout_data()
{
    QTest::addColumn<bool>("parameters");
    QTest::newRow("every row and object") << false;
    QTest::newRow("every row and object, sliders for a and b") << true;
}

// In the lecture view, with every row the readout may add and every
// object of the Trihedron menu, the colour key and the readout's card are
// both read in full: neither lies over the other, both inside the view.
void ScreensTest::keyStandsClearOfTheReadout()
{
    QFETCH(bool, parameters);
    if (parameters) {
        QVERIFY(showTwoParameterCurve(window));
    } else {
        form->RadioButton3_2->click();
    }
    form->Slider1->setValue(100);
    QVERIFY(testsupport::chooseReadoutRows(window, geometry::ReadoutRows::all()));
    auto* menu = window->findChild<QMenu*>(QStringLiteral("trihedronMenu"));
    QVERIFY(menu != nullptr);
    for (QAction* action : menu->actions())
        action->trigger();
    for (int i = 0; i < JViewer::kTrihedronParts; ++i)
        QVERIFY(viewer->trihedronPartShown(JViewer::TrihedronPart(i)));
    window->lectureAction->trigger();
    QVERIFY(window->lectureAction->isChecked());
    QApplication::processEvents();
    QVERIFY(!viewer->grabFramebuffer().isNull());
    const QRect card = viewer->readoutRect();
    const QRect key = viewer->labelKeyRect();
    const QString where = QStringLiteral("card %1,%2 %3x%4, key %5,%6 %7x%8 in a view of %9x%10")
                              .arg(card.x())
                              .arg(card.y())
                              .arg(card.width())
                              .arg(card.height())
                              .arg(key.x())
                              .arg(key.y())
                              .arg(key.width())
                              .arg(key.height())
                              .arg(viewer->width())
                              .arg(viewer->height());
    QVERIFY2(!card.isEmpty() && !key.isEmpty(), qPrintable(where));
    QVERIFY2(!card.intersects(key), qPrintable(where));
    QVERIFY2(viewer->rect().contains(card) && viewer->rect().contains(key), qPrintable(where));
    window->lectureAction->trigger();
}

void ScreensTest::viewIsDrawnAtThePixelRatio()
{
    const qreal ratio = viewer->devicePixelRatioF();
    const QImage frame = viewer->grabFramebuffer();
    QCOMPARE(frame.size(), viewer->size() * ratio);
    // The whole viewer is drawn, not a corner of it: the curve is where
    // the camera projects it.
    QVERIFY(testsupport::visibleShareOfCurve(viewer) > 0.9);
    // Line widths are logical pixels: 3 of them, however many device
    // pixels that is.
    viewer->makeCurrent();
    GLfloat width = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    viewer->doneCurrent();
    QCOMPARE(width, GLfloat(3.0 * ratio));
    // So are the lecture view's, twice as thick at any ratio.
    window->setLectureView(true);
    (void)viewer->grabFramebuffer();
    viewer->makeCurrent();
    glGetFloatv(GL_LINE_WIDTH, &width);
    viewer->doneCurrent();
    window->setLectureView(false);
    QCOMPARE(width, GLfloat(6.0 * ratio));
}

void ScreensTest::pickingHitsThePointUnderTheCursor()
{
    SelectableThing* point = viewer->controlPoints[1];
    const QPoint pixel = testsupport::pixelOf(viewer, point->worldPosition());
    QVERIFY(!point->selected);
    QTest::mouseClick(viewer, Qt::LeftButton, Qt::ShiftModifier, pixel);
    QTRY_VERIFY(point->selected);
    QVERIFY(!viewer->controlPoints[0]->selected);
}

void ScreensTest::viewIsOnScreenWhereItStands_data()
{
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<bool>("plot");
    QTest::newRow("as the window opens") << false << false;
    QTest::newRow("the form scrolled to its end") << true << false;
    QTest::newRow("the plot docked beside it") << false << true;
    QTest::newRow("the plot docked, the form scrolled") << true << true;
}

void ScreensTest::viewIsOnScreenWhereItStands()
{
    QFETCH(bool, scrolled);
    QFETCH(bool, plot);
    // The view composes its frames in a window of its own, inside the
    // form's scroll area: on screen it must stand where the viewer is laid
    // out, cut off at the scroll area's edges as the form around it is.
    QVERIFY(viewer->internalWinId() != 0);
    auto* scroll = window->findChild<QScrollArea*>();
    if (plot) {
        window->plotAction->trigger();
        QTRY_VERIFY(window->plot()->isVisible());
    }
    if (scrolled) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    }
    QVERIFY(frameShown(viewer));
    QCoreApplication::processEvents();
    const QRect viewport(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    const QRect view(viewer->mapToGlobal(QPoint(0, 0)), viewer->size());
    QRect seen = view.intersected(viewport);
    // Where the screen has no room beside or below the view, the plot
    // floats over the window: the view is compared where it is not under it.
    if (plot && window->plot()->isFloating() && window->plot()->frameGeometry().intersects(seen)) {
        const QRect over = window->plot()->frameGeometry();
        if (over.left() <= seen.left())
            seen.setLeft(std::max(seen.left(), over.right() + 1));
        else
            seen.setRight(std::min(seen.right(), over.left() - 1));
    }
    qInfo("view at %d,%d %dx%d, %dx%d of it seen", view.x(), view.y(), view.width(), view.height(), seen.width(),
          seen.height());
    QVERIFY(!seen.isEmpty());
    const qreal ratio = viewer->devicePixelRatioF();
    const QRect inFrame(QPoint(int((seen.x() - view.x()) * ratio), int((seen.y() - view.y()) * ratio)),
                        seen.size() * ratio);
    const QImage frame = viewer->grabFramebuffer().convertToFormat(QImage::Format_RGB32).copy(inFrame);
    const double off = differingShare(onScreen(window->screen(), seen), frame);
    QVERIFY2(off < 0.001, qPrintable(QStringLiteral("%1 % of the view's pixels differ").arg(100 * off)));
    // Where the view is scrolled out of the area, the window shows what
    // lies there (the menu bar above it), not the view.
    if (view.top() < viewport.top()) {
        QMenuBar* bar = window->menuBar();
        const QRect barRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        const QRect under = barRect.intersected(QRect(view.left(), barRect.top(), view.width(), barRect.height()));
        QVERIFY(!under.isEmpty());
        const QImage drawn = bar->grab(QRect(bar->mapFromGlobal(under.topLeft()), under.size()))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const double wrong = differingShare(onScreen(window->screen(), under), drawn);
        QVERIFY2(wrong < 0.01, qPrintable(QStringLiteral("%1 % of the menu bar's pixels differ").arg(100 * wrong)));
    }
}

void ScreensTest::resizingNeverShowsAnEmptyView()
{
    // A window resized in steps, the screen looked at after every turn of
    // the event loop: the view always shows the scene (its background
    // over most of it, the curve on it), never a blank or black flash
    // while its window is resized and drawn again.
    const QRect available = window->screen()->availableGeometry();
    const QSize start = window->size();
    const QColor background = viewer->backgroundColor();
    int looks = 0;
    for (int step = 1; step <= 12; ++step) {
        const int dx = (step % 2 == 0 ? -1 : 1) * 17 * step;
        const QSize size = QSize(start.width() - std::abs(dx), start.height() - 9 * step)
                               .boundedTo(available.size());
        window->resize(size);
        QSignalSpy swapped(viewer, &QOpenGLWidget::frameSwapped);
        for (int turn = 0; turn < 6; ++turn) {
            QCoreApplication::processEvents();
            const QRect view = QRect(viewer->mapToGlobal(QPoint(0, 0)), viewer->size()).intersected(available);
            const QImage shot = onScreen(window->screen(), view);
            int flat = 0;
            for (int y = 0; y < shot.height(); y += 4)
                for (int x = 0; x < shot.width(); x += 4)
                    flat += QColor(shot.pixel(x, y)) == background ? 1 : 0;
            const double share = double(flat) / ((shot.width() + 3) / 4 * ((shot.height() + 3) / 4));
            QVERIFY2(share > 0.5, qPrintable(QStringLiteral("step %1, turn %2: %3 % of the view is its background")
                                                  .arg(step)
                                                  .arg(turn)
                                                  .arg(100 * share)));
            ++looks;
        }
        if (swapped.isEmpty())
            QVERIFY(swapped.wait(5000));
    }
    qInfo("%d looks at the screen", looks);
    // The last size drawn in full, where the layout puts it.
    QVERIFY(frameShown(viewer));
    QCOMPARE(viewer->grabFramebuffer().size(), viewer->size() * viewer->devicePixelRatioF());
}

QUILLMARK_GUI_TEST_MAIN(ScreensTest)
#include "test_screens.moc"
