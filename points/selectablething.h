#pragma once

#include <QGLViewer/frame.h>
#include <QString>

class TDPoint;

// A scene object that can be picked and carried by a moving reference frame.
//
// Two frames describe where it is. pointFrame is its placement in the
// world. offsetFrame only stores one vector: the object's position in the
// coordinates of the reference frame passed to Draw (the viewer's selection
// frame). Each Draw brings one of them up to date from the other: a selected
// object follows the reference frame, an unselected one stays put and
// measures its offset afresh. Neither frame ever has a reference frame of
// its own, so a frame's position is its world position.
class SelectableThing {
public:
    SelectableThing(int index, SelectableThing** things);

    SelectableThing(const SelectableThing&) = delete;
    SelectableThing& operator=(const SelectableThing&) = delete;

    // Brings the frames up to date against reference (which must exist) and
    // draws the object under its index as OpenGL selection name. shape
    // chooses what is drawn; the name and matrix stacks are left as found.
    virtual void Draw(qglviewer::Frame* reference, int shape) = 0;
    virtual void GenerateName() = 0;
    virtual bool IsCtrlPoint() = 0;
    virtual TDPoint* GetTDPoint() = 0;

    // The origin of pointFrame in world coordinates.
    qglviewer::Vec worldPosition() const;

    SelectableThing** things;        // the shared array this object entered itself in; not owned
    float color[3];                  // drawing colour while not selected
    float selectedColor[3];          // drawing colour while selected, the lighter one
    bool selected;
    QString name;
    int index;                       // entry in things, and the OpenGL selection name
    qglviewer::Frame pointFrame;     // placement in the world; orientation stays the identity
    qglviewer::Frame offsetFrame;    // position only: where the object sits in the reference frame

protected:
    // Objects are released as what they are, never through this base.
    ~SelectableThing() = default;
};
