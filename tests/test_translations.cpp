// The program in the language of the locale it starts in (CTest runs this
// once in each of C, de_DE, fr_FR and es_ES): the panel, the menus, the
// dialogs and the help speak it, the status messages stay in English,
// numbers a person reads follow the locale and numbers in files never do.
#include "support/panelstate.h"
#include "support/plotlabels.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "app/keytable.h"
#include "app/owncurvedialog.h"
#include "app/translations.h"
#include "geometry/formulaworker.h"
#include "geometry/readout.h"
#include "points/selectablething.h"

#include <QFile>
#include <QGLViewer/camera.h>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>
#include <QXmlStreamReader>

using qglviewer::Vec;

namespace {

// The language this run's locale asks for: "en" for C and English.
QString language()
{
    // QLocale::name() gives language and territory, so de_DE is cut to "de" and en_US would give
    // "en"; the C locale has no territory and is mapped by hand.
    const QString name = QLocale().name();
    return name == QLatin1String("C") ? QStringLiteral("en") : name.left(2);
}

// Titles come in menu bar order with their mnemonic ampersands kept, so value(0) is the first
// menu, or an empty string if the bar has none.
QStringList menuTitles(QMainWindow* window)
{
    QStringList titles;
    for (QAction* action : window->menuBar()->actions())
        titles << action->text();
    return titles;
}

} // namespace

// One process tests one locale. The expected texts stand in tables ordered en, de, fr, es, and
// language() picks the entry, so a new language needs an entry in each table and in both index
// lists.
class TranslationsTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void textsAreInTheLocalesLanguage_data();
    void textsAreInTheLocalesLanguage();
    void helpWindowSpeaksTheLocalesLanguage();
    void statusMessagesStayInEnglish();
    void numbersAPersonReadsFollowTheLocale();
    void filesDoNotFollowTheLocale();
    void plotLabelsReadWholeInTheLocale_data();
    void plotLabelsReadWholeInTheLocale();
};

// Qt Test runs this once, before the first init(), so the translations are in place before any
// test function looks up a text.
void TranslationsTest::initTestCase()
{
    const bool translated = translations::install(*qApp);
    qInfo("locale %s, language %s", qPrintable(QLocale().name()), qPrintable(language()));
    // Installing has to report true for de, fr and es and false for en, where the source texts are
    // used as they are.
    QCOMPARE(translated, language() != QLatin1String("en"));
}

void TranslationsTest::textsAreInTheLocalesLanguage_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QStringList>("expected"); // en, de, fr, es
    // The first column is either one of the words menu, ownCurveDialog, formulaHint and help,
    // which the test handles specially, or the object name of a group box or button in the form.
    // The accented literals are read as UTF-8, so this file has to stay in that encoding.
    QTest::newRow("group box") << "ButtonGroup1"
                               << QStringList{"Pick curve", "Kurve wählen", "Choix de la courbe", "Elegir curva"};
    // title() returns the text as it was set, so the doubled ampersand that Qt shows as a single
    // one has to be doubled in the table as well.
    QTest::newRow("group box with an ampersand")
        << "GroupBox3"
        << QStringList{"Osc Circle && Frenet", "Schmiegkreis && Frenet", "Cercle osc. && Frenet", "Círc. osculador && Frenet"};
    QTest::newRow("check box") << "CheckBox2" << QStringList{"Force 2D", "2D erzwingen", "Forcer la 2D", "Forzar 2D"};
    QTest::newRow("check box, shortened") << "CheckBox2_2"
                               << QStringList{"Draw Osc Circle", "Schmiegkreis zeigen", "Cercle osculateur", "Círculo osculador"};
    QTest::newRow("first menu") << "menu" << QStringList{"&File", "&Datei", "&Fichier", "&Archivo"};
    QTest::newRow("dialog") << "ownCurveDialog" << QStringList{"Own Curve", "Eigene Kurve", "Courbe personnelle", "Curva propia"};
    // Worked out away from the window, where the texts of the formulas
    // are looked up as the editor shows them.
    QTest::newRow("formula hint")
        << "formulaHint"
        << QStringList{"the natural logarithm is written log: write log(t), not ln(t)",
                       "der natürliche Logarithmus heißt log: schreiben Sie log(t), nicht ln(t)",
                       "le logarithme népérien s'écrit log : écrivez log(t), et non ln(t)",
                       "el logaritmo natural se escribe log: escriba log(t), no ln(t)"};
    QTest::newRow("help") << "help"
                          << QStringList{"General mouse manipulation", "Allgemeine Bedienung mit der Maus",
                                         "Utilisation générale de la souris", "Manejo general con el ratón"};
}

