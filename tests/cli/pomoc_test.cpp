// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pomoc.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/polecenia.h"

namespace {

using klatwomat::cli::Pozycja;

// A value the parser takes for a placeholder of the help.
std::vector<std::string> Wartosci(std::string_view nazwa) {
  // Maps the placeholder after the space in a help name to values the parser accepts; the
  // three-way addressee placeholder gives all three. An unknown placeholder fails the test and
  // gives no values.
  if (nazwa == "mezczyzna|kobieta|grupa") return {"mezczyzna", "kobieta", "grupa"};
  if (nazwa == "N") return {"7"};
  if (nazwa == "NAZWA") return {"Losowo"};
  if (nazwa == "TEKST") return {"Ala"};
  if (nazwa == "FOLDER") return {"/tmp"};
  ADD_FAILURE() << "no value for " << nazwa;
  return {};
}

// Every word of a name: the option or command, then one of its values.
std::vector<std::vector<std::string>> Wywolania(const Pozycja& p) {
  const std::string nazwa(p.nazwa);
  const size_t spacja = nazwa.find(' ');
  // A name without a space is called as it stands; "--adresat mezczyzna|kobieta|grupa" gives three
  // calls such as {"--adresat", "grupa"}.
  if (spacja == std::string::npos) return {{nazwa}};
  std::vector<std::vector<std::string>> wywolania;
  for (const std::string& w : Wartosci(nazwa.substr(spacja + 1))) wywolania.push_back({nazwa.substr(0, spacja), w});
  return wywolania;
}

TEST(Pomoc, EveryCommandAndOptionOfTheHelpIsUnderstood) {
  for (const Pozycja& polecenie : klatwomat::cli::PomocCli().polecenia)
    for (const auto& argumenty : Wywolania(polecenie)) {
      const auto wynik = klatwomat::cli::ParseArgumenty(argumenty);
      // gtest evaluates the streamed message only on failure, so blad is dereferenced only when it
      // is set.
      EXPECT_FALSE(wynik.blad) << argumenty[0] << ": " << wynik.blad->komunikat;
    }
  for (const Pozycja& opcja : klatwomat::cli::PomocCli().opcje)
    for (auto argumenty : Wywolania(opcja)) {
      // An option alone is not a full call, so a command is added after it.
      argumenty.push_back("zyczenia");
      const auto wynik = klatwomat::cli::ParseArgumenty(argumenty);
      EXPECT_FALSE(wynik.blad) << argumenty[0] << ": " << wynik.blad->komunikat;
    }
}

size_t Znaki(const std::string& utf8) {
  size_t n = 0;
  // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx); for example, "ść" is 4
  // bytes but 2 characters.
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(Pomoc, HelpFitsATerminalAndKeepsEveryNameWhole) {
  const std::string uzycie = klatwomat::cli::kUzycie;
  // The constant and the function must give the same text.
  EXPECT_EQ(uzycie, klatwomat::cli::Uzycie());
  std::istringstream linie(uzycie);
  for (std::string linia; std::getline(linie, linia);) {
    EXPECT_LE(Znaki(linia), 79u) << linia;
    // Find_last_not_of(' ') + 1 equals the size only when the last character is not a blank; an
    // empty line gives npos + 1 = 0, which also passes.
    EXPECT_EQ(linia.find_last_not_of(' ') + 1, linia.size()) << "trailing blank: " << linia;
  }
  for (std::string_view efekt : klatwomat::cli::kEfekty)
    EXPECT_NE(uzycie.find("\"" + std::string(efekt) + "\""), std::string::npos) << efekt;
  for (const Pozycja& opcja : klatwomat::cli::PomocCli().opcje)
    EXPECT_NE(uzycie.find("\n  " + std::string(opcja.nazwa)), std::string::npos) << opcja.nazwa;
  for (const char* sekcja : {"Polecenia:", "Opcje:", "Pliki:", "Środowisko:", "Kod wyjścia:", "Przykłady:"})
    EXPECT_NE(uzycie.find(std::string("\n") + sekcja + "\n"), std::string::npos) << sekcja;
}

}  // namespace
