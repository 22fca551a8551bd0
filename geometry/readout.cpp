#include "geometry/readout.h"

#include "geometry/constants.h"
#include "geometry/kappataucurve.h"
#include "geometry/vecmath.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace geometry {

namespace {

// An angle that the rounding of its sums and arc tangents leaves within
// 1e-12 of a radian of zero is zero: the twist angle of a symmetric curve
// at its middle, the holonomy of a frame that comes back as it left.
double angleOrZero(double angle)
{
    return std::abs(angle) < 1e-12 ? 0.0 : angle;
}


// A text of the readout's, translated unless plain.
QString text(const char* source, bool plain)
{
    return plain ? QString::fromUtf8(source) : QCoreApplication::translate("geometry", source);
}

// The locale's numbers without group separators: they would mix with
// exponents and widen the columns.
QLocale withoutGroups(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Where the general format would switch to an exponent.
bool wantsExponent(double v)
{
    v = std::abs(v);
    return v > 0.0 && std::isfinite(v) && (v >= 1e6 || v < 1e-4);
}

// v to digits significant digits, trailing zeros kept: -0.946300 when six
// are honest.
QString significant(const QLocale& locale, double v, int digits, bool exponent)
{
    if (v == 0.0)
        return QStringLiteral("0");
    if (exponent)
        return locale.toString(v, 'e', digits - 1);
    const int magnitude = int(std::floor(std::log10(std::abs(v))));
    int decimals = std::max(0, digits - 1 - magnitude);
    // Rounding may carry into a new leading digit (9.99996 to 10.0000):
    // one decimal fewer keeps the count.
    const double scale = std::pow(10.0, decimals);
    if (decimals > 0 && std::abs(std::round(v * scale) / scale) >= std::pow(10.0, magnitude + 1))
        --decimals;
    return locale.toString(v, 'f', decimals);
}

// The parameter's value to the cursor's resolution: a step of the cursor
// (1/200 of the range) shows in the last decimal, at least three of them
// on a short range.
QString parameterValue(const QLocale& locale, const LocalGeometry& local)
{
    const Parameter& p = local.parameter;
    const double largest = std::max(std::abs(p.from), std::abs(p.to));
    if (largest >= 1e7)
        return locale.toString(local.t, 'e', 6);
    const double step = std::abs(p.length()) / 200.0;
    const int needed = step > 0.0 ? int(std::ceil(-std::log10(step))) : 3;
    const int decimals = std::clamp(std::abs(p.length()) <= 1e3 ? std::max(3, needed) : needed, 0, 9);
    return locale.toString(local.t, 'f', decimals);
}

// The sentence why there is no circle, in either language.
const char* shapeSource(Shape shape)
{
    switch (shape) {
    case Shape::Inflection:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: an inflection point, where the curvature vanishes at "
                                 "this t alone.");
    case Shape::Flat:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: a flat point, where the curvature vanishes at this t "
                                 "alone and the curve bends the same way on both sides.");
    case Shape::Straight:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: a straight stretch, where the curvature is zero all "
                                 "along.");
    case Shape::Stop:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: the curve stops (its speed is zero), so it has no "
                                 "tangent either.");
    case Shape::StraightEnd:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: the curve is straight at this t, and begins to bend "
                                 "within the samples' reach.");
    case Shape::Unbounded:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: the curvature grows without bound towards this t.");
    case Shape::Cusp:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: a cusp, where the curve stops and turns back the way "
                                 "it came.");
    case Shape::Corner:
        return QT_TRANSLATE_NOOP("geometry",
                                 "No osculating circle here: a corner, where the curve leaves in another direction "
                                 "than it came.");
    case Shape::Undefined:
        return QT_TRANSLATE_NOOP("geometry", "No osculating circle here: the curve is not defined at this t.");
    case Shape::Curved:
        break;
    }
    return "";
}

// An estimate beside its exact value, as cells: the estimate to the
// digits shownDigits allows, or "unreliable"; the difference relative, or
// absolute where the exact value is zero.
struct Figure {
    bool estimated = false;
    double estimate = 0.0;
    double exact = 0.0;
    double reference = 0.0; // what a zero exact value is measured against
    int exactDigits = 6;    // what the exact value is true to
    // An estimate of exactly zero against a zero that is exact by
    // construction (the arc length at the start) reads 0, not rounding.
    bool zeroIsZero = false;
};

