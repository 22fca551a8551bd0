// Vector figures of the view, read back by the programs a lecturer's
// figure meets: Qt's SVG renderer, poppler, Ghostscript, pdflatex. Each
// format's file must parse, show what the view shows, keep its texts as
// text, and leave the view and OpenGL as they were.
#include "support/glprobe.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "app/savepicture.h"
#include "geometry/ramp.h"

#include <QCheckBox>
#include <QGLViewer/camera.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSet>
#include <QSvgRenderer>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(VectorFormat)

namespace {

const QSize kPage(480, 320);
// The osculating circle's colour.
const geometry::Rgb kCircleRed{0.8f, 0.2f, 0.2f};

// Runs program with arguments in folder; its exit status, -1 when it did
// not finish, and all it wrote in output.
int runTool(const QString& program, const QStringList& arguments, const QString& folder, QString* output = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (output != nullptr)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The tool's path, or empty where it is not installed.
QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

QImage svgRaster(const QByteArray& svg, const QSize& size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// A PDF's first page a point to a pixel: PostScript's points (72 to the
// inch), or TeX's (72.27), in which a TikZ figure is measured.
QImage pdfRaster(const QString& pdf, const QString& folder, const char* dotsPerInch = "72")
{
    if (runTool(tool("pdftoppm"), {"-r", dotsPerInch, "-png", "-singlefile", pdf, "page"}, folder) != 0)
        return {};
    return QImage(QDir(folder).filePath(QStringLiteral("page.png")));
}

// Pixels of image within 0.1 of colour on each channel.
int pixelsOf(const QImage& image, const geometry::Rgb& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            n += std::abs(c.redF() - colour.r) < 0.1 && std::abs(c.greenF() - colour.g) < 0.1
                         && std::abs(c.blueF() - colour.b) < 0.1
                     ? 1
                     : 0;
        }
    return n;
}

// An SVG's elements in order, each with its attributes and, for a text
// element, its text; *wellFormed false where it does not parse as XML.
struct SvgElement {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;

    double number(const char* attribute) const { return attributes.value(QLatin1String(attribute)).toDouble(); }
    QString value(const char* attribute) const { return attributes.value(QLatin1String(attribute)).toString(); }
};

QVector<SvgElement> svgElements(const QByteArray& svg, bool* wellFormed = nullptr)
{
    QVector<SvgElement> elements;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        SvgElement element{reader.name().toString(), reader.attributes(), {}};
        if (element.name == QLatin1String("text"))
            element.text = reader.readElementText();
        elements << element;
    }
    if (wellFormed != nullptr)
        *wellFormed = !reader.hasError();
    return elements;
}

QStringList svgTexts(const QByteArray& svg)
{
    QStringList texts;
    for (const SvgElement& element : svgElements(svg))
        if (element.name == QLatin1String("text"))
            texts << element.text;
    return texts;
}

bool isBackground(QRgb pixel)
{
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

} // namespace

class FiguresTest : public testsupport::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void textsForEachFormat_data();
    void textsForEachFormat();
    void eachFormatReadsBack_data();
    void eachFormatReadsBack();
    void theSvgLooksLikeThePicture_data();
    void theSvgLooksLikeThePicture();
    void planesKeepTheirOpacityWhereThePageCutsThem();
    void textsStayText();
    void readoutCanBeLeftOut();
    void lectureLinesStayThick();
    void viewAndOpenGLAsBefore();
    void rebuiltCurveIsDashed();
    void theGridKeepsItsColour();
    void anEmptyViewIsAnEmptyPage();
    void heaviestSceneStaysSmall();
    void savedFromTheDialog();

private:
    QTemporaryDir folder;
    QByteArray figure(VectorFormat format, bool withReadout = false);
    // Where the page's camera shows a point.
    qglviewer::Vec onPage(const qglviewer::Vec& point) const;
};

void FiguresTest::init()
{
    WindowFixture::init();
    if (QTest::currentTestFailed())
        return;
    // The helix, its Frenet base and its circle, the cursor a third along.
    form->RadioButton3_2->click();
    form->CheckBox3->click();
    form->Slider1->setValue(30);
}

