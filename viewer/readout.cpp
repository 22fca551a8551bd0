// The readout drawn over the view: curvature, radius of curvature and
// torsion at the cursor, estimate beside exact value.
#include "viewer/jviewer.h"

#include "geometry/readout.h"

#include <QFontDatabase>
#include <QOpenGLContext>
#include <QPainter>

void JViewer::setReadoutShown(bool on)
{
    if (on == readoutOn)
        return;
    readoutOn = on;
    update();
}

void JViewer::animate()
{
    QGLViewer::animate();
    Q_EMIT animationStep();
}

void JViewer::paintReadout(QPainter& painter, const QRect& area, double scale)
{
    const QStringList lines = geometry::readoutLines(localGeometryAt(double(alpha)));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(font.pointSizeF() * scale);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double margin = 6.0 * scale;
    double width = 0.0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    width = std::min(width, area.width() - 4.0 * margin);
    const QRectF box(area.left() + margin, area.top() + margin, width + 2.0 * margin,
                     lines.size() * metrics.lineSpacing() + 2.0 * margin);
    // Dark text on a pale, nearly opaque card: legible over the grey
    // background, over the curve and on white.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 100), scale));
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRoundedRect(box, 4.0 * scale, 4.0 * scale);
    painter.setPen(QColor(20, 20, 30));
    double y = box.top() + margin + metrics.ascent();
    for (const QString& line : lines) {
        painter.drawText(QPointF(box.left() + margin, y), metrics.elidedText(line, Qt::ElideRight, width));
        y += metrics.lineSpacing();
    }
}

void JViewer::postDraw()
{
    QGLViewer::postDraw();
    if (!readoutOn || !textIsEnabled())
        return;
    // The painter changes OpenGL state the next pass relies on (blending,
    // shading, matrices): it is all put back afterwards.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    {
        QPainter painter(this);
        paintReadout(painter, rect(), 1.0);
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}
