#include "viewer/jviewer.h"

#include "geometry/constants.h"
#include "geometry/ramp.h"
#include "geometry/vecmath.h"
#include "points/glutshapes.h"
#include "points/selectablething.h"

#include <algorithm>

#include <QGLViewer/manipulatedFrame.h>

using geometry::kStep;
using qglviewer::Vec;

Vec JViewer::curvePoint(double t)
{
    switch (curveType) {
    case kOwnCurve:
        if (formula)
            return formula->point(t, controlPoints[0]->worldPosition(), controlPoints[1]->worldPosition());
        return sineWavePoint(t);
    case 2:
        return loopPoint(t);
    case 3:
        return spiralPoint(t);
    case 4:
        return helixPoint(t, helixRadius, double(helixLoops));
    case 1:
    default:
        return sineWavePoint(t);
    }
}

geometry::Jet JViewer::curveJet(double t)
{
    const Vec a = controlPoints[0]->worldPosition();
    const Vec b = controlPoints[1]->worldPosition();
    switch (curveType) {
    case kOwnCurve:
        if (formula)
            return formula->jet(t, a, b);
        return geometry::sineWaveJet(a, b, t);
    case 2:
        return geometry::loopJet(a, b, t);
    case 3:
        return geometry::spiralJet(a, b, t);
    case 4:
        return geometry::helixJet(a, b, t, helixRadius, double(helixLoops));
    case 1:
    default:
        return geometry::sineWaveJet(a, b, t);
    }
}

double JViewer::curveScale()
{
    const Vec a = controlPoints[0]->worldPosition();
    const Vec b = controlPoints[1]->worldPosition();
    return std::max({0.1, helixRadius, (b - a).norm(), a.norm(), b.norm()});
}

geometry::LocalGeometry JViewer::localGeometryAt(double t)
{
    return geometry::localGeometry([this](double s) { return curvePoint(s); },
                                   [this](double s) { return curveJet(s); }, t, double(kStep), curveScale());
}

std::vector<geometry::LocalGeometry> JViewer::geometryAlongCurve(int n)
{
    return geometry::alongCurve([this](double s) { return curvePoint(s); }, [this](double s) { return curveJet(s); },
                                n, curveScale());
}

void JViewer::setRampColor(float t)
{
    const geometry::Rgb colour = geometry::rampColor(t);
    glColor3f(colour.r, colour.g, colour.b);
}

void JViewer::drawWithNames()
{
    // Shared by the repaint and the selection pass: drawing a point is also
    // what lets a selected one follow selectionFrame.
    controlPoints[0]->Draw(selectionFrame, 0);
    controlPoints[1]->Draw(selectionFrame, 0);
}

void JViewer::draw()
{
    glPushMatrix();

    // The points go first, before this pass changes any OpenGL state.
    drawWithNames();

    glDisable(GL_LIGHTING);
    glLineWidth(style.lineWidth * pixelScale());

    // The parameter accumulates in float and the test follows the step, so
    // the strip always starts at t = 0 and ends just short of t = 1.
    // Where the curve is not finite (an own formula outside its domain)
    // the strip breaks, and goes on where the curve does.
    bool inStrip = false;
    float t = 0.0f;
    do {
        const Vec point = curvePoint(t);
        if (geometry::isFinite(point)) {
            if (!inStrip)
                glBegin(GL_LINE_STRIP);
            inStrip = true;
            setRampColor(t);
            glVertex3dv(point);
        } else if (inStrip) {
            glEnd();
            inStrip = false;
        }
        t += kStep;
    } while (t < 1.0f);
    if (inStrip)
        glEnd();

    const Vec cursor = curvePoint(alpha);
    if (geometry::isFinite(cursor)) {
        glPushMatrix();
        glTranslated(cursor.x, cursor.y, cursor.z);
        setRampColor(alpha);
        glut::wireCube(0.01);
        glPopMatrix();
    }

    // The samples around the cursor; the one at alpha is the cube's point.
    const Vec ahead = curvePoint(double(alpha) + double(kStep));
    const Vec behind = curvePoint(double(alpha) - double(kStep));

    drawTorsionRibbon();
    drawFrenetAndCircle(ahead, cursor, behind);

    glPopMatrix();

    // Whoever follows the curve's shape (the plot) hears of a change once
    // it is on screen.
    const Vec a = controlPoints[0]->worldPosition();
    const Vec b = controlPoints[1]->worldPosition();
    const QVector<double> key{double(curveType), helixRadius, double(helixLoops), double(formulaVersion),
                              a.x, a.y, a.z, b.x, b.y, b.z};
    if (key != lastCurveKey) {
        lastCurveKey = key;
        QMetaObject::invokeMethod(this, &JViewer::curveChanged, Qt::QueuedConnection);
    }
}