void TranslationsTest::textsAreInTheLocalesLanguage()
{
    QFETCH(QString, what);
    QFETCH(QStringList, expected);
    // indexOf gives -1 for a language outside the list; the check below stops the test before that
    // could be used to index expected.
    const int index = QStringList{"en", "de", "fr", "es"}.indexOf(language());
    QVERIFY2(index >= 0, qPrintable(language()));
    // Stays empty when no widget has the name asked for, so a renamed widget shows up as a failed
    // comparison.
    QString text;
    if (what == QLatin1String("menu"))
        text = menuTitles(window).value(0);
    else if (what == QLatin1String("ownCurveDialog"))
        text = window->ownCurveEditor()->windowTitle();
    else if (what == QLatin1String("formulaHint")) {
        // The formula has to be refused: the hint is the message of the fault that compile() fills
        // in.
        geometry::FormulaFault fault;
        const geometry::FormulaSpec spec{QStringLiteral("ln(t)"), QStringLiteral("t"), QStringLiteral("0")};
        QVERIFY(!geometry::FormulaWorker::instance()->compile(spec, Vec(), Vec(1, 0, 0), &fault));
        text = fault.message;
    } else if (what == QLatin1String("help"))
        text = viewer->helpString().contains(expected[index]) ? expected[index] : viewer->helpString().left(200);
    else if (auto* box = form->findChild<QGroupBox*>(what))
        text = box->title();
    else if (auto* button = form->findChild<QAbstractButton*>(what))
        text = button->text();
    // For the help, text is the expected phrase itself when the help contains it, and otherwise
    // the first 200 characters, so that a failure shows what was found.
    QCOMPARE(text, expected[index]);
}

void TranslationsTest::helpWindowSpeaksTheLocalesLanguage()
{
    const int index = QStringList{"en", "de", "fr", "es"}.indexOf(language());
    QVERIFY2(index >= 0, qPrintable(language()));
    // One row for each language, in the order of the index list, and in each row the tabs from
    // left to right. The comparison therefore fixes the order of the tabs as well as their names
    // and mnemonics.
    const QStringList pages[] = {{"&Help", "&Keyboard", "&Mouse", "&About"},
                                 {"&Hilfe", "&Tastatur", "&Maus", "Ü&ber"},
                                 {"&Aide", "&Clavier", "&Souris", "À &propos"},
                                 {"A&yuda", "&Teclado", "&Ratón", "A&cerca de"}};
    const QString mouse[] = {"Drag with the left button", "Mit der linken Taste ziehen", "Glisser avec le bouton gauche",
                             "Arrastrar con el botón izquierdo"};
    // Help > Keyboard and Mouse opens the window on its Keyboard page,
    // whatever the page is called.
    window->keyboardAndMouseAction->trigger();
    QTabWidget* help = viewer->helpWindow();
    QVERIFY(help != nullptr && help->isVisible());
    QStringList names;
    for (int i = 0; i < help->count(); ++i)
        names << help->tabText(i);
    QCOMPARE(names, pages[index]);
    // The enumerator's value serves as the tab's index, here and in pageText, so HelpPage and the
    // order of the tabs have to agree.
    QCOMPARE(help->currentIndex(), int(JViewer::HelpPage::Keyboard));
    // A page that is not a QTextEdit gives an empty string. The plain text is searched, so markup
    // inside a phrase does not hide it.
    auto pageText = [help](JViewer::HelpPage page) {
        auto* text = qobject_cast<QTextEdit*>(help->widget(int(page)));
        return text != nullptr ? text->toPlainText() : QString();
    };
    // Taken from the key table at run time, not from a list of translations: the page has to show
    // the description the table gives in this locale.
    const QString firstKey = keytable::entries().first().description;
    QVERIFY2(pageText(JViewer::HelpPage::Keyboard).contains(firstKey), qPrintable(firstKey));
    QVERIFY2(pageText(JViewer::HelpPage::Mouse).contains(mouse[index]), qPrintable(pageText(JViewer::HelpPage::Mouse).left(300)));
    help->close();
}

