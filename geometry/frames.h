#pragma once

#include "geometry/curve.h"
#include "geometry/ribbon.h"

#include <QGLViewer/vec.h>

#include <vector>

// Frames along the curve beside Frenet's, and what they tell about the
// whole curve: the rotation-minimising frame, which turns about the tangent
// no more than it must, the angle it makes with the Frenet frame, the
// spherical images of T, N and B, the total curvature and total torsion,
// and for a closed curve the rotation the minimising frame comes back with.
// Numbers and vertex lists only: the viewer draws them.
namespace geometry {

using qglviewer::Vec;

// The angle that turns a to b about axis (a unit vector), right-handed, in
// (-pi, pi], from their parts perpendicular to the axis; NaN where either
// part is null or anything is not finite.
double angleAbout(const Vec& a, const Vec& b, const Vec& axis);

// v turned by angle about the unit axis (Rodrigues).
Vec turnedAbout(const Vec& v, const Vec& axis, double angle);

// The unit part of v perpendicular to the unit vector tangent; null where
// there is none (v along the tangent, or not finite).
Vec perpendicularPart(const Vec& v, const Vec& tangent);

// A unit vector perpendicular to the unit vector tangent, whichever: the
// part of the coordinate axis furthest from it.
Vec somePerpendicular(const Vec& tangent);

// One step of the double-reflection method (Wang, Juettler, Zheng and
// Liu, 2008): the normal r0 of a rotation-minimising frame at point x0
// with unit tangent t0, carried to x1 with unit tangent t1. The first
// reflection, in the plane bisecting the chord, takes x0 to x1; the second,
// in the plane bisecting the reflected tangent and t1, takes that tangent
// onto t1. Its error is of fifth order in the step. The result is made
// perpendicular to t1 and unit again, so that the frame stays orthonormal
// to rounding however long it runs. Where the points coincide only the
// second reflection is made; null where nothing can be carried.
Vec reflectedNormal(const Vec& x0, const Vec& t0, const Vec& r0, const Vec& x1, const Vec& t1);

// The rotation-minimising ribbon: the torsion ribbon's stretch, at the
// same samples (the cursor's lo + step, lo + 2 step, ... below hi, in
// float), each vertex pair the curve's point with the minimising frame's
// normal and binormal (tangent x normal) there, the tangent exact from the
// curve's jet. The frame starts at the first sample from start where that
// is given (a normal, made perpendicular to the tangent), and else from
// the Frenet frame estimated there as the torsion ribbon estimates it (from
// the same five points, in the same float parameters; its normal made
// perpendicular to the exact tangent); where
// the curve has no curvature there, from the first sample along the stretch
// that has, its normal made perpendicular to the first sample's tangent;
// on a stretch with no curvature at all, from any perpendicular. A sample
// with no point or no tangent is dropped, and the frame starts afresh after
// it, as the curve's polyline breaks there.
//
// With closed, the frames along a smoothly closed curve (hasHolonomy()),
// the ribbon follows their closed frame instead: it starts from it at the
// first sample, and each sample is turned on to it by minus the holonomy
// times the share of the curve's length run since the first, so that over
// the whole curve the band meets itself.
struct CurveFrames;
std::vector<RibbonSample> minimisingRibbonSamples(const Curve& curve, RibbonRange range, float step,
                                                  const Vec* start = nullptr, const CurveFrames* closed = nullptr);

// A total along the curve: estimated from the samples, and exactly by
// adaptive Gauss-Kronrod quadrature of the curve's own derivatives, with
// the quadrature's error bound. Not finite where it cannot be had (a curve
// with no point on part of its range, an integrand that is not finite).
struct Total {
    double estimate = 0.0;
    double exact = 0.0;
    double error = 0.0; // the quadrature's bound on |exact - true value|
};

// How the curve's ends meet.
struct Closure {
    bool closed = false;  // the end point is the start point, to kClosureTolerance of the curve's size
    double gap = 0.0;     // |r(end) - r(start)|
    double corner = 0.0;  // the angle between the tangents where the ends meet (0: a smooth join)
    bool smooth() const { return closed && corner <= kSmoothJoin; }
    static constexpr double kClosureTolerance = 1e-7;
    static constexpr double kSmoothJoin = 1e-6;
};

// The point of the twist angle: the angle that turns the rotation-minimising
// normal U into the Frenet normal N about T. Its rate is the torsion, so
// that it is the integral of tau ds from where the frame started; where N
// turns over (an inflection, where the curvature passes through zero) it
// jumps by pi, the minimising frame going on unbroken. A frame that starts
// from N starts at angle 0. Where N is missing over a stretch (the curve
// straight there) it may come back at any angle: the twist angle goes on
// from the angle measured there, so that it is always the angle from U to
// N, on one branch.
struct TwistAt {
    bool defined = false; // a point, a tangent, a minimising frame and a Frenet normal
    double exact = 0.0;   // the integral of tau ds from the piece's start, plus pi for an odd number of turnovers
    double estimate = 0.0; // from the estimated Frenet normal, on the exact value's turn
    bool turnover = false; // N turns over within a step of this point
    Vec minimising;        // U here
};

// Everything along the whole curve, at the cursor's u = i / n, built once
// for a curve (the viewer keeps it until the curve changes).
struct CurveFrames {
    int n = 0;
    std::vector<double> u;        // i / n
    std::vector<double> t;        // the curve's own parameter there
    std::vector<Vec> point;       // not finite where the curve has none
    std::vector<Vec> tangent;     // exact unit r'; null where none
    // The rotation-minimising normal from the start of each piece (the
    // curve's polyline breaks between pieces), started from the exact
    // Frenet normal at the piece's first point (or the first one it has);
    // null where there is no point or tangent.
    std::vector<Vec> minimising;
    std::vector<int> pieceStart;  // the index each point's piece starts at
    // The exact Frenet normal and binormal (null where the curvature is
    // zero to rounding).
    std::vector<Vec> normal;
    std::vector<Vec> binormal;
    // The twist angle (TwistAt), NaN where not defined.
    std::vector<double> twist;
    std::vector<double> twistEstimate;
    std::vector<bool> turnoverAfter; // N turns over between i and i + 1
    std::vector<bool> oddTurnovers;  // N has turned over an odd number of times up to i
    // N comes back between i and i + 1, after a straight stretch where it
    // has none, at another angle than the one carried across the stretch:
    // no turnover, but the normal image breaks there.
    std::vector<bool> normalReturnsAfter;

