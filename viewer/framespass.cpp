// Frames along the curve beside Frenet's: what the viewer keeps of them
// for each curve.
#include "viewer/jviewer.h"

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