void TranslationsTest::statusMessagesStayInEnglish()
{
    // Position 100 is alpha 0.5, at 0.005 a step. The message keeps its decimal point even where
    // the locale writes a comma.
    form->Slider1->setValue(100);
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("Change Alpha : 0.5"));
    form->CheckBox7->click();
    QCOMPARE(form->TextLabel1->text(), QStringLiteral("S_ToggleCalculateRadius"));
}

void TranslationsTest::numbersAPersonReadsFollowTheLocale()
{
    const QString point = QLocale().decimalPoint();
    // Makes sure that the locale really has the sign expected of it; without this the checks below
    // could pass in a run that never left the C locale.
    QCOMPARE(point, language() == QLatin1String("en") ? QStringLiteral(".") : QStringLiteral(","));
    // The readout as the view paints it: t = 0.500 reads 0,500 in German.
    form->Slider1->setValue(100);
    // Joined with line breaks, so one search covers all lines and digits of neighbouring lines
    // cannot run together.
    const QString readout = geometry::readoutLines(viewer->localGeometryAt(viewer->alpha)).join(QLatin1Char('\n'));
    QVERIFY2(readout.contains(QStringLiteral("t = 0") + point + QStringLiteral("500")), qPrintable(readout));
    // No number may use the other sign: 0.5 fails in German and 0,5 in English. Two numbers listed
    // as "1, 2" pass because of the space.
    QVERIFY2(!readout.contains(QRegularExpression(point == QLatin1String(",") ? QStringLiteral("\\d\\.\\d")
                                                                               : QStringLiteral("\\d,\\d"))),
             qPrintable(readout));
    // Tooltips.
    QVERIFY2(form->Slider3->toolTip().contains(QStringLiteral("0") + point + QStringLiteral("2")), qPrintable(form->Slider3->toolTip()));
    QVERIFY2(form->Slider1->toolTip().contains(QStringLiteral("0") + point + QStringLiteral("005")), qPrintable(form->Slider1->toolTip()));
}

