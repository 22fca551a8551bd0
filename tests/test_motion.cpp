// The numbers in the view and the cursor in motion, in the program's
// window: the readout drawn and switched, the animation driven by real
// keys, and the curvature and torsion plot.
#include "support/glprobe.h"
#include "support/plotlabels.h"
#include "support/input.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "app/curvatureplot.h"
#include "geometry/arclengthcurve.h"
#include "geometry/constants.h"
#include "geometry/formulacurve.h"
#include "geometry/frenet.h"
#include "geometry/localgeometry.h"
#include "geometry/readout.h"
#include "points/selectablething.h"

#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QGLViewer/manipulatedFrame.h>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QValueAxis>

#include <cmath>

namespace {

// Share of the readout's corner that differs from the background.
double cornerCoverage(JViewer* viewer)
{
    const QImage frame = viewer->grabFramebuffer();
    const double ratio = viewer->devicePixelRatioF();
    const QColor background = viewer->backgroundColor();
    int differ = 0, total = 0;
    for (int y = int(10 * ratio); y < int(60 * ratio); y += 2)
        for (int x = int(10 * ratio); x < int(200 * ratio); x += 2) {
            ++total;
            differ += QColor(frame.pixel(x, y)) != background ? 1 : 0;
        }
    return double(differ) / total;
}

} // namespace

class MotionTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void readoutIsDrawnAndFollowsItsSwitches();
    void readoutGoesIntoSavedPictures();
    void returnStartsAndStopsTheCursor();
    void theUserTakesOverTheSlider();
    void speedKeysChangeThePeriod();
    void plotFollowsTheCurveAndTheCursor();
    void plotRunsOverTheOwnParameterAndShowsAZeroTorsionFlat();
    void inArcLengthTheAnimationAndThePlotRunInS();
    void copyValuesPutsTheReadoutOnTheClipboard();
    void copyValuesHasTheRowsShown();
    void aSmallerCardLeavesNothingOfTheLargerOne();
    void copyValuesHasTheFramesRows();
    void plotShowsTheTwistAngleWhenAsked();
    void marksShowOnWhite();
    void anUnreliableCircleIsDashed();
    void plotAxesFitTheDock_data();
    void plotAxesFitTheDock();
    void threeChartsKeepTheirLabels_data();
    void threeChartsKeepTheirLabels();
};


void MotionTest::cleanup()
{
    viewer->stopAnimation();
    WindowFixture::cleanup();
}

void MotionTest::readoutIsDrawnAndFollowsItsSwitches()
{
    form->RadioButton3_2->click();
    QVERIFY(window->readoutAction->isChecked());
    QVERIFY(cornerCoverage(viewer) > 0.5);
    // View > Readout hides it; so does the library's text toggle.
    window->readoutAction->trigger();
    QVERIFY(!viewer->readoutShown());
    QCOMPARE(cornerCoverage(viewer), 0.0);
    window->readoutAction->trigger();
    QVERIFY(cornerCoverage(viewer) > 0.5);
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_Question, Qt::ShiftModifier);
    QVERIFY(!viewer->textIsEnabled());
    QCOMPARE(cornerCoverage(viewer), 0.0);
    QTest::keyClick(viewer, Qt::Key_Question, Qt::ShiftModifier);
    QVERIFY(cornerCoverage(viewer) > 0.5);
    // It follows the cursor and the curve, never left showing what was.
    auto corner = [this] { return viewer->grabFramebuffer().copy(0, 0, 300, 90); };
    const QImage here = corner();
    form->Slider1->setValue(form->Slider1->value() + 7);
    const QImage moved = corner();
    QVERIFY(moved != here);
    form->SpinBox1->setValue(3);
    QVERIFY(corner() != moved);
    // The pass still leaves its state as it found it, the readout drawn.
    QCOMPARE(glprobe::checkPass(viewer), QString());
}

void MotionTest::readoutGoesIntoSavedPictures()
{
    form->RadioButton3_2->click();
    const QImage picture = viewer->renderPicture(viewer->size() * 2, true);
    int dark = 0;
    for (int y = 20; y < 120; ++y)
        for (int x = 20; x < 400; ++x)
            dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
    QVERIFY2(dark > 200, qPrintable(QString::number(dark))); // text, at twice the size
    window->readoutAction->trigger();
    const QImage bare = viewer->renderPicture(viewer->size() * 2, true);
    QCOMPARE(QColor(bare.pixel(40, 40)), QColor(Qt::white));
}

