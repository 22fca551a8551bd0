// Frames along the curve beside Frenet's: what the viewer keeps of them
// for each curve.
#include "viewer/jviewer.h"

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
    if (minimisingRibbonOn == on)
        return;
    minimisingRibbonOn = on;
    displaySet(true);
    update();
}

void JViewer::setFrenetRibbonShown(bool on)
{
    if (frenetRibbonOn == on)
        return;
    frenetRibbonOn = on;
    displaySet(true);
    update();
}

void JViewer::setClosedFrameChosen(bool on)
{
    if (closedFrameOn == on)
        return;
    closedFrameOn = on;
    displaySet(true);
    update();
}

void JViewer::drawMinimisingRibbon()
{
    if (!minimisingRibbonOn || ribbonLength == 0.0 || ribbonWidth == 0.0)
        return;
    const std::shared_ptr<const geometry::Curve> curve = currentCurve();
    const geometry::RibbonRange range = geometry::ribbonRange(alpha, ribbonLength);
    // The closed frame where it is chosen and the curve has one: at the
    // stretch's first sample (its parameter formed in float, as the
    // samples' own are), the frame that comes back to itself.
    qglviewer::Vec start;
    bool fromClosedFrame = false;
    if (closedFrameOn) {
        const geometry::CurveFrames& frames = curveFrames();
        if (frames.hasHolonomy()) {
            const float first = range.lo + geometry::kStep;
            start = frames.minimisingAt(*curve, double(first), true);
            fromClosedFrame = start.norm() > 0.0;
        }
    }
    const std::vector<geometry::RibbonSample> samples = geometry::minimisingRibbonSamples(
        *curve, range, geometry::kStep, fromClosedFrame ? &start : nullptr);
    // Lighting, culling and the colour as they were before.
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT);
    drawRibbonStrips(samples, kMinimisingRibbonColour);
    glPopAttrib();
}

QVector<QPair<QColor, QString>> JViewer::framesKeyRows() const
{
    QVector<QPair<QColor, QString>> rows;
    const float* c = kMinimisingRibbonColour;
    if (minimisingRibbonOn && ribbonLength != 0.0 && ribbonWidth != 0.0)
        rows.append({QColor::fromRgbF(c[0], c[1], c[2]), tr("rotation-minimising ribbon")});
    return rows;
}
