#pragma once

// Numbers shared by the curve formulas, the drawing pass and the local
// geometry estimates. The multiples of pi are decimal literals to eleven
// places, not the double nearest pi: the curves' shapes are defined by
// them, to the last digit.
namespace geometry {

constexpr double kFourPi = 12.56637061436;
constexpr double kTwoPi = 6.28318530718;
// The double nearest pi, for angles (not for the curves' shapes, which the
// literals above define).
constexpr double kPi = 3.14159265358979323846;

// The one sampling step of the program: polyline step, offset of the
// samples around the cursor, finite-difference step, the ribbon's inner
// edge offset and the Frenet arrows' radius. Single precision on purpose:
// the polyline's parameter accumulates in float, which is what gives the
// strip its 1001 vertices.
constexpr float kStep = 0.001f;

} // namespace geometry
