#include "app/exitsignals.h"
#include "app/mainwindow.h"
#include "app/render.h"
#include "app/translations.h"
#include "viewer/jviewer.h"
#include "geometry/formulaworker.h"
#include "viewer/safetext.h"
#include "viewer/statefile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef QUILLMARK_VERSION
#define QUILLMARK_VERSION "unknown"
#endif

namespace {

const char kUsage[] =
    "Usage: quillmark [toolkit options] [--xdg-state] [--reset | SCENE.quillmark]\n"
    "A teaching tool for the local differential geometry of space curves.\n"
    "\n"
    "       quillmark --render OUT [--size WxH] [--white] [--no-readout] SCENE.quillmark\n"
    "\n"
    "  --xdg-state       keep StateFile.xml in $XDG_STATE_HOME/quillmark/, beside the\n"
    "                    last scene, not in the current folder (the desktop's menu\n"
    "                    starts the program so)\n"
    "  --reset           start from the program's own settings and view: neither the\n"
    "                    last scene nor StateFile.xml is read (both saved on exit)\n"
    "  --render OUT      draw the scene to OUT and exit, without a window (no display\n"
    "                    needed; StateFile.xml is neither read nor written): a PNG\n"
    "                    picture, or by OUT's extension a vector figure, .svg, .pdf,\n"
    "                    .eps, or .tikz or .pgf (PGF for \\input in LaTeX with tikz)\n"
    "  --size WxH        the picture's size in pixels, a figure's in points\n"
    "                    (1200x800 unless given)\n"
    "  --white           on a white background\n"
    "  --no-readout      without the readout, where the scene shows it\n"
    "  --help            show this text and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "SCENE.quillmark opens a scene saved with File > Save Scene As (one: of several\n"
    "named, the first is opened and the others are said on standard error).\n"
    "The view (camera, window) is restored from StateFile.xml in the current folder\n"
    "(with --xdg-state, in $XDG_STATE_HOME/quillmark/) and saved there on exit.\n"
    "The curve and the panel's settings are saved on exit as the last scene,\n"
    "$XDG_STATE_HOME/quillmark/last.quillmark (XDG_STATE_HOME is ~/.local/state\n"
    "unless set), and restored at the next start that names no scene.\n";

// Why the toolkit could not open a window, or null when it can: without
// this, the toolkit aborts with a message about reinstalling.
const char* missingDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0)
        return nullptr; // another platform: the toolkit speaks for itself
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return "DISPLAY is not set";
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached ? nullptr : "the X display cannot be reached";
}

// Ends the program with status. Formulas still being worked out (given
// up on, but in a step that cannot be broken off) are not waited for, nor
// torn down under the thread that works on them.
int leave(int status)
{
    if (geometry::FormulaWorker::busy()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quillmark %s\n", QUILLMARK_VERSION);
            return 0;
        }
    }
    // A picture from the command line needs no display: it draws on a
    // private virtual one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (render::requested(arguments)) {
        render::Request request;
        QString why;
        if (!render::parse(arguments, &request, &why)) {
            safetext::say(why);
            return 2;
        }
        if (!render::startServer(&why)) {
            safetext::say(why);
            return 1;
        }
        int result = 1;
        {
            int none = 1;
            char name[] = "quillmark";
            char* noArguments[] = {name, nullptr};
            QApplication application(none, noArguments);
            translations::install(application);
            result = render::run(request);
            leave(result);
        }
        return result;
    }
    if (const char* why = missingDisplay()) {
        std::fprintf(stderr, "quillmark: a display is needed to show the window (%s)\n", why);
        return 1;
    }

    QApplication application(argc, argv);
    // Where the user's settings (the own curve) are kept.
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmark"));
    translations::install(application);
    // The icon's PNGs, drawn from packaging/org.quillmark.Quillmark.svg by
    // the build and compiled in (icons.qrc); the desktop entry of that name
    // is the window's, for docks and task bars.
    QIcon icon;
    for (const QFileInfo& size : QDir(QStringLiteral(":/icons")).entryInfoList())
        icon.addFile(size.filePath());
    application.setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillmark.Quillmark"));
    // A scene named on the command line (or by the desktop's file type),
    // or a reset: then the last scene is not restored.
    QStringList scenes;
    bool reset = false;
    bool inStateFolder = false;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument == QLatin1String("--reset"))
            reset = true;
        else if (argument == QLatin1String("--xdg-state"))
            inStateFolder = true;
        else if (!argument.startsWith(QLatin1Char('-')))
            scenes << argument;
    }
    if (reset && !scenes.isEmpty()) {
        std::fputs("quillmark: --reset starts afresh: it takes no scene\n", stderr);
        return 2;
    }
    MainWindow window;
    window.viewer()->setStateRestored(!reset);
    // Started from the menu, the current folder is the home (or /): the
    // view is kept in the user's state folder instead of a stray file there.
    if (inStateFolder)
        window.viewer()->setStateFileFolder(statefile::userFolder());
    // Signals end the program as closing the window does, view saved.
    exitsignals::install(&window, [&window] { window.close(); });
    window.show();
    // The size was chosen for the screen; once shown, the window manager's
    // frame is known and the window can be kept wholly on that screen.
    window.fitToScreen();
    // A scene that cannot be opened leaves the last one on screen, so that
    // a mistyped name does not lose it at the next quit.
    const bool opened = window.openScenes(scenes);
    if (!opened && !reset)
        window.restoreLastScene();
    const int result = application.exec();
    return leave(result);
}