void MotionTest::returnStartsAndStopsTheCursor()
{
    QSlider* cursor = form->Slider1;
    QCOMPARE(viewer->animationPeriod(), 40);
    QSignalSpy steps(viewer, &JViewer::animationStep);
    QSignalSpy frames(viewer, &QGLViewer::drawFinished);
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_Return);
    QVERIFY(viewer->animationIsStarted());
    QVERIFY(window->animateAction->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(steps.count() >= 8, 10000);
    QTest::keyClick(viewer, Qt::Key_Return);
    QVERIFY(!viewer->animationIsStarted());
    const int taken = steps.count();
    // One slider step per period, none missed or doubled, and the view
    // and the status line went along.
    QCOMPARE(cursor->value(), taken);
    QCOMPARE(double(viewer->alpha), double(float(taken * 0.005)));
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("Change Alpha : ") + QString::number(viewer->alpha, 'g', 6));
    // A frame for every step (and the one that asks for repaints beside).
    QTRY_VERIFY(frames.count() >= taken);
    QVERIFY2(frames.count() <= taken + 2, qPrintable(QStringLiteral("%1 frames for %2 steps").arg(frames.count()).arg(taken)));

    // At t = 1 it wraps to 0.
    cursor->setValue(cursor->maximum());
    window->stepCursor();
    QCOMPARE(cursor->value(), 0);
    QCOMPARE(viewer->alpha, 0.0f);
}

void MotionTest::theUserTakesOverTheSlider()
{
    QSlider* cursor = form->Slider1;
    QSignalSpy steps(viewer, &JViewer::animationStep);
    window->animateAction->trigger();
    QTRY_VERIFY(steps.count() >= 2);
    // The user drags the slider's handle away; the motion goes on from there.
    cursor->setFocus();
    QTest::keyClick(cursor, Qt::Key_End);
    const int before = steps.count();
    QCOMPARE(cursor->value(), cursor->maximum());
    QTRY_VERIFY(steps.count() >= before + 2);
    window->animateAction->trigger();
    QCOMPARE(cursor->value(), steps.count() - before - 1);
}

void MotionTest::speedKeysChangeThePeriod()
{
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_BracketRight);
    QCOMPARE(viewer->animationPeriod(), 20);
    QTest::keyClick(viewer, Qt::Key_BracketLeft);
    QTest::keyClick(viewer, Qt::Key_BracketLeft);
    QCOMPARE(viewer->animationPeriod(), 80);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(viewer, Qt::Key_BracketLeft);
    QCOMPARE(viewer->animationPeriod(), MainWindow::kSlowestPeriod);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(viewer, Qt::Key_BracketRight);
    QCOMPARE(viewer->animationPeriod(), MainWindow::kFastestPeriod);
    // The help lists them.
    QVERIFY(viewer->keyboardString().contains(QStringLiteral("moves the cursor faster")));
}

