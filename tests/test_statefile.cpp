// The state file's reading and repair, without a display: what each
// hostile or damaged file becomes, and how much of it is read at all.
#include "scene/scene.h"
#include "viewer/safefile.h"
#include "viewer/statefile.h"
#include "viewer/viewcheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGLViewer/camera.h>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A state file as the viewer writes it, with a few values of its own.
QByteArray soundFile()
{
    return QByteArrayLiteral(
        "<!DOCTYPE QGLViewer>\n<QGLViewer version=\"2.8.0\">\n"
        " <State stereo=\"false\">\n  <foregroundColor red=\"180\" blue=\"180\" green=\"180\"/>\n"
        "  <backgroundColor red=\"40\" blue=\"60\" green=\"50\"/>\n </State>\n"
        " <Display axisIsDrawn=\"false\" cameraIsEdited=\"false\" gridIsDrawn=\"false\" FPSIsDisplayed=\"false\"/>\n"
        " <Geometry posX=\"20\" fullScreen=\"false\" posY=\"20\" height=\"808\" width=\"1250\"/>\n"
        " <Camera>\n  <Parameters orthoCoef=\"0.414214\" fieldOfView=\"0.785398\" zNearCoefficient=\"0.005\""
        " zClippingCoefficient=\"1.73205\" Type=\"PERSPECTIVE\" sceneRadius=\"1\">\n"
        "   <SceneCenter z=\"0\" x=\"0\" y=\"0\"/>\n  </Parameters>\n"
        "  <Stereo IODist=\"0.062\" physScreenWidth=\"0.5\" focusDistance=\"2.41421\"/>\n"
        "  <ManipulatedCameraFrame>\n   <position z=\"2.5\" x=\"0.1\" y=\"-0.05\"/>\n"
        "   <orientation q0=\"0\" q1=\"0\" q3=\"1\" q2=\"0\"/>\n"
        "   <ManipulatedParameters spinSens=\"0.3\" wheelSens=\"1\" rotSens=\"1\" zoomSens=\"1\" transSens=\"1\"/>\n"
        "   <ManipulatedCameraParameters rotatesAroundUpVector=\"false\" zoomsOnPivotPoint=\"false\" flySpeed=\"0.01\">\n"
        "    <sceneUpVector z=\"0\" x=\"0\" y=\"1\"/>\n   </ManipulatedCameraParameters>\n"
        "  </ManipulatedCameraFrame>\n </Camera>\n</QGLViewer>\n");
}

QByteArray spoilt(const char* from, const char* to)
{
    QByteArray bytes = soundFile();
    Q_ASSERT(bytes.contains(from));
    return bytes.replace(from, to);
}

QByteArray nested(int depth)
{
    return QByteArray("<QGLViewer>") + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth)
           + QByteArray("</QGLViewer>");
}

// The viewer's own state, as the library writes it before a restore.
statefile::Context context()
{
    static QDomDocument defaults = statefile::parse(soundFile()).document;
    statefile::Context c;
    c.defaults = defaults.documentElement();
    c.screens = {QRect(0, 0, 1920, 1080)};
    c.smallestWindow = QSize(904, 736);
    c.view = QSize(938, 640);
    c.scene = {qglviewer::Vec(0.0, -0.3, 0.0), qglviewer::Vec(0.0, 0.3, 0.0)};
    return c;
}

} // namespace

class StateFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void repair_data();
    void repair();
    void repairKeepsWhatIsSound();
    void readsOnlyRegularFilesWithoutBlocking();
    void keepingNameNeverReplacesAnEarlierCopy();
    void safeWriteRefusesLinksAndSurvivesFaults();
    void oneCameraCheckForStateFilesAndScenes_data();
    void oneCameraCheckForStateFilesAndScenes();
};

