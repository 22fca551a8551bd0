// The viewer's curve evaluators: the control points' current world
// positions fed into the curve formulas.
#include "viewer/jviewer.h"

#include "geometry/curves.h"
#include "points/selectablething.h"

using qglviewer::Vec;

Vec JViewer::sineWavePoint(double t)
{
    return geometry::sineWave(controlPoints[0]->worldPosition(), controlPoints[1]->worldPosition(), t);
}

Vec JViewer::loopPoint(double t)
{
    return geometry::loop(controlPoints[0]->worldPosition(), controlPoints[1]->worldPosition(), t);
}

Vec JViewer::spiralPoint(double t)
{
    return geometry::spiral(controlPoints[0]->worldPosition(), controlPoints[1]->worldPosition(), t);
}

Vec JViewer::helixPoint(double t, double r, double n)
{
    return geometry::helix(controlPoints[0]->worldPosition(), controlPoints[1]->worldPosition(), t, r, n);
}
