/*
 * Compiles two XPM pictures into the program and lends out pointers callers must not free.
 */
#include "app/pictures.h"

// Written by tools/make_pictures.py.
#include "app/pictures/legend.xpm"
#include "app/pictures/panel.xpm"

namespace pictures {

const char* const* panel()
{
    return panel_xpm;
}

const char* const* legend()
{
    return legend_xpm;
}

} // namespace pictures
