// Frames along the curve beside Frenet's: what the viewer keeps of them
// for each curve.
#include "viewer/jviewer.h"

#include "geometry/arclength.h"
#include "geometry/constants.h"
#include "geometry/ribbon.h"
#include "geometry/trihedron.h"

const geometry::CurveFrames& JViewer::curveFrames()
{
    const std::shared_ptr<const geometry::Curve> curve = currentCurve();
    if (framesVersion == curveVersion)
        return framesAlong;
    framesVersion = curveVersion;
    ++framesBuilds;
    framesAlong = geometry::curveFrames(*curve, geometry::kPolylineSteps);
    return framesAlong;
}

// The Frames menu's objects in the picture: the rotation-minimising
// ribbon beside the torsion ribbon. The samples come from
// geometry/frames.h; this only draws them.

// Warm, and apart from the torsion ribbon's teal, the arrows' red, green
// and blue, the osculating circle's red and the trihedron's objects.
const float JViewer::kMinimisingRibbonColour[3] = {0.9f, 0.35f, 0.55f};

void JViewer::setMinimisingRibbonShown(bool on)
{
    setDisplayValue(minimisingRibbonOn, on);
}

void JViewer::setFrenetRibbonShown(bool on)
{
    setDisplayValue(frenetRibbonOn, on);
}

void JViewer::setClosedFrameChosen(bool on)
{
    setDisplayValue(closedFrameOn, on);
}

void JViewer::setRideOnMinimisingFrame(bool on)
{
    setDisplayValue(rideMinimisingOn, on);
    followCursor();
}

void JViewer::drawMinimisingRibbon()
{
    if (!minimisingRibbonOn || ribbonLength == 0.0 || ribbonWidth == 0.0)
        return;
    const std::shared_ptr<const geometry::Curve> curve = currentCurve();
    const geometry::RibbonRange range = geometry::ribbonRange(alpha, ribbonLength);
    // On the closed frame where it is chosen and the curve has one.
    const geometry::CurveFrames* closed = closedFrameOn && curveFrames().hasHolonomy() ? &curveFrames() : nullptr;
    const std::vector<geometry::RibbonSample> samples =
        geometry::minimisingRibbonSamples(*curve, range, geometry::kStep, nullptr, closed);
    // Lighting, culling and the colour as they were before.
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_VIEWPORT_BIT);
    // Where it lies on the Frenet ribbon (a plane curve's, where N has not
    // turned over), the screen shows the Frenet ribbon, drawn first. A
    // figure draws the later of two at one depth over the earlier: there
    // this one stands a hair behind.
    if (figureFormat)
        glDepthRange(2e-5, 1.0);
    drawRibbonStrips(samples, kMinimisingRibbonColour);
    glPopAttrib();
    glColor4fv(colour);
}

QVector<QPair<QColor, QString>> JViewer::framesKeyRows() const
{
    QVector<QPair<QColor, QString>> rows;
    const float* c = kMinimisingRibbonColour;
    if (minimisingRibbonOn && ribbonLength != 0.0 && ribbonWidth != 0.0)
        rows.append({QColor::fromRgbF(c[0], c[1], c[2]), tr("rotation-minimising ribbon")});
    return rows;
}
