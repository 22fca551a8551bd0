// Checks the installed icons: for the program and for the scenes' file
// type, a PNG of each size in its folder, with an alpha channel and
// transparent corners, and the scalable SVG, which must parse.
//   icon_check PREFIX SIZES   (SIZES: "16;22;32", as the build lists them)
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <iterator>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_check PREFIX SIZES\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString hicolor = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/share/icons/hicolor/");
    const struct {
        const char* folder;
        const char* name;
    } icons[] = {{"apps", "org.quillmark.Quillmark"}, {"mimetypes", "application-x-quillmark-scene"}};
    int faults = 0;
    auto fault = [&faults](const QString& path, const char* why) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), why);
        ++faults;
    };
    for (const auto& icon : icons) {
        for (const QString& side : QString::fromLocal8Bit(argv[2]).split(QLatin1Char(';'))) {
            const int size = side.toInt();
            const QString path = QStringLiteral("%1%2x%2/%3/%4.png").arg(hicolor).arg(size).arg(icon.folder, icon.name);
            QImage image;
            if (!image.load(path, "PNG")) {
                fault(path, "missing, or not a PNG");
                continue;
            }
            if (image.size() != QSize(size, size))
                fault(path, "not of its folder's size");
            if (!image.hasAlphaChannel())
                fault(path, "no alpha channel");
            const int last = image.width() - 1;
            const QPoint corners[] = {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)};
            if (std::any_of(std::begin(corners), std::end(corners), [&](QPoint c) { return qAlpha(image.pixel(c)) != 0; }))
                fault(path, "a corner is not transparent");
        }
        const QString svg = QStringLiteral("%1scalable/%2/%3.svg").arg(hicolor, icon.folder, icon.name);
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            fault(svg, "missing, or not an SVG picture");
        else if (renderer.defaultSize().width() != renderer.defaultSize().height())
            fault(svg, "not square");
    }
    return faults == 0 ? 0 : 1;
}