void MotionTest::plotFollowsTheCurveAndTheCursor()
{
    CurvaturePlot* plot = window->plot();
    QVERIFY(!plot->isVisible()); // it does not cover the view by default
    form->RadioButton3_2->click();
    window->plotAction->trigger();
    QVERIFY(plot->isVisible());
    QCOMPARE(plot->curvatureExact->count(), CurvaturePlot::kSamples + 1);
    QCOMPARE(plot->torsionEstimate->count(), CurvaturePlot::kSamples + 1);
    // The series against the helix' closed forms.
    const double r = 0.1, n = 10.0;
    const double c = 0.6 / (geometry::kTwoPi * n);
    for (int i : {0, 250, 731, 1000}) {
        QVERIFY(std::abs(plot->curvatureExact->at(i).y() - r / (r * r + c * c)) < 1e-9);
        QVERIFY(std::abs(plot->torsionExact->at(i).y() + c / (r * r + c * c)) < 1e-9);
        QVERIFY(std::abs(plot->curvatureEstimate->at(i).y() / plot->curvatureExact->at(i).y() - 1.0) < 1e-5);
    }
    // The marker stands at the cursor, at the exact value there, drawn
    // where the chart puts that value.
    form->Slider1->setValue(120);
    QVERIFY(plot->curvatureMarker->isVisible() && plot->torsionMarker->isVisible());
    QCOMPARE(plot->curvatureMarker->value().x(), 0.6);
    QCOMPARE(plot->curvatureMarker->value().y(), plot->curvatureExact->at(600).y());
    QCOMPARE(plot->torsionMarker->value().y(), plot->torsionExact->at(600).y());
    QtCharts::QChart* chart = plot->curvatureView->chart();
    const QPointF centre = plot->curvatureView->viewportTransform().map(
        chart->mapToScene(chart->mapToPosition(plot->curvatureExact->at(600), plot->curvatureExact)));
    QCOMPARE(plot->curvatureMarker->centre(), centre);
    QVERIFY(plot->curvatureMarker->geometry().contains(centre.toPoint()));
    // A setting or a moved control point samples the curve again, once.
    const int refreshes = plot->refreshCount();
    form->SpinBox1->setValue(20);
    QTRY_COMPARE(plot->refreshCount(), refreshes + 1);
    const double c20 = 0.6 / (geometry::kTwoPi * 20.0);
    QVERIFY(std::abs(plot->torsionExact->at(500).y() + c20 / (r * r + c20 * c20)) < 1e-9);
    SelectableThing* point = viewer->controlPoints[1];
    QTest::mouseClick(viewer, Qt::LeftButton, Qt::ShiftModifier, testsupport::pixelOf(viewer, point->worldPosition()));
    QVERIFY(point->selected);
    const QPoint from = testsupport::pixelOf(viewer, point->worldPosition());
    testsupport::drag(viewer, Qt::RightButton, Qt::ControlModifier, from, from + QPoint(0, -40));
    viewer->selectionFrame->stopSpinning();
    (void)viewer->grabFramebuffer(); // the repaint that shows the moved point
    QTRY_VERIFY(plot->refreshCount() >= refreshes + 2);
}

namespace {

// Shows an own curve, if it compiled.
bool showOwn(MainWindow* window, std::shared_ptr<const geometry::FormulaCurve> curve)
{
    if (!curve)
        return false;
    window->showOwnCurve(std::move(curve));
    return true;
}

} // namespace

void MotionTest::plotRunsOverTheOwnParameterAndShowsAZeroTorsionFlat()
{
    // The twisted cubic over [-1, 1]: the axis runs over t itself.
    QVERIFY(showOwn(window, geometry::FormulaCurve::compile(
        {QStringLiteral("t"), QStringLiteral("t^2"), QStringLiteral("t^3"), QStringLiteral("-1"), QStringLiteral("1")},
        viewer->controlPoints[0]->worldPosition(), viewer->controlPoints[1]->worldPosition(), nullptr)));
    window->plotAction->trigger();
    CurvaturePlot* plot = window->plot();
    QTRY_VERIFY(plot->refreshCount() > 0);
    QCOMPARE(plot->curvatureExact->at(0).x(), -1.0);
    QCOMPARE(plot->curvatureExact->at(500).x(), 0.0);
    QVERIFY(std::abs(plot->curvatureExact->at(500).y() - 2.0) < 1e-12);
    form->Slider1->setValue(100);
    QCOMPARE(plot->curvatureMarker->value(), plot->curvatureExact->at(500));
    // A plane curve tilted out of the axes' planes: its torsion is zero,
    // and the plot draws a flat zero, not its rounding blown up.
    form->RadioButton1->click();
    viewer->controlPoints[0]->pointFrame.setPosition(qglviewer::Vec(0.4, 0.2, 0.1));
    viewer->controlPoints[1]->pointFrame.setPosition(qglviewer::Vec(0.5, 0.1, 0.3));
    const int refreshes = plot->refreshCount();
    (void)viewer->grabFramebuffer();
    QTRY_VERIFY(plot->refreshCount() > refreshes);
    for (int i = 0; i < plot->torsionExact->count(); i += 97)
        QCOMPARE(plot->torsionExact->at(i).y(), 0.0);
    for (int i = 0; i < plot->torsionEstimate->count(); i += 97)
        QCOMPARE(plot->torsionEstimate->at(i).y(), 0.0);
    auto* axis = qobject_cast<QtCharts::QValueAxis*>(plot->torsionExact->attachedAxes().value(1));
    QVERIFY(axis != nullptr);
    QVERIFY2(axis->max() > 0.01, qPrintable(QString::number(axis->max())));
}

