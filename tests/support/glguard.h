#pragma once

// Counts the immediate-mode calls (vertices, normals, matrix operations)
// that carried a coordinate that is not finite. OpenGL takes such a value
// without complaint and its clipper silently drops it, so neither the
// rendered frame nor feedback mode would show one; this sees every call.
//
// Link a test program with quillmark_glguard (which exports the program's
// symbols) to route its calls, and those of the libraries it loads,
// through the counting wrappers.
namespace glguard {

int nonFiniteCalls();
void reset();

} // namespace glguard
