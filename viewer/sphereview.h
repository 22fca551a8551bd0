#pragma once

#include <QGLViewer/qglviewer.h>

#include <array>
#include <vector>

class JViewer;

// The curve's spherical images in a small 3D view of their own: the unit
// sphere as a light wire, and on it the tantrix T(t), the principal
// normal image N(t) and the binormal image B(t) of the curve the main view
// shows, each in the colour of its arrow there, with the cursor's T, N and
// B marked on them. A viewer of its own, with its own camera and the
// library's mouse bindings, so that turning it leaves the main view alone
// and costs the main view's repaint nothing; it reads the main view's
// curve (JViewer::curveFrames(), built once per curve) and cursor
// (JViewer::cursorTrihedronAt()) and repaints, while shown, when either or
// how the main view draws changes.
class SphereView : public QGLViewer {
    Q_OBJECT

public:
    enum class Image { Tangent, Normal, Binormal };
    static constexpr int kImages = 3;

    SphereView(JViewer* source, QWidget* parent = nullptr);

    bool imageShown(Image image) const { return shown[std::size_t(image)]; }
    // Shows or hides an image and its mark; imagesChanged() when that
    // changed anything.
    void setImageShown(Image image, bool on);
    // The colour an image and its mark are drawn in: the tangent's of the
    // main view's presentation, the normal's and binormal's of its arrows.
    std::array<float, 3> colour(Image image) const;
    // The cursor's point on an image: the exact unit vector at the cursor;
    // null where the vector does not exist there.
    qglviewer::Vec markAt(Image image) const;

    // How many times the view was drawn, and how many repaints it asked for.
    int drawCount() const { return draws; }
    int repaintRequestCount() const { return repaintRequests; }

    // The pass: the library's preDraw() has set the camera. Every OpenGL
    // state it changes is put back.
    void draw() override;

    QSize sizeHint() const override { return {240, 240}; }
    QSize minimumSizeHint() const override { return {150, 150}; }

    // The far side of the sphere is seen through it, dimmed to this share
    // of its colour's strength over the background.
    static constexpr float kFarSide = 0.35f;
    // The wire's colour, and its strength on the near side.
    static constexpr float kWireGrey = 0.45f;
    static constexpr float kWireNear = 0.6f;

Q_SIGNALS:
    void imagesChanged();

public Q_SLOTS:
    // Repaints where the view is on screen; a hidden view paints once it is
    // shown.
    void follow();

protected:
    void init() override;
    // The sphere stays whole in the view whatever its shape: the camera,
    // turned as the user left it, is moved to fit it again.
    void resizeGL(int width, int height) override;

private:
    void drawWire(float strength) const;
    void drawImages(float strength) const;
    void maskFarSide() const;

    JViewer* source;
    std::array<bool, kImages> shown{{true, true, true}};
    // The meridians and parallels, built once.
    std::vector<std::vector<qglviewer::Vec>> wire;
    int draws = 0;
    int repaintRequests = 0;
};
