// quillmark --render, run as a teacher would from a script: with no X
// server and DISPLAY unset, the picture of the size asked for, white when
// asked, the curve's colours where the camera shows it; each fault of the
// command line with its own status and one line saying why.
#include "geometry/curves.h"
#include "geometry/ramp.h"
#include "scene/scene.h"
#include "support/ribboncolours.h"
#include "viewer/parameters.h"

#include <QDir>
#include <QFile>
#include <QGLViewer/camera.h>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

struct Run {
    int status = -1;
    QString error;  // the program's own lines
    QString output; // everything on standard error
};

Run quillmark(const QStringList& arguments, const QString& folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XAUTHORITY"));
    // Where the toolkit wants one, so that it has nothing to say of it.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(QUILLMARK_BINARY), arguments);
    if (!process.waitForFinished(60000))
        return {};
    const QString output = QString::fromLocal8Bit(process.readAllStandardError());
    QString error;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("quillmark:")))
            error += line;
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, error, output};
}

// The scene's camera, for a picture of size.
void placeCamera(qglviewer::Camera& camera, const scene::Scene& s, const QSize& size)
{
    camera.setScreenWidthAndHeight(size.width(), size.height());
    camera.setType(s.force2D ? qglviewer::Camera::ORTHOGRAPHIC : qglviewer::Camera::PERSPECTIVE);
    camera.setSceneRadius(s.sceneRadius);
    camera.setSceneCenter(s.sceneCenter);
    camera.setFieldOfView(s.fieldOfView);
    camera.setPosition(s.cameraPosition);
    camera.setOrientation(s.cameraOrientation);
    camera.computeProjectionMatrix();
    camera.computeModelViewMatrix();
}

// How many of the curve's points at t = 0.05, 0.15, ..., 0.95 (the ramp's
// white marks left out) the picture shows in the ramp's colour, within
// three pixels of where the scene's camera puts them; and of how many.
std::pair<int, int> rampColoursShown(const QImage& picture, const scene::Scene& s,
                                     const std::function<qglviewer::Vec(double)>& curve)
{
    const int w = picture.width(), h = picture.height();
    qglviewer::Camera camera;
    placeCamera(camera, s, picture.size());
    int matched = 0, total = 0;
    for (double t = 0.05; t < 0.95; t += 0.1) {
        if (std::abs(t - 0.25) < 0.03 || std::abs(t - 0.5) < 0.03 || std::abs(t - 0.75) < 0.03)
            continue; // the ramp's white marks
        const qglviewer::Vec p = camera.projectedCoordinatesOf(curve(t));
        const geometry::Rgb ramp = geometry::rampColor(float(t));
        const QColor expected = QColor::fromRgbF(ramp.r, ramp.g, ramp.b);
        bool found = false;
        for (int dx = -3; dx <= 3 && !found; ++dx)
            for (int dy = -3; dy <= 3 && !found; ++dy) {
                const QColor c(picture.pixel(std::clamp(int(p.x) + dx, 0, w - 1), std::clamp(int(p.y) + dy, 0, h - 1)));
                found = std::abs(c.red() - expected.red()) < 30 && std::abs(c.green() - expected.green()) < 30
                        && std::abs(c.blue() - expected.blue()) < 30;
            }
        ++total;
        matched += found ? 1 : 0;
    }
    return {matched, total};
}

QString example(const char* name)
{
    return QDir(QStringLiteral(QUILLMARK_EXAMPLES)).filePath(QLatin1String(name));
}

} // namespace

class RenderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsTheSceneWithoutADisplay();
    void takesItsDefaultSize();
    void takesTheParametersFromTheScene();
    void drawsACurveFromKappaAndTau();
    void drawsTinyPicturesSilently_data();
    void drawsTinyPicturesSilently();
    void faults_data();
    void faults();
    void drawsTheTrihedronObjectsTheSceneShows();
    void drawsTheRibbonsTheSceneShows();
    void drawsTheRebuiltCurveTheSceneShows();
    void writesVectorFiguresByTheirExtension();

