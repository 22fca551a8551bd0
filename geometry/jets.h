#pragma once

#include <QGLViewer/vec.h>

#include <functional>

// The four curve families with their first three derivatives in t, in
// closed form: the exact values the estimates are measured against.
namespace geometry {

using qglviewer::Vec;

// A point of a curve with its derivatives r', r'', r''' in t.
struct Jet {
    Vec point;
    Vec d1;
    Vec d2;
    Vec d3;
};

using JetFunction = std::function<Jet(double)>;

// The same curves as curves.h, term by term.
Jet sineWaveJet(const Vec& a, const Vec& b, double t);
Jet loopJet(const Vec& a, const Vec& b, double t);
Jet spiralJet(const Vec& a, const Vec& b, double t);
Jet helixJet(const Vec& a, const Vec& b, double t, double r, double n);

} // namespace geometry