void StateFileTest::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("problem");
    using R = statefile::Reading;
    const QByteArray sound = soundFile();
    QTest::newRow("sound") << sound << int(R::Read) << "";
    QTest::newRow("cut in half") << sound.left(sound.size() / 2) << int(R::Damaged) << "line";
    QTest::newRow("not XML") << QByteArray("camera: far away\n") << int(R::Refused) << "not XML";
    QTest::newRow("an HTML page") << QByteArray("<html><body><p>Hello<br></body></html>") << int(R::Damaged) << "";
    QTest::newRow("nested 20,000 deep") << nested(20000) << int(R::Refused) << "nested more than 16";
    QTest::newRow("nested 100,000 deep") << nested(100000) << int(R::Refused) << "nested more than";
    QTest::newRow("nested 200,000 deep, 1.4 MB") << nested(200000) << int(R::Refused) << "larger than";
    QTest::newRow("3,000 junk elements")
        << QByteArray("<QGLViewer>") + QByteArray("<junk/>").repeated(3000) + QByteArray("</QGLViewer>")
        << int(R::Refused) << "more than 2000 elements";
    QTest::newRow("an XML bomb")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE QGLViewer [<!ENTITY a \"aaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                      "<QGLViewer><State stereo=\"&c;\"/></QGLViewer>")
        << int(R::Refused) << "entities";
    QTest::newRow("an external entity")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE QGLViewer SYSTEM \"file:///etc/passwd\">"
                      "<QGLViewer/>")
        << int(R::Refused) << "external";
    QTest::newRow("over 1 MB") << sound + QByteArray(statefile::kMaxBytes, ' ') << int(R::Refused) << "larger than";
}

void StateFileTest::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, problem);
    QElapsedTimer timer;
    timer.start();
    const statefile::Reading reading = statefile::parse(bytes);
    QCOMPARE(int(reading.status), status);
    QVERIFY2(reading.problem.contains(problem), qPrintable(reading.problem));
    if (status == statefile::Reading::Refused)
        QVERIFY(reading.document.documentElement().isNull());
    else
        QVERIFY(!reading.document.documentElement().isNull());
    // Whatever the file, reading it is quick: no crawl, no swelling.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

void StateFileTest::repair_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("replaced");
    QTest::newRow("window 100000") << spoilt("height=\"808\" width=\"1250\"", "height=\"100000\" width=\"100000\"")
                                   << "Geometry width=\"100000\"";
    QTest::newRow("window 32768") << spoilt("width=\"1250\"", "width=\"32768\"") << "Geometry width";
    QTest::newRow("window 16777215") << spoilt("height=\"808\"", "height=\"16777215\"") << "Geometry height";
    QTest::newRow("window 20000 wide") << spoilt("width=\"1250\"", "width=\"20000\"") << "Geometry width";
    QTest::newRow("window 1 x 1") << spoilt("height=\"808\" width=\"1250\"", "height=\"1\" width=\"1\"")
                                  << "Geometry width=\"1\"";
    QTest::newRow("window 800.5 wide") << spoilt("width=\"1250\"", "width=\"800.5\"") << "Geometry width";
    QTest::newRow("window mostly above the screen") << spoilt("posY=\"20\"", "posY=\"-740\"") << "Geometry posY";
    QTest::newRow("full screen, coming back far off")
        << spoilt("fullScreen=\"false\"", "fullScreen=\"true\" prevPosX=\"-90000\" prevPosY=\"20\"")
        << "Geometry prevPosX";
    QTest::newRow("stereo TRUE") << spoilt("stereo=\"false\"", "stereo=\"TRUE\"") << "State stereo";
    QTest::newRow("stereo True") << spoilt("stereo=\"false\"", "stereo=\"True\"") << "State stereo";
    QTest::newRow("camera at 1e308") << spoilt("<position z=\"2.5\"", "<position z=\"1e308\"") << "position z";
    QTest::newRow("field of view 1e-300") << spoilt("fieldOfView=\"0.785398\"", "fieldOfView=\"1e-300\"")
                                          << "fieldOfView";
    QTest::newRow("field of view 3.14159265") << spoilt("fieldOfView=\"0.785398\"", "fieldOfView=\"3.14159265\"")
                                              << "fieldOfView";
    QTest::newRow("scene radius 1e308") << spoilt("sceneRadius=\"1\"", "sceneRadius=\"1e308\"") << "sceneRadius";
    QTest::newRow("scene radius 1e-308") << spoilt("sceneRadius=\"1\"", "sceneRadius=\"1e-308\"") << "sceneRadius";
    QTest::newRow("z clipping 1e300") << spoilt("zClippingCoefficient=\"1.73205\"", "zClippingCoefficient=\"1e300\"")
                                      << "zClippingCoefficient";
    QTest::newRow("z clipping 1e-300")
        << spoilt("zClippingCoefficient=\"1.73205\"", "zClippingCoefficient=\"1e-300\"") << "zClippingCoefficient";
    QTest::newRow("z near 1e300") << spoilt("zNearCoefficient=\"0.005\"", "zNearCoefficient=\"1e300\"")
                                  << "zNearCoefficient";
    QTest::newRow("a second camera")
        << spoilt(" </Camera>\n", " </Camera>\n <Camera><ManipulatedCameraFrame><position z=\"-900\" x=\"0\" y=\"0\"/>"
                                  "</ManipulatedCameraFrame></Camera>\n")
        << "Camera (a second one)";
    QTest::newRow("camera looking away")
        << spoilt("<orientation q0=\"0\" q1=\"0\" q3=\"1\" q2=\"0\"/>", "<orientation q0=\"0\" q1=\"1\" q3=\"0\" q2=\"0\"/>")
        << "the scene is out of its view";
    QTest::newRow("nan") << spoilt("<position z=\"2.5\"", "<position z=\"nan\"") << "position z=\"nan\"";
    QTest::newRow("zero orientation") << spoilt("q3=\"1\"", "q3=\"0\"") << "orientation";
}

