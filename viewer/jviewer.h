#pragma once

#include "geometry/curve.h"
#include "geometry/formulacurve.h"
#include "geometry/frames.h"
#include "geometry/kappataucurve.h"
#include "geometry/localgeometry.h"
#include "geometry/readout.h"
#include "geometry/roundtrip.h"
#include "geometry/trihedron.h"
#include "viewer/vectorpicture.h"

#include <QGLViewer/qglviewer.h>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPair>
#include <QStringList>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QFontMetricsF;
class QVariantAnimation;
class QKeyEvent;
class QWheelEvent;
class QPainter;
class OverlayPen;
class QTabWidget;
class SelectableThing;

namespace qglviewer {
class AxisPlaneConstraint;
class Constraint;
class ManipulatedFrame;
} // namespace qglviewer

// The 3D view, and the holder of the whole state of the demonstration.
//
// The curve on screen is one object (geometry::Curve), built from
// curveType, its settings and the control points' current positions, and
// built again whenever one of them has changed: every repaint looks at
// them afresh, so a slot's change or a moved point shows in the very next
// frame. Three signals tell the rest of the program what changed: the
// curve, the cursor, or how the picture is drawn; each is sent once per
// real change.
class JViewer : public QGLViewer {
    Q_OBJECT

public:
    // How the picture is drawn: the widths, sizes, colours and labels the
    // drawing pass reads. The default is the program's own picture; the
    // lecture view draws the same thing to be seen from the back of a hall.
    struct Presentation {
        float lineWidth = 3.0f;         // curve, cursor cube, circle: logical pixels
        double arrowDivisor = 10.0;     // the Frenet arrows are the unit vectors divided by this
        float arrowRadius = 0.001f;     // world units
        float tangentColour[3] = {1.0f, 0.2f, 0.2f};
        bool labels = false;            // T, N and B at the arrows' tips, and a colour key
        double textScale = 1.0;         // the readout's and the labels' font
    };
    static Presentation lecturePresentation();

    JViewer(QWidget* parent, const char* name);
    ~JViewer() override;

    // Asks for one repaint. Requests made while one event is handled are
    // folded into a single frame, so a slider that reports a drag twice
    // still paints once.
    void updateGL();

    // The curve on screen, as every feature asks it. Built again only when
    // curveType, its own settings or a control point's position changed:
    // a caller that keeps it past such a change keeps a copy.
    const std::shared_ptr<const geometry::Curve>& currentCurve();

    // The parameter the curve runs in: its own (t), or its arc length s
    // from 0 to its length. In s, currentCurve() is the curve in its own
    // parameter reparametrised (geometry::ArcLengthCurve), so that the
    // cursor, the polyline's steps, the readout, the plot and the
    // animation all run in s. Where the length cannot be had (an own curve
    // with no point on part of its range, or a curve of no length), and
    // where its own parameter is its arc length already (a curve from its
    // curvature and torsion), the curve stays in its own parameter, the
    // choice kept for the next.
    bool arcLengthChosen() const { return arcLengthOn; }
    // Whether the curve on screen runs in s just now, reparametrised.
    bool inArcLength();
    // Whether the curve in its own parameter can be put in s: not where
    // it runs in s already.
    bool arcLengthPossible();
    // The curve in its own parameter, whichever is on screen.
    const std::shared_ptr<const geometry::Curve>& ownParameterCurve();

    // The point of the selected curve at the cursor's t, for any real t.
    qglviewer::Vec curvePoint(double t);
    // The four curve families, shaped by the control points' current world
    // positions (point 0 is A, point 1 is B), whatever curveType says.
    qglviewer::Vec sineWavePoint(double t);
    qglviewer::Vec loopPoint(double t);
    qglviewer::Vec spiralPoint(double t);
    qglviewer::Vec helixPoint(double t, double r, double n);

    // The Frenet base estimated at the cursor's t from the curve's samples
    // t - 2h ... t + 2h (h the sampling step).
    geometry::FrenetBase baseAt(double t);
    // The own curve typed by the student, shown while curveType is 5.
    std::shared_ptr<const geometry::FormulaCurve> ownCurve() const { return formula; }
    static constexpr int kOwnCurve = 5;
    // The curve made from its curvature and torsion, shown while curveType
    // is 6. It does not follow the control points.
    std::shared_ptr<const geometry::KappaTauCurve> kappaTauCurve() const { return kappaTau; }
    static constexpr int kKappaTauCurve = 6;
    // The free parameters a, b, c of the curve on screen where it has them
    // (the own curve or the kappa-tau curve); the defaults and none used
    // for a family.
    geometry::FreeParameters freeParameters() const;
    bool usesFreeParameter(int which) const;
    bool usesFreeParameters() const;

