// Vector figures of the view. The screen's own pass runs once more with
// OpenGL in feedback mode, where gl2ps catches every line and triangle it
// emits, sorts them back to front and writes them as SVG, PDF, EPS or PGF.
// The texts over the view (the readout's card, the labels and the key) are
// given to gl2ps as text, so that they stay text in the figure.
#include "viewer/vectorpicture.h"

#include "viewer/jviewer.h"
#include "viewer/overlaypen.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QTextCodec>

#include <gl2ps.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vectorpicture {

bool formatOf(const QString& path, VectorFormat* format)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const struct {
        const char* suffix;
        VectorFormat format;
    } known[] = {{"svg", VectorFormat::Svg}, {"pdf", VectorFormat::Pdf}, {"eps", VectorFormat::Eps},
                 {"tikz", VectorFormat::Tikz}, {"pgf", VectorFormat::Tikz}};
    for (const auto& k : known) {
        if (suffix == QLatin1String(k.suffix)) {
            *format = k.format;
            return true;
        }
    }
    return false;
}

QByteArray svgText(const QString& text)
{
    // A run of spaces, which SVG would set as one, keeps its width: the
    // card's columns are made of them.
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            kept += QLatin1Char(' ');
        else if (c == QLatin1Char(' ') && (i == 0 || text[i - 1] == QLatin1Char(' ')))
            kept += QChar(0x00a0);
        else
            kept += c;
    }
    return kept.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;")).toUtf8();
}

namespace {

// The LaTeX of a character that is neither plain ASCII nor an accented
// letter; empty for one LaTeX would not know.
QByteArray latexSymbol(QChar c)
{
    static const struct {
        char16_t code;
        const char* latex;
    } symbols[] = {
        {0x03b1, "\\ensuremath{\\alpha}"},  {0x03b2, "\\ensuremath{\\beta}"},   {0x03b3, "\\ensuremath{\\gamma}"},
        {0x03b4, "\\ensuremath{\\delta}"},  {0x03b5, "\\ensuremath{\\varepsilon}"}, {0x03b8, "\\ensuremath{\\theta}"},
        {0x03ba, "\\ensuremath{\\kappa}"},  {0x03bb, "\\ensuremath{\\lambda}"}, {0x03bc, "\\ensuremath{\\mu}"},
        {0x03c0, "\\ensuremath{\\pi}"},     {0x03c1, "\\ensuremath{\\rho}"},    {0x03c3, "\\ensuremath{\\sigma}"},
        {0x03c4, "\\ensuremath{\\tau}"},    {0x03c6, "\\ensuremath{\\varphi}"}, {0x03c9, "\\ensuremath{\\omega}"},
        {0x0394, "\\ensuremath{\\Delta}"},  {0x03a9, "\\ensuremath{\\Omega}"},  {0x00b0, "\\ensuremath{^\\circ}"},
        {0x00d7, "\\ensuremath{\\times}"},  {0x00b1, "\\ensuremath{\\pm}"},     {0x2212, "\\ensuremath{-}"},
        {0x2248, "\\ensuremath{\\approx}"}, {0x2264, "\\ensuremath{\\leq}"},    {0x2265, "\\ensuremath{\\geq}"},
        {0x221e, "\\ensuremath{\\infty}"},  {0x2192, "\\ensuremath{\\to}"},     {0x00b7, "\\ensuremath{\\cdot}"},
        {0x2014, "---"},                    {0x2013, "--"},                     {0x2019, "'"},
        {0x2018, "`"},                      {0x201c, "``"},                     {0x201d, "''"},
        {0x201e, ",,"},                     {0x00ab, "\\ensuremath{\\ll}"},     {0x00bb, "\\ensuremath{\\gg}"},
        {0x00a0, "~"},                      {0x00df, "{\\ss}"},                 {0x0153, "{\\oe}"},
        {0x0152, "{\\OE}"},                 {0x00e6, "{\\ae}"},                 {0x00bf, "?`"},
        {0x00a1, "!`"},                     {0x00a9, "\\textcopyright{}"},      {0x2026, "\\ldots{}"},
    };
    for (const auto& s : symbols)
        if (c.unicode() == s.code)
            return s.latex;
    return {};
}

// The accent command of a combining mark.
const char* latexAccent(QChar mark)
{
    switch (mark.unicode()) {
    case 0x0300: return "\\`";
    case 0x0301: return "\\'";
    case 0x0302: return "\\^";
    case 0x0303: return "\\~";
    case 0x0308: return "\\\"";
    case 0x0327: return "\\c";
    default: return nullptr;
    }
}

} // namespace

