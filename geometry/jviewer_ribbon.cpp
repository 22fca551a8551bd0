// The torsion ribbon around the cursor: the band of geometry/ribbon.h as
// two lit quad strips, one for each face.
#include "viewer/jviewer.h"

#include "geometry/constants.h"
#include "geometry/ribbon.h"

using qglviewer::Vec;

void JViewer::drawTorsionRibbon()
{
    if (ribbonLength == 0.0 || ribbonWidth == 0.0)
        return;

    const geometry::RibbonRange range = geometry::ribbonRange(alpha, ribbonLength);
    const std::vector<geometry::RibbonSample> samples =
        geometry::ribbonSamples([this](double t) { return curvePoint(t); }, range, geometry::kStep);
    const double offset = geometry::kStep;

    glEnable(GL_LIGHTING);
    glColor3f(0.2f, 0.5f, 0.5f);
    // The two strips share their outer edge; their inner edges sit a hair off
    // the curve on either side, each lit from its own side.
    for (const double side : {1.0, -1.0}) {
        glBegin(GL_QUAD_STRIP);
        for (const geometry::RibbonSample& sample : samples) {
            const Vec binormal = side * sample.binormal;
            glNormal3dv(binormal);
            glVertex3dv(sample.point + offset * binormal);
            glVertex3dv(sample.point + ribbonWidth * sample.normal);
        }
        glEnd();
    }
    glDisable(GL_LIGHTING);
}