void MotionTest::inArcLengthTheAnimationAndThePlotRunInS()
{
    // The spiral, whose speed grows from nothing to its largest along t.
    window->curveActions[2]->trigger();
    window->plotAction->trigger();
    CurvaturePlot* plot = window->plot();
    QTRY_VERIFY(plot->refreshCount() > 0);
    const int refreshes = plot->refreshCount();
    window->arcLengthAction->trigger();
    QTRY_VERIFY(plot->refreshCount() > refreshes);
    const std::shared_ptr<const geometry::Curve> base = viewer->ownParameterCurve();
    const std::shared_ptr<const geometry::Curve> curve = viewer->currentCurve();
    const auto* arc = dynamic_cast<const geometry::ArcLengthCurve*>(curve.get());
    QVERIFY(arc != nullptr);
    const double length = base->arcLength().total();

    // The plot's axis runs over s, from 0 to the length, and each curvature
    // plotted is the base curve's at the point that far along.
    auto* axis = qobject_cast<QtCharts::QValueAxis*>(plot->curvatureExact->attachedAxes().value(0));
    QVERIFY(axis != nullptr);
    QCOMPARE(axis->titleText(), QStringLiteral("s"));
    QCOMPARE(plot->curvatureExact->at(0).x(), 0.0);
    QVERIFY(std::abs(plot->curvatureExact->at(plot->curvatureExact->count() - 1).x() - length) < 1e-12 * length);
    for (int i : {100, 400, 900}) {
        const QPointF plotted = plot->curvatureExact->at(i);
        QVERIFY(std::abs(plotted.x() - length * i / CurvaturePlot::kSamples) < 1e-12 * length);
        const double t = arc->baseParameter(plotted.x());
        const double kappa = geometry::exactGeometry(*base, t, 0.001).curvature;
        QVERIFY2(std::abs(plotted.y() / kappa - 1.0) < 1e-9, qPrintable(QString::number(i)));
    }

    // The animation steps the cursor by equal lengths along the curve.
    QVector<double> along;
    connect(viewer, &JViewer::cursorChanged, this, [&] {
        along << base->arcLength().at(arc->baseParameter(arc->parameter().at(double(viewer->alpha))));
    });
    window->animateAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(along.size() >= 8, 10000);
    window->animateAction->trigger();
    QCOMPARE(viewer->currentCurve(), curve);
    for (int i = 1; i < along.size(); ++i)
        QVERIFY2(std::abs(along[i] - along[i - 1] - length / 200.0) < 1e-6 * length,
                 qPrintable(QStringLiteral("step %1: %2 of %3").arg(i).arg(along[i] - along[i - 1]).arg(length / 200.0)));
    // (Where the steps are equal in t, they are not in s.)
    const double first = base->arcLength().at(0.005) - base->arcLength().at(0.0);
    const double later = base->arcLength().at(0.505) - base->arcLength().at(0.5);
    QVERIFY(later > 2.0 * first);
}

void MotionTest::copyValuesPutsTheReadoutOnTheClipboard()
{
    form->RadioButton3_2->click();
    QApplication::clipboard()->clear();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("t\t0.000"));
    QCOMPARE(lines[3].section(QLatin1Char('\t'), 0, 0), QStringLiteral("\u03c4"));
    QCOMPARE(lines[3].section(QLatin1Char('\t'), 2, 2), QStringLiteral("-0.946300"));
}

void MotionTest::aSmallerCardLeavesNothingOfTheLargerOne()
{
    // No added row, every row, none again: the small card is drawn from
    // the texture the large one filled, and the frame is the first one
    // again, pixel for pixel: the card neither squeezed nor with anything
    // of the large card left around it.
    form->RadioButton3_2->click();
    QVERIFY(testsupport::chooseReadoutRows(window, geometry::ReadoutRows()));
    const QImage before = viewer->grabFramebuffer();
    const QRect small = viewer->readoutRect();
    QVERIFY(testsupport::chooseReadoutRows(window, geometry::ReadoutRows::all()));
    (void)viewer->grabFramebuffer();
    const QRect large = viewer->readoutRect();
    QVERIFY2(small.height() < large.height() / 2,
             qPrintable(QStringLiteral("%1 and %2").arg(small.height()).arg(large.height())));
    QVERIFY(testsupport::chooseReadoutRows(window, geometry::ReadoutRows()));
    const QImage after = viewer->grabFramebuffer();
    QCOMPARE(viewer->readoutRect(), small);
    QCOMPARE(after.size(), before.size());
    int differing = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            differing += after.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
    QCOMPARE(differing, 0);
}

