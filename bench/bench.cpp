// Speed and memory figures of the program, measured on the real viewer
// under the current X server. Run it by hand; it prints, it never judges:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/quillmark-bench
//
// Repaint costs are medians over many repaints of the main window's viewer
// at its default size, each also as a ratio to an empty scene (the same
// window and viewer whose draw() draws nothing) measured in the same run.
#include "app/curvatureplot.h"
#include "app/mainwindow.h"
#include "app/parameterdock.h"
#include "app/viewerinterface.h"
#include "geometry/formulacurve.h"
#include "geometry/kappataucurve.h"
#include "geometry/readout.h"
#include "geometry/constants.h"
#include "geometry/curves.h"
#include "geometry/frames.h"
#include "geometry/frenet.h"
#include "geometry/trihedron.h"
#include "points/selectablething.h"
#include "viewer/jviewer.h"
#include "viewer/statefile.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QEventLoop>
#include <QTimer>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLWidget>
#include <QLabel>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>
#include <QtGui/qopengl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <cstdio>
#include <vector>
#include <time.h>

namespace {

// The library's frame around a draw() that draws nothing.
class EmptyScene : public JViewer {
public:
    explicit EmptyScene(QWidget* parent)
        : JViewer(parent, "EmptyScene")
    {
    }
    void draw() override {}
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// CPU time of the whole process, every thread of the rasteriser included:
// steadier than wall time on a machine whose cores are shared.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The peak resident size of this process image: getrusage's figure is
// carried over a fork and an exec, so that a child started by a larger
// process reads that process's peak; the kernel's VmHWM is the image's.
double peakResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

// Times each repaint of a viewer: its paint (from the paint event to the
// end of the library's paintGL, rendering finished) and its whole frame
// (from the request to the composed window's swap).
class FrameTimer : public QObject {
public:
    explicit FrameTimer(JViewer* viewer)
        : viewer(viewer)
    {
        viewer->installEventFilter(this);
        QObject::connect(viewer, &QGLViewer::drawFinished, [this](bool) {
            glFinish(); // the context is current: include the rasterising
            if (enabled) {
                paints.push_back(paint.nsecsElapsed() / 1e6);
                cpu.push_back(processCpuMs() - cpuAtPaint);
            }
        });
        QObject::connect(viewer, &QOpenGLWidget::frameSwapped, [this] {
            ++swapped;
            if (enabled && frame.isValid())
                frames.push_back(frame.nsecsElapsed() / 1e6);
        });
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            paint.start();
            cpuAtPaint = processCpuMs();
        }
        return false;
    }
    // One frame after change(), waited for.
    void run(const std::function<void()>& change)
    {
        const int before = swapped;
        frame.start();
        change();
        if (!QTest::qWaitFor([&] { return swapped > before; }, 5000))
            std::fprintf(stderr, "no frame of %s\n", qPrintable(viewer->objectName()));
    }
    void clear()
    {
        paints.clear();
        frames.clear();
        cpu.clear();
    }
    JViewer* viewer;
    QElapsedTimer paint;
    QElapsedTimer frame;
    std::vector<double> paints;
    std::vector<double> frames;
    std::vector<double> cpu;
    double cpuAtPaint = 0.0;
    int swapped = 0;
    bool enabled = true;
};

struct Figures {
    double paintMs;
    double cpuMs;
    double frameMs;
    double grabMs;
};

Figures figuresOf(const FrameTimer& timer, const std::vector<double>& grabs = {})
{
    return {median(timer.paints), median(timer.cpu), median(timer.frames), grabs.empty() ? 0.0 : median(grabs)};
}

// Milliseconds of the synchronous repaint QOpenGLWidget offers: the scene
// rendered into the widget's framebuffer and read back as an image.
double grabMs(JViewer* viewer)
{
    QElapsedTimer timer;
    timer.start();
    const QImage image = viewer->grabFramebuffer();
    const double ms = timer.nsecsElapsed() / 1e6;
    return image.isNull() ? 0.0 : ms;
}

// Helix of 99 loops, the ribbon at full length and width, the Frenet base,
// the circle with the computed radius, the cursor in the middle.
void heaviestScene(ViewerInterface& form)
{
    form.RadioButton3_2->click();
    form.SpinBox1->setValue(99);
    form.Slider4_2->setValue(20);
    form.Slider4->setValue(20);
    form.CheckBox3->click();
    form.CheckBox7->click();
    form.Slider1->setValue(100);
    QCoreApplication::processEvents();
}

template <class F>
double nanosecondsPer(int count, F&& work)
{
    std::vector<double> rounds;
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer timer;
        timer.start();
        work(count);
        rounds.push_back(double(timer.nsecsElapsed()) / count);
    }
    return median(rounds);
}

volatile double sink = 0.0;

} // namespace

// Twenty synchronous repaints, for callgrind to count (bench/count-instructions).
extern "C" __attribute__((noinline)) void countedRepaints(JViewer* viewer, int count)
{
    for (int i = 0; i < count; ++i)
        sink = sink + viewer->grabFramebuffer().width();
}

// Twenty cursor steps, each as a drag of the slider's handle reports it
// (sliderMoved and valueChanged), or twenty moves of a control point; each
// with the event loop's turn that follows it and a synchronous repaint.
extern "C" __attribute__((noinline)) void countedChanges(ViewerInterface* form, bool cursor, int count)
{
    JViewer* viewer = form->JViewer2;
    for (int i = 0; i < count; ++i) {
        if (cursor) {
            form->Slider1->setSliderPosition(form->Slider1->value() + 1);
        } else {
            viewer->controlPoints[1]->pointFrame.setPosition(qglviewer::Vec(0.0, 0.3 + 1e-3 * (i + 1), 0.0));
            viewer->update();
        }
        QCoreApplication::processEvents();
        sink = sink + viewer->grabFramebuffer().width();
    }
}

