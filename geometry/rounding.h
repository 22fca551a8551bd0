#pragma once

#include <QGLViewer/vec.h>

#include <cmath>

// What "zero to rounding" means for the products of a curve's jets: each
// component of a derivative is taken as off by kRounding of its size, and a
// cross, dot or triple product as off by the sizes of the products it adds.
// The exact local geometry and the trihedron decide with these alike.
namespace geometry {

// The relative error of a derivative's components as they are evaluated,
// and so of the products below: some 450 units in the last place.
constexpr double kRounding = 1e-13;
// The cursor's own precision: a zero this close to u is a zero at u.
constexpr double kNear = 1e-7;
// Where a jet itself is not finite (a formula's 0/0), the jet this far
// beside it, in u, stands in: the closest the exact limits are taken at.
constexpr double kBeside = 1e-9;

// a x b, with the size of the rounding in each of its components: each is
// a difference of two products, off by their sizes times the rounding.
struct Cross {
    qglviewer::Vec value;
    qglviewer::Vec error;
};

inline Cross crossOf(const qglviewer::Vec& a, const qglviewer::Vec& b)
{
    return {a ^ b, kRounding * qglviewer::Vec(std::abs(a.y * b.z) + std::abs(a.z * b.y),
                                              std::abs(a.z * b.x) + std::abs(a.x * b.z),
                                              std::abs(a.x * b.y) + std::abs(a.y * b.x))};
}

// c . d for vectors carrying per-component errors ec and ed, and the size
// of its rounding.
inline double dotOf(const qglviewer::Vec& c, const qglviewer::Vec& ec, const qglviewer::Vec& d,
                    const qglviewer::Vec& ed, double* error)
{
    *error = ec.x * std::abs(d.x) + ec.y * std::abs(d.y) + ec.z * std::abs(d.z) + std::abs(c.x) * ed.x
             + std::abs(c.y) * ed.y + std::abs(c.z) * ed.z
             + kRounding * (std::abs(c.x * d.x) + std::abs(c.y * d.y) + std::abs(c.z * d.z));
    return c * d;
}

// (a x b) . c, and the size of its rounding.
inline double tripleOf(const qglviewer::Vec& a, const qglviewer::Vec& b, const qglviewer::Vec& c, double* error)
{
    const Cross cross = crossOf(a, b);
    return dotOf(cross.value, cross.error, c, qglviewer::Vec(), error);
}

} // namespace geometry