QByteArray latexText(const QString& text)
{
    QByteArray latex;
    bool afterSpace = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool space = u == ' ';
        if (space) {
            // LaTeX would set a run of spaces as one; the card's columns
            // are made of them.
            latex += afterSpace ? "~" : " ";
            afterSpace = true;
            continue;
        }
        afterSpace = false;
        if (u < 0x80) {
            switch (u) {
            case '\\': latex += "\\textbackslash{}"; break;
            case '{': latex += "\\{"; break;
            case '}': latex += "\\}"; break;
            case '%': latex += "\\%"; break;
            case '#': latex += "\\#"; break;
            case '&': latex += "\\&"; break;
            case '_': latex += "\\_"; break;
            case '$': latex += "\\$"; break;
            case '^': latex += "\\textasciicircum{}"; break;
            case '~': latex += "\\textasciitilde{}"; break;
            case '<': latex += "\\textless{}"; break;
            case '>': latex += "\\textgreater{}"; break;
            case '|': latex += "\\textbar{}"; break;
            default:
                // Control characters have no place in a figure.
                latex += u >= 0x20 ? char(u) : ' ';
            }
            continue;
        }
        const QByteArray symbol = latexSymbol(c);
        if (!symbol.isEmpty()) {
            latex += symbol;
            continue;
        }
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        if (parts.size() == 2 && parts[0].unicode() < 0x80 && parts[0].isLetter() && latexAccent(parts[1]) != nullptr) {
            latex += QByteArray(latexAccent(parts[1])) + '{' + char(parts[0].unicode()) + '}';
            continue;
        }
        // Left to the document, which may know it (XeLaTeX, LuaLaTeX).
        latex += QString(c).toUtf8();
    }
    return latex;
}

namespace {

// The Symbol font's letter for a Greek letter or symbol; 0 for none.
char symbolFontCode(QChar c)
{
    static const struct {
        char16_t code;
        char symbol;
    } letters[] = {
        {0x03b1, 'a'}, {0x03b2, 'b'}, {0x03b3, 'g'}, {0x03b4, 'd'}, {0x03b5, 'e'}, {0x03b6, 'z'}, {0x03b7, 'h'},
        {0x03b8, 'q'}, {0x03b9, 'i'}, {0x03ba, 'k'}, {0x03bb, 'l'}, {0x03bc, 'm'}, {0x03bd, 'n'}, {0x03be, 'x'},
        {0x03bf, 'o'}, {0x03c0, 'p'}, {0x03c1, 'r'}, {0x03c3, 's'}, {0x03c4, 't'}, {0x03c5, 'u'}, {0x03c6, 'j'},
        {0x03c7, 'c'}, {0x03c8, 'y'}, {0x03c9, 'w'}, {0x0394, 'D'}, {0x03a9, 'W'}, {0x03a3, 'S'}, {0x03a6, 'F'},
        {0x2212, '-'}, {0x2248, char(0xbb)}, {0x2264, char(0xa3)}, {0x2265, char(0xb3)}, {0x221e, char(0xa5)},
        {0x2192, char(0xae)}, {0x00d7, char(0xb4)}, {0x00b1, char(0xb1)}, {0x2026, char(0xbc)},
    };
    for (const auto& l : letters)
        if (c.unicode() == l.code)
            return l.symbol;
    return 0;
}

} // namespace

