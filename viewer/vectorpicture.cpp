// Vector figures of the view. The screen's own pass runs once more with
// OpenGL in feedback mode, where gl2ps catches every line and triangle it
// emits, sorts them back to front and writes them as SVG, PDF, EPS or PGF.
// The texts over the view (the readout's card, the labels and the key) are
// given to gl2ps as text, so that they stay text in the figure.
#include "viewer/vectorpicture.h"

#include "viewer/jviewer.h"
#include "viewer/overlaypen.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QRegularExpression>
#include <QTextCodec>

#include <gl2ps.h>

#include <algorithm>
#include <cmath>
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
            if (format != nullptr)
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
        {0x03b6, "\\ensuremath{\\zeta}"},   {0x03b7, "\\ensuremath{\\eta}"},    {0x03b9, "\\ensuremath{\\iota}"},
        {0x03bd, "\\ensuremath{\\nu}"},     {0x03be, "\\ensuremath{\\xi}"},     {0x03bf, "o"},
        {0x03c5, "\\ensuremath{\\upsilon}"}, {0x03c7, "\\ensuremath{\\chi}"},   {0x03c8, "\\ensuremath{\\psi}"},
        {0x03a3, "\\ensuremath{\\Sigma}"},  {0x03a6, "\\ensuremath{\\Phi}"},    {0x03a0, "\\ensuremath{\\Pi}"},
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
            // Straight, as typed: two would otherwise make a closing quote.
            case '\'': latex += "\\textquotesingle{}"; break;
            case '"': latex += "\\textquotedbl{}"; break;
            case '`': latex += "\\textasciigrave{}"; break;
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
        // What pdflatex would stop at.
        latex += '?';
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
        {0x2192, char(0xae)}, {0x00d7, char(0xb4)}, {0x2026, char(0xbc)},
    };
    for (const auto& l : letters)
        if (c.unicode() == l.code)
            return l.symbol;
    return 0;
}

} // namespace

