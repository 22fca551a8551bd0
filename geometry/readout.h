#pragma once

#include "geometry/frames.h"
#include "geometry/localgeometry.h"
#include "geometry/roundtrip.h"
#include "geometry/trihedron.h"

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
    // A vector's components, each as its cell shows it, where the cell
    // holds a vector; the cell itself then reads "(x, y, z)" (separated by
    // semicolons in a locale whose decimal point is a comma).
    QStringList estimateParts;
    QStringList exactParts;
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

// --- the rows a user may add -------------------------------------------
// Below the curvature, the radius and the torsion, which always show, in
// this order: the point r, the unit vectors T, N and B, the speed |r'|,
// the arc length s from the start of the range, the osculating sphere's
// radius and the length of the Darboux vector |omega|; then what the
// frames along the whole curve tell (CurveFrames): the twist angle at the
// cursor, the curve's total curvature and total torsion, and its
// holonomy. New rows go at the end: scenes name them by their keys.
enum class ExtraRow {
    Point,
    Tangent,
    Normal,
    Binormal,
    Speed,
    ArcLength,
    Sphere,
    Darboux,
    TwistAngle,
    TotalCurvature,
    TotalTorsion,
    Holonomy
};
constexpr int kExtraRows = 12;
constexpr ExtraRow kAllExtraRows[kExtraRows] = {
    ExtraRow::Point,      ExtraRow::Tangent,        ExtraRow::Normal,       ExtraRow::Binormal,
    ExtraRow::Speed,      ExtraRow::ArcLength,      ExtraRow::Sphere,       ExtraRow::Darboux,
    ExtraRow::TwistAngle, ExtraRow::TotalCurvature, ExtraRow::TotalTorsion, ExtraRow::Holonomy};

// Which of them show; none unless asked for.
struct ReadoutRows {
    unsigned mask = 0;
    bool has(ExtraRow row) const { return (mask & (1u << unsigned(row))) != 0; }
    void set(ExtraRow row, bool on) { mask = on ? mask | (1u << unsigned(row)) : mask & ~(1u << unsigned(row)); }
    static ReadoutRows all() { return {(1u << kExtraRows) - 1}; }
    bool operator==(const ReadoutRows& o) const { return mask == o.mask; }
    bool operator!=(const ReadoutRows& o) const { return mask != o.mask; }
    // Whether a row reads the frames along the curve (FramesAt).
    bool needFrames() const
    {
        return has(ExtraRow::TwistAngle) || has(ExtraRow::TotalCurvature) || has(ExtraRow::TotalTorsion)
               || has(ExtraRow::Holonomy);
    }
};

// A row's name in the readout ("s", "osculating sphere radius"), as
// Copy Values writes it (plain) or translated; and its key in a scene
// file, which never changes with the language.
QString extraRowName(ExtraRow row, bool plain = false);
const char* extraRowKey(ExtraRow row);

// What the rows of the frames read: the twist angle at the cursor, and
// the whole curve's totals, closure and holonomy, as CurveFrames has them.
// Not given (the rows read dashes) until framesAt() fills it in.
struct FramesAt {
    bool given = false;
    TwistAt twist;
    Total totalCurvature;
    Total totalTorsion;
    Closure closure;
    bool hasHolonomy = false;
    double holonomyEstimate = 0.0;
    double holonomyExact = 0.0;
    bool gaps = false; // the curve has no point on part of its range
    // The exact torsion changes sign within a step of the grid (1 / n) of
    // the cursor: the binormal image stands still there, in a cusp.
    bool torsionTurns = false;
};
FramesAt framesAt(const CurveFrames& frames, const Curve& curve, double u);

// What the added rows read: the trihedron at the cursor exactly and
// estimated with the sampling step h, and the curve's length, against
// which an arc length of zero is measured; the frames' values where a row
// of theirs shows.
// How the end of a curve integrated from its curvature and torsion meets
// its start: whether it closes (by the curve's own rule, with the
// tolerances it uses), and by how much the point and the frame miss.
struct EndMeetsStart {
    bool given = false; // the curve on screen is such a curve
    bool closes = false;
    double pointMiss = 0.0; // |r(L) - r(0)|
    double size = 0.0;      // the curve's, which pointTolerance is a share of
    double frameMiss = 0.0; // rad
    double pointTolerance = 0.0; // of the curve's size
    double frameTolerance = 0.0; // rad
};

// The curve's, where it is integrated from kappa and tau (KappaTauCurve);
// not given for any other curve.
EndMeetsStart endMeetsStart(const Curve& curve);

struct TrihedronAt {
    ExactTrihedron exact;
    EstimatedTrihedron estimate;
    double length = 0.0;
    FramesAt frames;
    // The whole curve, where the view asks for it: the round trip through
    // kappa and tau while it is shown (the view keeps it), and how an
    // integrated curve closes.
    const RoundTrip* roundTrip = nullptr;
    EndMeetsStart ends;
};
TrihedronAt trihedronAt(const Curve& curve, const LocalGeometry& local, double h);

// The readout with the chosen rows added, each by the rules of the
// curvature's: estimate, exact value and difference in a table, the exact
// value alone where there is no osculating circle. A vector row's
// difference is |estimate - exact| / |exact| of the vectors, and its
// components all show to the decimal that difference allows (see
// shownDigits). Where an object does not exist the row reads a dash, and
// a sentence says why: the osculating sphere where the curve is plane or
// has no osculating circle.
//
// The frames' rows: the twist angle (radians, as every angle here) and the
// totals and holonomy (radians too; the totals' sentences give them in
// multiples of pi as well). Where N turns over at the cursor a sentence
// says the twist angle jumps by pi there; for a closed curve, what
// Fenchel's and Fáry and Milnor's theorems say of its total curvature, and
// the corner where its ends meet. With any of these rows on, sentences
// tell where the spherical images change their course: the binormal image
// stands still where the torsion vanishes, the normal and binormal images
// jump across the sphere where N turns over.
Readout readout(const LocalGeometry& local, const TrihedronAt& trihedron, ReadoutRows rows, const QLocale& locale,
                bool plain = false);

// Besides, whatever the rows: while the round trip is shown, its largest
// distance (of the curve's size, and where), where it started when that is
// not s = 0, and where kappa vanished or came near zero on the way; and for
// an integrated curve, whether it closes, with the tolerances, or by how
// much it misses.

// The readout's lines, for a fixed-width font: the parameter with the
// columns' heads (estimate, exact, "rel. diff"), then the rows, each
// column as wide as its widest cell; or the parameter, the exact
// curvature and why there is no circle. Sentences take two lines each,
// split after their colon, so that the card stays narrow. The
// application's locale.
//
// With rows added, a vector row takes three lines, a component each, so
// that the card stays no wider than a number's row makes it; a name
// longer than the parameter's takes a line of its own, the values on the
// line below.
QStringList readoutLines(const LocalGeometry& local, const TrihedronAt& trihedron = {}, ReadoutRows rows = {});

// The readout as a student copies it into notes: one quantity per line,
// name, estimate, exact value and difference separated by tabs (the
// parameter first with its value), in the C locale and untranslated, the
// readout's sentences last, one per line. A vector reads "(x, y, z)" in
// its cell.
QString readoutValues(const LocalGeometry& local, const TrihedronAt& trihedron = {}, ReadoutRows rows = {});

} // namespace geometry
