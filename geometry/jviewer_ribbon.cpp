// The torsion ribbon around the cursor: the band of geometry/ribbon.h as
// two lit quad strips, one for each face.
#include "viewer/jviewer.h"

#include "geometry/constants.h"
#include "geometry/ribbon.h"

using qglviewer::Vec;

const float JViewer::kFrenetRibbonColour[3] = {0.2f, 0.5f, 0.5f};

void JViewer::drawTorsionRibbon()
{
    if (ribbonLength == 0.0 || ribbonWidth == 0.0)
        return;

    const geometry::RibbonRange range = geometry::ribbonRange(alpha, ribbonLength);
    drawRibbonStrips(geometry::ribbonSamples(*currentCurve(), range, geometry::kStep), kFrenetRibbonColour);
}

void JViewer::drawRibbonStrips(const std::vector<geometry::RibbonSample>& samples, const float rgb[3])
{
    const double offset = geometry::kStep;

    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT);
    glEnable(GL_LIGHTING);
    glColor3f(rgb[0], rgb[1], rgb[2]);
    // The two strips share their outer edge; their inner edges sit a hair off
    // the curve on either side, each lit from its own side. Each strip is
    // filled only where its own side faces the viewer: the other one would
    // be hidden behind it anyway, apart from where the two meet at the outer
    // edge and would fight over the depth. Seen from its normal's side, a
    // strip's quads (inner, outer, next inner, next outer) turn clockwise.
    glEnable(GL_CULL_FACE);
    for (const double side : {1.0, -1.0}) {
        glCullFace(side > 0.0 ? GL_FRONT : GL_BACK);
        glBegin(GL_QUAD_STRIP);
        for (const geometry::RibbonSample& sample : samples) {
            const Vec binormal = side * sample.binormal;
            glNormal3dv(binormal);
            glVertex3dv(sample.point + offset * binormal);
            glVertex3dv(sample.point + ribbonWidth * sample.normal);
        }
        glEnd();
    }
    glPopAttrib();
    glDisable(GL_LIGHTING);
}
