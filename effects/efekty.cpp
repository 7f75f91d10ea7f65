// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/efekty.h"

#include <array>
#include <utility>

#include "common/codepage.h"
#include "common/random.h"

namespace klatwomat {

namespace {

// Without an escape every byte is one Windows-1250 character, so the effects below can work byte
// by byte.
bool HasUcieczki(std::string_view text) { return text.find(kEscapeStart) != std::string_view::npos; }

// Calls f(character) for every character of the text, an escape being one,
// and joins what f returns.
template <typename F>
std::string PoZnakach(const std::string& text, F f) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // CharLength gives the length of the character at i, with an escape taking all its bytes, so f
    // never gets part of one.
    const std::size_t n = CharLength(text, i);
    out += f(std::string_view(text).substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

std::string EfektWielkoscLiter(std::string text, std::string_view nazwa) {
  const bool wielkie = nazwa == kWszystkieNaWielkie;
  if (!wielkie && nazwa != kWszystkieNaMale) return text;
  // With an escape present, the text goes character by character so that UpperChar and LowerChar
  // see each escape whole.
  if (HasUcieczki(text)) return PoZnakach(text, wielkie ? UpperChar : LowerChar);
  for (char& c : text) c = wielkie ? UpperCp1250(c) : LowerCp1250(c);
  return text;
}

std::string EfektPierwszeNaWielkie(std::string text) {
  const auto koniecZdania = [](std::string_view c) { return c == "." || c == "!" || c == "?"; };
  // Only the character two places on is reached; the one in between is not looked at.
  bool dwaWstecz = false, jedenWstecz = false;
  bool pierwszy = true;
  // Example: "a. b" gives "A. B" and "a.b" gives "A.b", because the flag set by "." reaches the
  // character two places on.
  return PoZnakach(text, [&](std::string_view c) {
    const bool wielka = pierwszy || dwaWstecz;
    pierwszy = false;
    dwaWstecz = jedenWstecz;
    jedenWstecz = koniecZdania(c);
    return wielka ? UpperChar(c) : std::string(c);
  });
}

std::string EfektFala(std::string text, std::string_view typ) {
  if (typ == kFalaLosowo) {
    // One draw for every character, an escaped one included.
    return PoZnakach(text, [](std::string_view c) { return Random(2) == 0 ? UpperChar(c) : LowerChar(c); });
  }
  if (typ != kFalaDmDm && typ != kFalaMdMd) return text;
  const bool upperFirst = typ == kFalaDmDm;
  if (HasUcieczki(text)) {
    std::size_t pozycja = 0;
    return PoZnakach(text, [&](std::string_view c) {
      // pozycja counts characters, so an escape takes one step; "kot" gives "KoT" with DmDm and
      // "kOt" with mDmD.
      const bool upper = (pozycja++ % 2 == 0) == upperFirst;
      return upper ? UpperChar(c) : LowerChar(c);
    });
  }
  // With no escape a byte index is a character index, so the same parity applies in place.
  for (size_t i = 0; i < text.size(); ++i) {
    const bool upper = (i % 2 == 0) == upperFirst;
    text[i] = upper ? UpperCp1250(text[i]) : LowerCp1250(text[i]);
  }
  return text;
}

namespace {

// Replaces every occurrence, left to right, without rescanning what a
// replacement just wrote.
std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
    out.append(text, pos, hit - pos);
    out.append(to);
  }
  out.append(text, pos, std::string::npos);
  return out;
}

// The pairs are applied in this order, each over what the pairs before it wrote: "KU" comes before
// "U", so "kuchnia" becomes "qchnia" and then "qhnia", not "koohnia".
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kBlogowy = {{
    {"W", "F"},
    {"w", "f"},
    {"KU", "Q"},
    {"Ku", "Q"},
    {"ku", "q"},
    {"U", "OO"},
    {"u", "oo"},
    {"\xD3", "OO"},  // Ó
    {"\xF3", "oo"},  // ó
    {"SZ", "SH"},
    {"Sz", "Sh"},
    {"sz", "sh"},
    {"CH", "H"},
    {"Ch", "H"},
    {"ch", "h"},
}};

// ąĄćĆęĘłŁńŃóÓśŚżŻźŹ -> aAcCeElLnNoOsSzZzZ
constexpr std::string_view kPolskie = "\xB9\xA5\xE6\xC6\xEA\xCA\xB3\xA3\xF1\xD1\xF3\xD3\x9C\x8C\xBF\xAF\x9F\x8F";
// Same length and order as kPolskie: the byte at a position in one maps to the byte at that
// position in the other.
constexpr std::string_view kLacinskie = "aAcCeElLnNoOsSzZzZ";

}  // namespace

std::string EfektJezykBlogowy(std::string text) {
  for (auto [from, to] : kBlogowy) text = ReplaceAll(text, from, to);
  return text;
}

// Works byte for byte, so the length never changes; bytes outside kPolskie stay as they are.
std::string EfektUsunPLlitery(std::string text) {
  for (char& c : text)
    if (auto at = kPolskie.find(c); at != std::string_view::npos) c = kLacinskie[at];
  return text;
}

}  // namespace klatwomat
