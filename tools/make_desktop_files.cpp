// Writes what a desktop reads about the program, in English and in each
// language the program speaks, the texts taken from its translations:
// the menu entry org.quillmark.Quillmark.desktop, the scenes' file type
// quillmark-mime.xml and the AppStream metainfo
// org.quillmark.Quillmark.metainfo.xml, whose releases are the entries
// of the program's changelog (packaging/changelog); and the manual page
// quillmark.1 from its template, @VERSION@ and @DATE@ the latest
// release's version and month.
//
//   quillmark-make-desktop-files OUT_DIR QM_DIR LANGUAGES CHANGELOG
//       DESCRIPTION HOMEPAGE SCREENSHOT SCREENSHOT_URL MANUAL_TEMPLATE
//
// LANGUAGES is a list such as "de;fr;es", each with QM_DIR/quillmark_<l>.qm;
// DESCRIPTION holds the metainfo's <description> element; SCREENSHOT is the
// picture that SCREENSHOT_URL serves, read for its size.
#include "app/desktopentry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Names the .desktop and metainfo files, the icon, the AppStream component and its launchable
// entry. These refer to one another, so they take the id from this one constant.
const QString kId = QStringLiteral("org.quillmark.Quillmark");

// Ends the whole program with status 1. Callers rely on it not returning: versions(), for one,
// closes with a call to it and has no value to return after that.
[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "quillmark-make-desktop-files: %s\n", qPrintable(why));
    std::exit(1);
}

// The translator is a QObject, which can be neither copied nor moved, so it is held by pointer.
// That leaves Language movable only, which is why the languages travel in a std::vector by
// reference.
struct Language {
    QString code;
    std::unique_ptr<QTranslator> translator;
};

// One text of the table in English and in each language that translates
// it, as (language, text) pairs: the language empty for English.
using Versions = QVector<QPair<QString, QString>>;

// Looks the key up in the text table and puts the English source first, then the translations in
// the order of the command line. A missing translation is only reported and left out, so readers
// of the output fall back to the unmarked English text; an unknown key or a line break in a
// translation ends the run.
Versions versions(const std::vector<Language>& languages, const char* key)
{
    int count = 0;
    const desktopentry::Text* texts = desktopentry::texts(&count);
    for (int i = 0; i < count; ++i) {
        if (qstrcmp(texts[i].key, key) != 0)
            continue;
        Versions result{{QString(), QString::fromUtf8(texts[i].source)}};
        for (const Language& language : languages) {
            // The translators are asked directly and never installed in the application, so
            // several languages can be read side by side. The English source is itself the lookup
            // key, together with the context; a text unknown to the .qm comes back empty.
            const QString text = language.translator->translate(desktopentry::kContext, texts[i].source);
            if (text.isEmpty()) {
                std::fprintf(stderr, "quillmark-make-desktop-files: no %s translation of \"%s\"\n",
                             qPrintable(language.code), texts[i].source);
                continue;
            }
            // In a desktop entry a value ends with its line, so the rest of a broken text would be
            // read as a line of its own. The check covers the texts that go only into XML as well.
            if (text.contains(QLatin1Char('\n')))
                fail(QStringLiteral("the %1 text of %2 has a line break").arg(language.code, QLatin1String(key)));
            result.append({language.code, text});
        }
        return result;
    }
    fail(QStringLiteral("no text %1 in the table").arg(QLatin1String(key)));
}

void save(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and puts it in place at commit(). A failed open or a
    // short write stops the chain before that, so an earlier file at the path keeps its contents.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
}

QByteArray desktopEntry(const std::vector<Language>& languages)
{
    QString out;
    QTextStream s(&out);
    s << "[Desktop Entry]\n"
      << "Type=Application\n";
    // These names serve both as keys of the text table and as keys of the desktop entry, so they
    // must be spelled alike in both. With a German translation, Name gives a line "Name=..."
    // followed by "Name[de]=...".
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        for (const auto& [code, text] : versions(languages, key)) {
            // A list's every item ends with a semicolon, in every language.
            if (qstrcmp(key, "Keywords") == 0 && !text.endsWith(QLatin1Char(';')))
                fail(QStringLiteral("the Keywords \"%1\" do not end with a semicolon").arg(text));
            s << key << (code.isEmpty() ? QString() : QStringLiteral("[%1]").arg(code)) << '=' << text << '\n';
        }
    }
    // %f stands for one file: the launcher puts the path of the opened scene there, or nothing
    // when the program is started from the menu.
    s << "Exec=quillmark --xdg-state %f\n"
      << "Icon=" << kId << '\n'
      << "Terminal=false\n"
      << "StartupNotify=true\n"
      // The toolkit names the window's class after the application's name.
      << "StartupWMClass=Quillmark\n"
      << "Categories=Education;Math;\n"
      << "MimeType=application/x-quillmark-scene;\n";
    s.flush();
    // The stream fills a QString, so the text is encoded only here, as the UTF-8 that desktop
    // entries call for.
    return out.toUtf8();
}

