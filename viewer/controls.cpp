// The viewer's reactions to the control panel and the keyboard, and its
// help text. Every slot stores its setting, asks for a repaint and then
// echoes the change on the status line.
#include "viewer/jviewer.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

QString real(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void JViewer::chooseCurve(bool on, int type)
{
    // The button that loses the choice reports too: only the one that
    // gains it changes the curve.
    if (!on)
        return;
    curveType = type;
    changed(QStringLiteral("S_ToggleCurve%1").arg(type));
}

void JViewer::S_ToggleCurve1(bool on)
{
    chooseCurve(on, 1);
}

void JViewer::S_ToggleCurve2(bool on)
{
    chooseCurve(on, 2);
}

void JViewer::S_ToggleCurve3(bool on)
{
    chooseCurve(on, 3);
}

void JViewer::S_ToggleCurve4(bool on)
{
    chooseCurve(on, 4);
}

void JViewer::S_SetAlpha(int value)
{
    alpha = float(value * 0.005);
    changed(QStringLiteral("Change Alpha : ") + real(alpha));
}

void JViewer::S_SetRadius(int value)
{
    radius = float((1.0 - value * 0.00125) * 0.7);
    changed(QStringLiteral("S_SetRadius : ") + real(radius));
}

void JViewer::S_SetHR(int value)
{
    helixRadius = value * 0.01;
    changed(QStringLiteral("S_SetHR : ") + real(helixRadius));
}

void JViewer::S_SetHNL(int value)
{
    helixLoops = value;
    changed(QStringLiteral("S_SetHNL : ") + QString::number(value, 10));
}

void JViewer::S_ToggleCalculateRadius()
{
    calculateRadius = !calculateRadius;
    changed(QStringLiteral("S_ToggleCalculateRadius"));
}

void JViewer::S_ToggleDrawVectors()
{
    drawVectors = !drawVectors;
    changed(QStringLiteral("S_ToggleDrawVectors"));
}

void JViewer::S_ToggleDrawCircle()
{
    drawCircle = !drawCircle;
    changed(QStringLiteral("S_ToggleDrawCircle"));
}

void JViewer::S_SetTorsionLength(int value)
{
    ribbonLength = value * 0.05;
    changed(QStringLiteral("S_SetTorsionLength : ") + real(ribbonLength));
}

void JViewer::S_SetTorsionWidth(int value)
{
    ribbonWidth = value * 0.005;
    changed(QStringLiteral("S_SetTorsionWidth : ") + real(ribbonWidth));
}

void JViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F) {
        // Control alone, with no other modifier and no mouse button held.
        const bool controlOnly = event->modifiers() == Qt::ControlModifier
                                 && QGuiApplication::mouseButtons() == Qt::NoButton;
        if (controlOnly)
            setFullScreen(!isFullScreen());
        updateGL();
    }
    // The library's own bindings see every key, F included.
    QGLViewer::keyPressEvent(event);
}

QString JViewer::helpString() const
{
    QString text = QStringLiteral("<h1>Quillmark</h1>");
    text += QStringLiteral("<h2>General mouse manipulation</h2>");
    text += QStringLiteral("<b>hold mouse right</b> translates view point<br>");
    text += QStringLiteral("<b>hold mouse left</b> rotates view point around world center (disabled in 2D mode)<br>");
    text += QStringLiteral("<b>Shift + left clic</b> Selects/unselects Control points<br>");
    text += QStringLiteral("Multiple selections are allowed<br>");
    text += QStringLiteral("Shift + clic in empty space unselects all<br>");
    text += QStringLiteral("<b>Ctrl key + hold mouse right</b> translates selection<br>");
    text += QStringLiteral("<b>Ctrl key + hold mouse left</b> rotates selection around selection center (disabled in 2D mode)<br><br>");
    text += QStringLiteral("<b>Mouse wheel up</b>unzooms<br>");
    text += QStringLiteral("<b>Mouse wheel down</b>zooms<br><br>");
    text += QStringLiteral("<h2>Interface elements</h2>");
    text += QStringLiteral("<b>Pick Curve</b> picks a curve<br>");
    text += QStringLiteral("The 3D helix curve may be parameterised to visualise the influence of these parameters (radius, number of loops) on osculating circle and torsion.<br>");
    text += QStringLiteral("<b>Osc Circle and Frenet</b> Toggle the display of the osculating circle and Frenet base.<br>");
    text += QStringLiteral("Calculate Radius uses the calculated value to build the osculating circle, rather than the value controled by the vertical slider<br>");
    text += QStringLiteral("<b>Torsion</b> toggles the display of a ribbon showing curve torsion.<br>");
    text += QStringLiteral("Increase the length and width of this ribbon to visualise it.<br>");
    text += QStringLiteral("<b>Force 2D</b> projects all points on the Z=0 plane<br>");
    text += QStringLiteral("<b>       </b> makes camera orthographic<br>");
    text += QStringLiteral("<b>       </b> forbids camera rotations<br>");
    text += QStringLiteral("<b>       </b> forbids manipulated frame rotations<br>");
    text += QStringLiteral("<b>Help</b> :)<br><br>");
    text += QStringLiteral("<h2>Key elements</h2>");
    text += QStringLiteral("<b>A key</b> toggles display of world axes<br>");
    text += QStringLiteral("<b>G key</b> toggles display of reference grid<br>");
    text += QStringLiteral("<b>Z key</b> switches to ZBuffer display<br>");
    text += QStringLiteral("<b>Ctrl + F key</b> toggles full screen<br>");
    text += QStringLiteral("<b>H key</b> opens help window<br><br><br><br>");
    text += QStringLiteral("<i>Quillmark was written by its developers for students of curves and their teachers.</i>");
    return text;
}
