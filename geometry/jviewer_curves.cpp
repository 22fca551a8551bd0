// The viewer's curve evaluators: the control points' current world
// positions fed into the curve formulas.
#include "viewer/jviewer.h"

#include "geometry/curves.h"
#include "points/selectablething.h"

using qglviewer::Vec;

Vec JViewer::sineWavePoint(double t)
{
    return geometry::SineWave(controlPoints[0]->worldPosition(), controlPoints[1]->worldPosition()).point(t);
}

Vec JViewer::loopPoint(double t)
{
    return geometry::Loop(controlPoints[0]->worldPosition(), controlPoints[1]->worldPosition()).point(t);
}

Vec JViewer::spiralPoint(double t)
{
    return geometry::Spiral(controlPoints[0]->worldPosition(), controlPoints[1]->worldPosition()).point(t);
}

Vec JViewer::helixPoint(double t, double r, double n)
{
    return geometry::Helix(controlPoints[0]->worldPosition(), controlPoints[1]->worldPosition(), r, n).point(t);
}