ReadoutRow row(const QString& name, const Figure& f, const QLocale& locale, bool estimateExponent,
               bool exactExponent, bool plain, bool* unreliable, bool* rounding)
{
    ReadoutRow r;
    r.name = name;
    r.exact = significant(locale, f.exact, f.exactDigits, exactExponent);
    if (!f.estimated) {
        r.estimate = QStringLiteral("\u2014");
        return r;
    }
    if (f.exact == 0.0 && f.zeroIsZero && f.estimate == 0.0) {
        r.estimate = r.difference = QStringLiteral("0");
        return r;
    }
    if (f.exact == 0.0) {
        // The exact value is zero: the estimate's distance from it is all
        // there is to say, and rounding is no value.
        const double off = std::abs(f.estimate);
        if (roundingOfZero(f.estimate, f.reference))
            r.estimate = text(QT_TRANSLATE_NOOP("geometry", "~0 (rounding)"), plain);
        else {
            // An estimate of zero that is not zero has no true digit.
            r.estimate = text(QT_TRANSLATE_NOOP("geometry", "unreliable"), plain);
            *unreliable = true;
            *rounding = true;
        }
        r.difference = off > 0.0 ? text(QT_TRANSLATE_NOOP("geometry", "%1 abs."), plain)
                                       .arg(locale.toString(off, 'e', 0))
                                 : QStringLiteral("0");
        return r;
    }
    const double difference = relativeDifference(f.estimate, f.exact);
    const int digits = shownDigits(f.estimate, f.exact);
    if (digits < 1) {
        r.estimate = text(QT_TRANSLATE_NOOP("geometry", "unreliable"), plain);
        *unreliable = true;
        // Off by a thousandth of what it is measured against at most: the
        // rounding in the samples, next to a value much smaller than that.
        if (std::abs(f.estimate - f.exact) <= 1e-3 * std::abs(f.reference) && std::abs(f.exact) < 1e-2 * std::abs(f.reference))
            *rounding = true;
    } else
        r.estimate = significant(locale, f.estimate, digits, estimateExponent);
    r.difference = difference > 0.0 && std::isfinite(difference) ? locale.toString(difference, 'e', 0)
                   : difference > 0.0                           ? text(QT_TRANSLATE_NOOP("geometry", "unreliable"), plain)
                                                                : QStringLiteral("0");
    return r;
}

// The significant digits of an estimate of size estimateSize that is off
// by off, relative off by relative: shownDigits' rule, for a number or a
// vector.
int digitsFor(double off, double estimateSize, double relative)
{
    if (!(off > 0.0))
        return 6;
    if (!std::isfinite(off) || !(estimateSize > 0.0) || !std::isfinite(estimateSize) || !(relative <= kUnreliable))
        return 0;
    const int magnitude = int(std::floor(std::log10(estimateSize)));
    // The last digit's unit, 10^(magnitude - digits + 1), at least 2 off.
    const int digits = int(std::floor(magnitude + 1 - std::log10(2.0 * off)));
    return std::clamp(digits, 0, 6);
}

// A sentence "Head: rest" as the card shows it, in two lines.
void twoLines(QStringList& lines, const QString& sentence)
{
    const int colon = sentence.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        lines << sentence;
        return;
    }
    lines << sentence.left(colon + 1) << sentence.mid(colon + 1).trimmed();
}

} // namespace

double relativeDifference(double estimate, double exact)
{
    const double off = std::abs(estimate - exact);
    return exact != 0.0 ? off / std::abs(exact) : off;
}

int shownDigits(double estimate, double exact)
{
    return digitsFor(std::abs(estimate - exact), std::abs(estimate), relativeDifference(estimate, exact));
}

bool roundingOfZero(double estimate, double reference)
{
    return !(std::abs(estimate) > 1e-5 * std::abs(reference));
}

bool estimateReliable(const LocalGeometry& local)
{
    if (local.exact.shape != Shape::Curved || !local.exact.curvatureKnown || !local.estimate.defined)
        return true;
    return shownDigits(local.estimate.curvature, local.exact.curvature) >= 1;
}

namespace {

const char* const kRowNames[kExtraRows] = {
    QT_TRANSLATE_NOOP("geometry", "r"),
    QT_TRANSLATE_NOOP("geometry", "T"),
    QT_TRANSLATE_NOOP("geometry", "N"),
    QT_TRANSLATE_NOOP("geometry", "B"),
    QT_TRANSLATE_NOOP("geometry", "|r'|"),
    QT_TRANSLATE_NOOP("geometry", "s"),
    QT_TRANSLATE_NOOP("geometry", "osculating sphere radius"),
    QT_TRANSLATE_NOOP("geometry", "|\u03c9|"),
    QT_TRANSLATE_NOOP("geometry", "twist angle"),
    QT_TRANSLATE_NOOP("geometry", "total curvature"),
    QT_TRANSLATE_NOOP("geometry", "total torsion"),
    QT_TRANSLATE_NOOP("geometry", "holonomy"),
};

// Between a vector's components: a comma, unless the locale writes its
// decimals after one.
QString separator(const QLocale& locale)
{
    return locale.decimalPoint() == QLatin1Char(',') ? QStringLiteral(";") : QStringLiteral(",");
}

// A vector's size as its digits are counted: its largest component.
double largestComponent(const Vec& v)
{
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// The components of v, each with its last digit at the same place: the
// unit of the digits-th significant digit of its largest component, so that a
// component as small as that unit reads 0 and none shows a digit the
// vector as a whole is not true to.
QStringList components(const QLocale& locale, const Vec& v, int digits)
{
    const double size = largestComponent(v);
    QStringList parts;
    if (!(size > 0.0) || !std::isfinite(size)) {
        for (int i = 0; i < 3; ++i)
            parts << (v[i] == 0.0 ? QStringLiteral("0") : locale.toString(v[i], 'g', digits));
        return parts;
    }
    const int magnitude = int(std::floor(std::log10(size)));
    int unit = magnitude - digits + 1;
    // Rounding may carry into a new leading digit (0.9999999 to 1.000000):
    // one place fewer keeps the count.
    if (std::round(size / std::pow(10.0, unit)) * std::pow(10.0, unit) >= std::pow(10.0, magnitude + 1))
        ++unit;
    const bool exponent = wantsExponent(size);
    for (int i = 0; i < 3; ++i) {
        const double scale = std::pow(10.0, -unit);
        double c = std::round(v[i] * scale) / scale;
        if (c == 0.0) {
            // No digit of the component reaches the unit.
            parts << (exponent ? QStringLiteral("0") : locale.toString(0.0, 'f', std::max(0, -unit)));
            continue;
        }
        if (exponent)
            parts << locale.toString(c, 'e', std::max(0, int(std::floor(std::log10(std::abs(c)))) - unit));
        else
            parts << locale.toString(c, 'f', std::max(0, -unit));
    }
    return parts;
}

QString joined(const QStringList& parts, const QLocale& locale)
{
    return QLatin1Char('(') + parts.join(separator(locale) + QLatin1Char(' ')) + QLatin1Char(')');
}

// v with each component no larger than tiny made zero.
Vec snappedToZero(Vec v, double tiny)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(v[i]) <= tiny)
            v[i] = 0.0;
    return v;
}

