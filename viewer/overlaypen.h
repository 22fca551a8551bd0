#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Where the texts and boxes drawn over the view go: a painter, onto the
// screen or a picture, or the elements of a vector figure. Coordinates are
// the picture's pixels, from its top left corner.
class OverlayPen {
public:
    virtual ~OverlayPen() = default;

    enum class Letters {
        Plain,    // in the colour alone
        Outlined, // with a thin dark edge, which keeps pale letters legible
    };
    // Where the text goes: the readout's card (a fixed-width font, set as
    // such wherever the figure is set) or a label or key over the view.
    enum class Role { Card, Label };

    // A rectangle filled with fill, with an edge of width edgeWidth where
    // edge is valid.
    virtual void box(const QRectF& rect, const QColor& fill, const QColor& edge, double edgeWidth) = 0;
    // text on a baseline from at, in font; scale is the picture's.
    virtual void text(const QPointF& at, const QString& text, const QFont& font, const QColor& colour, Letters letters,
                      Role role, double scale)
        = 0;
};

// The pen of a painter: what the screen and a picture show.
class PainterPen : public OverlayPen {
public:
    explicit PainterPen(QPainter& painter)
        : painter(painter)
    {
    }
    void box(const QRectF& rect, const QColor& fill, const QColor& edge, double edgeWidth) override;
    void text(const QPointF& at, const QString& text, const QFont& font, const QColor& colour, Letters letters,
              Role role, double scale) override;

private:
    QPainter& painter;
};