QByteArray FiguresTest::figure(VectorFormat format, bool withReadout)
{
    QString why;
    const QByteArray bytes = viewer->renderVectorPicture(kPage, format, true, withReadout, &why);
    if (bytes.isEmpty())
        qWarning("no figure: %s", qPrintable(why));
    return bytes;
}

qglviewer::Vec FiguresTest::onPage(const qglviewer::Vec& point) const
{
    qglviewer::Camera page(*viewer->camera());
    page.setScreenWidthAndHeight(kPage.width(), kPage.height());
    return page.projectedCoordinatesOf(point);
}

void FiguresTest::textsForEachFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QByteArray>("latex");
    // The pieces for EPS and for PDF: each its column, ":", its bytes,
    // those in the Symbol font in [ ], "|" between them.
    QTest::addColumn<QByteArray>("eps");
    QTest::addColumn<QByteArray>("pdf");
    QTest::newRow("plain") << "T tangent" << QByteArray("T tangent") << QByteArray("T tangent")
                           << QByteArray("0:T tangent") << QByteArray("0:T tangent");
    QTest::newRow("markup") << "a<b & c>\"d\"" << QByteArray("a&lt;b &amp; c&gt;&quot;d&quot;")
                            << QByteArray("a\\textless{}b \\& c\\textgreater{}\\textquotedbl{}d\\textquotedbl{}")
                            << QByteArray("0:a<b & c>\"d\"") << QByteArray("0:a<b & c>\"d\"");
    QTest::newRow("latex specials") << "50% of #1_x^2 {$} \\ ~" << QByteArray("50% of #1_x^2 {$} \\ ~")
                                    << QByteArray("50\\% of \\#1\\_x\\textasciicircum{}2 \\{\\$\\} \\textbackslash{} "
                                                  "\\textasciitilde{}")
                                    << QByteArray("0:50% of #1_x^2 {$} \\ ~") << QByteArray("0:50% of #1_x^2 {$} \\ ~");
    // The acceleration's key row: two primes, not a closing quote.
    QTest::newRow("primes") << "r'' acceleration" << QByteArray("r&#39;&#39; acceleration")
                            << QByteArray("r\\textquotesingle{}\\textquotesingle{} acceleration")
                            << QByteArray("0:r'' acceleration") << QByteArray("0:r'' acceleration");
    QTest::newRow("greek") << QString::fromUtf8("κ 1/κ τ") << QByteArray("κ 1/κ τ")
                           << QByteArray("\\ensuremath{\\kappa} 1/\\ensuremath{\\kappa} \\ensuremath{\\tau}")
                           << QByteArray("0:[k]|1: 1/|4:[k]|5: |6:[t]") << QByteArray("0:[k]|1: 1/|4:[k]|5: |6:[t]");
    // Latin-1 has the times sign, a PDF's Mac letters have not.
    QTest::newRow("times") << QString::fromUtf8("x 0.1 × ±") << QByteArray("x 0.1 × ±")
                           << QByteArray("x 0.1 \\ensuremath{\\times} \\ensuremath{\\pm}")
                           << QByteArray("0:x 0.1 \xd7 \xb1") << QByteArray("0:x 0.1 |6:[\xb4]|7: \xb1");
    QTest::newRow("columns") << "a   b" << QByteArray("a \xc2\xa0\xc2\xa0" "b") << QByteArray("a ~~b")
                             << QByteArray("0:a   b") << QByteArray("0:a   b");
    QTest::newRow("accents") << QString::fromUtf8("Schmiegkreis für à ñ ß") << QByteArray("Schmiegkreis für à ñ ß")
                             << QByteArray("Schmiegkreis f\\\"{u}r \\`{a} \\~{n} {\\ss}")
                             << QByteArray("0:Schmiegkreis f\xfcr \xe0 \xf1 \xdf")
                             << QByteArray("0:Schmiegkreis f\xfcr \xe0 \xf1 \xdf");
    // What no table knows: a question mark, where pdflatex would stop.
    QTest::newRow("unknown") << QString::fromUtf8("↺ ok") << QByteArray("↺ ok") << QByteArray("? ok")
                             << QByteArray("0:? ok") << QByteArray("0:? ok");
    QTest::newRow("control characters") << QStringLiteral("a\nb\x01") << QByteArray("a b ") << QByteArray("a b ")
                                        << QByteArray("0:a b ") << QByteArray("0:a b ");
}

