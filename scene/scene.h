#pragma once

#include "geometry/curves.h"
#include "geometry/formulacurve.h"
#include "geometry/kappataucurve.h"
#include "geometry/readout.h"
#include "viewer/parameters.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <array>

#include <QGLViewer/quaternion.h>
#include <QGLViewer/vec.h>

// A scene: what is on screen, as a small, versioned, human-readable JSON
// document (a .quillmark file): the curve (an own curve's formulas and
// range too, a kappa-tau curve's formulas, length and start, and its free parameters, which may be left out), both control points, every panel setting as its widget's
// value, the cursor, 2D mode and the camera. Numbers are written and read
// in the C locale whatever the user's, by the toolkit's JSON support.
namespace scene {

constexpr int kVersion = 1;
constexpr qint64 kMaxBytes = 1024 * 1024;

// The moving trihedron's objects a scene shows (the Trihedron menu), in
// its "trihedron" object under these names, in the viewer's order
// (JViewer::TrihedronPart). Each may be left out, and so may the object:
// a scene saved before they existed shows none of them.
constexpr int kTrihedronParts = 6;
constexpr const char* kTrihedronFields[kTrihedronParts] = {"planes",  "sphere",  "curvatureCentres",
                                                           "sphereCentres", "darboux", "velocityAcceleration"};

// The spherical images' dock (Frames > Spherical Images): whether it is
// shown, and which images it shows, in its "sphericalImages" object under
// "shown" and these names, in the order of the view's images (tantrix,
// normal image, binormal image). Each may be left out, and so may the
// object: a scene saved before the dock existed opens with it hidden and
// every image on.
constexpr int kSphericalImages = 3;
constexpr const char* kSphericalImageFields[kSphericalImages] = {"tantrix", "normalImage", "binormalImage"};

struct Scene {
    int curve = 1; // 1 Sine Wave, 2 Loop, 3 Spiral, 4 Helix, 5 own curve, 6 from kappa and tau
    geometry::FormulaSpec own;
    // The curve from its curvature and torsion, in its "kappaTau" object:
    // "kappa" and "tau" (which must be there), "length", "startPoint",
    // "startTangent" and "startNormal" (three numbers each),
    // "signedCurvature", each but the formulas may be left out.
    geometry::KappaTauSpec kappaTau;
    geometry::FreeParameters parameters; // the own or kappa-tau curve's a, b, c
    qglviewer::Vec points[2] = {geometry::startPosition(0), geometry::startPosition(1)};
    // The panel's widgets, by their values (viewer/parameters.h).
    int helixRadius = parameters::kHelixRadius.start;
    int helixTurns = parameters::kHelixTurns.start;
    bool drawCircle = true;
    bool calculateRadius = false;
    bool drawFrenetBase = false;
    int ribbonLength = parameters::kRibbonLength.start;
    int ribbonWidth = parameters::kRibbonWidth.start;
    int trialRadius = parameters::kTrialRadius.start;
    int cursor = parameters::kCursor.start;
    bool force2D = false;
    // The curve in its arc length s in place of its own parameter; a scene
    // from before this choice opens in the own parameter.
    bool arcLength = false;
    std::array<bool, kTrihedronParts> trihedron{}; // by kTrihedronFields
    // The Frames menu's switches, in its "frames" object as
    // "minimisingRibbon", "frenetRibbon", "closedFrame" and
    // "rideMinimising" (the ride's up direction); each may be
    // left out, and so may the object: a scene saved before them shows
    // the Frenet ribbon alone, as the program starts.
    bool minimisingRibbon = false;
    bool frenetRibbon = true;
    bool closedFrame = false;
    bool rideMinimising = false;
    // Curve > Rebuild From Kappa and Tau ("roundTrip"); a scene saved
    // before it opens without the rebuilt curve.
    bool roundTrip = false;
    // The camera; without one (cameraGiven false) the view frames the
    // curve from the start direction.
    bool cameraGiven = true;
    qglviewer::Vec cameraPosition{0.0, 0.0, 2.61313};
    qglviewer::Quaternion cameraOrientation;
    double fieldOfView = 0.785398;
    double sceneRadius = 1.0;
    qglviewer::Vec sceneCenter;
    // Whether the wheel zooms about the cursor (View > Zoom at Cursor);
    // where a scene leaves it out, the user's choice stands.
    bool zoomAtCursorGiven = false;
    bool zoomAtCursor = false;
    // In the 2D mode, the perspective camera that leaving it gives back.
    bool camera3DGiven = false;
    // Where a part is left out, the start camera's.
    qglviewer::Vec camera3DPosition{0.0, 0.0, 2.61313};
    qglviewer::Quaternion camera3DOrientation;
    double camera3DFieldOfView = 0.785398;
    // The rows the readout adds (r, T, N, B, speed, s, sphere, omega), by
    // their keys (geometry::extraRowKey) in "readoutRows"; none where the
    // field is left out, as in scenes saved before it.
    geometry::ReadoutRows readoutRows;
    // Whether the plot shows its twist angle chart ("plotTwistAngle");
    // where a scene leaves it out, the plot stays as it is.
    bool plotTwistAngleGiven = false;
    bool plotTwistAngle = false;
    // The spherical images' dock, by kSphericalImageFields.
    bool sphericalImagesShown = false;
    std::array<bool, kSphericalImages> sphericalImages{{true, true, true}};
};

QByteArray toJson(const Scene& scene);

// Reads a scene to be shown in a view of the given size. Only "format",
// "version" and "curve" (and an own curve's formulas) must be there; a
// field left out takes the value the program starts with, and a scene
// without a camera frames its curve. False, with why in a sentence, when
// anything in it cannot be used: not JSON, another version, a required
// field missing, a value out of its widget's range or not finite, a camera
// that does not show the scene there (viewer/viewcheck.h), or more than
// kMaxBytes. Fields the program does not know are passed over.
bool fromJson(const QByteArray& bytes, const QSize& view, Scene* scene, QString* why);

} // namespace scene
