// What the program must survive: any state file, any slot argument, and a
// long session of random use through the real widgets and the viewer.
#include "geometry/vecmath.h"
#include "points/selectablething.h"
#include "support/glguard.h"
#include "support/glprobe.h"
#include "support/input.h"
#include "support/testmain.h"
#include "support/veccompare.h"
#include "support/windowfixture.h"

#include <QCheckBox>
#include <QFile>
#include <QGLViewer/camera.h>
#include <QGLViewer/keyFrameInterpolator.h>
#include <QGLViewer/manipulatedCameraFrame.h>
#include <QGLViewer/manipulatedFrame.h>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtGui/qopengl.h>

#include "viewer/safefile.h"
#include "viewer/statefile.h"

#include <QDir>
#include <QFileInfo>
#include <qplatformdefs.h>
#include <sys/stat.h>

#include <linux/capability.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <unistd.h>

using qglviewer::Vec;
using testsupport::pixelOf;

namespace {

// A state file as an earlier run on this screen wrote it, with a few
// values of its own that a repair must keep, and a placeholder per
// attribute to spoil. Its window lies within the screen's available area,
// 1250 x 808 where there is room for that, 20 pixels in from its corner.
QByteArray stateFile(const QMap<QString, QString>& spoiled)
{
    // The place and size follow from the screen the test runs on: with 1920 x 1080 available at
    // 0,0 the window is 1250 x 808 at 20,20, with 1024 x 768 it is 984 x 728. A fixed size could
    // reach past a small screen and would make the sound row need a repair.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMap<QString, QString> v{
        {"stereo", "false"},
        {"posX", QString::number(area.x() + 20)},
        {"posY", QString::number(area.y() + 20)},
        {"width", QString::number(std::min(1250, area.width() - 40))},
        {"height", QString::number(std::min(808, area.height() - 40))},
        {"type", "PERSPECTIVE"}, {"orthoCoef", "0.414214"}, {"fieldOfView", "0.785398"},
        {"sceneRadius", "1"}, {"zNear", "0.004"},    {"cx", "0"},             {"cy", "0"},
        {"cz", "0"},          {"px", "0.1"},         {"py", "-0.05"},         {"pz", "2.5"},
        {"q0", "0"},          {"q1", "0"},           {"q2", "0"},             {"q3", "1"},
        {"rotSens", "1"},     {"flySpeed", "0.01"},
    };
    // A spoiled value replaces the default under the same key and goes into the XML unescaped. A
    // row can therefore pass a character reference such as &#10; and have it stand in the file as
    // written.
    for (auto it = spoiled.begin(); it != spoiled.end(); ++it)
        v[it.key()] = it.value();
    // The placeholders are numbered in the order the values are passed below, not in the order
    // they stand in the text: height is %5 and comes before width, %4. A new attribute needs its
    // number and its argument changed together.
    QString xml = QStringLiteral(
        "<!DOCTYPE QGLVIEWER>\n<QGLViewer version=\"2.8.0\">\n"
        " <State stereo=\"%1\">\n  <foregroundColor red=\"180\" blue=\"180\" green=\"180\"/>\n"
        "  <backgroundColor red=\"40\" blue=\"60\" green=\"50\"/>\n </State>\n"
        " <Display axisIsDrawn=\"false\" cameraIsEdited=\"false\" gridIsDrawn=\"false\" FPSIsDisplayed=\"false\"/>\n"
        " <Geometry posX=\"%2\" fullScreen=\"false\" posY=\"%3\" height=\"%5\" width=\"%4\"/>\n"
        " <Camera>\n  <Parameters orthoCoef=\"%7\" fieldOfView=\"%8\" zNearCoefficient=\"%10\""
        " zClippingCoefficient=\"1.73205\" Type=\"%6\" sceneRadius=\"%9\">\n"
        "   <SceneCenter z=\"%13\" x=\"%11\" y=\"%12\"/>\n  </Parameters>\n"
        "  <Stereo IODist=\"0.062\" physScreenWidth=\"0.5\" focusDistance=\"2.41421\"/>\n"
        "  <ManipulatedCameraFrame>\n   <position z=\"%16\" x=\"%14\" y=\"%15\"/>\n"
        "   <orientation q0=\"%17\" q1=\"%18\" q3=\"%20\" q2=\"%19\"/>\n");
    // One arg() call takes at most nine strings and fills the lowest numbers still open, so the
    // twenty values go in three calls: %1 to %9, %10 to %18, then %19 and %20. Moving a value from
    // one call to another shifts those after it.
    xml = xml.arg(v["stereo"], v["posX"], v["posY"], v["width"], v["height"], v["type"], v["orthoCoef"],
                  v["fieldOfView"], v["sceneRadius"])
              .arg(v["zNear"], v["cx"], v["cy"], v["cz"], v["px"], v["py"], v["pz"], v["q0"], v["q1"])
              .arg(v["q2"], v["q3"]);
    // This tail counts from %1 again. That works because its own arg() fills it before it is
    // appended; joined to the first part earlier, its %1 and %2 would be taken for the stereo flag
    // and posX.
    xml += QStringLiteral(
               "   <ManipulatedParameters spinSens=\"0.3\" wheelSens=\"1\" rotSens=\"%1\" zoomSens=\"1\" transSens=\"1\"/>\n"
               "   <ManipulatedCameraParameters rotatesAroundUpVector=\"false\" zoomsOnPivotPoint=\"false\" flySpeed=\"%2\">\n"
               "    <sceneUpVector z=\"0\" x=\"0\" y=\"1\"/>\n   </ManipulatedCameraParameters>\n"
               "  </ManipulatedCameraFrame>\n </Camera>\n</QGLViewer>\n")
               .arg(v["rotSens"], v["flySpeed"]);
    return xml.toUtf8();
}

// Collects the program's warnings while it lives.
struct Warnings {
    Warnings()
    {
        // The list is static, since a Qt message handler is a plain function with no object behind
        // it. Clearing it here lets a test see just what was said since this object was made; a
        // second one alive at the same time would wipe the first one's list.
        collected.clear();
        previous = qInstallMessageHandler(&Warnings::handle);
    }
    // The list outlives the object and can still be read; only the handler is put back.
    ~Warnings() { qInstallMessageHandler(previous); }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Messages of other types are dropped while this handler is installed, not passed on to
        // the previous one, so debug and critical output does not reach the test log during that
        // time.
        if (type == QtWarningMsg)
            collected << message;
    }
    int mentioning(const QString& text) const
    {
        // Counts messages, not occurrences: a warning that holds the text twice counts once. That
        // is what lets the tests ask for exactly one complaint about the file.
        return int(std::count_if(collected.begin(), collected.end(),
                                 [&](const QString& m) { return m.contains(text); }));
    }
    static QStringList collected;
    QtMessageHandler previous;
};
QStringList Warnings::collected;

