// The moving trihedron's objects in the picture: the three planes and the
// osculating sphere at the cursor, the Darboux vector, velocity and
// acceleration as arrows, and the curves of centres along the whole curve.
// The numbers come from geometry/trihedron.h; this only draws them.
#include "viewer/jviewer.h"

#include "geometry/constants.h"
#include "geometry/readout.h"
#include "geometry/vecmath.h"
#include "points/glutshapes.h"

#include <algorithm>
#include <cmath>

using qglviewer::Vec;

// Each plane in the mean of the colours of the two arrows that span it
// (T red, N green, B blue): osculating (T, N) yellow, normal (N, B) cyan,
// rectifying (T, B) magenta.
const float JViewer::kOsculatingPlaneColour[3] = {0.6f, 0.6f, 0.2f};
const float JViewer::kNormalPlaneColour[3] = {0.2f, 0.6f, 0.6f};
const float JViewer::kRectifyingPlaneColour[3] = {0.6f, 0.2f, 0.6f};
const float JViewer::kSphereColour[3] = {0.1f, 0.45f, 0.75f};
const float JViewer::kCurvatureCentresColour[3] = {0.85f, 0.35f, 0.0f};
const float JViewer::kSphereCentresColour[3] = {0.0f, 0.55f, 0.45f};
const float JViewer::kDarbouxColour[3] = {0.6f, 0.1f, 0.9f};
const float JViewer::kNormalArrowColour[3] = {0.2f, 1.0f, 0.2f};
const float JViewer::kBinormalArrowColour[3] = {0.2f, 0.2f, 1.0f};
const float JViewer::kVelocityColour[3] = {0.1f, 0.1f, 0.1f};
const float JViewer::kAccelerationColour[3] = {0.55f, 0.35f, 0.15f};

namespace {

// How translucent the planes and the sphere's wire are.
constexpr float kPlaneOpacity = 0.3f;
constexpr float kSphereOpacity = 0.45f;
// The longest arrow drawn to scale is at most this share of the curve's size.
constexpr double kLongestArrow = 0.25;
// Samples along the curve for its curves of centres, as many as the
// curve's own polyline has, and for the arrows' scales.
constexpr int kCentresSamples = geometry::kPolylineSteps;
constexpr int kScaleSamples = 256;

void colour(const float rgb[3], float a = 1.0f)
{
    glColor4f(rgb[0], rgb[1], rgb[2], a);
}

// The power of ten that brings the longest of lengths down to at most
// target, or up to it; 1 where there is no finite, non-zero length.
double powerOfTenFor(double longest, double target)
{
    if (!(longest > 0.0) || !std::isfinite(longest) || !(target > 0.0))
        return 1.0;
    return std::pow(10.0, std::floor(std::log10(target / longest)));
}

// Blended over what is drawn, writing no depth, so that what lies behind
// shows through; and leaving the framebuffer's alpha alone, so that a
// picture read from it is as opaque as the screen.
void translucent()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

// Whether the sphere at the cursor, and its centre's mark, are drawn: from
// the samples, and only where the curve has a sphere. Where it is plane the
// sphere is its osculating plane, and where it has no osculating circle
// there is none, whatever sphere four samples around the point lie on.
bool sphereDrawn(const geometry::TrihedronAt& both)
{
    return both.estimate.defined && both.estimate.sphere.exists() && both.exact.sphere.exists();
}

} // namespace

void JViewer::setTrihedronPartShown(TrihedronPart part, bool on)
{
    setDisplayValue(trihedronShown[std::size_t(part)], on);
}

const geometry::TrihedronAt& JViewer::cursorTrihedronAt()
{
    // Keyed like cursorGeometry(), which it is worked out from.
    const std::shared_ptr<const geometry::Curve> curve = currentCurve();
    if (cursorTrihedronVersion != curveVersion || cursorTrihedronAlpha != alpha) {
        cursorTrihedronValues = geometry::trihedronAt(*curve, cursorGeometry(), double(geometry::kStep));
        cursorTrihedronVersion = curveVersion;
        cursorTrihedronAlpha = alpha;
        ++cursorTrihedrons;
    }
    return cursorTrihedronValues;
}

