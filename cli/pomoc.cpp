// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/pomoc.h"

#include <vector>

#include "cli/polecenia.h"

namespace klatwomat::cli {
namespace {

// Exposed through kAdresaci; the same three values that ParseArgumenty accepts for --adresat.
constexpr std::string_view kAdresaciTab[] = {"mezczyzna", "kobieta", "grupa"};

// Exposed through kEfekty. ExpandOpis quotes these names into the help, and each contains spaces
// that Slowa keeps together inside the quotes.
constexpr std::string_view kEfektyTab[] = {
    "Wszystkie na wielkie", "Wszystkie na małe",  "DmDm", "mDmD", "Losowo", "Pierwsze litery zdań na WIELKIE",
    "Język blogowy",        "Usuń polskie litery"};

// Wrapped by Akapity with no indent at the top of the help.
constexpr std::string_view kOpis[] = {
    "klatwomat-cli pisze te same zdania i życzenia świąteczne co okno programu Klatwomat, z tych samych list "
    "słów i według tych samych ustawień, na standardowe wyjście; stosuje też efekty tekstu do tekstu ze "
    "standardowego wejścia i sprawdza listy słów po ich zmianie.",
    "Ustawienia są czytane z Ustawienia.ini i Emotki.txt; żaden plik nie jest zapisywany. W UTF-8 końce linii "
    "są wypisywane jako LF, w Windows-1250 jako CR LF.",
};

// The effect names are spliced in where the description says {EFEKTY}.
constexpr Pozycja kPolecenia[] = {
    {"zdania N", "wypisuje N zdań (1..100000) jednego polecenia generowania"},
    {"zyczenia", "wypisuje jedne życzenia świąteczne"},
    {"efekt NAZWA", "stosuje efekt do tekstu ze standardowego wejścia; NAZWA to jedno z: {EFEKTY}"},
    {"sprawdz",
     "sprawdza listy słów, których program użyje, i mówi, które są własne; sprawdza też pisownię haseł "
     "słownikiem Hunspella (pakiet hunspell-pl)"},
};

// The names here are matched with nothing; ParseArgumenty holds the options it really accepts.
constexpr Pozycja kOpcje[] = {
    {"--adresat mezczyzna|kobieta|grupa", "adresat tylko na to uruchomienie"},
    {"--imie TEKST", "zdania zaczynają się od tego imienia (pierwsze zdanie pustego tekstu)"},
    {"--bez-imienia", "bez imienia, cokolwiek zapisano w ustawieniach"},
    {"--ziarno N",
     "ziarno losowania (0 do 18446744073709551615): to samo ziarno, listy i ustawienia dają ten sam tekst"},
    {"--katalog FOLDER", "folder programu zamiast folderu, w którym stoi klatwomat-cli"},
    {"--cp1250",
     "wejście i wyjście w Windows-1250 zamiast UTF-8 (znak, którego nie ma w Windows-1250, wychodzi jako \"?\")"},
    {"--help", "ta pomoc"},
    {"--version", "wersja programu"},
};

// Printed as paragraphs indented by two spaces.
constexpr std::string_view kPlikiTab[] = {
    "Listy słów (Texty) i sound.wav leżą obok programu, a w zainstalowanym programie w PREFIKS/share/klatwomat "
    "(np. /usr/share/klatwomat).",
    "Własne listy w $XDG_DATA_HOME/klatwomat/Texty (domyślnie ~/.local/share/klatwomat/Texty), np. "
    "Texty/Meskie/Masz.txt, zastępują listy programu o tej samej nazwie.",
    "Ustawienia.ini i Emotki.txt leżą obok programu, który ma Texty obok siebie i może tam pisać; inaczej w "
    "$XDG_CONFIG_HOME/klatwomat (domyślnie ~/.config/klatwomat).",
};

// The first three move the files; the others are the command line's own.
constexpr Pozycja kSrodowisko[] = {
    {"XDG_DATA_HOME", "folder własnych list słów zamiast ~/.local/share"},
    {"XDG_CONFIG_HOME", "folder ustawień zainstalowanego programu zamiast ~/.config"},
    {"HOME", "folder domowy, w którym leżą oba powyższe foldery domyślne"},
    {"DICPATH", "foldery słowników Hunspella (rozdzielone dwukropkami), przeszukiwane przed folderami systemu"},
};

// The codes match the returns: BladWywolania gives 2, and a generation error gives 1.
constexpr Pozycja kKodyWyjscia[] = {
    {"0", "powodzenie"},
    {"1", "błąd generowania lub list słów"},
    {"2", "błędne wywołanie"},
};

// Each example prints its description, wrapped and followed by a colon, with the command indented
// by four spaces on the line below.
constexpr Pozycja kPrzyklady[] = {
    {"klatwomat-cli zdania 5", "Pięć zdań"},
    {"klatwomat-cli zyczenia --adresat grupa", "Życzenia świąteczne dla grupy"},
    {"echo \"Ala ma kota\" | klatwomat-cli efekt \"Język blogowy\"", "Tekst w języku blogowym"},
    {"klatwomat-cli sprawdz", "Sprawdzenie list słów po ich zmianie"},
    {"klatwomat-cli zdania 3 --ziarno 7", "Za każdym razem ten sam tekst"},
};

// Holds only views into the tables above, so the tables must live as long as it does; they are
// static, so they do.
const Pomoc kPomocCli{
    .program = "klatwomat-cli",
    .krotkiOpis = "zabawne obelgi i żartobliwe życzenia świąteczne w terminalu",
    .skladnia = "POLECENIE [OPCJE]",
    .opis = kOpis,
    .polecenia = kPolecenia,
    .opcje = kOpcje,
    .pliki = kPlikiTab,
    .srodowisko = kSrodowisko,
    .kodyWyjscia = kKodyWyjscia,
    .przyklady = kPrzyklady,
};

// The width counts characters, not bytes, using Znaki, and descriptions start at column 20.
constexpr size_t kSzerokosc = 79;
constexpr size_t kKolumnaOpisu = 20;

// Counts code points by skipping UTF-8 continuation bytes: "Użycie" is 7 bytes and 6 characters.
size_t Znaki(std::string_view utf8) {
  size_t n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Words separated by spaces; a quoted text stays one word.
std::vector<std::string_view> Slowa(std::string_view tekst) {
  // A quote toggles whether a space splits, so "\"Język blogowy\"," stays one word. Runs of spaces
  // give no empty words.
  std::vector<std::string_view> slowa;
  size_t poczatek = 0;
  bool wCudzyslowie = false;
  for (size_t i = 0; i <= tekst.size(); ++i) {
    if (i == tekst.size() || (tekst[i] == ' ' && !wCudzyslowie)) {
      if (i > poczatek) slowa.push_back(tekst.substr(poczatek, i - poczatek));
      poczatek = i + 1;
    } else if (tekst[i] == '"') {
      wCudzyslowie = !wCudzyslowie;
    }
  }
  return slowa;
}

// The text wrapped to kSzerokosc, each line after `pierwsza` indented by
// `wciecie`; `pierwsza` (already `kolumna` wide) starts the first line.
std::string Zawin(std::string_view tekst, std::string pierwsza, size_t kolumna, size_t wciecie) {
  std::string out = std::move(pierwsza);
  size_t zajete = kolumna;
  bool poczatekLinii = true;
  for (std::string_view slowo : Slowa(tekst)) {
    const size_t dlugosc = Znaki(slowo);
    if (!poczatekLinii && zajete + 1 + dlugosc > kSzerokosc) {
      out += '\n' + std::string(wciecie, ' ');
      zajete = wciecie;
      poczatekLinii = true;
    }
    if (!poczatekLinii) {
      out += ' ';
      ++zajete;
    }
    out += slowo;
    zajete += dlugosc;
    poczatekLinii = false;
  }
  return out + '\n';
}

// A name with its two-space indent that is 19 characters or more leaves no gap before column 20,
// so it gets its own line. "  --ziarno N" is 12 characters and is padded to 20.
std::string Lista(std::span<const Pozycja> pozycje) {
  std::string out;
  for (const Pozycja& p : pozycje) {
    std::string nazwa = "  " + std::string(p.nazwa);
    const size_t dlugosc = Znaki(nazwa);
    // A long name stands on its own line, its description below it.
    if (dlugosc + 1 > kKolumnaOpisu) {
      out += nazwa + '\n';
      nazwa.clear();
    }
    // After a long name is moved, nazwa is empty, so this gives 20 spaces of indent before the
    // description.
    nazwa += std::string(kKolumnaOpisu - Znaki(nazwa), ' ');
    out += Zawin(ExpandOpis(p.opis), nazwa, kKolumnaOpisu, kKolumnaOpisu);
  }
  return out;
}

std::string Akapity(std::span<const std::string_view> akapity, size_t wciecie) {
  std::string out;
  for (std::string_view akapit : akapity) out += Zawin(akapit, std::string(wciecie, ' '), wciecie, wciecie);
  return out;
}

}  // namespace

const std::span<const std::string_view> kPliki = kPlikiTab;
// Takes the first three entries of kSrodowisko, so reordering that table changes which variables
// this holds.
const std::span<const Pozycja> kZmienneKatalogow = std::span<const Pozycja>(kSrodowisko).first(3);
const std::span<const std::string_view> kAdresaci = kAdresaciTab;
const std::span<const std::string_view> kEfekty = kEfektyTab;

const Pomoc& PomocCli() { return kPomocCli; }

// Replaces only the first {EFEKTY} and returns any other text unchanged. The names are quoted and
// joined: "Wszystkie na wielkie", "Wszystkie na małe", and so on.
std::string ExpandOpis(std::string_view opis) {
  constexpr std::string_view kZnacznik = "{EFEKTY}";
  const size_t gdzie = opis.find(kZnacznik);
  if (gdzie == std::string_view::npos) return std::string(opis);
  std::string efekty;
  for (std::string_view efekt : kEfekty) efekty += (efekty.empty() ? "\"" : ", \"") + std::string(efekt) + '"';
  return std::string(opis.substr(0, gdzie)) + efekty + std::string(opis.substr(gdzie + kZnacznik.size()));
}

// Sections come in a fixed order. Commands, options, environment and exit codes go through Lista,
// while description and files go through Akapity.
std::string Uzycie() {
  const Pomoc& p = PomocCli();
  std::string out = "Użycie: " + std::string(p.program) + ' ' + std::string(p.skladnia) + "\n\n";
  out += Akapity(p.opis, 0);
  out += "\nPolecenia:\n" + Lista(p.polecenia);
  out += "\nOpcje:\n" + Lista(p.opcje);
  out += "\nPliki:\n" + Akapity(p.pliki, 2);
  out += "\nŚrodowisko:\n" + Lista(p.srodowisko);
  out += "\nKod wyjścia:\n" + Lista(p.kodyWyjscia);
  out += "\nPrzykłady:\n";
  for (const Pozycja& przyklad : p.przyklady)
    out += Zawin(std::string(przyklad.opis) + ":", "  ", 2, 2) + "    " + std::string(przyklad.nazwa) + '\n';
  return out;
}

// The definition that main() prints, made from the tables above.
namespace {
// Built during static initialization. In one translation unit that runs in definition order, so
// kPomocCli and kEfekty are ready when Uzycie runs here.
const std::string kTekstUzycia = Uzycie();
}
// Points into a string that is never changed after it is built, so the pointer stays valid while
// main runs.
const char* const kUzycie = kTekstUzycia.c_str();

}  // namespace klatwomat::cli