QVector<Piece> standardFontPieces(const QString& text)
{
    QVector<Piece> pieces;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char symbol = symbolFontCode(c);
        const bool inSymbol = symbol != 0 && c.unicode() != 0x00d7 && c.unicode() != 0x00b1;
        if (pieces.isEmpty() || pieces.last().symbol != inSymbol) {
            Piece piece;
            piece.symbol = inSymbol;
            piece.column = i;
            pieces.append(piece);
        }
        if (inSymbol) {
            pieces.last().bytes += symbol;
            continue;
        }
        // Latin-1 covers the program's languages; what it lacks shows as "?".
        const char16_t u = c.unicode();
        if (u == 0x2014 || u == 0x2013)
            pieces.last().bytes += '-';
        else if (u == 0x2019 || u == 0x2018)
            pieces.last().bytes += '\'';
        else if (u == 0x201c || u == 0x201d || u == 0x201e)
            pieces.last().bytes += '"';
        else if (u == 0x0153)
            pieces.last().bytes += "oe";
        else if (u < 0x20)
            pieces.last().bytes += ' ';
        else if (u <= 0xff)
            pieces.last().bytes += char(u);
        else
            pieces.last().bytes += '?';
    }
    return pieces;
}

} // namespace vectorpicture

namespace {

using vectorpicture::Piece;

// PostScript and PDF strings stand between parentheses: those and the
// backslash are escaped.
QByteArray escapedForPostScript(const QByteArray& bytes)
{
    QByteArray escaped;
    for (const char c : bytes) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The standard fonts, as PostScript names them, with Latin-1 letters: a
// PostScript interpreter reads them in the standard encoding, which has
// no accented letters, unless told otherwise; these names are defined at
// the top of an EPS figure.
const char* const kLatin1FontsPostScript
    = "/QuillmarkLatin1 { findfont dup length dict begin { 1 index /FID ne { def } { pop pop } ifelse } forall "
      "/Encoding ISOLatin1Encoding def currentdict end definefont pop } bind def\n"
      "/Courier-Latin1 /Courier QuillmarkLatin1\n"
      "/Helvetica-Bold-Latin1 /Helvetica-Bold QuillmarkLatin1\n";

// The overlay's boxes and texts as gl2ps primitives, drawn in the
// picture's pixels in front of everything else.
class FigurePen : public OverlayPen {
public:
    FigurePen(VectorFormat format, const QSize& size)
        : format(format)
        , size(size)
    {
    }

    void box(const QRectF& rect, const QColor& fill, const QColor& edge, double edgeWidth) override
    {
        const double left = rect.left();
        const double right = rect.right();
        const double top = size.height() - rect.top();
        const double bottom = size.height() - rect.bottom();
        glColor4d(fill.redF(), fill.greenF(), fill.blueF(), fill.alphaF());
        glBegin(GL_QUADS);
        glVertex3d(left, bottom, kBoxDepth);
        glVertex3d(right, bottom, kBoxDepth);
        glVertex3d(right, top, kBoxDepth);
        glVertex3d(left, top, kBoxDepth);
        glEnd();
        if (!edge.isValid())
            return;
        glLineWidth(float(edgeWidth));
        gl2psLineWidth(float(edgeWidth));
        glColor4d(edge.redF(), edge.greenF(), edge.blueF(), edge.alphaF());
        glBegin(GL_LINE_LOOP);
        glVertex3d(left, bottom, kEdgeDepth);
        glVertex3d(right, bottom, kEdgeDepth);
        glVertex3d(right, top, kEdgeDepth);
        glVertex3d(left, top, kEdgeDepth);
        glEnd();
    }

    void text(const QPointF& at, const QString& text, const QFont& font, const QColor& colour, Letters,
              Role role, double) override
    {
        // The card's columns are runs of spaces, which a reader of the
        // figure may set narrower (SVG and LaTeX set a run as one space)
        // and in a font of other widths: each piece between them is put
        // where the view puts it.
        const QFontMetricsF metrics(font);
        int start = 0;
        while (start < text.size()) {
            while (start < text.size() && text[start] == QLatin1Char(' '))
                ++start;
            int end = start;
            while (end < text.size() && !(text[end] == QLatin1Char(' ') && end + 1 < text.size()
                                          && text[end + 1] == QLatin1Char(' ')))
                ++end;
            if (end > start)
                piece(at + QPointF(metrics.horizontalAdvance(text.left(start)), 0.0), text.mid(start, end - start),
                      font, colour, role);
            start = end;
        }
    }

    void piece(const QPointF& at, const QString& text, const QFont& font, const QColor& colour, Role role)
    {
        if (text.trimmed().isEmpty())
            return;
        // The figure's font is the reader's, the size the view's.
        const GLshort fontSize = GLshort(std::clamp(QFontInfo(font).pixelSize(), 1, 4000));
        GL2PSrgba rgba = {GLfloat(colour.redF()), GLfloat(colour.greenF()), GLfloat(colour.blueF()), 1.0f};
        const bool card = role == Role::Card;
        const QFontMetricsF metrics(font);
        switch (format) {
        case VectorFormat::Svg:
            // The standard fonts' names, which gl2ps writes as a family
            // (Courier, Helvetica) and a weight, and which every reader of
            // SVG maps onto a font it has.
            put(at, vectorpicture::svgText(text), card ? "Courier" : "Helvetica-Bold", fontSize, rgba);
            break;
        case VectorFormat::Tikz: {
            // In the document's own fonts: the card in its typewriter face,
            // whose columns the card's lines are laid out in. A node's
            // text stands a third of an em above its anchor, and its
            // anchor is below the descenders: the baseline is put back.
            QByteArray latex = vectorpicture::latexText(text);
            latex = (card ? "\\texttt{" : "\\textbf{") + latex + '}';
            put(at + QPointF(0.0, 0.55 * fontSize), latex, "", fontSize, rgba);
            break;
        }
        case VectorFormat::Pdf:
        case VectorFormat::Eps: {
            const bool eps = format == VectorFormat::Eps;
            const char* standard = card ? (eps ? "Courier-Latin1" : "Courier")
                                        : (eps ? "Helvetica-Bold-Latin1" : "Helvetica-Bold");
            for (const Piece& piece : vectorpicture::standardFontPieces(text)) {
                QByteArray bytes = piece.bytes;
                // A PDF's standard fonts read bytes as the Mac's letters.
                if (!eps && !piece.symbol) {
                    static QTextCodec* const mac = QTextCodec::codecForName("Apple Roman");
                    if (mac != nullptr)
                        bytes = mac->fromUnicode(QString::fromLatin1(bytes));
                }
                const QPointF from = at + QPointF(metrics.horizontalAdvance(text.left(piece.column)), 0.0);
                put(from, escapedForPostScript(bytes), piece.symbol ? "Symbol" : standard, fontSize, rgba);
            }
            break;
        }
        }
    }

    // In front of the whole pass, the card's text in front of its box.
    static constexpr double kBoxDepth = 0.990;
    static constexpr double kEdgeDepth = 0.992;
    static constexpr double kTextDepth = 0.995;

private:
    void put(const QPointF& at, const QByteArray& bytes, const char* font, GLshort fontSize, GL2PSrgba rgba)
    {
        // A text whose start lies off the page has no raster position, and
        // gl2ps would leave it out: it starts on the page's edge instead.
        const double x = std::clamp(at.x(), 0.0, double(size.width()) - 0.5);
        const double y = std::clamp(size.height() - at.y(), 0.0, double(size.height()) - 0.5);
        glRasterPos3d(x, y, kTextDepth);
        gl2psTextOptColor(bytes.constData(), font, fontSize, GL2PS_TEXT_BL, 0.0f, rgba);
    }

    VectorFormat format;
    QSize size;
};

GLint gl2psFormat(VectorFormat format)
{
    switch (format) {
    case VectorFormat::Svg: return GL2PS_SVG;
    case VectorFormat::Pdf: return GL2PS_PDF;
    case VectorFormat::Eps: return GL2PS_EPS;
    case VectorFormat::Tikz: return GL2PS_PGF;
    }
    return GL2PS_SVG;
}

// A PDF's standard fonts are given the Mac's letters, the Symbol font
// among them, where that encoding names glyphs it does not have: its
// Greek letters would not show. Its own encoding is left to it, the
// entry blanked out in place so that the file's offsets stay as they are.
void giveSymbolItsOwnLetters(QByteArray* pdf)
{
    const QByteArray entry = "/BaseFont /Symbol\n/Encoding /MacRomanEncoding";
    const QByteArray kept = "/BaseFont /Symbol\n";
    int at = 0;
    while ((at = pdf->indexOf(entry, at)) >= 0) {
        pdf->replace(at, entry.size(), kept + QByteArray(entry.size() - kept.size(), ' '));
        at += entry.size();
    }
}

} // namespace

void JViewer::figureLineWidth(float width)
{
    glLineWidth(width);
    if (vectorRecording)
        gl2psLineWidth(width);
}

void JViewer::figureStipple(int factor, unsigned short pattern)
{
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(factor, pattern);
    if (vectorRecording)
        gl2psEnable(GL2PS_LINE_STIPPLE);
}

void JViewer::figureSync()
{
    // After a pass has put OpenGL's line state back (glPopAttrib), the
    // figure takes it back too.
    if (!vectorRecording)
        return;
    GLfloat width = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    gl2psLineWidth(width);
    if (glIsEnabled(GL_LINE_STIPPLE))
        gl2psEnable(GL2PS_LINE_STIPPLE);
    else
        gl2psDisable(GL2PS_LINE_STIPPLE);
}

QByteArray JViewer::renderVectorPicture(const QSize& size, VectorFormat format, bool whiteBackground,
                                        bool withReadout, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error != nullptr)
            *error = why;
        return QByteArray();
    };
    if (size.isEmpty() || size.width() > kLargestPictureSide || size.height() > kLargestPictureSide)
        return fail(tr("a figure of %1 \u00d7 %2 points cannot be drawn").arg(size.width()).arg(size.height()));
    if (context() == nullptr || !context()->isValid() || height() <= 0)
        return fail(tr("there is no OpenGL context to draw with"));
    makeCurrent();
    QByteArray figure;
    QString why;
    {
        // Feedback mode draws no pixels: a small framebuffer of its own
        // keeps the view's untouched.
        QOpenGLFramebufferObject target(QSize(16, 16), QOpenGLFramebufferObject::CombinedDepthStencil);
        if (!target.isValid() || !target.bind()) {
            doneCurrent();
            return fail(tr("there is no framebuffer to draw with"));
        }
        const QColor background = backgroundColor();
        const int screenWidth = camera()->screenWidth();
        const int screenHeight = camera()->screenHeight();
        camera()->setScreenWidthAndHeight(size.width(), size.height());
        pictureScale = float(size.height()) / float(height());
        setBackgroundColor(whiteBackground ? QColor(Qt::white) : background);
        GLint viewport[4] = {0, 0, size.width(), size.height()};
        // Back to front. A BSP tree cuts triangles where they pass through
        // one another, which the trihedron's translucent planes and sphere
        // do, with the ribbon, the circle and each other: no order of
        // whole triangles draws that right, and the tree is taken there.
        // Elsewhere nothing crosses (the ribbon's two strips meet only at
        // its edge), and whole triangles sorted by depth draw the same
        // figure: the tree would cut the ribbon's thin quads against one
        // another's planes into some fifteen times as many pieces, for
        // nothing. What lies wholly behind an opaque triangle is left out.
        const bool crossing = trihedronPartShown(TrihedronPart::Planes) || trihedronPartShown(TrihedronPart::Sphere);
        const GLint sort = crossing ? GL2PS_BSP_SORT : GL2PS_SIMPLE_SORT;
        const GLint options = GL2PS_DRAW_BACKGROUND | GL2PS_SILENT | GL2PS_OCCLUSION_CULL | GL2PS_BEST_ROOT
                              | GL2PS_SIMPLE_LINE_OFFSET;
        GLint bufferSize = 1 << 22;
        for (;;) {
            char* data = nullptr;
            size_t length = 0;
            FILE* stream = open_memstream(&data, &length);
            if (stream == nullptr) {
                why = tr("no memory for the figure");
                break;
            }
            glViewport(0, 0, size.width(), size.height());
            const GLint begun
                = gl2psBeginPage("Quillmark", "Quillmark", viewport, gl2psFormat(format), sort, options, GL_RGBA,
                                 0, nullptr, 0, 0, 0, bufferSize, stream, "figure");
            if (begun != GL2PS_SUCCESS) {
                std::fclose(stream);
                std::free(data);
                why = tr("the figure cannot be started");
                break;
            }
            vectorRecording = true;
            gl2psEnable(GL2PS_BLEND);
            gl2psBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            if (format == VectorFormat::Eps) {
                glRasterPos3d(0.0, 0.0, 0.0);
                gl2psSpecial(GL2PS_EPS, kLatin1FontsPostScript);
            }
            preDraw();
            draw();
            // What the library adds after the pass, as a picture has it.
            glPushAttrib(GL_ALL_ATTRIB_BITS);
            glDisable(GL_LIGHTING);
            if (gridIsDrawn()) {
                figureLineWidth(pictureScale);
                drawGrid(camera()->sceneRadius());
            }
            if (axisIsDrawn()) {
                lightAxes();
                figureLineWidth(2.0f * pictureScale);
                drawAxis(camera()->sceneRadius());
            }
            // The overlay in the picture's pixels, in front of the pass.
            glDisable(GL_DEPTH_TEST);
            glMatrixMode(GL_PROJECTION);
            glPushMatrix();
            glLoadIdentity();
            glOrtho(0.0, size.width(), 0.0, size.height(), -1.0, 1.0);
            glMatrixMode(GL_MODELVIEW);
            glPushMatrix();
            glLoadIdentity();
            {
                FigurePen pen(format, size);
                penOverlay(pen, QRect(QPoint(0, 0), size), pictureScale, withReadout);
            }
            glMatrixMode(GL_PROJECTION);
            glPopMatrix();
            glMatrixMode(GL_MODELVIEW);
            glPopMatrix();
            glPopAttrib();
            vectorRecording = false;
            const GLint ended = gl2psEndPage();
            const bool written = std::fclose(stream) == 0;
            QByteArray bytes(data, int(std::min<size_t>(length, size_t(std::numeric_limits<int>::max()))));
            std::free(data);
            if (ended == GL2PS_OVERFLOW && bufferSize < (1 << 28)) {
                bufferSize *= 2;
                continue;
            }
            if (ended != GL2PS_SUCCESS && ended != GL2PS_NO_FEEDBACK) {
                why = ended == GL2PS_OVERFLOW ? tr("the view has too many lines and triangles for a figure")
                                              : tr("the figure could not be made");
                break;
            }
            if (!written || bytes.isEmpty()) {
                why = tr("no memory for the figure");
                break;
            }
            if (format == VectorFormat::Pdf)
                giveSymbolItsOwnLetters(&bytes);
            figure = bytes;
            break;
        }
        pictureScale = 0.0f;
        setBackgroundColor(background);
        camera()->setScreenWidthAndHeight(screenWidth, screenHeight);
        target.release();
        glViewport(0, 0, int(width() * devicePixelRatioF()), int(height() * devicePixelRatioF()));
    }
    doneCurrent();
    if (figure.isEmpty())
        return fail(why);
    return figure;
}