void FiguresTest::textsForEachFormat()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, svg);
    QFETCH(QByteArray, latex);
    QFETCH(QByteArray, eps);
    QFETCH(QByteArray, pdf);
    QCOMPARE(vectorpicture::svgText(text), svg);
    QCOMPARE(vectorpicture::latexText(text), latex);
    for (const bool macRoman : {false, true}) {
        QByteArray pieces;
        for (const vectorpicture::Piece& piece : vectorpicture::standardFontPieces(text, macRoman)) {
            if (!pieces.isEmpty())
                pieces += '|';
            pieces += QByteArray::number(piece.column) + ':' + (piece.symbol ? '[' + piece.bytes + ']' : piece.bytes);
        }
        QCOMPARE(pieces, macRoman ? pdf : eps);
    }
}

void FiguresTest::eachFormatReadsBack_data()
{
    QTest::addColumn<VectorFormat>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("svg") << VectorFormat::Svg << "figure.svg";
    QTest::newRow("pdf") << VectorFormat::Pdf << "figure.pdf";
    QTest::newRow("eps") << VectorFormat::Eps << "figure.eps";
    QTest::newRow("tikz") << VectorFormat::Tikz << "figure.tikz";
}

void FiguresTest::eachFormatReadsBack()
{
    QFETCH(VectorFormat, format);
    QFETCH(QString, name);
    // With the readout, whose texts a reader must take too.
    viewer->setReadoutShown(true);
    const QByteArray bytes = figure(format, true);
    QVERIFY(!bytes.isEmpty());
    QTemporaryDir here;
    QFile file(QDir(here.path()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QImage raster;
    QString said;
    switch (format) {
    case VectorFormat::Svg: {
        bool wellFormed = false;
        svgElements(bytes, &wellFormed);
        QVERIFY(wellFormed);
        QVERIFY(QSvgRenderer(bytes).isValid());
        raster = svgRaster(bytes, kPage);
        break;
    }
    case VectorFormat::Pdf: {
        if (tool("pdfinfo").isEmpty())
            QSKIP("pdfinfo is missing (Debian package poppler-utils)");
        QCOMPARE(runTool(tool("pdfinfo"), {name}, here.path(), &said), 0);
        QVERIFY2(said.contains(QRegularExpression(QStringLiteral("Page size: +480 x 320 pts"))), qPrintable(said));
        raster = pdfRaster(name, here.path());
        break;
    }
    case VectorFormat::Eps: {
        if (tool("gs").isEmpty())
            QSKIP("gs is missing (Debian package ghostscript)");
        QCOMPARE(runTool(tool("gs"), {"-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=nullpage", name}, here.path(), &said), 0);
        // Every font it names is one Ghostscript has or the file defines.
        QVERIFY2(!said.contains(QStringLiteral("Error")) && !said.contains(QStringLiteral("Can't find")), qPrintable(said));
        QCOMPARE(runTool(tool("gs"), {"-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-dEPSCrop", "-sDEVICE=png16m", "-r72",
                                      "-sOutputFile=page.png", name},
                         here.path()),
                 0);
        raster = QImage(QDir(here.path()).filePath(QStringLiteral("page.png")));
        break;
    }
    case VectorFormat::Tikz: {
        if (tool("pdflatex").isEmpty()) {
            // Without LaTeX: at least the paths a figure is drawn with.
            QVERIFY(bytes.startsWith("\n% Title: Quillmark") || bytes.contains("\\begin{pgfpicture}"));
            QVERIFY(bytes.count("\\pgfusepath{stroke}") > 100);
            QSKIP("pdflatex is missing (Debian packages texlive-latex-base, texlive-pictures)");
        }
        // \input in a document that loads tikz, on a page of the figure's
        // size; the log, where it compiled.
        QFile document(QDir(here.path()).filePath(QStringLiteral("document.tex")));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.write("\\documentclass{article}\\usepackage{tikz}\\pagestyle{empty}\n"
                       "\\paperwidth=480pt \\paperheight=320pt \\hoffset=-1in \\voffset=-1in\n"
                       "\\oddsidemargin=0pt \\topmargin=0pt \\headheight=0pt \\headsep=0pt \\parindent=0pt\n"
                       "\\textwidth=2000pt \\textheight=2000pt \\topskip=0pt\n"
                       "\\begin{document}\\input{figure.tikz}\\end{document}\n");
        document.close();
        auto compiled = [&](const QString& job) {
            const int status = runTool(tool("pdflatex"),
                                       {"-interaction=nonstopmode", "-halt-on-error", "-jobname=" + job, "document.tex"},
                                       here.path(), &said);
            QFile log(QDir(here.path()).filePath(job + QStringLiteral(".log")));
            return status == 0 && log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        };
        QVERIFY2(!compiled(QStringLiteral("document")).isEmpty(), qPrintable(said.right(2000)));
        // Every text in a size its font comes in, on a page for a narrow
        // column too: a size LaTeX would replace with another would set the
        // words over one another.
        {
            QString why;
            QFile small(QDir(here.path()).filePath(QStringLiteral("figure.tikz")));
            const QByteArray column = viewer->renderVectorPicture(QSize(240, 160), format, true, true, &why);
            QVERIFY(small.open(QIODevice::WriteOnly) && small.write(column) == column.size());
            small.close();
            const QByteArray logged = compiled(QStringLiteral("column"));
            QVERIFY2(!logged.isEmpty(), qPrintable(said.right(2000)));
            QVERIFY2(!logged.contains("not available"),
                     logged.mid(logged.indexOf("not available") - 200, 400).constData());
        }
        raster = pdfRaster(QStringLiteral("document.pdf"), here.path(), "72.27");
        break;
    }
    }
    // The page's size, to the pixel where TeX's points round.
    QVERIFY2(std::abs(raster.width() - kPage.width()) <= 1 && std::abs(raster.height() - kPage.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(raster.width()).arg(raster.height())));
    // The ramp's two ends and the osculating circle's red.
    const int blue = pixelsOf(raster, geometry::rampColor(0.02f, true));
    const int yellow = pixelsOf(raster, geometry::rampColor(0.97f, true));
    const int red = pixelsOf(raster, kCircleRed);
    QVERIFY2(blue > 20 && yellow > 20 && red > 50, qPrintable(QStringLiteral("%1 %2 %3").arg(blue).arg(yellow).arg(red)));
}

void FiguresTest::theSvgLooksLikeThePicture_data()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("as it is") << "as it is";
    // The curve seen through the translucent planes, which must hide
    // nothing.
    QTest::newRow("planes") << "planes";
    // The ribbon, lit, reaching past the page's edges, where the renderer
    // makes new corners of its triangles.
    QTest::newRow("ribbon cut by the page") << "cut";
    // A plane curve's two ribbons, which lie on one another where its
    // normal has not turned over: the Frenet ribbon shows there.
    QTest::newRow("both ribbons") << "ribbons";
    // The grid, which a figure draws in pieces: where the library draws it.
    QTest::newRow("grid") << "grid";
}

void FiguresTest::theSvgLooksLikeThePicture()
{
    QFETCH(QString, view);
    const bool planes = view == QLatin1String("planes");
    viewer->setReadoutShown(false);
    if (view == QLatin1String("cut")) {
        form->Slider4_2->setValue(20);
        form->Slider4->setValue(20);
        viewer->camera()->fitSphere(viewer->cursorGeometry().estimate.point, 0.05);
    }
    viewer->setGridIsDrawn(view == QLatin1String("grid"));
    if (view == QLatin1String("ribbons")) {
        form->RadioButton1->click();
        form->Slider4_2->setValue(20);
        form->Slider4->setValue(10);
        viewer->setMinimisingRibbonShown(true);
    }
    const QImage bare = viewer->renderPicture(kPage, true, false).convertToFormat(QImage::Format_RGB32);
    viewer->setTrihedronPartShown(JViewer::TrihedronPart::Planes, planes);
    const QImage picture = viewer->renderPicture(kPage, true, false).convertToFormat(QImage::Format_RGB32);
    const QImage raster = svgRaster(figure(VectorFormat::Svg), kPage);
    QVERIFY(!picture.isNull() && !raster.isNull());
    // Of the picture's drawn pixels (with the planes: those the planes
    // cover, where the curve shows through them), how many the figure
    // draws within 2 px in much the same colour; the grid's lines, thinner
    // than a pixel on this page, which a reader of SVG smooths paler, in
    // any colour.
    const bool thin = view == QLatin1String("grid");
    auto alike = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
               && std::abs(qBlue(a) - qBlue(b)) < 40;
    };
    int drawn = 0;
    int matched = 0;
    for (int y = 0; y < kPage.height(); ++y)
        for (int x = 0; x < kPage.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (planes ? pixel == bare.pixel(x, y) : isBackground(pixel))
                continue;
            ++drawn;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = raster.rect().contains(x + dx, y + dy)
                           && (thin ? !isBackground(raster.pixel(x + dx, y + dy))
                                    : alike(raster.pixel(x + dx, y + dy), pixel));
            matched += near ? 1 : 0;
        }
    qInfo("%d of %d drawn pixels matched", matched, drawn);
    QVERIFY(drawn > 1000);
    QVERIFY2(matched >= 0.95 * drawn, qPrintable(QStringLiteral("%1 of %2").arg(matched).arg(drawn)));
}