    // --- growing the curve ------------------------------------------------
    // The curve drawn forming: from its start only as far as it has grown,
    // over kGrowMs, the cursor riding its tip (growthStep() asks for the
    // cursor slider's step at the tip). Any other change of the curve ends
    // it at once, the whole curve drawn again; growingEnded() is sent when
    // it ends, whichever way.
    static constexpr int kGrowMs = 3000;
    void startGrowing();
    void stopGrowing();
    bool growing() const { return growingOn; }
    // How much of the curve is drawn, by the cursor's 0..1: 1 unless it grows.
    float grownShare() const { return grown; }

    // The selected curve's point and first three derivatives at the
    // cursor's t, exactly (derivatives in the cursor's parameter).
    geometry::Jet curveJet(double t);
    // Curvature and torsion at t, estimated from the samples the picture is
    // drawn from (t - 2h ... t + 2h, h the sampling step) and exactly.
    geometry::LocalGeometry localGeometryAt(double t);
    // The same at the cursor, alpha: worked out once for each change of
    // the curve or the cursor, and shared by the Frenet arrows, the
    // osculating circle, the readout and the arrows' labels.
    const geometry::LocalGeometry& cursorGeometry();
    // How many times the cursor's local geometry has been worked out.
    int cursorEstimateCount() const { return cursorEstimates; }
    // The same at t = 0, 1/n, ..., 1, estimated with the step 1/n.
    std::vector<geometry::LocalGeometry> geometryAlongCurve(int n);

    // The readout in the view's top left corner: the local geometry at the
    // cursor, estimate beside exact value. Shown while this is on and the
    // library's text display is enabled.
    bool readoutShown() const { return readoutOn; }
    // Everything painted over the pass: the readout unless left out, and
    // the labels and key of the presentation in use.
    void paintOverlay(QPainter& painter, const QRect& area, double scale, bool withReadout = true);

    // --- the readout's added rows ----------------------------------------
    // Which rows the readout shows below the curvature, the radius and the
    // torsion (geometry/readout.h): none at first.
    geometry::ReadoutRows readoutRows() const { return readoutRowChoice; }
    void setReadoutRows(geometry::ReadoutRows rows);
    // The readout at the cursor with those rows: the card's lines, and
    // the text Copy Values puts on the clipboard.
    QStringList readoutText();
    QString readoutValuesText();
    // The card's lines, each no wider than room where it can be broken
    // between words: the rest of a line too wide goes on on the next,
    // indented by two spaces; a single word wider than room stays whole
    // (the card elides it). A sentence on a narrow view is read whole.
    static QStringList wrappedLines(const QStringList& lines, const QFontMetricsF& metrics, double room);
    // Where the card was last drawn on screen, in logical pixels; empty
    // before it has been.
    QRect readoutRect() const { return cardRect; }
    // Where the lecture view's colour key was last painted on screen, in
    // logical pixels; empty before it has been, and where it has no row.
    QRect labelKeyRect() const { return keyRect; }

    // The colour of the curve at t, and of the cursor cube at alpha.
    void setRampColor(float t);

    // Centroid, in world coordinates, of the selected control points; the
    // zero vector when none is selected.
    qglviewer::Vec selectionCentroid();

    QString helpString() const override;
    // The keys the help window lists, as (key, what it does) rows: in the
    // help text's key section and on the Keyboard page. Without any, the
    // Keyboard page shows the library's own list.
    void setKeyHelp(const QVector<QPair<QString, QString>>& rows);
    QString keyboardString() const override;
    // The Mouse page: every mouse binding, in the program's words
    // (viewer/mousehelp.h).
    QString mouseString() const override;
    // The help window, once help() has opened it.
    QTabWidget* helpWindow() { return helpWidget(); }
    // Its pages, in the order the library makes them.
    enum class HelpPage { Help, Keyboard, Mouse, About };
    // Opens the help window on page.
    void showHelp(HelpPage page);
    // The library's help window, its page names and title in the user's
    // language. A slot of the library's, reached through its own
    // meta-object (the "Help" button, H).
    void help() override;
    // The colour key under the view, in one line: what its three bands
    // show. The key's tooltip and the help text say it.
    static QString colourKeyLine();

