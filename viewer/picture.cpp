// Pictures of the view at any size: the screen's own drawing pass, run into
// an off-screen framebuffer.
#include "viewer/jviewer.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>

float JViewer::pixelScale() const
{
    return pictureScale > 0.0f ? pictureScale : float(devicePixelRatioF());
}

void JViewer::asPicture(const QSize& size, bool whiteBackground, const std::function<void()>& drawing)
{
    const QColor background = backgroundColor();
    const int screenWidth = camera()->screenWidth();
    const int screenHeight = camera()->screenHeight();
    // The camera keeps its vertical field of view, so the picture shows
    // what the view shows, scaled by the ratio of heights; lines are
    // widened by the same ratio.
    camera()->setScreenWidthAndHeight(size.width(), size.height());
    pictureScale = float(size.height()) / float(height());
    setBackgroundColor(whiteBackground ? QColor(Qt::white) : background);
    glViewport(0, 0, size.width(), size.height());
    drawing();
    pictureScale = 0.0f;
    setBackgroundColor(background);
    camera()->setScreenWidthAndHeight(screenWidth, screenHeight);
    glViewport(0, 0, int(width() * devicePixelRatioF()), int(height() * devicePixelRatioF()));
}

void JViewer::drawPicturePass()
{
    preDraw();
    draw();
    // What the library adds after the pass on screen, but for texts,
    // which it paints on the widget itself.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    // In the library's colour for them, not in whichever the pass set last.
    const QColor foreground = foregroundColor();
    glColor4d(foreground.redF(), foreground.greenF(), foreground.blueF(), foreground.alphaF());
    if (gridIsDrawn()) {
        figureLineWidth(pictureScale);
        if (figureFormat)
            drawFigureGrid(camera()->sceneRadius());
        else
            drawGrid(camera()->sceneRadius());
    }
    if (axisIsDrawn()) {
        lightAxes();
        figureLineWidth(2.0f * pictureScale);
        drawAxis(camera()->sceneRadius());
    }
    glPopAttrib();
}

void JViewer::drawFigureGrid(double size)
{
    // The library's grid, ten squares a side in the plane z = 0, each of
    // its lines in short pieces: a figure puts whole lines in order by
    // their middles, and a line across the whole grid would come out in
    // front of all that it passes behind, or behind all it passes in front of.
    constexpr int kSquares = 10;
    constexpr int kPieces = 40;
    glBegin(GL_LINES);
    for (int i = 0; i <= kSquares; ++i) {
        const double at = size * (2.0 * i / kSquares - 1.0);
        for (int k = 0; k < kPieces; ++k) {
            const double from = size * (2.0 * k / kPieces - 1.0);
            const double to = size * (2.0 * (k + 1) / kPieces - 1.0);
            glVertex2d(at, from);
            glVertex2d(at, to);
            glVertex2d(from, at);
            glVertex2d(to, at);
        }
    }
    glEnd();
}

bool JViewer::pictureSizeTaken(const QSize& size) const
{
    return !size.isEmpty() && size.width() <= kLargestPictureSide && size.height() <= kLargestPictureSide;
}

bool JViewer::readyToDraw()
{
    return context() != nullptr && context()->isValid() && height() > 0;
}

QImage JViewer::renderPicture(const QSize& size, bool whiteBackground, bool withReadout)
{
    if (!pictureSizeTaken(size) || !readyToDraw())
        return {};
    makeCurrent();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    QImage picture;
    {
        QOpenGLFramebufferObject target(size, format);
        if (target.isValid() && target.bind()) {
            asPicture(size, whiteBackground, [&] {
                drawPicturePass();
                glFinish();
                picture = target.toImage(true).convertToFormat(QImage::Format_RGB32);
                // The overlay as on screen, at the picture's scale.
                QPainter painter(&picture);
                paintOverlay(painter, picture.rect(), pictureScale, withReadout);
            });
            target.release();
        }
    }
    doneCurrent();
    return picture;
}
