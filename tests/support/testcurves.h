#pragma once

// Curves the geometry tests share: own formulas compiled with the control
// points where the program starts them, and the families as it starts
// with them.
#include "geometry/curves.h"
#include "geometry/formulacurve.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace testsupport {

using CurvePtr = std::shared_ptr<const geometry::Curve>;

// An own curve, null (with a warning naming the fault) where it is refused.
inline CurvePtr ownCurve(const char* x, const char* y, const char* z, const char* from, const char* to)
{
    geometry::FormulaFault fault;
    const geometry::FormulaSpec formulas{QString::fromLatin1(x), QString::fromLatin1(y), QString::fromLatin1(z),
                                         QString::fromLatin1(from), QString::fromLatin1(to)};
    CurvePtr curve = geometry::FormulaCurve::compile(formulas, geometry::startPosition(0), geometry::startPosition(1),
                                                     &fault);
    if (!curve)
        qWarning("%s refused: %s", x, qPrintable(fault.text()));
    return curve;
}

// "start helix" (the program's first curve), "wide helix" (one turn of
// twice the radius), "line" (a helix of no radius), "sine wave"; null for
// another name.
inline CurvePtr startFamily(const QString& name)
{
    const geometry::Vec a = geometry::startPosition(0);
    const geometry::Vec b = geometry::startPosition(1);
    if (name == QLatin1String("start helix"))
        return std::make_shared<geometry::Helix>(a, b, 0.1, 10.0);
    if (name == QLatin1String("wide helix"))
        return std::make_shared<geometry::Helix>(a, b, 0.2, 1.0);
    if (name == QLatin1String("line"))
        return std::make_shared<geometry::Helix>(a, b, 0.0, 10.0);
    if (name == QLatin1String("sine wave"))
        return std::make_shared<geometry::SineWave>(a, b);
    return nullptr;
}

} // namespace testsupport
