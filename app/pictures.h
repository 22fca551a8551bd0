#pragma once

// The two pictures of the main window, compiled in as XPM data.
namespace pictures {

// 200 x 96: the program's name over a curve with its Frenet base.
const char* const* panel();
// 559 x 32: the three colour bands; the second is the curve's ramp.
const char* const* legend();

} // namespace pictures
