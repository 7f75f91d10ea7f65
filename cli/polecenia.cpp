#include "cli/polecenia.h"

#include <charconv>

namespace klatwomat::cli {

const char* const kUzycie =
    "Użycie: klatwomat-cli POLECENIE [OPCJE]\n"
    "\n"
    "Polecenia:\n"
    "  zdania N          wypisuje N zdań (1..100000) jednego polecenia generowania\n"
    "  zyczenia          wypisuje jedne życzenia świąteczne\n"
    "  efekt NAZWA       stosuje efekt do tekstu ze standardowego wejścia; NAZWA to jedno z:\n"
    "                    \"Wszystkie na wielkie\", \"Wszystkie na małe\", \"DmDm\", \"mDmD\", \"Losowo\",\n"
    "                    \"Pierwsze litery zdań na WIELKIE\", \"Język blogowy\", \"Usuń polskie litery\"\n"
    "  sprawdz           sprawdza listy słów, których program użyje, i mówi, które są własne\n"
    "\n"
    "Opcje:\n"
    "  --adresat mezczyzna|kobieta|grupa   adresat tylko na to uruchomienie\n"
    "  --imie TEKST      zdania zaczynają się od tego imienia (pierwsze zdanie pustego tekstu)\n"
    "  --bez-imienia     bez imienia, cokolwiek zapisano w ustawieniach\n"
    "  --ziarno N        ziarno losowania (0 do 18446744073709551615): to samo ziarno, listy\n"
    "                    i ustawienia dają ten sam tekst\n"
    "  --katalog FOLDER  folder programu zamiast folderu, w którym stoi klatwomat-cli\n"
    "  --cp1250          wejście i wyjście w Windows-1250 zamiast UTF-8 (znak, którego nie ma\n"
    "                    w Windows-1250, wychodzi jako \"?\")\n"
    "  --help            ta pomoc\n"
    "  --version         wersja programu\n"
    "\n"
    "Pliki:\n"
    "  Listy słów (Texty) i sound.wav leżą obok programu, a w zainstalowanym programie\n"
    "  w PREFIKS/share/klatwomat (np. /usr/share/klatwomat).\n"
    "  Własne listy w $XDG_DATA_HOME/klatwomat/Texty (domyślnie ~/.local/share/klatwomat/Texty),\n"
    "  np. Texty/Meskie/Masz.txt, zastępują listy programu o tej samej nazwie.\n"
    "  Ustawienia.ini i Emotki.txt leżą obok programu, który ma Texty obok siebie i może\n"
    "  tam pisać; inaczej w $XDG_CONFIG_HOME/klatwomat (domyślnie ~/.config/klatwomat).\n"
    "\n"
    "Ustawienia są czytane z Ustawienia.ini i Emotki.txt; żaden plik nie jest zapisywany.\n"
    "W UTF-8 końce linii są wypisywane jako LF, w Windows-1250 jako CR LF.\n"
    "Kod wyjścia: 0 powodzenie, 1 błąd generowania lub list słów, 2 błędne wywołanie.\n";

namespace {

std::optional<long long> Liczba(const std::string& tekst) {
  long long wartosc = 0;
  auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
  if (blad != std::errc() || koniec != tekst.data() + tekst.size() || tekst.empty()) return std::nullopt;
  return wartosc;
}

Wynik Blad(std::string komunikat) { return Wynik{std::nullopt, BladWywolania{std::move(komunikat)}}; }

}  // namespace

Wynik RozbierzArgumenty(const std::vector<std::string>& argumenty) {
  Zadanie zadanie;
  std::vector<std::string> pozycyjne;
  for (size_t i = 0; i < argumenty.size(); ++i) {
    const std::string& a = argumenty[i];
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
  if (zadanie.imie && zadanie.bezImienia) return Blad("--imie i --bez-imienia wykluczają się");
  if (pozycyjne.empty()) return Blad("brak polecenia");

  const std::string& polecenie = pozycyjne[0];
  const size_t potrzebne = polecenie == "zdania" || polecenie == "efekt" ? 2 : 1;
  if (polecenie == "zdania") {
    zadanie.polecenie = Polecenie::Zdania;
    if (pozycyjne.size() < 2) return Blad("polecenie zdania potrzebuje liczby zdań");
    auto n = Liczba(pozycyjne[1]);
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