// Writes one sibling element for each version, the English one without a language and the others
// with xml:lang, such as "de". The xml prefix is predefined in XML and needs no declaration.
void writeTranslated(QXmlStreamWriter& xml, const QString& element, const Versions& texts)
{
    for (const auto& [code, text] : texts) {
        xml.writeStartElement(element);
        if (!code.isEmpty())
            xml.writeAttribute(QStringLiteral("xml:lang"), code);
        xml.writeCharacters(text);
        xml.writeEndElement();
    }
}

QByteArray mimeTypes(const std::vector<Language>& languages)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    // Called before any element is open, so the declaration lands on the next one, mime-info, and
    // covers everything inside it.
    xml.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    xml.writeStartElement(QStringLiteral("mime-info"));
    xml.writeStartElement(QStringLiteral("mime-type"));
    // The same type stands in the desktop entry's MimeType and in the metainfo's mediatype. All
    // three must change together, or scenes no longer lead to the program.
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("application/x-quillmark-scene"));
    writeTranslated(xml, QStringLiteral("comment"), versions(languages, "MimeComment"));
    // Makes a scene a kind of JSON, so programs that handle JSON can be offered for it too. An
    // empty element stays open for attributes until the next element is written, hence the
    // attribute call after it.
    xml.writeEmptyElement(QStringLiteral("sub-class-of"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("application/json"));
    xml.writeEmptyElement(QStringLiteral("icon"));
    // The type's name with its slash turned into a hyphen, as icon themes name the icons of file
    // types.
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("application-x-quillmark-scene"));
    xml.writeEmptyElement(QStringLiteral("glob"));
    xml.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.quillmark"));
    // Also closes mime-type and mime-info, which are still open here.
    xml.writeEndDocument();
    return out;
}

// The changelog's entries, newest first: (version, date).
QVector<QPair<QString, QDate>> releases(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(path));
    // An entry's first line, in the Debian form: "quillmark (1.4.0) unstable; urgency=low" gives
    // 1.4.0. The indented lines of changes cannot match, as the line must start with a non-space.
    const QRegularExpression heading(QStringLiteral("^\\S+ \\(([^)]+)\\) "));
    // An entry's last line: one space, two hyphens, the maintainer, and two spaces between the
    // closing angle bracket and the date.
    const QRegularExpression trailer(QStringLiteral("^ -- .*>  (.+)$"));
    QVector<QPair<QString, QDate>> result;
    // Holds the version between an entry's heading and its trailer and is empty outside an entry,
    // so a trailer counts only after a heading.
    QString version;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch h = heading.match(line);
        if (h.hasMatch()) {
            version = h.captured(1);
            continue;
        }
        const QRegularExpressionMatch t = trailer.match(line);
        if (t.hasMatch() && !version.isEmpty()) {
            const QDateTime when = QDateTime::fromString(t.captured(1).trimmed(), Qt::RFC2822Date);
            if (!when.isValid())
                fail(QStringLiteral("%1: the date of %2 is not RFC 2822: %3").arg(path, version, t.captured(1)));
            // The day is taken in UTC: an entry signed at 00:30 on the 1st with offset +0200 falls
            // at 22:30 the day before, and can so move to the previous month in the manual page.
            result.append({version, when.toUTC().date()});
            version.clear();
        }
    }
    // Guarantees callers at least one release; manualPage() takes the first without asking.
    if (result.isEmpty())
        fail(QStringLiteral("%1 has no entry").arg(path));
    return result;
}

// Copies the <description> element of the file at path into xml.
void copyDescription(QXmlStreamWriter& xml, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    QXmlStreamReader reader(&file);
    // The number of open elements from <description> inward, 0 outside it. For a description with
    // one paragraph it runs 1, 2, 1, 0.
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && (depth > 0 || reader.name() == QLatin1String("description")))
            ++depth;
        if (depth == 0)
            continue;
        // Whitespace between elements is dropped, as the writer indents by itself, and line breaks
        // within a text shrink to single spaces.
        if (reader.isCharacters()) {
            if (!reader.isWhitespace())
                xml.writeCharacters(reader.text().toString().simplified());
        } else {
            xml.writeCurrentToken(reader);
        }
        // Counted down only after the token is copied, so the closing tag of <description> is
        // written too. The rest of the file is not read.
        if (reader.isEndElement() && --depth == 0)
            return;
    }
    // Reached at the end of the file and also on malformed XML, since atEnd() is true after an
    // error; the reader's message then tells which.
    fail(QStringLiteral("%1: no <description> (%2)").arg(path, reader.errorString()));
}

