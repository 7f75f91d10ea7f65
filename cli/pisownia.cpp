// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pisownia.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <hunspell.hxx>

#include "common/codepage.h"
#include "common/file_text.h"
#include "common/text.h"

namespace klatwomat::cli {
namespace {

namespace fs = std::filesystem;

// Decodes one UTF-8 sequence at text[i]; returns its length (1 for a
// malformed byte, which then stands for U+FFFD).
size_t DecodeZnak(std::string_view text, size_t i, char32_t& znak) {
  // The lead byte gives the length. For "ł", 0xC5 0x82: 0xC5>>5 is 6, so two bytes; 0xC5 &
  // (0x7F>>2) gives 0x05, and (0x05<<6)|0x02 gives 0x142. A bad lead byte, a sequence cut off at
  // the end, or a bad continuation byte gives U+FFFD and moves on by one byte only, so the next
  // byte is decoded on its own.
  const auto b = static_cast<unsigned char>(text[i]);
  size_t dlugosc = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (dlugosc == 0 || i + dlugosc > text.size()) {
    znak = 0xFFFD;
    return 1;
  }
  znak = dlugosc == 1 ? b : b & (0x7F >> dlugosc);
  for (size_t k = 1; k < dlugosc; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) {
      znak = 0xFFFD;
      return 1;
    }
    znak = (znak << 6) | (c & 0x3F);
  }
  return dlugosc;
}

// Letters of the Latin alphabets (with their diacritics) and of the other
// scripts; the few symbols of Latin-1 (× ÷) are not letters.
bool IsLitera(char32_t znak) {
  // The lower bound 0xC0 keeps the Latin-1 signs 0x80..0xBF out. The range 0x2000..0x2BFF (dashes,
  // typographic quotes, arrows, symbols) separates words.
  if (znak < 0x80) return (znak >= 'a' && znak <= 'z') || (znak >= 'A' && znak <= 'Z');
  if (znak == 0xD7 || znak == 0xF7) return false;
  return znak >= 0xC0 && znak != 0xFFFD && !(znak >= 0x2000 && znak <= 0x2BFF);
}

// UTF-8 to the dictionary's encoding; nullopt-like empty result when a
// character has no form there.
std::string Recode(const std::string& utf8, const std::string& kodowanie, bool& udane) {
  udane = true;
  // A UTF-8 dictionary takes the word as it is, with no iconv call.
  if (kodowanie == "UTF-8") return utf8;
  iconv_t cd = iconv_open(kodowanie.c_str(), "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    udane = false;
    return {};
  }
  // Four output bytes for each input byte, plus four, leave room for any growth. If iconv fails,
  // udane is false and Zna counts the word as unknown.
  std::string wynik(utf8.size() * 4 + 4, '\0');
  char* we = const_cast<char*>(utf8.data());
  size_t weZostalo = utf8.size();
  char* wy = wynik.data();
  size_t wyZostalo = wynik.size();
  if (iconv(cd, &we, &weZostalo, &wy, &wyZostalo) == static_cast<size_t>(-1)) udane = false;
  iconv_close(cd);
  // Cuts the buffer down to the bytes iconv actually wrote.
  wynik.resize(wynik.size() - wyZostalo);
  return wynik;
}

}  // namespace

// Empty parts of DICPATH are skipped: "a::b:" gives a and b. The system folders come after them,
// so DICPATH is searched first.
std::vector<fs::path> Pisownia::DomyslneFoldery() {
  std::vector<fs::path> foldery;
  if (const char* dicpath = std::getenv("DICPATH")) {
    std::string_view reszta = dicpath;
    while (!reszta.empty()) {
      const size_t dwukropek = reszta.find(':');
      const std::string_view folder = reszta.substr(0, dwukropek);
      if (!folder.empty()) foldery.emplace_back(folder);
      reszta = dwukropek == std::string_view::npos ? std::string_view() : reszta.substr(dwukropek + 1);
    }
  }
  for (const char* folder : {"/usr/share/hunspell", "/usr/share/myspell/dicts", "/usr/share/myspell"})
    foldery.emplace_back(folder);
  return foldery;
}

Pisownia::Pisownia(const std::vector<fs::path>& folderySlownikow) {
  // The first folder that holds both files wins. If none does, slownik_ stays null, Dostepna is
  // false, and NieznaneSlowa returns nothing.
  for (const fs::path& folder : folderySlownikow) {
    const fs::path aff = folder / "pl_PL.aff";
    const fs::path dic = folder / "pl_PL.dic";
    std::error_code ec;
    if (!fs::is_regular_file(aff, ec) || !fs::is_regular_file(dic, ec)) continue;
    slownik_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    plikDic_ = dic;
    kodowanie_ = slownik_->get_dict_encoding();
    // The dictionary names this encoding differently from iconv, which the recoding in Recode
    // needs.
    if (kodowanie_ == "ISO8859-2") kodowanie_ = "ISO-8859-2";
    break;
  }
}

Pisownia::~Pisownia() = default;

// Blank lines are skipped. Each line is converted from Windows-1250 to UTF-8 so it matches, byte
// for byte, the words that NieznaneSlowa cuts out of the text.
void Pisownia::AllowFromFile(std::string_view bajty) {
  // Each line in its own encoding, as the lists are read.
  const std::string tekst = DecodeFileText(std::string(bajty)).text;
  for (std::string_view wiersz : SplitLines(tekst)) {
    wiersz = Trim(wiersz);
    if (wiersz.empty()) continue;
    Allow(Cp1250ToUtf8(wiersz));
  }
}

// The match is exact and case-sensitive, and a word given twice is kept once.
void Pisownia::Allow(std::string_view slowoUtf8) { dozwolone_.emplace(slowoUtf8); }

// Only reached with a dictionary loaded, because NieznaneSlowa returns early without one. The
// answer is cached whether it is yes or no.
bool Pisownia::Zna(const std::string& slowo) const {
  if (dozwolone_.count(slowo)) return true;
  // Hunspell is slow; a long list repeats its words many times.
  if (auto it = sprawdzone_.find(slowo); it != sprawdzone_.end()) return it->second;
  bool udane = false;
  const std::string wSlowniku = Recode(slowo, kodowanie_, udane);
  const bool zna = udane && slownik_->spell(wSlowniku);
  sprawdzone_.emplace(slowo, zna);
  return zna;
}

// Letters are counted in characters, not bytes, so "że" counts as 2 and is checked. In "Ala, ala i
// Ala", "Ala" and "ala" are each checked once and "i" is skipped.
std::vector<std::string> Pisownia::NieznaneSlowa(std::string_view tekst) const {
  std::vector<std::string> nieznane;
  if (!slownik_) return nieznane;
  std::set<std::string> widziane;
  std::string slowo;
  size_t litery = 0;
  const auto zakoncz = [&] {
    if (litery > 1 && widziane.insert(slowo).second && !Zna(slowo)) nieznane.push_back(slowo);
    slowo.clear();
    litery = 0;
  };
  for (size_t i = 0; i < tekst.size();) {
    char32_t znak = 0;
    const size_t n = DecodeZnak(tekst, i, znak);
    if (IsLitera(znak)) {
      slowo.append(tekst.substr(i, n));
      ++litery;
    } else {
      zakoncz();
    }
    i += n;
  }
  // Ends the last word when the text ends on a letter.
  zakoncz();
  return nieznane;
}

}  // namespace klatwomat::cli
