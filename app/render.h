#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// quillmark --render OUT.png [--size WxH] [--white] [--no-readout]
// FILE.quillmark: the scene drawn to a picture without a window on any
// screen, for scripting a worksheet's figures; OUT.svg, .pdf, .eps, .tikz
// or .pgf writes a vector figure, its page the size in points. The picture is drawn by the program's own passes in
// a real OpenGL context, on a private virtual X server (Xvfb) that the
// program starts for the purpose and stops again, so no display is needed
// and none is touched. StateFile.xml is neither read nor written.
namespace render {

struct Request {
    QString output;
    QString scene;
    QSize size{1200, 800};
    bool white = false;
    bool readout = true; // the readout's card, where the scene shows it
};

// Whether the arguments ask for a render.
bool requested(const QStringList& arguments);
// Reads the arguments after the program's name; false, with why, when they
// are not a render request that can be carried out.
bool parse(const QStringList& arguments, Request* request, QString* why);

// Starts the private X server and points DISPLAY at it; false, with why,
// when it cannot be started. The server ends with the program.
bool startServer(QString* why);

// Renders; the exit status, after one line on standard error for a fault.
// Needs the application object, created after startServer().
int run(const Request& request);

} // namespace render
