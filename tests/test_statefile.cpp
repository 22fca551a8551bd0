// The state file's reading and repair, without a display: what each
// hostile or damaged file becomes, and how much of it is read at all.
#include "scene/scene.h"
#include "viewer/safefile.h"
#include "viewer/safetext.h"
#include "viewer/statefile.h"
#include "viewer/viewcheck.h"

#include <QDir>
#include <QFile>
#include <QGLViewer/camera.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A state file as the viewer writes it, with a few values of its own.
QByteArray soundFile()
{
    // The rows below search this text for exact pieces such as height="808" width="1250", so the
    // attribute order and spacing matter as much as the values. A change here has to be carried
    // into those search strings. The window fits the single 1920 x 1080 screen of context() and is
    // no smaller than its 904 x 736 minimum.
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

// Returns a copy of the sound file with every occurrence of from replaced by to. A caller has to
// pick a piece that occurs just where the damage is meant.
QByteArray spoilt(const char* from, const char* to)
{
    QByteArray bytes = soundFile();
    // QByteArray::replace() does nothing when the piece is absent, and the row would then quietly
    // test an undamaged file.
    Q_ASSERT(bytes.contains(from));
    return bytes.replace(from, to);
}

// The sound file with a camera path under F1 (index 1), its key frames
// given as (time, z) and the path's own attributes as written.
QByteArray withPath(const QString& attributes, const QVector<QPair<QString, QString>>& frames)
{
    // The attributes go in as raw XML, so a row can leave some out, give bad values or write a
    // character reference.
    QString path = QStringLiteral("  <KeyFrameInterpolator index=\"1\" %1>\n").arg(attributes);
    // Both values are filled in by one arg() call, which does not look for place markers inside
    // the text it has just inserted. The orientation is the same valid one for each frame; a row
    // that needs another edits the bytes afterwards.
    for (const auto& [time, z] : frames)
        path += QStringLiteral("   <KeyFrame time=\"%1\"><position x=\"0\" y=\"0\" z=\"%2\"/>"
                               "<orientation q0=\"0\" q1=\"0\" q2=\"0\" q3=\"1\"/></KeyFrame>\n")
                    .arg(time, z);
    // The text ends with the same closing tag that it replaces, which makes the path the last
    // child of Camera.
    path += QStringLiteral("  </KeyFrameInterpolator>\n </Camera>\n");
    // The temporary UTF-8 array lives until the end of this full expression, long enough for
    // spoilt() to read through the pointer.
    return spoilt(" </Camera>\n", path.toUtf8().constData());
}

// An element with n attributes, a0="0" a1="0" ...
QByteArray crowded(int n)
{
    // The names are numbered because XML does not allow an attribute twice on one element; with
    // repeated names the file would be faulty for another reason than the count.
    QByteArray attributes;
    for (int i = 0; i < n; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"0\"";
    return "<QGLViewer><State" + attributes + "/></QGLViewer>";
}

// Each level costs 7 bytes and the root element 23. A depth of 100,000 gives 700,023 bytes, under
// the limit of 1,048,576, so the depth has to refuse it; 200,000 gives 1,400,023 bytes and meets
// the size limit.
QByteArray nested(int depth)
{
    return QByteArray("<QGLViewer>") + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth)
           + QByteArray("</QGLViewer>");
}

// The viewer's own state, as the library writes it before a restore.
statefile::Context context()
{
    // Parsed once and shared by each Context made here. QDom nodes are handles to shared data, so
    // code that edited or moved a node of c.defaults would change the defaults for all later rows.
    static QDomDocument defaults = statefile::parse(soundFile()).document;
    statefile::Context c;
    c.defaults = defaults.documentElement();
    // One screen only, so a window position is judged against x from 0 to 1920 and y from 0 to
    // 1080.
    c.screens = {QRect(0, 0, 1920, 1080)};
    c.smallestWindow = QSize(904, 736);
    // The proportions of this view decide how far sideways a camera may move before the two scene
    // points leave the picture; the numbers for the camera check at the end depend on them.
    c.view = QSize(938, 640);
    c.scene = {qglviewer::Vec(0.0, -0.3, 0.0), qglviewer::Vec(0.0, 0.3, 0.0)};
    return c;
}

} // namespace