void TranslationsTest::filesDoNotFollowTheLocale()
{
    // A scene with fractions in every kind of field, saved in this locale.
    viewer->controlPoints[0]->pointFrame.setPosition(Vec(0.125, -0.25, 0.5));
    form->RadioButton3_2->click();
    form->Slider3->setValue(15);
    form->Slider1->setValue(77);
    viewer->camera()->setPosition(Vec(0.25, 0.5, 2.75));
    // The panel's state and the picture are taken before saving; they are what the scene opened
    // again at the end has to reproduce.
    const QString state = testsupport::panelState(form, viewer);
    const QImage picture = viewer->grabFramebuffer();
    QString why;
    QVERIFY2(window->saveScene(QStringLiteral("here.quillmark"), &why), qPrintable(why));
    QFile file(QStringLiteral("here.quillmark"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Parsing alone would not find a decimal comma, since [0,5] is valid JSON with two numbers.
    // The pattern wants a digit on both sides of the comma, so the file also has to put white
    // space between the numbers of a list.
    QVERIFY2(!QString::fromUtf8(bytes).contains(QRegularExpression(QStringLiteral("\\d,\\d"))), bytes.constData());
    QVERIFY(QJsonDocument::fromJson(bytes).isObject());

    // The library's state file, written as the window closes.
    window->close();
    // Called by hand to end this window's life in the middle of the test. The init() further down
    // pairs with it, so that the cleanup() Qt Test runs after the test has a window to work on
    // again.
    cleanup();
    QFile state_file(QStringLiteral("StateFile.xml"));
    QVERIFY(state_file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&state_file);
    int numbers = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            const QString value = attribute.value().toString();
            // Anchored at the start, so it catches a value that begins as a number with a decimal
            // comma, such as -0,25, and leaves commas further on in a text alone.
            QVERIFY2(!value.contains(QRegularExpression(QStringLiteral("^-?\\d+,\\d"))), qPrintable(value));
            // Adds one for each attribute with a point in it. Without the count, a file holding no
            // fractions would pass the comma check and prove nothing.
            numbers += value.contains(QLatin1Char('.'));
        }
    }
    // atEnd() is also true after a parse error, so only this tells a file read to its end from one
    // that broke off.
    QVERIFY(!xml.hasError());
    QVERIFY(numbers > 3);

    // The same scene opened in the C locale.
    const QLocale here;
    // The default has to change before init(), so that the new window is built in the C locale as
    // well as the file read in it.
    QLocale::setDefault(QLocale::c());
    init();
    const bool opened = window->openScene(QStringLiteral("here.quillmark"), &why);
    // Put back before the result is checked: a failing QVERIFY2 returns at once and would leave
    // the C locale to the tests that follow. The state and the picture are then compared under the
    // same default they were first taken in.
    QLocale::setDefault(here);
    QVERIFY2(opened, qPrintable(why));
    QCOMPARE(testsupport::panelState(form, viewer), state);
    QVERIFY((viewer->controlPoints[0]->worldPosition() - Vec(0.125, -0.25, 0.5)).norm() < 1e-12);
    QCOMPARE(viewer->grabFramebuffer(), picture);
}

void TranslationsTest::plotLabelsReadWholeInTheLocale_data()
{
    QTest::addColumn<QSize>("size"); // empty: docked as the window places it
    // A default QSize is -1 by -1, which isValid() rejects, so the plot stays docked. QSize(0, 0)
    // would count as valid and float it.
    QTest::newRow("docked") << QSize();
    QTest::newRow("smallest") << QSize(100, 100);
    QTest::newRow("wide") << QSize(1000, 500);
}

void TranslationsTest::plotLabelsReadWholeInTheLocale()
{
    QFETCH(QSize, size);
    form->RadioButton3_2->click(); // the helix: torsion below zero
    window->plotAction->trigger();
    CurvaturePlot* plot = window->plot();
    if (size.isValid())
        testsupport::floatPlot(plot, size);
    // The plot refreshes from the event loop, which QTRY_VERIFY keeps running while it waits;
    // before the first refresh there may be no labels to examine.
    QTRY_VERIFY(plot->refreshCount() > 0);
    // The legend's texts are this language's, and longer than English.
    QTRY_VERIFY2(testsupport::plotLabelProblems(plot).isEmpty(),
                 qPrintable(testsupport::plotLabelProblems(plot).join(QLatin1Char('\n'))));
    // t's labels are fractions, written with this locale's decimal sign.
    const QString point = QLocale().decimalPoint();
    const QString other = point == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    // Counts the numbers written with a decimal sign: 0,5 counts in German, 1 does not. Texts that
    // do not parse as numbers in this locale, such as words, are passed over, and the final check
    // makes sure that some fraction was seen.
    int fractions = 0;
    for (const testsupport::ChartText& text : testsupport::chartTexts(plot->curvatureView)) {
        bool number = false;
        QLocale().toDouble(text.text, &number);
        if (!number)
            continue;
        fractions += text.text.contains(point) ? 1 : 0;
        QVERIFY2(!text.text.contains(other), qPrintable(text.text));
    }
    QVERIFY(fractions > 0);
}

QUILLMARK_GUI_TEST_MAIN(TranslationsTest)
#include "test_translations.moc"
