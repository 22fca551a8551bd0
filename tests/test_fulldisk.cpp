// Every writer of the program on a disk that fills up after its file was
// saved: the state file as the program quits, Save Scene As over a scene,
// Save Picture at the view's size and quillmark --render. The disk is a
// real tmpfs filled to its last page where the test may mount one (root),
// and for any user a folder whose files the preloaded shim
// (support/fulldisk.cpp) lets grow to a few bytes at most, failing the
// real write(2) with ENOSPC after that, as the kernel does. Each time the
// old file stays as it was, byte for byte, the failure is told the way
// that writer tells any, with the system's reason, and no temporary file
// is left.
#include "support/openwatch.h"
#include "support/program.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "app/savepicture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGLViewer/camera.h>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A folder whose disk fills up once its old files are in it.
class FillingDisk {
public:
    enum Kind { Tmpfs, Shim };

    FillingDisk(Kind kind, int bytesLeft)
        : kind(kind)
        , bytesLeft(bytesLeft)
        , folder(base.filePath(QStringLiteral("disk")))
    {
        QDir().mkdir(folder);
    }
    ~FillingDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    }

    // A tmpfs of 1 MB on the folder, in a mount namespace of the test's
    // own (its main thread's, which the programs it starts inherit), so
    // that it goes with the test whatever happens. Empty, or why not.
    QString mount()
    {
        static bool unshared = false;
        if (!unshared) {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return systemReason(errno);
            unshared = true;
        }
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=1m,mode=0700")
            != 0)
            return systemReason(errno);
        mounted = true;
        return {};
    }

    // Fills the disk (path() changes with the shim); false when it could
    // not be filled.
    bool fill()
    {
        if (kind == Tmpfs) {
            QFile filler(QDir(folder).filePath(kFiller));
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return false;
            const QByteArray block(65536, 'f');
            while (filler.write(block) > 0) {
            }
            return filler.error() == QFileDevice::ResourceError; // ENOSPC
        }
        const QString full = base.filePath(QStringLiteral("full-disk.%1").arg(bytesLeft));
        if (!QDir().rename(folder, full))
            return false;
        folder = full;
        return true;
    }

    // The folder's files but the filler.
    QStringList files() const
    {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(kFiller);
        return names;
    }

    QString path() const { return folder; }

private:
    static constexpr const char* kFiller = "filler";
    const Kind kind;
    const int bytesLeft;
    QTemporaryDir base;
    QString folder;
    bool mounted = false;
};

} // namespace

class FullDiskTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writersKeepTheOldFile_data();
    void writersKeepTheOldFile();
    void stateFileInADeletedWorkingFolder();

private:
    // The file each writer replaces, saved by it while there is room.
    QString saveOldFile(const QString& writer, const QString& folder);
    // The writer at work again once the disk is full: what it told.
    QString saveOnFullDisk(const QString& writer, const QString& path);
    // The program started in folder, quit by SIGTERM once its window has
    // read the state file: its exit status; errors, what it printed.
    int quitProgram(const QString& folder, QString* errors);
};

void FullDiskTest::initTestCase()
{
    Dl_info shim{};
    QVERIFY2(::dladdr(reinterpret_cast<void*>(&::write), &shim) != 0 && shim.dli_fname != nullptr
                 && QByteArray(shim.dli_fname).contains("quillmark_fulldisk"),
             "the full-disk shim is not preloaded (CTest runs this test with it in LD_PRELOAD)");
}

void FullDiskTest::writersKeepTheOldFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("disk");
    QTest::addColumn<int>("bytesLeft");
    // "small picture": a picture of a few kilobytes, all of it in the
    // toolkit's buffer until the file is closed, as a picture at view size
    // may be.
    for (const char* writer : {"state file at quit", "Save Scene As", "Save Picture", "small picture", "--render"}) {
        QTest::addRow("%s, full tmpfs", writer) << writer << int(FillingDisk::Tmpfs) << 0;
        QTest::addRow("%s, no byte left", writer) << writer << int(FillingDisk::Shim) << 0;
        QTest::addRow("%s, 100 bytes left", writer) << writer << int(FillingDisk::Shim) << 100;
    }
}

