#include "viewer/jviewer.h"

#include "geometry/arclengthcurve.h"
#include "geometry/constants.h"
#include "geometry/curves.h"
#include "geometry/ramp.h"
#include "geometry/vecmath.h"
#include "points/glutshapes.h"
#include "points/selectablething.h"

#include <algorithm>

#include <QGLViewer/manipulatedFrame.h>

using geometry::kStep;
using qglviewer::Vec;

bool JViewer::CurveInputs::operator==(const CurveInputs& o) const
{
    return type == o.type && helixRadius == o.helixRadius && helixLoops == o.helixLoops
           && formulaVersion == o.formulaVersion && a == o.a && b == o.b;
}

std::shared_ptr<const geometry::Curve> JViewer::makeCurve(const Vec& a, const Vec& b) const
{
    switch (curveType) {
    case kOwnCurve:
        if (formula)
            return formula->withControlPoints(a, b);
        break;
    case kKappaTauCurve:
        if (kappaTau)
            return kappaTau;
        break;
    case 2:
        return std::make_shared<geometry::Loop>(a, b);
    case 3:
        return std::make_shared<geometry::Spiral>(a, b);
    case 4:
        return std::make_shared<geometry::Helix>(a, b, helixRadius, double(helixLoops));
    default:
        break;
    }
    return std::make_shared<geometry::SineWave>(a, b);
}

const std::shared_ptr<const geometry::Curve>& JViewer::currentCurve()
{
    // Before init() has made the control points, the curve stands where
    // they will start.
    const Vec a = controlPoints[0] != nullptr ? controlPoints[0]->worldPosition() : geometry::startPosition(0);
    const Vec b = controlPoints[1] != nullptr ? controlPoints[1]->worldPosition() : geometry::startPosition(1);
    CurveInputs inputs;
    inputs.type = curveType;
    if (curveType == 4) {
        inputs.helixRadius = helixRadius;
        inputs.helixLoops = helixLoops;
    }
    if (curveType == kOwnCurve || curveType == kKappaTauCurve)
        inputs.formulaVersion = formulaVersion;
    // A curve from kappa and tau does not follow the control points: a
    // drag of one leaves it, and all that is built on it, as it is.
    if (curveType != kKappaTauCurve) {
        inputs.a = a;
        inputs.b = b;
    }
    const bool baseChanged = !shownBase || !(inputs == shownInputs);
    if (baseChanged) {
        shownBase = makeCurve(a, b);
        shownInputs = inputs;
    }
    const bool inS = arcLengthOn && !shownBase->parameter().arcLength && geometry::ArcLengthCurve::possible(*shownBase);
    if (!baseChanged && shownCurve && inS == shownInArcLength)
        return shownCurve;
    shownCurve = inS ? std::make_shared<geometry::ArcLengthCurve>(shownBase) : shownBase;
    shownInArcLength = inS;
    ++curveVersion;
    // Whoever follows the curve's shape (the plot) hears of it once the
    // event loop turns: a drag moves the points at every repaint, and many
    // changes in one turn are one signal.
    if (!curveChangePending) {
        curveChangePending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                curveChangePending = false;
                Q_EMIT curveChanged();
            },
            Qt::QueuedConnection);
    }
    return shownCurve;
}

const std::shared_ptr<const geometry::Curve>& JViewer::ownParameterCurve()
{
    currentCurve();
    return shownBase;
}

bool JViewer::inArcLength()
{
    currentCurve();
    return shownInArcLength;
}

bool JViewer::arcLengthPossible()
{
    const geometry::Curve& base = *ownParameterCurve();
    return !base.parameter().arcLength && geometry::ArcLengthCurve::possible(base);
}

void JViewer::setArcLengthParameter(bool on)
{
    arcLengthOn = on;
    // Built now, so that the change is heard even before the next frame.
    const std::shared_ptr<const geometry::Curve> curve = currentCurve();
    updateGL();
    const geometry::Parameter& p = curve->parameter();
    Q_EMIT DisplayQstring(p.arcLength ? QStringLiteral("Parameter : s, length ") + QString::number(p.to, 'g', 6)
                                      : QStringLiteral("Parameter : ") + p.name);
}

Vec JViewer::curvePoint(double t)
{
    return currentCurve()->pointAtCursor(t);
}

geometry::Jet JViewer::curveJet(double t)
{
    return currentCurve()->jetAtCursor(t);
}

geometry::LocalGeometry JViewer::localGeometryAt(double t)
{
    return geometry::localGeometry(*currentCurve(), t, double(kStep));
}

const geometry::LocalGeometry& JViewer::cursorGeometry()
{
    const std::shared_ptr<const geometry::Curve> curve = currentCurve();
    if (cursorLocalVersion != curveVersion || cursorLocalAlpha != alpha) {
        cursorLocal = geometry::localGeometry(*curve, double(alpha), double(kStep));
        cursorLocalVersion = curveVersion;
        cursorLocalAlpha = alpha;
        ++cursorEstimates;
    }
    return cursorLocal;
}

std::vector<geometry::LocalGeometry> JViewer::geometryAlongCurve(int n)
{
    return geometry::alongCurve(*currentCurve(), n, double(kStep));
}

void JViewer::setRampColor(float t)
{
    const geometry::Rgb colour = geometry::rampColor(t, backgroundColor() == QColor(Qt::white));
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

    // The points may have followed the selection frame just now.
    const std::shared_ptr<const geometry::Curve> curve = currentCurve();

    glDisable(GL_LIGHTING);
    figureLineWidth(style.lineWidth * pixelScale());

    // The parameter accumulates in float and the test follows the step, so
    // the strip always starts at t = 0 and ends just short of t = 1.
    // Where the curve is not finite (an own formula outside its domain)
    // the strip breaks, and goes on where the curve does; it breaks too
    // where the curve knows of a gap between two finite samples (a pole
    // the strip's own samples step over), so that no line crosses it.
    // While the curve grows, it is drawn only as far as its tip.
    const float last = growingOn ? grown + 0.5f * kStep : 1.0f;
    bool inStrip = false;
    float t = 0.0f;
    float previous = t;
    do {
        const Vec point = curve->pointAtCursor(t);
        if (geometry::isFinite(point)) {
            if (inStrip && curve->breaksBetween(previous, t)) {
                glEnd();
                inStrip = false;
            }
            if (!inStrip)
                glBegin(GL_LINE_STRIP);
            inStrip = true;
            setRampColor(t);
            glVertex3dv(point);
        } else if (inStrip) {
            glEnd();
            inStrip = false;
        }
        previous = t;
        t += kStep;
    } while (t < 1.0f && t <= last);
    if (inStrip)
        glEnd();

    const Vec cursor = curve->pointAtCursor(alpha);
    if (geometry::isFinite(cursor)) {
        glPushMatrix();
        glTranslated(cursor.x, cursor.y, cursor.z);
        setRampColor(alpha);
        glut::wireCube(0.01);
        glPopMatrix();
    }

    // The samples around the cursor; the one at alpha is the cube's point.
    const Vec ahead = curve->pointAtCursor(double(alpha) + double(kStep));
    const Vec behind = curve->pointAtCursor(double(alpha) - double(kStep));

    // The Frenet ribbon unless the Frames menu hides it, and beside it the
    // rotation-minimising one where that is shown.
    if (frenetRibbonOn)
        drawTorsionRibbon();
    drawMinimisingRibbon();
    drawRoundTrip();
    drawFrenetAndCircle(ahead, cursor, behind);
    // After all that is opaque: the planes and the sphere let it show through.
    drawTrihedronObjects();
    figureSync();

    glPopMatrix();
}
