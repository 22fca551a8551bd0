#include "viewer/statefile.h"

#include "viewer/safefile.h"
#include "viewer/safetext.h"
#include "viewer/viewcheck.h"

#include <QDir>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QFileInfo>
#include <QGLViewer/camera.h>
#include <QSet>
#include <QXmlStreamReader>

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace statefile {

namespace {

constexpr int kLargestWindow = 16777215; // the toolkit's largest widget size

QString pathOf(const QDomElement& element, const QDomElement& root)
{
    QStringList names;
    for (QDomElement e = element; !e.isNull() && e != root; e = e.parentNode().toElement())
        names.prepend(e.tagName());
    return names.join(QLatin1Char('/'));
}

bool number(const QDomElement& e, const QString& attribute, double& value)
{
    // As the viewer writes it: a line break or a tab around the digits
    // would pass the library's reading and come back in its warnings.
    bool ok = false;
    const QString text = e.attribute(attribute);
    value = text.toDouble(&ok);
    return ok && std::isfinite(value) && text == text.trimmed();
}

// Whether one numeric attribute's value gives a usable view, beyond being
// a finite number.
bool sound(const QString& element, const QString& attribute, double value)
{
    if (attribute == QLatin1String("fieldOfView"))
        return value >= 0.001 && value <= 3.0;
    if (attribute == QLatin1String("zNearCoefficient"))
        return value >= 1e-6 && value <= 1.0;
    if (attribute == QLatin1String("zClippingCoefficient"))
        return value >= 1.0 && value <= 100.0;
    if (attribute == QLatin1String("sceneRadius"))
        return value >= 1e-3 && value <= 1e3;
    if (attribute == QLatin1String("orthoCoef") || attribute == QLatin1String("IODist")
        || attribute == QLatin1String("physScreenWidth") || attribute == QLatin1String("focusDistance"))
        return value > 0.0 && value < 1e6;
    if (element == QLatin1String("Geometry") && (attribute == QLatin1String("width") || attribute == QLatin1String("height")))
        return value >= 1.0 && value <= kLargestWindow;
    // Anything else the library reads as a number: a position, a speed, a
    // colour. Nothing of this scene lies further out than this.
    return std::abs(value) <= 1e6;
}

bool isTrue(const QString& text)
{
    // As the library reads a boolean.
    return text.toLower() == QLatin1String("true");
}

// The bounds a camera path's own values are kept in. The library's own
// values are a speed of 1 (real time), a period of 40 ms.
constexpr double kSlowestPath = 0.01;  // times real time, either way
constexpr double kFastestPath = 100.0;
constexpr int kShortestPeriod = 10;    // milliseconds between two steps
constexpr int kLongestPeriod = 1000;

bool isBoolean(const QString& text)
{
    const QString lower = text.toLower();
    return lower == QLatin1String("true") || lower == QLatin1String("false");
}

class Repair {
public:
    Repair(QDomElement& root, const Context& context)
        : root(root)
        , context(context)
    {
    }

    void run()
    {
        walk(root, context.defaults);
        for (QDomElement& doomed : removals)
            doomed.parentNode().removeChild(doomed);
        checkCamera();
    }

    QStringList replaced;

private:
    // fallback is the element of the viewer's own state at the same place
    // (null where the viewer writes none), found on the way down: one
    // look per element, none per attribute.
    void walk(QDomElement& element, const QDomElement& fallback)
    {
        const bool path = element.tagName() == QLatin1String("KeyFrameInterpolator")
                          && element.parentNode().toElement().tagName() == QLatin1String("Camera")
                          && element.parentNode().parentNode() == root;
        if (path) {
            checkPath(element);
            return;
        }
        checkValues(element, fallback);
        if (element.tagName() == QLatin1String("orientation"))
            checkNotNull(element, fallback, {"q0", "q1", "q2", "q3"});
        if (element.tagName() == QLatin1String("sceneUpVector"))
            checkNotNull(element, fallback, {"x", "y", "z"});
        if (element.tagName() == QLatin1String("Geometry"))
            checkWindowPlacement(element, fallback);
        if (element.tagName() == QLatin1String("State") && isTrue(element.attribute(QStringLiteral("stereo"))))
            replace(element, QStringLiteral("stereo"), QStringLiteral("false"));
        removeDuplicates(element);
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            walk(child, fallback.isNull() ? QDomElement() : fallback.firstChildElement(child.tagName()));
    }

    // The values the library reads from this element: the attributes the
    // viewer itself writes there, each as the kind the viewer writes (a
    // number, true or false). Attributes of the file's own are never read
    // and never looked at, so the work is that of the viewer's few
    // attributes, however many the file holds.
    void checkValues(QDomElement& element, const QDomElement& fallback)
    {
        if (fallback.isNull())
            return;
        const QDomNamedNodeMap own = fallback.attributes();
        for (int i = 0; i < own.count(); ++i) {
            const QDomAttr attribute = own.item(i).toAttr();
            const QString name = attribute.name();
            if (!element.hasAttribute(name))
                continue; // the library keeps its own value
            if (isBoolean(attribute.value())) {
                if (!isBoolean(element.attribute(name)))
                    useDefault(element, fallback, name);
                continue;
            }
            double defaultValue = 0.0;
            if (!number(fallback, name, defaultValue))
                continue; // a word, such as the camera's type
            double value = 0.0;
            if (!number(element, name, value) || !sound(element.tagName(), name, value)) {
                useDefault(element, fallback, name);
                continue;
            }
            double low = 0.0, high = 0.0;
            if (element.tagName() == QLatin1String("ManipulatedParameters") && sensitivityRange(name, &low, &high)
                && (value < low || value > high))
                replace(element, name, QString::number(value < low ? low : high));
        }
    }

    // A camera path as the library plays it (KeyFrameInterpolator::
    // initFromDOMElement, update and interpolateAtTime).
    void checkPath(QDomElement& path)
    {
        bool ok = false;
        const uint index = path.attribute(QStringLiteral("index")).toUInt(&ok);
        if (!ok || index < 1 || index > uint(kPathKeys)) {
            leaveOut(path, QStringLiteral("index"), QStringLiteral("no key plays it"));
            return;
        }
        if (pathKeys.contains(index)) {
            leaveOut(path, QStringLiteral("index"), QStringLiteral("a second path under that key"));
            return;
        }
        pathKeys.insert(index);

        // The key frames, in the order the library adds them: each one
        // finite, each later than the one before.
        int kept = 0;
        double first = 0.0, last = 0.0;
        QList<QDomElement> dropped;
        for (QDomElement frame = path.firstChildElement(QStringLiteral("KeyFrame")); !frame.isNull();
             frame = frame.nextSiblingElement(QStringLiteral("KeyFrame"))) {
            const QString fault = keyFrameFault(frame);
            double time = 0.0; // the library's value when there is none
            if (fault.isEmpty() && frame.hasAttribute(QStringLiteral("time")))
                number(frame, QStringLiteral("time"), time);
            if (!fault.isEmpty()) {
                replaced << QStringLiteral("%1 (left out: %2)").arg(where(frame), fault);
                dropped << frame;
                continue;
            }
            if (kept > 0 && !(time > last)) {
                replaced << QStringLiteral("%1 time=\"%2\" (left out: not after the key frame before it)")
                                .arg(where(frame), safetext::value(frame.attribute(QStringLiteral("time"))));
                dropped << frame;
                continue;
            }
            if (kept == 0)
                first = time;
            last = time;
            ++kept;
        }
        for (QDomElement& frame : dropped)
            path.removeChild(frame);
        if (kept == 0) {
            replaced << QStringLiteral("%1 index=\"%2\" (left out: no usable key frame)").arg(where(path), QString::number(index));
            removals << path;
            return;
        }

        // What the library writes and would miss, with a warning each:
        // its own values.
        for (const auto& [name, value] : {std::pair<const char*, const char*>{"time", "0"}, {"speed", "1"},
                                          {"period", "40"}, {"closedPath", "false"}, {"loop", "false"}}) {
            if (!path.hasAttribute(QLatin1String(name)))
                path.setAttribute(QLatin1String(name), QLatin1String(value));
        }
        double speed = 1.0;
        if (!number(path, QStringLiteral("speed"), speed) || std::abs(speed) < kSlowestPath
            || std::abs(speed) > kFastestPath) {
            replace(path, QStringLiteral("speed"), QStringLiteral("1"));
            speed = 1.0;
        }
        int period = 40;
        if (!whole(path, "period", period) || period < kShortestPeriod || period > kLongestPeriod) {
            replace(path, QStringLiteral("period"), QStringLiteral("40"));
            period = 40;
        }
        // Where the path stands: within its key frames, or the library
        // reads past the last one.
        double time = 0.0;
        if (!number(path, QStringLiteral("time"), time) || time < first || time > last)
            replace(path, QStringLiteral("time"), QString::number(first, 'g', 17));
        for (const char* flag : {"closedPath", "loop"}) {
            const QString name = QLatin1String(flag);
            if (!isBoolean(path.attribute(name)))
                replace(path, name, QStringLiteral("false"));
        }
        // A loop goes back by the path's length once per step: a step
        // longer than that would leave the time past the last key frame.
        const double step = std::abs(speed) * period / 1000.0;
        if (isTrue(path.attribute(QStringLiteral("loop"))) && !(kept >= 2 && step <= (last - first) / 2.0))
            replace(path, QStringLiteral("loop"), QStringLiteral("false"));
    }

    // Why the library could not play a key frame, or an empty string.
    QString keyFrameFault(const QDomElement& frame) const
    {
        double value = 0.0;
        if (frame.hasAttribute(QStringLiteral("time"))
            && (!number(frame, QStringLiteral("time"), value) || !sound(QString(), QString(), value)))
            return QStringLiteral("time=\"%1\"").arg(safetext::value(frame.attribute(QStringLiteral("time"))));
        for (QDomElement child = frame.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const bool position = child.tagName() == QLatin1String("position");
            const bool orientation = child.tagName() == QLatin1String("orientation");
            if (!position && !orientation)
                continue;
            double squaredNorm = 0.0;
            const QStringList components = position ? QStringList{"x", "y", "z"} : QStringList{"q0", "q1", "q2", "q3"};
            for (const QString& c : components) {
                if (!child.hasAttribute(c))
                    continue;
                if (!number(child, c, value) || !sound(QString(), QString(), value))
                    return QStringLiteral("%1 %2=\"%3\"").arg(child.tagName(), c, safetext::value(child.attribute(c)));
                squaredNorm += value * value;
            }
            if (orientation && squaredNorm < 1e-12)
                return QStringLiteral("a zero orientation");
        }
        return QString();
    }

    // A zero orientation or a null up vector means nothing: all of its
    // components fall back together.
    void checkNotNull(QDomElement& element, const QDomElement& fallback, std::initializer_list<const char*> components)
    {
        double squaredNorm = 0.0;
        for (const char* c : components) {
            double value = 0.0;
            if (!number(element, QLatin1String(c), value))
                return; // already handled as a bad number
            squaredNorm += value * value;
        }
        if (squaredNorm < 1e-12) {
            for (const char* c : components)
                useDefault(element, fallback, QLatin1String(c));
        }
    }

    // Children that the library reads once: a second one would be applied
    // over the first (a second camera). Only key frames come many times,
    // and camera paths once per key (checkPath).
    void removeDuplicates(QDomElement& element)
    {
        QSet<QString> seen;
        QList<QDomElement> extra;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.tagName() == QLatin1String("KeyFrame") || child.tagName() == QLatin1String("KeyFrameInterpolator"))
                continue;
            if (seen.contains(child.tagName()))
                extra << child;
            seen.insert(child.tagName());
        }
        for (QDomElement& child : extra) {
            replaced << QStringLiteral("%1 (a second one)").arg(where(child));
            element.removeChild(child);
        }
    }

    static bool whole(const QDomElement& e, const char* attribute, int& value)
    {
        bool ok = false;
        const QString text = e.attribute(QLatin1String(attribute));
        value = text.toInt(&ok);
        return ok && text == text.trimmed();
    }

    // Whether a window of size at top left lies wholly on one screen.
    bool onAScreen(const QRect& window) const
    {
        for (const QRect& screen : context.screens) {
            if (screen.contains(window))
                return true;
        }
        return context.screens.isEmpty();
    }

    void checkWindowPlacement(QDomElement& element, const QDomElement& fallback)
    {
        // Whole pixels, between the window's own minimum and the largest
        // screen: a larger window cannot be drawn, a smaller one squeezes
        // the panel.
        QSize largest;
        for (const QRect& screen : context.screens)
            largest = largest.expandedTo(screen.size());
        int w = 0, h = 0;
        const bool sized = whole(element, "width", w) && whole(element, "height", h)
                           && w >= context.smallestWindow.width() && h >= context.smallestWindow.height()
                           && (largest.isEmpty() || (w <= largest.width() && h <= largest.height()));
        // In full screen the library writes no size, and reads none.
        const bool unsizedFullScreen = isTrue(element.attribute(QStringLiteral("fullScreen")))
                                       && !element.hasAttribute(QStringLiteral("width"))
                                       && !element.hasAttribute(QStringLiteral("height"));
        if (unsizedFullScreen) {
            w = std::max(1, context.smallestWindow.width());
            h = std::max(1, context.smallestWindow.height());
        } else if (!sized) {
            useDefault(element, fallback, QStringLiteral("width"));
            useDefault(element, fallback, QStringLiteral("height"));
            whole(element, "width", w);
            whole(element, "height", h);
        }
        // The window must lie wholly on a screen, and so must the place a
        // full screen window returns to.
        for (const auto& [x, y] : {std::pair<const char*, const char*>{"posX", "posY"}, {"prevPosX", "prevPosY"}}) {
            if (!element.hasAttribute(QLatin1String(x)) && !element.hasAttribute(QLatin1String(y)))
                continue;
            int left = 0, top = 0;
            if (whole(element, x, left) && whole(element, y, top) && onAScreen(QRect(left, top, w, h)))
                continue;
            replace(element, QLatin1String(x), fallback.attribute(QStringLiteral("posX"), QStringLiteral("0")));
            replace(element, QLatin1String(y), fallback.attribute(QStringLiteral("posY"), QStringLiteral("0")));
        }
    }

    // The camera must show the scene: each of its points in front of the
    // camera and inside the view. Otherwise the view would stay blank,
    // and the blank view would be saved for the next start.
    void checkCamera()
    {
        QDomElement camera = root.firstChildElement(QStringLiteral("Camera"));
        const QDomElement fallback = context.defaults.firstChildElement(QStringLiteral("Camera"));
        if (camera.isNull() || fallback.isNull() || context.view.isEmpty() || context.scene.isEmpty())
            return;
        // The camera without its paths: the library's camera never deletes
        // them, and they do not move it.
        QDomElement still = camera.cloneNode(false).toElement();
        for (QDomElement child = camera.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.tagName() != QLatin1String("KeyFrameInterpolator"))
                still.appendChild(child.cloneNode(true));
        }
        qglviewer::Camera probe;
        probe.initFromDOMElement(still);
        const bool inView = viewcheck::sight(probe, context.view, context.scene) == viewcheck::Sight::Shown;
        if (inView)
            return;
        replaced << QStringLiteral("Camera (the scene is out of its view)");
        root.replaceChild(fallback.cloneNode(true), camera);
    }

    // fallback: the viewer's own element at element's place (walk()).
    void useDefault(QDomElement& element, const QDomElement& fallback, const QString& attribute)
    {
        if (!fallback.isNull() && fallback.hasAttribute(attribute)) {
            replace(element, attribute, fallback.attribute(attribute));
            return;
        }
        // Nothing of the viewer's own to take instead: leave it out.
        replaced << QStringLiteral("%1 (left out)").arg(describe(element, attribute));
        element.removeAttribute(attribute);
    }

    void leaveOut(QDomElement& element, const QString& attribute, const QString& why)
    {
        replaced << QStringLiteral("%1 (left out: %2)").arg(describe(element, attribute), why);
        removals << element;
    }

    void replace(QDomElement& element, const QString& attribute, const QString& value)
    {
        replaced << QStringLiteral("%1 by \"%2\"").arg(describe(element, attribute), value);
        element.setAttribute(attribute, value);
    }

    QString where(const QDomElement& element) const { return safetext::value(pathOf(element, root)); }

    QString describe(const QDomElement& element, const QString& attribute) const
    {
        return QStringLiteral("%1 %2=\"%3\"")
            .arg(where(element), safetext::value(attribute), safetext::value(element.attribute(attribute)));
    }

    QDomElement& root;
    const Context& context;
    QList<QDomElement> removals;
    QSet<uint> pathKeys;
};