// Qt Test runs the private slots in the order declared and pairs each test with its rows by name:
// reading_data() fills the table, then reading() runs once for each row. Renaming one of a pair
// without the other breaks that link. The tests share no members, but the rename and fault hooks
// are global and have to be cleared by the test that sets them.
class StateFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void repair_data();
    void repair();
    void repairKeepsWhatIsSound_data();
    void repairKeepsWhatIsSound();
    void cameraPaths_data();
    void cameraPaths();
    void sensitivitiesClamped_data();
    void sensitivitiesClamped();
    void safeText_data();
    void safeText();
    void keptByRenameOrOneBoundedCopy();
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
    // A piece of text that the reported problem must contain. An empty one accepts any message,
    // since every string contains the empty string.
    QTest::addColumn<QString>("problem");
    using R = statefile::Reading;
    const QByteArray sound = soundFile();
    QTest::newRow("sound") << sound << int(R::Read) << "";
    // Damaged differs from Refused in that a root element is still there to work with; reading()
    // checks this for both.
    QTest::newRow("cut in half") << sound.left(sound.size() / 2) << int(R::Damaged) << "line";
    QTest::newRow("not XML") << QByteArray("camera: far away\n") << int(R::Refused) << "not XML";
    // The unclosed br makes the end tags mismatch after the root has been opened, so the page
    // counts as damaged and not as something other than XML.
    QTest::newRow("an HTML page") << QByteArray("<html><body><p>Hello<br></body></html>") << int(R::Damaged) << "";
    QTest::newRow("nested 20,000 deep") << nested(20000) << int(R::Refused) << "nested more than 16";
    QTest::newRow("nested 100,000 deep") << nested(100000) << int(R::Refused) << "nested more than";
    QTest::newRow("nested 200,000 deep, 1.4 MB") << nested(200000) << int(R::Refused) << "larger than";
    // Flat and only about 21 KB, so neither the depth nor the size limit can be what stops it.
    QTest::newRow("3,000 junk elements")
        << QByteArray("<QGLViewer>") + QByteArray("<junk/>").repeated(3000) + QByteArray("</QGLViewer>")
        << int(R::Refused) << "more than 2000 elements";
    // Expanded, a is 10 characters, b is 100 and c is 1000. The bomb is small on purpose: the
    // refusal has to come from the entities being declared, not from the size they grow to.
    QTest::newRow("an XML bomb")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE QGLViewer [<!ENTITY a \"aaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                      "<QGLViewer><State stereo=\"&c;\"/></QGLViewer>")
        << int(R::Refused) << "entities";
    QTest::newRow("an external entity")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE QGLViewer SYSTEM \"file:///etc/passwd\">"
                      "<QGLViewer/>")
        << int(R::Refused) << "external";
    // These two rows fix the limit from both sides: 64 is still read, 65 is not.
    QTest::newRow("64 attributes on an element") << crowded(64) << int(R::Read) << "";
    QTest::newRow("65 attributes on an element") << crowded(65) << int(R::Refused) << "more than 64 attributes";
    // About 979,000 bytes, just under the size limit, so the attribute count is what must catch
    // it.
    QTest::newRow("90,000 attributes on an element, 1 MB") << crowded(90000) << int(R::Refused)
                                                            << "line 1 has more than 64";
    // The comment holds 200 quote marks, the value 100 and the CDATA section 100, yet the only
    // attribute is note. Counting attributes by their quotes has to leave all of these out, or a
    // sound file would be refused.
    QTest::newRow("quotes in comments and values are not attributes")
        << QByteArray("<QGLViewer><!-- ") + QByteArray("\"'").repeated(100) + " --><State note=\"" + QByteArray("'").repeated(100)
               + "\"/><![CDATA[" + QByteArray("\"").repeated(100) + "]]></QGLViewer>"
        << int(R::Read) << "";
    // White space after the root element is allowed in XML, so this file is sound in everything
    // but its length.
    QTest::newRow("over 1 MB") << sound + QByteArray(statefile::kMaxBytes, ' ') << int(R::Refused) << "larger than";
}

void StateFileTest::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, problem);
    const statefile::Reading reading = statefile::parse(bytes);
    QCOMPARE(int(reading.status), status);
    QVERIFY2(reading.problem.contains(problem), qPrintable(reading.problem));
    // A refused file must hand back no document, so a caller cannot go on to repair or restore
    // part of it.
    if (status == statefile::Reading::Refused)
        QVERIFY(reading.document.documentElement().isNull());
    else
        QVERIFY(!reading.document.documentElement().isNull());
    // How long the worst of these takes is a figure of the benchmark's.
}

