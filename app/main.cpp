#include "app/mainwindow.h"
#include "app/viewerinterface.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ViewerInterface form(nullptr, nullptr, Qt::WindowFlags());
    form.show();
    // Closing the form ends the program, even while the help window is open.
    mainwindow::quitWhenClosed(&form);
    const int result = application.exec();
    return result;
}
