#pragma once

#include <QLocale>

class QCoreApplication;

// The program speaks the user's language where it has a translation
// (German, French, Spanish; English otherwise), and so do the toolkit's
// own dialogs where Qt's translations are installed. The specified status
// messages stay in English, and so does the viewer library's About page;
// its help window's other pages and their names are the program's.
namespace translations {

// Installs the translators for locale into application; false when the
// program has no translation for it.
bool install(QCoreApplication& application, const QLocale& locale = QLocale());

} // namespace translations