private:
    QTemporaryDir folder;
    // The example scene of that name, read for a picture of 480 x 320.
    static bool exampleScene(const char* name, scene::Scene* s);
    // s drawn by --render at 480 x 320 on white, through a scene file of
    // the stem's name; null (the run's error said) where it failed.
    QImage rendered(const scene::Scene& s, const QString& stem);
};

bool RenderTest::exampleScene(const char* name, scene::Scene* s)
{
    QFile file(example(name));
    QString why;
    if (!file.open(QIODevice::ReadOnly) || !scene::fromJson(file.readAll(), QSize(480, 320), s, &why)) {
        qWarning("%s: %s", name, qPrintable(why));
        return false;
    }
    return true;
}

QImage RenderTest::rendered(const scene::Scene& s, const QString& stem)
{
    const QString path = QDir(folder.path()).filePath(stem + QStringLiteral(".quillmark"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    out.write(scene::toJson(s));
    out.close();
    const QString png = stem + QStringLiteral(".png");
    const Run run = quillmark({QStringLiteral("--render"), png, QStringLiteral("--size"), QStringLiteral("480x320"),
                               QStringLiteral("--white"), path},
                              folder.path());
    QImage picture;
    if (run.status != 0 || !picture.load(QDir(folder.path()).filePath(png), "PNG"))
        qWarning("--render failed: %s", qPrintable(run.error));
    return picture;
}

void RenderTest::drawsTheSceneWithoutADisplay()
{
    const QString scenePath = example("sine-wave-inflection.quillmark");
    const Run run = quillmark({"--render", "wave.png", "--size", "480x320", "--white", scenePath}, folder.path());
    QVERIFY2(run.status == 0, qPrintable(run.error));
    QVERIFY(run.error.isEmpty());
    QImage picture;
    QVERIFY(picture.load(QDir(folder.path()).filePath(QStringLiteral("wave.png")), "PNG"));
    QCOMPARE(picture.size(), QSize(480, 320));
    QCOMPARE(QColor(picture.pixel(479, 319)), QColor(Qt::white));
    // The curve's colours where the scene's camera puts its points.
    QFile file(scenePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    scene::Scene s;
    QString why;
    QVERIFY2(scene::fromJson(file.readAll(), QSize(480, 320), &s, &why), qPrintable(why));
    const auto [matched, total] =
        rampColoursShown(picture, s, [&s](double t) { return geometry::SineWave(s.points[0], s.points[1]).point(t); });
    QVERIFY2(matched >= total - 1, qPrintable(QStringLiteral("%1 of %2").arg(matched).arg(total)));
    // Neither read nor written: the state file.
    QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("StateFile.xml"))));
}

void RenderTest::takesItsDefaultSize()
{
    const Run run = quillmark({"--render", "loop", example("loop-turning.quillmark")}, folder.path());
    QVERIFY2(run.status == 0, qPrintable(run.error));
    QImage picture;
    QVERIFY(picture.load(QDir(folder.path()).filePath(QStringLiteral("loop.png"))));
    QCOMPARE(picture.size(), QSize(1200, 800));
    QVERIFY(QColor(picture.pixel(1199, 799)) != QColor(Qt::white)); // the view's own grey
}

