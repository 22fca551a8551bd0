// Restoring the library's state file, which nothing guarantees to be sound.
#include "viewer/jviewer.h"

#include "viewer/statefile.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

bool JViewer::restoreStateFromFile()
{
    const QString name = stateFileName();
    const QFileInfo info(name);
    if (!info.isFile())
        return false;
    // The library answers an unreadable file with a modal box, before the
    // window is even on screen.
    QFile file(name);
    if (!info.isReadable() || !file.open(QIODevice::ReadOnly)) {
        qWarning("%s cannot be read (%s): starting from the default view", qPrintable(name),
                 qPrintable(file.errorString()));
        return false;
    }
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(&file, &error, &line) && file.size() > 0 && !document.documentElement().isNull())
        qWarning("%s is damaged at line %d (%s): using what could be read", qPrintable(name), line,
                 qPrintable(error));
    file.close();
    return QGLViewer::restoreStateFromFile();
}

void JViewer::initFromDOMElement(const QDomElement& element)
{
    if (element.isNull() || element.tagName() != QLatin1String("QGLViewer")) {
        qWarning("%s is not a state file of this viewer: starting from the default view",
                 qPrintable(stateFileName()));
        return;
    }
    QDomDocument scratch;
    statefile::Context context;
    context.defaults = QGLViewer::domElement(QStringLiteral("QGLViewer"), scratch);
    for (const QScreen* screen : QGuiApplication::screens())
        context.screens << screen->geometry();

    QDomElement repaired = element.cloneNode(true).toElement();
    const QStringList replaced = statefile::repair(repaired, context);
    if (!replaced.isEmpty())
        qWarning("%s: unusable values replaced by the viewer's defaults: %s", qPrintable(stateFileName()),
                 qPrintable(replaced.join(QStringLiteral("; "))));
    QGLViewer::initFromDOMElement(repaired);
}
