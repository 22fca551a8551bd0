// Restoring and saving the library's state file, which nothing guarantees
// to be sound, and which may stand for something that must not be
// written to.
#include "viewer/jviewer.h"

#include "geometry/curves.h"
#include "viewer/safefile.h"
#include "viewer/statefile.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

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
        qWarning("%s is not used (%s): starting from the default view", qPrintable(name),
                 qPrintable(reading.problem));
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
        qWarning("%s is not a state file of this viewer: starting from the default view",
                 qPrintable(stateFileName()));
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
        said << QStringLiteral("unusable values replaced by the viewer's defaults: %1")
                    .arg(replaced.join(QStringLiteral("; ")));
        stateFileToKeep = true;
    }
    if (!said.isEmpty())
        qWarning("%s %s", qPrintable(stateFileName()), qPrintable(said.join(QStringLiteral("; "))));
    QGLViewer::initFromDOMElement(repaired);
}

void JViewer::saveStateToFile()
{
    const QString name = stateFileName();
    if (name.isEmpty() || !stateSaving)
        return;
    // Never through a link, never onto a FIFO, a device or a folder.
    const QString refused = safefile::refusal(name);
    if (!refused.isEmpty()) {
        qWarning("%s is not saved: %s", qPrintable(name), qPrintable(refused));
        return;
    }
    // A file that was rejected or repaired is someone's data, or evidence
    // of what went wrong: it is kept beside itself, never overwritten.
    if (stateFileToKeep && QFileInfo(name).isFile()) {
        const QString kept = statefile::keepingName(name);
        if (!QFile::copy(name, kept)) {
            qWarning("%s is not saved: the rejected file could not be kept as %s", qPrintable(name),
                     qPrintable(kept));
            return;
        }
        qWarning("%s: the rejected file is kept as %s", qPrintable(name), qPrintable(kept));
    }
    stateFileToKeep = false;

    QDomDocument document(QStringLiteral("QGLViewer"));
    document.appendChild(domElement(QStringLiteral("QGLViewer"), document));
    QString error;
    if (!safefile::write(name, document.toByteArray(), &error))
        qWarning("%s is not saved (%s): the previous file is kept", qPrintable(name), qPrintable(error));
}