void StateFileTest::repair_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A piece of the message that repair() must give for the row; other messages may stand beside
    // it.
    QTest::addColumn<QString>("replaced");
    QTest::newRow("window 100000") << spoilt("height=\"808\" width=\"1250\"", "height=\"100000\" width=\"100000\"")
                                   << "Geometry width=\"100000\"";
    QTest::newRow("window 32768") << spoilt("width=\"1250\"", "width=\"32768\"") << "Geometry width";
    QTest::newRow("window 16777215") << spoilt("height=\"808\"", "height=\"16777215\"") << "Geometry height";
    // Far wider than the 1920 of the only screen, though an ordinary number.
    QTest::newRow("window 20000 wide") << spoilt("width=\"1250\"", "width=\"20000\"") << "Geometry width";
    QTest::newRow("window 1 x 1") << spoilt("height=\"808\" width=\"1250\"", "height=\"1\" width=\"1\"")
                                  << "Geometry width=\"1\"";
    // Not a whole number, and also below the smallest width of 904.
    QTest::newRow("window 800.5 wide") << spoilt("width=\"1250\"", "width=\"800.5\"") << "Geometry width";
    // At 808 high, a window starting at -740 ends at 68, so at most a strip of 68 pixels would be
    // on the screen.
    QTest::newRow("window mostly above the screen") << spoilt("posY=\"20\"", "posY=\"-740\"") << "Geometry posY";
    // In full screen the position that matters is the one the window returns to, so prevPosX is
    // checked although posX is sound.
    QTest::newRow("full screen, coming back far off")
        << spoilt("fullScreen=\"false\"", "fullScreen=\"true\" prevPosX=\"-90000\" prevPosY=\"20\"")
        << "Geometry prevPosX";
    // Only the lower-case spelling counts as a boolean here; this row and the next hold other
    // spellings to be replaced.
    QTest::newRow("stereo TRUE") << spoilt("stereo=\"false\"", "stereo=\"TRUE\"") << "State stereo";
    QTest::newRow("stereo True") << spoilt("stereo=\"false\"", "stereo=\"True\"") << "State stereo";
    QTest::newRow("camera at 1e308") << spoilt("<position z=\"2.5\"", "<position z=\"1e308\"") << "position z";
    QTest::newRow("field of view 1e-300") << spoilt("fieldOfView=\"0.785398\"", "fieldOfView=\"1e-300\"")
                                          << "fieldOfView";
    // Just short of pi. Half of it is so close to a right angle that its tangent, which scales the
    // projection, is over 500 million.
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
    // The extra camera has a far-off position, and repair() checks that a single Camera element is
    // left afterwards.
    QTest::newRow("a second camera")
        << spoilt(" </Camera>\n", " </Camera>\n <Camera><ManipulatedCameraFrame><position z=\"-900\" x=\"0\" y=\"0\"/>"
                                  "</ManipulatedCameraFrame></Camera>\n")
        << "Camera (a second one)";
    // The quaternion (0, 1, 0, 0) is half a turn about the y axis. The camera stands at z = 2.5
    // and now looks along +z, with the scene points at z = 0 behind it. Each number is valid by
    // itself; only the view test can find this.
    QTest::newRow("camera looking away")
        << spoilt("<orientation q0=\"0\" q1=\"0\" q3=\"1\" q2=\"0\"/>", "<orientation q0=\"0\" q1=\"1\" q3=\"0\" q2=\"0\"/>")
        << "the scene is out of its view";
    QTest::newRow("nan") << spoilt("<position z=\"2.5\"", "<position z=\"nan\"") << "position z=\"nan\"";
    // With q3 at 0 all four parts are zero, which describes no rotation and cannot be normalised.
    QTest::newRow("zero orientation") << spoilt("q3=\"1\"", "q3=\"0\"") << "orientation";
}

void StateFileTest::repair()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, replaced);
    statefile::Reading reading = statefile::parse(bytes);
    QCOMPARE(int(reading.status), int(statefile::Reading::Read));
    // The element is a handle into the reading's document, so repair() changes that document in
    // place and the checks below see the result.
    QDomElement root = reading.document.documentElement();
    const QStringList said = statefile::repair(root, context());
    QVERIFY2(said.join(QStringLiteral("; ")).contains(replaced), qPrintable(said.join(QStringLiteral("; "))));
    // Once repaired, nothing is left to repair.
    QCOMPARE(statefile::repair(root, context()), QStringList());
    QCOMPARE(root.elementsByTagName(QStringLiteral("Camera")).size(), 1);
}

