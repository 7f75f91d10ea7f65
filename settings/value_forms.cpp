// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/value_forms.h"

#include <array>
#include <cstdio>

#include "settings/ini_file.h"

namespace klatwomat {
namespace {

// Pairs a colour-table name with its value; string_view names let the whole table be constexpr.
struct NamedColour {
  std::string_view name;
  Colour value;
};

// Base of the system-colour entries below: clWindow is kSystem + 5, which ColourText writes as
// "clWindow" and ParseColour also reads back from "$FF000005".
constexpr Colour kSystem = 0xFF000000;

// Both ParseColour and ColourText search this table from front to back, so if two entries ever
// share a name or a value, the earlier one wins. Red sits in the low byte and blue in the high
// byte, as clRed = 0x0000FF and clBlue = 0xFF0000 show.
constexpr std::array<NamedColour, 52> kColourNames{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", kSystem + 0},
    {"clBackground", kSystem + 1},
    {"clActiveCaption", kSystem + 2},
    {"clInactiveCaption", kSystem + 3},
    {"clMenu", kSystem + 4},
    {"clWindow", kSystem + 5},
    {"clWindowFrame", kSystem + 6},
    {"clMenuText", kSystem + 7},
    {"clWindowText", kSystem + 8},
    {"clCaptionText", kSystem + 9},
    {"clActiveBorder", kSystem + 10},
    {"clInactiveBorder", kSystem + 11},
    {"clAppWorkSpace", kSystem + 12},
    {"clHighlight", kSystem + 13},
    {"clHighlightText", kSystem + 14},
    {"clBtnFace", kSystem + 15},
    {"clBtnShadow", kSystem + 16},
    {"clGrayText", kSystem + 17},
    {"clBtnText", kSystem + 18},
    {"clInactiveCaptionText", kSystem + 19},
    {"clBtnHighlight", kSystem + 20},
    {"cl3DDkShadow", kSystem + 21},
    {"cl3DLight", kSystem + 22},
    {"clInfoText", kSystem + 23},
    {"clInfoBk", kSystem + 24},
    {"clHotLight", kSystem + 26},
    {"clGradientActiveCaption", kSystem + 27},
    {"clGradientInactiveCaption", kSystem + 28},
    {"clMenuHighlight", kSystem + 29},
    {"clMenuBar", kSystem + 30},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
}};

// Any character outside 0-9, a-f and A-F gets 99, which is at least every base used here. So it
// gives -1, and so does a letter in base 10: 'b' is 11, which is not below 10.
int DigitValue(char c, int base) {
  int digit = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : 99;
  return digit < base ? digit : -1;
}

// Hex digits fill all 32 bits (so "$FF000005" is a system colour); decimal
// digits must fit a signed 32-bit number.
std::optional<std::int32_t> Digits(std::string_view digits, int base, bool negative) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  // The value is kept in 64 bits and checked after every digit, so it never wraps: a value of at
  // most 0xFFFFFFFF, times 16, plus 15, still fits. A negative decimal may reach 0x80000000, the
  // magnitude of the smallest int32.
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
  for (char c : digits) {
    int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
    if (value > limit) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  // Negation in unsigned arithmetic avoids signed overflow: "-2147483648" gives 0x80000000, which
  // negates to itself and casts to the smallest int32.
  if (negative) bits = 0u - bits;
  // Hex above 0x7FFFFFFF comes out negative: "$FFFFFFFF" gives -1.
  return static_cast<std::int32_t>(bits);
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  // The 0x form takes no sign and needs at least one digit after the prefix. "0x" alone falls
  // through to the decimal parse and fails on the x, and "-0x10" fails the same way.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return Digits(text.substr(2), 16, false);
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // A sign may come before "$": "-$10" gives -16.
  if (!text.empty() && text[0] == '$') return Digits(text.substr(1), 16, negative);
  return Digits(text, 10, negative);
}

std::optional<Colour> ParseColour(std::string_view text) {
  // Names are tried before numbers, so text that matches a name never reaches ParseInteger.
  for (const NamedColour& named : kColourNames)
    if (SameAsciiName(named.name, text)) return named.value;
  std::optional<std::int32_t> number = ParseInteger(text);
  if (!number) return std::nullopt;
  // A number is cast as it stands: "-1" becomes the Colour with every bit set.
  return static_cast<Colour>(*number);
}

std::string ColourText(Colour colour) {
  // A colour equal to an entry is written as that entry's name, so 0x0000FF gives "clRed". Any
  // other colour, such as 0x123456, gives "$00123456", which ParseColour reads back to the same
  // value.
  for (const NamedColour& named : kColourNames)
    if (named.value == colour) return std::string(named.name);
  // Sixteen bytes hold the "$", eight hex digits and the terminating NUL with room to spare.
  char text[16];
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(colour));
  return text;
}

std::string BadValueWarning(std::string_view file, std::string_view section, std::string_view key,
                            std::string_view value, bool keptSelection) {
  // „ ” — in Windows-1250.
  const std::string open = "\x84", close = "\x94", dash = " \x97 ";
  // keptSelection picks only the closing phrase; the file, section, key and value go in exactly as
  // given, between the opening and closing marks.
  return open + std::string(file) + close + ", [" + std::string(section) + "] " + std::string(key) +
         ": nieprawid\xB3owa warto\x9C\xE6 " + open + std::string(value) + close + dash +
         (keptSelection ? "pozostawiono poprzedni wyb\xF3r." : "u\xBFyto domy\x9Clnej.");
}

}  // namespace klatwomat
