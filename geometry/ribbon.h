#pragma once

#include "geometry/curve.h"

#include <QGLViewer/vec.h>

#include <vector>

// The torsion ribbon's geometry: a band along the curve around the cursor
// that lies, at every point, in the local osculating plane. Its twisting
// is the turning of that plane, which is the torsion.
namespace geometry {

using qglviewer::Vec;

// The parameter interval the band covers, clamped to [0, 1]: computed in
// double, stored in float, as the band's parameter runs in float. An
// interval with hi below lo (a negative length) holds no sample.
struct RibbonRange {
    float lo;
    float hi;
};

RibbonRange ribbonRange(float alpha, double length);

// One vertex pair of the band: the curve point where the chord behind and
// the chord ahead meet, with the principal normal and binormal that
// frenetBase estimates there from the five samples around it. The inner
// vertices sit a hair (one step) off the curve along +binormal and
// -binormal, the outer one at the band's width along the normal.
struct RibbonSample {
    Vec point;
    Vec normal;
    Vec binormal;
};

// The samples at the cursor's lo + step, lo + 2 step, ... up to the last
// value below hi, the parameter accumulating in float; the evaluations one
// and two steps past them are made and emit nothing. Where the base is not defined (coincident curve
// points, a stretch straight up to rounding, the curve turning straight
// back, anything not finite) the sample is dropped, the neighbours joining
// across the gap.
std::vector<RibbonSample> ribbonSamples(const Curve& curve, RibbonRange range, float step);

} // namespace geometry
