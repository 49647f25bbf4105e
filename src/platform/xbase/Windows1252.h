#pragma once
// Conversion between the Windows-1252 text of the tables and UTF-8.
//
// Reading maps every byte as the web's "windows-1252" decoder does: 0x00-0x7F and 0xA0-0xFF
// are the code points of the same value, 0x80-0x9F the typographic characters of the code
// page, and the five bytes the code page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) the C1
// control characters of the same value. Writing puts the text in composed form (NFC, Nfc.h)
// and maps it back; a character Windows-1252 then still lacks, and each malformed UTF-8
// sequence, becomes '?'. One stored byte is one character, so widths and cuts of stored text
// count bytes of the converted text.

#include <string>
#include <string_view>

namespace xbase {

// Windows-1252 bytes to UTF-8.
std::string fromWindows1252(std::string_view bytes);
void appendFromWindows1252(std::string& out, std::string_view bytes);

// Windows-1252 memo text to UTF-8: as fromWindows1252, except that a soft line break
// (0x8D 0x0A) reads as one blank.
std::string memoFromWindows1252(std::string_view bytes);

// UTF-8 to Windows-1252 bytes, composed first.
std::string toWindows1252(std::string_view utf8);

} // namespace xbase
