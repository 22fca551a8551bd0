// Restoring and saving the library's state file, which nothing guarantees
// to be sound, and which may stand for something that must not be
// written to.
#include "viewer/jviewer.h"

#include <QGLViewer/camera.h>

#include "geometry/curves.h"
#include "viewer/safefile.h"
#include "viewer/safetext.h"
#include "viewer/statefile.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace {

// One line on standard error about the state file, as safe as any line
// about outside input (safetext::line).
void warn(const QString& line)
{
    qWarning("%s", qPrintable(safetext::line(line)));
}

// The repairs, as many as a line can say, then how many more.
QString listed(const QStringList& entries)
{
    constexpr int kShown = 8;
    QString text = entries.mid(0, kShown).join(QStringLiteral("; "));
    if (entries.size() > kShown)
        text += QStringLiteral("; and %1 more").arg(entries.size() - kShown);
    return text;
}

} // namespace

bool JViewer::restoreStateFromFile()
{
    const QString name = stateFileName();
    if (name.isEmpty())
        return false;
    // Read once, bounded, and applied through initFromDOMElement(): the
    // library's own reading would read the file again, without limits,
    // and answer an unreadable file with a modal box.
    const statefile::Reading reading = statefile::read(name);
    switch (reading.status) {
    case statefile::Reading::Missing:
        return false;
    case statefile::Reading::Refused:
        warn(QStringLiteral("%1 is not used (%2): starting from the default view")
                 .arg(safetext::value(name), reading.problem));
        stateFileToKeep = QFileInfo(name).isFile();
        return false;
    case statefile::Reading::Damaged:
        // Said together with the repairs, in one line.
        stateFileDamage = reading.problem;
        stateFileToKeep = true;
        break;
    case statefile::Reading::Read:
        break;
    }
    initFromDOMElement(reading.document.documentElement());
    stateFileDamage.clear();
    return true;
}

void JViewer::initFromDOMElement(const QDomElement& element)
{
    if (element.isNull() || element.tagName() != QLatin1String("QGLViewer")) {
        warn(QStringLiteral("%1 is not a state file of this viewer: starting from the default view")
                 .arg(safetext::value(stateFileName())));
        stateFileToKeep = true;
        return;
    }
    QDomDocument scratch;
    statefile::Context context;
    context.defaults = QGLViewer::domElement(QStringLiteral("QGLViewer"), scratch);
    for (const QScreen* screen : QGuiApplication::screens())
        context.screens << screen->availableGeometry();
    context.smallestWindow = window()->minimumSizeHint().expandedTo(window()->minimumSize()).expandedTo(QSize(1, 1));
    context.view = size();
    context.scene = {geometry::startPosition(0), geometry::startPosition(1)}; // where the control points start

    QDomElement repaired = element.cloneNode(true).toElement();
    const QStringList replaced = statefile::repair(repaired, context);
    QStringList said;
    if (!stateFileDamage.isEmpty())
        said << QStringLiteral("is damaged (%1): using what could be read").arg(stateFileDamage);
    if (!replaced.isEmpty()) {
        said << QStringLiteral("unusable values replaced: %1").arg(listed(replaced));
        stateFileToKeep = true;
    }
    if (!said.isEmpty())
        warn(QStringLiteral("%1 %2").arg(safetext::value(stateFileName()), said.join(QStringLiteral("; "))));
    // The library would go full screen from inside the first resize and
    // later move the view within its frame to the window's old place: it
    // is given the normal window instead, and init() goes full screen
    // once that is shown.
    QDomElement geometry = repaired.firstChildElement(QStringLiteral("Geometry"));
    if (!geometry.isNull() && geometry.attribute(QStringLiteral("fullScreen")).toLower() == QLatin1String("true")) {
        geometry.setAttribute(QStringLiteral("fullScreen"), QStringLiteral("false"));
        for (const auto& [from, to] : {std::pair<const char*, const char*>{"prevPosX", "posX"}, {"prevPosY", "posY"}}) {
            if (!geometry.hasAttribute(QLatin1String(to)) && geometry.hasAttribute(QLatin1String(from)))
                geometry.setAttribute(QLatin1String(to), geometry.attribute(QLatin1String(from)));
        }
        fullScreenToRestore = true;
    }
    if (!geometry.isNull()) {
        bool wide = false;
        bool high = false;
        const QSize size(geometry.attribute(QStringLiteral("width")).toInt(&wide),
                         geometry.attribute(QStringLiteral("height")).toInt(&high));
        if (wide && high && !size.isEmpty())
            restoredWindowSize = size;
    }
    QGLViewer::initFromDOMElement(repaired);
    cameraFromStateFile = !repaired.firstChildElement(QStringLiteral("Camera")).isNull();
}