void FiguresTest::planesKeepTheirOpacityWhereThePageCutsThem()
{
    viewer->setTrihedronPartShown(JViewer::TrihedronPart::Planes, true);
    // So near the cursor that the planes reach past the page's edges.
    viewer->camera()->fitSphere(viewer->cursorGeometry().estimate.point, 0.02);
    QSet<QString> opacities;
    for (const SvgElement& element : svgElements(figure(VectorFormat::Svg)))
        if (element.attributes.hasAttribute(QLatin1String("fill-opacity")))
            opacities.insert(element.value("fill-opacity"));
    QCOMPARE(opacities, QSet<QString>{QStringLiteral("0.3")});
}

void FiguresTest::textsStayText()
{
    const int before = viewer->width();
    window->setLectureView(true);
    QTRY_VERIFY(viewer->width() > before + 200);
    viewer->setReadoutShown(true);
    const QVector<SvgElement> elements = svgElements(figure(VectorFormat::Svg, true));
    QStringList texts;
    QPointF at(-1.0, -1.0); // where T starts
    for (const SvgElement& element : elements) {
        if (element.name != QLatin1String("text"))
            continue;
        texts << element.text;
        if (element.text == QLatin1String("T"))
            at = QPointF(element.number("x"), element.number("y"));
    }
    for (const char* name : {"T", "N", "B"})
        QVERIFY2(texts.contains(QLatin1String(name)), qPrintable(texts.join(QLatin1Char('|'))));
    // T at the tangent's tip, as the page's camera sees it: the page is
    // not the view's size.
    const geometry::FrenetBase& base = viewer->cursorGeometry().estimate;
    const qglviewer::Vec tip
        = onPage(base.point + base.tangent / viewer->presentation().arrowDivisor * 1.15);
    QVERIFY2(std::abs(at.x() - tip.x) < 20.0 && std::abs(at.y() - tip.y) < 20.0,
             qPrintable(QStringLiteral("T at %1, %2; the tip at %3, %4").arg(at.x()).arg(at.y()).arg(tip.x).arg(tip.y)));
    QVERIFY(texts.contains(QStringLiteral("osculating circle")));
    // The readout's lines, their Greek letters among them.
    QVERIFY(texts.contains(QString::fromUtf8("κ")));
    // In TikZ as nodes, which LaTeX sets in the document's font.
    const QByteArray tikz = figure(VectorFormat::Tikz, true);
    QVERIFY(tikz.contains("\\pgfnode{rectangle}{base west}{\\textcolor"));
    QVERIFY(!tikz.contains("{south west}"));
    QVERIFY(tikz.contains("\\selectfont\\frenchspacing\\textbf{T}}"));
    QVERIFY(tikz.contains("\\texttt{\\ensuremath{\\kappa}}"));
    // In a PDF as text its reader finds.
    if (tool("pdftotext").isEmpty())
        QSKIP("pdftotext is missing (Debian package poppler-utils)");
    QTemporaryDir here;
    QFile pdf(QDir(here.path()).filePath(QStringLiteral("figure.pdf")));
    const QByteArray bytes = figure(VectorFormat::Pdf, true);
    QVERIFY(pdf.open(QIODevice::WriteOnly) && pdf.write(bytes) == bytes.size());
    pdf.close();
    QString said;
    QCOMPARE(runTool(tool("pdftotext"), {"figure.pdf", "-"}, here.path(), &said), 0);
    QVERIFY2(said.contains(QStringLiteral("osculating circle")) && said.contains(QStringLiteral("estimate")),
             qPrintable(said));
    // Its Greek letters as Greek letters, from the Symbol font's own.
    QVERIFY2(said.contains(QString::fromUtf8("κ")) && said.contains(QString::fromUtf8("τ")), qPrintable(said));
}

