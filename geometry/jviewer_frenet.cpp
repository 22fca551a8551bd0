// The Frenet arrows and the osculating circle at the cursor: the estimates
// of geometry/frenet.h turned into OpenGL calls.
#include "viewer/jviewer.h"

#include "geometry/constants.h"
#include "geometry/frenet.h"
#include "geometry/readout.h"

#include <algorithm>
#include <cmath>

using qglviewer::Vec;

geometry::FrenetBase JViewer::baseAt(double t)
{
    return geometry::frenetBaseAt(*currentCurve(), t, double(geometry::kStep));
}

void JViewer::drawFrenetAndCircle(const Vec& /*ahead*/, const Vec& at, const Vec& /*behind*/)
{
    // The base at the cursor, from the samples around it and two more a
    // step further out on either side, which make it true to fourth order
    // (see geometry/frenet.h): worked out once for each change of the curve
    // or the cursor, and shared with the readout.
    const geometry::LocalGeometry& local = cursorGeometry();
    const geometry::FrenetBase& base = local.estimate;

    // Where the base is not defined (a locally straight curve, coincident
    // samples) there is nothing meaningful to draw: no arrow, no circle.
    if (drawVectors && base.defined) {
        glEnable(GL_LIGHTING);
        const Presentation& p = presentation();
        const float thickness = cursorArrowRadius();
        glColor3f(p.tangentColour[0], p.tangentColour[1], p.tangentColour[2]);
        drawArrow(at, at + base.tangent / p.arrowDivisor, thickness, 20);
        glColor3fv(kNormalArrowColour);
        drawArrow(at, at + base.normal / p.arrowDivisor, thickness, 20);
        glColor3fv(kBinormalArrowColour);
        drawArrow(at, at + base.binormal / p.arrowDivisor, thickness, 20);
        glDisable(GL_LIGHTING);
    }

    // Every pass ends in the circle's colour, drawn or not.
    glColor3f(0.8f, 0.2f, 0.2f);
    const float r = calculateRadius ? float(1.0 / base.curvature) : radius;
    const geometry::CircleSpec circle = geometry::osculatingCircle(base, r);
    if (drawCircle && circle.defined) {
        // An estimate too far off to give a digit draws its circle dashed:
        // it is not to be taken for the osculating circle.
        const bool doubtful = !geometry::estimateReliable(local);
        if (doubtful) {
            glPushAttrib(GL_LINE_BIT | GL_ENABLE_BIT);
            figureStipple(std::max(1, int(std::lround(3.0f * pixelScale()))), 0x0F0F);
        }
        drawCircleStrip(circle.centre, circle.axis, 500);
        if (doubtful) {
            glPopAttrib();
            figureSync();
        }
    }
}

void JViewer::drawCircleStrip(Vec centre, Vec axis, int segments)
{
    const std::vector<Vec> strip = geometry::circleStrip(centre, axis, segments);
    if (strip.empty())
        return;
    drawLineStrip(strip);
}
