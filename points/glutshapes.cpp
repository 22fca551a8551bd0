/*
 * Each drawing wrapper goes through initialise(), so the first shape drawn triggers the setup and
 * later ones only read its stored result.
 */
#include "points/glutshapes.h"

#include <QtGlobal>

#include <GL/freeglut.h>

namespace glut {

bool initialise()
{
    // The lambda runs on the first call only, and a false is kept as well: setting DISPLAY later
    // changes nothing.
    static const bool ready = [] {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return false;
        // A writable array, since glutInit takes char** and a string literal does not convert to
        // char*.
        static char programName[] = "quillmark";
        static char* arguments[] = {programName, nullptr};
        int count = 1;
        glutInit(&count, arguments);
        return true;
    }();
    return ready;
}

void solidSphere(double radius, int slices, int stacks)
{
    if (initialise())
        glutSolidSphere(radius, slices, stacks);
}

void wireSphere(double radius, int slices, int stacks)
{
    if (initialise())
        glutWireSphere(radius, slices, stacks);
}

void solidCube(double size)
{
    if (initialise())
        glutSolidCube(size);
}

void wireCube(double size)
{
    if (initialise())
        glutWireCube(size);
}

} // namespace glut