void FiguresTest::readoutCanBeLeftOut()
{
    viewer->setReadoutShown(true);
    const QStringList with = svgTexts(figure(VectorFormat::Svg, true));
    QVERIFY(!with.filter(QStringLiteral("estimate")).isEmpty());
    const QStringList without = svgTexts(figure(VectorFormat::Svg, false));
    QVERIFY2(without.isEmpty(), qPrintable(without.join(QLatin1Char('|'))));
    // A picture too: the card's corner is the view's background there.
    const QImage picture = viewer->renderPicture(kPage, true, false);
    QVERIFY(isBackground(picture.pixel(20, 20)));
    QVERIFY(!isBackground(viewer->renderPicture(kPage, true, true).pixel(20, 20)));
}

void FiguresTest::lectureLinesStayThick()
{
    // The curve's strokes as wide as the picture's lines: the view's width
    // times the page's scale.
    const auto widest = [this] {
        double widest = 0.0;
        for (const SvgElement& element : svgElements(figure(VectorFormat::Svg)))
            widest = std::max(widest, element.number("stroke-width"));
        return widest;
    };
    const double scale = double(kPage.height()) / viewer->height();
    QVERIFY(std::abs(widest() - viewer->presentation().lineWidth * scale) < 0.01);
    window->setLectureView(true);
    QTRY_VERIFY(viewer->presentation().labels);
    const double lecture = double(kPage.height()) / viewer->height();
    QVERIFY2(std::abs(widest() - JViewer::lecturePresentation().lineWidth * lecture) < 0.01,
             qPrintable(QString::number(widest())));
}