void MotionTest::copyValuesHasTheRowsShown()
{
    // The helix, three rows picked in the menu: the card grows by their
    // lines, and Ctrl+Shift+C copies them, each under the readout's name,
    // estimate, exact value and difference, in the card's order.
    form->RadioButton3_2->click();
    (void)viewer->grabFramebuffer();
    const QRect before = viewer->readoutRect();
    geometry::ReadoutRows rows;
    rows.set(geometry::ExtraRow::Binormal, true);
    rows.set(geometry::ExtraRow::ArcLength, true);
    rows.set(geometry::ExtraRow::Sphere, true);
    QVERIFY(testsupport::chooseReadoutRows(window, rows));
    (void)viewer->grabFramebuffer();
    QVERIFY2(viewer->readoutRect().height() > before.height() + 5 * QFontMetrics(viewer->font()).height() / 2,
             qPrintable(QStringLiteral("%1 to %2").arg(before.height()).arg(viewer->readoutRect().height())));
    QVERIFY(viewer->readoutText().join(QLatin1Char('\n')).contains(QStringLiteral("\nosculating sphere radius\n")));

    QApplication::clipboard()->clear();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[3].section(QLatin1Char('\t'), 2, 2), QStringLiteral("-0.946300"));
    const QStringList names{QStringLiteral("B"), QStringLiteral("s"), QStringLiteral("osculating sphere radius")};
    for (int i = 0; i < 3; ++i) {
        const QStringList cells = lines[4 + i].split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells[0], names[i]);
    }
    // C locale: a point for the decimals, commas between components.
    const QString binormal = lines[4].section(QLatin1Char('\t'), 2, 2);
    QVERIFY2(binormal.startsWith(QLatin1Char('(')) && binormal.count(QStringLiteral(", ")) == 2
                 && binormal.count(QLatin1Char('.')) == 3,
             qPrintable(binormal));
    QVERIFY2(lines[6].section(QLatin1Char('\t'), 2, 2).contains(QLatin1Char('.')), qPrintable(lines[6]));
    // At the helix's start the arc length is zero, and reads 0.
    QCOMPARE(lines[5].section(QLatin1Char('\t'), 1, 3), QStringLiteral("0\t0\t0"));

    // Off again in the menu: the readout as it was.
    QVERIFY(testsupport::chooseReadoutRows(window, geometry::ReadoutRows()));
    QApplication::clipboard()->clear();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 4);
}

namespace {

// The colour the picture shows nearest the curve's point at u: of the
// pixels within two of it, the one least like the background.
QColor colourAt(JViewer* viewer, const QImage& frame, double u, const QColor& background)
{
    const qglviewer::Vec p = viewer->camera()->projectedCoordinatesOf(viewer->curvePoint(u));
    const double scale = double(frame.width()) / viewer->width();
    QColor best = background;
    int farthest = -1;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QPoint at(int(p.x * scale) + dx, int(p.y * scale) + dy);
            if (!frame.rect().contains(at))
                continue;
            const QColor c = frame.pixelColor(at);
            const int d = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                          + std::abs(c.blue() - background.blue());
            if (d > farthest) {
                farthest = d;
                best = c;
            }
        }
    return best;
}

} // namespace