QVector<Piece> standardFontPieces(const QString& text, bool macRoman)
{
    QVector<Piece> pieces;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char symbol = symbolFontCode(c);
        // Latin-1's times sign in the standard font, but for a PDF's, whose
        // Mac letters have none.
        const bool inSymbol = symbol != 0 && (c.unicode() != 0x00d7 || macRoman);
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
// no accented letters, unless told otherwise; these names are defined in
// an EPS figure's prolog.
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
        // Filled, then its edge just in front of it.
        auto corners = [&](GLenum mode, const QColor& colour, double depth) {
            const double top = size.height() - rect.top();
            const double bottom = size.height() - rect.bottom();
            glColor4d(colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF());
            glBegin(mode);
            glVertex3d(rect.left(), bottom, depth);
            glVertex3d(rect.right(), bottom, depth);
            glVertex3d(rect.right(), top, depth);
            glVertex3d(rect.left(), top, depth);
            glEnd();
        };
        corners(GL_QUADS, fill, kBoxDepth);
        if (!edge.isValid())
            return;
        glLineWidth(float(edgeWidth));
        gl2psLineWidth(float(edgeWidth));
        corners(GL_LINE_LOOP, edge, kEdgeDepth);
    }

    void text(const QPointF& at, const QString& text, const QFont& font, const QColor& colour, Letters,
              Role role, double) override
    {
        // The card's columns are runs of spaces, which a reader of the
        // figure may set narrower (SVG and LaTeX set a run as one space),
        // and the reader's font may be wider or narrower than the view's:
        // each word of the card, and each piece of a label between runs
        // of spaces, is put where the view puts it.
        const QFontMetricsF metrics(font);
        const int gap = role == Role::Card ? 1 : 2;
        int start = 0;
        while (start < text.size()) {
            while (start < text.size() && text[start] == QLatin1Char(' '))
                ++start;
            int end = start;
            while (end < text.size() && text.mid(end, gap) != QString(gap, QLatin1Char(' ')))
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
            // In the document's own fonts, the card in its typewriter
            // face, a full stop followed by no wider space than a word;
            // set at ten points and scaled to the view's size, which may be
            // one the document's fonts do not come in (below five points,
            // LaTeX would take five, and the words would run together).
            const QScreen* screen = QGuiApplication::primaryScreen();
            const double points = QFontInfo(font).pointSizeF() * (screen != nullptr ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
            const QByteArray latex = "\\scalebox{" + QByteArray::number(points / 10.0, 'f', 4)
                                     + "}{\\fontsize{10pt}{12pt}\\selectfont\\frenchspacing"
                                     + (card ? "\\texttt{" : "\\textbf{") + vectorpicture::latexText(text) + "}}";
            put(at, latex, "", fontSize, rgba);
            break;
        }
        case VectorFormat::Pdf:
        case VectorFormat::Eps: {
            const bool eps = format == VectorFormat::Eps;
            const char* standard = card ? (eps ? "Courier-Latin1" : "Courier")
                                        : (eps ? "Helvetica-Bold-Latin1" : "Helvetica-Bold");
            for (const Piece& piece : vectorpicture::standardFontPieces(text, !eps)) {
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

// The Latin-1 fonts' definitions, put in the EPS figure's prolog, where
// a PostScript reader finds them before any text that uses them.
void defineLatin1Fonts(QByteArray* eps)
{
    const QByteArray end = "%%EndProlog\n";
    const int at = eps->indexOf(end);
    if (at >= 0)
        eps->insert(at, kLatin1FontsPostScript);
}

// gl2ps puts each text node's south west corner where the text starts,
// a third of an em right of it and below the descenders: the node's
// baseline is put there instead, without the room around the text.
void anchorTextsOnTheirBaselines(QByteArray* pgf)
{
    // And without gl2ps's whole-point size before each text, which sets its
    // own.
    static const QRegularExpression node(QStringLiteral(
        "\\\\pgfnode\\{rectangle\\}\\{south west\\}\\{\\\\fontsize\\{\\d+\\}\\{0\\}\\\\selectfont"));
    QString text = QString::fromUtf8(*pgf);
    text.replace(node, QStringLiteral("\\pgfsetshapeinnerxsep{0pt}\\pgfsetshapeinnerysep{0pt}"
                                      "\\pgfnode{rectangle}{base west}{"));
    *pgf = text.toUtf8();
}

// An SVG's opaque triangles, each given an edge of its own colour half a
// point wide: a reader that smooths each triangle's edges on its own lets
// the background show through the seams between them, and a lit surface
// cut into many triangles (the ribbon, the card) comes out striped.
// Translucent ones are left alone: their edges would show twice.
void closeTheSeams(QByteArray* svg)
{
    const QByteArray start = "<polygon fill=\"#";
    QByteArray closed;
    closed.reserve(svg->size() + svg->size() / 4);
    int from = 0;
    for (int at = svg->indexOf(start); at >= 0; at = svg->indexOf(start, at + 1)) {
        const int colourAt = at + start.size() - 1;
        const QByteArray colour = svg->mid(colourAt, 7);
        const QByteArray opaque = "\" shape-rendering=\"crispEdges\"";
        if (svg->mid(colourAt + 7, opaque.size()) != opaque)
            continue;
        closed += svg->mid(from, colourAt + 8 - from);
        closed += " stroke=\"" + colour + "\" stroke-width=\"0.5\" stroke-linejoin=\"round\"";
        from = colourAt + 8;
    }
    closed += svg->mid(from);
    *svg = closed;
}

} // namespace

void JViewer::figureLineWidth(float width)
{
    glLineWidth(width);
    if (figureFormat)
        gl2psLineWidth(width);
}

void JViewer::figureStipple(int factor, unsigned short pattern)
{
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(factor, pattern);
    // A figure gets the dashes themselves: gl2ps would start the pattern
    // anew on each of the strip's short segments, all of them shorter than
    // a dash, and draw the strip solid.
    if (figureFormat) {
        figureDashFactor = std::max(1, factor);
        figureDashPattern = pattern;
    }
}

void JViewer::figureSync()
{
    // After a pass has put OpenGL's line state back (glPopAttrib), the
    // figure takes it back too.
    if (!figureFormat)
        return;
    GLfloat width = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    gl2psLineWidth(width);
    if (!glIsEnabled(GL_LINE_STIPPLE))
        figureDashFactor = 0;
}

void JViewer::drawLineStrip(const std::vector<qglviewer::Vec>& points)
{
    if (!figureFormat || figureDashFactor == 0) {
        glBegin(GL_LINE_STRIP);
        for (const qglviewer::Vec& point : points)
            glVertex3dv(point);
        glEnd();
        return;
    }
    // The dashes as OpenGL lays them along a strip on screen: each bit of
    // the pattern, lowest first, is factor pixels of the line, on or off,
    // counted along the strip as the page shows it, from its start.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    const double step = figureDashFactor;
    double along = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const qglviewer::Vec a = points[i - 1];
        const qglviewer::Vec b = points[i];
        const qglviewer::Vec seenA = camera()->projectedCoordinatesOf(a);
        const qglviewer::Vec seenB = camera()->projectedCoordinatesOf(b);
        const double length = std::hypot(seenB.x - seenA.x, seenB.y - seenA.y);
        if (!std::isfinite(length))
            continue;
        // Each bit's stretch of the segment that is on, from one bit's
        // boundary to the next.
        double from = 0.0;
        while (from < length) {
            const double bit = std::floor((along + from) / step);
            const double to = std::min(length, (bit + 1.0) * step - along);
            if ((figureDashPattern >> (int(bit) % 16)) & 1) {
                glVertex3dv(a + (b - a) * (from / length));
                glVertex3dv(a + (b - a) * (to / length));
            }
            from = std::max(to, from + 1e-9);
        }
        along += length;
    }
    glEnd();
    glPopAttrib();
}

QByteArray JViewer::renderVectorPicture(const QSize& size, VectorFormat format, bool whiteBackground,
                                        bool withReadout, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error != nullptr)
            *error = why;
        return QByteArray();
    };
    if (!pictureSizeTaken(size))
        return fail(tr("a figure of %1 \u00d7 %2 points cannot be drawn").arg(size.width()).arg(size.height()));
    if (!readyToDraw())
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
        asPicture(size, whiteBackground, [&] { figure = recordFigure(size, format, withReadout, &why); });
        target.release();
    }
    doneCurrent();
    if (figure.isEmpty())
        return fail(why);
    return figure;
}

