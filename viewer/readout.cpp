// The readout drawn over the view: curvature, radius of curvature and
// torsion at the cursor, estimate beside exact value.
#include "viewer/jviewer.h"

#include "geometry/readout.h"
#include "viewer/overlaypen.h"

#include <QApplication>
#include <QFontDatabase>
#include <QOpenGLContext>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using qglviewer::Vec;

void JViewer::setReadoutShown(bool on)
{
    setDisplayValue(readoutOn, on);
}

void JViewer::setReadoutRows(geometry::ReadoutRows rows)
{
    setDisplayValue(readoutRowChoice, rows);
}

const geometry::TrihedronAt& JViewer::readoutTrihedron()
{
    const auto rowsValues = [this]() -> const geometry::TrihedronAt& {
        // Worked out only where a row asks for it, and then shared with the pass.
        static const geometry::TrihedronAt none;
        if (readoutRowChoice.mask == 0)
            return none;
        if (!readoutRowChoice.needFrames())
            return cursorTrihedronAt();
        // The frames are built once for the curve; the twist angle at the
        // cursor is one reflection from the grid point below it.
        readoutFramesValues = cursorTrihedronAt();
        readoutFramesValues.frames = geometry::framesAt(curveFrames(), *currentCurve(), cursorGeometry().u);
        return readoutFramesValues;
    };
    const geometry::EndMeetsStart ends = integratedCurveEnds();
    if (!roundTripOn && !ends.given)
        return rowsValues();
    // The whole curve's sentences, from what is kept for the curve.
    readoutWholeValues = rowsValues();
    readoutWholeValues.roundTrip = roundTripOn ? &curveRoundTrip() : nullptr;
    readoutWholeValues.ends = ends;
    return readoutWholeValues;
}

QStringList JViewer::readoutText()
{
    return geometry::readoutLines(cursorGeometry(), readoutTrihedron(), readoutRowChoice);
}

QString JViewer::readoutValuesText()
{
    return geometry::readoutValues(cursorGeometry(), readoutTrihedron(), readoutRowChoice);
}

void JViewer::animate()
{
    QGLViewer::animate();
    Q_EMIT animationStep();
}

JViewer::Presentation JViewer::lecturePresentation()
{
    Presentation lecture;
    lecture.lineWidth = 6.0f;
    lecture.arrowDivisor = 10.0 / 1.5;
    lecture.arrowRadius = 0.004f;
    lecture.tangentColour[0] = 1.0f; // orange: not to be taken for the circle's red
    lecture.tangentColour[1] = 0.55f;
    lecture.tangentColour[2] = 0.0f;
    lecture.labels = true;
    lecture.textScale = 1.7;
    return lecture;
}

void JViewer::setPresentation(const Presentation& presentation)
{
    style = presentation;
    displaySet(true);
    update();
}

namespace {

// The labels' and the key's font, its size multiplied by scale.
QFont labelFont(QFont font, double textScale, double scale)
{
    font.setBold(true);
    font.setPointSizeF(QFontInfo(font).pointSizeF() * 1.25 * textScale * scale);
    return font;
}

// The room the key's rows take, as paintKey() paints them, margins
// included: ten units of scale each side, eight below.
QSizeF keyExtent(const QFont& font, const QVector<QPair<QColor, QString>>& rows, double scale)
{
    if (rows.isEmpty())
        return {};
    const QFontMetricsF metrics(font);
    double widest = 0.0;
    for (const auto& row : rows)
        widest = std::max(widest, metrics.horizontalAdvance(row.second));
    return {20.0 * scale + metrics.ascent() + widest,
            8.0 * scale + (rows.size() - 1) * metrics.lineSpacing() + metrics.ascent()};
}

// The key: a swatch and a name on each line, above bottom, from left.
void paintKey(OverlayPen& pen, const QFont& font, const QVector<QPair<QColor, QString>>& rows, double left,
              double bottom, double scale)
{
    const QFontMetricsF metrics(font);
    double y = bottom - 8.0 * scale - (rows.size() - 1) * metrics.lineSpacing();
    const double x = left + 10.0 * scale;
    for (const auto& row : rows) {
        pen.box(QRectF(x, y - metrics.ascent() * 0.8, metrics.ascent() * 0.8, metrics.ascent() * 0.8), row.first,
                QColor(), 0.0);
        pen.text(QPointF(x + metrics.ascent(), y), row.second, font, row.first, OverlayPen::Letters::Outlined,
                 OverlayPen::Role::Label, scale);
        y += metrics.lineSpacing();
    }
}

} // namespace

