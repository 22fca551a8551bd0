/*
 * Runs a drawing pass in OpenGL feedback mode, where primitives are written to a float buffer
 * instead of being rasterised, and decodes that buffer into primitives in world coordinates. The
 * decoding undoes the projection and viewport that capture itself sets up, so the two must change
 * together. Separately, checkPass compares two snapshots from state, one on each side of the
 * viewer's draw. Both capture and state need a current context, which the widget overload and
 * checkPass provide themselves.
 */
#include "support/glprobe.h"

#include "viewer/jviewer.h"

#include <QOpenGLWidget>
#include <QtGui/qopengl.h>

#include <cmath>

namespace glprobe {

namespace {

constexpr int kViewport = 1000;

} // namespace

// Segments A-B, B-C, D-E give two strips, A B C and D E. Points and polygons between lines are
// skipped and do not end a strip.
std::vector<std::vector<Vertex>> Capture::lineStrips() const
{
    std::vector<std::vector<Vertex>> strips;
    for (const Primitive& p : primitives) {
        if (p.kind != Primitive::Line)
            continue;
        // Mesa never reports a reset: a strip also ends where the next line
        // does not start at the previous one's end.
        if (p.reset || strips.empty() || !(strips.back().back().position == p.vertices[0].position)) {
            strips.push_back({p.vertices[0]});
        }
        strips.back().push_back(p.vertices[1]);
    }
    return strips;
}

std::vector<Vertex> Capture::polygonVertices() const
{
    std::vector<Vertex> out;
    for (const Primitive& p : primitives) {
        if (p.kind == Primitive::Polygon)
            out.insert(out.end(), p.vertices.begin(), p.vertices.end());
    }
    return out;
}

Capture capture(QOpenGLWidget* widget, const std::function<void()>& pass, double extent)
{
    widget->makeCurrent();
    Capture result = capture(pass, extent);
    widget->doneCurrent();
    return result;
}

Capture capture(const std::function<void()>& pass, double extent)
{
    std::vector<GLfloat> buffer(8 * 1024 * 1024);
    // The buffer has to be set before feedback mode is entered, else GL rejects the switch.
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);

    glViewport(0, 0, kViewport, kViewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-extent, extent, -extent, extent, -extent, extent);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    // The pass must leave both matrix stacks as deep as it found them, or the pops below remove
    // the wrong matrices.
    pass();

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    // Leaving feedback mode returns how many floats were written, or a negative number when they
    // did not fit; in that case no primitives are decoded.
    const GLint count = glRenderMode(GL_RENDER);

    Capture result;
    if (count < 0) {
        result.overflowed = true;
        return result;
    }
    // Reads x, y, z and four colour values and moves i past these 7 floats. With extent 5, a
    // window x of 750 becomes 0.5 and then 2.5; a depth of 0.25 becomes 0.5 and then 2.5.
    auto vertexAt = [&](int& i) {
        Vertex v;
        const double x = buffer[i] / kViewport * 2.0 - 1.0;
        const double y = buffer[i + 1] / kViewport * 2.0 - 1.0;
        const double z = 1.0 - 2.0 * buffer[i + 2]; // glOrtho flips z
        v.position = Vec(x * extent, y * extent, z * extent);
        for (int c = 0; c < 4; ++c)
            v.colour[c] = buffer[i + 3 + c];
        i += 7;
        return v;
    };
    int i = 0;
    while (i < count) {
        const GLfloat token = buffer[i++];
        Primitive p;
        if (token == GL_POINT_TOKEN) {
            p.kind = Primitive::Point;
            p.vertices.push_back(vertexAt(i));
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            p.kind = Primitive::Line;
            p.reset = token == GL_LINE_RESET_TOKEN;
            p.vertices.push_back(vertexAt(i));
            p.vertices.push_back(vertexAt(i));
        } else if (token == GL_POLYGON_TOKEN) {
            p.kind = Primitive::Polygon;
            const int n = int(buffer[i++]);
            for (int k = 0; k < n; ++k)
                p.vertices.push_back(vertexAt(i));
        } else if (token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN
                   || token == GL_COPY_PIXEL_TOKEN) {
            // These records hold one vertex, which is read only to step over it.
            vertexAt(i);
            continue;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            ++i;
            continue;
        } else {
            // Without the record's length the next token cannot be found, so decoding cannot go
            // on.
            qFatal("unknown feedback token %f", double(token));
        }
        result.primitives.push_back(std::move(p));
    }
    return result;
}

State state()
{
    State s;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelviewDepth);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projectionDepth);
    glGetIntegerv(GL_NAME_STACK_DEPTH, &s.nameDepth);
    s.lighting = glIsEnabled(GL_LIGHTING);
    glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
    glGetFloatv(GL_CURRENT_COLOR, s.colour);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attributeDepth);
    s.blending = glIsEnabled(GL_BLEND);
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    s.depthWrites = depthWrites == GL_TRUE;
    // Reading the error also clears it, so a later snapshot does not report it again.
    s.error = glGetError();
    return s;
}

QString checkPass(JViewer* viewer)
{
    viewer->makeCurrent();
    // Errors raised before the pass would otherwise be blamed on it.
    while (glGetError() != GL_NO_ERROR) {
    }
    const State before = state();
    glMatrixMode(GL_MODELVIEW);
    viewer->camera()->loadProjectionMatrix();
    viewer->camera()->loadModelViewMatrix();
    viewer->draw();
    // Taken while the context is still current, since the queries need it.
    const State after = state();
    viewer->doneCurrent();
    QString problems;
    if (after.error != GL_NO_ERROR)
        problems += QStringLiteral("GL error 0x%1; ").arg(after.error, 0, 16);
    if (after.modelviewDepth != before.modelviewDepth)
        problems += QStringLiteral("modelview depth %1 -> %2; ").arg(before.modelviewDepth).arg(after.modelviewDepth);
    if (after.projectionDepth != before.projectionDepth)
        problems += QStringLiteral("projection depth %1 -> %2; ").arg(before.projectionDepth).arg(after.projectionDepth);
    if (after.attributeDepth != before.attributeDepth)
        problems += QStringLiteral("attribute depth %1 -> %2; ").arg(before.attributeDepth).arg(after.attributeDepth);
    if (after.blending != before.blending)
        problems += QStringLiteral("blending %1 -> %2; ").arg(before.blending).arg(after.blending);
    if (after.depthWrites != before.depthWrites)
        problems += QStringLiteral("depth writes %1 -> %2; ").arg(before.depthWrites).arg(after.depthWrites);
    return problems;
}

// A capture with no vertices passes, and so does an overflowed one, which holds no primitives:
// look at overflowed as well.
bool allFinite(const Capture& capture)
{
    for (const Primitive& p : capture.primitives) {
        for (const Vertex& v : p.vertices) {
            if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y) || !std::isfinite(v.position.z))
                return false;
        }
    }
    return true;
}

} // namespace glprobe
