#include "points/tdpoint.h"

#include "points/glutshapes.h"

#include <QtGui/qopengl.h>

using qglviewer::Frame;
using qglviewer::Vec;

TDPoint::TDPoint(int index, SelectableThing** things, Vec position)
    : SelectableThing(index, things)
{
    pointFrame.setPosition(position);
    size = 0.01f;
}

void TDPoint::Draw(Frame* reference, int shape)
{
    if (selected)
        glColor3f(selectedColor[0], selectedColor[1], selectedColor[2]);
    else
        glColor3f(color[0], color[1], color[2]);

    if (selected) {
        // Carried rigidly by the reference frame, through its translation
        // and its rotation.
        const Vec offset = offsetFrame.inverseCoordinatesOf(Vec(0.0, 0.0, 0.0));
        pointFrame.setPosition(reference->inverseCoordinatesOf(offset));
    } else {
        // Stays put; the offset is measured against wherever the reference
        // frame is now, ready for the moment the point gets selected.
        offsetFrame.setPosition(reference->coordinatesOf(worldPosition()));
    }

    glPushName(GLuint(index));
    glPushMatrix();
    glMultMatrixd(pointFrame.matrix());
    switch (shape) {
    case 0:
        glut::solidSphere(size, 6, 6);
        break;
    case 1:
        glut::wireSphere(size, 6, 6);
        break;
    case 2:
        glut::solidCube(size);
        break;
    case 3:
        glut::wireCube(size);
        break;
    default:
        break;
    }
    glPopMatrix();
    glPopName();
}

void TDPoint::GenerateName()
{
    int count = 0;
    for (int i = 0; i < index; ++i) {
        if (things[i] != nullptr && things[i]->IsCtrlPoint())
            ++count;
    }
    name = QStringLiteral("Ctrl Point ") + QString::number(count, 10);
}

bool TDPoint::IsCtrlPoint()
{
    return true;
}

TDPoint* TDPoint::GetTDPoint()
{
    return this;
}