// A vector estimated beside its exact value.
struct VectorFigure {
    bool estimated = false;
    Vec estimate;
    Vec exact;
    int exactDigits = 6;
};

ReadoutRow vectorRow(const QString& name, const VectorFigure& f, const QLocale& locale, bool plain, bool* unreliable)
{
    ReadoutRow r;
    r.name = name;
    r.exactParts = components(locale, f.exact, f.exactDigits);
    r.exact = joined(r.exactParts, locale);
    if (!f.estimated) {
        r.estimate = QStringLiteral("\u2014");
        return r;
    }
    const double off = (f.estimate - f.exact).norm();
    const double size = f.exact.norm();
    const double difference = size > 0.0 ? off / size : off;
    const int digits = digitsFor(off, largestComponent(f.estimate), difference);
    if (digits < 1) {
        r.estimate = text(QT_TRANSLATE_NOOP("geometry", "unreliable"), plain);
        *unreliable = true;
    } else {
        r.estimateParts = components(locale, f.estimate, digits);
        r.estimate = joined(r.estimateParts, locale);
    }
    if (!(difference > 0.0))
        r.difference = QStringLiteral("0");
    else if (!std::isfinite(difference))
        r.difference = text(QT_TRANSLATE_NOOP("geometry", "unreliable"), plain);
    else if (size > 0.0)
        r.difference = locale.toString(difference, 'e', 0);
    else
        r.difference = text(QT_TRANSLATE_NOOP("geometry", "%1 abs."), plain).arg(locale.toString(off, 'e', 0));
    return r;
}

ReadoutRow none(const QString& name)
{
    return {name, QStringLiteral("\u2014"), QStringLiteral("\u2014"), QString(), {}, {}};
}


// The digits a total's exact value is true to: as many as keep its last
// one's unit at least twice the quadrature's bound on its error.
int exactDigitsOf(const Total& total)
{
    const double size = std::abs(total.exact);
    return std::max(1, digitsFor(total.error, size, size > 0.0 ? total.error / size : total.error));
}

// The unit of the last of digits significant digits of v.
double lastUnit(double v, int digits)
{
    return v == 0.0 ? 0.0 : std::pow(10.0, std::floor(std::log10(std::abs(v))) - digits + 1);
}