// The state a repaint leaves, checked as the library finishes each frame.
struct FrameChecker {
    explicit FrameChecker(JViewer* viewer)
        : viewer(viewer)
    {
        // The library emits drawFinished at the end of its painting, while the context is still
        // current, so the GL state can be read directly. The lambda holds this object, which the
        // connection knows nothing of; hence the disconnect in the destructor, without which a
        // later frame would call into a dead checker.
        connection = QObject::connect(viewer, &QGLViewer::drawFinished, [this](bool) { check(); });
    }
    ~FrameChecker() { QObject::disconnect(connection); }
    void check()
    {
        ++frames;
        // A matrix stack starts at depth 1 and the name stack at 0, so a push left without its pop
        // shows as, say, "stacks 2 1 0". The tests below form one chain: a frame with several
        // problems reports the first of them.
        const glprobe::State s = glprobe::state();
        QString problem;
        if (s.error != GL_NO_ERROR)
            problem = QStringLiteral("GL error 0x%1").arg(s.error, 0, 16);
        else if (s.modelviewDepth != 1 || s.projectionDepth != 1 || s.nameDepth != 0)
            problem = QStringLiteral("stacks %1 %2 %3").arg(s.modelviewDepth).arg(s.projectionDepth).arg(s.nameDepth);
        else if (s.lighting)
            problem = QStringLiteral("lighting left on");
        else if (!geometry::isFinite(viewer->controlPoints[0]->worldPosition()) || !geometry::isFinite(viewer->controlPoints[1]->worldPosition()))
            problem = QStringLiteral("a control point is not finite");
        // Only the first problem is kept, as later ones may just follow from it, with the number
        // of its frame counted from 1. Nothing fails here; the test has to read firstProblem
        // itself.
        if (!problem.isEmpty() && firstProblem.isEmpty())
            firstProblem = QStringLiteral("frame %1: %2").arg(frames).arg(problem);
    }
    JViewer* viewer;
    QMetaObject::Connection connection;
    int frames = 0;
    QString firstProblem;
};

// Root reads a file whatever its mode. While one of these lives, the
// calling thread, root's or not, gives up the capabilities that let it
// (overriding and bypassing file permissions), and takes them back after:
// a file without read permission is then unreadable to root too.
class FilePermissionsHold {
public:
    FilePermissionsHold()
    {
        // This version of the interface passes the capabilities as two 32-bit halves, hence the
        // arrays of two; both capabilities lowered here lie in the first half. A pid of 0 means
        // the calling thread.
        header.version = _LINUX_CAPABILITY_VERSION_3;
        header.pid = 0;
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        // Only the effective set is lowered. The permitted set keeps both capabilities, and that
        // is what allows the destructor to raise them again; cleared there too, they would be gone
        // for good.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // Clearing bits that were not set succeeds as well, so held is also true for an ordinary
        // user. It is false only where one of the two system calls failed.
        held = ::syscall(SYS_capset, &header, lowered) == 0;
    }
    ~FilePermissionsHold()
    {
        // Where nothing was lowered there is nothing to put back, and after a failed capget saved
        // holds just zeros: setting those would take the thread's capabilities away.
        if (held)
            ::syscall(SYS_capset, &header, saved);
    }
    // A copy would restore the capabilities when it died, while the original was still meant to
    // hold them down.
    FilePermissionsHold(const FilePermissionsHold&) = delete;
    FilePermissionsHold& operator=(const FilePermissionsHold&) = delete;

    // Tests must look at this before they rely on a file being unreadable: with false, root would
    // still read and write it, and the test would fail or pass for the wrong reason.
    bool held = false;

private:
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
};