QByteArray JViewer::recordFigure(const QSize& size, VectorFormat format, bool withReadout, QString* why)
{
    GLint viewport[4] = {0, 0, size.width(), size.height()};
    // Back to front, each line and triangle by its mean depth. Nothing the
    // pass draws passes through anything else: the ribbon's two strips
    // meet only at its edge, and the trihedron's planes, which cross one
    // another, are drawn in the quarters they cut one another into. A BSP
    // tree, which cuts whatever crosses, would cut the ribbon's thin quads
    // against one another's planes into some fifteen times as many pieces,
    // and the translucent planes into pieces whose seams show.
    // Lines are sorted by their own depth, not pulled to the front (which
    // gl2ps can do), so that the circle passes behind the ribbon as it does
    // on screen. What lies behind an opaque triangle is left out, unless
    // translucent planes are drawn, which gl2ps would take for opaque ones.
    const bool translucentPlanes = trihedronPartShown(TrihedronPart::Planes);
    const GLint options = GL2PS_DRAW_BACKGROUND | GL2PS_SILENT
                          | (translucentPlanes ? 0 : GL2PS_OCCLUSION_CULL);
    // A quarter of a gigabyte of feedback is some ten million triangles.
    constexpr GLint kLargestBuffer = 1 << 26;
    GLint bufferSize = 1 << 22;
    QByteArray figure;
    for (;;) {
        char* data = nullptr;
        size_t length = 0;
        FILE* stream = open_memstream(&data, &length);
        if (stream == nullptr) {
            *why = tr("no memory for the figure");
            break;
        }
        // gl2ps has no way to say that its feedback buffer could not be
        // had but the error OpenGL raises then.
        while (glGetError() != GL_NO_ERROR) {
        }
        // Each triangle in one colour in SVG, as the screen shades it,
        // not cut into pieces of more alike colours (the last three
        // numbers are how finely colours are told apart).
        const GLint begun = gl2psBeginPage("Quillmark", "Quillmark", viewport, gl2psFormat(format), GL2PS_SIMPLE_SORT,
                                           options, GL_RGBA, 0, nullptr, 1, 1, 1, bufferSize, stream, "figure");
        if (begun != GL2PS_SUCCESS || glGetError() != GL_NO_ERROR) {
            if (begun == GL2PS_SUCCESS)
                gl2psEndPage();
            std::fclose(stream);
            std::free(data);
            *why = tr("no memory for the figure");
            break;
        }
        figureFormat = format;
        gl2psEnable(GL2PS_BLEND);
        gl2psBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Shaded smoothly, as the screen's flat shading would not be: the
        // renderer's clipper gives the corners it makes where the page's
        // edge cuts a flat-shaded polygon colours of no meaning (some of
        // -1e38 were seen), which a figure would show, and which sent
        // gl2ps's SVG writer into subdividing without end.
        glPushAttrib(GL_LIGHTING_BIT);
        glShadeModel(GL_SMOOTH);
        drawPicturePass();
        glPopAttrib();
        // The overlay in the picture's pixels, in front of the pass.
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glDisable(GL_LIGHTING);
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
        figureFormat.reset();
        const GLint ended = gl2psEndPage();
        // gl2ps checks none of its writes: the stream's error is the one.
        const bool written = std::ferror(stream) == 0;
        const bool closed = std::fclose(stream) == 0;
        const bool fits = length < size_t(std::numeric_limits<int>::max());
        // A view that shows nothing (the camera turned away) is an empty
        // page, which gl2ps writes whole and calls "no feedback".
        const bool drawn = ended == GL2PS_SUCCESS || ended == GL2PS_NO_FEEDBACK;
        if (written && closed && fits && drawn)
            figure = QByteArray(data, int(length));
        std::free(data);
        if (ended == GL2PS_OVERFLOW && bufferSize < kLargestBuffer) {
            bufferSize *= 2;
            continue;
        }
        if (ended == GL2PS_OVERFLOW || !fits)
            *why = tr("the view has too many lines and triangles for a figure");
        else if (!drawn)
            *why = tr("the figure could not be made");
        else if (!written || !closed)
            *why = tr("no memory for the figure");
        break;
    }
    figureDashFactor = 0;
    if (figure.isEmpty())
        return {};
    if (format == VectorFormat::Svg)
        closeTheSeams(&figure);
    if (format == VectorFormat::Pdf)
        giveSymbolItsOwnLetters(&figure);
    if (format == VectorFormat::Eps)
        defineLatin1Fonts(&figure);
    if (format == VectorFormat::Tikz)
        anchorTextsOnTheirBaselines(&figure);
    return figure;
}
