#include "app/mainwindow.h"
#include "app/pictures.h"
#include "app/viewerinterface.h"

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
    ViewerInterface form(nullptr, nullptr, Qt::WindowFlags());
    form.show();
    // Closing the form ends the program, even while the help window is open.
    mainwindow::quitWhenClosed(&form);
    const int result = application.exec();
    return result;
}