void StateFileTest::repair()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, replaced);
    statefile::Reading reading = statefile::parse(bytes);
    QCOMPARE(int(reading.status), int(statefile::Reading::Read));
    QDomElement root = reading.document.documentElement();
    const QStringList said = statefile::repair(root, context());
    QVERIFY2(said.join(QStringLiteral("; ")).contains(replaced), qPrintable(said.join(QStringLiteral("; "))));
    // Once repaired, nothing is left to repair.
    QCOMPARE(statefile::repair(root, context()), QStringList());
    QCOMPARE(root.elementsByTagName(QStringLiteral("Camera")).size(), 1);
}

void StateFileTest::repairKeepsWhatIsSound()
{
    statefile::Reading reading = statefile::parse(soundFile());
    QDomElement root = reading.document.documentElement();
    QCOMPARE(statefile::repair(root, context()), QStringList());
    QCOMPARE(root.firstChildElement(QStringLiteral("Geometry")).attribute(QStringLiteral("width")),
             QStringLiteral("1250"));
}

void StateFileTest::readsOnlyRegularFilesWithoutBlocking()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString fifo = scratch.filePath(QStringLiteral("fifo"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // Opened without blocking: a FIFO with no writer would hold this test
    // until CTest's time limit.
    statefile::Reading reading = statefile::read(fifo);
    QCOMPARE(int(reading.status), int(statefile::Reading::Refused));
    QVERIFY(reading.problem.contains(QStringLiteral("not a regular file")));
    const QString link = scratch.filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(fifo, link));
    QCOMPARE(int(statefile::read(link).status), int(statefile::Reading::Refused));
    QCOMPARE(int(statefile::read(scratch.path()).status), int(statefile::Reading::Refused));
    QCOMPARE(int(statefile::read(scratch.filePath(QStringLiteral("none"))).status), int(statefile::Reading::Missing));
    QFile big(scratch.filePath(QStringLiteral("big")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(50 * 1024 * 1024)); // sparse: no 50 MB written
    big.close();
    reading = statefile::read(big.fileName());
    QCOMPARE(int(reading.status), int(statefile::Reading::Refused));
    QVERIFY(reading.problem.contains(QStringLiteral("larger than")));
}

void StateFileTest::keepingNameNeverReplacesAnEarlierCopy()
{
    QTemporaryDir scratch;
    const QString name = scratch.filePath(QStringLiteral("StateFile.xml"));
    QCOMPARE(statefile::keepingName(name), name + QStringLiteral(".bad"));
    QFile(name + QStringLiteral(".bad")).open(QIODevice::WriteOnly);
    QCOMPARE(statefile::keepingName(name), name + QStringLiteral(".bad.1"));
    QVERIFY(QFile::link(QStringLiteral("/nonexistent"), name + QStringLiteral(".bad.1")));
    QCOMPARE(statefile::keepingName(name), name + QStringLiteral(".bad.2"));
}

void StateFileTest::safeWriteRefusesLinksAndSurvivesFaults()
{
    QTemporaryDir scratch;
    const QString decoy = scratch.filePath(QStringLiteral("decoy"));
    QFile file(decoy);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("decoy");
    file.close();
    const QString link = scratch.filePath(QStringLiteral("StateFile.xml"));
    QVERIFY(QFile::link(decoy, link));
    QString error;
    QVERIFY(!safefile::write(link, "new", &error));
    QVERIFY(error.contains(QStringLiteral("symbolic link")));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("decoy"));
    file.close();

    // A write that fails half way leaves the old file whole, and no
    // temporary file beside it.
    safefile::setFaultHook([](const QString&) { return false; });
    QVERIFY(!safefile::write(decoy, QByteArray(10000, 'x'), &error));
    safefile::setFaultHook({});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("decoy"));
    file.close();
    QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    QVERIFY(safefile::write(decoy, "new", &error));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new"));
}