void FiguresTest::viewAndOpenGLAsBefore()
{
    viewer->setTrihedronPartShown(JViewer::TrihedronPart::Planes, true);
    viewer->setRoundTripShown(true);
    const QImage before = viewer->grabFramebuffer();
    for (VectorFormat format : {VectorFormat::Svg, VectorFormat::Pdf, VectorFormat::Eps, VectorFormat::Tikz})
        QVERIFY(!figure(format, true).isEmpty());
    QCOMPARE(viewer->grabFramebuffer(), before);
    QCOMPARE(glprobe::checkPass(viewer), QString());
    viewer->makeCurrent();
    const glprobe::State state = glprobe::state();
    viewer->doneCurrent();
    QCOMPARE(state.error, 0u);
    QCOMPARE(state.attributeDepth, 0);
    // Too large a page is refused with a reason, and nothing is drawn.
    QString why;
    QVERIFY(viewer->renderVectorPicture(QSize(JViewer::kLargestPictureSide + 1, 10), VectorFormat::Svg, true, true, &why)
                .isEmpty());
    QVERIFY(!why.isEmpty());
}

void FiguresTest::rebuiltCurveIsDashed()
{
    // Drawn along about half its length, in pieces, as the screen's dashes
    // show it, and nothing dashed by gl2ps.
    viewer->setRoundTripShown(true);
    QTRY_VERIFY(viewer->curveRoundTrip().done);
    const QByteArray svg = figure(VectorFormat::Svg, true);
    const QString magenta
        = QColor::fromRgbF(JViewer::kRoundTripColour[0], JViewer::kRoundTripColour[1], JViewer::kRoundTripColour[2])
              .name();
    double drawn = 0.0;
    int pieces = 0;
    for (const SvgElement& element : svgElements(svg)) {
        if (element.value("stroke") != magenta)
            continue;
        QPointF last(-1, -1);
        for (const QString& pair : element.value("points").split(QLatin1Char(' '))) {
            const QPointF p(pair.section(QLatin1Char(','), 0, 0).toDouble(), pair.section(QLatin1Char(','), 1, 1).toDouble());
            if (last.x() >= 0)
                drawn += QLineF(last, p).length();
            last = p;
        }
        ++pieces;
    }
    double whole = 0.0;
    const std::vector<qglviewer::Vec>& rebuilt = viewer->curveRoundTrip().rebuilt;
    for (std::size_t i = 1; i < rebuilt.size(); ++i) {
        const qglviewer::Vec a = onPage(rebuilt[i - 1]);
        const qglviewer::Vec b = onPage(rebuilt[i]);
        whole += std::hypot(b.x - a.x, b.y - a.y);
    }
    QVERIFY2(pieces > 10 && drawn > 0.4 * whole && drawn < 0.6 * whole,
             qPrintable(QStringLiteral("%1 pieces, %2 of %3").arg(pieces).arg(drawn).arg(whole)));
    QVERIFY(!svg.contains("stroke-dasharray"));
}