namespace {

int countChild(const QString& scene)
{
    ViewerInterface form;
    JViewer* viewer = form.JViewer2;
    if (scene == QLatin1String("empty")) {
        viewer = new EmptyScene(form.Frame3);
        form.Frame3Layout->replaceWidget(form.JViewer2, viewer);
        form.JViewer2->hide();
    }
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitFor([&] { return viewer->controlPoints[0] != nullptr; }))
        return 1;
    if (scene.startsWith(QLatin1String("heaviest")))
        heaviestScene(form);
    // The heaviest scene with every object of the Trihedron menu on, and
    // with all but the planes and the sphere: what those two cost.
    if (scene.startsWith(QLatin1String("heaviest trihedron"))) {
        for (int i = 0; i < JViewer::kTrihedronParts; ++i)
            viewer->setTrihedronPartShown(JViewer::TrihedronPart(i), true);
        if (scene.endsWith(QLatin1String("no planes or sphere"))) {
            viewer->setTrihedronPartShown(JViewer::TrihedronPart::Planes, false);
            viewer->setTrihedronPartShown(JViewer::TrihedronPart::Sphere, false);
        }
    }
    // The heaviest scene with the rotation-minimising ribbon beside the
    // Frenet ribbon, and with neither: what each of the two costs.
    if (scene == QLatin1String("heaviest minimising ribbon"))
        viewer->setMinimisingRibbonShown(true);
    if (scene == QLatin1String("heaviest no ribbon"))
        viewer->setFrenetRibbonShown(false);
    // The readout is drawn over every scene; without it, what it costs.
    if (scene.endsWith(QLatin1String("without readout")))
        viewer->setReadoutShown(false);
    for (int i = 0; i < 3; ++i)
        (void)viewer->grabFramebuffer();
    // A step of the cursor, or a change of the curve, with the plot open.
    if (scene.endsWith(QLatin1String("step")) || scene.endsWith(QLatin1String("change"))) {
        CurvaturePlot plot(viewer);
        plot.show();
        if (!QTest::qWaitForWindowExposed(&plot))
            return 1;
        QCoreApplication::processEvents();
        form.Slider1->setSliderDown(true);
        countedChanges(&form, scene.endsWith(QLatin1String("step")), 20);
        form.Slider1->setSliderDown(false);
        return 0;
    }
    countedRepaints(viewer, 20);
    return 0;
}

int startupChild(QElapsedTimer& sinceStart)
{
    ViewerInterface form;
    bool firstFrame = false;
    QObject::connect(form.JViewer2, &JViewer::DisplayQstring, [&](const QString& message) {
        if (message == QLatin1String("Init"))
            std::printf("init %.1f\n", sinceStart.nsecsElapsed() / 1e6);
    });
    QObject::connect(form.JViewer2, &QGLViewer::drawFinished, [&](bool) {
        if (!firstFrame) {
            firstFrame = true;
            std::printf("frame %.1f\n", sinceStart.nsecsElapsed() / 1e6);
            std::fflush(stdout);
        }
    });
    form.show();
    if (!QTest::qWaitFor([&] { return firstFrame; }, 10000))
        return 1;
    std::printf("rss %.1f\n", peakResidentMiB());
    return 0;
}

} // namespace

// --- What a user waits for ------------------------------------------------
// The program's own window against a bare viewer of the view's size in a
// window of its own (the library's frame around a draw() that draws
// nothing): the floor any 3D view on this machine stands on. Each figure
// runs from the action (a repaint asked for, a cursor step, a moved
// control point) to the last thing it puts on screen, the view's swap or
// a chart's repaint, whichever comes later; rows take their turns, frame
// after frame, so that the machine's load weighs on all of them alike.
namespace userwait {

// The floor: a viewer that draws nothing, in a window of its own.
class BareViewer : public QGLViewer {
public:
    BareViewer() { setStateFileName(QString()); }
    void draw() override {}
    // The library's animation step, counted.
    void animate() override { ++steps; }
    int steps = 0;
};

// The end of an action: the time of the last swap of the view and of the
// last repaint of a chart (the end of the event loop's turn that painted
// it) that the action set off, once nothing more comes for a while.
class ActionTimer : public QObject {
public:
    // quietMs: how long nothing more must come for the action to be over.
    ActionTimer(QOpenGLWidget* view, const QList<QWidget*>& charts, int quietMs = 25)
        : quietMs(quietMs)
    {
        QObject::connect(view, &QOpenGLWidget::frameSwapped, this, [this] {
            ++swaps;
            seen();
        });
        for (QWidget* chart : charts)
            chart->installEventFilter(this);
        quiet.setSingleShot(true);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            quiet.start(quietMs); // the paint is on its way
            // Queued: runs once the turn that paints has flushed.
            QMetaObject::invokeMethod(this, [this] { seen(); }, Qt::QueuedConnection);
        }
        return false;
    }
    // Milliseconds from action() to the last of what it put on screen.
    double time(const std::function<void()>& action)
    {
        swaps = paints = 0;
        last = -1.0;
        bool over = false;
        QMetaObject::Connection done = QObject::connect(&quiet, &QTimer::timeout, [&over] { over = true; });
        quiet.start(kWaitMs); // nothing at all: give up
        clock.start();
        action();
        while (!over)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(done);
        return last;
    }
    int swaps = 0;
    int paints = 0;

private:
    static constexpr int kWaitMs = 3000;
    void seen()
    {
        last = clock.nsecsElapsed() / 1e6;
        quiet.start(quietMs);
    }
    int quietMs;
    QElapsedTimer clock;
    QTimer quiet;
    double last = -1.0;
};

// The plot's two chart viewports.
QList<QWidget*> chartsOf(MainWindow& window)
{
    QList<QWidget*> charts;
    for (QtCharts::QChartView* view : window.plot()->findChildren<QtCharts::QChartView*>())
        charts << view->viewport();
    return charts;
}

bool showProgram(MainWindow& window)
{
    window.viewer()->setStateFileUsed(false);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.fitToScreen();
    return QTest::qWaitFor([&] { return window.viewer()->controlPoints[0] != nullptr; }, 5000);
}

// The event loop, for ms: unlike QTest::qWait it never sleeps between
// events, as the program's own loop does not.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Pace {
    double steps;   // animation steps a second
    double frames;  // frames on screen a second
    double cpuMs;   // processor milliseconds a second, the whole process
};

// The animation of a viewer run for ms at period; steps() counts its steps.
Pace animationFigures(QGLViewer* animated, const std::function<int()>& steps, int period, int ms)
{
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(animated, &QOpenGLWidget::frameSwapped, [&frames] { ++frames; });
    animated->setAnimationPeriod(period);
    animated->startAnimation();
    runFor(200); // under way
    frames = 0;
    const int stepsBefore = steps();
    const double cpuBefore = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    runFor(ms);
    const double seconds = wall.nsecsElapsed() / 1e9;
    const Pace pace{(steps() - stepsBefore) / seconds, frames / seconds, (processCpuMs() - cpuBefore) / seconds};
    animated->stopAnimation();
    QObject::disconnect(counting);
    runFor(50);
    return pace;
}