// The added rows: in a table each estimate beside its exact value, else
// the exact value alone; dashes where the object does not exist.
void addRows(Readout& r, const TrihedronAt& tri, const ExactGeometry& geometry, ReadoutRows rows,
             const QLocale& locale, bool plain, bool* unreliable, bool* rounding)
{
    const ExactTrihedron& exact = tri.exact;
    const EstimatedTrihedron& estimate = tri.estimate;
    const bool estimated = r.table && estimate.defined;
    bool ignored = false; // these rows' rounding is the samples', which the three above already tell
    // What the exact values are true to: N and B as far as r' x r'' is,
    // the sphere and the turning as far as the curvature and the torsion.
    const int bendDigits = geometry.curvatureDigits;
    const int twistDigits = std::min(geometry.curvatureDigits, geometry.torsionDigits);
    auto absent = [&](const QString& name) {
        ReadoutRow row = none(name);
        if (!r.table)
            row.estimate.clear();
        r.rows.push_back(row);
    };
    auto vector = [&](const QString& name, bool exists, const Vec& e, const Vec& x, int digits) {
        if (!exists || !isFinite(x))
            return absent(name);
        if (r.table)
            return r.rows.push_back(vectorRow(name, {estimated, e, x, digits}, locale, plain, unreliable));
        ReadoutRow row{name, QString(), QString(), QString(), {}, components(locale, x, digits)};
        row.exact = joined(row.exactParts, locale);
        r.rows.push_back(row);
    };
    auto number = [&](const QString& name, bool exists, const Figure& f, bool* roundingTold,
                      bool* unreliableTold = nullptr) {
        if (!exists || !std::isfinite(f.exact))
            return absent(name);
        if (r.table)
            return r.rows.push_back(row(name, f, locale, wantsExponent(f.estimate), wantsExponent(f.exact), plain,
                                        unreliableTold != nullptr ? unreliableTold : unreliable, roundingTold));
        r.rows.push_back({name, QString(), significant(locale, f.exact, f.exactDigits, wantsExponent(f.exact)),
                          QString(), {}, {}});
    };
    // A row of the whole curve's: its estimate is no estimate at the
    // cursor, and whether it is unreliable is its own cell's to say.
    auto whole = [&](const QString& name, bool exists, const Figure& f) { number(name, exists, f, &ignored, &ignored); };
    for (ExtraRow which : kAllExtraRows) {
        if (!rows.has(which))
            continue;
        const QString name = extraRowName(which, plain);
        switch (which) {
        case ExtraRow::Point:
            // A coordinate within rounding of the curve's length of zero
            // is zero (a point found through its arc length carries that).
            vector(name, true, estimate.point, snappedToZero(exact.point, 1e-12 * tri.length), 6);
            break;
        case ExtraRow::Tangent:
            vector(name, exact.tangent.norm() > 0.0, estimate.tangent, exact.tangent, 6);
            break;
        case ExtraRow::Normal:
            vector(name, exact.defined, estimate.normal, exact.normal, bendDigits);
            break;
        case ExtraRow::Binormal:
            vector(name, exact.defined, estimate.binormal, exact.binormal, bendDigits);
            break;
        case ExtraRow::Speed:
            number(name, true, {estimated, estimate.speed, exact.speed, exact.speed, 6}, &ignored);
            break;
        case ExtraRow::ArcLength: {
            Figure f{estimated, estimate.arcLength, exact.arcLength, tri.length, 6};
            f.zeroIsZero = true;
            number(name, true, f, &ignored);
            break;
        }
        case ExtraRow::Sphere: {
            // Four samples in one plane, to rounding, are no estimate of
            // a sphere that is there: its radius is unbounded, and the
            // rounding in the samples is why.
            const bool flat = estimate.sphere.shape == SphereShape::Plane;
            number(name, exact.sphere.exists(),
                   {estimated && estimate.sphere.shape != SphereShape::None,
                    estimate.sphere.exists() ? estimate.sphere.radius : HUGE_VAL, exact.sphere.radius,
                    exact.sphere.radius, twistDigits},
                   &ignored);
            if (r.table && estimated && flat && exact.sphere.exists())
                *rounding = true;
            break;
        }
        case ExtraRow::Darboux:
            // Null where the torsion has no value: then neither has the axis.
            number(name, exact.defined && exact.darboux.norm() > 0.0,
                   {estimated && estimate.torsionDefined, estimate.darboux.norm(), exact.darboux.norm(),
                    exact.curvature, twistDigits},
                   &ignored);
            break;
        case ExtraRow::TwistAngle: {
            // An angle: a zero is measured against a radian. It is zero
            // by construction where the frame starts.
            const TwistAt& twist = tri.frames.twist;
            Figure f{estimated && std::isfinite(twist.estimate), twist.estimate, angleOrZero(twist.exact), 1.0,
                     geometry.torsionDigits};
            f.zeroIsZero = true;
            number(name, tri.frames.given && twist.defined, f, &ignored);
            break;
        }
        case ExtraRow::TotalCurvature:
        case ExtraRow::TotalTorsion: {
            // The whole curve's, the same wherever the cursor is: its
            // estimate is the polyline's, not the cursor's samples'. A
            // total torsion of zero is measured against the curvature's.
            const Total& total =
                which == ExtraRow::TotalCurvature ? tri.frames.totalCurvature : tri.frames.totalTorsion;
            Figure f{r.table && std::isfinite(total.estimate), total.estimate, total.exact,
                     std::max(std::abs(tri.frames.totalCurvature.exact), 1.0), exactDigitsOf(total)};
            whole(name, tri.frames.given, f);
            break;
        }
        case ExtraRow::Holonomy: {
            const FramesAt& frames = tri.frames;
            Figure f{r.table && std::isfinite(frames.holonomyEstimate), frames.holonomyEstimate,
                     angleOrZero(frames.holonomyExact), 1.0, 6};
            whole(name, frames.given && frames.hasHolonomy, f);
            break;
        }
        }
    }
}

// Why there is no osculating sphere, where its row shows and there is none,
// or that it is a limit.
void addSphereSentence(Readout& r, const TrihedronAt& tri, ReadoutRows rows, bool plain)
{
    if (!rows.has(ExtraRow::Sphere))
        return;
    const char* why = nullptr;
    switch (tri.exact.sphere.shape) {
    case SphereShape::Plane:
        why = QT_TRANSLATE_NOOP("geometry", "No osculating sphere here: the torsion vanishes, the curve is plane "
                                            "here, and the osculating sphere is a plane.");
        break;
    case SphereShape::None:
        // With a circle, what is missing is the torsion.
        why = r.table && tri.exact.defined
                  ? QT_TRANSLATE_NOOP("geometry", "No osculating sphere here: the torsion has no value at this t.")
                  : QT_TRANSLATE_NOOP("geometry",
                                      "No osculating sphere here: there is no osculating circle at this t.");
        break;
    case SphereShape::Sphere:
    case SphereShape::CircleSphere:
        if (tri.exact.sphere.limit)
            why = QT_TRANSLATE_NOOP("geometry", "Osculating sphere as a limit: the torsion and rho' vanish together "
                                                "here, and the spheres on both sides meet.");
        break;
    }
    if (why != nullptr)
        r.sentences << text(why, plain);
}

