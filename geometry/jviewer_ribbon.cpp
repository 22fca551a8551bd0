// The torsion ribbon around the cursor.
#include "viewer/jviewer.h"

void JViewer::drawTorsionRibbon() {}
