/*
 * Picks a marker band's colour or the gradient's for t.
 */
#include "geometry/ramp.h"

namespace geometry {

Rgb rampColor(float t, bool onWhite)
{
    const double u = t;
    const bool mark = (u > 0.23 && u < 0.27) || (u > 0.48 && u < 0.52) || (u > 0.73 && u < 0.77);
    if (mark)
        return onWhite ? Rgb{0.55f, 0.55f, 0.55f} : Rgb{1.0f, 1.0f, 1.0f};
    // t is not clamped: 1.2 gives red and green of 1.2.
    return {t, t, 0.5f};
}

} // namespace geometry
