#pragma once

#include "geometry/localgeometry.h"

#include <QString>
#include <QStringList>

// The readout of the local geometry at the cursor, as text: each figure as
// estimated from the samples and exactly, with their relative difference,
// the estimate to no more significant digits than that difference allows.
namespace geometry {

// Significant digits an estimate deserves, given its relative difference
// from the exact value: clamp(floor(-log10(difference)), 1, 6).
int honestDigits(double relativeDifference);

// The relative difference |estimate - exact| / |exact|; against a zero
// exact value (the torsion of a plane curve), the difference relative to
// the curvature.
double relativeDifference(double estimate, double exact, double reference);

// What a point without an osculating circle is, in words; empty for a
// curved point.
QString shapeText(Shape shape);

// The readout's lines, a table for a fixed-width font: the parameter with
// the columns' heads (estimate, exact, how far apart: "off by", the
// relative difference), then a row each for
// curvature, radius of curvature and torsion; or, where there is no
// osculating circle, the parameter, the exact curvature and why, in words.
// Numbers follow the application's locale.
QStringList readoutLines(const LocalGeometry& local);

} // namespace geometry