void FiguresTest::theGridKeepsItsColour()
{
    // The grid in the library's grey, as on screen, not in the red of the
    // circle drawn last: as many red pixels with the grid as without.
    const geometry::Rgb& red = kCircleRed;
    const int without = pixelsOf(viewer->renderPicture(kPage, true, false), red);
    const int withoutInFigure = pixelsOf(svgRaster(figure(VectorFormat::Svg), kPage), red);
    viewer->setGridIsDrawn(true);
    QVERIFY(pixelsOf(viewer->renderPicture(kPage, true, false), red) <= without + 20);
    QVERIFY(pixelsOf(svgRaster(figure(VectorFormat::Svg), kPage), red) <= withoutInFigure + 20);
}

void FiguresTest::anEmptyViewIsAnEmptyPage()
{
    // The camera turned away from everything: a page of the background.
    viewer->setReadoutShown(false);
    viewer->camera()->setPosition(qglviewer::Vec(0.0, 0.0, 5.0));
    viewer->camera()->lookAt(qglviewer::Vec(0.0, 0.0, 50.0));
    QString why;
    const QByteArray svg = viewer->renderVectorPicture(kPage, VectorFormat::Svg, true, false, &why);
    QVERIFY2(!svg.isEmpty(), qPrintable(why));
    QVERIFY(QSvgRenderer(svg).isValid());
    QCOMPARE(svg.count("<polygon"), 1);
    QCOMPARE(svg.count("<polyline"), 0);
}

void FiguresTest::heaviestSceneStaysSmall()
{
    // A helix of 99 loops, the ribbon at full length and width.
    form->SpinBox1->setValue(99);
    form->Slider4_2->setValue(20);
    form->Slider4->setValue(20);
    form->CheckBox7->click();
    QCoreApplication::processEvents();
    const QSize size(1200, 800);
    QString why;
    const QByteArray svg = viewer->renderVectorPicture(size, VectorFormat::Svg, false, true, &why);
    QVERIFY2(!svg.isEmpty(), qPrintable(why));
    qInfo("heaviest scene's SVG: %.2f MB", svg.size() / 1e6);
    QVERIFY(svg.size() < 2000000);
}

void FiguresTest::savedFromTheDialog()
{
    SavePictureDialog dialog(viewer, window);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("worksheet.pdf"));
    dialog.fileEdit->setText(path);
    // A page's size is in points.
    QVERIFY(dialog.widthBox->suffix().contains(QStringLiteral("pt")));
    dialog.widthBox->setValue(400);
    dialog.heightBox->setValue(300);
    QVERIFY2(dialog.save(), qPrintable(dialog.messageLabel->text()));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray written = saved.readAll();
    saved.close();
    QVERIFY(written.startsWith("%PDF-"));
    QVERIFY(written.contains("/MediaBox [0 0 400 300]"));
    // Replaced only when the user says so.
    int asked = 0;
    dialog.confirmOverwrite = [&](const QString&) {
        ++asked;
        return false;
    };
    dialog.fileEdit->setText(QDir(folder.path()).filePath(QStringLiteral("worksheet.pdf")));
    QVERIFY(!dialog.save());
    QCOMPARE(asked, 1);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), written);
    saved.close();
    // A name of a picture format shows pixels again.
    dialog.fileEdit->setText(QDir(folder.path()).filePath(QStringLiteral("worksheet.png")));
    QVERIFY(dialog.widthBox->suffix().contains(QStringLiteral("px")));
}

QUILLMARK_GUI_TEST_MAIN(FiguresTest)
#include "test_figures.moc"