void MotionTest::copyValuesHasTheFramesRows()
{
    // The trefoil among the own-curve examples, the frames' four rows
    // picked in the menu: Ctrl+Shift+C copies them under their names, in
    // the C locale, and the sentences on the knot bound after them.
    QVERIFY(showOwn(window, geometry::FormulaCurve::compile(
        {QStringLiteral("0.1*(sin(t) + 2*sin(2*t))"), QStringLiteral("0.1*(cos(t) - 2*cos(2*t))"),
         QStringLiteral("-0.1*sin(3*t)"), QStringLiteral("0"), QStringLiteral("2*pi")},
        viewer->controlPoints[0]->worldPosition(), viewer->controlPoints[1]->worldPosition(), nullptr)));
    form->Slider1->setValue(20);
    geometry::ReadoutRows rows;
    for (geometry::ExtraRow row : {geometry::ExtraRow::TwistAngle, geometry::ExtraRow::TotalCurvature,
                                   geometry::ExtraRow::TotalTorsion, geometry::ExtraRow::Holonomy})
        rows.set(row, true);
    QVERIFY(testsupport::chooseReadoutRows(window, rows));
    QApplication::clipboard()->clear();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString text = QApplication::clipboard()->text();
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 10, qPrintable(text));
    const QStringList names{QStringLiteral("twist angle"), QStringLiteral("total curvature"),
                            QStringLiteral("total torsion"), QStringLiteral("holonomy")};
    for (int i = 0; i < 4; ++i) {
        const QStringList cells = lines[4 + i].split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells[0], names[i]);
        bool ok = false;
        cells[2].toDouble(&ok); // a point for the decimals
        QVERIFY2(ok, qPrintable(text));
    }
    QVERIFY2(lines[5].section(QLatin1Char('\t'), 2, 2).startsWith(QStringLiteral("13.950")), qPrintable(text));
    QVERIFY2(lines[7].section(QLatin1Char('\t'), 2, 2).startsWith(QStringLiteral("-2.2250")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\nA knot is allowed: the total curvature is 4.441\u03c0, above 4\u03c0")),
             qPrintable(text));
    // The card shows the same rows.
    QVERIFY(viewer->readoutText().join(QLatin1Char('\n')).contains(QStringLiteral("\ntotal curvature\n")));
}

void MotionTest::plotShowsTheTwistAngleWhenAsked()
{
    // The Sine Wave: plane, so the twist angle is 0 or pi, and N turns
    // over at its inflections, u = 1/4, 1/2 and 3/4, where the angle
    // jumps by pi, estimate and exact alike.
    form->RadioButton1->click();
    window->plotAction->trigger();
    CurvaturePlot* plot = window->plot();
    QTRY_VERIFY(plot->refreshCount() > 0);
    auto* box = plot->findChild<QCheckBox*>(QStringLiteral("twistAngleBox"));
    QVERIFY(box != nullptr && box->isVisible());
    QVERIFY(!box->isChecked() && !plot->twistView->isVisible()); // the plot as it was
    box->click();
    QTRY_VERIFY(plot->twistView->isVisible());
    for (QtCharts::QLineSeries* series : {plot->twistExact, plot->twistEstimate}) {
        QVERIFY2(series->count() > CurvaturePlot::kSamples / 2, qPrintable(QString::number(series->count())));
        // The end, where the curvature vanishes too, is no inflection:
        // what the angle does at the last point is left out.
        QVector<double> jumps;
        for (int i = 1; i < series->count() && series->at(i).x() < 1.0; ++i) {
            const double step = series->at(i).y() - series->at(i - 1).y();
            if (std::abs(step) > 1e-3) {
                QVERIFY2(std::abs(std::abs(step) - (geometry::kTwoPi / 2.0)) < 1e-6,
                         qPrintable(QStringLiteral("%1 at t = %2").arg(step).arg(series->at(i).x())));
                jumps << series->at(i).x();
            }
        }
        QCOMPARE(jumps.size(), 3);
        for (int k = 0; k < 3; ++k)
            QVERIFY2(std::abs(jumps[k] - 0.25 * (k + 1)) <= 0.0011, qPrintable(QString::number(jumps[k])));
    }
    // Its marker at the cursor, past the first inflection: pi.
    form->Slider1->setValue(60);
    QTRY_VERIFY(plot->twistMarker->isVisible());
    QCOMPARE(plot->twistMarker->value().x(), 0.3);
    QVERIFY(std::abs(plot->twistMarker->value().y() - (geometry::kTwoPi / 2.0)) < 1e-6);
    // Off again: the two charts as they were.
    box->click();
    QTRY_VERIFY(!plot->twistView->isVisible());
    QVERIFY(plot->curvatureView->isVisible() && plot->torsionView->isVisible());
}