const geometry::CentresCurves& JViewer::centresAlongCurve()
{
    const std::shared_ptr<const geometry::Curve> curve = currentCurve();
    if (centresVersion != curveVersion) {
        // A centre further from its point than the curve is wide is one
        // running off towards infinity: the polyline breaks there.
        centres = geometry::centresCurves(*curve, kCentresSamples, trihedronAlongCurve().scale);
        centresVersion = curveVersion;
    }
    return centres;
}

const JViewer::TrihedronAlongCurve& JViewer::trihedronAlongCurve()
{
    const std::shared_ptr<const geometry::Curve> curve = currentCurve();
    if (alongCurveVersion == curveVersion)
        return alongCurve;
    alongCurveVersion = curveVersion;
    ++trihedronBuilds;
    TrihedronAlongCurve built;
    built.scale = geometry::curveScale(shownPolyline().points);
    // The longest r', r'' and omega along the curve, in the parameter it
    // runs in: t, or s where the current curve is the arc length's.
    double velocity = 0.0;
    double acceleration = 0.0;
    double darboux = 0.0;
    for (int i = 0; i <= kScaleSamples; ++i) {
        const geometry::Jet jet = curve->jet(curve->parameter().at(double(i) / kScaleSamples));
        const geometry::CurvatureAndTorsion bend = geometry::curvatureAndTorsion(jet);
        const double omega = std::hypot(bend.curvature, bend.torsion);
        if (std::isfinite(jet.d1.norm()))
            velocity = std::max(velocity, jet.d1.norm());
        if (std::isfinite(jet.d2.norm()))
            acceleration = std::max(acceleration, jet.d2.norm());
        if (std::isfinite(omega))
            darboux = std::max(darboux, omega);
    }
    const double target = kLongestArrow * built.scale;
    built.velocityFactor = powerOfTenFor(velocity, target);
    built.accelerationFactor = powerOfTenFor(acceleration, target);
    built.darbouxFactor = powerOfTenFor(darboux, target);
    alongCurve = std::move(built);
    return alongCurve;
}

void JViewer::drawTrihedronObjects()
{
    if (std::none_of(trihedronShown.begin(), trihedronShown.end(), [](bool on) { return on; }))
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_LINE_BIT);
    // Opaque first, then what the curve shows through.
    drawTrihedronArrows();
    drawCentresCurves();
    drawOsculatingSphere();
    drawTrihedronPlanes();
    glPopAttrib();
}

void JViewer::drawTrihedronArrows()
{
    const bool darboux = trihedronPartShown(TrihedronPart::Darboux);
    const bool motion = trihedronPartShown(TrihedronPart::Motion);
    if (!darboux && !motion)
        return;
    const geometry::EstimatedTrihedron& at = cursorTrihedron();
    const TrihedronAlongCurve& along = trihedronAlongCurve();
    const float radius = cursorArrowRadius();
    glEnable(GL_LIGHTING);
    auto arrow = [&](const Vec& v, double factor, const float rgb[3]) {
        const Vec tip = at.point + v * factor;
        if (!geometry::isFinite(at.point) || !geometry::isFinite(tip) || (tip - at.point).norm() <= 0.0)
            return;
        colour(rgb);
        drawArrow(at.point, tip, radius, 12);
    };
    if (darboux && at.defined && at.torsionDefined)
        arrow(at.darboux, along.darbouxFactor, kDarbouxColour);
    // Velocity and acceleration exist wherever the curve has a point.
    if (motion) {
        arrow(at.velocity, along.velocityFactor, kVelocityColour);
        arrow(at.acceleration, along.accelerationFactor, kAccelerationColour);
    }
    glDisable(GL_LIGHTING);
}

