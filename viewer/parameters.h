#pragma once

// The panel's numeric settings, each stated once: its widget's range and
// start value in ticks, and the viewer's setting a tick stands for. The
// form builds its widgets from these, the viewer's slots store by them,
// the tooltips and the key help quote them, and a scene's panel values
// are checked against them.
namespace parameters {

struct Parameter {
    int lo;    // the widget's range, in ticks
    int hi;
    int start; // the widget's value at start
    // The setting at a tick, worked out in double as the slot stores it
    // (then rounded to the setting's own type).
    double (*setting)(int tick);

    double at(int tick) const { return setting(tick); }
    // How far the setting moves over ticks ticks from the start.
    double span(int ticks) const { return at(lo + ticks) - at(lo); }
};

// Slider1, the cursor: alpha from 0 to 1 in steps of 0.005.
constexpr Parameter kCursor{0, 200, 0, [](int tick) { return tick * 0.005; }};
// Slider2, the osculating circle's trial radius: 0.7 at the bottom down to
// 0 at the top (the slider runs backwards).
constexpr Parameter kTrialRadius{0, 800, 0, [](int tick) { return (1.0 - tick * 0.00125) * 0.7; }};
// Slider3, the helix radius: 0 to 0.2 world units.
constexpr Parameter kHelixRadius{0, 20, 10, [](int tick) { return tick * 0.01; }};
// SpinBox1, the helix's turns over t in [0, 1].
constexpr Parameter kHelixTurns{0, 99, 10, [](int tick) { return double(tick); }};
// Slider4_2, the ribbon's half-length: 0 to 1 in the curve's parameter.
constexpr Parameter kRibbonLength{0, 20, 0, [](int tick) { return tick * 0.05; }};
// Slider4, the ribbon's width: 0 to 0.1 world units.
constexpr Parameter kRibbonWidth{0, 20, 0, [](int tick) { return tick * 0.005; }};

} // namespace parameters
