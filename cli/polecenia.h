// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of klatwomat-cli: parsed into a request, or an error.

#include <optional>
#include <string>
#include <vector>

namespace klatwomat::cli {

enum class Polecenie { Zdania, Zyczenia, Efekt, Sprawdz, Pomoc, Wersja };

struct Zadanie {
  Polecenie polecenie = Polecenie::Pomoc;
  int liczbaZdan = 0;                  // zdania N
  std::string efekt;                   // efekt NAZWA (UTF-8 as typed)
  std::optional<std::string> adresat;  // "mezczyzna", "kobieta", "grupa"
  std::optional<std::string> imie;     // UTF-8
  bool bezImienia = false;
  std::optional<unsigned long long> ziarno;
  std::optional<std::string> katalog;
  bool cp1250 = false;
};

struct BladWywolania {
  std::string komunikat;  // UTF-8, one line
};

// Either a request or a usage error.
struct Wynik {
  std::optional<Zadanie> zadanie;
  std::optional<BladWywolania> blad;
};

Wynik ParseArgumenty(const std::vector<std::string>& argumenty);

extern const char* const kUzycie;  // the --help text (UTF-8), from cli/pomoc.h

}  // namespace klatwomat::cli