    // The state file is outside input: these check and repair it before the
    // library applies it (see viewer/statefile.h), so that no file can stop
    // the program from starting with a usable view.
    bool restoreStateFromFile() override;
    // A state file that asks for full screen opens the window at its
    // normal geometry first and goes full screen once it is shown, so that
    // the view fills it and leaving full screen comes back to that.
    void initFromDOMElement(const QDomElement& element) override;
    // The library's state, but in full screen the window's normal geometry
    // (size and place) beside the full screen flag: the one it returns to.
    QDomElement domElement(const QString& name, QDomDocument& document) const override;
    // Saves the view atomically, never through a link or onto anything
    // but a regular file, keeping a rejected file beside itself first; a
    // failure is one line on standard error, never a modal box.
    void saveStateToFile() override;
    // The perspective camera as it stood when the 2D mode was entered,
    // which leaving the mode gives back; a scene saved in 2D keeps it.
    struct Placement {
        qglviewer::Vec position;
        qglviewer::Quaternion orientation;
        qreal fieldOfView = 0.0;
        qglviewer::Vec pivot;
        static Placement of(const qglviewer::Camera& camera);
        void applyTo(qglviewer::Camera& camera) const;
    };
    const Placement& placementBefore2D() const { return placement3D; }
    void setPlacementBefore2D(const Placement& placement) { placement3D = placement; }
    // Whether saveStateToFile() writes at all (on by default).
    void setStateSaving(bool on) { stateSaving = on; }
    // Whether the viewer reads and writes StateFile.xml at all; set before
    // the viewer is first shown (on by default).
    void setStateFileUsed(bool on) { stateFileUsed = on; }
    // The folder StateFile.xml is read from and saved in, made when missing
    // as it is saved; empty (the default) for the bare name, in the
    // current folder. Set before the viewer is first shown.
    void setStateFileFolder(const QString& folder) { stateFileFolder = folder; }
    // Whether init() restores the view from StateFile.xml (on by default):
    // off, the view starts afresh, and is saved there all the same.
    void setStateRestored(bool on) { stateRestored = on; }
    // Whether the window went full screen because the state file said so.
    bool fullScreenFromStateFile() const { return fullScreenRestored; }
    // The window's normal size as the state file gave it; invalid when it
    // gave none.
    QSize windowSizeFromStateFile() const { return restoredWindowSize; }

    // A picture of the view of size pixels, drawn by the screen's own pass
    // into an off-screen buffer, on white if asked. Lines keep their width
    // relative to the picture: at four times the view's size they are four
    // times as wide. A null image when the size is empty or too large, or
    // there is no OpenGL context.
    QImage renderPicture(const QSize& size, bool whiteBackground, bool withReadout = true);
    // The same view as a vector figure in format, the page size points,
    // the readout left out unless withReadout: the file's bytes, or none
    // with why in error.
    QByteArray renderVectorPicture(const QSize& size, VectorFormat format, bool whiteBackground, bool withReadout,
                                   QString* error);
    // The largest picture the renderer takes on each side.
    static constexpr int kLargestPictureSide = 16384;
    // Pixels drawn per logical pixel: the device pixel ratio on screen, the
    // picture's scale while renderPicture() draws. Line widths are given in
    // logical pixels and multiplied by it.
    float pixelScale() const;

    const Presentation& presentation() const { return style; }
    void setPresentation(const Presentation& presentation);

    // --- the camera around the curve (viewer/camera.cpp) ---------------
    // Places the camera, as it points, so that the whole curve (the
    // vertices of its polyline) is in view with a margin of kFitMargin of
    // the view on each side, centred: in perspective and in the 2D mode's
    // orthographic view. Leaves the ride first. The view starts framed
    // this way unless the state file or a scene places the camera.
    void fitCurve();
    static constexpr double kFitMargin = 0.1;
    // The wheel zooms about the cursor's point, which so stays where it is
    // on screen, in place of the scene's centre.
    bool zoomsAtCursor() const { return zoomAtCursor; }
    void setZoomAtCursor(bool on);
    // The ride: the camera sits behind the cursor's point, looking along
    // the tangent with the principal normal up (the cursor's estimated
    // Frenet base), and follows the cursor and the curve. The mouse and
    // the arrow keys do not move the camera meanwhile. Leaving gives the
    // camera back as it was; there is no ride in the 2D mode.
    bool riding() const { return ride.on; }
    void setRiding(bool on);
    // While riding where the cursor has no normal (a straight stretch, an
    // inflection): the up direction kept is the last one there was.
    bool rideKeepsUp() const { return ride.keptUp; }
    // How far behind the point the camera rides, in world units: a share
    // of the size of the curve ridden, the curve shown now.
    double rideDistance();

    // How many repaints have been asked for since construction.
    int repaintRequestCount() const { return repaintRequests; }