void StateFileTest::oneCameraCheckForStateFilesAndScenes_data()
{
    // A camera looking down -z from 2.5 above the origin, moved sideways
    // by x: the control points, on the y axis, slide off the view's left
    // edge (at x = 1.52 here) and out of its margin (at x = 2.28).
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("z");
    QTest::addColumn<int>("sight");
    using viewcheck::Sight;
    QTest::newRow("in view") << 0.1 << 2.5 << int(Sight::Shown);
    QTest::newRow("just past the edge") << 1.7 << 2.5 << int(Sight::Shown);
    QTest::newRow("well past the edge") << 2.6 << 2.5 << int(Sight::Hidden);
    QTest::newRow("behind the points") << 0.1 << -2.5 << int(Sight::Hidden);
    QTest::newRow("far away") << 0.0 << 5000.0 << int(Sight::TooFar);
}

void StateFileTest::oneCameraCheckForStateFilesAndScenes()
{
    QFETCH(double, x);
    QFETCH(double, z);
    QFETCH(int, sight);
    const statefile::Context c = context();
    qglviewer::Camera camera;
    camera.setPosition(qglviewer::Vec(x, 0.0, z));
    QCOMPARE(int(viewcheck::sight(camera, c.view, c.scene)), sight);
    // The state file's camera and a scene's are judged alike.
    statefile::Reading reading = statefile::parse(spoilt("<position z=\"2.5\" x=\"0.1\"",
        QStringLiteral("<position z=\"%1\" x=\"%2\"").arg(z).arg(x).toUtf8().constData()));
    QDomElement root = reading.document.documentElement();
    const bool stateFileRefused =
        statefile::repair(root, c).join(QLatin1Char(' ')).contains(QStringLiteral("out of its view"));
    scene::Scene s;
    s.cameraPosition = qglviewer::Vec(x, 0.0, z);
    QString why;
    const bool sceneRefused = !scene::fromJson(scene::toJson(s), c.view, &s, &why);
    QCOMPARE(stateFileRefused, sight != int(viewcheck::Sight::Shown));
    QCOMPARE(sceneRefused, sight != int(viewcheck::Sight::Shown));
    if (sight == int(viewcheck::Sight::TooFar))
        QVERIFY2(why.contains(QStringLiteral("too far")), qPrintable(why));
}

QTEST_APPLESS_MAIN(StateFileTest)
#include "test_statefile.moc"