void FullDiskTest::writersKeepTheOldFile()
{
    QFETCH(QString, writer);
    QFETCH(int, disk);
    QFETCH(int, bytesLeft);
    FillingDisk filling(FillingDisk::Kind(disk), bytesLeft);
    if (disk == FillingDisk::Tmpfs) {
        const QString refused = filling.mount();
        if (!refused.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no tmpfs may be mounted (%1): the shim's rows stand for it").arg(refused)));
    }
    const QString name = saveOldFile(writer, filling.path());
    QVERIFY2(!name.isEmpty(), "the old file could not be saved while there was room");
    const QByteArray old = readAll(QDir(filling.path()).filePath(name));
    QVERIFY2(filling.fill(), "the disk could not be filled");
    const QString path = QDir(filling.path()).filePath(name);

    // What each writer tells, as it tells any failure; the programs with
    // their exit status.
    const QString told = saveOnFullDisk(writer, path);
    const QString reason = systemReason(ENOSPC);
    const QString expected =
        writer == QLatin1String("state file at quit") ? QStringLiteral("status 0: StateFile.xml is not saved (%1): the previous file is kept\n").arg(reason)
        : writer == QLatin1String("Save Scene As")    ? QStringLiteral("%1 cannot be saved: %2.").arg(path, reason)
        : writer == QLatin1String("Save Picture")     ? QStringLiteral("Cannot save the picture to %1: %2.").arg(path, reason)
        : writer == QLatin1String("small picture")    ? QStringLiteral("not written: %1").arg(reason)
                                                      : QStringLiteral("status 1: quillmark: %1 cannot be written: %2\n").arg(path, reason);
    QCOMPARE(told, expected);
    QCOMPARE(readAll(path), old);
    QCOMPARE(filling.files(), QStringList{name});
}

QString FullDiskTest::saveOldFile(const QString& writer, const QString& folder)
{
    if (writer == QLatin1String("state file at quit")) {
        // As the program's own window saved it: one it reads without a word.
        const QString here = QDir::currentPath();
        QDir::setCurrent(folder);
        viewer->saveStateToFile();
        QDir::setCurrent(here);
        return QStringLiteral("StateFile.xml");
    }
    if (writer == QLatin1String("Save Scene As")) {
        QString why;
        return window->saveScene(QDir(folder).filePath(QStringLiteral("lecture.quillmark")), &why)
                   ? QStringLiteral("lecture.quillmark")
                   : QString();
    }
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QString why;
    return picturefile::write(picture, QDir(folder).filePath(QStringLiteral("figure.png")), &why)
               ? QStringLiteral("figure.png")
               : QString();
}

QString FullDiskTest::saveOnFullDisk(const QString& writer, const QString& path)
{
    if (writer == QLatin1String("state file at quit")) {
        QString errors;
        const int status = quitProgram(QFileInfo(path).path(), &errors);
        return QStringLiteral("status %1: %2").arg(status).arg(errors);
    }
    // What is on screen is not what was saved.
    form->RadioButton2->click();
    viewer->camera()->setPosition(qglviewer::Vec(0.25, -0.5, 3.5));
    if (writer == QLatin1String("Save Scene As")) {
        window->chooseSceneFile = [path](const QString&) { return path; };
        window->saveSceneAction->trigger();
        QString told;
        for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
            if (box->isVisible())
                told += box->text();
            box->close();
        }
        return told;
    }
    if (writer == QLatin1String("small picture")) {
        // Noise, so that it does not compress to less than the room left.
        QImage picture(48, 48, QImage::Format_RGB32);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x)
                picture.setPixel(x, y, (unsigned(x * 48 + y) * 2654435761u) | 0xff000000u);
        }
        QString why;
        return picturefile::write(picture, path, &why) ? QStringLiteral("written") : QStringLiteral("not written: ") + why;
    }
    if (writer == QLatin1String("Save Picture")) {
        window->savePictureAction->trigger();
        auto* dialog = window->findChild<SavePictureDialog*>();
        if (dialog == nullptr)
            return QStringLiteral("no Save Picture dialog");
        dialog->fileEdit->setText(path);
        dialog->confirmOverwrite = [](const QString&) { return true; };
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        const QString told = dialog->isVisible() && !dialog->messageLabel->isHidden() ? dialog->messageLabel->text()
                                                                                     : QStringLiteral("saved");
        dialog->close();
        return told;
    }
    testsupport::Program render;
    render.start({"--render", path, "--size", "10x10", QStringLiteral(QUILLMARK_EXAMPLES "/loop-turning.quillmark")},
                 QDir::currentPath());
    const int status = render.finish();
    return QStringLiteral("status %1: %2").arg(status).arg(render.errors);
}

int FullDiskTest::quitProgram(const QString& folder, QString* errors)
{
    testsupport::Program program(testsupport::Program::QuitAsItStarts);
    const int status = program.quitOnceOpened({}, folder, folder, QStringLiteral("StateFile.xml"));
    *errors = program.errors;
    return status;
}

void FullDiskTest::stateFileInADeletedWorkingFolder()
{
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("lesson"));
    QVERIFY(QDir().mkdir(folder));
    const QString here = QDir::currentPath();
    QDir::setCurrent(folder);
    viewer->saveStateToFile();
    QDir::setCurrent(here);
    testsupport::OpenWatch watch(folder);
    testsupport::Program program(testsupport::Program::QuitAsItStarts);
    program.start({}, folder);
    QVERIFY2(QTest::qWaitFor([&] { return watch.opened(QStringLiteral("StateFile.xml")); }, 60000),
             "the state file was never read");
    QVERIFY(QDir(folder).removeRecursively());
    program.process.terminate();
    QCOMPARE(program.finish(), 0);
    QVERIFY2(program.errors.contains(QStringLiteral("StateFile.xml is not saved: the working folder %1 has been deleted").arg(folder)),
             qPrintable(program.errors));
    // Nor saved anywhere else.
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

QUILLMARK_GUI_TEST_MAIN(FullDiskTest)
#include "test_fulldisk.moc"
