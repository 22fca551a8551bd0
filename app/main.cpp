#include "app/mainwindow.h"
#include "app/pictures.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QIcon icon;
    for (int size : {48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(pictures::icon(size)));
    application.setWindowIcon(icon);
    MainWindow window;
    window.show();
    // The size was chosen for the screen; once shown, the window manager's
    // frame is known and the window can be kept wholly on that screen.
    window.fitToScreen();
    const int result = application.exec();
    return result;
}
