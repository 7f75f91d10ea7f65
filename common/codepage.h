#pragma once
// Windows-1250 is the program's own text: every core string holds one byte
// per character in that code page. Conversion happens only at the edges.

#include <string>
#include <string_view>

namespace klatwomat {

// Windows-1250 bytes to UTF-8. The five bytes the code page leaves unassigned
// (0x81 0x83 0x88 0x90 0x98) come out as U+FFFD, so nothing is silently dropped.
std::string Cp1250ToUtf8(std::string_view text);

// UTF-8 to Windows-1250. A character with no Windows-1250 form, and any
// malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1250(std::string_view text);

// The Unicode code point of a Windows-1250 byte (0xFFFD where unassigned).
char32_t Cp1250ToUnicode(unsigned char byte);

// Case follows the letter pairs of the code page: 26 ASCII pairs and
// 40 accented ones. Every other byte is returned unchanged.
char UpperCp1250(char c);
char LowerCp1250(char c);

}  // namespace klatwomat
