// Draws the program's icon, an SVG picture, as a PNG of size x size pixels
// on a transparent background:  quillmark-make-icon SVG SIZE FILE
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: quillmark-make-icon SVG SIZE FILE\n");
        return 2;
    }
    // A build step: no display, none needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "quillmark-make-icon: %s is not an SVG picture\n", argv[1]);
        return 1;
    }
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    if (size <= 0) {
        std::fprintf(stderr, "quillmark-make-icon: no size %s\n", argv[2]);
        return 2;
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(0, 0, size, size));
    }
    if (!icon.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "quillmark-make-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
