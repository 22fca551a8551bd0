#pragma once

#include <QString>

// The formats a vector figure of the view is written in.
enum class VectorFormat {
    Svg,  // .svg
    Pdf,  // .pdf
    Eps,  // .eps
    Tikz, // .tikz or .pgf: PGF commands for \input in a LaTeX document that loads tikz
};

namespace vectorpicture {

// Whether a file name asks for a vector figure by its extension (any
// case), and then in which format.
bool formatOf(const QString& path, VectorFormat* format = nullptr);

// What a figure's text becomes in each format. A figure's file is read by
// other programs, so a text is never written as it stands: markup and
// LaTeX commands in it come out as the letters they are.
//
// SVG: UTF-8 with the XML markup characters escaped.
QByteArray svgText(const QString& text);
// LaTeX for pdflatex: its special characters escaped, Greek letters and
// symbols as math, accented letters as accents, runs of spaces kept, and
// "?" for a character it would not know.
QByteArray latexText(const QString& text);
// PDF and PostScript, whose standard fonts know no Greek: pieces of text,
// each in the standard font's encoding (Latin-1) or, for Greek letters and
// the few symbols among them, in the Symbol font's; macRoman for a PDF's
// standard fonts, which have the Mac's letters, where some of Latin-1's
// are missing.
struct Piece {
    QByteArray bytes;
    bool symbol = false; // in the Symbol font
    int column = 0;      // characters of the text before it
};
QVector<Piece> standardFontPieces(const QString& text, bool macRoman = false);

} // namespace vectorpicture
