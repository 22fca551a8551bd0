#pragma once

#include "app/mainwindow.h"
#include "app/owncurvedialog.h"
#include "app/viewerinterface.h"
#include "viewer/jviewer.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QObject>
#include <QOpenGLContext>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace testsupport {

// The tests of a suite share one X server, and with no window manager on
// it each window that opens takes the input focus, so another test's
// window can take this process's active window away at any moment, and
// with it every shortcut. Whenever the focus leaves this process the
// window shown last is made the active one again, as a window manager
// would give it back to the only window left.
inline void keepActive(QWidget& window)
{
    static QPointer<QWidget> kept;
    static QMetaObject::Connection watch;
    kept = &window;
    if (!watch)
        watch = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* now) {
            if (now == nullptr && kept && kept->isVisible() && QApplication::activeWindow() == nullptr)
                QApplication::setActiveWindow(kept);
        });
}

// Shows a window holding the viewer, the program's MainWindow or the
// panel form on its own, and waits until the viewer has an OpenGL context
// and has run init(). The program's window is fitted to its screen right
// after show(), as main() does: before a window manager has framed it, so
// that the window must answer the frame itself. The window is made the active one: a
// bare X server has no window manager to activate it, and without that no
// shortcut fires. Without a real context a GL test would pass without
// testing anything, so that is a failure, not a skip.
inline bool showWindow(QWidget& window)
{
    window.show();
    if (auto* program = qobject_cast<MainWindow*>(&window))
        program->fitToScreen();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QApplication::setActiveWindow(&window);
    keepActive(window);
    JViewer* viewer = window.findChild<JViewer*>();
    if (viewer == nullptr)
        return false;
    (void)QTest::qWaitFor([viewer] { return viewer->controlPoints[0] != nullptr; }, 5000);
    return viewer->controlPoints[0] != nullptr && viewer->context() != nullptr && viewer->context()->isValid();
}

// Lays out what is waiting to be laid out, as often as a layout asks for
// another (a dock shown, the scroll bars coming and going with it), so that
// a picture taken next is of the window as it will stay.
inline void settleLayout()
{
    for (int pass = 0; pass < 8; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Presses Apply in an editor of formulas (the own curve's, the kappa-tau
// curve's) and waits until they are worked out: whether the curve is shown.
inline bool applyOwnCurve(FormulaEditor* editor)
{
    QSignalSpy done(editor, &FormulaEditor::finished);
    editor->applyButton->click();
    return done.wait(10000) && done.first().first().toBool();
}

// Picks the editor's example called name and applies it: whether it is
// shown.
inline bool applyOwnCurveExample(FormulaEditor* editor, const QString& name)
{
    const int index = editor->examples->findText(name);
    if (index < 1)
        return false;
    editor->examples->setCurrentIndex(index);
    Q_EMIT editor->examples->activated(index);
    return applyOwnCurve(editor);
}

// The widget a user (or a screen reader) finds by its name.
template <class Widget>
Widget* named(QWidget* window, const QString& name)
{
    for (Widget* w : window->findChildren<Widget*>()) {
        if (w->accessibleName() == name)
            return w;
    }
    return nullptr;
}

// Picks the readout's rows as a user does: a click on each entry of View >
// Readout Rows whose check differs from rows, the menu opened for each.
// Whether the viewer shows those rows after it.
inline bool chooseReadoutRows(MainWindow* window, geometry::ReadoutRows rows)
{
    auto* menu = window->findChild<QMenu*>(QStringLiteral("readoutRowsMenu"));
    if (menu == nullptr)
        return false;
    for (QAction* action : menu->actions()) {
        const geometry::ExtraRow row = geometry::kAllExtraRows[menu->actions().indexOf(action)];
        if (action->isChecked() == rows.has(row))
            continue;
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        if (!QTest::qWaitForWindowExposed(menu))
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000))
            return false;
    }
    return window->form()->JViewer2->readoutRows() == rows;
}

} // namespace testsupport

// In a test function of a WindowFixture: a new window, shown, or the test fails.
#define OPEN_WINDOW() QVERIFY2(open(), "the viewer got no OpenGL context")
// The window built by create(), shown, or the test fails.
#define SHOW_WINDOW() QVERIFY2(show(), "the viewer got no OpenGL context")

namespace testsupport {

// What a test class works with.
enum class Shown {
    // The program's window: the form in its scroll area, the menus and
    // their keys, the plot, sized for the screen.
    ProgramWindow,
    // The panel form alone, as it was designed: no menus, no key table,
    // its own size, the viewer's library handling every key.
    FormAlone,
};

// When the window opens.
enum class Opening {
    BeforeEachTest, // init() opens one for every test function
    ByTheTest,      // each test function opens it (after writing a state file, say)
};

// A test class whose test functions each get a window of their own, shown,
// active and with its viewer started, and destroyed after the function.
// A test class may add to init() and cleanup() by defining its own and
// calling these.
class WindowFixture : public QObject {
    Q_OBJECT

public:
    explicit WindowFixture(Shown kind = Shown::ProgramWindow, Opening opening = Opening::BeforeEachTest)
        : kind(kind)
        , opening(opening)
    {
    }

protected Q_SLOTS:
    void init()
    {
        if (opening == Opening::BeforeEachTest)
            OPEN_WINDOW();
    }
    void cleanup() { deleteWindow(); }

protected:
    // Builds a new window of the fixture's kind, not yet shown; the one
    // open before, if any, is deleted first.
    void create()
    {
        deleteWindow();
        if (kind == Shown::ProgramWindow) {
            window = new MainWindow;
            form = window->form();
        } else {
            form = new ViewerInterface;
        }
        viewer = form->JViewer2;
    }
    // Shows the window built (again, after a change that it must be fitted
    // to): showWindow().
    bool show() { return showWindow(*topLevel()); }
    bool open()
    {
        create();
        return show();
    }
    void deleteWindow()
    {
        delete topLevel();
        window = nullptr;
        form = nullptr;
        viewer = nullptr;
    }
    // The window itself: the program's window, or the form alone.
    QWidget* topLevel() const { return window != nullptr ? static_cast<QWidget*>(window) : form; }

    const Shown kind;
    const Opening opening;
    MainWindow* window = nullptr; // null for the form alone
    ViewerInterface* form = nullptr;
    JViewer* viewer = nullptr;
};

} // namespace testsupport