// A fresh process: its window shown, to its view's first frame.
int startupChild(QElapsedTimer& sinceStart, bool bare, const QSize& size)
{
    std::unique_ptr<QWidget> window;
    QOpenGLWidget* view = nullptr;
    if (bare) {
        auto* viewer = new BareViewer;
        viewer->resize(size);
        window.reset(viewer);
        view = viewer;
    } else {
        auto* program = new MainWindow;
        program->viewer()->setStateFileUsed(false);
        window.reset(program);
        view = program->viewer();
    }
    bool shown = false;
    QObject::connect(view, &QOpenGLWidget::frameSwapped, [&] {
        if (!shown) {
            shown = true;
            std::printf("frame %.1f\n", sinceStart.nsecsElapsed() / 1e6);
            std::fflush(stdout);
        }
    });
    window->show();
    if (auto* program = qobject_cast<MainWindow*>(window.get()))
        program->fitToScreen();
    if (!QTest::qWaitFor([&] { return shown; }, 10000))
        return 1;
    std::printf("rss %.1f\n", peakResidentMiB());
    return 0;
}

std::pair<double, double> startupOf(bool bare, const QSize& size)
{
    QTemporaryDir folder;
    QProcess child;
    child.setWorkingDirectory(folder.path());
    child.start(QCoreApplication::applicationFilePath(),
                {bare ? QStringLiteral("--startup-bare") : QStringLiteral("--startup-window"),
                 QString::number(size.width()), QString::number(size.height())});
    child.waitForFinished(20000);
    double frame = 0.0, rss = 0.0;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] == "frame")
            frame = words[1].toDouble();
        if (words.size() == 2 && words[0] == "rss")
            rss = words[1].toDouble();
    }
    return {frame, rss};
}

