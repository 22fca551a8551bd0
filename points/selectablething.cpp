#include "points/selectablething.h"

using qglviewer::Quaternion;
using qglviewer::Vec;

SelectableThing::SelectableThing(int index, SelectableThing** things)
{
    selected = false;
    this->things = things;
    this->index = index;
    pointFrame.setPositionAndOrientation(Vec(0.0, 0.0, 0.0), Quaternion());
    name = QStringLiteral("UnNamed");
    color[0] = 0.8f;
    color[1] = 0.2f;
    color[2] = 0.2f;
    selectedColor[0] = 0.99f;
    selectedColor[1] = 0.6f;
    selectedColor[2] = 0.6f;
    things[index] = this;
}

Vec SelectableThing::worldPosition() const
{
    // The frame's position is its origin in world coordinates: the library
    // takes any reference frame into account (there is none), without the
    // full conversion of a point, which every curve evaluation asks for.
    return pointFrame.position();
}