QDomElement JViewer::domElement(const QString& name, QDomDocument& document) const
{
    QDomElement element = QGLViewer::domElement(name, document);
    // In the 2D mode the camera kept is the perspective one that leaving
    // the mode gives back: the next start opens in 3D, and an orthographic
    // camera would be of no use to it.
    const QDomElement flat = element.firstChildElement(QStringLiteral("Camera"));
    if (mode2D && !flat.isNull()) {
        qglviewer::Camera perspective(*camera());
        perspective.setType(qglviewer::Camera::PERSPECTIVE);
        placement3D.applyTo(perspective);
        element.replaceChild(perspective.domElement(QStringLiteral("Camera"), document), flat);
    }
    // While riding, the camera kept is the one the ride gives back.
    if (ride.on && !flat.isNull()) {
        qglviewer::Camera still(*camera());
        ride.before.applyTo(still);
        element.replaceChild(still.domElement(QStringLiteral("Camera"), document), flat);
    }
    const QWidget* top = window();
    QDomElement geometry = element.firstChildElement(QStringLiteral("Geometry"));
    if (geometry.isNull() || !(isFullScreen() || top->isFullScreen()))
        return element;
    // In full screen the library writes where the window returns to, but
    // not its size: the next start would have none to open with.
    geometry.setAttribute(QStringLiteral("fullScreen"), QStringLiteral("true"));
    QRect normal = top->normalGeometry();
    if (normal.isEmpty())
        normal = QRect(top->pos(), top->size());
    geometry.setAttribute(QStringLiteral("width"), QString::number(normal.width()));
    geometry.setAttribute(QStringLiteral("height"), QString::number(normal.height()));
    const QString x = geometry.attribute(QStringLiteral("prevPosX"), QString::number(normal.x()));
    const QString y = geometry.attribute(QStringLiteral("prevPosY"), QString::number(normal.y()));
    geometry.setAttribute(QStringLiteral("prevPosX"), x);
    geometry.setAttribute(QStringLiteral("prevPosY"), y);
    geometry.setAttribute(QStringLiteral("posX"), x);
    geometry.setAttribute(QStringLiteral("posY"), y);
    return element;
}

void JViewer::saveStateToFile()
{
    const QString name = stateFileName();
    if (name.isEmpty() || !stateSaving)
        return;
    // A folder of its own (the user's state folder) is made as it is
    // first needed; the current folder is never made.
    if (!stateFileFolder.isEmpty()) {
        QString why;
        if (!safefile::makeFolders(stateFileFolder, &why)) {
            warn(QStringLiteral("%1 is not saved: its folder cannot be made (%2)").arg(safetext::value(name), why));
            return;
        }
    }
    // Never through a link, never onto a FIFO, a device or a folder.
    const QString refused = safefile::refusal(name);
    if (!refused.isEmpty()) {
        warn(QStringLiteral("%1 is not saved: %2").arg(safetext::value(name), refused));
        return;
    }
    // A file that was rejected or repaired is someone's data, or evidence
    // of what went wrong: it is kept beside itself, never overwritten.
    if (stateFileToKeep && QFileInfo(name).isFile()) {
        QString kept;
        if (!statefile::keep(name, &kept)) {
            warn(QStringLiteral("%1 is not saved: %2").arg(safetext::value(name), kept));
            return;
        }
        warn(QStringLiteral("%1: %2").arg(safetext::value(name), kept));
    }
    stateFileToKeep = false;

    QDomDocument document(QStringLiteral("QGLViewer"));
    document.appendChild(domElement(QStringLiteral("QGLViewer"), document));
    // Where there was no file before, none is kept: the failure alone is said.
    const bool previous = QFileInfo(name).isFile();
    QString error;
    if (!safefile::write(name, document.toByteArray(), &error))
        warn(QStringLiteral("%1 is not saved (%2)%3")
                 .arg(safetext::value(name), error, previous ? QStringLiteral(": the previous file is kept") : QString()));
}
