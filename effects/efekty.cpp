#include "effects/efekty.h"

#include <array>
#include <utility>

#include "common/codepage.h"
#include "common/random.h"

namespace klatwomat {

std::string EfektWielkoscLiter(std::string text, std::string_view nazwa) {
  if (nazwa == kWszystkieNaWielkie) {
    for (char& c : text) c = UpperCp1250(c);
  } else if (nazwa == kWszystkieNaMale) {
    for (char& c : text) c = LowerCp1250(c);
  }
  return text;
}

std::string EfektPierwszeNaWielkie(std::string text) {
  const size_t n = text.size();
  if (n >= 1) text[0] = UpperCp1250(text[0]);
  // Only the character two places on is reached; the one in between is not looked at.
  for (size_t k = 0; k + 2 < n; ++k) {
    const char c = text[k];
    if (c == '.' || c == '!' || c == '?') text[k + 2] = UpperCp1250(text[k + 2]);
  }
  return text;
}

std::string EfektFala(std::string text, std::string_view typ) {
  if (typ == kFalaLosowo) {
    for (char& c : text) c = Random(2) == 0 ? UpperCp1250(c) : LowerCp1250(c);
    return text;
  }
  if (typ != kFalaDmDm && typ != kFalaMdMd) return text;
  const bool upperFirst = typ == kFalaDmDm;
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
constexpr std::string_view kLacinskie = "aAcCeElLnNoOsSzZzZ";

}  // namespace

std::string EfektJezykBlogowy(std::string text) {
  for (auto [from, to] : kBlogowy) text = ReplaceAll(text, from, to);
  return text;
}

std::string EfektUsunPLlitery(std::string text) {
  for (char& c : text)
    if (auto at = kPolskie.find(c); at != std::string_view::npos) c = kLacinskie[at];
  return text;
}

}  // namespace klatwomat
