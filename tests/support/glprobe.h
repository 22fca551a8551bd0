#pragma once

#include <QGLViewer/vec.h>
#include <QString>

#include <functional>
#include <vector>

class QOpenGLWidget;
class JViewer;

// Looking at what a drawing pass does: the vertices it emits (OpenGL
// feedback mode) and the state it leaves behind.
namespace glprobe {

using qglviewer::Vec;

struct Vertex {
    Vec position; // world coordinates, recovered through the probe's projection
    float colour[4];
};

struct Primitive {
    enum Kind { Point, Line, Polygon } kind;
    bool reset = false; // a line that starts a new strip or loop
    std::vector<Vertex> vertices;
};

// Everything emitted by one pass, in order.
struct Capture {
    std::vector<Primitive> primitives;
    bool overflowed = false;

    // The connected line strips, in order: each holds its vertices, the
    // first and then each segment's end.
    std::vector<std::vector<Vertex>> lineStrips() const;
    std::vector<Vertex> polygonVertices() const;
};

// Runs pass in the current context, under an orthographic projection of
// the box [-extent, extent]^3 onto a 1000 x 1000 viewport and an identity
// modelview, in feedback mode, and gives back what it emitted.
Capture capture(const std::function<void()>& pass, double extent = 5.0);
// The same with the context of widget made current around it.
Capture capture(QOpenGLWidget* widget, const std::function<void()>& pass, double extent = 5.0);

// The state a pass leaves: stack depths, lighting, line width, colour,
// the first error.
struct State {
    int modelviewDepth = 0;
    int projectionDepth = 0;
    int nameDepth = 0;
    bool lighting = false;
    float lineWidth = 0.0f;
    float colour[4] = {0, 0, 0, 0};
    int attributeDepth = 0; // glPushAttrib's stack
    bool blending = false;
    bool depthWrites = false;
    unsigned error = 0;
};
State state();

// Same pass through the viewer's own draw(), with the camera's matrices as
// the library sets them, and the state around it: "" when the pass left
// the stacks, blending and depth writes as it found them and raised no
// error, else what went wrong.
QString checkPass(JViewer* viewer);

// True when every vertex of the capture is finite.
bool allFinite(const Capture& capture);

} // namespace glprobe