QRect JViewer::paintLabels(OverlayPen& pen, const QRect& area, double scale, const QRectF& card)
{
    // The key names the trihedron's objects in the lecture view; outside
    // it, the arrows drawn to scale say their scale there.
    const QVector<QPair<QColor, QString>> trihedronRows = trihedronKeyRows(style.labels);
    if (!style.labels && trihedronRows.isEmpty())
        return {};
    const QFont font = labelFont(this->font(), style.textScale, scale);
    const QFontMetricsF metrics(font);
    const QColor tangent = QColor::fromRgbF(style.tangentColour[0], style.tangentColour[1], style.tangentColour[2]);
    const QColor normal = QColor::fromRgbF(kNormalArrowColour[0], kNormalArrowColour[1], kNormalArrowColour[2]);
    const QColor binormal = QColor::fromRgbF(kBinormalArrowColour[0], kBinormalArrowColour[1], kBinormalArrowColour[2]);
    // A name centred where tip, in the world, is seen: the camera is the
    // area's, the screen's or the picture's.
    auto label = [&](const Vec& tip, const QString& text, const QColor& colour) {
        const Vec seen = camera()->projectedCoordinatesOf(tip);
        const QPointF at(area.left() + seen.x, area.top() + seen.y);
        pen.text(at - QPointF(metrics.horizontalAdvance(text) / 2.0, -metrics.ascent() / 2.0), text, font, colour,
                 OverlayPen::Letters::Outlined, OverlayPen::Role::Label, scale);
    };
    if (style.labels && drawVectors) {
        const geometry::FrenetBase& base = cursorGeometry().estimate;
        if (base.defined) {
            const struct {
                Vec direction;
                const char* name;
                QColor colour;
            } arrows[] = {{base.tangent, "T", tangent}, {base.normal, "N", normal}, {base.binormal, "B", binormal}};
            for (const auto& arrow : arrows)
                label(base.point + arrow.direction / style.arrowDivisor * 1.15, QString::fromLatin1(arrow.name),
                      arrow.colour);
        }
    }
    if (style.labels && trihedronPartShown(TrihedronPart::Darboux)) {
        const geometry::EstimatedTrihedron& at = cursorTrihedron();
        if (at.defined && at.torsionDefined)
            label(at.point + at.darboux * trihedronAlongCurve().darbouxFactor * 1.15, QStringLiteral("ω"),
                  QColor::fromRgbF(kDarbouxColour[0], kDarbouxColour[1], kDarbouxColour[2]));
    }
    // The key in the bottom left corner, clear of the readout's card,
    // which grows down from the top left.
    QVector<QPair<QColor, QString>> rows;
    if (style.labels)
        rows = {{tangent, tr("T tangent")},
                {normal, tr("N normal")},
                {binormal, tr("B binormal")},
                {QColor::fromRgbF(0.8, 0.2, 0.2), tr("osculating circle")}};
    rows += trihedronRows;
    if (style.labels)
        rows += framesKeyRows() + roundTripKeyRows();
    QFont keyFont = font;
    bool right = false;
    auto placed = [&] {
        const QSizeF extent = keyExtent(keyFont, rows, scale);
        QRectF key(QPointF(area.left(), area.bottom() - extent.height()), QSizeF(extent.width(), extent.height() + 1.0));
        if (right)
            key.moveRight(area.right() + 1.0);
        return key;
    };
    QRectF key = placed();
    if (!card.isEmpty() && key.intersects(card)) {
        // Where the card reaches down to it, the key takes the room below
        // the card or beside it, whichever keeps it larger, its letters
        // made smaller where it would meet the card there too: every row
        // of both, on a screen 600 pixels high, leaves room for neither at
        // its full size.
        const double below = std::max(0.0, area.bottom() - card.bottom() - 2.0 * scale) / key.height();
        const double beside = std::max(0.0, area.right() - card.right() - 2.0 * scale) / key.width();
        right = beside > below;
        key = placed();
        for (int attempt = 0; attempt < 8 && key.intersects(card) && keyFont.pointSizeF() > 6.0; ++attempt) {
            const double share = right ? (area.right() - card.right() - 2.0 * scale) / key.width()
                                       : (area.bottom() - card.bottom() - 2.0 * scale) / key.height();
            keyFont.setPointSizeF(std::max(6.0, keyFont.pointSizeF() * std::clamp(share, 0.5, 0.95)));
            key = placed();
        }
    }
    paintKey(pen, keyFont, rows, key.left(), area.bottom(), scale);
    return key.toAlignedRect();
}