// Puts bytes where the next window reads its state from.
bool writeStateFile(const QByteArray& bytes)
{
    // The name is relative, so the file lands in the current folder. An old file is truncated, and
    // a short write counts as failure, so a test does not go on with half its content.
    QFile file(QStringLiteral("StateFile.xml"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// On the form alone, so that what is checked of the window's place and
// size is the viewer's own repair of its state file, not the program
// window's fitting to the screen; each test opens it when the file is ready.
class RobustnessTest : public testsupport::WindowFixture {
    Q_OBJECT

public:
    RobustnessTest()
        : WindowFixture(testsupport::Shown::FormAlone, testsupport::Opening::ByTheTest)
    {
    }

private Q_SLOTS:
    void cleanup();
    void startsUsableWhateverTheStateFile_data();
    void startsUsableWhateverTheStateFile();
    void unreadableStateFile();
    void cameraPathsPlaySafely_data();
    void cameraPathsPlaySafely();
    void mouseWorksWhateverTheSensitivities_data();
    void mouseWorksWhateverTheSensitivities();
    void rejectedFileKeptOnceWhenSavingFails();
    void slotsTakeAnyArgument_data();
    void linkIsNeverWrittenThrough();
    void fifoNeverBlocks();
    void failedSaveKeepsTheOldFile();
    void stateFileInAFolderOfItsOwn();
    void stateFolderThatCannotBeWritten_data();
    void stateFolderThatCannotBeWritten();
    void slotsTakeAnyArgument();
    void longSessionOfRandomUse();
};

void RobustnessTest::cleanup()
{
    // Runs after each test, failed ones too, so that no state file of one test is read by the
    // next.
    WindowFixture::cleanup();
    QFile::setPermissions(QStringLiteral("StateFile.xml"), QFile::ReadOwner | QFile::WriteOwner);
    // The pattern also takes in the copies named .bad and .bad.1. QDir::System is needed for the
    // odd leftovers: the FIFO, and the link whose target the link test has already removed, which
    // would not be listed as plain files.
    for (const QString& name : QDir::current().entryList({QStringLiteral("StateFile*")}, QDir::AllEntries | QDir::System))
        QFile::remove(name);
}

// Each row is one file content with what the start must say of it. keepsTheCamera is false where
// the position itself is spoiled or the file breaks off or is rejected, and true where the fault
// lies elsewhere, so that a repair that threw away sound values would be noticed.
void RobustnessTest::startsUsableWhateverTheStateFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("complaint"); // what the single warning says, "" for none
    QTest::addColumn<bool>("keepsTheCamera"); // the file's sound camera position survives
    using Spoil = QMap<QString, QString>;
    const QString replaced = QStringLiteral("unusable values replaced");
    QTest::newRow("sound") << stateFile({}) << QString() << true;
    QTest::newRow("position nan") << stateFile(Spoil{{"pz", "nan"}}) << replaced << false;
    QTest::newRow("position inf") << stateFile(Spoil{{"px", "inf"}}) << replaced << false;
    QTest::newRow("orientation nan") << stateFile(Spoil{{"q1", "nan"}}) << replaced << true;
    // The other three components are 0 already, so this makes a quaternion of length zero, which
    // stands for no rotation and cannot be normalised.
    QTest::newRow("orientation zero") << stateFile(Spoil{{"q3", "0"}}) << replaced << true;
    QTest::newRow("field of view inf") << stateFile(Spoil{{"fieldOfView", "inf"}}) << replaced << true;
    QTest::newRow("field of view negative") << stateFile(Spoil{{"fieldOfView", "-1"}}) << replaced << true;
    QTest::newRow("scene radius negative") << stateFile(Spoil{{"sceneRadius", "-3"}}) << replaced << true;
    QTest::newRow("scene radius nan") << stateFile(Spoil{{"sceneRadius", "nan"}}) << replaced << true;
    QTest::newRow("scene centre inf") << stateFile(Spoil{{"cy", "-inf"}}) << replaced << true;
    QTest::newRow("ortho coefficient nan, orthographic")
        << stateFile(Spoil{{"orthoCoef", "nan"}, {"type", "ORTHOGRAPHIC"}}) << replaced << true;
    QTest::newRow("sensitivity nan") << stateFile(Spoil{{"rotSens", "nan"}}) << replaced << true;
    QTest::newRow("not a number at all") << stateFile(Spoil{{"zNear", "near"}}) << replaced << true;
    QTest::newRow("stereo display") << stateFile(Spoil{{"stereo", "true"}}) << replaced << true;
    QTest::newRow("window of size 0") << stateFile(Spoil{{"width", "0"}, {"height", "0"}}) << replaced << true;
    QTest::newRow("window far off screen") << stateFile(Spoil{{"posX", "-90000"}, {"posY", "40000"}}) << replaced << true;
    const QByteArray sound = stateFile({});
    // The cut falls 60 bytes past the start of the frame's tag, inside the position's y value,
    // just after "-0.". The position is thus lost, while the background colour, which stands
    // earlier in the file, is whole and has to survive.
    QTest::newRow("truncated") << sound.left(sound.indexOf("<ManipulatedCameraFrame>") + 60)
                               << QStringLiteral("is damaged") << false;
    QTest::newRow("window larger than any screen")
        << stateFile(Spoil{{"width", "100000"}, {"height", "100000"}}) << replaced << true;
    QTest::newRow("window half a pixel") << stateFile(Spoil{{"width", "800.5"}}) << replaced << true;
    QTest::newRow("stereo TRUE") << stateFile(Spoil{{"stereo", "TRUE"}}) << replaced << true;
    QTest::newRow("camera at 1e308") << stateFile(Spoil{{"pz", "1e308"}}) << replaced << false;
    QTest::newRow("field of view 3.14159265") << stateFile(Spoil{{"fieldOfView", "3.14159265"}}) << replaced << true;
    // The second camera stands at z = -90. The row expects the position of the first one, so
    // taking the last camera found would fail it.
    QByteArray twoCameras = sound;
    twoCameras.replace(" </Camera>\n", " </Camera>\n <Camera><ManipulatedCameraFrame><position x=\"0\" y=\"0\" "
                                        "z=\"-90\"/></ManipulatedCameraFrame></Camera>\n");
    QTest::newRow("a second camera") << twoCameras << replaced << true;
    // About 700,000 bytes, which is below the size limit of 1,048,576, so it is the depth that
    // gets the file rejected and not its length. Code that called itself once per level could run
    // out of stack on it.
    QTest::newRow("nested 100,000 deep")
        << QByteArray("<QGLViewer>") + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000)
               + QByteArray("</QGLViewer>")
        << QStringLiteral("is not used (its elements are nested") << false;
    QTest::newRow("empty") << QByteArray() << QStringLiteral("is not used (it is empty)") << false;
    QByteArray binary;
    // As 131 is odd, the values run through all 256 bytes once in every 256 steps, eight times
    // over in 2048: 7, 138, 13 and so on. The content is the same on each run.
    for (int i = 0; i < 2048; ++i)
        binary.append(char((i * 131 + 7) % 256));
    QTest::newRow("binary") << binary << QStringLiteral("is not used (it is not XML") << false;
    QTest::newRow("not XML") << QByteArray("camera: far away\n") << QStringLiteral("is not used (it is not XML") << false;
    // The reference is read back as a real line break. Printed as it is, the rest of the value
    // would look like a line of the program's own, so the test asks for the break to be shown as a
    // backslash and an n.
    QTest::newRow("a faked line in a value")
        << stateFile(Spoil{{"fieldOfView", "inf&#10;quillmark: everything is fine"}}) << replaced << true;
    QTest::newRow("a C1 control in a value")
        << stateFile(Spoil{{"fieldOfView", QStringLiteral("&#x9b;2J&#x85;")}}) << replaced << true;
    // With the rest of the file this stays just under the limit of 1,048,576 bytes, so the value
    // reaches the repair and the warning about it has to be shortened.
    QTest::newRow("a megabyte of junk in a value")
        << stateFile(Spoil{{"fieldOfView", QString(1000000, QLatin1Char('x'))}}) << replaced << true;
    QByteArray crowded = sound;
    for (int i = 0; i < 65; ++i)
        crowded.replace("<State ", "<State a" + QByteArray::number(i) + "=\"0\" ");
    QTest::newRow("65 attributes on an element") << crowded << QStringLiteral("is not used (an element on line 3 has more than 64 attributes)") << false;
    QByteArray manyRepairs = sound;
    QByteArray frames;
    // Each of these key frames has an unusable time. Listed one by one they would make a warning
    // far over the 2000 characters the test allows, so the text must end in a count of the rest.
    for (int k = 0; k < 600; ++k)
        frames += "<KeyFrame time=\"nan\"/>";
    manyRepairs.replace(" </Camera>\n", "  <KeyFrameInterpolator index=\"1\">" + frames + "</KeyFrameInterpolator>\n </Camera>\n");
    QTest::newRow("600 repairs") << manyRepairs << QStringLiteral("; and 593 more") << true;
    QTest::newRow("another XML document") << QByteArray("<notes><note>bring chalk</note></notes>")
                                          << QStringLiteral("not a state file") << false;
}

void RobustnessTest::startsUsableWhateverTheStateFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, complaint);
    QFETCH(bool, keepsTheCamera);
    // The window reads the file as it opens, so the file has to be there first, and the warnings
    // must be collected from before the opening.
    QVERIFY(writeStateFile(content));
    Warnings warnings;
    OPEN_WINDOW(); // and the watchdog fails the run on any modal box
    JViewer* v = viewer;
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("Init"));

    // Said once, or not at all; and nothing from the library about it.
    if (complaint.isEmpty())
        QCOMPARE(warnings.mentioning(QStringLiteral("StateFile.xml")), 0);
    else {
        // Two counts, because one warning has to carry both the file's name and the complaint: a
        // second message about the file would fail the first check, a differently worded one the
        // second.
        QCOMPARE(warnings.mentioning(QStringLiteral("StateFile.xml")), 1);
        QCOMPARE(warnings.mentioning(complaint), 1);
    }
    QCOMPARE(warnings.mentioning(QStringLiteral("may not be correctly read")), 0);
    QCOMPARE(warnings.mentioning(QStringLiteral("must be positive")), 0);
    // Each warning is one short line of printable text, whatever the file.
    for (const QString& message : Warnings::collected) {
        QVERIFY2(message.size() < 2000, qPrintable(message.left(200)));
        // The planted text may appear in a warning only together with a backslash and an n, the
        // sign that its line break was escaped and did not start a new line.
        QVERIFY2(!message.contains(QStringLiteral("everything is fine")) || message.contains(QStringLiteral("\\n")),
                 qPrintable(message));
        // Refuses the control characters below 0x20, 0x7f, and the range 0x80 to 0x9f, where the
        // row with &#x9b; and &#x85; has its two.
        for (const QChar c : message)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f && !(c.unicode() >= 0x80 && c.unicode() <= 0x9f),
                     qPrintable(message.left(200)));
    }

    // On screen, with a usable view.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // At least 64 pixels each way must lie on the screen, enough to take hold of the window; it
    // need not fit entirely.
    QVERIFY(form->frameGeometry().intersected(screen).width() >= 64);
    QVERIFY(form->frameGeometry().intersected(screen).height() >= 64);
    QVERIFY(v->width() >= 300 && v->height() >= 200);
    QVERIFY(!v->displaysInStereo());
    const qglviewer::Camera* camera = v->camera();
    QVERIFY(geometry::isFinite(camera->position()) && geometry::isFinite(camera->sceneCenter()));
    QVERIFY(std::isfinite(camera->fieldOfView()) && camera->fieldOfView() > 0.0);
    QVERIFY(std::isfinite(camera->sceneRadius()) && camera->sceneRadius() > 0.0);
    const qglviewer::Quaternion q = camera->orientation();
    // An orientation is a rotation only at length 1. The orientation rows, with nan and with all
    // zeros, must therefore come out as a unit quaternion, not merely as finite numbers.
    QVERIFY(std::abs(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3] - 1.0) < 1e-6);

    // The sound values the file holds are kept.
    if (keepsTheCamera)
        QCOMPARE_VEC(camera->position(), Vec(0.1, -0.05, 2.5), 1e-6);
    // Repaired and damaged files keep their colours, as the colours stand before the faults. Files
    // that are not used at all are left out here, since the view then starts from its own
    // defaults.
    if (complaint.startsWith(QLatin1String("unusable")) || complaint.startsWith(QLatin1String("is damaged")))
        QCOMPARE(v->backgroundColor(), QColor(40, 50, 60));

    // The curve shows, and a control point can be picked.
    QVERIFY(testsupport::visibleShareOfCurve(v) > 0.9);
    // The click goes to the pixel where the camera projects the point, so a view that is finite
    // but aimed wrongly fails here.
    QTest::mouseClick(v, Qt::LeftButton, Qt::ShiftModifier, pixelOf(v, v->controlPoints[0]->worldPosition()));
    QVERIFY(v->controlPoints[0]->selected);

    // What is left on disk after a save: a file that was rejected or
    // repaired is kept as it was, beside a sound new one; a sound file is
    // simply saved again.
    v->saveStateToFile();
    QFile saved(QStringLiteral("StateFile.xml"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The save has to give a file the program's own reader accepts without a repair, whatever the
    // previous content was.
    QCOMPARE(int(statefile::parse(saved.readAll()).status), int(statefile::Reading::Read));
    QFile kept(QStringLiteral("StateFile.xml.bad"));
    if (complaint.isEmpty()) {
        QVERIFY(!kept.exists());
    } else {
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy is compared byte for byte. That holds as each row is below the size up to which
        // a rejected file is copied, where the copy is not a plain move.
        QCOMPARE(kept.readAll(), content);
        kept.close();
        QVERIFY(kept.remove());
    }
}

void RobustnessTest::cameraPathsPlaySafely_data()
{
    // The path under F1, as the file has it.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("loops"); // after the repair
    // %1 is the time of the second key frame and %2 its z. The rows put their own attributes and
    // the closing bracket in front, because the test places the text right after index="1" in the
    // opening tag.
    const QString frames = QStringLiteral(
        "<KeyFrame time=\"0\"><position x=\"0.1\" y=\"-0.05\" z=\"2.5\"/><orientation q0=\"0\" q1=\"0\" q2=\"0\" q3=\"1\"/></KeyFrame>"
        "<KeyFrame time=\"%1\"><position x=\"0.2\" y=\"0\" z=\"%2\"/><orientation q0=\"0\" q1=\"0\" q2=\"0\" q3=\"1\"/></KeyFrame>");
    QTest::newRow("a loop at speed 1000")
        << QStringLiteral("loop=\"true\" speed=\"1000\">") + frames.arg("1", "3") << true;
    // A speed of 60 with a period of 40 ms moves 2.4 seconds along the path at each step, more
    // than the one second it lasts. Such a loop would step over its whole length, and the row
    // expects it to be turned off.
    QTest::newRow("a loop stepping past its end")
        << QStringLiteral("loop=\"true\" speed=\"60\" period=\"40\">") + frames.arg("1", "3") << false;
    // section() keeps the text before the first closing tag, which is then put back, leaving the
    // first key frame alone. A loop over it has no length to go round.
    QTest::newRow("a loop of one key frame")
        << QStringLiteral("loop=\"true\">") + frames.arg("1", "3").section(QStringLiteral("</KeyFrame>"), 0, 0)
               + QStringLiteral("</KeyFrame>")
        << false;
    // The path ends at 1, so time 40 lies far beyond it, and at speed -1 play would begin outside
    // the range the key frames cover.
    QTest::newRow("standing past the end, played backwards")
        << QStringLiteral("time=\"40\" speed=\"-1\">") + frames.arg("1", "3") << false;
    QTest::newRow("a key frame at infinity") << QStringLiteral(">") + frames.arg("1", "inf") << false;
    QTest::newRow("a key frame at time nan") << QStringLiteral("loop=\"true\">") + frames.arg("nan", "3") << false;
}

void RobustnessTest::cameraPathsPlaySafely()
{
    QFETCH(QString, path);
    QFETCH(bool, loops);
    {
        QByteArray content = stateFile({});
        // The interpolator has to stand inside the Camera element, so it goes in just before the
        // closing tag, which occurs once in the text.
        content.replace(" </Camera>\n", "  <KeyFrameInterpolator index=\"1\" " + path.toUtf8()
                                            + "</KeyFrameInterpolator>\n </Camera>\n");
        QVERIFY(writeStateFile(content));
    }
    Warnings warnings;
    OPEN_WINDOW();
    QCOMPARE(warnings.mentioning(QStringLiteral("unusable values replaced")), 1);
    QCOMPARE(warnings.mentioning(QStringLiteral("KeyFrameInterpolator")), 1); // and nothing from the library
    // The viewer deletes a path when its key is pressed twice quickly. The guarded pointer then
    // turns null, and the check before the last play reports that, where a plain pointer would
    // dangle.
    QPointer<qglviewer::KeyFrameInterpolator> played = viewer->camera()->keyFrameInterpolator(1);
    QVERIFY(played != nullptr);
    QCOMPARE(played->loopInterpolation(), loops);
    // From here on the calls with values that are not finite are counted, over play, the drawn
    // paths and the saved position, down to the check at the end.
    glguard::reset();

    // F1 plays it, through to its end or, for a loop, round it and again
    // until F1 stops it.
    QSignalSpy steps(played, &qglviewer::KeyFrameInterpolator::interpolated);
    QSignalSpy ends(played, &qglviewer::KeyFrameInterpolator::endReached);
    QTest::keyClick(viewer, Qt::Key_F1);
    if (loops) {
        // Two ends show that the loop went round and carried on. A loop does not stop of itself,
        // so F1 is pressed again before the wait for it to stand still.
        QTRY_VERIFY(ends.count() >= 2);
        QTest::keyClick(viewer, Qt::Key_F1);
    }
    QTRY_VERIFY(!played->interpolationIsStarted());
    QVERIFY(steps.count() >= 1);
    // The paths drawn (C); a position saved under F2 (Alt+F2) and played
    // (F2); the path under F1 played once more. Another key each time:
    // the same one again within a quarter of a second deletes the path.
    QTest::keyClick(viewer, Qt::Key_C);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // Grabbing the picture forces a repaint with the paths shown, so a key frame left at infinity
    // would reach the drawing calls and be counted.
    QVERIFY(!viewer->grabFramebuffer().isNull());
    QTest::keyClick(viewer, Qt::Key_C);
    QTest::keyClick(viewer, Qt::Key_F2, Qt::AltModifier);
    QPointer<qglviewer::KeyFrameInterpolator> saved = viewer->camera()->keyFrameInterpolator(2);
    QVERIFY(saved != nullptr);
    QTest::keyClick(viewer, Qt::Key_F2);
    QTRY_VERIFY(!saved->interpolationIsStarted());
    QTest::keyClick(viewer, Qt::Key_F1);
    QVERIFY(played != nullptr);
    if (played->loopInterpolation()) {
        QTRY_VERIFY(ends.count() >= 1);
        QTest::keyClick(viewer, Qt::Key_F1);
    }
    QTRY_VERIFY(!played->interpolationIsStarted());
    const qglviewer::Camera* camera = viewer->camera();
    QVERIFY(geometry::isFinite(camera->position()));
    // Both key frames lie about 3 from the origin at most, so 10 leaves plenty of room for the
    // path between them and still catches a camera thrown far away.
    QVERIFY(camera->position().norm() < 10.0);
    QCOMPARE(glguard::nonFiniteCalls(), 0);
    QVERIFY(testsupport::visibleShareOfCurve(viewer) > 0.5);
}

void RobustnessTest::mouseWorksWhateverTheSensitivities_data()
{
    QTest::addColumn<QString>("value"); // of all five sensitivities
    QTest::newRow("all 0") << "0";
    QTest::newRow("all -1") << "-1";
    QTest::newRow("all 1e+06") << "1e+06";
}

void RobustnessTest::mouseWorksWhateverTheSensitivities()
{
    QFETCH(QString, value);
    {
        QString content = QString::fromUtf8(stateFile({}));
        // Matches each attribute whose name ends in Sens and keeps the name through \1: with value
        // 0, wheelSens="1" becomes wheelSens="0". The five are spoiled together, so no sound one
        // can make up for another.
        content.replace(QRegularExpression(QStringLiteral("(\\w+Sens)=\"[^\"]*\"")), QStringLiteral("\\1=\"%1\"").arg(value));
        QVERIFY(writeStateFile(content.toUtf8()));
    }
    Warnings warnings;
    OPEN_WINDOW();
    QCOMPARE(warnings.mentioning(QStringLiteral("rotSens=\"%1\" by").arg(value)), 1);
    qglviewer::Camera* camera = viewer->camera();
    const Vec centre(viewer->width() / 2, viewer->height() / 2, 0);
    const QPoint middle(viewer->width() / 2, viewer->height() / 2);

    // A left drag turns the view, a little; the wheel zooms, a little;
    // a right drag moves it, a little.
    const qglviewer::Quaternion before = camera->orientation();
    testsupport::drag(viewer, Qt::LeftButton, Qt::NoModifier, middle, middle + QPoint(60, 20));
    // A frame released in motion may go on turning by itself; stopped here, the angle measured
    // next is the drag's own.
    camera->frame()->stopSpinning();
    const qglviewer::Quaternion turn = before.inverse() * camera->orientation();
    // The last component is the cosine of half the angle. Its absolute value is taken because q
    // and -q are the same rotation, and it is capped at 1.0 because a rounding error above that
    // would make acos return nan.
    const double angle = 2.0 * std::acos(std::min(1.0, std::abs(turn[3])));
    QVERIFY2(angle > 0.005, qPrintable(QString::number(angle)));
    // How far a drag turns depends on the view's size; the sensitivities
    // themselves are in their usable range, whatever the screen.
    const qglviewer::ManipulatedCameraFrame* frame = camera->frame();
    for (double sensitivity : {frame->rotationSensitivity(), frame->translationSensitivity(),
                               frame->spinningSensitivity(), frame->wheelSensitivity(), frame->zoomSensitivity()})
        QVERIFY2(sensitivity >= 0.05 && sensitivity <= 20.0, qPrintable(QString::number(sensitivity)));
    // Both notches are compared with this one distance, taken before the first. A sensitivity left
    // at 0 would give a ratio of exactly 1, and one left at 1e+06 would throw the ratio out of its
    // bounds.
    const double distance = camera->position().norm();
    for (int notch : {120, -120}) {
        testsupport::wheel(viewer, middle, notch);
        const double ratio = camera->position().norm() / distance;
        QVERIFY2(ratio > 0.02 && ratio < 3.0 && ratio != 1.0, qPrintable(QString::number(ratio)));
    }
    testsupport::drag(viewer, Qt::RightButton, Qt::NoModifier, middle, middle + QPoint(40, 0));
    QVERIFY(geometry::isFinite(camera->position()) && camera->position().norm() < 100.0);

    // Saved within the bounds, for the next start.
    viewer->saveStateToFile();
    QFile saved(QStringLiteral("StateFile.xml"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QDomElement parameters = statefile::parse(saved.readAll()).document.documentElement()
                                       .firstChildElement(QStringLiteral("Camera"))
                                       .firstChildElement(QStringLiteral("ManipulatedCameraFrame"))
                                       .firstChildElement(QStringLiteral("ManipulatedParameters"));
    for (const char* name : {"rotSens", "transSens", "spinSens", "wheelSens", "zoomSens"}) {
        // An element or attribute that is missing reads as an empty text and so as 0, which is
        // below the lower bound: a file saved without the sensitivities fails here too.
        const double saving = parameters.attribute(QLatin1String(name)).toDouble();
        QVERIFY2(saving >= 0.05 && saving <= 20.0, name);
    }
}

void RobustnessTest::rejectedFileKeptOnceWhenSavingFails()
{
    // A folder that lets the program neither move the file nor save over
    // it, start after start: one copy, not one per start.
    QByteArray junk("<QGLViewer><State stereo=\"true\"/>");
    junk += QByteArray(3 * statefile::kMaxBytes, ' ');
    QVERIFY(writeStateFile(junk));
    // With a hook that returns false the rename counts as failed, and with the next one the save
    // does too. Both stay set over the three starts and must be cleared before the last part,
    // which needs a real move and a real save.
    statefile::setRenameHook([](const QString&, const QString&) { return false; });
    safefile::setFaultHook([](const QString&) { return false; });
    for (int start = 0; start < 3; ++start) {
        Warnings warnings;
        OPEN_WINDOW();
        viewer->saveStateToFile();
        deleteWindow();
        // The first start makes the copy and says how much of the file it holds, "1048576 bytes of
        // 3145761"; the two after it must recognise that copy and say so, not make another.
        QCOMPARE(warnings.mentioning(start == 0 ? QStringLiteral("its first 1048576 bytes of %1").arg(junk.size())
                                                : QStringLiteral("was kept as StateFile.xml.bad before")),
                 1);
    }
    statefile::setRenameHook({});
    safefile::setFaultHook({});
    QCOMPARE(QDir::current().entryList({QStringLiteral("StateFile*")}, QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{QStringLiteral("StateFile.xml"), QStringLiteral("StateFile.xml.bad")}));
    // The copy stops at the limit while the original keeps its full size, which shows that neither
    // the failed move nor the failed saves touched it.
    QCOMPARE(QFileInfo(QStringLiteral("StateFile.xml.bad")).size(), statefile::kMaxBytes);
    QCOMPARE(QFileInfo(QStringLiteral("StateFile.xml")).size(), junk.size());

    // Where it can be moved, it is, and the view is saved in its place:
    // read-only, it is still the user's to move.
    QVERIFY(QFile::setPermissions(QStringLiteral("StateFile.xml"), QFile::ReadOwner));
    {
        Warnings warnings;
        OPEN_WINDOW();
        viewer->saveStateToFile();
        deleteWindow();
        // The name .bad is still taken by the copy from before, and that one must not be
        // overwritten, so the moved file gets the next free name.
        QCOMPARE(warnings.mentioning(QStringLiteral("StateFile.xml: the rejected file is kept as StateFile.xml.bad.1")), 1);
    }
    // A move carries the file over whole, so here the size is the full one and not the limit that
    // holds for copies.
    QCOMPARE(QFileInfo(QStringLiteral("StateFile.xml.bad.1")).size(), junk.size());
    QFile saved(QStringLiteral("StateFile.xml"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(int(statefile::parse(saved.readAll()).status), int(statefile::Reading::Read));
}

void RobustnessTest::linkIsNeverWrittenThrough()
{
    QFile decoy(QStringLiteral("decoy.xml"));
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    decoy.write(stateFile({}));
    decoy.close();
    QVERIFY(QFile::link(QStringLiteral("decoy.xml"), QStringLiteral("StateFile.xml")));
    Warnings warnings;
    OPEN_WINDOW();
    // Read through it (reading does no harm), never written through.
    QCOMPARE_VEC(viewer->camera()->position(), Vec(0.1, -0.05, 2.5), 1e-6);
    // The camera is moved so that a save written through the link would change the decoy; with the
    // view as read, the two could look alike.
    viewer->camera()->setPosition(Vec(0.0, 0.0, 4.0));
    viewer->saveStateToFile();
    deleteWindow();
    QCOMPARE(warnings.mentioning(QStringLiteral("is not saved: it is a symbolic link")), 1);
    QVERIFY(decoy.open(QIODevice::ReadOnly));
    QCOMPARE(decoy.readAll(), stateFile({}));
    // The link must still be a link: a save that put a new file in its place would leave the decoy
    // alone and yet have replaced what the user set up.
    QVERIFY(QFileInfo(QStringLiteral("StateFile.xml")).isSymLink());
    // The cleanup removes names that begin with StateFile, so the decoy has to be removed here.
    QFile::remove(QStringLiteral("decoy.xml"));
}

void RobustnessTest::fifoNeverBlocks()
{
    // Time-boxed by CTest: a blocking open or save would hang here.
    QVERIFY(::mkfifo("StateFile.xml", 0600) == 0);
    Warnings warnings;
    OPEN_WINDOW();
    QVERIFY(testsupport::visibleShareOfCurve(viewer) > 0.9);
    viewer->saveStateToFile();
    deleteWindow();
    QCOMPARE(warnings.mentioning(QStringLiteral("not a regular file")), 2); // once read, once saved
    QT_STATBUF status;
    // lstat looks at the name itself, so this shows that the save did not replace the FIFO with a
    // regular file.
    QVERIFY(QT_LSTAT("StateFile.xml", &status) == 0 && S_ISFIFO(status.st_mode));
}

void RobustnessTest::failedSaveKeepsTheOldFile()
{
    QVERIFY(writeStateFile(stateFile({})));
    Warnings warnings;
    OPEN_WINDOW();
    viewer->camera()->setPosition(Vec(0.0, 0.0, 4.0));
    // The fault covers just this save and is lifted before the window goes, so nothing done at
    // closing meets it, nor does a later test.
    safefile::setFaultHook([](const QString&) { return false; });
    viewer->saveStateToFile();
    safefile::setFaultHook({});
    deleteWindow();
    QCOMPARE(warnings.mentioning(QStringLiteral("is not saved (the write was interrupted): the previous file is kept")), 1);
    QFile file(QStringLiteral("StateFile.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stateFile({}));
    // Hidden names are listed as well and matched anywhere in the name, so a temporary file left
    // by the broken save would be found.
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("StateFile")),
             QStringList{QStringLiteral("StateFile.xml")});
}

namespace {

int modeOf(const QString& path)
{
    // Returns the permission bits with the set-id and sticky bits, so an unexpected one shows up
    // in a comparison, or -1 where the path cannot be examined, which equals no mode a test asks
    // for.
    QT_STATBUF status;
    return QT_STAT(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

} // namespace

void RobustnessTest::stateFileInAFolderOfItsOwn()
{
    // A home whose state folder is not there yet.
    QTemporaryDir base;
    const QString home = base.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkdir(home));
    // The mode is set outright because the one mkdir gives depends on the umask. 0755 also differs
    // from the 0700 expected of the new folders, so a save that changed the home's mode would be
    // seen.
    QVERIFY(::chmod(QFile::encodeName(home).constData(), 0755) == 0);
    const QString folder = home + QStringLiteral("/.local/state/quillmark");
    create();
    // The folder is named between creating the window and showing it, so that it is known before
    // the state is looked for; the second start below keeps the same order.
    viewer->setStateFileFolder(folder);
    SHOW_WINDOW();
    viewer->camera()->setPosition(Vec(0.3, -0.2, 3.5));
    // Collecting begins after the window is shown, so the empty list speaks of the save alone.
    Warnings warnings;
    viewer->saveStateToFile();
    QCOMPARE(warnings.collected, QStringList());
    QFile saved(folder + QStringLiteral("/StateFile.xml"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(int(statefile::parse(saved.readAll()).status), int(statefile::Reading::Read));
    // Every folder it made is its owner's alone; the home is as it was.
    for (const QString& made : {home + QStringLiteral("/.local"), home + QStringLiteral("/.local/state"), folder})
        QCOMPARE(modeOf(made), 0700);
    QCOMPARE(modeOf(home), 0755);
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral(".local")});
    // Nothing may appear in the current folder, where the state file goes when no folder is set.
    QCOMPARE(QDir::current().entryList({QStringLiteral("StateFile*")}, QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList());
    // The next start in that folder takes its view from there.
    create();
    viewer->setStateFileFolder(folder);
    SHOW_WINDOW();
    QCOMPARE_VEC(viewer->camera()->position(), Vec(0.3, -0.2, 3.5), 1e-6);
}

void RobustnessTest::stateFolderThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("standing");  // what stands at state/ beforehand: file, closed, closed-empty, closed-kept
    QTest::addColumn<QString>("said");      // the rest of the line after "<the file> is not saved", %1 the scratch folder
    QTest::addColumn<bool>("permissions"); // root too is bound by the folders' modes
    // The reason is taken from the running system, not written out, so that the texts agree in
    // whatever language the system gives its errors.
    const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
    // The first argument is the text %1 itself: it stays in the message as a placeholder, for the
    // scratch folder that is known only once the test runs. Both arguments go in one call, so it
    // is not filled by the second.
    QTest::newRow("a file where the folder goes")
        << "file"
        << QStringLiteral(": its folder cannot be made (%1/state: %2)").arg(QStringLiteral("%1"), QString::fromLocal8Bit(std::strerror(ENOTDIR)))
        << false;
    QTest::newRow("a read-only folder above it")
        << "closed" << QStringLiteral(": its folder cannot be made (%1/state/quillmark: %2)").arg(QStringLiteral("%1"), denied)
        << true;
    QTest::newRow("a read-only folder, no file in it") << "closed-empty" << QStringLiteral(" (%1)").arg(denied) << true;
    QTest::newRow("a read-only folder with the file of an earlier run")
        << "closed-kept" << QStringLiteral(" (%1): the previous file is kept").arg(denied) << true;
}

void RobustnessTest::stateFolderThatCannotBeWritten()
{
    QFETCH(QString, standing);
    QFETCH(QString, said);
    QFETCH(bool, permissions);
    QTemporaryDir base;
    const QString state = base.filePath(QStringLiteral("state"));
    QString folder = state + QStringLiteral("/quillmark");
    // An empty regular file stands where a folder is needed, so quillmark cannot be made beneath
    // it whatever the permissions. That is why this row does without the lowered capabilities.
    if (standing == QLatin1String("file")) {
        QFile file(state);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (standing == QLatin1String("closed")) {
        QVERIFY(QDir().mkdir(state));
    } else {
        QVERIFY(QDir().mkpath(folder));
        if (standing == QLatin1String("closed-kept")) {
            QFile earlier(folder + QStringLiteral("/StateFile.xml"));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write(stateFile({}));
        }
    }
    // The folder closed is the one the save must write into: state where quillmark has yet to be
    // made, quillmark itself where it exists. Mode 0500 lets it be entered and listed, but nothing
    // can be created in it.
    const QString closed = standing == QLatin1String("closed") ? state : folder;
    if (permissions)
        QVERIFY(::chmod(QFile::encodeName(closed).constData(), 0500) == 0);
    // Taken after the setup, to be compared after the save: a failed save may leave no folder and
    // no temporary file behind.
    const QStringList before = QDir(state).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // From the start on: a file in the way is no state file to complain of.
    Warnings warnings;
    create();
    viewer->setStateFileFolder(folder);
    SHOW_WINDOW();
    viewer->camera()->setPosition(Vec(0.0, 0.0, 4.0));
    {
        // The capabilities are down only for the save and are back at the end of this block,
        // before the folder is opened up again so that it can be removed.
        FilePermissionsHold hold;
        if (permissions && !hold.held)
            QSKIP("the capabilities that pass over file permissions cannot be given up here");
        viewer->saveStateToFile();
    }
    ::chmod(QFile::encodeName(closed).constData(), 0700);
    // One line, that says what happened and claims nothing more.
    const QStringList lines = warnings.collected.filter(QStringLiteral("StateFile.xml"));
    QCOMPARE(lines.size(), 1);
    // Not each row has the placeholder, and arg() on a text without one would give a warning of
    // its own.
    if (said.contains(QLatin1String("%1")))
        said = said.arg(base.path());
    // The whole line is compared, not a part of it, so a claim that a previous file is kept fails
    // the rows where there was none.
    QCOMPARE(lines.first(), folder + QStringLiteral("/StateFile.xml is not saved") + said);
    QCOMPARE(QDir(state).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    if (standing == QLatin1String("closed-kept")) {
        QFile earlier(folder + QStringLiteral("/StateFile.xml"));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), stateFile({}));
    }
}

void RobustnessTest::unreadableStateFile()
{
    QVERIFY(writeStateFile(stateFile({})));
    // An empty set of permissions is mode 000. The owner is shut out by that, but root is not
    // until the capabilities are lowered.
    QVERIFY(QFile::setPermissions(QStringLiteral("StateFile.xml"), QFileDevice::Permissions()));
    // Unreadable to whoever runs the test, root too.
    FilePermissionsHold permissions;
    QVERIFY2(permissions.held, "the thread's capabilities could not be lowered");
    // Tries it before the window opens: if the file could still be read, the start would simply
    // use it, and the checks below would fail without saying why.
    QVERIFY2(!QFile(QStringLiteral("StateFile.xml")).open(QIODevice::ReadOnly), "the state file is still readable");
    Warnings warnings;
    OPEN_WINDOW(); // the library would wait on a modal box here
    // Said once, with the system's reason, and the view starts afresh.
    QCOMPARE(warnings.mentioning(QStringLiteral("StateFile.xml")), 1);
    const QString reason = QString::fromLocal8Bit(std::strerror(EACCES));
    QCOMPARE(warnings.mentioning(QStringLiteral("StateFile.xml is not used (%1): starting from the default view").arg(reason)), 1);
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("Init"));
    QVERIFY(testsupport::visibleShareOfCurve(viewer) > 0.9);
}

void RobustnessTest::slotsTakeAnyArgument_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("value");
    const char* names[] = {"S_SetAlpha", "S_SetRadius", "S_SetHR", "S_SetHNL", "S_SetTorsionLength",
                           "S_SetTorsionWidth"};
    for (const char* slot : names) {
        // Both ends of int are in, where a negation or a sum done before the value is limited
        // would overflow, along with values just below zero and far out on either side. Six slots
        // with six values make 36 rows.
        for (int value : {INT_MIN, -100000, -1, 201, 100000, INT_MAX})
            QTest::addRow("%s(%d)", slot, value) << QByteArray(slot) << value;
    }
}

void RobustnessTest::slotsTakeAnyArgument()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, value);
    OPEN_WINDOW();
    JViewer* v = viewer;
    // Everything on, on the curve that reads the most settings.
    v->S_ToggleCurve4(true);
    v->S_ToggleDrawVectors();
    v->S_SetTorsionLength(10);
    v->S_SetTorsionWidth(10);
    v->S_SetAlpha(60);
    // The count starts after the setup, so what it holds at the end comes from the value under
    // test.
    glguard::reset();
    // The slot is called by its name, and the call returns false if there is none of that name
    // taking an int, so a renamed slot fails here and is not passed over.
    QVERIFY(QMetaObject::invokeMethod(v, slot.constData(), Q_ARG(int, value)));
    for (bool computed : {false, true}) {
        // The radius is drawn both as set and as computed. One value of a slot may do no harm in
        // one of the two and still give infinite coordinates in the other.
        v->calculateRadius = computed;
        QCOMPARE(glprobe::checkPass(v), QString());
        QVERIFY(!v->grabFramebuffer().isNull());
        QCOMPARE(glguard::nonFiniteCalls(), 0);
    }
}

void RobustnessTest::longSessionOfRandomUse()
{
    OPEN_WINDOW();
    JViewer* v = viewer;
    FrameChecker checker(v);
    glguard::reset();

    // The seed is fixed so that a failure reported "after action n" can be reached again by
    // running the test again.
    std::mt19937 random(20261221u);
    // Gives 0 to n - 1. The modulo is done on unsigned numbers, so the result cannot be negative;
    // n must be at least 1.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // Keeps 5 pixels from the edges: in a view 300 wide, x runs from 5 to 294. Drags start here
    // but may end outside the view, as their offset is -60 to 60 each way.
    auto somewhere = [&] { return QPoint(5 + pick(v->width() - 10), 5 + pick(v->height() - 10)); };
    auto drag = [&](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        const QPoint from = somewhere();
        const QPoint to = from + QPoint(pick(121) - 60, pick(121) - 60);
        testsupport::drag(v, button, modifiers, from, to, 1);
        // Either frame may be left spinning by the drag, and would then go on moving through the
        // actions that follow.
        v->selectionFrame->stopSpinning();
        v->camera()->frame()->stopSpinning();
    };
    // The numbers given to pick() below are the lengths of these arrays, 5, 8 and 6, and must be
    // changed with them: too large reads past the end, too small leaves entries unused.
    QSlider* sliders[] = {form->Slider1, form->Slider2, form->Slider3, form->Slider4, form->Slider4_2};
    QAbstractButton* buttons[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3, form->RadioButton3_2,
                                  form->CheckBox2_2, form->CheckBox7, form->CheckBox3, form->CheckBox2};
    const Qt::Key keys[] = {Qt::Key_F, Qt::Key_A, Qt::Key_G, Qt::Key_Z, Qt::Key_Left, Qt::Key_Up};

    const int actions = 20000;
    for (int i = 0; i < actions; ++i) {
        // The sliders have two of the twelve cases, so of 20,000 actions about 3,300 move one,
        // against some 1,700 for each other case.
        switch (pick(12)) {
        case 0:
        case 1: {
            QSlider* slider = sliders[pick(5)];
            slider->setValue(pick(slider->maximum() + 1));
            break;
        }
        case 2:
            QTest::keyClick(sliders[pick(5)], pick(2) ? Qt::Key_PageUp : Qt::Key_Left);
            break;
        case 3:
            form->SpinBox1->setValue(pick(100));
            break;
        case 4:
            QTest::mouseClick(buttons[pick(8)], Qt::LeftButton);
            break;
        case 5: {
            // One click in three goes to a random place, which may hit nothing; the others aim at
            // one of the two control points where it stands at that moment.
            const int point = pick(3);
            const QPoint at = point < 2 ? pixelOf(v, v->controlPoints[point]->worldPosition()) : somewhere();
            QTest::mouseClick(v, Qt::LeftButton, Qt::ShiftModifier, at);
            break;
        }
        case 6:
            drag(pick(2) ? Qt::LeftButton : Qt::RightButton, Qt::ControlModifier);
            break;
        case 7:
            drag(pick(2) ? Qt::LeftButton : Qt::RightButton, Qt::NoModifier);
            break;
        case 8: {
            const QPoint at = somewhere();
            testsupport::wheel(v, at, pick(2) ? 120 : -120, pick(2) ? Qt::ControlModifier : Qt::NoModifier);
            break;
        }
        case 9:
            QTest::keyClick(v, keys[pick(6)]);
            break;
        case 10:
            // Full screen on and off again, now and then.
            if (pick(40) == 0) {
                // This comes about 40 times in the run. The events are handled between the two key
                // presses so that the window takes in the first change before it is asked to go
                // back.
                QTest::keyClick(v, Qt::Key_F, Qt::ControlModifier);
                QCoreApplication::processEvents();
                QTest::keyClick(v, Qt::Key_F, Qt::ControlModifier);
            }
            break;
        case 11: {
            // Straight to a slot, with any value at all.
            const int value = int(random());
            switch (pick(6)) {
            case 0: v->S_SetAlpha(value % 400 - 100); break;
            case 1: v->S_SetRadius(value % 2000 - 500); break;
            case 2: v->S_SetHR(value % 100 - 20); break;
            case 3: v->S_SetHNL(value % 300 - 50); break;
            case 4: v->S_SetTorsionLength(value % 60 - 20); break;
            default: v->S_SetTorsionWidth(value % 60 - 20); break;
            }
            break;
        }
        }
        // Let the repaints happen now and then, as between a user's gestures.
        if (i % 10 == 9)
            QCoreApplication::processEvents();
        // Looked at after each action, though repaints come mostly at every tenth: the action
        // named is the one at which the bad frame was seen, and its cause may lie a few actions
        // earlier.
        if (!checker.firstProblem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("after action %1, %2").arg(i).arg(checker.firstProblem)));
    }
    QCoreApplication::processEvents();
    qInfo("%d actions, %d frames checked", actions, checker.frames);
    // More than 1,000 frames must have been checked in 20,000 actions. Without this, a session
    // that hardly painted would pass with nothing examined.
    QVERIFY(checker.frames > actions / 20);
    QCOMPARE(checker.firstProblem, QString());
    QCOMPARE(glguard::nonFiniteCalls(), 0);
}

QUILLMARK_GUI_TEST_MAIN(RobustnessTest)
#include "test_robustness.moc"