void JViewer::drawCentresCurves()
{
    const bool curvature = trihedronPartShown(TrihedronPart::CurvatureCentres);
    const bool spheres = trihedronPartShown(TrihedronPart::SphereCentres);
    if (!curvature && !spheres)
        return;
    const TrihedronAlongCurve& along = trihedronAlongCurve();
    const geometry::EstimatedTrihedron& at = cursorTrihedron();
    figureLineWidth(1.0f * pixelScale());
    auto polylines = [this](const std::vector<std::vector<Vec>>& lines) {
        for (const std::vector<Vec>& line : lines)
            drawLineStrip(line);
    };
    // The cursor's point on each, where the estimate has one close by.
    auto mark = [&](const Vec& centre) {
        if (!geometry::isFinite(centre) || (centre - at.point).norm() > along.scale)
            return;
        glPushMatrix();
        glTranslated(centre.x, centre.y, centre.z);
        glut::wireCube(0.01);
        glPopMatrix();
    };
    if (curvature) {
        colour(kCurvatureCentresColour);
        polylines(centresAlongCurve().curvatureCentres);
        if (at.defined && at.curvature > 0.0)
            mark(at.point + at.normal / at.curvature);
    }
    if (spheres) {
        colour(kSphereCentresColour);
        polylines(centresAlongCurve().sphereCentres);
        if (sphereDrawn(cursorTrihedronAt()))
            mark(at.sphere.centre);
    }
}

void JViewer::drawOsculatingSphere()
{
    if (!trihedronPartShown(TrihedronPart::Sphere))
        return;
    const geometry::TrihedronAt& both = cursorTrihedronAt();
    const geometry::EstimatedTrihedron& at = both.estimate;
    const geometry::OsculatingSphere& sphere = at.sphere;
    if (!sphereDrawn(both))
        return;
    const double r = sphere.radius;
    if (!at.defined || !(r > 0.0) || !std::isfinite(r) || !geometry::isFinite(sphere.centre))
        return;
    const Vec& b = at.binormal;
    const Vec& n = at.normal;
    const Vec& t = at.tangent;
    translucent();
    figureLineWidth(1.0f * pixelScale());
    translucentLines(kSphereColour, kSphereOpacity);
    // The wire: circles of latitude parallel to the osculating plane, the
    // great one among them, and meridians through the binormal's axis.
    for (const double latitude : {-50.0, 0.0, 50.0}) {
        const double phi = latitude * geometry::kPi / 180.0;
        drawCircleStrip(sphere.centre + b * (r * std::sin(phi)), b * (r * std::cos(phi)), 32);
    }
    for (int k = 0; k < 3; ++k) {
        const double theta = k * geometry::kPi / 3.0;
        drawCircleStrip(sphere.centre, (n * std::cos(theta) + t * std::sin(theta)) * r, 32);
    }
    // The circle the sphere cuts from the osculating plane: the osculating
    // circle, drawn stronger.
    const double height = (at.point - sphere.centre) * b;
    const double across = std::sqrt(std::max(0.0, r * r - height * height));
    translucentLines(kSphereColour, 0.9f);
    drawCircleStrip(sphere.centre + b * height, b * across, 64);
}

void JViewer::translucentLines(const float rgb[3], float opacity)
{
    // A figure whose lines know no opacity (PDF, EPS, TikZ) gets the
    // colour they show on the background instead, not their full one.
    if (figureLinesOpaque()) {
        const QColor background = backgroundColor();
        auto over = [&](float c, double b) { return GLfloat(opacity * c + (1.0f - opacity) * b); };
        glColor4f(over(rgb[0], background.redF()), over(rgb[1], background.greenF()),
                  over(rgb[2], background.blueF()), 1.0f);
        return;
    }
    colour(rgb, opacity);
}