// What the frames' rows add: why a row reads a dash, the twist angle's
// jump where N turns over, what the theorems on total curvature say of a
// closed curve, and where the spherical images change their course.
void addFramesSentences(Readout& r, const TrihedronAt& tri, const ExactGeometry& exact, ReadoutRows rows,
                        const QLocale& locale, bool plain)
{
    if (!rows.needFrames())
        return;
    const FramesAt& frames = tri.frames;
    auto say = [&](const char* source) { r.sentences << text(source, plain); };
    const bool turnover = frames.given && (frames.twist.turnover || exact.shape == Shape::Inflection);
    if (rows.has(ExtraRow::TwistAngle)) {
        if (!frames.given || !frames.twist.defined)
            say(QT_TRANSLATE_NOOP("geometry", "No twist angle here: the curve has no principal normal N at this "
                                              "t."));
        if (turnover)
            say(QT_TRANSLATE_NOOP("geometry", "N turns over here: the twist angle jumps by \u03c0, while the "
                                              "rotation-minimising frame goes on unbroken."));
    }
    const Total& curvature = frames.totalCurvature;
    const bool curvatureKnown = frames.given && std::isfinite(curvature.exact);
    if (rows.has(ExtraRow::TotalCurvature) && !curvatureKnown)
        say(frames.gaps ? QT_TRANSLATE_NOOP("geometry", "No total curvature: the curve has no point on part of its "
                                                        "range.")
                        : QT_TRANSLATE_NOOP("geometry", "No total curvature: the curvature has no finite value "
                                                        "somewhere along the curve."));
    if (rows.has(ExtraRow::TotalTorsion) && !(frames.given && std::isfinite(frames.totalTorsion.exact)))
        say(frames.gaps ? QT_TRANSLATE_NOOP("geometry", "No total torsion: the curve has no point on part of its "
                                                        "range.")
                        : QT_TRANSLATE_NOOP("geometry", "No total torsion: the torsion has no finite value "
                                                        "somewhere along the curve."));
    if ((rows.has(ExtraRow::TotalCurvature) || rows.has(ExtraRow::TotalTorsion)) && frames.given
        && frames.closure.closed) {
        if (frames.closure.corner > Closure::kSmoothJoin)
            r.sentences << text(QT_TRANSLATE_NOOP("geometry", "The ends meet at a corner of %1\u00b0: its angle "
                                                              "counts into the total curvature."),
                                plain)
                               .arg(locale.toString(frames.closure.corner * 180.0 / kPi, 'f', 1));
        if (curvatureKnown) {
            // Equal, above or below to the digits the exact value shows,
            // and beyond the quadrature's error.
            const int digits = exactDigitsOf(curvature);
            const double margin = std::max(curvature.error, 0.5 * lastUnit(curvature.exact, digits));
            if (std::abs(curvature.exact - 2.0 * kPi) <= margin)
                say(QT_TRANSLATE_NOOP("geometry", "Fenchel: the total curvature is 2\u03c0 to its digits, the least "
                                                  "a closed curve's can be, which only a plane convex curve has."));
            else
                say(QT_TRANSLATE_NOOP("geometry", "Fenchel: a closed curve's total curvature is at least 2\u03c0, "
                                                  "and 2\u03c0 only for a plane convex curve."));
            const QString multiple = significant(locale, curvature.exact / kPi, std::min(digits, 4), false);
            if (curvature.exact + margin < 4.0 * kPi)
                r.sentences << text(QT_TRANSLATE_NOOP("geometry", "Not knotted: the total curvature is %1\u03c0, "
                                                                  "below 4\u03c0, and by F\u00e1ry and Milnor a knot's "
                                                                  "is above 4\u03c0."),
                                    plain)
                                   .arg(multiple);
            else if (curvature.exact - margin > 4.0 * kPi)
                r.sentences << text(QT_TRANSLATE_NOOP("geometry", "A knot is allowed: the total curvature is "
                                                                  "%1\u03c0, above 4\u03c0, as F\u00e1ry and Milnor "
                                                                  "ask of a knot; it does not make the curve one."),
                                    plain)
                                   .arg(multiple);
            else
                say(QT_TRANSLATE_NOOP("geometry", "Knotted or not: the total curvature is 4\u03c0 to its digits, "
                                                  "and F\u00e1ry and Milnor's bound decides nothing."));
        }
    }
    if (rows.has(ExtraRow::Holonomy) && !(frames.given && frames.hasHolonomy)) {
        if (frames.given && frames.closure.closed && !frames.closure.smooth())
            say(QT_TRANSLATE_NOOP("geometry", "No holonomy: the ends meet at a corner, where the frame has no one "
                                              "tangent to come back about."));
        else if (frames.given && frames.closure.closed)
            say(QT_TRANSLATE_NOOP("geometry", "No holonomy: the frame cannot be carried around the whole curve."));
        else
            say(QT_TRANSLATE_NOOP("geometry", "No holonomy: the curve does not close."));
    } else if (rows.has(ExtraRow::Holonomy) && !std::isfinite(frames.holonomyExact)) {
        say(QT_TRANSLATE_NOOP("geometry", "No exact holonomy: the curve has no principal normal where its ends "
                                          "meet, to measure the Frenet frame's turn against."));
    }
    // The spherical images at the cursor.
    if (exact.shape == Shape::Curved && ((exact.torsionKnown && exact.torsion == 0.0) || frames.torsionTurns))
        say(QT_TRANSLATE_NOOP("geometry", "The binormal image stands still here: the torsion vanishes, so B stops "
                                          "(or turns back in a cusp)."));
    if (turnover)
        say(QT_TRANSLATE_NOOP("geometry", "N and B turn over here: the curvature passes through zero, and the "
                                          "normal and binormal images jump to the opposite side of the sphere."));
}

// An exponent without its padding zero: 1e-6, not 1e-06.
QString unpadded(QString number)
{
    static const QRegularExpression padded(QStringLiteral("e([+-])0(\\d)"));
    return number.replace(padded, QStringLiteral("e\\1\\2"));
}

