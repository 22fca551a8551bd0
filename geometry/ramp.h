#pragma once

// The colour ramp of the curve and of the cursor cube.
namespace geometry {

struct Rgb {
    float r;
    float g;
    float b;
};

// (t, t, 0.5) from dark blue at t = 0 to pale yellow at t = 1, with white
// bands 0.04 wide around t = 0.25, 0.5 and 0.75. The band limits are
// exclusive and compared in double precision, so the single-precision
// values nearest a limit fall on whichever side they really lie. On a
// white background (a picture for a worksheet) the marks would vanish:
// there they are mid grey.
Rgb rampColor(float t, bool onWhite = false);

} // namespace geometry
