// The spherical images' own view: the wire sphere, the images of T, N
// and B, and the cursor's marks on them.
#include "viewer/sphereview.h"

#include "geometry/constants.h"
#include "geometry/frames.h"
#include "geometry/trihedron.h"
#include "viewer/jviewer.h"

#include <QGLViewer/camera.h>

#include <algorithm>
#include <cmath>

using qglviewer::Vec;

namespace {

using geometry::kPi;
// Six meridians and five parallels, each of this many segments.
constexpr int kMeridians = 6;
constexpr int kParallels = 5;
constexpr int kSegments = 96;
// The sphere that hides the far side sits just inside the wire and the
// images, so that nothing on the near side is hidden by it.
constexpr double kMaskRadius = 0.99;
constexpr int kMaskSlices = 48;

// A unit vector, or false for the null vector the frames give where none exists.
bool isUnit(const Vec& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::abs(v.norm() - 1.0) < 1e-6;
}

Vec onSphere(double longitude, double latitude)
{
    return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
}

} // namespace

SphereView::SphereView(JViewer* source, QWidget* parent)
    : QGLViewer(parent)
    , source(source)
{
    setObjectName(QStringLiteral("sphereView"));
    for (int i = 0; i < kMeridians; ++i) {
        std::vector<Vec> meridian;
        const double longitude = kPi * i / kMeridians;
        for (int k = 0; k <= kSegments; ++k)
            meridian.push_back(onSphere(longitude, 2.0 * kPi * k / kSegments));
        wire.push_back(std::move(meridian));
    }
    for (int j = 1; j <= kParallels; ++j) {
        std::vector<Vec> parallel;
        const double latitude = kPi * j / (kParallels + 1) - kPi / 2.0;
        for (int k = 0; k <= kSegments; ++k)
            parallel.push_back(onSphere(2.0 * kPi * k / kSegments, latitude));
        wire.push_back(std::move(parallel));
    }
    connect(source, &JViewer::curveChanged, this, &SphereView::follow);
    connect(source, &JViewer::cursorChanged, this, &SphereView::follow);
    connect(source, &JViewer::displayChanged, this, &SphereView::follow);
}

void SphereView::setImageShown(Image image, bool on)
{
    if (shown[std::size_t(image)] == on)
        return;
    shown[std::size_t(image)] = on;
    Q_EMIT imagesChanged();
    follow();
}

std::array<float, 3> SphereView::colour(Image image) const
{
    const float* c = image == Image::Tangent  ? source->presentation().tangentColour
                     : image == Image::Normal ? JViewer::kNormalArrowColour
                                              : JViewer::kBinormalArrowColour;
    return {{c[0], c[1], c[2]}};
}

Vec SphereView::markAt(Image image) const
{
    const geometry::ExactTrihedron& exact = source->cursorTrihedronAt().exact;
    Vec v;
    switch (image) {
    case Image::Tangent:
        v = exact.tangent;
        break;
    case Image::Normal:
        v = exact.defined ? exact.normal : Vec();
        break;
    case Image::Binormal:
        v = exact.defined ? exact.binormal : Vec();
        break;
    }
    return isUnit(v) ? v : Vec();
}

void SphereView::follow()
{
    if (!isVisible())
        return;
    ++repaintRequests;
    update();
}

void SphereView::init()
{
    // Nothing of this view is kept between runs, and none of the library's
    // keys is bound in it: the window's keys stay the window's. The mouse
    // turns, zooms and moves it as it does the main view.
    setStateFileName(QString());
    for (KeyboardAction action : {DRAW_AXIS, DRAW_GRID, DISPLAY_FPS, ENABLE_TEXT, EXIT_VIEWER, SAVE_SCREENSHOT,
                                  CAMERA_MODE, FULL_SCREEN, STEREO, ANIMATION, HELP, EDIT_CAMERA, MOVE_CAMERA_LEFT,
                                  MOVE_CAMERA_RIGHT, MOVE_CAMERA_UP, MOVE_CAMERA_DOWN, INCREASE_FLYSPEED,
                                  DECREASE_FLYSPEED, SNAPSHOT_TO_CLIPBOARD})
        setShortcut(action, 0);
    setBackgroundColor(QColor(210, 210, 210));
    // Framed on the unit sphere, its north pole up, x to the right.
    camera()->setSceneCenter(Vec());
    camera()->setSceneRadius(1.1);
    camera()->setUpVector(Vec(0.0, 0.0, 1.0));
    camera()->setPosition(Vec(2.0, -3.0, 1.5));
    camera()->lookAt(Vec());
    camera()->showEntireScene();
}

void SphereView::resizeGL(int width, int height)
{
    QGLViewer::resizeGL(width, height);
    camera()->fitSphere(Vec(), camera()->sceneRadius());
}

void SphereView::draw()
{
    ++draws;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_DEPTH_BUFFER_BIT
                 | GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The far side first, seen through the sphere and dimmed; then the
    // sphere hides it in the depth buffer alone, and the near side is drawn
    // over it at full strength, writing no depth.
    glDisable(GL_DEPTH_TEST);
    drawWire(kFarSide * kWireNear);
    drawImages(kFarSide);
    glEnable(GL_DEPTH_TEST);
    maskFarSide();
    glDepthMask(GL_FALSE);
    drawWire(kWireNear);
    drawImages(1.0f);
    glPopAttrib();
}

void SphereView::drawWire(float strength) const
{
    glLineWidth(float(devicePixelRatioF()));
    glColor4f(kWireGrey, kWireGrey, kWireGrey, strength);
    for (const std::vector<Vec>& line : wire) {
        glBegin(GL_LINE_STRIP);
        for (const Vec& p : line)
            glVertex3dv(p);
        glEnd();
    }
}

void SphereView::drawImages(float strength) const
{
    const geometry::CurveFrames& frames = source->curveFrames();
    const std::vector<std::vector<Vec>>* images[kImages] = {&frames.tantrix, &frames.normalImage,
                                                             &frames.binormalImage};
    const float scale = float(devicePixelRatioF());
    for (int i = 0; i < kImages; ++i) {
        if (!shown[std::size_t(i)])
            continue;
        const std::array<float, 3> c = colour(Image(i));
        glColor4f(c[0], c[1], c[2], strength);
        glLineWidth(2.0f * scale);
        for (const std::vector<Vec>& piece : *images[i]) {
            // A piece that stands still is one point, which a line would
            // not show: a dot.
            if (piece.size() == 1)
                glPointSize(5.0f * scale);
            glBegin(piece.size() == 1 ? GL_POINTS : GL_LINE_STRIP);
            for (const Vec& p : piece)
                glVertex3dv(p);
            glEnd();
        }
        const Vec mark = markAt(Image(i));
        if (mark.norm() > 0.0) {
            glPointSize(9.0f * scale);
            glBegin(GL_POINTS);
            glVertex3dv(mark);
            glEnd();
        }
    }
}

void SphereView::maskFarSide() const
{
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    for (int j = 0; j < kMaskSlices / 2; ++j) {
        const double below = kPi * j / (kMaskSlices / 2) - kPi / 2.0;
        const double above = kPi * (j + 1) / (kMaskSlices / 2) - kPi / 2.0;
        glBegin(GL_QUAD_STRIP);
        for (int k = 0; k <= kMaskSlices; ++k) {
            const double longitude = 2.0 * kPi * k / kMaskSlices;
            glVertex3dv(kMaskRadius * onSphere(longitude, above));
            glVertex3dv(kMaskRadius * onSphere(longitude, below));
        }
        glEnd();
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}