// The stretches of s where kappa came near zero, as "0 to 0.00120, 0.261"
// (a stretch narrower than its digits shows as one s), the first few and
// how many more.
QString stretchesText(const std::vector<FlatStretch>& flat, bool vanishing, const QLocale& locale, bool plain)
{
    constexpr int kNamed = 3;
    QStringList named;
    int count = 0;
    for (const FlatStretch& f : flat) {
        if (f.vanishes != vanishing)
            continue;
        if (++count > kNamed)
            continue;
        const QString from = significant(locale, f.from, 3, wantsExponent(f.from));
        const QString to = significant(locale, f.to, 3, wantsExponent(f.to));
        named << (from == to ? from : text(QT_TRANSLATE_NOOP("geometry", "%1 to %2"), plain).arg(from, to));
    }
    QString list = named.join(QStringLiteral(", "));
    if (count > kNamed)
        list = text(QT_TRANSLATE_NOOP("geometry", "%1 and %2 more"), plain).arg(list).arg(count - kNamed);
    return list;
}

// The sentences of the whole curve: the round trip through kappa and tau,
// and whether an integrated curve closes.
void addWholeCurveSentences(Readout& r, const TrihedronAt& tri, const QLocale& locale, bool plain)
{
    if (const RoundTrip* trip = tri.roundTrip) {
        if (trip->done) {
            const double d = trip->relativeDistance();
            r.sentences << text(QT_TRANSLATE_NOOP("geometry", "Rebuilt from κ and τ: largest distance %1 "
                                                              "of the curve's size %2, at s = %3."),
                                plain)
                               .arg(unpadded(significant(locale, d, 2, wantsExponent(d))),
                                    significant(locale, trip->scale, 3, wantsExponent(trip->scale)),
                                    significant(locale, trip->largestAt, 3, wantsExponent(trip->largestAt)));
            if (trip->startsLater())
                r.sentences << text(QT_TRANSLATE_NOOP("geometry", "Rebuilt both ways from s = %1: the curve has no "
                                                                  "principal normal at its start to set the frame."),
                                    plain)
                                   .arg(significant(locale, trip->startS, 3, wantsExponent(trip->startS)));
        } else if (trip->late) {
            r.sentences << text(QT_TRANSLATE_NOOP("geometry", "Not rebuilt from κ and τ: the integration takes "
                                                              "more than %1 s along this curve."),
                                plain)
                               .arg(kRoundTripBudgetMs / 1000);
        } else {
            r.sentences << text(QT_TRANSLATE_NOOP("geometry", "Not rebuilt from κ and τ: the curve has no "
                                                              "arc length along its whole range, or the integration "
                                                              "failed."),
                                plain);
        }
        if (trip->vanishes())
            r.sentences << text(QT_TRANSLATE_NOOP("geometry", "κ vanishes on the way, at s = %1: the theorem "
                                                              "needs κ > 0, τ has no value there (0 is "
                                                              "taken), and the rebuilt curve may part from the "
                                                              "curve."),
                                plain)
                               .arg(stretchesText(trip->flat, true, locale, plain));
        if (std::any_of(trip->flat.begin(), trip->flat.end(), [](const FlatStretch& f) { return !f.vanishes; }))
            r.sentences << text(QT_TRANSLATE_NOOP("geometry", "κ comes near 0 at s = %1 (below %2 of one over "
                                                              "the curve's size): the Frenet frame is barely "
                                                              "fixed there."),
                                plain)
                               .arg(stretchesText(trip->flat, false, locale, plain),
                                    unpadded(locale.toString(kNearZeroCurvature, 'g', 1)));
    }
    const EndMeetsStart& ends = tri.ends;
    if (ends.given) {
        auto tolerance = [&](double v) { return unpadded(locale.toString(v, 'g', 2)); };
        auto miss = [&](double v) { return unpadded(significant(locale, v, 2, wantsExponent(v))); };
        if (ends.closes)
            r.sentences << text(QT_TRANSLATE_NOOP("geometry", "Closes: the end meets the start within %1 of its "
                                                              "size and its frame within %2 rad."),
                                plain)
                               .arg(tolerance(ends.pointTolerance), tolerance(ends.frameTolerance));
        else
            r.sentences << text(QT_TRANSLATE_NOOP("geometry", "Does not close: the end misses the start by %1 (%2 "
                                                              "of its size) and its frame by %3 rad."),
                                plain)
                               .arg(miss(ends.pointMiss), miss(ends.size > 0.0 ? ends.pointMiss / ends.size : 0.0),
                                    miss(ends.frameMiss));
    }
}