int figures(int count)
{
    // What the parameter dock keeps goes to the toolkit's test place, not
    // into the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    MainWindow start, heavy, plotted, family;
    for (MainWindow* window : {&start, &heavy, &plotted, &family})
        if (!showProgram(*window))
            return 1;
    heaviestScene(*heavy.form());
    heaviestScene(*plotted.form());
    plotted.plotAction->trigger();
    // The same with an own curve of a family, the trefoil widened by a and,
    // alike, by the chord B - A: moved by the cursor, by the control point
    // and by the parameter's slider, each step changing its shape as much.
    heaviestScene(*family.form());
    family.plotAction->trigger();
    const QString widened = QStringLiteral("(a + 4*(By - Ay - 0.6))");
    family.showOwnCurve(geometry::FormulaCurve::compile(
        {QStringLiteral("0.1*(sin(t) + %1*2*sin(2*t))").arg(widened),
         QStringLiteral("0.1*(cos(t) - %1*2*cos(2*t))").arg(widened), QStringLiteral("-0.1*sin(3*t)"),
         QStringLiteral("0"), QStringLiteral("2*pi")},
        family.viewer()->controlPoints[0]->worldPosition(), family.viewer()->controlPoints[1]->worldPosition(),
        nullptr));
    if (!QTest::qWaitFor([&] {
            return plotted.plot()->isVisible() && family.plot()->isVisible() && family.parameters()->isVisible();
        }))
        return 1;
    QSlider* parameterA = family.parameters()->sliders[0];
    SelectableThing* familyPoint = family.viewer()->controlPoints[0];
    const qglviewer::Vec familyFrom = familyPoint->worldPosition();
    // The control point that is moved, and the place it moves along.
    SelectableThing* point = plotted.viewer()->controlPoints[1];
    const qglviewer::Vec from = point->worldPosition();
    const QSize size = start.viewer()->size();
    // The plot docked takes its width from the view: a floor of that size
    // for the rows with the plot.
    runFor(200);
    const QSize plottedSize = plotted.viewer()->size();
    BareViewer bare, barePlotted;
    bare.resize(size);
    barePlotted.resize(plottedSize);
    for (BareViewer* viewer : {&bare, &barePlotted}) {
        viewer->setWindowTitle(QStringLiteral("bare viewer"));
        viewer->show();
        if (!QTest::qWaitForWindowExposed(viewer))
            return 1;
    }
    runFor(200);

    ActionTimer bareTimer(&bare, {});
    ActionTimer barePlottedTimer(&barePlotted, {});
    ActionTimer startTimer(start.viewer(), {});
    ActionTimer heavyTimer(heavy.viewer(), {});
    const QList<QWidget*> charts = chartsOf(plotted);
    ActionTimer plotTimer(plotted.viewer(), charts);
    ActionTimer familyTimer(family.viewer(), chartsOf(family));
    struct Row {
        const char* name;
        ActionTimer* timer;
        std::function<void(int)> action;
        std::vector<double> ms{};
        int swaps = 0;
        int paints = 0;
        bool plot = false; // against the floor of the view's size with the plot
    };
    std::vector<Row> rows;
    rows.push_back({"bare viewer, repaint", &bareTimer, [&](int) { bare.update(); }});
    rows.push_back({"start-up scene, repaint", &startTimer, [&](int) { start.viewer()->update(); }});
    rows.push_back({"heaviest scene, repaint", &heavyTimer, [&](int) { heavy.viewer()->update(); }});
    rows.push_back({"bare viewer of the size with the plot", &barePlottedTimer, [&](int) { barePlotted.update(); }});
    rows.push_back({"heaviest + plot, repaint", &plotTimer, [&](int) { plotted.viewer()->update(); }});
    rows.push_back({"heaviest + plot, cursor step", &plotTimer, [&](int) { plotted.stepCursor(); }});
    rows.push_back({"heaviest + plot, control point moved", &plotTimer, [&](int i) {
                        point->pointFrame.setPosition(from + qglviewer::Vec(0.0, 1e-3 * (i % 50 + 1), 0.0));
                        plotted.viewer()->update();
                    }});
    rows.push_back({"own curve + plot, cursor step", &familyTimer, [&](int) { family.stepCursor(); }});
    rows.push_back({"own curve + plot, control point moved", &familyTimer, [&](int i) {
                        familyPoint->pointFrame.setPosition(familyFrom + qglviewer::Vec(0.0, 1e-3 * (i % 50 + 1), 0.0));
                        family.viewer()->update();
                    }});
    // Held down, as in a drag.
    rows.push_back({"own curve + plot, parameter slider moved", &familyTimer,
                    [&](int i) { parameterA->setValue(700 + i % 50 + 1); }});
    // The same values through the viewer's slot alone: the slider's and the
    // value's own repaint are the difference.
    rows.push_back({"own curve + plot, parameter, slot alone", &familyTimer, [&](int i) {
                        geometry::FreeParameters p = family.viewer()->ownCurve()->parameters();
                        p[0].value = ParameterDock::valueAt(p[0], 700 + (i + 25) % 50 + 1);
                        family.viewer()->setOwnCurveParameters(p);
                    }});
    parameterA->setSliderDown(true);
    for (std::size_t k = 3; k < rows.size(); ++k)
        rows[k].plot = true;
    for (int i = 0; i < count + 10; ++i) {
        for (Row& row : rows) {
            const double ms = row.timer->time([&] { row.action(i); });
            if (i < 10 || ms < 0.0)
                continue;
            row.ms.push_back(ms);
            row.swaps += row.timer->swaps;
            row.paints += row.timer->paints;
        }
    }
    point->pointFrame.setPosition(from);
    familyPoint->pointFrame.setPosition(familyFrom);
    parameterA->setSliderDown(false);
    const double floor = median(rows[0].ms);
    const double plottedFloor = median(rows[3].ms);
    std::printf("\nwhat a user waits for: from the action to all it shows (the view's swap, the charts'\n"
                "repaint), ms, medians over %d turns; the ratio is to a bare viewer of the view's size,\n"
                "%dx%d, and %dx%d with the plot docked\n",
                count, size.width(), size.height(), plottedSize.width(), plottedSize.height());
    std::printf("  %-40s %9s %8s %14s %16s\n", "", "ms", "ratio", "swaps/action", "chart paints");
    for (const Row& row : rows)
        std::printf("  %-40s %9.3f %8.2f %14.2f %16.2f\n", row.name, median(row.ms),
                    median(row.ms) / (row.plot ? plottedFloor : floor),
                    double(row.swaps) / row.ms.size(), double(row.paints) / row.ms.size());

    // The animation: as fast as it goes, and at 25 steps a second.
    int plottedSteps = 0, heavySteps = 0;
    QObject::connect(plotted.viewer(), &JViewer::animationStep, [&plottedSteps] { ++plottedSteps; });
    QObject::connect(heavy.viewer(), &JViewer::animationStep, [&heavySteps] { ++heavySteps; });
    const auto bareCount = [&bare] { return bare.steps; };
    const auto plottedCount = [&plottedSteps] { return plottedSteps; };
    const auto heavyCount = [&heavySteps] { return heavySteps; };
    std::vector<Pace> bareFast, plotFast, bareSlow, heavySlow, plotSlow;
    for (int round = 0; round < 3; ++round) {
        bareFast.push_back(animationFigures(&bare, bareCount, MainWindow::kFastestPeriod, 1000));
        plotFast.push_back(animationFigures(plotted.viewer(), plottedCount, MainWindow::kFastestPeriod, 1000));
        bareSlow.push_back(animationFigures(&bare, bareCount, 40, 2000));
        heavySlow.push_back(animationFigures(heavy.viewer(), heavyCount, 40, 2000));
        plotSlow.push_back(animationFigures(plotted.viewer(), plottedCount, 40, 2000));
    }
    auto of = [](const std::vector<Pace>& paces, double Pace::*field) {
        std::vector<double> values;
        for (const Pace& pace : paces)
            values.push_back(pace.*field);
        return median(values);
    };
    std::printf("animation, medians of 3 rounds\n");
    std::printf("  fastest period (%d ms), steps/s (frames/s): bare viewer %.0f (%.0f), heaviest + plot %.0f (%.0f);"
                " ratio of steps %.2f\n",
                MainWindow::kFastestPeriod, of(bareFast, &Pace::steps), of(bareFast, &Pace::frames),
                of(plotFast, &Pace::steps), of(plotFast, &Pace::frames),
                of(plotFast, &Pace::steps) / of(bareFast, &Pace::steps));
    std::printf("  25 steps/s, processor ms per second: bare viewer %.1f, heaviest %.1f (%.2f), heaviest + plot %.1f "
                "(%.2f)\n",
                of(bareSlow, &Pace::cpuMs), of(heavySlow, &Pace::cpuMs),
                of(heavySlow, &Pace::cpuMs) / of(bareSlow, &Pace::cpuMs), of(plotSlow, &Pace::cpuMs),
                of(plotSlow, &Pace::cpuMs) / of(bareSlow, &Pace::cpuMs));

    // Start-up, each in a fresh process, in turns.
    std::vector<double> bareStart, programStart, bareRss, programRss;
    for (int round = 0; round < 5; ++round) {
        const auto b = startupOf(true, size);
        const auto p = startupOf(false, size);
        bareStart.push_back(b.first);
        bareRss.push_back(b.second);
        programStart.push_back(p.first);
        programRss.push_back(p.second);
    }
    std::printf("start-up, fresh processes, medians of 5 in turns\n");
    std::printf("  to the first frame: bare viewer %.1f ms, the program %.1f ms (%.2f)\n", median(bareStart),
                median(programStart), median(programStart) / median(bareStart));
    std::printf("  peak resident: bare viewer %.1f MiB, the program %.1f MiB (%.2f)\n", median(bareRss),
                median(programRss), median(programRss) / median(bareRss));
    return 0;
}

} // namespace userwait

// Twenty actions, each to all it shows, for callgrind to count
// (bench/count-instructions --frames).
extern "C" __attribute__((noinline)) void countedActions(userwait::ActionTimer* timer,
                                                         const std::function<void(int)>& action, int count)
{
    for (int i = 0; i < count; ++i)
        timer->time([&] { action(i); });
}