QByteArray metainfo(const std::vector<Language>& languages, const QStringList& a)
{
    // The indexes follow the order of the usage line, with OUT_DIR as 0.
    const QString changelog = a[3], description = a[4], homepage = a[5], screenshot = a[6], screenshotUrl = a[7];
    QImageReader picture(screenshot);
    const QSize size = picture.size();
    if (!size.isValid())
        fail(QStringLiteral("cannot read the picture %1").arg(screenshot));

    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("component"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("desktop-application"));
    xml.writeTextElement(QStringLiteral("id"), kId);
    xml.writeTextElement(QStringLiteral("metadata_license"), QStringLiteral("CC0-1.0"));
    xml.writeTextElement(QStringLiteral("project_license"), QStringLiteral("GPL-3.0-or-later"));
    writeTranslated(xml, QStringLiteral("name"), versions(languages, "Name"));
    writeTranslated(xml, QStringLiteral("summary"), versions(languages, "Summary"));
    xml.writeTextElement(QStringLiteral("developer_name"), QStringLiteral("The Quillmark developers"));
    copyDescription(xml, description);
    xml.writeStartElement(QStringLiteral("launchable"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("desktop-id"));
    // Must equal the name under which main() saves the desktop entry.
    xml.writeCharacters(kId + QStringLiteral(".desktop"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("url"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("homepage"));
    xml.writeCharacters(homepage);
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("screenshots"));
    xml.writeStartElement(QStringLiteral("screenshot"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("default"));
    xml.writeStartElement(QStringLiteral("image"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("source"));
    xml.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
    xml.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
    xml.writeCharacters(screenshotUrl);
    xml.writeEndElement();
    // The image element is closed by now, so the captions become its siblings within the
    // screenshot.
    writeTranslated(xml, QStringLiteral("caption"), versions(languages, "Caption"));
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("provides"));
    xml.writeTextElement(QStringLiteral("binary"), QStringLiteral("quillmark"));
    xml.writeTextElement(QStringLiteral("mediatype"), QStringLiteral("application/x-quillmark-scene"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("categories"));
    xml.writeTextElement(QStringLiteral("category"), QStringLiteral("Education"));
    xml.writeTextElement(QStringLiteral("category"), QStringLiteral("Math"));
    xml.writeEndElement();
    // Left without children, the rating declares that there is no content to warn of.
    xml.writeEmptyElement(QStringLiteral("content_rating"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("oars-1.1"));
    xml.writeStartElement(QStringLiteral("releases"));
    // Keeps the changelog's order; nothing is sorted here.
    for (const auto& [version, date] : releases(changelog)) {
        xml.writeEmptyElement(QStringLiteral("release"));
        xml.writeAttribute(QStringLiteral("version"), version);
        xml.writeAttribute(QStringLiteral("date"), date.toString(Qt::ISODate));
    }
    xml.writeEndDocument();
    return out;
}

// The manual page: the template with the latest release's version and
// month, in English ("December 2026") whatever the build's locale.
QByteArray manualPage(const QString& templatePath, const QString& changelog)
{
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(templatePath));
    // Copies the pair, because the list that releases() returns is gone after this statement and a
    // reference into it would dangle.
    const auto [version, date] = releases(changelog).first();
    QString page = QString::fromUtf8(file.readAll());
    page.replace(QLatin1String("@VERSION@"), version);
    page.replace(QLatin1String("@DATE@"), QLocale::c().toString(date, QStringLiteral("MMMM yyyy")));
    return page.toUtf8();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Drops the program's name, so a[0] is OUT_DIR.
    const QStringList a = QCoreApplication::arguments().mid(1);
    if (a.size() != 9) {
        std::fputs("usage: quillmark-make-desktop-files OUT_DIR QM_DIR LANGUAGES CHANGELOG DESCRIPTION HOMEPAGE "
                   "SCREENSHOT SCREENSHOT_URL MANUAL_TEMPLATE\n",
                   stderr);
        return 2;
    }
    std::vector<Language> languages;
    // Empty parts are skipped, so "de;fr;" gives two languages and an empty list gives English
    // alone.
    for (const QString& code : a[2].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        Language language{code, std::make_unique<QTranslator>()};
        if (!language.translator->load(QStringLiteral("quillmark_") + code, a[1]))
            fail(QStringLiteral("no translation quillmark_%1.qm in %2").arg(code, a[1]));
        languages.push_back(std::move(language));
    }
    const QDir out(a[0]);
    // Each text is complete before save() opens its file, so a failure while building one leaves
    // that file as it was, though the files before it are already written. OUT_DIR must exist, as
    // it is not created here.
    save(out.filePath(kId + QStringLiteral(".desktop")), desktopEntry(languages));
    save(out.filePath(QStringLiteral("quillmark-mime.xml")), mimeTypes(languages));
    save(out.filePath(kId + QStringLiteral(".metainfo.xml")), metainfo(languages, a));
    save(out.filePath(QStringLiteral("quillmark.1")), manualPage(a[8], a[3]));
    return 0;
}