void StateFileTest::repairKeepsWhatIsSound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The width found after the repair; empty means that Geometry has no such attribute, which is
    // what attribute() returns then.
    QTest::addColumn<QString>("width");
    QTest::newRow("a window") << soundFile() << "1250";
    // Saved in full screen: by the program, with the size it returns to;
    // by the library alone (an earlier version), with none.
    QTest::newRow("full screen, with the normal size")
        << spoilt("fullScreen=\"false\"", "fullScreen=\"true\" prevPosX=\"20\" prevPosY=\"20\"") << "1250";
    // The whole attribute list is swapped, so no size is left. The repair must neither complain
    // about that nor fill one in.
    QTest::newRow("full screen, as the library writes it")
        << spoilt("posX=\"20\" fullScreen=\"false\" posY=\"20\" height=\"808\" width=\"1250\"",
                  "fullScreen=\"true\" prevPosX=\"20\" prevPosY=\"20\"")
        << "";
}

void StateFileTest::repairKeepsWhatIsSound()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, width);
    statefile::Reading reading = statefile::parse(bytes);
    QDomElement root = reading.document.documentElement();
    QCOMPARE(statefile::repair(root, context()), QStringList());
    // The empty list above shows only that nothing was reported; this shows that the size was not
    // changed without a word.
    QCOMPARE(root.firstChildElement(QStringLiteral("Geometry")).attribute(QStringLiteral("width")), width);
}

// The rows turn on the length of the path and the length of one step. A step is speed times
// period, and the period is 40 ms unless the row gives another.
void StateFileTest::cameraPaths_data()
{
    // What is said, how many key frames the path under F1 keeps (-1: the
    // path is left out) and whether it still loops.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("loop");
    using Frames = QVector<QPair<QString, QString>>;
    // The path lasts one second, from time 0 to time 1.
    const Frames two{{"0", "2.5"}, {"1", "3"}};
    const QString plain = QStringLiteral("time=\"0\" speed=\"1\" period=\"40\" closedPath=\"false\" loop=\"%1\"");
    QTest::newRow("a path as the library writes it") << withPath(plain.arg("false"), two) << "" << 2 << "false";
    QTest::newRow("a loop as the library writes it") << withPath(plain.arg("true"), two) << "" << 2 << "true";
    // The speed is out of range and becomes 1. A step is then 0.04 s, well inside the path of 1 s,
    // so the loop can stay.
    QTest::newRow("a loop at speed 1000")
        << withPath("loop=\"true\" speed=\"1000\"", two) << "KeyFrameInterpolator speed=\"1000\" by \"1\"" << 2 << "true";
    // Here a step is 50 x 40 ms = 2 s, longer than the whole path of 1 s. Going round would land
    // past the end again, so the loop is turned off.
    QTest::newRow("a loop stepping past its end")
        << withPath("loop=\"true\" speed=\"50\"", two) << "KeyFrameInterpolator loop=\"true\" by \"false\"" << 2 << "false";
    // One key frame gives a path of no length, and any step would pass its end.
    QTest::newRow("a loop of one key frame")
        << withPath("loop=\"true\"", {{"0", "2.5"}}) << "loop=\"true\" by \"false\"" << 1 << "false";
    // The second frame is dropped because times must rise strictly. That leaves one frame, so the
    // loop goes as well: the frames have to be settled before the loop is judged.
    QTest::newRow("a loop of two key frames at one time")
        << withPath("loop=\"true\"", {{"1", "2.5"}, {"1", "3"}}) << "not after the key frame before it" << 1 << "false";
    // The line break is written as a character reference because XML turns a plain one inside an
    // attribute into a space. In the message it must appear as a backslash and an n, not as a new
    // line.
    QTest::newRow("a loop with a line break")
        << withPath("loop=\"true&#10;\"", two) << "loop=\"true\\n\" by \"false\"" << 2 << "false";
    QTest::newRow("period 0") << withPath("period=\"0\" loop=\"true\"", two) << "period=\"0\" by \"40\"" << 2 << "true";
    QTest::newRow("period -5") << withPath("period=\"-5\"", two) << "period=\"-5\" by \"40\"" << 2 << "false";
    QTest::newRow("speed 0") << withPath("speed=\"0\"", two) << "speed=\"0\" by \"1\"" << 2 << "false";
    QTest::newRow("speed nan") << withPath("speed=\"nan\"", two) << "speed=\"nan\" by \"1\"" << 2 << "false";
    QTest::newRow("standing past the last key frame")
        << withPath("time=\"5\" speed=\"-1\"", two) << "time=\"5\" by \"0\"" << 2 << "false";
    QTest::newRow("a key frame at time nan")
        << withPath("", {{"0", "2.5"}, {"nan", "3"}}) << "KeyFrame (left out: time=\"nan\")" << 1 << "false";
    QTest::newRow("a key frame at infinity")
        << withPath("", {{"0", "2.5"}, {"1", "inf"}}) << "(left out: position z=\"inf\")" << 1 << "false";
    // Only the frame at time 1 goes, since it follows one at time 2; the frames at 0 and 2 remain.
    QTest::newRow("times going back")
        << withPath("", {{"0", "2.5"}, {"2", "3"}, {"1", "3.5"}}) << "time=\"1\" (left out: not after" << 2 << "false";
    // withPath() writes a valid orientation for each frame, so the last one is spoilt here in the
    // finished bytes. The search text has to match its output to the character.
    QByteArray zero = withPath("", two);
    zero.replace("<KeyFrame time=\"1\"><position x=\"0\" y=\"0\" z=\"3\"/><orientation q0=\"0\" q1=\"0\" q2=\"0\" q3=\"1\"",
                 "<KeyFrame time=\"1\"><position x=\"0\" y=\"0\" z=\"3\"/><orientation q0=\"0\" q1=\"0\" q2=\"0\" q3=\"0\"");
    QTest::newRow("a zero orientation") << zero << "(left out: a zero orientation)" << 1 << "false";
    // When the last frame has gone the path itself is left out, which the -1 stands for.
    QTest::newRow("no usable key frame")
        << withPath("", {{"nan", "2.5"}}) << "index=\"1\" (left out: no usable key frame)" << -1 << "false";
    QByteArray index13 = withPath("", two);
    QTest::newRow("under index 13") << index13.replace("index=\"1\"", "index=\"13\"") << "no key plays it" << -1 << "false";
    // The path under index 1 comes first and is kept; the later, empty one under the same index is
    // dropped. The one under index 2 stays, though its key frame has neither position nor
    // orientation.
    QByteArray twice = withPath("", two);
    twice.replace(" </Camera>\n", "  <KeyFrameInterpolator index=\"1\"/>\n  <KeyFrameInterpolator index=\"2\">"
                                  "<KeyFrame time=\"0\"/></KeyFrameInterpolator>\n </Camera>\n");
    QTest::newRow("a second path under F1, one under F2")
        << twice << "index=\"1\" (left out: a second path under that key)" << 2 << "false";
}

