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

namespace {

// The minimising ribbon started on the closed frame, turned at each sample
// on to the closed frame there: the closed frame is the minimising one
// turned about T by minus the holonomy times the share of the arc length
// run, so a ribbon carried along from the stretch's first sample is
// turned by the share run since then. The samples are those of
// minimisingRibbonSamples over range, one for each parameter, none
// dropped; where any is (a point or a tangent missing), or the length is
// not known, the ribbon is left as it was carried.
void followClosedFrame(std::vector<geometry::RibbonSample>& samples, const geometry::Curve& curve,
                       geometry::RibbonRange range, double holonomy)
{
    const geometry::ArcLength& arc = curve.arcLength();
    const double length = arc.total();
    if (!(length > 0.0) || !arc.complete())
        return;
    std::vector<double> at;
    at.reserve(samples.size());
    for (float u = range.lo + geometry::kStep; u < range.hi; u += geometry::kStep)
        at.push_back(arc.at(curve.parameter().at(double(u))));
    if (at.size() != samples.size())
        return;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        geometry::RibbonSample& sample = samples[i];
        const qglviewer::Vec tangent = sample.normal ^ sample.binormal;
        sample.normal = geometry::turnedAbout(sample.normal, tangent, -holonomy * (at[i] - at[0]) / length);
        sample.binormal = tangent ^ sample.normal;
    }
}

} // namespace

void JViewer::drawMinimisingRibbon()
{
    if (!minimisingRibbonOn || ribbonLength == 0.0 || ribbonWidth == 0.0)
        return;
    const std::shared_ptr<const geometry::Curve> curve = currentCurve();
    const geometry::RibbonRange range = geometry::ribbonRange(alpha, ribbonLength);
    // The closed frame where it is chosen and the curve has one: the
    // ribbon starts from it at the stretch's first sample (its parameter
    // formed in float, as the samples' own are), and follows it on along
    // the stretch, where it turns against the minimising frame by the
    // holonomy spread evenly.
    qglviewer::Vec start;
    const geometry::CurveFrames* closed = nullptr;
    if (closedFrameOn && curveFrames().hasHolonomy()) {
        const float first = range.lo + geometry::kStep;
        start = curveFrames().minimisingAt(*curve, double(first), true);
        if (start.norm() > 0.0)
            closed = &curveFrames();
    }
    std::vector<geometry::RibbonSample> samples = geometry::minimisingRibbonSamples(
        *curve, range, geometry::kStep, closed != nullptr ? &start : nullptr);
    if (closed != nullptr)
        followClosedFrame(samples, *curve, range, closed->holonomyEstimate);
    // Lighting, culling and the colour as they were before.
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT);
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
