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

QImage JViewer::renderPicture(const QSize& size, bool whiteBackground, bool withReadout)
{
    if (size.isEmpty() || size.width() > kLargestPictureSide || size.height() > kLargestPictureSide
        || context() == nullptr || !context()->isValid() || height() <= 0)
        return {};
    makeCurrent();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    QImage picture;
    {
        QOpenGLFramebufferObject target(size, format);
        if (target.isValid() && target.bind()) {
            const QColor background = backgroundColor();
            const int screenWidth = camera()->screenWidth();
            const int screenHeight = camera()->screenHeight();
            // The camera keeps its vertical field of view, so the picture
            // shows what the view shows, scaled by the ratio of heights;
            // lines are widened by the same ratio.
            camera()->setScreenWidthAndHeight(size.width(), size.height());
            pictureScale = float(size.height()) / float(height());
            setBackgroundColor(whiteBackground ? QColor(Qt::white) : background);
            glViewport(0, 0, size.width(), size.height());

            preDraw();
            draw();
            // What the library adds after the pass on screen, but for texts,
            // which it paints on the widget itself.
            glPushAttrib(GL_ALL_ATTRIB_BITS);
            glDisable(GL_LIGHTING);
            if (gridIsDrawn()) {
                glLineWidth(pictureScale);
                drawGrid(camera()->sceneRadius());
            }
            if (axisIsDrawn()) {
                lightAxes();
                glLineWidth(2.0f * pictureScale);
                drawAxis(camera()->sceneRadius());
            }
            glPopAttrib();
            glFinish();
            picture = target.toImage(true).convertToFormat(QImage::Format_RGB32);
            // The overlay as on screen, at the picture's scale.
            {
                QPainter painter(&picture);
                paintOverlay(painter, picture.rect(), pictureScale, withReadout);
            }

            pictureScale = 0.0f;
            setBackgroundColor(background);
            camera()->setScreenWidthAndHeight(screenWidth, screenHeight);
            target.release();
            glViewport(0, 0, int(width() * devicePixelRatioF()), int(height() * devicePixelRatioF()));
        }
    }
    doneCurrent();
    return picture;
}
