#pragma once

#include <QStringView>

class QTextDocument;

namespace gui {

// True when the text is an RTF document (it begins with "{\rtf", leading blanks and line
// breaks allowed); anything else is shown as plain text by the rich edit.
bool isRtf(QStringView text);

// Reads an RTF document into `document`, replacing what it held.
//
// Understood: groups, the font and colour tables, character formatting (font, size, bold,
// italic, underline, strike-through, super- and subscript, colours, hidden text, \plain),
// paragraph formatting (indents, spacing, alignment, tab stops, \pard), paragraph and line
// breaks, tabs, the named special characters, \'hh in Windows-1252 (and in the symbol
// character set of fonts marked \fcharset2), \u with its \uc fallback, \bin, and the list
// text groups (\pntext) that carry bullets. Unknown control words are skipped; unknown
// destinations marked \* and the usual non-text destinations (style sheet, info, pictures,
// objects, headers, footers, field instructions, list tables, ...) are skipped whole.
// Truncated or garbled input ends the reading where it ends; it never fails.
//
// The program's own documents begin with a fixed header and join their control words to
// the passage text without a delimiter ("\pard" + "the", "\li720" + "1995"). When that
// header is present the reader splits such runs where the program's own control word ends,
// so the passage text is shown whole.
void readRtf(QStringView rtf, QTextDocument& document);

} // namespace gui