void StateFileTest::cameraPaths()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QFETCH(int, frames);
    QFETCH(QString, loop);
    statefile::Reading reading = statefile::parse(bytes);
    QCOMPARE(int(reading.status), int(statefile::Reading::Read));
    QDomElement root = reading.document.documentElement();
    const QString text = statefile::repair(root, context()).join(QStringLiteral("; "));
    // An empty expectation is strict: nothing at all may be reported. Otherwise a matching piece
    // of the text is enough.
    if (said.isEmpty())
        QCOMPARE(text, QString());
    else
        QVERIFY2(text.contains(said), qPrintable(text));
    QCOMPARE(statefile::repair(root, context()), QStringList());
    const QDomElement camera = root.firstChildElement(QStringLiteral("Camera"));
    QDomElement underF1;
    int paths = 0;
    // Direct children are walked instead of searching by name in the whole tree, so only paths
    // that belong to this camera are counted.
    for (QDomElement p = camera.firstChildElement(QStringLiteral("KeyFrameInterpolator")); !p.isNull();
         p = p.nextSiblingElement(QStringLiteral("KeyFrameInterpolator"))) {
        ++paths;
        if (p.attribute(QStringLiteral("index")) == QLatin1String("1"))
            underF1 = p;
    }
    if (frames < 0) {
        QVERIFY(underF1.isNull());
        return;
    }
    QVERIFY(!underF1.isNull());
    QCOMPARE(underF1.elementsByTagName(QStringLiteral("KeyFrame")).size(), frames);
    // Several rows give no loop attribute yet expect "false", so the repair has to write the
    // attribute out and not merely leave it absent.
    QCOMPARE(underF1.attribute(QStringLiteral("loop")), loop);
    if (bytes.contains("index=\"2\""))
        QCOMPARE(paths, 2);
    // The camera itself is the file's.
    QCOMPARE(camera.firstChildElement(QStringLiteral("ManipulatedCameraFrame"))
                 .firstChildElement(QStringLiteral("position")).attribute(QStringLiteral("z")),
             QStringLiteral("2.5"));
}