    // --- the moving trihedron's objects ---------------------------------
    // What the Trihedron menu switches: at the cursor, drawn from the
    // cursor's estimate (what the picture is drawn from), and along the
    // whole curve, built once for each curve. All off at the start.
    enum class TrihedronPart {
        Planes,           // osculating, normal and rectifying planes
        Sphere,           // the osculating sphere, where there is one
        CurvatureCentres, // the curve of centres of curvature
        SphereCentres,    // the curve of centres of osculating spheres
        Darboux,          // the Darboux vector omega = tau T + kappa B
        Motion,           // velocity r' and acceleration r'', to scale
    };
    static constexpr int kTrihedronParts = 6;
    bool trihedronPartShown(TrihedronPart part) const { return trihedronShown[std::size_t(part)]; }
    // Shows or hides part; displayChanged() once when that changed anything.
    void setTrihedronPartShown(TrihedronPart part, bool on);
    // The trihedron at the cursor, exactly and estimated, worked out once
    // for each change of the curve or the cursor: the pass draws its
    // estimate, the readout's added rows read the whole.
    const geometry::TrihedronAt& cursorTrihedronAt();
    const geometry::EstimatedTrihedron& cursorTrihedron() { return cursorTrihedronAt().estimate; }
    // How many times cursorTrihedronAt() has been worked out.
    int cursorTrihedronCount() const { return cursorTrihedrons; }
    // Along the current curve, built when it changes: the size of what is
    // drawn at the cursor, and the powers of ten the arrows drawn to scale
    // are multiplied by.
    struct TrihedronAlongCurve {
        double scale = 1.0;           // geometry::curveScale
        double velocityFactor = 1.0;  // r' is drawn times this
        double accelerationFactor = 1.0;
        double darbouxFactor = 1.0;
    };
    const TrihedronAlongCurve& trihedronAlongCurve();
    // How many times trihedronAlongCurve() has been built.
    int trihedronBuildCount() const { return trihedronBuilds; }
    // The curves of centres along the current curve, built when it changes
    // and one of them is asked for.
    const geometry::CentresCurves& centresAlongCurve();
    // The vertices of the current curve's polyline (geometry::curvePoints)
    // and the box around them, taken once per curve for everything that
    // asks how large the curve is or where it lies.
    struct Polyline {
        std::vector<qglviewer::Vec> points;
        geometry::CurveBox box;
    };
    const Polyline& shownPolyline();
    // The colours the objects are drawn in (RGB; the planes and the sphere
    // translucent).
    static const float kOsculatingPlaneColour[3];
    static const float kNormalPlaneColour[3];
    static const float kRectifyingPlaneColour[3];
    static const float kSphereColour[3];
    static const float kCurvatureCentresColour[3];
    static const float kSphereCentresColour[3];
    static const float kDarbouxColour[3];
    // The Frenet arrows' normal and binormal (the tangent's is the
    // presentation's).
    static const float kNormalArrowColour[3];
    static const float kBinormalArrowColour[3];
    static const float kVelocityColour[3];
    static const float kAccelerationColour[3];
    // The trihedron's objects, drawn after the opaque geometry of the pass;
    // every OpenGL state changed is put back.
    void drawTrihedronObjects();

    // --- frames along the curve (viewer/framespass.cpp) ----------------
    // The rotation-minimising frame along the current curve, its twist
    // against the Frenet frame, the spherical images and the totals
    // (geometry/frames.h), at the polyline's steps: built on first use for
    // each curve, kept until the curve changes.
    const geometry::CurveFrames& curveFrames();
    // How many times curveFrames() has been built.
    int curveFramesBuildCount() const { return framesBuilds; }