Readout build(const LocalGeometry& local, const TrihedronAt* trihedron, ReadoutRows rows, const QLocale& given,
              bool plain)
{
    const QLocale locale = withoutGroups(given);
    Readout r;
    r.parameterName = local.parameter.name;
    r.parameterValue = parameterValue(locale, local);
    r.parameter = text(QT_TRANSLATE_NOOP("geometry", "%1 = %2"), plain).arg(r.parameterName, r.parameterValue);
    if (local.parameter.arcLength) {
        // s of the whole length, at the value's own decimals.
        LocalGeometry whole = local;
        whole.t = local.parameter.to;
        r.parameter = text(QT_TRANSLATE_NOOP("geometry", "%1 = %2 of %3"), plain)
                          .arg(r.parameterName, r.parameterValue, parameterValue(locale, whole));
    }
    const ExactGeometry& exact = local.exact;
    const QString kappaName = text(QT_TRANSLATE_NOOP("geometry", "\u03ba"), plain);
    if (exact.shape != Shape::Curved || !exact.curvatureKnown) {
        if (exact.curvatureKnown)
            r.rows.push_back({kappaName, QString(), significant(locale, exact.curvature, exact.curvatureDigits,
                                                                wantsExponent(exact.curvature)),
                              QString(), {}, {}});
        if (exact.shape == Shape::Stop && exact.tangent.norm() > 0.0)
            // Only the parametrisation stops: the curve it traces goes on.
            r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                                  "The parametrisation stops here (its speed is zero): the curve it "
                                                  "traces goes on, with the tangent and curvature of both sides."),
                                plain);
        else if ((exact.shape == Shape::Inflection || exact.shape == Shape::Flat)
                 && !(local.u > 0.0 && local.u < 1.0))
            // At an end of the curve there is one side to tell of.
            r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                                  "No osculating circle here: the curvature vanishes at this end of "
                                                  "the curve."),
                                plain);
        else if (exact.shape != Shape::Curved)
            r.sentences << text(shapeSource(exact.shape), plain);
        else
            r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                                  "No osculating circle here: the curve bends differently on its "
                                                  "two sides, so its curvature has no value at this t."),
                                plain);
        if (exact.limit && exact.curvatureKnown && exact.shape != Shape::Stop)
            r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                                  "Exact values as limits: a derivative is not defined at this t "
                                                  "itself."),
                                plain);
        if (trihedron != nullptr) {
            bool unreliable = false, rounding = false; // no estimate is shown
            addRows(r, *trihedron, exact, rows, locale, plain, &unreliable, &rounding);
            addSphereSentence(r, *trihedron, rows, plain);
            addFramesSentences(r, *trihedron, exact, rows, locale, plain);
            addWholeCurveSentences(r, *trihedron, locale, plain);
        }
        return r;
    }
    r.table = true;
    const FrenetBase& estimate = local.estimate;
    const double kappa = exact.curvature;
    const Figure figures[3] = {
        {estimate.defined, estimate.curvature, kappa, kappa, exact.curvatureDigits},
        {estimate.defined, 1.0 / estimate.curvature, 1.0 / kappa, 1.0 / kappa, exact.curvatureDigits},
        {local.torsion.defined && exact.torsionKnown, local.torsion.torsion, exact.torsion, kappa, exact.torsionDigits},
    };
    const QString names[3] = {kappaName, text(QT_TRANSLATE_NOOP("geometry", "1/\u03ba"), plain),
                              text(QT_TRANSLATE_NOOP("geometry", "\u03c4"), plain)};
    // One notation down each column.
    bool estimateExponent = false, exactExponent = false;
    for (const Figure& f : figures) {
        // An estimate of a zero is rounding, and shows as such.
        estimateExponent = estimateExponent || (f.estimated && f.exact != 0.0 && wantsExponent(f.estimate));
        exactExponent = exactExponent || wantsExponent(f.exact);
    }
    bool unreliable = false, rounding = false;
    for (int i = 0; i < 3; ++i) {
        if (i == 2 && !exact.torsionKnown) {
            r.rows.push_back(none(names[i]));
            continue;
        }
        r.rows.push_back(row(names[i], figures[i], locale, estimateExponent, exactExponent, plain, &unreliable, &rounding));
    }
    if (trihedron != nullptr)
        addRows(r, *trihedron, exact, rows, locale, plain, &unreliable, &rounding);
    // Why: samples far apart for the curvature turn the tangent by a good
    // part of a radian a step; samples close together next to the size of
    // their coordinates are mostly rounding; else the curve is not as
    // smooth between them as the estimate takes it to be.
    rounding = rounding || local.chordToSize < 1e-6;
    if (unreliable && rounding)
        r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                              "Unreliable estimate: rounding in the samples swamps what they "
                                              "show here."),
                            plain);
    else if (unreliable && local.turnPerStep > 0.02)
        r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                              "Unreliable estimate: the samples lie too far apart for this "
                                              "curvature."),
                            plain);
    else if (unreliable)
        r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                              "Unreliable estimate: the curve is not as smooth between the "
                                              "samples as the estimate takes it to be."),
                            plain);
    if (exact.limit)
        r.sentences << text(QT_TRANSLATE_NOOP("geometry",
                                              "Exact values as limits: a derivative is not defined at this t "
                                              "itself."),
                            plain);
    if (trihedron != nullptr) {
        addSphereSentence(r, *trihedron, rows, plain);
        addFramesSentences(r, *trihedron, exact, rows, locale, plain);
        addWholeCurveSentences(r, *trihedron, locale, plain);
    }
    return r;
}

} // namespace

Readout readout(const LocalGeometry& local, const QLocale& locale, bool plain)
{
    return build(local, nullptr, ReadoutRows(), locale, plain);
}

Readout readout(const LocalGeometry& local, const TrihedronAt& trihedron, ReadoutRows rows, const QLocale& locale,
                bool plain)
{
    return build(local, &trihedron, rows, locale, plain);
}

QString extraRowName(ExtraRow row, bool plain)
{
    return text(kRowNames[int(row)], plain);
}

const char* extraRowKey(ExtraRow row)
{
    static const char* const keys[kExtraRows] = {"point",      "tangent",        "normal",       "binormal",
                                                 "speed",      "arcLength",      "sphereRadius", "darboux",
                                                 "twistAngle", "totalCurvature", "totalTorsion", "holonomy"};
    return keys[int(row)];
}