namespace userwait {

// One row of the figures above, counted: bare, start-up, heaviest,
// cursor step or point moved.
int countFramesChild(const QString& row)
{
    if (row == QLatin1String("bare")) {
        BareViewer bare;
        bare.resize(qEnvironmentVariableIntValue("QUILLMARK_BENCH_WIDTH"),
                    qEnvironmentVariableIntValue("QUILLMARK_BENCH_HEIGHT"));
        bare.show();
        if (!QTest::qWaitForWindowExposed(&bare))
            return 1;
        runFor(500);
        ActionTimer timer(&bare, {}, 500);
        countedActions(&timer, [&](int) { bare.update(); }, 20);
        return 0;
    }
    MainWindow window;
    if (!showProgram(window))
        return 1;
    if (row != QLatin1String("start-up"))
        heaviestScene(*window.form());
    const bool plot = row == QLatin1String("cursor step") || row == QLatin1String("point moved");
    if (plot) {
        window.plotAction->trigger();
        if (!QTest::qWaitFor([&] { return window.plot()->isVisible(); }))
            return 1;
    }
    runFor(500);
    std::printf("view %dx%d\n", window.viewer()->width(), window.viewer()->height());
    ActionTimer timer(window.viewer(), plot ? chartsOf(window) : QList<QWidget*>(), 500);
    SelectableThing* point = window.viewer()->controlPoints[1];
    const qglviewer::Vec from = point->worldPosition();
    if (row == QLatin1String("cursor step"))
        countedActions(&timer, [&](int) { window.stepCursor(); }, 20);
    else if (row == QLatin1String("point moved"))
        countedActions(&timer, [&](int i) {
            point->pointFrame.setPosition(from + qglviewer::Vec(0.0, 1e-3 * (i + 1), 0.0));
            window.viewer()->update();
        }, 20);
    else
        countedActions(&timer, [&](int) { window.viewer()->update(); }, 20);
    return 0;
}

} // namespace userwait