QStringList JViewer::wrappedLines(const QStringList& lines, const QFontMetricsF& metrics, double room)
{
    QStringList wrapped;
    for (const QString& line : lines) {
        QString rest = line;
        while (metrics.horizontalAdvance(rest) > room) {
            int cut = -1;
            for (int i = rest.indexOf(QLatin1Char(' '), 1); i > 0; i = rest.indexOf(QLatin1Char(' '), i + 1)) {
                if (metrics.horizontalAdvance(rest.left(i)) > room)
                    break;
                if (!rest.left(i).trimmed().isEmpty())
                    cut = i;
            }
            // A word wider than the room alone on its line.
            if (cut < 0)
                cut = rest.indexOf(QLatin1Char(' '), rest.size() - rest.trimmed().size() + 1);
            if (cut < 0)
                break;
            wrapped.append(rest.left(cut));
            rest = QStringLiteral("  ") + rest.mid(cut + 1).trimmed();
        }
        wrapped.append(rest);
    }
    return wrapped;
}

JViewer::CardLayout JViewer::readoutCardLayout(const QStringList& lines, double scale, int widest, int tallest) const
{
    CardLayout card;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(font.pointSizeF() * scale * style.textScale);
    const double margin = 4.0 * scale;
    const double room = widest - 4.0 * margin;
    // Every row on, in the lecture view on a small screen: the font
    // shrinks until the card fits the view's height, short of
    // illegibility. A line wider than the view goes on on the next.
    QStringList shown = wrappedLines(lines, QFontMetricsF(font), room);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const double needed = shown.size() * QFontMetricsF(font).lineSpacing() + 4.0 * margin;
        if (needed <= tallest || font.pointSizeF() <= 5.0)
            break;
        font.setPointSizeF(std::max(5.0, font.pointSizeF() * std::max(0.5, tallest / needed)));
        shown = wrappedLines(lines, QFontMetricsF(font), room);
    }
    const QFontMetricsF metrics(font);
    double width = 0.0;
    for (const QString& line : shown)
        width = std::max(width, metrics.horizontalAdvance(line));
    width = std::min(width, room);
    for (const QString& line : shown)
        card.lines.append(metrics.elidedText(line, Qt::ElideRight, width));
    card.font = font;
    card.scale = scale;
    card.box = QRectF(scale / 2.0, scale / 2.0, width + 2.0 * margin, shown.size() * metrics.lineSpacing() + 2.0 * margin);
    return card;
}

void JViewer::paintCard(OverlayPen& pen, const CardLayout& card, const QPointF& corner)
{
    // Dark text on an opaque pale card with a thin edge: legible over the
    // grey background, over the curve and on white, and copied to the view
    // without blending.
    const QRectF box = card.box.translated(corner);
    pen.box(box, QColor(250, 250, 245), QColor(90, 90, 100), card.scale);
    const QFontMetricsF metrics(card.font);
    const double margin = 4.0 * card.scale;
    double y = box.top() + margin + metrics.ascent();
    for (const QString& line : card.lines) {
        pen.text(QPointF(box.left() + margin, y), line, card.font, QColor(20, 20, 30), OverlayPen::Letters::Plain,
                 OverlayPen::Role::Card, card.scale);
        y += metrics.lineSpacing();
    }
}