EndMeetsStart endMeetsStart(const Curve& curve)
{
    EndMeetsStart ends;
    const auto* integrated = dynamic_cast<const KappaTauCurve*>(&curve);
    if (integrated == nullptr)
        return ends;
    const FrenetSerretSolution& solution = integrated->solution();
    ends.given = true;
    ends.closes = integrated->closes();
    ends.pointMiss = solution.pointMiss();
    ends.size = integrated->size();
    ends.frameMiss = solution.frameMiss();
    ends.pointTolerance = KappaTauCurve::kClosurePoint;
    ends.frameTolerance = KappaTauCurve::kClosureFrame;
    return ends;
}

TrihedronAt trihedronAt(const Curve& curve, const LocalGeometry& local, double h)
{
    TrihedronAt at;
    at.exact = exactTrihedron(curve, local);
    at.estimate = estimatedTrihedron(curve, local, h);
    at.length = curve.arcLength().total();
    return at;
}

FramesAt framesAt(const CurveFrames& frames, const Curve& curve, double u)
{
    FramesAt at;
    at.given = frames.n > 0;
    at.twist = frames.twistAt(curve, u);
    at.totalCurvature = frames.totalCurvature;
    at.totalTorsion = frames.totalTorsion;
    at.closure = frames.closure;
    at.hasHolonomy = frames.hasHolonomy();
    at.holonomyEstimate = frames.holonomyEstimate;
    at.holonomyExact = frames.holonomyExact;
    at.gaps = std::any_of(frames.point.begin(), frames.point.end(), [](const Vec& p) { return !isFinite(p); });
    // The torsion changing sign within a step of the grid on either side.
    at.torsionTurns = frames.n > 0 && twistTurnsOver(curve, u, 1.0 / frames.n);
    return at;
}

QStringList readoutLines(const LocalGeometry& local, const TrihedronAt& trihedron, ReadoutRows rows)
{
    const QLocale locale;
    const Readout r = readout(local, trihedron, rows, locale);
    const QString kappaName = QCoreApplication::translate("geometry", "\u03ba");
    QStringList lines;
    if (!r.table) {
        lines << r.parameter;
        for (const ReadoutRow& row : r.rows)
            lines << (row.name == kappaName
                          ? QCoreApplication::translate("geometry", "\u03ba exact %1").arg(row.exact)
                          : QCoreApplication::translate("geometry", "%1 exact %2").arg(row.name, row.exact));
        for (const QString& sentence : r.sentences)
            twoLines(lines, sentence);
        return lines;
    }
    const QString heads[4] = {r.parameter, QCoreApplication::translate("geometry", "estimate"),
                              QCoreApplication::translate("geometry", "exact"),
                              QCoreApplication::translate("geometry", "rel. diff")};
    // The table's lines as cells: a vector down three lines, a component
    // each; a long name on a line of its own (no cells after it).
    QVector<std::array<QString, 4>> cells;
    QVector<bool> nameOnly;
    cells.push_back({heads[0], heads[1], heads[2], heads[3]});
    nameOnly.push_back(false);
    const QString comma = separator(locale);
    auto part = [&](const QStringList& parts, const QString& whole, int i) {
        if (parts.size() != 3)
            return i == 0 ? whole : QString();
        return (i == 0 ? QStringLiteral("(") : QStringLiteral(" ")) + parts[i] + (i == 2 ? QStringLiteral(")") : comma);
    };
    for (const ReadoutRow& row : r.rows) {
        QString name = row.name;
        if (name.size() > r.parameter.size()) {
            cells.push_back({name, QString(), QString(), QString()});
            nameOnly.push_back(true);
            name.clear();
        }
        const bool vector = row.estimateParts.size() == 3 || row.exactParts.size() == 3;
        for (int i = 0; i < (vector ? 3 : 1); ++i) {
            cells.push_back({i == 0 ? name : QString(), part(row.estimateParts, row.estimate, i),
                             part(row.exactParts, row.exact, i), i == 0 ? row.difference : QString()});
            nameOnly.push_back(false);
        }
    }
    // Each column as wide as its widest cell, and a blank between.
    int widths[3] = {0, 0, 0};
    for (int k = 0; k < cells.size(); ++k)
        for (int c = 0; c < 3 && !nameOnly[k]; ++c)
            widths[c] = std::max(widths[c], int(cells[k][std::size_t(c)].size()));
    for (int k = 0; k < cells.size(); ++k) {
        const std::array<QString, 4>& c = cells[k];
        QString line = nameOnly[k] ? c[0]
                                   : c[0].leftJustified(widths[0] + 1) + c[1].leftJustified(widths[1] + 1)
                                         + c[2].leftJustified(widths[2] + 1) + c[3];
        // The blanks that line a vector's components up stay; those at
        // the end go.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines << line;
    }
    for (const QString& sentence : r.sentences)
        twoLines(lines, sentence);
    return lines;
}

QString readoutValues(const LocalGeometry& local, const TrihedronAt& trihedron, ReadoutRows rows)
{
    const Readout r = readout(local, trihedron, rows, QLocale::c(), true);
    QStringList lines;
    lines << r.parameterName + QLatin1Char('\t') + r.parameterValue;
    for (const ReadoutRow& row : r.rows) {
        QStringList cells{row.name};
        if (r.table)
            cells << row.estimate << row.exact << row.difference;
        else
            cells << QString() << row.exact;
        lines << cells.join(QLatin1Char('\t'));
    }
    lines << r.sentences;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace geometry
