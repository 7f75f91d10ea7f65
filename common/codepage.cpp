// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/codepage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <locale>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace klatwomat {
namespace {

// Marks the five high bytes that have no character, and is also what those bytes decode to.
constexpr char32_t kUnassigned = 0xFFFD;

// 0x80..0xFF; 0x00..0x7F is ASCII.
constexpr std::array<char32_t, 128> kHigh = {
    0x20AC, kUnassigned, 0x201A,      kUnassigned, 0x201E, 0x2026,      0x2020, 0x2021, kUnassigned, 0x2030, 0x0160,
    0x2039, 0x015A,      0x0164,      0x017D,      0x0179, kUnassigned, 0x2018, 0x2019, 0x201C,      0x201D, 0x2022,
    0x2013, 0x2014,      kUnassigned, 0x2122,      0x0161, 0x203A,      0x015B, 0x0165, 0x017E,      0x017A, 0x00A0,
    0x02C7, 0x02D8,      0x0141,      0x00A4,      0x0104, 0x00A6,      0x00A7, 0x00A8, 0x00A9,      0x015E, 0x00AB,
    0x00AC, 0x00AD,      0x00AE,      0x017B,      0x00B0, 0x00B1,      0x02DB, 0x0142, 0x00B4,      0x00B5, 0x00B6,
    0x00B7, 0x00B8,      0x0105,      0x015F,      0x00BB, 0x013D,      0x02DD, 0x013E, 0x017C,      0x0154, 0x00C1,
    0x00C2, 0x0102,      0x00C4,      0x0139,      0x0106, 0x00C7,      0x010C, 0x00C9, 0x0118,      0x00CB, 0x011A,
    0x00CD, 0x00CE,      0x010E,      0x0110,      0x0143, 0x0147,      0x00D3, 0x00D4, 0x0150,      0x00D6, 0x00D7,
    0x0158, 0x016E,      0x00DA,      0x0170,      0x00DC, 0x00DD,      0x0162, 0x00DF, 0x0155,      0x00E1, 0x00E2,
    0x0103, 0x00E4,      0x013A,      0x0107,      0x00E7, 0x010D,      0x00E9, 0x0119, 0x00EB,      0x011B, 0x00ED,
    0x00EE, 0x010F,      0x0111,      0x0144,      0x0148, 0x00F3,      0x00F4, 0x0151, 0x00F6,      0x00F7, 0x0159,
    0x016F, 0x00FA,      0x0171,      0x00FC,      0x00FD, 0x0163,      0x02D9,
};

// Lower-case byte, upper-case byte: the accented pairs of the code page.
constexpr std::array<std::pair<unsigned char, unsigned char>, 40> kAccentedPairs = {{
    {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F}, {0xB3, 0xA3}, {0xB9, 0xA5}, {0xBA, 0xAA},
    {0xBE, 0xBC}, {0xBF, 0xAF}, {0xE0, 0xC0}, {0xE1, 0xC1}, {0xE2, 0xC2}, {0xE3, 0xC3}, {0xE4, 0xC4}, {0xE5, 0xC5},
    {0xE6, 0xC6}, {0xE7, 0xC7}, {0xE8, 0xC8}, {0xE9, 0xC9}, {0xEA, 0xCA}, {0xEB, 0xCB}, {0xEC, 0xCC}, {0xED, 0xCD},
    {0xEE, 0xCE}, {0xEF, 0xCF}, {0xF0, 0xD0}, {0xF1, 0xD1}, {0xF2, 0xD2}, {0xF3, 0xD3}, {0xF4, 0xD4}, {0xF5, 0xD5},
    {0xF6, 0xD6}, {0xF8, 0xD8}, {0xF9, 0xD9}, {0xFA, 0xDA}, {0xFB, 0xDB}, {0xFC, 0xDC}, {0xFD, 0xDD}, {0xFE, 0xDE},
}};

// Each byte starts as its own case. The ASCII pairs and the accented pairs are then set in both
// directions, so digits and the escape bytes 0x81 and 0x83 keep their value.
struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
  CaseTables() {
    for (int i = 0; i < 256; ++i) upper[i] = lower[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c) {
      upper[c] = static_cast<unsigned char>(c - 'a' + 'A');
      lower[c - 'a' + 'A'] = static_cast<unsigned char>(c);
    }
    for (auto [small, big] : kAccentedPairs) {
      upper[small] = big;
      lower[big] = small;
    }
  }
};