QImage JViewer::readoutCard(const QStringList& lines, double scale, double ratio, int widest, int tallest) const
{
    const CardLayout layout = readoutCardLayout(lines, scale, widest, tallest);
    // In a picture a few pixels high the card, scaled with it, rounds to
    // nothing: there is none to paint.
    if ((layout.size() * ratio).toSize().isEmpty())
        return {};
    QImage card((layout.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    card.setDevicePixelRatio(ratio);
    card.fill(Qt::transparent);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PainterPen pen(painter);
    paintCard(pen, layout, QPointF());
    return card;
}

namespace {

// Where a picture's card stands: in the top left corner, a margin off.
QPointF cardCorner(const QRect& area, double scale)
{
    return {area.left() + 5.0 * scale, area.top() + 5.0 * scale};
}

} // namespace

QRectF JViewer::penReadout(OverlayPen& pen, const QRect& area, double scale, bool withReadout)
{
    if (!withReadout || !readoutOn || !textIsEnabled())
        return {};
    const CardLayout layout = readoutCardLayout(readoutText(), scale, area.width(), area.height());
    // In a picture a few pixels high the card, scaled with it, rounds to
    // nothing: there is none to paint.
    if (layout.size().toSize().isEmpty())
        return {};
    const QPointF corner = cardCorner(area, scale);
    paintCard(pen, layout, corner);
    return {corner, layout.size()};
}

void JViewer::paintOverlay(QPainter& painter, const QRect& area, double scale, bool withReadout)
{
    PainterPen pen(painter);
    // The card's box with sharp edges, as on screen; the labels and the key
    // smoothed.
    const QRectF card = penReadout(pen, area, scale, withReadout);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLabels(pen, area, scale, card);
}

void JViewer::penOverlay(OverlayPen& pen, const QRect& area, double scale, bool withReadout)
{
    paintLabels(pen, area, scale, penReadout(pen, area, scale, withReadout));
}

namespace {

// A card of size pixels in the bottom left corner of a texture of storage
// pixels, drawn with its bottom left corner at left, bottom, in the pixels
// of a framebuffer of the given size; blended where the card has
// transparent parts.
void drawCard(unsigned texture, const QSize& storage, const QSize& size, double left, double bottom,
              double framebufferWidth, double framebufferHeight, bool blended)
{
    if (storage.isEmpty())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, framebufferWidth, 0.0, framebufferHeight, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const double right = left + size.width();
    const double top = bottom + size.height();
    const double s = double(size.width()) / storage.width();
    const double t = double(size.height()) / storage.height();
    glBegin(GL_QUADS);
    glTexCoord2d(0.0, 0.0);
    glVertex2d(left, bottom);
    glTexCoord2d(s, 0.0);
    glVertex2d(right, bottom);
    glTexCoord2d(s, t);
    glVertex2d(right, top);
    glTexCoord2d(0.0, t);
    glVertex2d(left, top);
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopAttrib();
}

// Loads image, drawn top down, into the bottom left corner of *texture
// (made when there is none). The texture's storage, *storage pixels, is
// made anew only when the image does not fit it, in steps of 256 pixels a
// side: a new card replaces pixels of the storage the last one was drawn
// from. Giving a texture new storage with every card, while the frame
// that drew the last one was still being rendered, was seen to abort
// inside the software renderer (its stack guard tripped in glTexImage2D).
void loadCard(unsigned* texture, QSize* storage, const QImage& image)
{
    const QImage card = image.mirrored().convertToFormat(QImage::Format_RGBA8888);
    if (card.isNull())
        return;
    if (*texture == 0) {
        glGenTextures(1, texture);
        *storage = QSize();
    }
    glBindTexture(GL_TEXTURE_2D, *texture);
    if (card.width() > storage->width() || card.height() > storage->height()) {
        auto rounded = [](int side) { return (side + 255) / 256 * 256; };
        *storage = QSize(rounded(std::max(card.width(), storage->width())),
                         rounded(std::max(card.height(), storage->height())));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, storage->width(), storage->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, card.width(), card.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    card.constBits());
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace

void JViewer::drawReadoutCard()
{
    // The text is worked out again only when what it shows has changed,
    // the card painted again only when its text has, and each frame draws
    // the card's texture as one quad: the readout costs the pass next to
    // nothing.
    const double ratio = devicePixelRatioF();
    const QVector<double> key{double(readoutRowChoice.mask), double(roundTripOn), double(curveVersion), double(alpha), ratio,
                              style.textScale, double(width()), double(height())};
    if (key != cardKey || readoutTexture == 0) {
        const bool resized = cardKey.mid(cardKey.size() - 4) != key.mid(key.size() - 4);
        cardKey = key;
        const QStringList lines = readoutText();
        if (lines != cardLines || resized || readoutTexture == 0) {
            cardLines = lines;
            const int tallest = height() - readoutCorner().y() - 5;
            const QImage card = readoutCard(lines, 1.0, ratio, width(), tallest);
            cardSize = card.size();
            loadCard(&readoutTexture, &readoutTextureStorage, card);
        }
    }
    const QPoint corner = readoutCorner();
    const double framebufferHeight = height() * ratio;
    const double margin = std::round(corner.x() * ratio);
    const double top = framebufferHeight - std::round(corner.y() * ratio);
    cardRect = QRect(corner, (QSizeF(cardSize) / ratio).toSize());
    drawCard(readoutTexture, readoutTextureStorage, cardSize, margin, top - cardSize.height(), width() * ratio,
             framebufferHeight, false);
}

void JViewer::lightAxes()
{
    // The library lights its axes' arrows with the light at the eye: an
    // arrowhead pointing at the viewer, the z axis' seen from above, shows
    // only its steep flanks, nearly edge-on to that light, and comes out a
    // dark disc over the curve. Much ambient light keeps every arrow near
    // its own pale colour, the face turned to the eye at exactly that
    // colour, with a little shading left to show its shape.
    const GLfloat ambient[4] = {0.7f, 0.7f, 0.7f, 1.0f};
    const GLfloat diffuse[4] = {0.3f, 0.3f, 0.3f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
}

QPoint JViewer::readoutCorner() const
{
    // The library writes the frame rate in the top left corner, its
    // baseline at one and a half times the application font's size: the
    // readout then stands below it.
    const int margin = 5;
    if (!FPSIsDisplayed())
        return QPoint(margin, margin);
    const QFont font = QApplication::font();
    const int size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSize();
    const int baseline = int(1.5 * size);
    return QPoint(margin, baseline + QFontMetrics(font).descent() + margin);
}

void JViewer::postDraw()
{
    const bool axes = axisIsDrawn();
    if (axes) {
        glPushAttrib(GL_LIGHTING_BIT);
        lightAxes();
    }
    QGLViewer::postDraw();
    if (axes)
        glPopAttrib();
    if (readoutOn && textIsEnabled())
        drawReadoutCard();
    if (!style.labels) {
        keyRect = QRect();
        if (trihedronKeyShown())
            drawTrihedronKey();
        return;
    }
    // The painter changes OpenGL state the next pass relies on (blending,
    // shading, matrices): it is all put back afterwards.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        PainterPen pen(painter);
        keyRect = paintLabels(pen, rect(), 1.0, readoutOn && textIsEnabled() ? QRectF(cardRect) : QRectF());
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

bool JViewer::trihedronKeyShown() const
{
    return trihedronPartShown(TrihedronPart::Darboux) || trihedronPartShown(TrihedronPart::Motion);
}

void JViewer::drawTrihedronKey()
{
    // Painted into a texture when what it says changes, a quad in each frame.
    const double ratio = devicePixelRatioF();
    const TrihedronAlongCurve& along = trihedronAlongCurve();
    const bool darboux = trihedronPartShown(TrihedronPart::Darboux);
    const bool motion = trihedronPartShown(TrihedronPart::Motion);
    const QVector<double> key{ratio, style.textScale, darboux ? along.darbouxFactor : 0.0,
                              motion ? along.velocityFactor : 0.0, motion ? along.accelerationFactor : 0.0};
    if (key != trihedronKeyFor || trihedronKeyTexture == 0) {
        trihedronKeyFor = key;
        const QVector<QPair<QColor, QString>> rows = trihedronKeyRows(false);
        const QFont font = labelFont(this->font(), style.textScale, 1.0);
        // The key's own extent, as the lecture view's is measured, and a
        // few pixels above its first line.
        const QSizeF size = keyExtent(font, rows, 1.0) + QSizeF(0.0, 4.0);
        QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            PainterPen pen(painter);
            // As the painter puts it over a picture: its last line on the
            // area's bottom row.
            paintKey(pen, font, rows, 0.0, size.height() - 1.0, 1.0);
        }
        trihedronKeySize = image.size();
        loadCard(&trihedronKeyTexture, &trihedronKeyStorage, image);
    }
    drawCard(trihedronKeyTexture, trihedronKeyStorage, trihedronKeySize, 0.0, 0.0, width() * ratio, height() * ratio,
             true);
}

void PainterPen::box(const QRectF& rect, const QColor& fill, const QColor& edge, double edgeWidth)
{
    if (edge.isValid())
        painter.setPen(QPen(edge, edgeWidth));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRect(rect);
}

void PainterPen::text(const QPointF& at, const QString& text, const QFont& font, const QColor& colour,
                      Letters letters, Role, double scale)
{
    if (letters == Letters::Outlined) {
        QPainterPath path;
        path.addText(at, font, text);
        painter.setPen(QPen(QColor(20, 20, 30), 1.5 * scale));
        painter.setBrush(colour);
        painter.drawPath(path);
        return;
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(at, text);
}