void RenderTest::takesTheParametersFromTheScene()
{
    // A circle of radius 0.3 a about the origin, drawn with a at 0.5 and at 1.
    scene::Scene s;
    s.curve = 5;
    s.own = {QStringLiteral("0.3*a*cos(t)"), QStringLiteral("0.3*a*sin(t)"), QStringLiteral("0"), QStringLiteral("0"),
             QStringLiteral("2*pi")};
    QImage pictures[2];
    for (int i = 0; i < 2; ++i) {
        s.parameters[0].value = i == 0 ? 0.5 : 1.0;
        QFile file(QDir(folder.path()).filePath(QStringLiteral("circle.quillmark")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(scene::toJson(s));
        file.close();
        const Run run = quillmark({"--render", "circle.png", "--size", "480x320", "--white", file.fileName()},
                                  folder.path());
        QVERIFY2(run.status == 0, qPrintable(run.error));
        QVERIFY(pictures[i].load(QDir(folder.path()).filePath(QStringLiteral("circle.png")), "PNG"));
    }
    for (int i = 0; i < 2; ++i) {
        for (double a : {0.5, 1.0}) {
            const auto [matched, total] = rampColoursShown(pictures[i], s, [a](double t) {
                return qglviewer::Vec(0.3 * a * std::cos(2 * M_PI * t), 0.3 * a * std::sin(2 * M_PI * t), 0.0);
            });
            const bool drawn = (a == 0.5) == (i == 0);
            QVERIFY2(drawn ? matched >= total - 1 : matched <= 1,
                     qPrintable(QStringLiteral("a %1 in picture %2: %3 of %4").arg(a).arg(i).arg(matched).arg(total)));
        }
    }
}

void RenderTest::drawsACurveFromKappaAndTau()
{
    // kappa = 1/0.3 along 2 pi 0.3, from (0, -0.3, 0) along x with the
    // normal along y: the circle of radius 0.3 about the origin.
    scene::Scene s;
    s.curve = 6;
    s.kappaTau.kappa = QStringLiteral("1/0.3");
    s.kappaTau.tau = QStringLiteral("0");
    s.kappaTau.length = QStringLiteral("2*pi*0.3");
    s.kappaTau.startPoint = qglviewer::Vec(0.0, -0.3, 0.0);
    const QImage picture = rendered(s, QStringLiteral("integrated"));
    QCOMPARE(picture.size(), QSize(480, 320));
    const auto [matched, total] = rampColoursShown(picture, s, [](double t) {
        return qglviewer::Vec(0.3 * std::sin(2 * M_PI * t), -0.3 * std::cos(2 * M_PI * t), 0.0);
    });
    QVERIFY2(matched >= total - 1, qPrintable(QStringLiteral("%1 of %2").arg(matched).arg(total)));
    // A curve that cannot be integrated is refused, as an own curve is.
    s.kappaTau.kappa = QStringLiteral("-1");
    QFile file(QDir(folder.path()).filePath(QStringLiteral("integrated.quillmark")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(scene::toJson(s));
    file.close();
    const Run refused = quillmark({"--render", "refused.png", file.fileName()}, folder.path());
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.error.contains(QLatin1String("kappa(s)")), qPrintable(refused.error));
    QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("refused.png"))));
}

