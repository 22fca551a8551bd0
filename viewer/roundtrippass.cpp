// The round trip through kappa and tau in the picture: the rebuilt curve
// laid over the curve. The points come from geometry/roundtrip.h; this
// only draws them.
#include "viewer/jviewer.h"

#include <algorithm>

const float JViewer::kRoundTripColour[3] = {1.0f, 0.0f, 1.0f};

void JViewer::setRoundTripShown(bool on)
{
    setDisplayValue(roundTripOn, on);
}

const geometry::RoundTrip& JViewer::curveRoundTrip()
{
    const std::shared_ptr<const geometry::Curve>& base = ownParameterCurve();
    if (roundTripVersion == curveVersion)
        return roundTripAlong;
    roundTripVersion = curveVersion;
    ++roundTripBuilds;
    roundTripAlong = geometry::roundTrip(base);
    return roundTripAlong;
}

void JViewer::drawRoundTrip()
{
    if (!roundTripOn)
        return;
    const geometry::RoundTrip& trip = curveRoundTrip();
    if (!trip.done)
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT | GL_VIEWPORT_BIT);
    glDisable(GL_LIGHTING);
    figureLineWidth(0.6f * style.lineWidth * pixelScale());
    figureStipple(GLint(std::max(1.0f, 3.0f * pixelScale())), 0x0F0F);
    // A hair nearer than the curve, whose line it lies on.
    glDepthRange(0.0, 0.9999);
    glColor3fv(kRoundTripColour);
    // A round trip that went through has every rebuilt point finite: one
    // strip.
    drawLineStrip(trip.rebuilt);
    glPopAttrib();
    figureSync();
}

QVector<QPair<QColor, QString>> JViewer::roundTripKeyRows() const
{
    QVector<QPair<QColor, QString>> rows;
    const float* c = kRoundTripColour;
    if (roundTripOn)
        rows.append({QColor::fromRgbF(c[0], c[1], c[2]), tr("rebuilt from \u03ba and \u03c4")});
    return rows;
}

geometry::EndMeetsStart JViewer::integratedCurveEnds()
{
    // Whichever parameter it is shown in, the curve in its own is the
    // integrated one.
    return geometry::endMeetsStart(*ownParameterCurve());
}