// Where the first start tag with more than limit attributes begins, or -1.
// A look at the bytes alone, before the XML reader sees them: the reader
// checks each attribute of a tag against all the others before it,
// which for a megabyte of attributes takes minutes. Comments, CDATA
// sections, processing instructions and the document type are passed
// over, and quoted values may hold anything; what is not XML is the
// reader's to refuse.
qsizetype crowdedTag(const QByteArray& bytes, int limit)
{
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    auto after = [end](const char* from, const char* marker) {
        const qsizetype length = qsizetype(std::strlen(marker));
        for (const char* p = from; p + length <= end; ++p) {
            p = static_cast<const char*>(std::memchr(p, marker[0], size_t(end - p)));
            if (p == nullptr || p + length > end)
                return end;
            if (std::memcmp(p, marker, size_t(length)) == 0)
                return p + length;
        }
        return end;
    };
    auto startsWith = [end](const char* p, const char* prefix) {
        const size_t length = std::strlen(prefix);
        return size_t(end - p) >= length && std::memcmp(p, prefix, length) == 0;
    };
    const char* p = begin;
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (p == nullptr)
            return -1;
        const char* const tag = p;
        if (startsWith(p, "<!--")) {
            p = after(p + 4, "-->");
        } else if (startsWith(p, "<![CDATA[")) {
            p = after(p + 9, "]]>");
        } else if (startsWith(p, "<?")) {
            p = after(p + 2, "?>");
        } else {
            // A start or end tag, or a declaration: up to the first '>'
            // outside quotes (and, in a declaration, outside brackets).
            const bool declaration = startsWith(p, "<!");
            int attributes = 0;
            int brackets = 0;
            char quote = 0;
            for (++p; p < end; ++p) {
                const char c = *p;
                if (quote != 0) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                    if (!declaration && ++attributes > limit)
                        return tag - begin;
                } else if (declaration && c == '[') {
                    ++brackets;
                } else if (declaration && c == ']') {
                    --brackets;
                } else if (c == '>' && brackets <= 0) {
                    ++p;
                    break;
                }
            }
        }
    }
    return -1;
}

} // namespace

