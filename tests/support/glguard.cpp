/*
 * Defines functions under OpenGL's own names, so that a program's calls land here before they
 * reach the real library. Each wrapper hands its arguments to check, which raises one shared
 * counter when it meets a NaN or an infinity, and then forwards them unchanged to the next
 * definition of the same name. Call reset before the drawing to be measured and nonFiniteCalls
 * after it, since the count otherwise runs on for the whole process.
 */
#include "support/glguard.h"

#include <GL/gl.h>
#include <dlfcn.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace glguard {

namespace {

std::atomic<int> count{0};

// Stops at the first bad value, so a call counts once however many it carries: (NaN, NaN, 0) adds
// 1, not 2.
template <class T>
void check(const T* values, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(double(values[i]))) {
            ++count;
            return;
        }
    }
}

template <class F>
F next(const char* name)
{
    // RTLD_NEXT searches only the objects after this one; a lookup that found the wrapper itself
    // would recurse without end.
    void* symbol = dlsym(RTLD_NEXT, name);
    if (symbol == nullptr) {
        std::fprintf(stderr, "glguard: no %s to forward to\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(symbol);
}

} // namespace

int nonFiniteCalls()
{
    return count;
}

void reset()
{
    count = 0;
}

} // namespace glguard

using glguard::check;
using glguard::next;

// The name serves both as the function defined and, through #name, as the string looked up. C
// linkage keeps it unmangled, which both uses need. The static local resolves the symbol on the
// first call only.
#define GUARD_SCALARS3(name, T)                                                                    \
    extern "C" void name(T a, T b, T c)                                                            \
    {                                                                                              \
        static const auto forward = next<void (*)(T, T, T)>(#name);                                \
        const T values[] = {a, b, c};                                                              \
        check(values, 3);                                                                          \
        forward(a, b, c);                                                                          \
    }
// n must match what the GL function reads from v, as check reads v[0] to v[n - 1]: 3 for a vector,
// 16 for a matrix.
#define GUARD_VECTOR(name, T, n)                                                                   \
    extern "C" void name(const T* v)                                                               \
    {                                                                                              \
        static const auto forward = next<void (*)(const T*)>(#name);                               \
        check(v, n);                                                                               \
        forward(v);                                                                                \
    }
#define GUARD_SCALARS4(name, T)                                                                    \
    extern "C" void name(T a, T b, T c, T d)                                                       \
    {                                                                                              \
        static const auto forward = next<void (*)(T, T, T, T)>(#name);                             \
        const T values[] = {a, b, c, d};                                                           \
        check(values, 4);                                                                          \
        forward(a, b, c, d);                                                                       \
    }

GUARD_SCALARS3(glVertex3d, GLdouble)
GUARD_SCALARS3(glVertex3f, GLfloat)
GUARD_VECTOR(glVertex3dv, GLdouble, 3)
GUARD_VECTOR(glVertex3fv, GLfloat, 3)
GUARD_SCALARS3(glNormal3d, GLdouble)
GUARD_SCALARS3(glNormal3f, GLfloat)
GUARD_VECTOR(glNormal3dv, GLdouble, 3)
GUARD_VECTOR(glNormal3fv, GLfloat, 3)
GUARD_SCALARS3(glTranslated, GLdouble)
GUARD_SCALARS3(glTranslatef, GLfloat)
GUARD_SCALARS3(glScaled, GLdouble)
GUARD_SCALARS3(glScalef, GLfloat)
GUARD_SCALARS4(glRotated, GLdouble)
GUARD_SCALARS4(glRotatef, GLfloat)
GUARD_VECTOR(glMultMatrixd, GLdouble, 16)
GUARD_VECTOR(glMultMatrixf, GLfloat, 16)
GUARD_VECTOR(glLoadMatrixd, GLdouble, 16)
GUARD_VECTOR(glLoadMatrixf, GLfloat, 16)
