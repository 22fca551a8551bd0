#pragma once

class ViewerInterface;

// What the panel says about itself beyond its labels: a tooltip and an
// accessible name on every control, the cursor slider and the colour key,
// in plain words with the unit and the range. The helix's parameters are
// greyed out while another curve is shown.
namespace panelguide {

void describe(ViewerInterface& form);

// Sizes the panel for the fonts in use, so that every label, title and
// the longest status message reads in full and no control is squeezed
// below its size hint: the left column grows past its usual 260 pixels
// where the font needs it, and the decorative picture at its top may
// shrink when the window is short.
void fitToFont(ViewerInterface& form);

} // namespace panelguide