Reading parse(const QByteArray& bytes)
{
    Reading reading;
    reading.status = Reading::Read;
    auto refuse = [&reading](const QString& why) {
        reading.status = Reading::Refused;
        reading.problem = why;
        reading.document = QDomDocument();
        return reading;
    };
    if (bytes.size() > kMaxBytes)
        return refuse(QStringLiteral("it is larger than %1 bytes").arg(kMaxBytes));

    const qsizetype crowded = crowdedTag(bytes, kMaxAttributes);
    if (crowded >= 0) {
        const int line = int(bytes.left(crowded).count('\n')) + 1;
        return refuse(QStringLiteral("an element on line %1 has more than %2 attributes").arg(line).arg(kMaxAttributes));
    }

    // One pass of a streaming reader, building the tree as it goes with a
    // loop, not a recursion: no nesting can exhaust the stack, and depth
    // and size are counted before anything is kept.
    QXmlStreamReader xml(bytes);
    QDomElement current;
    int depth = 0;
    int elements = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // The library writes a bare <!DOCTYPE QGLViewer>: no entity, no
            // external part to fetch.
            if (!xml.entityDeclarations().isEmpty() || !xml.dtdSystemId().isEmpty()
                || !xml.dtdPublicId().isEmpty() || xml.text().contains(QLatin1Char('[')))
                return refuse(QStringLiteral("it declares entities or an external document type"));
            break;
        case QXmlStreamReader::EntityReference:
            return refuse(QStringLiteral("it refers to an entity"));
        case QXmlStreamReader::StartElement: {
            if (++depth > kMaxDepth)
                return refuse(QStringLiteral("its elements are nested more than %1 deep").arg(kMaxDepth));
            if (++elements > kMaxElements)
                return refuse(QStringLiteral("it has more than %1 elements").arg(kMaxElements));
            QDomElement element = reading.document.createElement(xml.name().toString());
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            if (current.isNull())
                reading.document.appendChild(element);
            else
                current.appendChild(element);
            current = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            current = current.parentNode().toElement();
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        if (reading.document.documentElement().isNull())
            return refuse(QStringLiteral("it is not XML (%1)").arg(xml.errorString()));
        reading.status = Reading::Damaged;
        reading.problem = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    }
    return reading;
}

