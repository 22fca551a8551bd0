#pragma once

#include "geometry/constants.h"
#include "geometry/curve.h"
#include "geometry/localgeometry.h"

#include <QGLViewer/vec.h>

#include <vector>

// The moving trihedron at a point, and how it moves: the three planes it
// spans, the velocity and acceleration, the Darboux vector it turns about,
// the osculating sphere, and along the whole curve the curves of centres of
// curvature and of osculating spheres. Each object exactly, from the
// curve's own derivatives, and estimated from the samples the picture is
// drawn from, so that the two can be shown side by side. Numbers and
// vertex lists only: the viewer draws them.
namespace geometry {

using qglviewer::Vec;

// Why the osculating sphere is what it is at a point.
enum class SphereShape {
    Sphere,       // a sphere: the curve is curved and twisted here
    CircleSphere, // the curvature is stationary (rho' = 0): the sphere of the
                  // osculating circle, centred at the centre of curvature
    Plane,        // the torsion vanishes: the curve is plane here, and the
                  // sphere opens into its osculating plane
    None,         // no osculating circle (no curvature, a stop, no point), or a
                  // torsion with no value (the two sides of a limit disagree): no sphere
};

struct OsculatingSphere {
    SphereShape shape = SphereShape::None;
    Vec centre; // r + rho N + (rho' / tau) B; for a plane, the centre of curvature
    double radius = 0.0; // sqrt(rho^2 + (rho' / tau)^2); 0 for a plane or none
    // Where the torsion and rho' vanish together (a curve on a sphere, where
    // its torsion changes sign), rho' / tau is 0 / 0: the sphere is then the
    // limit of the spheres just beside the point, where both sides agree.
    bool limit = false;
    // A sphere at all: a real one, or the osculating circle's.
    bool exists() const { return shape == SphereShape::Sphere || shape == SphereShape::CircleSphere; }
};

// The trihedron and its objects at one point, exactly from the curve's
// jets, in the curve's own parameter t.
//
// The shape of the point, its curvature and its torsion are the local
// geometry's (LocalGeometry::exact): a torsion that is zero to rounding
// there is 0, and the sphere a Plane. d kappa / ds is zero to rounding by
// the same rule: where it is no larger than the rounding its two terms
// carry (their dot and cross products, each component off by kRounding of
// its products' sizes, see rounding.h), or where it changes sign within
// the cursor's precision of u (kNear); the sphere is then CircleSphere.
// A very small torsion that is not rounding gives a very large, real
// sphere. Where the jet at t itself is not finite (a formula's 0/0, where
// the local geometry takes limits), the jet 1e-9 beside u in the cursor
// (towards the inside of the range) stands in for r', r'' and the base.
struct ExactTrihedron {
    bool defined = false; // a curved point: T, N and B exist
    Vec point;            // r(t)
    Vec velocity;         // r'(t), in the curve's own parameter; not finite where it is not
    Vec acceleration;     // r''(t)
    double speed = 0.0;   // |r'(t)|
    double arcLength = 0.0; // s from the start of the range
    // Unit vectors; only where defined (tangent also at a straight point,
    // and at a stop the traced curve's, as the local geometry has it).
    Vec tangent;
    Vec normal;
    Vec binormal;
    double curvature = 0.0; // the local geometry's, also where not defined (0 at an inflection)
    double torsion = 0.0;
    // d kappa / ds, from r', r'' and r''' (no fourth derivative is needed),
    // and rho' = d(1 / kappa) / ds = -(d kappa / ds) / kappa^2.
    double curvatureRate = 0.0;
    double radiusRate = 0.0;
    Vec curvatureCentre; // r + N / kappa
    Vec darboux;         // tau T + kappa B: the axis the trihedron turns about; null where not
                         // defined or where the torsion has no value
    OsculatingSphere sphere;
};
ExactTrihedron exactTrihedron(const Curve& curve, const LocalGeometry& local);

// The same objects estimated from the samples around the cursor: the
// Frenet base and curvature of the local geometry's estimate, its torsion
// estimate, r' and r'' by the central differences of the samples at
// u - 2h ... u + 2h (in the curve's own parameter), the Darboux vector from
// those, the arc length as the length of the polyline of samples at steps
// of h from the start to u, and the osculating sphere as the sphere through
// the four samples at u - 2h, u - h, u + h, u + 2h (the limit of such
// spheres is the osculating sphere). Undefined where the base estimate is.
//
// The four samples lie alike on both sides of u, so the error of the
// sphere's centre is even in h: in h^2, some 1.5e-5 of the radius on the
// start helix and 7e-5 on the conical helix (t cos t, t sin t, t) at t = 1,
// the worst of the test points (a Richardson step with the samples at
// u +/- 2h, 4h would leave 1e-7, but is not needed for 1e-4). Four samples
// in a plane to rounding (their coordinates taken as off by kRounding of
// their size) make the sphere a Plane, centred at the estimated centre of
// curvature; the estimate is never CircleSphere.
struct EstimatedTrihedron {
    bool defined = false; // the base estimate exists; point, velocity,
                          // acceleration, speed and arc length are given
                          // wherever the samples are finite
    Vec point;
    Vec velocity;
    Vec acceleration;
    double speed = 0.0;
    double arcLength = 0.0;
    Vec tangent;
    Vec normal;
    Vec binormal;
    double curvature = 0.0;
    double torsion = 0.0;
    bool torsionDefined = false; // the torsion estimate exists and the exact torsion has a value
    Vec darboux; // null where the torsion is not defined
    OsculatingSphere sphere; // Plane where the four samples lie in a plane to rounding
};
EstimatedTrihedron estimatedTrihedron(const Curve& curve, const LocalGeometry& local, double h);

// The curvature and the torsion a jet gives, in any parameter, by the
// rules the trihedron decides "zero to rounding" by (rounding.h): both 0
// where r' x r'' is rounding or the jet is not finite, the torsion 0 where
// the triple product is rounding. For a look along the whole curve, where
// the local geometry's look at each point's neighbourhood would cost too
// much.
// Each value is the curve's, not the parametrisation's.
struct CurvatureAndTorsion {
    double curvature = 0.0;
    double torsion = 0.0;
    // The unit tangent (null where r' is null or the jet not finite), and
    // the normal and binormal where the curve is curved (null elsewhere).
    bool curved = false;  // r' x r'' above its rounding: N and B exist
    bool twisted = false; // (r' x r'') . r''' above its rounding
    Vec tangent;
    Vec normal;
    Vec binormal;
    // d kappa / ds, and whether it is all rounding.
    double curvatureRate = 0.0;
    bool stationary = true;
};
CurvatureAndTorsion curvatureAndTorsion(const Jet& jet);

// The three planes at a point, as squares centred on it: each the corner
// points of a quad (counter-clockwise about its normal), with half side
// halfSide, spanned by two of the base's vectors: osculating (T, N),
// normal (N, B), rectifying (T, B). Each square's normal is the third
// vector (B, T and N), and seen from its tip the corners run
// point - a - b, point + a - b, point + a + b, point - a + b, with a and b
// halfSide times (T, N), (N, B) and (B, T) respectively. Empty where the
// base is not given: a null or non-finite vector or point, or a half side
// that is not positive.
struct TrihedronPlanes {
    std::vector<Vec> osculating;
    std::vector<Vec> normal;
    std::vector<Vec> rectifying;
};
TrihedronPlanes trihedronPlanes(const Vec& point, const Vec& tangent, const Vec& normal, const Vec& binormal,
                                double halfSide);

// The curve of centres of curvature r + rho N and the curve of centres of
// osculating spheres, along the whole range at the cursor's u = 0, 1/n,
// ..., 1, exactly from the jets. Each is a set of polylines: a polyline is
// broken where its centre does not exist (no curvature; for the spheres
// also no torsion, where the centre goes off to infinity) or lies further
// than farAway from the curve's point (near an inflection the centre of
// curvature runs off to infinity, and a line drawn to it would be false),
// and where the curve itself breaks its polyline (breaksBetween).
// Curvature, torsion and d kappa / ds are zero to rounding by the same
// rules as at the cursor (without the local geometry's look at the
// neighbourhood, which would cost two dozen jets a point): n + 1 jets in
// all. A piece of fewer than two points is left out.
struct CentresCurves {
    std::vector<std::vector<Vec>> curvatureCentres;
    std::vector<std::vector<Vec>> sphereCentres;
};
CentresCurves centresCurves(const Curve& curve, int n, double farAway);

// The steps of kStep the cursor's range takes: the curve's polyline is
// drawn through kPolylineSteps + 1 points.
constexpr int kPolylineSteps = int(1.0 / double(kStep) + 0.5);

// The curve's finite points at u = 0, 1/n, ..., 1: with n = kPolylineSteps
// the vertices of its polyline.
std::vector<Vec> curvePoints(const Curve& curve, int n = kPolylineSteps);

// The box around the finite ones of points: empty where there is none.
struct CurveBox {
    bool empty = true;
    Vec low;
    Vec high;
    Vec centre() const { return (low + high) / 2.0; }
    double diagonal() const { return (high - low).norm(); }
};
CurveBox boxAround(const std::vector<Vec>& points);

// A size for the objects drawn at the cursor: the diagonal of the box
// around the curve's points but those far off from the rest (farther than
// twenty times the median distance from the median point: the samples
// nearest a pole, which would set the size by how close one of them
// happens to fall to it); 1 for a curve with no finite point or a single
// one.
double curveScale(const Curve& curve, int n = kPolylineSteps);
// The same of points already taken (curvePoints).
double curveScale(std::vector<Vec> points);

} // namespace geometry
