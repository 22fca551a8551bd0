// The program's window as a desktop sees it on X11: its class is the one
// the desktop entry names (StartupWMClass), so that docks and task bars
// find the entry, and it carries the icon in each size, on a transparent
// background.
#include "support/program.h"
#include "support/testmain.h"

#include <QFile>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The property of window, as 32-bit items (CARDINAL) or bytes (STRING).
QByteArray windowProperty(xcb_connection_t* x, xcb_window_t window, xcb_atom_t atom, xcb_atom_t type)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, atom, type, 0, 1 << 22), nullptr), &std::free);
    if (!reply || reply->type != type)
        return {};
    const int bytes = xcb_get_property_value_length(reply.get());
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), bytes);
}

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(qstrlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The top-level windows of process pid that carry an icon.
QVector<xcb_window_t> iconWindows(xcb_connection_t* x, qint64 pid)
{
    const xcb_atom_t pidAtom = atom(x, "_NET_WM_PID");
    const xcb_atom_t iconAtom = atom(x, "_NET_WM_ICON");
    QVector<xcb_window_t> found;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr), &std::free);
    if (!tree)
        return found;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const QByteArray owner = windowProperty(x, children[i], pidAtom, XCB_ATOM_CARDINAL);
        if (owner.size() == 4 && *reinterpret_cast<const quint32*>(owner.constData()) == quint32(pid)
            && !windowProperty(x, children[i], iconAtom, XCB_ATOM_CARDINAL).isEmpty())
            found << children[i];
    }
    return found;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void windowMatchesItsDesktopEntry();
};

void DesktopTest::windowMatchesItsDesktopEntry()
{
    QFile entry(QStringLiteral(QUILLMARK_DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QByteArray wmClass;
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith("StartupWMClass="))
            wmClass = line.mid(int(qstrlen("StartupWMClass=")));
    QVERIFY2(!wmClass.isEmpty(), "the desktop entry names no StartupWMClass");

    // The program as a user starts it, with a home of its own.
    testsupport::Program user(testsupport::Program::QuitAsItStarts);
    QProcess& program = user.process;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    user.start({QStringLiteral("--reset")}, user.home.path());
    QVERIFY(program.waitForStarted(10000));

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    QVERIFY(xcb_connection_has_error(x) == 0);
    QVector<xcb_window_t> windows;
    QTRY_VERIFY_WITH_TIMEOUT(!(windows = iconWindows(x, program.processId())).isEmpty(), 60000);
    const QByteArray classes = windowProperty(x, windows.first(), XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    const QByteArray icons = windowProperty(x, windows.first(), atom(x, "_NET_WM_ICON"), XCB_ATOM_CARDINAL);
    xcb_disconnect(x);
    program.terminate();
    QVERIFY(program.waitForFinished(60000));

    // WM_CLASS: the instance's name and the class, each ended by a zero.
    const QList<QByteArray> names = classes.split('\0');
    QVERIFY2(names.size() >= 2, classes.constData());
    QCOMPARE(names[1], wmClass);

    // _NET_WM_ICON: width, height, then width x height ARGB pixels, for each size.
    const quint32* item = reinterpret_cast<const quint32*>(icons.constData());
    const quint32* end = item + icons.size() / 4;
    QList<int> sizes;
    while (end - item >= 2) {
        const quint32 width = item[0], height = item[1];
        QCOMPARE(width, height);
        QVERIFY(quint64(end - item - 2) >= quint64(width) * height);
        const quint32* pixels = item + 2;
        QCOMPARE(pixels[0] >> 24, 0u); // the corner is transparent
        sizes << int(width);
        item = pixels + width * height;
    }
    std::sort(sizes.begin(), sizes.end());
    QList<int> built;
    for (const QString& size : QStringLiteral(QUILLMARK_ICON_SIZES).split(QLatin1Char(',')))
        built << size.toInt();
    QCOMPARE(sizes, built);
}

QUILLMARK_GUI_TEST_MAIN(DesktopTest)
#include "test_desktop.moc"
