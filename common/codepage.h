// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1250 is the program's own text: every core string holds one byte
// per character in that code page. Conversion happens only at the edges.
//
// A character that has no Windows-1250 form (an emoji, a Cyrillic letter, a
// combining mark, "ñ") still has to come back out exactly as it went in. It
// travels through the core as an escape: the unassigned byte 0x81, the code
// point in decimal digits without leading zeros, and the unassigned byte
// 0x83. No case pair, effect table, plural form or trim touches those bytes,
// and the effects count one escape as one character.

#include <cstddef>
#include <string>
#include <string_view>

namespace klatwomat {

inline constexpr char kEscapeStart = '\x81';
inline constexpr char kEscapeEnd = '\x83';

// The escape of a code point (for one that has a Windows-1250 form, that byte).
std::string Cp1250Char(char32_t cp);

// The length in bytes of the escape at text[i], or 0 when no well-formed
// escape starts there (then 0x81 is just an unassigned byte).
std::size_t EscapeLength(std::string_view text, std::size_t i);
// The length in bytes of the character at text[i]: an escape, else 1.
std::size_t CharLength(std::string_view text, std::size_t i);
// Where the last character of the text starts (0 for an empty text).
std::size_t LastCharStart(std::string_view text);
// The code point of the character at text[i] (see CharLength).
char32_t CharAt(std::string_view text, std::size_t i);
// Whether the text holds a character that has no Windows-1250 form.
bool HasEscapes(std::string_view text);

// Core text to UTF-8: escapes come out as their character, the five
// unassigned bytes (0x81 0x83 0x88 0x90 0x98) outside an escape as U+FFFD.
std::string Cp1250ToUtf8(std::string_view text);

// UTF-8 to core text. A character with no Windows-1250 form becomes its
// escape; a malformed UTF-8 sequence becomes the escape of U+FFFD.
std::string Utf8ToCp1250(std::string_view text);
// The same, appended to out.
void AppendUtf8ToCp1250(std::string& out, std::string_view text);

// Bytes from a Windows-1250 file or stream to core text: the unassigned byte
// 0x81 becomes the escape of U+FFFD, so that no raw byte starts an escape.
// Every other byte stays as it is.
std::string FromCp1250Bytes(std::string bytes);

// Core text for a place that holds only Windows-1250 bytes: every escape
// (a character that such a place cannot hold) becomes "?".
std::string ToCp1250Bytes(std::string_view text);

// Whether the bytes are well-formed UTF-8 (an empty text is).
bool IsUtf8(std::string_view bytes);

// The Unicode code point of a Windows-1250 byte (0xFFFD where unassigned).
char32_t Cp1250ToUnicode(unsigned char byte);

// Case follows the letter pairs of the code page: 26 ASCII pairs and
// 40 accented ones. Every other byte is returned unchanged.
char UpperCp1250(char c);
char LowerCp1250(char c);

// The case of one character of core text (a byte, or an escape). A byte
// follows the pairs of the code page; an escaped letter follows Unicode's
// simple case mapping where the system knows it, else stays as it is.
std::string UpperChar(std::string_view ch);
std::string LowerChar(std::string_view ch);

}  // namespace klatwomat
