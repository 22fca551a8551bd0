#include "viewer/statefile.h"

#include "viewer/safefile.h"
#include "viewer/viewcheck.h"

#include <QDomNamedNodeMap>
#include <QFileInfo>
#include <QGLViewer/camera.h>
#include <QSet>
#include <QXmlStreamReader>

#include <cmath>
#include <initializer_list>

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

// The element of the defaults at the same place as element in the file.
QDomElement counterpart(const QDomElement& element, const QDomElement& root, const QDomElement& defaults)
{
    if (element == root)
        return defaults;
    const QDomElement parent = counterpart(element.parentNode().toElement(), root, defaults);
    if (parent.isNull())
        return QDomElement();
    return parent.firstChildElement(element.tagName());
}

bool number(const QDomElement& e, const QString& attribute, double& value)
{
    bool ok = false;
    value = e.attribute(attribute).toDouble(&ok);
    return ok && std::isfinite(value);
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

class Repair {
public:
    Repair(QDomElement& root, const Context& context)
        : root(root)
        , context(context)
    {
    }

    void run()
    {
        walk(root);
        for (QDomElement& doomed : removals)
            doomed.parentNode().removeChild(doomed);
        checkCamera();
    }

    QStringList replaced;

private:
    void walk(QDomElement& element)
    {
        checkNumbers(element);
        if (element.tagName() == QLatin1String("orientation"))
            checkNotNull(element, {"q0", "q1", "q2", "q3"});
        if (element.tagName() == QLatin1String("sceneUpVector"))
            checkNotNull(element, {"x", "y", "z"});
        if (element.tagName() == QLatin1String("Geometry"))
            checkWindowPlacement(element);
        if (element.tagName() == QLatin1String("State") && isTrue(element.attribute(QStringLiteral("stereo"))))
            replace(element, QStringLiteral("stereo"), QStringLiteral("false"));
        removeDuplicates(element);
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            walk(child);
    }

    void checkNumbers(QDomElement& element)
    {
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QString name = attributes.item(i).nodeName();
            const QDomElement fallback = counterpart(element, root, context.defaults);
            double defaultValue = 0.0;
            // Only the attributes that the viewer itself writes as numbers.
            const bool numeric = fallback.isNull() ? looksNumeric(element.attribute(name))
                                                   : number(fallback, name, defaultValue);
            if (!numeric)
                continue;
            double value = 0.0;
            if (!number(element, name, value) || !sound(element.tagName(), name, value))
                useDefault(element, name);
        }
    }

    // A zero orientation or a null up vector means nothing: all of its
    // components fall back together.
    void checkNotNull(QDomElement& element, std::initializer_list<const char*> components)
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
                useDefault(element, QLatin1String(c));
        }
    }

    // Children that the library reads once: a second one would be applied
    // over the first (a second camera). Only key frames come many times.
    void removeDuplicates(QDomElement& element)
    {
        QSet<QString> seen;
        QList<QDomElement> extra;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.tagName() == QLatin1String("KeyFrame"))
                continue;
            if (seen.contains(child.tagName()))
                extra << child;
            seen.insert(child.tagName());
        }
        for (QDomElement& child : extra) {
            replaced << QStringLiteral("%1 (a second one)").arg(pathOf(child, root));
            element.removeChild(child);
        }
    }

    static bool whole(const QDomElement& e, const char* attribute, int& value)
    {
        bool ok = false;
        value = e.attribute(QLatin1String(attribute)).toInt(&ok);
        return ok;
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

    void checkWindowPlacement(QDomElement& element)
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
        if (!sized) {
            useDefault(element, QStringLiteral("width"));
            useDefault(element, QStringLiteral("height"));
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
            const QDomElement fallback = counterpart(element, root, context.defaults);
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
        qglviewer::Camera probe;
        probe.initFromDOMElement(camera);
        const bool inView = viewcheck::sight(probe, context.view, context.scene) == viewcheck::Sight::Shown;
        if (inView)
            return;
        replaced << QStringLiteral("Camera (the scene is out of its view)");
        root.replaceChild(fallback.cloneNode(true), camera);
    }

    void useDefault(QDomElement& element, const QString& attribute)
    {
        const QDomElement fallback = counterpart(element, root, context.defaults);
        if (!fallback.isNull() && fallback.hasAttribute(attribute)) {
            replace(element, attribute, fallback.attribute(attribute));
            return;
        }
        // Nothing of the viewer's own to take instead (a key frame of a
        // camera path): leave out what holds the value.
        replaced << describe(element, attribute);
        QDomElement holder = element;
        for (QDomElement e = element; !e.isNull() && e != root; e = e.parentNode().toElement()) {
            if (e.tagName() == QLatin1String("KeyFrame"))
                holder = e;
        }
        if (holder == element)
            element.removeAttribute(attribute);
        else if (!removals.contains(holder))
            removals << holder;
    }

    void replace(QDomElement& element, const QString& attribute, const QString& value)
    {
        replaced << describe(element, attribute);
        element.setAttribute(attribute, value);
    }

    QString describe(const QDomElement& element, const QString& attribute) const
    {
        return QStringLiteral("%1 %2=\"%3\"").arg(pathOf(element, root), attribute, element.attribute(attribute));
    }

    static bool looksNumeric(const QString& text)
    {
        bool ok = false;
        text.toDouble(&ok);
        return ok;
    }

    QDomElement& root;
    const Context& context;
    QList<QDomElement> removals;
};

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

QString keepingName(const QString& path)
{
    QString name = path + QStringLiteral(".bad");
    for (int n = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = QStringLiteral("%1.bad.%2").arg(path).arg(n);
    return name;
}

QStringList repair(QDomElement& root, const Context& context)
{
    Repair repair(root, context);
    repair.run();
    return repair.replaced;
}

} // namespace statefile