// A sensitivity out of range moves to the nearest bound and not back to the default: 0 becomes
// 0.05, although the sound file has 1 for rotation. The upper bound is 20 for rotation and zoom
// but 10 for the wheel, so 20 is kept for zoom and cut for the wheel.
void StateFileTest::sensitivitiesClamped_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("kept"); // what the file holds after the repair
    QTest::newRow("rotation 0") << "rotSens" << "0" << "0.05";
    QTest::newRow("rotation -1") << "rotSens" << "-1" << "0.05";
    QTest::newRow("rotation 1e+06") << "rotSens" << "1e+06" << "20";
    QTest::newRow("translation 0") << "transSens" << "0" << "0.05";
    QTest::newRow("spinning 0") << "spinSens" << "0" << "0.05";
    QTest::newRow("zoom 1e+06") << "zoomSens" << "1e+06" << "20";
    QTest::newRow("wheel 1e+06") << "wheelSens" << "1e+06" << "10";
    QTest::newRow("wheel 20") << "wheelSens" << "20" << "10";
    // The bounds belong to the range: a value that lies exactly on one stays and is not reported.
    QTest::newRow("rotation 0.05 stays") << "rotSens" << "0.05" << "0.05";
    QTest::newRow("zoom 20 stays") << "zoomSens" << "20" << "20";
    QTest::newRow("spinning 0.3 stays") << "spinSens" << "0.3" << "0.3";
}

void StateFileTest::sensitivitiesClamped()
{
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    QFETCH(QString, kept);
    QByteArray bytes = soundFile();
    // Matches the attribute with whatever value it has, so one pattern serves all the
    // sensitivities even though spinSens starts at 0.3 and the others at 1.
    const QRegularExpression own(QStringLiteral("%1=\"[^\"]*\"").arg(attribute));
    bytes = QString::fromUtf8(bytes).replace(own, QStringLiteral("%1=\"%2\"").arg(attribute, value)).toUtf8();
    statefile::Reading reading = statefile::parse(bytes);
    QDomElement root = reading.document.documentElement();
    const QStringList said = statefile::repair(root, context());
    const QDomElement parameters = root.firstChildElement(QStringLiteral("Camera"))
                                       .firstChildElement(QStringLiteral("ManipulatedCameraFrame"))
                                       .firstChildElement(QStringLiteral("ManipulatedParameters"));
    QCOMPARE(parameters.attribute(attribute), kept);
    if (kept == value)
        QCOMPARE(said, QStringList());
    else
        QCOMPARE(said, QStringList{QStringLiteral("Camera/ManipulatedCameraFrame/ManipulatedParameters %1=\"%2\" by \"%3\"")
                                       .arg(attribute, value, kept)});
}

void StateFileTest::safeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value"); // as safetext::value gives it
    const QString x80(80, QLatin1Char('x'));
    QTest::newRow("plain") << "fieldOfView" << "fieldOfView";
    QTest::newRow("a faked second line") << "inf\nquillmark: everything is fine"
                                         << "inf\\nquillmark: everything is fine";
    QTest::newRow("carriage return, tab") << "a\rb\tc" << "a\\rb\\tc";
    // U+009B is the one-character form of escape plus bracket, so some terminals would take this
    // text as a command to clear the screen.
    QTest::newRow("C1 control U+009B") << QString(QChar(0x9b)) + "2J" << "\\x9b2J";
    QTest::newRow("escape, NUL, DEL") << QString("\x1b[31m") + QChar(0) + QChar(0x7f) << "\\x1b[31m\\x00\\x7f";
    QTest::newRow("next line U+0085") << QString(QChar(0x85)) << "\\x85";
    QTest::newRow("line separator U+2028") << QString(QChar(0x2028)) << "\\u2028";
    QTest::newRow("right-to-left override") << QString(QChar(0x202e)) + "txt.exe" << "\\u202etxt.exe";
    QTest::newRow("a lone surrogate") << QString(QChar(0xd800)) << "\\ud800";
    // The input is a backslash followed by an n. Doubling the backslash keeps it apart from a real
    // line break, which is shown with a single one.
    QTest::newRow("a backslash") << "a\\nb" << "a\\\\nb";
    // The emoji is a surrogate pair and passes whole, while the lone surrogate in the row above is
    // escaped.
    QTest::newRow("letters of any language") << QString::fromUtf8("Größe, café, 曲线, 🙂") << QString::fromUtf8("Größe, café, 曲线, 🙂");
    QTest::newRow("80 characters") << x80 << x80;
    QTest::newRow("81 characters") << x80 + "y" << x80 + "... (81 characters)";
    QTest::newRow("1 MB of junk") << QString(1048575, QLatin1Char('x')) << x80 + "... (1048575 characters)";
    // The limit counts the characters written out. After 78 letters the first escape fills places
    // 79 and 80; the second would need two more and is dropped whole. The number in brackets is
    // the length of the input, 80.
    QTest::newRow("an escape is never halved")
        << QString(78, QLatin1Char('x')) + "\n\n" << QString(78, QLatin1Char('x')) + "\\n... (80 characters)";
}

