#pragma once
// The markup, RTF and clipboard helpers. The knowledge base writes its passages in a small tag
// markup; RTFSTUFF renders it as an RTF document for a rich edit, RTFCLEAR turns such RTF back
// into plain text with CR LF line breaks, SEND2CLIP puts text on the clipboard and keeps the
// clipboard trace, CLIPMESSAGE confirms a copy. The four work on the shared buffers of the
// state object (cRtfStuffText, cTransferText, aClipboardTrace): a caller fills the buffer,
// calls, and reads the buffer back.
//
// Backslashes and braces in a passage are escaped by RTFSTUFF (\\, \{, \}), so they show as
// text in the rich edit; RTFCLEAR turns each escape back into its character.

#include <string>
#include <string_view>
#include <vector>

namespace app {

// TEXT with its backslashes and braces written as RTF escapes (\\, \{, \}), so that they show as
// text and cannot change the document around them.
std::string rtfEscaped(std::string_view text);
// The RTF document this program writes around BODY: its font table, plain 8-point text, and a
// closing paragraph.
std::string rtfDocument(std::string_view body);

// The RTF document for a passage in the markup.
std::string rtfStuffText(std::string_view passage);
// The plain text of RTF made by rtfStuffText (alone, or joined with other such documents and
// with plain text).
std::string rtfClearText(std::string_view rtf);

// The clipboard trace's matching rule: TEXT is new when no entry begins with it (an empty text
// is new only while the list is empty).
bool isNewToClipboardTrace(const std::vector<std::string>& trace, std::string_view text);
// Appends TEXT to the clipboard trace of the state object when it is new; answers whether it
// was appended. Every writer of the trace goes through here.
bool addToClipboardTrace(std::string_view text);

// cRtfStuffText := the RTF document of the passage it held.
void RTFSTUFF();
// cTransferText := the plain text of the RTF it held.
void RTFCLEAR();
// Records the clipboard's text in the trace, puts cTransferText on the clipboard, records it.
void SEND2CLIP();
// Shows "Contents copied to the Clipboard." above the frame (keeps the box in oClipMessageBox).
void CLIPMESSAGE();

} // namespace app
