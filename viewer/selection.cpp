#include "viewer/jviewer.h"

#include "points/selectablething.h"

#include <QGLViewer/manipulatedFrame.h>

using qglviewer::Vec;

void JViewer::postSelection(const QPoint&) {}

Vec JViewer::selectionCentroid()
{
    return Vec(0.0, 0.0, 0.0);
}

void JViewer::recentreSelection() {}

void JViewer::S_Make2D() {}