void RenderTest::drawsTheTrihedronObjectsTheSceneShows()
{
    // The example, saved before the Trihedron menu, shows none of its
    // objects; the same scene with the planes on shows them around the
    // cursor and nowhere else.
    const QString scenePath = example("sine-wave-inflection.quillmark");
    QFile file(scenePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    scene::Scene s;
    QString why;
    QVERIFY2(scene::fromJson(file.readAll(), QSize(480, 320), &s, &why), qPrintable(why));
    for (bool on : s.trihedron)
        QVERIFY(!on);
    // The example; it as this program saves it; then, off its inflection,
    // without and with the planes.
    QImage pictures[4];
    for (int i = 0; i < 4; ++i) {
        QString path = scenePath;
        if (i > 0) {
            if (i == 2)
                s.cursor = 80;
            s.trihedron[0] = i == 3;
            path = QDir(folder.path()).filePath(QStringLiteral("planes.quillmark"));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(scene::toJson(s));
        }
        const Run run = quillmark({"--render", "planes.png", "--size", "480x320", "--white", path}, folder.path());
        QVERIFY2(run.status == 0, qPrintable(run.error));
        QVERIFY(pictures[i].load(QDir(folder.path()).filePath(QStringLiteral("planes.png")), "PNG"));
    }
    QCOMPARE(pictures[1], pictures[0]);
    qglviewer::Camera camera;
    placeCamera(camera, s, pictures[2].size());
    const geometry::SineWave wave(s.points[0], s.points[1]);
    const qglviewer::Vec cursor = wave.pointAtCursor(parameters::kCursor.at(s.cursor));
    const qglviewer::Vec at = camera.projectedCoordinatesOf(cursor);
    // The planes' half side is a tenth of the curve's size, well under
    // its whole length in the picture; the key that names them stands in
    // the bottom left corner.
    QRect changed;
    int count = 0;
    for (int y = 0; y < pictures[2].height() * 2 / 3; ++y)
        for (int x = 0; x < pictures[2].width(); ++x)
            if (pictures[2].pixel(x, y) != pictures[3].pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
                ++count;
            }
    QVERIFY2(count > 50, qPrintable(QString::number(count)));
    QVERIFY2(changed.contains(QPoint(int(at.x), int(at.y))),
             qPrintable(QStringLiteral("cursor at %1,%2, changes in %3,%4 %5x%6")
                            .arg(at.x).arg(at.y).arg(changed.x()).arg(changed.y()).arg(changed.width()).arg(changed.height())));
    QVERIFY2(changed.width() < pictures[2].width() / 4 && changed.height() < pictures[2].height() / 4,
             qPrintable(QStringLiteral("%1 x %2").arg(changed.width()).arg(changed.height())));
}

void RenderTest::drawsTheRibbonsTheSceneShows()
{
    // The sine wave's example at its inflection, with a ribbon around the
    // cursor: the Frenet ribbon, as a scene from before the Frames menu
    // shows it; the rotation-minimising ribbon beside it; that alone.
    scene::Scene s;
    QVERIFY(exampleScene("sine-wave-inflection.quillmark", &s));
    QVERIFY(!s.minimisingRibbon && s.frenetRibbon && !s.closedFrame);
    s.cursor = 100;
    s.ribbonLength = 4;
    s.ribbonWidth = 20;
    const struct {
        bool minimising;
        bool frenet;
    } rows[] = {{false, true}, {true, true}, {true, false}};
    for (const auto& row : rows) {
        s.minimisingRibbon = row.minimising;
        s.frenetRibbon = row.frenet;
        const QImage picture = rendered(s, QStringLiteral("ribbons"));
        QVERIFY(!picture.isNull());
        const testsupport::RibbonPixels seen = testsupport::ribbonPixels(picture);
        const QString counts = QStringLiteral("minimising %1, Frenet %2").arg(seen.minimising).arg(seen.frenet);
        QVERIFY2((seen.minimising > 200) == row.minimising, qPrintable(counts));
        QVERIFY2((seen.frenet > 200) == row.frenet, qPrintable(counts));
    }
}

void RenderTest::drawsTheRebuiltCurveTheSceneShows()
{
    // The sine wave's example, rebuilt from its kappa and tau and not: the
    // rebuilt curve's magenta is in the picture only where asked for.
    scene::Scene s;
    QVERIFY(exampleScene("sine-wave-inflection.quillmark", &s));
    QVERIFY(!s.roundTrip);
    for (const bool rebuilt : {true, false}) {
        s.roundTrip = rebuilt;
        const QImage picture = rendered(s, QStringLiteral("rebuilt"));
        QVERIFY(!picture.isNull());
        int magenta = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                magenta += c.red() > 230 && c.green() < 40 && c.blue() > 230;
            }
        QVERIFY2((magenta > 100) == rebuilt, qPrintable(QString::number(magenta)));
    }
}

void RenderTest::drawsTinyPicturesSilently_data()
{
    // The readout's card, scaled with a picture this small, is under a
    // pixel: there is nothing to paint, and nothing to warn of.
    QTest::addColumn<QSize>("size");
    QTest::newRow("1x1") << QSize(1, 1);
    QTest::newRow("10x10") << QSize(10, 10);
    QTest::newRow("wide and 20 high") << QSize(600, 20);
}

void RenderTest::drawsTinyPicturesSilently()
{
    QFETCH(QSize, size);
    const QString value = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const Run run = quillmark({"--render", "tiny.png", "--size", value, example("helix-constant-torsion.quillmark")},
                              folder.path());
    // All the run said, where it failed: the log then shows why.
    QVERIFY2(run.status == 0, qPrintable(run.output));
    QCOMPARE(run.output, QString());
    QImage picture;
    QVERIFY(picture.load(QDir(folder.path()).filePath(QStringLiteral("tiny.png")), "PNG"));
    QCOMPARE(picture.size(), size);
}

