#pragma once

#include <vector>

// Arc length along a curve's parameter range, s(t) = integral of |r'| from
// the range's start to t, and its inverse t(s).
//
// The range is cut into panels; each is integrated by adaptive
// Gauss-Kronrod quadrature to a relative 1e-12 of the whole length, so s
// is true to about 1e-10 relative everywhere. Between the panels' ends
// s(t) integrates the one panel that holds t, and t(s) finds it by Newton's
// method on s(t) - s, kept inside the panel by bisection. Where the speed
// is not finite (an own formula outside its domain) it counts as zero and
// complete() says the length is not the curve's whole length.
namespace geometry {

class Curve;

class ArcLength {
public:
    // The curve must outlive this.
    explicit ArcLength(const Curve& curve);

    // The length of the whole range.
    double total() const { return lengths.back(); }
    // s at the parameter t, t clamped to the range.
    double at(double t) const;
    // The parameter where the arc length is s, s clamped to [0, total()].
    // Where the curve stands still over a stretch, the start of it.
    double parameterAt(double s) const;
    // false when the speed was not finite somewhere along the range.
    bool complete() const { return finite; }

    static constexpr int kPanels = 64;

private:
    double speed(double t, bool* finiteSpeed) const;
    double integrate(double from, double to, bool* finiteSpeed) const;
    int panelOf(double t) const;

    const Curve& curve;
    double from;
    double to;
    std::vector<double> lengths; // s at the panels' ends: kPanels + 1 of them
    bool finite = true;
};

} // namespace geometry
