#pragma once

#include <QString>

// Text from outside input (a state file, a scene, the command line) as it
// may stand in one line of the program's messages on standard error.
//
// Nothing taken from a file may break the line or fake another one: line
// breaks, tabs and every other control character (C0, DEL, C1, such as
// U+009B, which a terminal reads as the start of a control sequence) are
// written as escapes, \n, \r, \t or \xNN, and the characters that
// reorder or separate lines of text (U+2028, U+202E...) as \uNNNN. A
// value is also cut to kLongestValue characters, so that a megabyte of
// junk prints as one short line.
namespace safetext {

constexpr int kLongestValue = 80;

// A value taken from outside input: escaped (a backslash too, as \\), and,
// when longer than kLongestValue characters once escaped, cut there with
// "..." and the value's own length: "xxxx... (1048575 characters)".
QString value(const QString& text);

// A whole line of a message, its parts already composed: whatever control
// character is left in it is escaped, as value() does, but nothing is cut
// and backslashes stay as they are, so that a line made of value()s reads
// the same. Every line the program prints about outside input passes
// through here.
QString line(const QString& text);

// Writes "quillmark: " and the message, made one line(), to standard error.
void say(const QString& message);

} // namespace safetext
