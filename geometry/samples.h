#pragma once

#include "geometry/curve.h"

#include <QGLViewer/vec.h>

// The samples an estimate at the cursor takes: the curve's points at
// u + k h for k = -4 ... 4 (the base takes u - 2h ... u + 2h, the torsion
// and the osculating sphere what they need of the rest).
namespace geometry {

struct Samples {
    qglviewer::Vec at[9];
    const qglviewer::Vec& operator[](int k) const { return at[k + 4]; }
};

inline Samples samplesAround(const Curve& curve, double u, double h)
{
    Samples s;
    for (int k = -4; k <= 4; ++k)
        s.at[k + 4] = curve.pointAtCursor(u + k * h);
    return s;
}

} // namespace geometry