Reading read(const QString& path)
{
    Reading reading;
    auto refuse = [&reading](const QString& why) {
        reading.status = Reading::Refused;
        reading.problem = why;
        return reading;
    };
    QByteArray bytes;
    QString why;
    switch (safefile::read(path, kMaxBytes, &bytes, &why)) {
    case safefile::Reading::Missing:
        return reading;
    case safefile::Reading::Refused:
        return refuse(why);
    case safefile::Reading::Read:
        break;
    }
    if (bytes.isEmpty())
        return refuse(QStringLiteral("it is empty"));
    return parse(bytes);
}

bool sensitivityRange(const QString& attribute, double* low, double* high)
{
    // The library's own values are 1, and 0.3 for spinning (the speed, in
    // pixels per millisecond, a drag must reach to set the view spinning):
    // a twentieth to twenty times those leaves the mouse usable. At 0 it
    // does nothing, at a million one drag throws the camera out to 1e25.
    // The wheel stops at 10: one notch moves the camera by 0.096 times the
    // wheel's sensitivity of its distance to the point it zooms to, so
    // past 10.4 a single notch carries it through that point.
    *low = 0.05;
    if (attribute == QLatin1String("rotSens") || attribute == QLatin1String("transSens")
        || attribute == QLatin1String("spinSens") || attribute == QLatin1String("zoomSens"))
        *high = 20.0;
    else if (attribute == QLatin1String("wheelSens"))
        *high = 10.0;
    else
        return false;
    return true;
}