void MotionTest::marksShowOnWhite()
{
    // The loop, its cursor away from the marks, the circle off.
    form->RadioButton2->click();
    form->CheckBox2_2->click();
    window->readoutAction->trigger();
    for (double u : {0.25, 0.5, 0.75}) {
        // Close up, so that the mark is several pixels long on any screen.
        viewer->camera()->fitSphere(viewer->curvePoint(u), 0.05);
        const QImage grey = viewer->grabFramebuffer();
        const QImage white = viewer->renderPicture(viewer->size() * viewer->devicePixelRatioF(), true);
        QVERIFY(!grey.isNull() && !white.isNull());
        // White on the viewer's grey, as the colour key has them ...
        QCOMPARE(colourAt(viewer, grey, u, viewer->backgroundColor()), QColor(Qt::white));
        // ... and a grey that shows on a white page.
        const QColor mark = colourAt(viewer, white, u, Qt::white);
        QVERIFY2(mark.lightness() < 200, qPrintable(mark.name()));
    }
}

void MotionTest::anUnreliableCircleIsDashed()
{
    // An ellipse gone round a hundred times: a step of the cursor is more
    // than half a radian along it, too far for the estimate at its ends.
    QVERIFY(showOwn(window, geometry::FormulaCurve::compile(
        {QStringLiteral("0.3*cos(600*t)"), QStringLiteral("0.15*sin(600*t)"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("1")},
        viewer->controlPoints[0]->worldPosition(), viewer->controlPoints[1]->worldPosition(), nullptr)));
    form->CheckBox7->click(); // the radius from the curvature
    form->Slider1->setValue(0);
    // How much of the drawn circle's length shows its colour.
    auto drawnShare = [this] {
        const geometry::FrenetBase& base = viewer->cursorGeometry().estimate;
        const geometry::CircleSpec circle = geometry::osculatingCircle(base, float(1.0 / base.curvature));
        const QImage frame = viewer->grabFramebuffer();
        const std::vector<qglviewer::Vec> strip = geometry::circleStrip(circle.centre, circle.axis, 500);
        int drawn = 0, seen = 0;
        for (std::size_t i = 0; i < strip.size(); i += 3) {
            const qglviewer::Vec p = viewer->camera()->projectedCoordinatesOf(strip[i]);
            const QPoint at(int(p.x * viewer->devicePixelRatioF()), int(p.y * viewer->devicePixelRatioF()));
            if (!frame.rect().contains(at))
                continue;
            ++seen;
            const QColor c = frame.pixelColor(at);
            drawn += c.red() > 150 && c.green() < 110 && c.blue() < 110 ? 1 : 0;
        }
        return seen > 50 ? double(drawn) / seen : -1.0;
    };
    QVERIFY(!geometry::estimateReliable(viewer->cursorGeometry()));
    const double dashed = drawnShare();
    // The readout says so, in words.
    QVERIFY(geometry::readoutLines(viewer->cursorGeometry()).join(QLatin1Char(' ')).contains(QStringLiteral("Unreliable")));
    // The same curve gone round once: the estimate holds, the circle is whole.
    QVERIFY(showOwn(window, geometry::FormulaCurve::compile(
        {QStringLiteral("0.3*cos(6*t)"), QStringLiteral("0.15*sin(6*t)"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("1")},
        viewer->controlPoints[0]->worldPosition(), viewer->controlPoints[1]->worldPosition(), nullptr)));
    QVERIFY(geometry::estimateReliable(viewer->cursorGeometry()));
    const double whole = drawnShare();
    qInfo("circle's colour along it: %.2f dashed, %.2f whole", dashed, whole);
    // Where the circle crosses the curve or leaves the view it shows less
    // of its colour; dashed, half of it is missing besides.
    QVERIFY(whole > 0.6);
    QVERIFY(dashed > 0.1 && dashed < 0.6 * whole);
}


void MotionTest::plotAxesFitTheDock_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("curve"); // 5, 6: own curves
    QTest::newRow("smallest, helix") << QSize(100, 100) << 4;
    QTest::newRow("smallest, sine wave") << QSize(100, 100) << 1;
    QTest::newRow("narrow and tall, spiral") << QSize(360, 700) << 3;
    QTest::newRow("wide and low, loop") << QSize(900, 380) << 2;
    QTest::newRow("large, helix") << QSize(1000, 900) << 4;
    QTest::newRow("middling, own curve") << QSize(520, 520) << 5;
    // A flat circle of radius 1/12: its torsion, zero, drawn over
    // [-0.6, 0.6], where ticks reckoned from -0.6 miss zero by a rounding.
    QTest::newRow("large, a flat circle") << QSize(1000, 900) << 6;
}

void MotionTest::plotAxesFitTheDock()
{
    QFETCH(QSize, size);
    QFETCH(int, curve);
    if (curve == 6) {
        QVERIFY(showOwn(window, geometry::FormulaCurve::compile(
            {QStringLiteral("cos(t)/12"), QStringLiteral("sin(t)/12"), QStringLiteral("0"), QStringLiteral("0"),
             QStringLiteral("6")},
            viewer->controlPoints[0]->worldPosition(), viewer->controlPoints[1]->worldPosition(), nullptr)));
    } else if (curve == 5) {
        QVERIFY(showOwn(window, geometry::FormulaCurve::compile(
            {QStringLiteral("cos(t)/5"), QStringLiteral("sin(t)/5"), QStringLiteral("t/20"), QStringLiteral("0"),
             QStringLiteral("6.3")},
            viewer->controlPoints[0]->worldPosition(), viewer->controlPoints[1]->worldPosition(), nullptr)));
    } else {
        QRadioButton* buttons[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3, form->RadioButton3_2};
        buttons[curve - 1]->click();
    }
    form->Slider1->setValue(70);
    window->plotAction->trigger();
    CurvaturePlot* plot = window->plot();
    testsupport::floatPlot(plot, size);
    QTRY_VERIFY(plot->refreshCount() > 0);
    // Every label whole, at round steps, as the charts lay them out.
    QTRY_VERIFY2(testsupport::plotLabelProblems(plot).isEmpty(),
                 qPrintable(testsupport::plotLabelProblems(plot).join(QLatin1Char('\n'))));
    // And the markers where the charts draw the values they stand at.
    QTRY_VERIFY(testsupport::markerError(plot->curvatureMarker, plot->curvatureView, plot->curvatureExact) <= 1.0);
    QTRY_VERIFY(testsupport::markerError(plot->torsionMarker, plot->torsionView, plot->torsionExact) <= 1.0);
    // Docked again, at whatever size the window gives it.
    plot->setFloating(false);
    QTRY_VERIFY2(testsupport::plotLabelProblems(plot).isEmpty(),
                 qPrintable(testsupport::plotLabelProblems(plot).join(QLatin1Char('\n'))));
    QTRY_VERIFY(testsupport::markerError(plot->curvatureMarker, plot->curvatureView, plot->curvatureExact) <= 1.0);
}

void MotionTest::threeChartsKeepTheirLabels_data()
{
    QTest::addColumn<bool>("floating");
    QTest::addColumn<bool>("sphere");
    QTest::newRow("floating at its least size") << true << false;
    QTest::newRow("docked, the window as it starts") << false << false;
    QTest::newRow("docked beside the spherical images") << false << true;
}

void MotionTest::threeChartsKeepTheirLabels()
{
    // With the twist angle chart on, each of the three charts still shows
    // its axes' labels whole, as the two charts do at the dock's least
    // size.
    QFETCH(bool, floating);
    QFETCH(bool, sphere);
    form->RadioButton3_2->click();
    form->Slider1->setValue(70);
    if (sphere)
        window->sphericalImagesAction->trigger();
    window->plotAction->trigger();
    CurvaturePlot* plot = window->plot();
    if (floating)
        testsupport::floatPlot(plot, QSize(100, 100));
    QTRY_VERIFY(plot->refreshCount() > 0);
    plot->setTwistShown(true);
    QTRY_VERIFY(plot->twistView->isVisible());
    if (floating)
        plot->resize(plot->minimumSizeHint());
    QTRY_VERIFY2(testsupport::plotLabelProblems(plot).isEmpty(),
                 qPrintable(testsupport::plotLabelProblems(plot).join(QLatin1Char('\n'))));
}

QUILLMARK_GUI_TEST_MAIN(MotionTest)
#include "test_motion.moc"
