#include "app/desktopentry.h"

#include <QtGlobal>

namespace desktopentry {

const Text* texts(int* count)
{
    static const Text table[] = {
        //: The program's name, in the desktop's menus: kept as it is unless the language writes names otherwise
        {"Name", QT_TRANSLATE_NOOP("DesktopEntry", "Quillmark")},
        //: What kind of program it is, in the desktop's menus
        {"GenericName", QT_TRANSLATE_NOOP("DesktopEntry", "Space Curve Explorer")},
        //: The menu entry's tooltip
        {"Comment", QT_TRANSLATE_NOOP("DesktopEntry", "Explore the Frenet base, osculating circle and torsion of space curves")},
        //: Words to find the program by in the desktop's search, each one ended by a semicolon, the last one too
        {"Keywords", QT_TRANSLATE_NOOP("DesktopEntry", "curve;curvature;torsion;Frenet;geometry;")},
        //: One line in a software centre, under the program's name
        {"Summary", QT_TRANSLATE_NOOP("DesktopEntry", "Explore the curvature and torsion of space curves")},
        //: The screenshot's caption in a software centre
        {"Caption", QT_TRANSLATE_NOOP("DesktopEntry", "A helix with its Frenet base and ribbon")},
        //: The file type of saved scenes, in file managers
        {"MimeComment", QT_TRANSLATE_NOOP("DesktopEntry", "Quillmark scene")},
    };
    *count = int(sizeof table / sizeof table[0]);
    return table;
}

} // namespace desktopentry