namespace {

// The names a rejected file may be kept under, in the order they are
// tried: path.bad, path.bad.1, path.bad.2, ...
QString keptName(const QString& path, int n)
{
    return n == 0 ? path + QStringLiteral(".bad") : QStringLiteral("%1.bad.%2").arg(path).arg(n);
}

bool taken(const QString& name)
{
    return QFileInfo::exists(name) || QFileInfo(name).isSymLink();
}

} // namespace

QString keepingName(const QString& path)
{
    int n = 0;
    while (taken(keptName(path, n)))
        ++n;
    return keptName(path, n);
}

namespace {

std::function<bool(const QString&, const QString&)>& renameHook()
{
    static std::function<bool(const QString&, const QString&)> hook;
    return hook;
}

// Renames from to to, never over a file already there.
bool renameAside(const QString& from, const QString& to)
{
    if (renameHook() && !renameHook()(from, to)) {
        errno = EPERM;
        return false;
    }
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without that rename: a second name, then the first
    // one taken away.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

struct FileStatus {
    bool regular = false;
    qint64 size = 0;
    struct timespec modified {};
};

FileStatus statusOf(const QString& path)
{
    FileStatus status;
    struct stat s {};
    if (::lstat(QFile::encodeName(path).constData(), &s) == 0 && S_ISREG(s.st_mode)) {
        status.regular = true;
        status.size = qint64(s.st_size);
        status.modified = s.st_mtim;
    }
    return status;
}

} // namespace

bool keep(const QString& path, QString* said)
{
    const FileStatus original = statusOf(path);
    const qint64 size = original.size;
    // Moved aside: the file itself is kept, whatever its size, and nothing
    // is read or written.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString kept = keepingName(path);
        if (renameAside(path, kept)) {
            *said = QStringLiteral("the rejected file is kept as %1").arg(safetext::value(kept));
            return true;
        }
        if (errno != EEXIST)
            break;
    }

