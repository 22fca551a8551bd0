#pragma once

#include "geometry/localgeometry.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

// The readout of the local geometry at the cursor, as text: each figure as
// estimated from the samples and exactly, with their relative difference,
// the estimate to no more significant digits than that difference allows.
//
// Nothing in it is false to its digits: a value that is zero to rounding
// reads 0, an estimate that is more than a tenth off reads "unreliable",
// and a difference against a zero exact value is absolute, and says so.
namespace geometry {

// Above this relative difference the estimate has no digit to show.
constexpr double kUnreliable = 0.1;

// Significant digits an estimate deserves beside its exact value, not
// zero: as many as keep the last one's unit at least twice the estimate's
// distance from the exact value, so that the estimate rounded there is
// within one unit of it; at most 6. 0, for "unreliable", where not even
// the first digit is true or the estimate is more than kUnreliable off.
int shownDigits(double estimate, double exact);

// The relative difference |estimate - exact| / |exact|; the absolute
// difference where the exact value is zero.
double relativeDifference(double estimate, double exact);

// Whether the estimate of a value that is exactly zero (the torsion of a
// plane curve) is that zero's rounding: within 1e-5 of the reference it is
// measured against (the curvature).
bool roundingOfZero(double estimate, double reference);

// Whether the estimated curvature, and with it the drawn circle, its
// normal and radius, shows a digit. True where there is nothing exact to
// hold it against.
bool estimateReliable(const LocalGeometry& local);

// The readout's content: the parameter, a row each for the curvature, the
// radius of curvature and the torsion (name, estimate, exact value,
// difference), or where there is no osculating circle the exact curvature
// alone; then sentences: why there is no circle, an unreliable estimate,
// values that are limits. In locale's numbers (no group separators), and
// the words translated unless plain is set.
struct ReadoutRow {
    QString name;
    QString estimate;
    QString exact;
    QString difference;
};
struct Readout {
    QString parameter;        // "t = 0.500"
    QString parameterName;    // "t"
    QString parameterValue;   // "0.500"
    bool table = false;       // rows of estimate, exact value and difference
    QVector<ReadoutRow> rows; // for a table; else one row, name and exact value
    QStringList sentences;
};
Readout readout(const LocalGeometry& local, const QLocale& locale, bool plain = false);

// The readout's lines, for a fixed-width font: the parameter with the
// columns' heads (estimate, exact, "rel. diff"), then the rows, each
// column as wide as its widest cell; or the parameter, the exact
// curvature and why there is no circle. Sentences take two lines each,
// split after their colon, so that the card stays narrow. The
// application's locale.
QStringList readoutLines(const LocalGeometry& local);

// The readout as a student copies it into notes: one quantity per line,
// name, estimate, exact value and difference separated by tabs (the
// parameter first with its value), in the C locale and untranslated, the
// readout's sentences last, one per line.
QString readoutValues(const LocalGeometry& local);

} // namespace geometry