    // --- the Frames menu (viewer/framespass.cpp) -----------------------
    // Beside the Frenet (torsion) ribbon, along the same stretch around
    // the cursor and at the same samples, the rotation-minimising ribbon:
    // the band that follows the frame turning about the tangent no more
    // than it must, from the Frenet frame at the stretch's first sample.
    // Off at the start; the Frenet ribbon on, and may be hidden so that
    // the other is seen alone. Each setter sends displayChanged() once
    // when it changed anything.
    bool minimisingRibbonShown() const { return minimisingRibbonOn; }
    void setMinimisingRibbonShown(bool on);
    bool frenetRibbonShown() const { return frenetRibbonOn; }
    void setFrenetRibbonShown(bool on);
    // The closed frame: on a smoothly closed curve, the minimising ribbon
    // follows the frame that has the holonomy spread evenly along the
    // curve, so that it comes back to itself after one turn. The choice is
    // kept on a curve that does not close, and means nothing there.
    bool closedFrameChosen() const { return closedFrameOn; }
    void setClosedFrameChosen(bool on);
    // Whether the current curve has a closed frame at all
    // (geometry::CurveFrames::hasHolonomy()).
    bool closedFramePossible() { return curveFrames().hasHolonomy(); }
    // The ride's up direction: the principal normal of the cursor's
    // estimated Frenet base (off, as at the start: the camera turns over
    // where N does, at an inflection), or the rotation-minimising normal
    // at the cursor, from the curve's start (on: it goes through unturned).
    bool rideOnMinimisingFrame() const { return rideMinimisingOn; }
    void setRideOnMinimisingFrame(bool on);
    static const float kMinimisingRibbonColour[3];
    static const float kFrenetRibbonColour[3];
    // Drawn after the torsion ribbon, only where ribbonLength and
    // ribbonWidth are both non-zero, as it is; every OpenGL state changed
    // is put back.
    void drawMinimisingRibbon();

private:
    bool minimisingRibbonOn = false;
    bool frenetRibbonOn = true;
    bool closedFrameOn = false;
    bool rideMinimisingOn = false;
    // A band of samples as two lit quad strips in rgb, one for each face,
    // the inner edges a hair off the curve along +-binormal, the outer one
    // at ribbonWidth along the normal.
    void drawRibbonStrips(const std::vector<geometry::RibbonSample>& samples, const float rgb[3]);
    // The colour key's rows for the Frames menu's objects shown.
    QVector<QPair<QColor, QString>> framesKeyRows() const;

public:
    // --- the round trip (viewer/roundtrippass.cpp) -----------------------
    // Curve > Rebuild From Kappa and Tau: the curve's exact kappa(s) and
    // tau(s) integrated again from its start (geometry/roundtrip.h), laid
    // over it dashed in kRoundTripColour, and the readout's sentences on
    // the distance between them. Off at the start; displayChanged() once
    // when it changed.
    bool roundTripShown() const { return roundTripOn; }
    void setRoundTripShown(bool on);
    // The round trip of the current curve, in its own parameter: built
    // once for each curve, whether shown or not.
    const geometry::RoundTrip& curveRoundTrip();
    int curveRoundTripBuildCount() const { return roundTripBuilds; }
    // Magenta: apart from the curve's ramp (blue to yellow), the arrows'
    // red, green and blue, the ribbons' teal and pink, and the trihedron's
    // objects.
    static const float kRoundTripColour[3];
    // After the ribbons, where it is shown: the rebuilt curve as a dashed
    // line, thinner than the curve's and drawn a hair nearer than it, so
    // that it reads over the curve where the two are one. Every OpenGL
    // state changed is put back.
    void drawRoundTrip();

private:
    bool roundTripOn = false;
    geometry::RoundTrip roundTripAlong;
    int roundTripVersion = -1;
    int roundTripBuilds = 0;
    // The colour key's row for the rebuilt curve, where it is shown.
    QVector<QPair<QColor, QString>> roundTripKeyRows() const;
    // The readout's view of the whole curve: the round trip while shown,
    // and how a curve integrated from kappa and tau closes.
    geometry::TrihedronAt readoutWholeValues;
    // How the curve on screen closes, where it is integrated from kappa
    // and tau; not given for any other curve.
    geometry::EndMeetsStart integratedCurveEnds();

public:

