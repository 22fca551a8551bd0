// The Frenet arrows and the osculating circle at the cursor.
#include "viewer/jviewer.h"

void JViewer::drawFrenetAndCircle(const qglviewer::Vec&, const qglviewer::Vec&, const qglviewer::Vec&) {}

void JViewer::drawCircleStrip(qglviewer::Vec, qglviewer::Vec, int) {}
