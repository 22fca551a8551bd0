#pragma once

#include "points/selectablething.h"

#include <QGLViewer/vec.h>

// A control point: a small sphere (or cube) that shapes the curves.
class TDPoint final : public SelectableThing {
public:
    // Enters the point in things[index] before placing it at position.
    TDPoint(int index, SelectableThing** things, qglviewer::Vec position);
    ~TDPoint() = default;

    // shape 0: solid sphere of radius size, 1: wire sphere, 2: solid cube of
    // edge size, 3: wire cube; any other value draws no geometry but still
    // does the frame bookkeeping and the name push and pop.
    void Draw(qglviewer::Frame* reference, int shape) override;
    // "Ctrl Point " and the number of control points before this one in
    // the shared array.
    void GenerateName() override;
    bool IsCtrlPoint() override;
    TDPoint* GetTDPoint() override;

    float size;
};