    // --- state of the demonstration ------------------------------------
    // init() gives every setting its start value; the initialisers below
    // only keep a viewer that never got a context from reading garbage.
    SelectableThing* controlPoints[2] = {nullptr, nullptr};   // entry 0 is A, entry 1 is B
    qglviewer::ManipulatedFrame* selectionFrame = nullptr;    // dragged to move the selected points
    float alpha = 0.0f;            // cursor parameter on the curve, in [0, 1]
    float radius = 1.0f;           // osculating circle radius chosen on the slider
    int curveType = 1;             // 1 Sine Wave, 2 Loop, 3 Spiral, 4 Helix
    bool calculateRadius = false;  // circle radius 1/curvature instead of radius
    double helixRadius = 0.1;      // world units
    int helixLoops = 10;           // turns over t in [0, 1]
    double ribbonLength = 0.0;     // half-length of the ribbon, in parameter units
    double ribbonWidth = 0.0;      // world units
    bool mode2D = false;           // orthographic top view of z = 0
    bool drawVectors = false;      // Frenet arrows
    bool drawCircle = true;        // osculating circle
    qglviewer::AxisPlaneConstraint* frameConstraint2D = nullptr;
    qglviewer::AxisPlaneConstraint* frameConstraint3D = nullptr;
    qglviewer::AxisPlaneConstraint* cameraConstraint2D = nullptr;
    qglviewer::AxisPlaneConstraint* cameraConstraint3D = nullptr;

Q_SIGNALS:
    void DisplayQstring(const QString& message);
    // The curve has changed shape: another curve, other settings, a
    // control point moved. Sent from the event loop once the change is
    // seen, however many steps a drag made in between.
    void curveChanged();
    // The cursor, alpha, has moved.
    void cursorChanged();
    // How the picture is drawn has changed: the circle, the arrows, the
    // ribbon, the radius, the 2D mode, the readout, the presentation.
    void displayChanged();
    // The own curve's free parameters a, b, c have changed: a value, a
    // range, or another own curve shown.
    void parametersChanged();
    // While the curve grows: the cursor slider's step at its tip.
    void growthStep(int step);
    // The growth ended: completed (the whole curve grown) or cut short.
    void growingEnded(bool completed);
    // One period of the animation has passed: the cursor should move on by
    // one step of its slider.
    void animationStep();
    // The ride began or ended.
    void ridingChanged(bool on);

public Q_SLOTS:
    void setReadoutShown(bool on);
    // Chooses s (on) or the curve's own parameter, with the status message
    // "Parameter : s, length 1.23" or "Parameter : t"; curveChanged() once
    // the curve on screen has changed its parameter.
    void setArcLengthParameter(bool on);
    // Shows curve in place of the families (curveType kOwnCurve), with the
    // status message "S_ShowOwnCurve".
    void showOwnCurve(std::shared_ptr<const geometry::FormulaCurve> curve);
    // Shows curve in place of the families (curveType kKappaTauCurve), with
    // the status message "S_ShowKappaTauCurve".
    void showKappaTauCurve(std::shared_ptr<const geometry::KappaTauCurve> curve);
    // Gives the own curve (or, while it is shown, the kappa-tau curve)
    // other values and ranges of its free parameters, each value held
    // within its range, with the status message "Change Parameter a : 0.5"
    // (the first value that moved) or, where only a range changed, "Change
    // Parameter a Range : -3 to 3". Ranges that cannot be used, or no such
    // curve, change nothing. A kappa-tau curve is integrated again; where
    // it then fails it stays as it was, and the status line says why:
    // "Change Parameter a refused : " and the fault.
    void setOwnCurveParameters(const geometry::FreeParameters& parameters);
    void animate() override;

public Q_SLOTS:
    void S_ToggleCurve1(bool on);
    void S_ToggleCurve2(bool on);
    void S_ToggleCurve3(bool on);
    void S_ToggleCurve4(bool on);
    void S_SetAlpha(int value);
    void S_SetRadius(int value);
    void S_SetHR(int value);
    void S_SetHNL(int value);
    void S_ToggleCalculateRadius();
    void S_Make2D();
    void S_ToggleDrawVectors();
    void S_ToggleDrawCircle();
    void S_SetTorsionLength(int value);
    void S_SetTorsionWidth(int value);

public:
    // The library's hooks. The library calls them; they are public so that a
    // pass can also be run inside a set-up of one's own (tests, benchmarks).
    void init() override;
    void draw() override;
    // After the library's own overlay (its axes lit by lightAxes()): the
    // readout, below the frame rate when that is shown.
    void postDraw() override;
    // Where the readout's top left corner stands in the view, in logical
    // pixels: clear of the library's frame rate text.
    QPoint readoutCorner() const;
    void drawWithNames() override;
    void postSelection(const QPoint& point) override;

    // The last steps of a pass: the ribbon around alpha, then the Frenet
    // arrows and the osculating circle at the cursor, drawn from `at` with
    // the cursor's shared estimate (cursorGeometry()), which the samples
    // around the cursor give.
    void drawTorsionRibbon();
    void drawFrenetAndCircle(const qglviewer::Vec& ahead, const qglviewer::Vec& at,
                             const qglviewer::Vec& behind);
    // A circle of segments segments around centre, perpendicular to axis,
    // whose length is the radius; nothing at all for a null axis.
    void drawCircleStrip(qglviewer::Vec centre, qglviewer::Vec axis, int segments);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The camera around the curve: the wheel about the cursor, the ride
    // placed before each frame, the view framed at its first frame.
    void wheelEvent(QWheelEvent* event) override;
    void preDraw() override;
    void paintGL() override;

private:
    // Moves selectionFrame to the centroid of the selection and stores the
    // selected points' offsets afresh against it, so that none of them moves.
    void recentreSelection();
    // Asks for a repaint and reports the change on the status line.
    void changed(const QString& message);
    // A curve of formulas (the own curve, the kappa-tau curve) just set is
    // shown as curveType type, with the status message.
    void curveShown(int type, const QString& message);
    // The curve radio buttons' slots: curve type on when its button is on.
    void chooseCurve(bool on, int type);
    // The one place that turns curveType and its settings into a curve.
    std::shared_ptr<const geometry::Curve> makeCurve(const qglviewer::Vec& a, const qglviewer::Vec& b) const;
    // Full screen as the state file asked, once the window is on screen.
    void enterFullScreenOnceShown();
    // Sends displayChanged() when changed is true.
    void displaySet(bool changed);
    // Gives a setting of how the picture is drawn its value: where that
    // changes it, displayChanged() once and a repaint.
    template <typename T>
    void setDisplayValue(T& setting, const T& value)
    {
        if (setting == value)
            return;
        setting = value;
        displaySet(true);
        update();
    }

