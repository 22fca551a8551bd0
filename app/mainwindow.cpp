#include "app/mainwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace mainwindow {

namespace {

class QuitWhenClosed : public QObject {
public:
    explicit QuitWhenClosed(QWidget* window)
        : QObject(window)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The form keeps the default close handling, which always accepts:
        // the quit is queued so the window first finishes closing.
        if (watched == parent() && event->type() == QEvent::Close)
            QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void quitWhenClosed(QWidget* window)
{
    window->installEventFilter(new QuitWhenClosed(window));
}

} // namespace mainwindow
