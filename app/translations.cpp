/*
 * Installs Qt's own translation when there is one, then the program's, whose absence alone makes
 * install() return false.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void loadTranslationResources()
{
    // The translations are compiled into the program (translations.qrc).
    Q_INIT_RESOURCE(translations);
}

namespace translations {

bool install(QCoreApplication& application, const QLocale& locale)
{
    loadTranslationResources();
    auto* toolkit = new QTranslator(&application);
    if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    auto* program = new QTranslator(&application);
    if (!program->load(locale, QStringLiteral("quillmark"), QStringLiteral("_"), QStringLiteral(":/translations")))
        return false;
    // The translator installed last is searched first, so the program's texts win over the
    // toolkit's.
    QCoreApplication::installTranslator(program);
    return true;
}

} // namespace translations