    int repaintRequests = 0;
    Placement placement3D;
    QVector<QPair<QString, QString>> keyHelp;
    bool readoutOn = true;
    std::shared_ptr<const geometry::FormulaCurve> formula;
    std::shared_ptr<const geometry::KappaTauCurve> kappaTau;
    int formulaVersion = 0; // changes with every own or kappa-tau curve shown
    QVariantAnimation* growth = nullptr;
    bool growingOn = false;
    float grown = 1.0f;
    // The curve on screen and what it was built from.
    struct CurveInputs {
        int type = 0;
        double helixRadius = 0.0; // the helix's settings, and the own curve, only
        int helixLoops = 0;       // where that curve is shown
        int formulaVersion = 0;
        qglviewer::Vec a, b;
        bool operator==(const CurveInputs& o) const;
    };
    std::shared_ptr<const geometry::Curve> shownCurve;
    std::shared_ptr<const geometry::Curve> shownBase; // shownCurve in its own parameter
    bool arcLengthOn = false;    // s chosen
    bool shownInArcLength = false; // and shownCurve runs in it
    CurveInputs shownInputs;
    int curveVersion = 0;        // changes with every curve built
    bool curveChangePending = false;
    // The cursor's local geometry, and the curve and alpha it is for.
    geometry::LocalGeometry cursorLocal;
    int cursorLocalVersion = -1;
    float cursorLocalAlpha = 0.0f;
    int cursorEstimates = 0;
    Presentation style;
    // The readout's card, as last painted, and what it was painted for.
    // The card no wider than widest and no taller than tallest: a card
    // that would be taller takes a smaller font.
    QImage readoutCard(const QStringList& lines, double scale, double ratio, int widest, int tallest) const;
    // Where the card's lines go, each cut to the card's width, in its font.
    struct CardLayout {
        QFont font;
        QStringList lines;
        QRectF box; // the card's rectangle, its edge centred on it
        double scale = 1.0;
        // The room it takes, edge included.
        QSizeF size() const { return box.size() + QSizeF(scale, scale); }
    };
    CardLayout readoutCardLayout(const QStringList& lines, double scale, int widest, int tallest) const;
    static void paintCard(OverlayPen& pen, const CardLayout& card, const QPointF& corner);
    // The readout's card in area's top left corner, its sizes multiplied by
    // scale, unless left out or not shown: where it was drawn, empty where
    // there was none.
    QRectF penReadout(OverlayPen& pen, const QRect& area, double scale, bool withReadout);
    // The overlay, as paintOverlay() paints it, given to pen.
    void penOverlay(OverlayPen& pen, const QRect& area, double scale, bool withReadout);
    void drawReadoutCard();
    QStringList cardLines;
    geometry::ReadoutRows readoutRowChoice;
    QRect cardRect;
    // What the added rows read at the cursor; nothing while none is shown.
    const geometry::TrihedronAt& readoutTrihedron();
    // The same with the frames' values, where a row of theirs shows.
    geometry::TrihedronAt readoutFramesValues;
    QVector<double> cardKey; // the rows, the curve, the cursor, the pixel ratio, the font scale, the size
    QSize cardSize;
    unsigned readoutTexture = 0;
    QSize readoutTextureStorage; // the texture's size, which the card fills from its bottom left corner
    // The lighting under which the library's axes are drawn (the caller
    // saves and restores the lighting state around it).
    static void lightAxes();
    // The arrows' labels and the colour key, painted over the pass, the
    // key clear of the card, where it is; where the key was painted.
    QRect paintLabels(OverlayPen& pen, const QRect& area, double scale, const QRectF& card);
    QRect keyRect;
    float pictureScale = 0.0f; // non-zero while renderPicture() draws
    // The format of the vector figure being recorded, while one is: what
    // the pass sets that OpenGL's feedback does not report (line widths,
    // dashes) is told to the figure as well, and what the format cannot
    // show is drawn as it can.
    std::optional<VectorFormat> figureFormat;
    // The figure knows no translucency (gl2ps writes none in EPS and PGF),
    // or none for lines (it writes it in SVG alone).
    bool figureOpaque() const
    {
        return figureFormat == VectorFormat::Eps || figureFormat == VectorFormat::Tikz;
    }
    bool figureLinesOpaque() const { return figureFormat && *figureFormat != VectorFormat::Svg; }
    // The colour of translucent lines: as on screen, or in a figure that
    // draws lines opaque, as they show on the background.
    void translucentLines(const float rgb[3], float opacity);
    // Runs drawing with the camera, the line scale, the viewport and the
    // background of a picture of size, and puts them back after.
    void asPicture(const QSize& size, bool whiteBackground, const std::function<void()>& drawing);
    // The pass as a picture has it: the screen's, and the grid and axes
    // the library adds after it.
    void drawPicturePass();
    bool pictureSizeTaken(const QSize& size) const;
    // The grid as the library draws it, for a figure.
    void drawFigureGrid(double size);
    // The pass caught by gl2ps as a figure of size in format, in the
    // picture's camera: its bytes, or none with why.
    QByteArray recordFigure(const QSize& size, VectorFormat format, bool withReadout, QString* why);
    bool readyToDraw();
    void figureLineWidth(float width);
    void figureStipple(int factor, unsigned short pattern);
    void figureSync();
    // A line strip through points, dashed where figureStipple() is on: on
    // screen by OpenGL's stipple, in a figure as the dashes themselves.
    void drawLineStrip(const std::vector<qglviewer::Vec>& points);
    int figureDashFactor = 0; // 0: no dashes
    unsigned short figureDashPattern = 0;
    bool stateSaving = true;
    bool stateFileUsed = true;
    QString stateFileFolder;
    bool stateRestored = true;
    bool fullScreenToRestore = false; // the state file was saved in full screen
    bool fullScreenRestored = false;  // and the window went full screen for it
    QSize restoredWindowSize;
    bool stateFileToKeep = false; // the file read at start was rejected or repaired
    QString stateFileDamage;      // where the file read at start broke off
    // The camera around the curve.
    bool cameraFromStateFile = false; // the state file read at start gave a camera
    bool zoomAtCursor = false;
    // The start framing, done at the first frame (at the view's size then)
    // unless the camera has been placed since init().
    bool startFitPending = false;
    Placement startPlacement;
    struct Ride {
        bool on = false;
        Placement before;                             // the camera given back on leaving
        qglviewer::Constraint* constraintBefore = nullptr;
        std::unique_ptr<qglviewer::AxisPlaneConstraint> still; // holds the camera against the mouse
        qglviewer::Vec up;                            // the last up direction there was
        qglviewer::Vec ahead;                         // and the last direction of travel
        bool keptUp = false;
        double distance = 0.0;
        int distanceVersion = -1;                     // the curve the distance is for
    } ride;
    void followCursor();
    // The radius of the arrows drawn at the cursor (the Frenet base, the
    // Darboux vector, velocity and acceleration): the presentation's, and
    // while riding no thicker, seen from the seat just behind the cursor
    // where they start, than the curve's line. They are kept, not left
    // out: the camera turning with the base does not say where the Darboux
    // vector or the acceleration points.
    float cursorArrowRadius() const;
    // Sets the ride's distance for the curve shown, if it is for another.
    void measureRide();
    // Half the diagonal of the box around the curve's polyline, 0 where it
    // has no finite vertex; worked out once per curve.
    double curveSize();
    Polyline polyline;
    int polylineVersion = -1;
    geometry::CentresCurves centres;
    int centresVersion = -1;
    // The Trihedron menu's switches, and what they draw from.
    std::array<bool, kTrihedronParts> trihedronShown{};
    geometry::TrihedronAt cursorTrihedronValues;
    int cursorTrihedronVersion = -1;
    float cursorTrihedronAlpha = 0.0f;
    int cursorTrihedrons = 0;
    TrihedronAlongCurve alongCurve;
    int alongCurveVersion = -1;
    int trihedronBuilds = 0;
    // Key rows, (colour, text), for the trihedron's objects shown: every
    // one, or only the arrows drawn to scale, with their scales.
    QVector<QPair<QColor, QString>> trihedronKeyRows(bool everyObject);
    // Outside the lecture view: the arrows' rows in the bottom left
    // corner, as a texture made when they change.
    bool trihedronKeyShown() const;
    void drawTrihedronKey();
    unsigned trihedronKeyTexture = 0;
    QSize trihedronKeyStorage;
    QSize trihedronKeySize;
    QVector<double> trihedronKeyFor; // what the texture shows
    geometry::CurveFrames framesAlong;
    int framesVersion = -1;
    int framesBuilds = 0;
    void drawTrihedronArrows();
    void drawCentresCurves();
    void drawOsculatingSphere();
    void drawTrihedronPlanes();
};