// Built once, on first use, as a function-local static.
const CaseTables& Tables() {
  static const CaseTables tables;
  return tables;
}

// Maps each of the 123 assigned high bytes back from its code point. The unassigned ones are left
// out, so U+FFFD has no byte and is written as an escape.
const std::unordered_map<char32_t, unsigned char>& ReverseTable() {
  static const auto table = [] {
    std::unordered_map<char32_t, unsigned char> map;
    for (int i = 0; i < 128; ++i)
      if (kHigh[i] != kUnassigned) map.emplace(kHigh[i], static_cast<unsigned char>(0x80 + i));
    return map;
  }();
  return table;
}

// Standard UTF-8 of one to four bytes, chosen by range; for example U+00E9 (0xE9 < 0x800) gives
// 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; advances i. Malformed input yields
// nothing and consumes one byte.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& i) {
  // Requires i < text.size().
  const auto lead = static_cast<unsigned char>(text[i]);
  int length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return std::nullopt;
  }
  // A sequence cut off by the end of the text is malformed.
  if (i + length > text.size()) {
    ++i;
    return std::nullopt;
  }
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // Rejects overlong forms, values above U+10FFFF and surrogates; C0 80 decodes to 0, below the
  // minimum 0x80, and fails.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    // Consuming just the lead byte lets the caller start again at the next byte.
    ++i;
    return std::nullopt;
  }
  i += length;
  return cp;
}

// The Windows-1250 byte of a code point, if it has one.
std::optional<unsigned char> ByteOf(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  const auto& reverse = ReverseTable();
  if (auto it = reverse.find(cp); it != reverse.end()) return it->second;
  return std::nullopt;
}

// Seven digits are enough for the largest code point, 1114111.
constexpr std::size_t kMaxDigits = 7;  // 1114111

// Unicode's simple case mapping as the system's C.UTF-8 locale knows it; an
// unknown locale maps nothing outside ASCII, which escapes never hold.
const std::ctype<wchar_t>& UnicodeCase() {
  // The locale is built once. If constructing C.UTF-8 throws, the classic locale is used, which
  // changes case only in ASCII.
  static const std::locale locale = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

// A single byte uses the code page tables. An escape is decoded, mapped by the wide-character
// facet and written again through Cp1250Char, so a result that has a Windows-1250 byte becomes
// that byte. A result of 0 or an invalid code point leaves the character unchanged.
std::string CaseOfChar(std::string_view ch, bool upper) {
  if (ch.size() == 1) return std::string(1, upper ? UpperCp1250(ch[0]) : LowerCp1250(ch[0]));
  const char32_t cp = CharAt(ch, 0);
  const auto& facet = UnicodeCase();
  const auto mapped =
      static_cast<char32_t>(upper ? facet.toupper(static_cast<wchar_t>(cp)) : facet.tolower(static_cast<wchar_t>(cp)));
  if (mapped == 0 || mapped > 0x10FFFF || (mapped >= 0xD800 && mapped <= 0xDFFF)) return std::string(ch);
  return Cp1250Char(mapped);
}

}  // namespace

// Bytes below 0x80 are their own code point; the rest index kHigh.
char32_t Cp1250ToUnicode(unsigned char byte) { return byte < 0x80 ? byte : kHigh[byte - 0x80]; }

// For example U+00F1 (241) has no byte, so it becomes 0x81, "241", 0x83, which is five bytes.
std::string Cp1250Char(char32_t cp) {
  if (auto byte = ByteOf(cp)) return std::string(1, static_cast<char>(*byte));
  return kEscapeStart + std::to_string(static_cast<unsigned long>(cp)) + kEscapeEnd;
}

// Accepts at most seven digits with no leading zero, then the end byte, and only for a valid code
// point that has no byte. The escape of 241 gives 5; 0x81 "65" 0x83 gives 0, because 65 has a byte
// of its own.
std::size_t EscapeLength(std::string_view text, std::size_t i) {
  if (i >= text.size() || text[i] != kEscapeStart) return 0;
  std::size_t k = i + 1;
  unsigned long cp = 0;
  while (k < text.size() && k - i - 1 < kMaxDigits && text[k] >= '0' && text[k] <= '9') {
    // Refusing a leading zero gives each code point a single spelling, and rules out 0.
    if (k == i + 1 && text[k] == '0') return 0;
    cp = cp * 10 + static_cast<unsigned long>(text[k] - '0');
    ++k;
  }
  // No digits, the text ended, or an eighth digit stands where the end byte must be.
  if (k == i + 1 || k >= text.size() || text[k] != kEscapeEnd) return 0;
  // Only the form the conversion writes: a character without a byte of its own.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || ByteOf(static_cast<char32_t>(cp))) return 0;
  return k + 1 - i;
}