void RenderTest::faults_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString good = example("helix-constant-torsion.quillmark");
    QTest::newRow("no picture named") << QStringList{"--render"} << 2 << "needs a value";
    QTest::newRow("no scene") << QStringList{"--render", "a.png"} << 2 << "exactly one scene";
    QTest::newRow("two scenes") << QStringList{"--render", "a.png", good, good} << 2 << "exactly one scene";
    QTest::newRow("size not WxH") << QStringList{"--render", "a.png", "--size", "big", good} << 2 << "--size takes";
    QTest::newRow("size zero") << QStringList{"--render", "a.png", "--size", "0x10", good} << 2 << "--size takes";
    QTest::newRow("size too large") << QStringList{"--render", "a.png", "--size", "20000x10", good} << 2 << "--size takes";
    QTest::newRow("unknown option") << QStringList{"--render", "a.png", "--colour", good} << 2 << "unknown option";
    QTest::newRow("no such scene") << QStringList{"--render", "a.png", "missing.quillmark"} << 1 << "cannot be opened";
    QTest::newRow("not a scene") << QStringList{"--render", "a.png", QStringLiteral(QUILLMARK_EXAMPLES "/../README.md")}
                                 << 1 << "cannot be opened";
    QTest::newRow("picture not writable") << QStringList{"--render", "/proc/version.png", good} << 1
                                          << "cannot be written";
    QTest::newRow("figure not writable") << QStringList{"--render", "/proc/version.svg", good} << 1
                                         << "cannot be written";
    QTest::newRow("unknown picture format") << QStringList{"--render", "a.xyz", good} << 1 << "cannot be written";
    // A shared scene whose formula would have the differentiator work out
    // a number of billions of digits: refused at once.
    {
        scene::Scene hostile;
        hostile.curve = 5;
        hostile.own = {QStringLiteral("t+7^(7^12)"), QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("1")};
        QFile file(QDir(folder.path()).filePath(QStringLiteral("hostile.quillmark")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(scene::toJson(hostile)) > 0);
    }
    QTest::newRow("formula past any number") << QStringList{"--render", "a.png", "hostile.quillmark"} << 1
                                             << "too large a number";
}

void RenderTest::faults()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const Run run = quillmark(arguments, folder.path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.error.contains(message), qPrintable(run.error));
    QCOMPARE(run.error.count(QStringLiteral("quillmark:")), 1);
}

void RenderTest::writesVectorFiguresByTheirExtension()
{
    // An SVG page of the size in points; its texts the readout's, unless
    // left out.
    const QString scenePath = example("sine-wave-inflection.quillmark");
    auto texts = [&](const QStringList& extra) {
        const QStringList arguments = QStringList{"--render", "wave.svg", "--size", "480x320", "--white"} + extra
                                      + QStringList{scenePath};
        const Run run = quillmark(arguments, folder.path());
        QFile file(QDir(folder.path()).filePath(QStringLiteral("wave.svg")));
        if (run.status != 0 || !run.error.isEmpty() || !file.open(QIODevice::ReadOnly))
            return -1;
        QXmlStreamReader reader(&file);
        int count = 0;
        bool sized = false;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            count += reader.name() == QLatin1String("text") ? 1 : 0;
            if (reader.name() == QLatin1String("svg"))
                sized = reader.attributes().value(QLatin1String("width")) == QLatin1String("480pt")
                        && reader.attributes().value(QLatin1String("height")) == QLatin1String("320pt");
        }
        return reader.hasError() || !sized ? -1 : count;
    };
    QVERIFY(texts({}) > 3);
    QCOMPARE(texts({"--no-readout"}), 0);
    // The other formats by their extensions, each as its readers know it.
    const struct {
        const char* name;
        const char* start;
    } formats[] = {{"wave.pdf", "%PDF-"}, {"wave.eps", "%!PS-Adobe-3.0 EPSF"}, {"wave.tikz", "% Title: Quillmark"},
                   {"wave.PGF", "% Title: Quillmark"}};
    for (const auto& format : formats) {
        const Run run = quillmark({"--render", format.name, "--size", "480x320", scenePath}, folder.path());
        QVERIFY2(run.status == 0, qPrintable(run.output));
        QFile file(QDir(folder.path()).filePath(QLatin1String(format.name)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().trimmed().startsWith(format.start), format.name);
    }
}

QTEST_GUILESS_MAIN(RenderTest)
#include "test_render.moc"
