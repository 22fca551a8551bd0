#pragma once

#include <QColor>
#include <QImage>

// Telling the two ribbons apart by their colour, lit or not, in what a
// pass emits or a picture shows.
namespace testsupport {

// The rotation-minimising ribbon's rose: red well above blue, blue above green.
inline bool isMinimisingRibbonColour(double r, double g, double b)
{
    return r > 0.03 && r > 1.3 * b && b > 1.2 * g;
}

// The Frenet ribbon's teal: green and blue alike, well above red.
inline bool isFrenetRibbonColour(double r, double g, double b)
{
    return g > 0.03 && g > 1.8 * r && b > 1.8 * r && (g > b ? g - b : b - g) < 0.15 * g;
}

struct RibbonPixels {
    int minimising = 0;
    int frenet = 0;
};

inline RibbonPixels ribbonPixels(const QImage& picture)
{
    RibbonPixels n;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c(picture.pixel(x, y));
            n.minimising += isMinimisingRibbonColour(c.redF(), c.greenF(), c.blueF());
            n.frenet += isFrenetRibbonColour(c.redF(), c.greenF(), c.blueF());
        }
    return n;
}

} // namespace testsupport
