#pragma once

// freeglut's spheres and cubes, drawn into whatever OpenGL context is
// current. freeglut refuses to draw (and ends the process) until glutInit
// has run, and glutInit needs an X display of its own; these wrappers make
// sure it ran once, with a private argument list so the user's arguments
// reach the application object untouched, and draw nothing where it cannot.
namespace glut {

// Runs glutInit once; false when there is no X display to run it on.
bool initialise();

void solidSphere(double radius, int slices, int stacks);
void wireSphere(double radius, int slices, int stacks);
void solidCube(double size);
void wireCube(double size);

} // namespace glut