// Writing the heaviest scene as a vector figure of the default --render
// size, each format: milliseconds (median of five) and the file's size;
// with every object of the Trihedron menu on too, whose translucent planes
// turn off the occlusion culling and are drawn in quarters.
int vectorFigures()
{
    ViewerInterface form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitFor([&] { return form.JViewer2->controlPoints[0] != nullptr; }))
        return 1;
    heaviestScene(form);
    JViewer* viewer = form.JViewer2;
    const QSize size(1200, 800);
    std::printf("\nvector figure of the heaviest scene, %dx%d points: ms (median of 5), size\n", size.width(),
                size.height());
    for (const bool trihedron : {false, true}) {
        for (int i = 0; i < JViewer::kTrihedronParts; ++i)
            viewer->setTrihedronPartShown(JViewer::TrihedronPart(i), trihedron);
        const struct {
            VectorFormat format;
            const char* name;
        } formats[] = {{VectorFormat::Svg, "SVG"}, {VectorFormat::Pdf, "PDF"}, {VectorFormat::Eps, "EPS"},
                       {VectorFormat::Tikz, "TikZ"}};
        for (const auto& f : formats) {
            std::vector<double> ms;
            qsizetype bytes = 0;
            for (int round = 0; round < 5; ++round) {
                QElapsedTimer timer;
                timer.start();
                QString why;
                bytes = viewer->renderVectorPicture(size, f.format, false, true, &why).size();
                ms.push_back(timer.nsecsElapsed() / 1e6);
            }
            std::printf("  %-34s %-5s %8.1f ms %8.2f MB\n", trihedron ? "every trihedron object on" : "as it is", f.name,
                        median(ms), bytes / 1e6);
        }
    }
    return 0;
}

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(QStringLiteral("--startup")))
        return startupChild(sinceStart);
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--count"))
        return countChild(arguments.at(2));
    // What a user waits for: start-up children, and the section alone.
    if (arguments.size() == 4
        && (arguments.at(1) == QLatin1String("--startup-bare") || arguments.at(1) == QLatin1String("--startup-window")))
        return userwait::startupChild(sinceStart, arguments.at(1) == QLatin1String("--startup-bare"),
                                      QSize(arguments.at(2).toInt(), arguments.at(3).toInt()));
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--count-frames"))
        return userwait::countFramesChild(arguments.at(2));
    if (arguments.contains(QStringLiteral("--user-wait")))
        return userwait::figures(300);
    if (arguments.contains(QStringLiteral("--figures")))
        return vectorFigures();

    const int count = 200;
    std::printf("Quillmark benchmark: medians over %d repaints%s\n\n", count,
                qEnvironmentVariableIsSet("LIBGL_ALWAYS_SOFTWARE") ? ", software rendering" : "");

    // Three windows of the default size, painted in turn, frame after frame,
    // so that whatever else the machine does weighs on all of them alike.
    ViewerInterface emptyForm;
    auto* empty = new EmptyScene(emptyForm.Frame3);
    emptyForm.Frame3Layout->replaceWidget(emptyForm.JViewer2, empty);
    emptyForm.JViewer2->hide();
    ViewerInterface startForm;
    ViewerInterface heavyForm;
    JViewer* const viewers[] = {empty, startForm.JViewer2, heavyForm.JViewer2};
    for (ViewerInterface* form : {&emptyForm, &startForm, &heavyForm}) {
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return 1;
    }
    for (JViewer* viewer : viewers) {
        if (!QTest::qWaitFor([viewer] { return viewer->controlPoints[0] != nullptr; }))
            return 1;
    }
    heaviestScene(heavyForm);
    JViewer* viewer = startForm.JViewer2;
    std::printf("viewer %dx%d, empty scene %dx%d\n", viewer->width(), viewer->height(), empty->width(),
                empty->height());

    FrameTimer emptyTimer(empty);
    FrameTimer startTimer(startForm.JViewer2);
    FrameTimer heavyTimer(heavyForm.JViewer2);
    FrameTimer startDragTimer(startForm.JViewer2);
    FrameTimer heavyDragTimer(heavyForm.JViewer2);
    // A drag of the alpha slider's handle: each position reported twice.
    auto drag = [](ViewerInterface& form, int i) {
        form.Slider1->setSliderDown(true);
        form.Slider1->setSliderPosition((i * 7) % 201);
        form.Slider1->setSliderDown(false);
    };
    std::vector<FrameTimer*> timers = {&emptyTimer, &startTimer, &heavyTimer, &startDragTimer, &heavyDragTimer};
    std::vector<double> grabs[3];
    for (int i = 0; i < count + 10; ++i) {
        if (i == 10) {
            for (FrameTimer* t : timers)
                t->clear();
            for (auto& g : grabs)
                g.clear();
        }
        // Only the timer whose frame is due records it.
        for (FrameTimer* t : timers)
            t->enabled = false;
        auto run = [&](FrameTimer& t, const std::function<void()>& change) {
            t.enabled = true;
            t.run(change);
            t.enabled = false;
        };
        run(emptyTimer, [&] { empty->update(); });
        run(startTimer, [&] { startForm.JViewer2->update(); });
        run(heavyTimer, [&] { heavyForm.JViewer2->update(); });
        run(startDragTimer, [&] { drag(startForm, i); });
        run(heavyDragTimer, [&] { drag(heavyForm, i); });
        for (int k = 0; k < 3; ++k)
            grabs[k].push_back(grabMs(viewers[k]));
    }
    const Figures emptyScene = figuresOf(emptyTimer, grabs[0]);
    const Figures startScene = figuresOf(startTimer, grabs[1]);
    const Figures heavyScene = figuresOf(heavyTimer, grabs[2]);
    const Figures startDrag = figuresOf(startDragTimer);
    const Figures heavyDrag = figuresOf(heavyDragTimer);

    std::printf("\nrepaint of the viewer, ms (ratio to the empty scene)\n");
    std::printf("  paint: the library's paintGL, rendering finished\n");
    std::printf("  cpu:   processor time the paint took, every rendering thread included\n");
    std::printf("  grab:  grabFramebuffer(), the synchronous repaint, read back\n");
    std::printf("  frame: from the repaint request to the window's swap\n");
    std::printf("  %-28s %16s %16s %16s %16s\n", "", "paint", "cpu", "grab", "frame");
    auto line = [&](const char* name, const Figures& f) {
        std::printf("  %-28s %8.3f (%5.2f)", name, f.paintMs, f.paintMs / emptyScene.paintMs);
        std::printf(" %8.3f (%5.2f)", f.cpuMs, f.cpuMs / emptyScene.cpuMs);
        if (f.grabMs > 0.0)
            std::printf(" %8.3f (%5.2f)", f.grabMs, f.grabMs / emptyScene.grabMs);
        else
            std::printf(" %16s", "");
        std::printf(" %8.3f (%5.2f)\n", f.frameMs, f.frameMs / emptyScene.frameMs);
    };
    line("empty scene", emptyScene);
    line("start-up scene", startScene);
    line("heaviest scene", heavyScene);
    std::printf("alpha slider drag, a frame per position (reported twice)\n");
    line("start-up scene", startDrag);
    line("heaviest scene", heavyDrag);

    std::printf("\nevaluation, ns\n");
    const char* curves[] = {"Sine Wave", "Loop", "Spiral", "Helix"};
    for (int curve = 1; curve <= 4; ++curve) {
        viewer->curveType = curve;
        const double ns = nanosecondsPer(200000, [&](int n) {
            double acc = 0.0;
            for (int i = 0; i < n; ++i)
                acc += viewer->curvePoint(i * 1e-5).x;
            sink = acc;
        });
        std::printf("  curvePoint, %-9s %8.1f\n", curves[curve - 1], ns);
    }
    const double frenetNs = nanosecondsPer(20000, [&](int n) {
        double acc = 0.0;
        for (int i = 0; i < n; ++i) {
            const double t = (i % 1000) * 1e-3;
            const geometry::FrenetBase base = viewer->baseAt(t);
            const geometry::CircleSpec circle = geometry::osculatingCircle(base, float(1.0 / base.curvature));
            acc += geometry::circleStrip(circle.centre, circle.axis, 500).size();
        }
        sink = acc;
    });
    std::printf("  Frenet step (five samples, base, circle of 500) %8.1f\n", frenetNs);
    // Compiling an own curve (read, differentiated three times, compiled,
    // checked at 1001 points): the editor's examples.
    {
        const geometry::FormulaSpec examples[] = {
            {QStringLiteral("0.4*t"), QStringLiteral("0.4*t^2"), QStringLiteral("0.4*t^3"), QStringLiteral("-1"),
             QStringLiteral("1")},
            {QStringLiteral("0.2*(1 + cos(t))"), QStringLiteral("0.2*sin(t)"), QStringLiteral("0.4*sin(t/2)"),
             QStringLiteral("-2*pi"), QStringLiteral("2*pi")},
            {QStringLiteral("0.1*(sin(t) + 2*sin(2*t))"), QStringLiteral("0.1*(cos(t) - 2*cos(2*t))"),
             QStringLiteral("-0.1*sin(3*t)"), QStringLiteral("0"), QStringLiteral("2*pi")},
            {QStringLiteral("Ax + (Bx - Ax)*t + 0.2*t*cos(12*pi*t)"), QStringLiteral("Ay + (By - Ay)*t"),
             QStringLiteral("Az + (Bz - Az)*t + 0.2*t*sin(12*pi*t)"), QStringLiteral("0"), QStringLiteral("1")},
        };
        const qglviewer::Vec a = geometry::startPosition(0), b = geometry::startPosition(1);
        std::printf("  compiling an own curve, microseconds:");
        for (const geometry::FormulaSpec& example : examples) {
            const double ns = nanosecondsPer(40, [&](int n) {
                for (int i = 0; i < n; ++i)
                    sink = geometry::FormulaCurve::compile(example, a, b, nullptr) ? 1.0 : 0.0;
            });
            std::printf(" %.0f", ns / 1000.0);
        }
        std::printf("\n");
    }
    // A curve from its curvature and torsion at L = 100: read, kappa
    // differentiated, checked at 1001 points and integrated (Apply's work),
    // and then a point of it (the step that holds it taken again).
    {
        struct Example {
            const char* name;
            const char* kappa;
            const char* tau;
            bool signedCurvature;
        };
        const Example examples[] = {
            {"circle", "1", "0", false},
            {"helix", "1", "0.5", false},
            {"clothoid", "s", "0", true},
            {"constant torsion", "0.5 + 0.1*s", "1", false},
            {"1 + 0.5 sin(s), 0.3", "1 + 0.5*sin(s)", "0.3", false},
            {"sphere", "1/(0.5 + 0.25*sin(s))", "0.25*cos(s)/sqrt(1 - (0.5 + 0.25*sin(s))^2)", false},
        };
        std::printf("  a curve from kappa and tau, L = 100: ms to compile and integrate (steps), us per point\n");
        for (const Example& example : examples) {
            geometry::KappaTauSpec typed;
            typed.kappa = QString::fromLatin1(example.kappa);
            typed.tau = QString::fromLatin1(example.tau);
            typed.length = QStringLiteral("100");
            typed.signedCurvature = example.signedCurvature;
            std::shared_ptr<const geometry::KappaTauCurve> curve;
            const double ns = nanosecondsPer(3, [&](int n) {
                for (int i = 0; i < n; ++i)
                    curve = geometry::KappaTauCurve::compile(typed, nullptr);
            });
            if (!curve) {
                std::printf("    %-22s refused\n", example.name);
                continue;
            }
            const double pointNs = nanosecondsPer(20000, [&](int n) {
                double acc = 0.0;
                for (int i = 0; i < n; ++i)
                    acc += curve->pointAtCursor((i % 1000) * 1e-3).x;
                sink = acc;
            });
            std::printf("    %-22s %8.1f (%zu) %8.2f\n", example.name, ns / 1e6, curve->solution().steps(),
                        pointNs / 1000.0);
        }
    }
    // An own curve against the same curve written in C++: the trefoil.
    {
        const geometry::FormulaSpec trefoil{QStringLiteral("0.1*(sin(t) + 2*sin(2*t))"),
                                            QStringLiteral("0.1*(cos(t) - 2*cos(2*t))"), QStringLiteral("-0.1*sin(3*t)"),
                                            QStringLiteral("0"), QStringLiteral("2*pi")};
        const qglviewer::Vec a = geometry::startPosition(0), b = geometry::startPosition(1);
        const auto typed = geometry::FormulaCurve::compile(trefoil, a, b, nullptr);
        const double typedNs = nanosecondsPer(200000, [&](int n) {
            double acc = 0.0;
            for (int i = 0; i < n; ++i)
                acc += typed->pointAtCursor(i * 1e-5).x;
            sink = acc;
        });
        const double nativeNs = nanosecondsPer(200000, [&](int n) {
            double acc = 0.0;
            for (int i = 0; i < n; ++i) {
                const double t = 6.283185307179586 * (i * 1e-5);
                const qglviewer::Vec p(0.1 * (std::sin(t) + 2 * std::sin(2 * t)), 0.1 * (std::cos(t) - 2 * std::cos(2 * t)),
                            -0.1 * std::sin(3 * t));
                acc += p.x + 0.0 * (p.y + p.z);
            }
            sink = acc;
        });
        std::printf("  trefoil, typed %8.1f, in C++ %8.1f (%.2f)\n", typedNs, nativeNs, typedNs / nativeNs);
    }
    const double readoutNs = nanosecondsPer(2000, [&](int n) {
        double acc = 0.0;
        for (int i = 0; i < n; ++i)
            acc += geometry::readoutLines(viewer->localGeometryAt((i % 1000) * 1e-3)).size();
        sink = acc;
    });
    std::printf("  readout (estimate, exact values, text) %8.1f\n", readoutNs);

    // The animation's step: the cursor slider moved on by one, and the
    // repaint that shows it, against a bare repaint of the same scene.
    {
        std::vector<double> step, bare;
        for (int i = 0; i < count; ++i) {
            QElapsedTimer timer;
            timer.start();
            heavyForm.Slider1->setValue((heavyForm.Slider1->value() + 1) % 201);
            (void)heavyForm.JViewer2->grabFramebuffer();
            step.push_back(timer.nsecsElapsed() / 1e6);
            bare.push_back(grabMs(heavyForm.JViewer2));
        }
        std::printf("\nanimation step on the heaviest scene: %.3f ms, a repaint %.3f ms (%.2f)\n", median(step),
                    median(bare), median(step) / median(bare));
    }
    // The heaviest scene with the trefoil typed as the own curve, against
    // the heaviest built-in scene, repaint by repaint.
    {
        ViewerInterface ownForm;
        ownForm.show();
        if (!QTest::qWaitForWindowExposed(&ownForm)
            || !QTest::qWaitFor([&] { return ownForm.JViewer2->controlPoints[0] != nullptr; }))
            return 1;
        heaviestScene(ownForm);
        const geometry::FormulaSpec trefoil{QStringLiteral("0.1*(sin(t) + 2*sin(2*t))"),
                                            QStringLiteral("0.1*(cos(t) - 2*cos(2*t))"), QStringLiteral("-0.1*sin(3*t)"),
                                            QStringLiteral("0"), QStringLiteral("2*pi")};
        ownForm.JViewer2->showOwnCurve(geometry::FormulaCurve::compile(
            trefoil, ownForm.JViewer2->controlPoints[0]->worldPosition(),
            ownForm.JViewer2->controlPoints[1]->worldPosition(), nullptr));
        std::vector<double> own, builtIn;
        for (int i = 0; i < count; ++i) {
            own.push_back(grabMs(ownForm.JViewer2));
            builtIn.push_back(grabMs(heavyForm.JViewer2));
        }
        std::printf("heaviest scene with the trefoil typed: %.3f ms, with the helix %.3f ms (%.2f)\n", median(own),
                    median(builtIn), median(own) / median(builtIn));
    }
    // The frames along the curve (the minimising frame, the twist angle,
    // the spherical images, the totals with their quadrature), built once
    // for each curve the viewer shows: for the heaviest scene's helix and
    // for the trefoil typed as an own curve.
    {
        const std::shared_ptr<const geometry::Curve> helix = heavyForm.JViewer2->currentCurve();
        const geometry::FormulaSpec trefoil{QStringLiteral("0.1*(sin(t) + 2*sin(2*t))"),
                                            QStringLiteral("0.1*(cos(t) - 2*cos(2*t))"), QStringLiteral("-0.1*sin(3*t)"),
                                            QStringLiteral("0"), QStringLiteral("2*pi")};
        const auto typed = geometry::FormulaCurve::compile(trefoil, geometry::startPosition(0),
                                                           geometry::startPosition(1), nullptr);
        auto buildMs = [](const geometry::Curve& curve) {
            return nanosecondsPer(3, [&](int n) {
                       for (int i = 0; i < n; ++i)
                           sink = geometry::curveFrames(curve, geometry::kPolylineSteps).totalCurvature.exact;
                   })
                   / 1e6;
        };
        std::printf("frames along the curve (%d points), a build: heaviest scene's helix %.2f ms, the trefoil typed "
                    "%.2f ms\n",
                    geometry::kPolylineSteps, buildMs(*helix), buildMs(*typed));
    }
    // The round trip through kappa and tau (Curve > Rebuild From Kappa and
    // Tau), built once for each curve the viewer shows: the start helix,
    // the Sine Wave through its inflections and the trefoil typed.
    {
        const geometry::Vec a = geometry::startPosition(0), b = geometry::startPosition(1);
        const geometry::FormulaSpec trefoil{QStringLiteral("0.1*(sin(t) + 2*sin(2*t))"),
                                            QStringLiteral("0.1*(cos(t) - 2*cos(2*t))"), QStringLiteral("-0.1*sin(3*t)"),
                                            QStringLiteral("0"), QStringLiteral("2*pi")};
        const std::shared_ptr<const geometry::Curve> curves[] = {
            std::make_shared<geometry::Helix>(a, b, 0.1, 10.0), std::make_shared<geometry::SineWave>(a, b),
            geometry::FormulaCurve::compile(trefoil, a, b, nullptr)};
        double ms[3] = {0.0, 0.0, 0.0};
        for (int k = 0; k < 3; ++k)
            ms[k] = nanosecondsPer(3, [&](int n) {
                        for (int i = 0; i < n; ++i)
                            sink = geometry::roundTrip(curves[k]).largestDistance;
                    })
                    / 1e6;
        std::printf("round trip through kappa and tau (%d points), a build: start helix %.2f ms, sine wave %.2f ms, "
                    "the trefoil typed %.2f ms\n",
                    geometry::kPolylineSteps, ms[0], ms[1], ms[2]);
    }
    // The plot's update for a moved control point: its 1000 samples.
    {
        CurvaturePlot plot(heavyForm.JViewer2);
        plot.show();
        if (!QTest::qWaitForWindowExposed(&plot))
            return 1;
        std::vector<double> updates;
        for (int i = 0; i < 20; ++i) {
            heavyForm.JViewer2->controlPoints[1]->pointFrame.setPosition(qglviewer::Vec(0.0, 0.3 + 1e-3 * i, 0.0));
            QElapsedTimer timer;
            timer.start();
            plot.refresh();
            updates.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::vector<double> sampling;
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer timer;
            timer.start();
            sink = sink + heavyForm.JViewer2->geometryAlongCurve(CurvaturePlot::kSamples).size();
            sampling.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("curvature and torsion plot, update for a moved control point: %.2f ms (sampling %.2f ms)\n",
                    median(updates), median(sampling));
    }

    // A fresh process, in a folder with no state file, and in one with the
    // largest file the state file's limits accept: just under 1 MB, with
    // as many elements as allowed, most of them camera key frames, which
    // the library does the most work for.
    auto startup = [](const QString& folder) {
        QProcess child;
        child.setWorkingDirectory(folder);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup")});
        child.waitForFinished(20000);
        QMap<QByteArray, double> figures;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 2)
                figures[words[0]] = words[1].toDouble();
        }
        return figures;
    };
    QTemporaryDir bare;
    QTemporaryDir largest;
    {
        QByteArray xml = "<!DOCTYPE QGLViewer>\n<QGLViewer version=\"2.8.0\">\n <Camera>\n"
                         "  <KeyFrameInterpolator index=\"1\" loop=\"false\" interpolationTime=\"0\">\n";
        const int frames = (statefile::kMaxElements - 4) / 3;
        const int padding = int(statefile::kMaxBytes / frames) - 200;
        for (int k = 0; k < frames; ++k)
            xml += "   <KeyFrame time=\"" + QByteArray::number(k) + "\" note=\"" + QByteArray(padding, 'x')
                   + "\"><position x=\"0\" y=\"0\" z=\"" + QByteArray::number(2.0 + k * 1e-3)
                   + "\"/><orientation q0=\"0\" q1=\"0\" q2=\"0\" q3=\"1\"/></KeyFrame>\n";
        xml += "  </KeyFrameInterpolator>\n </Camera>\n</QGLViewer>\n";
        QFile file(largest.filePath(QStringLiteral("StateFile.xml")));
        file.open(QIODevice::WriteOnly);
        file.write(xml);
        std::printf("\nthe largest state file accepted: %lld bytes, %d key frames\n", qint64(xml.size()), frames);
    }
    // The same size, each key frame with as many attributes as an element
    // may have, most of them of the file's own: what the reader's and the
    // repair's work per attribute weighs.
    QTemporaryDir crowded;
    {
        QByteArray xml = "<!DOCTYPE QGLViewer>\n<QGLViewer version=\"2.8.0\">\n <Camera>\n"
                         "  <KeyFrameInterpolator index=\"1\" loop=\"false\" time=\"0\">\n";
        const int frames = (statefile::kMaxElements - 4) / 3;
        const int padding = (int(statefile::kMaxBytes / frames) - 200) / (statefile::kMaxAttributes - 1) - 8;
        for (int k = 0; k < frames; ++k) {
            xml += "   <KeyFrame time=\"" + QByteArray::number(k) + "\"";
            for (int a = 1; a < statefile::kMaxAttributes; ++a)
                xml += " n" + QByteArray::number(a) + "=\"" + QByteArray(padding, 'x') + "\"";
            xml += "><position x=\"0\" y=\"0\" z=\"" + QByteArray::number(2.0 + k * 1e-3)
                   + "\"/><orientation q0=\"0\" q1=\"0\" q2=\"0\" q3=\"1\"/></KeyFrame>\n";
        }
        xml += "  </KeyFrameInterpolator>\n </Camera>\n</QGLViewer>\n";
        QFile file(crowded.filePath(QStringLiteral("StateFile.xml")));
        file.open(QIODevice::WriteOnly);
        file.write(xml);
        std::printf("the same with %d attributes on each key frame: %lld bytes\n", statefile::kMaxAttributes,
                    qint64(xml.size()));
    }
    const auto none = startup(bare.path());
    const auto full = startup(largest.path());
    const auto most = startup(crowded.path());
    std::printf("\nstart-up (a fresh process)      no state file   largest file   ratio   most attributes   ratio\n");
    const std::pair<const char*, const char*> rows[] = {
        {"init", "  to \"Init\"                 ms"},
        {"frame", "  to the first frame        ms"},
        {"rss", "  peak resident            MiB"},
    };
    for (const auto& [key, label] : rows)
        std::printf("%s %12.1f %14.1f %8.2f %17.1f %7.2f\n", label, none.value(key), full.value(key),
                    none.value(key) > 0 ? full.value(key) / none.value(key) : 0.0, most.value(key),
                    none.value(key) > 0 ? most.value(key) / none.value(key) : 0.0);
    std::printf("  peak resident, this benchmark %.1f MiB\n", peakResidentMiB());
    if (vectorFigures() != 0)
        return 1;
    return userwait::figures(300);
}
