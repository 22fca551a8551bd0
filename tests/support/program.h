#pragma once

// The program started by a test as a user starts it: with a home of its
// own, HOME and each XDG folder in it, so that nothing of the machine's
// user is read or written. For tests that define QUILLMARK_BINARY.

#include "support/openwatch.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest/QtTest>

namespace testsupport {

class Program {
public:
    enum Run { ToTheEnd, QuitAsItStarts };

    explicit Program(Run run = ToTheEnd)
        : environment(QProcessEnvironment::systemEnvironment())
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                 "XDG_RUNTIME_DIR"})
            environment.insert(QLatin1String(name), home.path());
        // Under the sanitizers, LeakSanitizer's tracer now and then crashes
        // in a window quit while it is still starting ("Tracer caught
        // signal 11"), failing a run that has passed. The window's leaks
        // are looked for by the test programs that run it in-process.
        const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
        if (run == QuitAsItStarts && !sanitizer.isEmpty())
            environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + QStringLiteral(":detect_leaks=0"));
    }

    // Starts it in folder, with environment as it stands then.
    void start(const QStringList& arguments, const QString& folder)
    {
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.start(QStringLiteral(QUILLMARK_BINARY), arguments);
    }
    // Its exit status once it has ended (-1 for a crash or a hang); errors,
    // all it wrote on standard error.
    int finish()
    {
        const bool ended = process.waitForFinished(60000);
        errors += QString::fromLocal8Bit(process.readAllStandardError());
        if (!ended)
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // Started in folder and quit by SIGTERM, an ordinary way out, once its
    // window is up: once it has opened the file name of the folder watched
    // (its state file, say). Its exit status; -1 where it never opened it,
    // which errors then says.
    int quitOnceOpened(const QStringList& arguments, const QString& folder, const QString& watched,
                       const QString& name)
    {
        OpenWatch watch(watched);
        start(arguments, folder);
        if (!QTest::qWaitFor([&] { return watch.opened(name); }, 60000)) {
            process.kill();
            finish();
            errors.prepend(QStringLiteral("%1 was never opened; ").arg(name));
            return -1;
        }
        process.terminate();
        return finish();
    }

    QTemporaryDir home;
    QProcessEnvironment environment; // HOME and each XDG folder in home
    QProcess process;
    QString errors;
};

} // namespace testsupport
