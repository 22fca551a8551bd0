// Starts the program's main window, sets a scene through its widgets and
// saves the window as a picture:
//
//     quillmark-screenshot out.png [Widget=value ...]
//
// A value is "click" for a button or check box, a number for a slider or a
// spin box (a slider is moved as if its handle were dragged there). The
// widgets are named as in the form: RadioButton3_2=click CheckBox3=click
// Slider4_2=20 Slider4=20 Slider1=60. On the viewer, drag=DX,DY is a left
// drag of the mouse by that many pixels (it turns the camera) and wheel=N
// turns the mouse wheel by N steps away from the user (negative: towards).
#include "app/viewerinterface.h"
#include "viewer/jviewer.h"

#include <QGLViewer/manipulatedCameraFrame.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <cstdio>

namespace {

bool apply(ViewerInterface& form, const QString& command)
{
    const int equals = command.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return false;
    const QString name = command.left(equals);
    const QString value = command.mid(equals + 1);
    JViewer* viewer = form.JViewer2;
    if (name == QLatin1String("drag")) {
        const QStringList d = value.split(QLatin1Char(','));
        if (d.size() != 2)
            return false;
        const QPoint from(viewer->width() / 2, viewer->height() / 2);
        const QPoint to = from + QPoint(d[0].toInt(), d[1].toInt());
        QTest::mousePress(viewer, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step) {
            const QPoint at = from + (to - from) * step / 10;
            QMouseEvent move(QEvent::MouseMove, at, viewer->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewer, &move);
        }
        QTest::mouseRelease(viewer, Qt::LeftButton, Qt::NoModifier, to);
        viewer->camera()->frame()->stopSpinning();
        return true;
    }
    if (name == QLatin1String("wheel")) {
        const QPoint at(viewer->width() / 2, viewer->height() / 2);
        QWheelEvent wheel(QPointF(at), QPointF(viewer->mapToGlobal(at)), QPoint(), QPoint(0, 120 * value.toInt()),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer, &wheel);
        return true;
    }
    QWidget* widget = form.findChild<QWidget*>(name);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (value != QLatin1String("click"))
            return false;
        button->click();
        return true;
    }
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        return false;
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        slider->setSliderDown(true);
        slider->setSliderPosition(number);
        slider->setSliderDown(false);
        return true;
    }
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        spin->setValue(number);
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: quillmark-screenshot out.png [Widget=value ...]\n");
        return 2;
    }
    ViewerInterface form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    for (int i = 2; i < arguments.size(); ++i) {
        if (!apply(form, arguments.at(i))) {
            std::fprintf(stderr, "cannot apply %s\n", qPrintable(arguments.at(i)));
            return 2;
        }
    }
    const QImage picture = form.grab().toImage();
    if (picture.isNull() || !picture.save(arguments.at(1))) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