    // Where it cannot be moved (a folder that lets only the file's owner
    // move it), a copy of at most what the reader would read, made once:
    // a copy of the same size and time of change made at an earlier start
    // is that copy.
    const qint64 copied = qMin(size, kMaxBytes);
    const QString suffix = size > kMaxBytes ? QStringLiteral(" (its first %1 bytes of %2)").arg(kMaxBytes).arg(size)
                                            : QString();
    QString name;
    for (int n = 0; taken(name = keptName(path, n)); ++n) {
        const FileStatus earlier = statusOf(name);
        if (earlier.regular && earlier.size == copied && earlier.modified.tv_sec == original.modified.tv_sec
            && earlier.modified.tv_nsec == original.modified.tv_nsec) {
            *said = QStringLiteral("the rejected file was kept as %1 before").arg(safetext::value(name));
            return true;
        }
    }
    QFile source(path);
    QFile target(name);
    // NewOnly: never through a link or over a file someone put there.
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *said = QStringLiteral("the rejected file could not be kept as %1").arg(safetext::value(name));
        return false;
    }
    qint64 left = copied;
    while (left > 0) {
        const QByteArray chunk = source.read(qMin<qint64>(left, 64 * 1024));
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            break;
        left -= chunk.size();
    }
    const struct timespec times[2] = {{0, UTIME_OMIT}, original.modified};
    const bool whole = left == 0 && target.flush() && ::futimens(target.handle(), times) == 0;
    target.close();
    if (!whole) {
        target.remove();
        *said = QStringLiteral("the rejected file could not be kept as %1").arg(safetext::value(name));
        return false;
    }
    *said = QStringLiteral("the rejected file is kept as a copy, %1%2").arg(safetext::value(name), suffix);
    return true;
}

void setRenameHook(std::function<bool(const QString& from, const QString& to)> hook)
{
    renameHook() = std::move(hook);
}

QStringList repair(QDomElement& root, const Context& context)
{
    Repair repair(root, context);
    repair.run();
    return repair.replaced;
}

QString userFolder()
{
    QString folder = qEnvironmentVariable("XDG_STATE_HOME");
    // As every XDG folder variable is read: only an absolute path counts.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(folder + QStringLiteral("/quillmark"));
}

} // namespace statefile