void StateFileTest::safeText()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QCOMPARE(safetext::value(text), value);
    // A line keeps its backslashes and its length, and a line of values
    // reads as they do.
    const QString line = safetext::line(text);
    // Text already made by value() must pass through line() unchanged, or a message built from
    // values would have its backslashes doubled.
    QCOMPARE(safetext::line(value), value);
    for (const QChar c : line)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f && (c.unicode() < 0x80 || c.unicode() > 0x9f)
                     && c.category() != QChar::Separator_Line && c.category() != QChar::Other_Format,
                 qPrintable(QString::number(c.unicode(), 16)));
    // The two functions are compared only where they should agree. Line breaks, the override
    // character, backslashes and text over the limit are left out.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QChar(0x202e)) && text.size() <= safetext::kLongestValue
        && !text.contains(QLatin1Char('\\')))
        QCOMPARE(line, value);
}

void StateFileTest::keptByRenameOrOneBoundedCopy()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString name = scratch.filePath(QStringLiteral("StateFile.xml"));
    // lstat() looks at the name itself and does not follow a link. An unchanged inode number later
    // proves that the file was moved and not copied.
    auto inode = [](const QString& path) {
        struct stat s {};
        return ::lstat(QFile::encodeName(path).constData(), &s) == 0 ? qint64(s.st_ino) : qint64(-1);
    };
    // Hidden and system entries are listed too, so a stray temporary file would show up in the
    // exact comparisons below.
    auto files = [&] {
        return QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    };
    // A rejected file of 2 GB (sparse: nothing written), read-only: moved
    // aside, the same file, nothing of it read.
    QFile big(name);
    QVERIFY(big.open(QIODevice::WriteOnly));
    // The cast comes before the shift because 2 << 30 does not fit a 32-bit int.
    QVERIFY(big.resize(qint64(2) << 30));
    big.close();
    // Renaming needs write permission on the directory, not on the file, so a read-only file must
    // still be moved aside.
    QVERIFY(QFile::setPermissions(name, QFile::ReadOwner));
    const qint64 before = inode(name);
    QString said;
    QVERIFY(statefile::keep(name, &said));
    QVERIFY2(said.endsWith(QStringLiteral("is kept as ") + name + QStringLiteral(".bad")), qPrintable(said));
    QCOMPARE(files(), QStringList{QStringLiteral("StateFile.xml.bad")});
    QCOMPARE(inode(name + QStringLiteral(".bad")), before);
    // Frees the .bad name, which the second half expects to be given again.
    QVERIFY(QFile::remove(name + QStringLiteral(".bad")));

    // Where it cannot be renamed: its first megabyte, once, however many
    // starts find it still there.
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write("<QGLViewer>junk");
    QVERIFY(big.resize(qint64(2) << 30));
    big.close();
    // Makes each rename fail, which forces keep() to copy. The hook stays in force until it is
    // cleared further down.
    statefile::setRenameHook([](const QString&, const QString&) { return false; });
    for (int start = 0; start < 3; ++start) {
        QVERIFY(statefile::keep(name, &said));
        // The first round makes the copy; the next two must recognise it and report it, not add
        // another file. The list of files after the loop confirms that.
        QVERIFY2(said.contains(start == 0 ? QStringLiteral("its first 1048576 bytes of 2147483648")
                                          : QStringLiteral("was kept as %1.bad before").arg(name)),
                 qPrintable(said));
    }
    QCOMPARE(files(), (QStringList{QStringLiteral("StateFile.xml"), QStringLiteral("StateFile.xml.bad")}));
    QFile kept(name + QStringLiteral(".bad"));
    QCOMPARE(kept.size(), statefile::kMaxBytes);
    // The copy has to carry the modification time of the original, not the time at which it was
    // made.
    QCOMPARE(QFileInfo(kept).lastModified(), QFileInfo(name).lastModified());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.read(15), QByteArray("<QGLViewer>junk"));
    kept.close();
    // A changed file is another file: kept beside the first copy, whole
    // when it is small.
    QVERIFY(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
    big.write("<QGLViewer>other junk");
    big.close();
    QVERIFY(statefile::keep(name, &said));
    // Cleared before the checks that follow, since a failing QVERIFY2 returns from the function at
    // once.
    statefile::setRenameHook({});
    QVERIFY2(said.endsWith(QStringLiteral("kept as a copy, %1.bad.1").arg(name)), qPrintable(said));
    QFile second(name + QStringLiteral(".bad.1"));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), QByteArray("<QGLViewer>other junk"));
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
    // A link to the FIFO must not get round the check on the kind of file.
    QVERIFY(QFile::link(fifo, link));
    QCOMPARE(int(statefile::read(link).status), int(statefile::Reading::Refused));
    QCOMPARE(int(statefile::read(scratch.path()).status), int(statefile::Reading::Refused));
    // A file that is not there is reported as Missing, apart from Refused, so a caller can tell a
    // first start from a bad file.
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
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement.
    QFile(name + QStringLiteral(".bad")).open(QIODevice::WriteOnly);
    QCOMPARE(statefile::keepingName(name), name + QStringLiteral(".bad.1"));
    // The link points nowhere, and QFile::exists() says false for such a link. The name must still
    // count as taken, so .bad.2 is expected.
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
    // Refusing means leaving things as they were: the link is still a link, and the file it points
    // to keeps its content.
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
    // The two entries are the decoy and the link to it; a temporary file left behind would be a
    // third.
    QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    QVERIFY(safefile::write(decoy, "new", &error));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The new text is shorter than the old, so an exact match also shows that no tail of "decoy"
    // remains.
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
    // Half the height seen at a distance of 2.5 is 2.5 x tan(22.5 degrees) = 1.036; times 938/640
    // that is a half width of 1.52. The margin reaches half as far again, to 2.28. So 1.7 is past
    // the edge but still accepted, and 2.6 is not.
    QTest::newRow("in view") << 0.1 << 2.5 << int(Sight::Shown);
    QTest::newRow("just past the edge") << 1.7 << 2.5 << int(Sight::Shown);
    QTest::newRow("well past the edge") << 2.6 << 2.5 << int(Sight::Hidden);
    // The camera still looks along -z, so from z = -2.5 the points at z = 0 are behind it.
    QTest::newRow("behind the points") << 0.1 << -2.5 << int(Sight::Hidden);
    QTest::newRow("far away") << 0.0 << 5000.0 << int(Sight::TooFar);
}