void JViewer::drawTrihedronPlanes()
{
    if (!trihedronPartShown(TrihedronPart::Planes))
        return;
    const geometry::EstimatedTrihedron& at = cursorTrihedron();
    if (!at.defined)
        return;
    const geometry::TrihedronPlanes planes = geometry::trihedronPlanes(
        at.point, at.tangent, at.normal, at.binormal, trihedronAlongCurve().scale / 10.0);
    // The curve shows through, and each plane through the others.
    translucent();

    const struct {
        const std::vector<Vec>* corners;
        const float* rgb;
    } squares[] = {{&planes.osculating, kOsculatingPlaneColour},
                   {&planes.normal, kNormalPlaneColour},
                   {&planes.rectifying, kRectifyingPlaneColour}};
    for (const auto& square : squares) {
        if (square.corners->size() != 4)
            continue;
        const std::vector<Vec>& c = *square.corners;
        colour(square.rgb, kPlaneOpacity);
        if (figureOpaque()) {
            // A figure that knows no translucency would hide all behind
            // the planes: it shows their edges.
            glBegin(GL_LINE_LOOP);
            for (const Vec& corner : c)
                glVertex3dv(corner);
            glEnd();
            continue;
        }
        // On screen the depth test sorts it out pixel by pixel: one square.
        glBegin(GL_QUADS);
        if (!figureFormat) {
            for (const Vec& corner : c)
                glVertex3dv(corner);
            glEnd();
            continue;
        }
        // A figure puts whole pieces in order by depth: the plane goes in
        // its four quarters, which the other two planes cut it into through
        // the point, and which do not pass through one another.
        for (int k = 0; k < 4; ++k) {
            const Vec& corner = c[std::size_t(k)];
            const Vec& before = c[std::size_t((k + 3) % 4)];
            const Vec& after = c[std::size_t((k + 1) % 4)];
            glVertex3dv(at.point);
            glVertex3dv((before + corner) / 2.0);
            glVertex3dv(corner);
            glVertex3dv((corner + after) / 2.0);
        }
        glEnd();
    }
}

QVector<QPair<QColor, QString>> JViewer::trihedronKeyRows(bool everyObject)
{
    QVector<QPair<QColor, QString>> rows;
    auto rgb = [](const float c[3]) { return QColor::fromRgbF(c[0], c[1], c[2]); };
    auto factor = [](double f) { return QString::number(f, 'g', 3); };
    if (everyObject && trihedronPartShown(TrihedronPart::Planes)) {
        rows.append({rgb(kOsculatingPlaneColour), tr("osculating plane (T, N)")});
        rows.append({rgb(kNormalPlaneColour), tr("normal plane (N, B)")});
        rows.append({rgb(kRectifyingPlaneColour), tr("rectifying plane (T, B)")});
    }
    if (everyObject && trihedronPartShown(TrihedronPart::Sphere))
        rows.append({rgb(kSphereColour), tr("osculating sphere")});
    if (everyObject && trihedronPartShown(TrihedronPart::CurvatureCentres))
        rows.append({rgb(kCurvatureCentresColour), tr("centres of curvature")});
    if (everyObject && trihedronPartShown(TrihedronPart::SphereCentres))
        rows.append({rgb(kSphereCentresColour), tr("centres of osculating spheres")});
    if (trihedronPartShown(TrihedronPart::Darboux) || trihedronPartShown(TrihedronPart::Motion)) {
        const TrihedronAlongCurve& along = trihedronAlongCurve();
        if (trihedronPartShown(TrihedronPart::Darboux))
            rows.append({rgb(kDarbouxColour),
                         tr("ω Darboux vector x %1").arg(factor(along.darbouxFactor))});
        if (trihedronPartShown(TrihedronPart::Motion)) {
            rows.append({rgb(kVelocityColour), tr("r' velocity x %1").arg(factor(along.velocityFactor))});
            rows.append({rgb(kAccelerationColour), tr("r'' acceleration x %1").arg(factor(along.accelerationFactor))});
        }
    }
    return rows;
}
