#include "viewer/safetext.h"

#include <cstdio>

namespace safetext {

namespace {

// The escape for c, or an empty string when c may stand as it is.
QString escapeOf(QChar c, bool backslash)
{
    const ushort u = c.unicode();
    switch (u) {
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    case '\t':
        return QStringLiteral("\\t");
    case '\\':
        return backslash ? QStringLiteral("\\\\") : QString();
    default:
        break;
    }
    if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
        return QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    switch (c.category()) {
    case QChar::Other_Format:        // bidirectional overrides, zero widths
    case QChar::Separator_Line:      // U+2028
    case QChar::Separator_Paragraph: // U+2029
    case QChar::Other_Surrogate:     // only when unpaired: see below
    case QChar::Other_NotAssigned:
        return QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    default:
        return QString();
    }
}

// Escapes text, each character whole or not at all, until the next one
// would take the result past limit characters (no limit when negative);
// *used says how many characters of text went in.
QString escape(const QString& text, bool backslash, int limit, int* used)
{
    QString out;
    out.reserve(limit < 0 ? text.size() : qMin(text.size(), limit));
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        QString piece;
        int length = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // A pair is one character, escaped only when it is a format
            // character or unassigned.
            length = 2;
            const uint code = QChar::surrogateToUcs4(c, text.at(i + 1));
            const QChar::Category category = QChar::category(code);
            if (category == QChar::Other_Format || category == QChar::Other_NotAssigned)
                piece = QStringLiteral("\\U%1").arg(code, 8, 16, QLatin1Char('0'));
            else
                piece = QString(text.constData() + i, 2);
        } else {
            piece = escapeOf(c, backslash);
            if (piece.isEmpty())
                piece = c;
        }
        if (limit >= 0 && out.size() + piece.size() > limit)
            break;
        out += piece;
        i += length;
    }
    *used = i;
    return out;
}

} // namespace

QString value(const QString& text)
{
    int used = 0;
    const QString out = escape(text, true, kLongestValue, &used);
    if (used == text.size())
        return out;
    return QStringLiteral("%1... (%2 characters)").arg(out, QString::number(text.size()));
}

QString line(const QString& text)
{
    int used = 0;
    return escape(text, false, -1, &used);
}

void say(const QString& message)
{
    std::fprintf(stderr, "quillmark: %s\n", qPrintable(line(message)));
}

} // namespace safetext