void StateFileTest::oneCameraCheckForStateFilesAndScenes()
{
    QFETCH(double, x);
    QFETCH(double, z);
    QFETCH(int, sight);
    const statefile::Context c = context();
    // Only the position is set. The rest relies on the library's defaults: a view along -z and a
    // field of view of 45 degrees, the same as in the sound state file.
    qglviewer::Camera camera;
    camera.setPosition(qglviewer::Vec(x, 0.0, z));
    QCOMPARE(int(viewcheck::sight(camera, c.view, c.scene)), sight);
    // The state file's camera and a scene's are judged alike.
    statefile::Reading reading = statefile::parse(spoilt("<position z=\"2.5\" x=\"0.1\"",
        QStringLiteral("<position z=\"%1\" x=\"%2\"").arg(z).arg(x).toUtf8().constData()));
    QDomElement root = reading.document.documentElement();
    // The position is the only thing changed in the file, and this phrase is expected for both
    // Hidden and TooFar.
    const bool stateFileRefused =
        statefile::repair(root, c).join(QLatin1Char(' ')).contains(QStringLiteral("out of its view"));
    scene::Scene s;
    s.cameraPosition = qglviewer::Vec(x, 0.0, z);
    QString why;
    // The scene is written out and read back, so the check is reached the way a saved scene
    // reaches it. A false result means that the scene was refused, and why holds the reason.
    const bool sceneRefused = !scene::fromJson(scene::toJson(s), c.view, &s, &why);
    // Both routes must agree with the direct call above; a limit changed for only one of them
    // would fail here.
    QCOMPARE(stateFileRefused, sight != int(viewcheck::Sight::Shown));
    QCOMPARE(sceneRefused, sight != int(viewcheck::Sight::Shown));
    if (sight == int(viewcheck::Sight::TooFar))
        QVERIFY2(why.contains(QStringLiteral("too far")), qPrintable(why));
}

// Runs the tests without creating an application object, so no display is needed.
QTEST_APPLESS_MAIN(StateFileTest)
#include "test_statefile.moc"