std::size_t CharLength(std::string_view text, std::size_t i) {
  const std::size_t escape = EscapeLength(text, i);
  return escape ? escape : 1;
}

// If the text ends in 0x83, the nearest 0x81 within eight bytes is the only possible start, since
// digits are never 0x81, and it counts only if it forms an escape that reaches the end. Otherwise
// the last byte is the last character.
std::size_t LastCharStart(std::string_view text) {
  if (text.empty()) return 0;
  const std::size_t last = text.size() - 1;
  if (text[last] == kEscapeEnd && last >= 2) {
    const std::size_t start = text.rfind(kEscapeStart, last);
    if (start != std::string_view::npos && last - start <= kMaxDigits + 1 &&
        EscapeLength(text, start) == last + 1 - start)
      return start;
  }
  return last;
}

// Requires i < text.size(). The digits were already checked by EscapeLength, so they are added up
// in decimal without further checks.
char32_t CharAt(std::string_view text, std::size_t i) {
  const std::size_t escape = EscapeLength(text, i);
  if (!escape) return Cp1250ToUnicode(static_cast<unsigned char>(text[i]));
  char32_t cp = 0;
  for (std::size_t k = i + 1; k + 1 < i + escape; ++k) cp = cp * 10 + static_cast<char32_t>(text[k] - '0');
  return cp;
}

// Each 0x81 is tried in turn; one that does not form an escape does not count.
bool HasEscapes(std::string_view text) {
  for (std::size_t i = text.find(kEscapeStart); i != std::string_view::npos; i = text.find(kEscapeStart, i + 1))
    if (EscapeLength(text, i)) return true;
  return false;
}

// A quarter is reserved for multi-byte growth. A raw unassigned byte turns into U+FFFD through
// kHigh.
std::string Cp1250ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharLength(text, i);
    AppendUtf8(out, CharAt(text, i));
    i += length;
  }
  return out;
}

std::string Utf8ToCp1250(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendUtf8ToCp1250(out, text);
  return out;
}

// ASCII is copied as it is. Other characters become their byte, or their escape when they have
// none; a malformed sequence consumes one byte and becomes the escape of U+FFFD.
void AppendUtf8ToCp1250(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i++];
      continue;
    }
    const std::optional<char32_t> cp = DecodeUtf8(text, i);
    const std::optional<unsigned char> byte = cp ? ByteOf(*cp) : std::nullopt;
    if (byte)
      out += static_cast<char>(*byte);
    else
      out += Cp1250Char(cp.value_or(kUnassigned));
  }
}

// Only 0x81 can start an escape, so it alone is replaced; a stray 0x83 is kept. For example
// "a\x81b" becomes "a", the escape of 65533, then "b".
std::string FromCp1250Bytes(std::string bytes) {
  if (bytes.find(kEscapeStart) == std::string::npos) return bytes;
  std::string out;
  out.reserve(bytes.size() + 16);
  for (char c : bytes) {
    if (c == kEscapeStart)
      out += Cp1250Char(kUnassigned);
    else
      out += c;
  }
  return out;
}

// Each escape becomes a single "?"; raw bytes, a stray 0x81 among them, stay.
std::string ToCp1250Bytes(std::string_view text) {
  if (text.find(kEscapeStart) == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t escape = EscapeLength(text, i);
    out += escape ? '?' : text[i];
    i += escape ? escape : 1;
  }
  return out;
}

// ASCII bytes are skipped; each other byte must start a well-formed sequence.
bool IsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    if (!DecodeUtf8(bytes, i)) return false;
  }
  return true;
}

char UpperCp1250(char c) { return static_cast<char>(Tables().upper[static_cast<unsigned char>(c)]); }

char LowerCp1250(char c) { return static_cast<char>(Tables().lower[static_cast<unsigned char>(c)]); }

// Takes one character as CharLength delimits it.
std::string UpperChar(std::string_view ch) { return CaseOfChar(ch, true); }
std::string LowerChar(std::string_view ch) { return CaseOfChar(ch, false); }

}  // namespace klatwomat
