#include "viewer/statefile.h"

#include <QDomNamedNodeMap>

#include <cmath>
#include <initializer_list>

namespace statefile {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kLargestWindow = 16777215; // the toolkit's largest widget size
constexpr int kReachable = 64;           // pixels of a window that must lie on a screen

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

// Whether one numeric attribute's value can be used, beyond being a finite
// number.
bool sound(const QString& element, const QString& attribute, double value)
{
    if (attribute == QLatin1String("fieldOfView"))
        return value > 0.0 && value < kPi;
    if (attribute == QLatin1String("sceneRadius") || attribute == QLatin1String("orthoCoef")
        || attribute == QLatin1String("zNearCoefficient") || attribute == QLatin1String("zClippingCoefficient")
        || attribute == QLatin1String("IODist") || attribute == QLatin1String("physScreenWidth")
        || attribute == QLatin1String("focusDistance"))
        return value > 0.0;
    if (element == QLatin1String("Geometry") && (attribute == QLatin1String("width") || attribute == QLatin1String("height")))
        return value >= 1.0 && value <= kLargestWindow;
    return true;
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
        if (element.tagName() == QLatin1String("State")
            && element.attribute(QStringLiteral("stereo")) == QLatin1String("true"))
            replace(element, QStringLiteral("stereo"), QStringLiteral("false"));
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

    void checkWindowPlacement(QDomElement& element)
    {
        double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
        if (!number(element, QStringLiteral("posX"), x) || !number(element, QStringLiteral("posY"), y)
            || !number(element, QStringLiteral("width"), w) || !number(element, QStringLiteral("height"), h))
            return;
        if (std::abs(x) > kLargestWindow || std::abs(y) > kLargestWindow) {
            useDefault(element, QStringLiteral("posX"));
            useDefault(element, QStringLiteral("posY"));
            return;
        }
        const QRect window{int(x), int(y), int(w), int(h)};
        for (const QRect& screen : context.screens) {
            const QRect visible = window.intersected(screen);
            if (visible.width() >= qMin(window.width(), kReachable)
                && visible.height() >= qMin(window.height(), kReachable))
                return;
        }
        useDefault(element, QStringLiteral("posX"));
        useDefault(element, QStringLiteral("posY"));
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

QStringList repair(QDomElement& root, const Context& context)
{
    Repair repair(root, context);
    repair.run();
    return repair.replaced;
}

} // namespace statefile