    // The spherical images: T, N and B of every point as polylines on the
    // unit sphere, broken where the curve breaks, where the vector does not
    // exist, and where it jumps (N and B turn over at an inflection; T
    // turns back at a cusp). A piece of fewer than two points is left out;
    // a piece that stands still (all its points within 1e-6 of the first)
    // is its first point alone.
    std::vector<std::vector<Vec>> tantrix;
    std::vector<std::vector<Vec>> normalImage;
    std::vector<std::vector<Vec>> binormalImage;

    Closure closure;
    // The tantrix's length (the integral of kappa ds; estimated as the sum
    // of the polyline's turning angles, which is its own total curvature),
    // and the binormal image's (the integral of |tau| ds; estimated as the
    // sum of the angles between the estimated binormals, not across a
    // turnover). For a closed curve the corner where the ends meet counts
    // into the total curvature, estimate and exact alike, and so does every
    // jump of the tangent inside the range: a corner, or a cusp (the
    // tangent turning straight back, a corner of pi). Not finite
    // unless every grid point has a point and the curve does not break; the
    // tangent may vanish at a point.
    Total totalCurvature;
    Total totalTorsion;
    // How many times the tangent jumps inside the range (corners and cusps).
    int tangentJumps = 0;
    // For a smoothly closed curve whose tangent has no jump: the angle the
    // minimising frame comes back turned by, about T at the start
    // (estimate: the frame carried around on the samples; exact: the twist
    // angle at the start less the one at the end, plus the turn from N at
    // the start to N at the end, which is none where the curve closes with
    // its curvature), in (-pi, pi], the estimate on the exact value's turn.
    // NaN otherwise.
    double holonomyEstimate = 0.0;
    double holonomyExact = 0.0;
    bool hasHolonomy() const;

    // The minimising normal at the cursor's u (carried from the grid point
    // below by one reflection); with closedFrame, of the closed frame: the
    // holonomy spread evenly along arc length, so that the frame comes back
    // to itself after one turn. Null where there is none.
    Vec minimisingAt(const Curve& curve, double u, bool closedFrame = false) const;
    // The twist angle at the cursor's u, between the grid points too.
    TwistAt twistAt(const Curve& curve, double u) const;
};

CurveFrames curveFrames(const Curve& curve, int n);

} // namespace geometry
