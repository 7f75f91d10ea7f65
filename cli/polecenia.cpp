// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/polecenia.h"

#include <charconv>

namespace klatwomat::cli {

namespace {

// The whole string must be one base-10 integer: "", " 5", "5x" and "+5" give nullopt, and so does
// a value beyond long long.
std::optional<long long> Liczba(const std::string& tekst) {
  long long wartosc = 0;
  auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
  if (blad != std::errc() || koniec != tekst.data() + tekst.size() || tekst.empty()) return std::nullopt;
  return wartosc;
}

// Builds an error result with no request.
Wynik Blad(std::string komunikat) { return Wynik{std::nullopt, BladWywolania{std::move(komunikat)}}; }

}  // namespace

// Options may come before, between or after the command words, and a repeated option keeps its
// last value. --help and --version end parsing at once and ignore everything after them.
Wynik ParseArgumenty(const std::vector<std::string>& argumenty) {
  Zadanie zadanie;
  std::vector<std::string> pozycyjne;
  for (size_t i = 0; i < argumenty.size(); ++i) {
    const std::string& a = argumenty[i];
    // Takes the next argument as the value even if it starts with "-", so "--imie -x" sets the
    // name to "-x".
    auto wartosc = [&](std::string& cel) -> bool {
      if (i + 1 >= argumenty.size()) return false;
      cel = argumenty[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      zadanie.polecenie = Polecenie::Pomoc;
      return Wynik{zadanie, std::nullopt};
    } else if (a == "--version") {
      zadanie.polecenie = Polecenie::Wersja;
      return Wynik{zadanie, std::nullopt};
    } else if (a == "--cp1250") {
      zadanie.cp1250 = true;
    } else if (a == "--bez-imienia") {
      zadanie.bezImienia = true;
    } else if (a == "--adresat") {
      if (!wartosc(v)) return Blad("brak wartości opcji --adresat");
      if (v != "mezczyzna" && v != "kobieta" && v != "grupa")
        return Blad("nieznany adresat \"" + v + "\" (możliwe: mezczyzna, kobieta, grupa)");
      zadanie.adresat = v;
    } else if (a == "--imie") {
      if (!wartosc(v)) return Blad("brak wartości opcji --imie");
      zadanie.imie = v;
    } else if (a == "--ziarno") {
      if (!wartosc(v)) return Blad("brak wartości opcji --ziarno");
      unsigned long long n = 0;
      auto [koniec, blad] = std::from_chars(v.data(), v.data() + v.size(), n);
      // Overflow is tested first so that it gets its own message. A sign or any other stray
      // character falls to the general message below.
      if (blad == std::errc::result_out_of_range)
        return Blad("ziarno może mieć najwyżej wartość 18446744073709551615, a nie \"" + v + "\"");
      if (v.empty() || blad != std::errc() || koniec != v.data() + v.size())
        return Blad("ziarno musi być liczbą naturalną, a nie \"" + v + "\"");
      zadanie.ziarno = n;
    } else if (a == "--katalog") {
      if (!wartosc(v)) return Blad("brak wartości opcji --katalog");
      zadanie.katalog = v;
    } else if (a.size() > 1 && a[0] == '-' && !Liczba(a)) {  // "-1" is a count out of range, not an option
      return Blad("nieznana opcja " + a);
    } else {
      pozycyjne.push_back(a);
    }
  }
  // Tested after the loop, so the two options clash in either order.
  if (zadanie.imie && zadanie.bezImienia) return Blad("--imie i --bez-imienia wykluczają się");
  if (pozycyjne.empty()) return Blad("brak polecenia");

  const std::string& polecenie = pozycyjne[0];
  // zdania and efekt take one word after the command and the others take none; the first extra
  // word is reported.
  const size_t potrzebne = polecenie == "zdania" || polecenie == "efekt" ? 2 : 1;
  if (polecenie == "zdania") {
    zadanie.polecenie = Polecenie::Zdania;
    if (pozycyjne.size() < 2) return Blad("polecenie zdania potrzebuje liczby zdań");
    auto n = Liczba(pozycyjne[1]);
    // "0", "-5", "abc" and "100001" all fail. The upper bound keeps the value safe to cast to int.
    if (!n || *n < 1 || *n > 100000) return Blad("liczba zdań musi być od 1 do 100000, a nie \"" + pozycyjne[1] + "\"");
    zadanie.liczbaZdan = static_cast<int>(*n);
  } else if (polecenie == "zyczenia") {
    zadanie.polecenie = Polecenie::Zyczenia;
  } else if (polecenie == "efekt") {
    zadanie.polecenie = Polecenie::Efekt;
    if (pozycyjne.size() < 2) return Blad("polecenie efekt potrzebuje nazwy efektu");
    zadanie.efekt = pozycyjne[1];
  } else if (polecenie == "sprawdz") {
    zadanie.polecenie = Polecenie::Sprawdz;
  } else {
    return Blad("nieznane polecenie \"" + polecenie + "\"");
  }
  if (pozycyjne.size() > potrzebne) return Blad("nadmiarowy argument \"" + pozycyjne[potrzebne] + "\"");
  return Wynik{zadanie, std::nullopt};
}

}  // namespace klatwomat::cli
