// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the build installs beside the programs, from the tables that
// klatwomat-cli prints as --help: the manual pages of klatwomat and
// klatwomat-cli, and the bash completion of klatwomat-cli.
//
//   klatwomat-podrecznik man-cli klatwomat-cli.1
//   klatwomat-podrecznik man klatwomat.1
//   klatwomat-podrecznik bash klatwomat-cli SZABLON

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/pomoc.h"
#include "common/version.h"

namespace klatwomat::podrecznik {
namespace {

using cli::Pomoc;
using cli::Pozycja;

// The desktop program: no options of its own, the files and variables of
// the command line, plus those of reading aloud.
constexpr std::string_view kOpisProgramu[] = {
    "Klatwomat pisze zabawne obelgi i żartobliwe życzenia świąteczne po polsku: do mężczyzny, kobiety albo grupy, "
    "także z imieniem. Klawisze F1 do F12 piszą od 1 do 200 zdań naraz, a przycisk \"Życzenia\" jedne życzenia "
    "świąteczne.",
    "Tekst można zmienić efektami (menu \"Efekty\", z cofnięciem ostatniego), skopiować, zapisać do pliku albo "
    "przeczytać na głos przez serwer mowy speech-dispatcher. Opcje generowania i ustawienia programu zmienia się "
    "w ich oknach; program zapamiętuje je w Ustawienia.ini.",
    "Te same zdania w terminalu pisze klatwomat-cli(1).",
};

// Strona prints this paragraph at the head of the desktop page's OPCJE section, before the Qt
// options below; the command-line page passes no such paragraph.
constexpr std::string_view kOpcjeProgramu[] = {
    "Program nie ma własnych opcji. Przyjmuje standardowe opcje biblioteki Qt, na przykład:",
};

constexpr Pozycja kOpcjeQt[] = {
    {"-platform NAZWA", "wtyczka ekranu Qt: xcb (X11), wayland albo offscreen"},
    {"-style NAZWA", "styl okien Qt, np. Fusion"},
};

// main appends these after cli::kZmienneKatalogow, so the desktop page's ŚRODOWISKO section lists
// the command line's folder variables first and these after them.
constexpr Pozycja kSrodowiskoMowy[] = {
    {"SPEECHD_ADDRESS",
     "adres serwera mowy, jak w speech-dispatcher: unix_socket:ŚCIEŻKA albo inet_socket:HOST:PORT; domyślnie "
     "gniazdo speech-dispatcher/speechd.sock w $XDG_RUNTIME_DIR"},
    {"XDG_RUNTIME_DIR", "folder gniazda serwera mowy"},
    {"QT_QPA_PLATFORM", "wtyczka ekranu Qt, jak opcja -platform"},
};

constexpr Pozycja kKodyProgramu[] = {
    {"0", "program zamknięto"},
    {"inny", "program nie mógł wystartować, np. bez ekranu"},
};

constexpr Pozycja kPrzykladyProgramu[] = {
    {"klatwomat", "Otwiera okno programu"},
    {"klatwomat -platform xcb", "Okno przez X11 (XWayland) także w sesji Waylanda"},
};

// Copies a and then b into one new vector, keeping the order of each.
std::vector<Pozycja> Razem(std::span<const Pozycja> a, std::span<const Pozycja> b) {
  std::vector<Pozycja> razem(a.begin(), a.end());
  razem.insert(razem.end(), b.begin(), b.end());
  return razem;
}

// roff: a backslash and a minus said as themselves, a quoted name never
// broken across lines; no line starts a request.
std::string Tekst(std::string_view tekst) {
  std::string out;
  bool wCudzyslowie = false;
  for (char c : tekst) {
    if (c == '"') wCudzyslowie = !wCudzyslowie;
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else if (c == ' ' && wCudzyslowie)
      out += "\\ ";
    else
      out += c;
  }
  // roff reads a line that opens with a dot or an apostrophe as a request; the zero-width "\&" in
  // front makes it plain text.
  return (out.starts_with('.') || out.starts_with('\'')) ? "\\&" + out : out;
}

// A word stands for a value the user picks when it has an ASCII capital and no ASCII small letter:
// "PLIK" and "N" do, "-n" and "--pomoc" do not; other bytes are not looked at.
bool Wartosc(std::string_view slowo) {
  bool litera = false;
  for (unsigned char c : slowo) {
    if (c >= 'a' && c <= 'z') return false;
    if (c >= 'A' && c <= 'Z') litera = true;
  }
  return litera;
}

// A command or option as its synopsis: what the user types in bold, the
// values he chooses in italics, brackets and bars plain.
std::string Nazwa(std::string_view nazwa) {
  std::string out;
  size_t i = 0;
  while (i < nazwa.size()) {
    const size_t koniec = nazwa.find_first_of(" |[]", i);
    // A separator on its own: a blank becomes roff's unbreakable space, and a bracket or bar is
    // copied plain.
    if (koniec == i) {
      out += nazwa[i] == ' ' ? std::string("\\ ") : std::string(1, nazwa[i]);
      ++i;
      continue;
    }
    const std::string_view slowo = nazwa.substr(i, koniec - i);
    out += (Wartosc(slowo) ? "\\fI" : "\\fB") + Tekst(slowo) + "\\fR";
    i = koniec == std::string_view::npos ? nazwa.size() : koniec;
  }
  return out;
}

// Each entry becomes a tagged paragraph: .TP, the name as the tag line, then the description after
// cli::ExpandOpis, escaped by Tekst.
void Lista(std::ostream& out, std::span<const Pozycja> pozycje) {
  for (const Pozycja& p : pozycje) out << ".TP\n" << Nazwa(p.nazwa) << '\n' << Tekst(cli::ExpandOpis(p.opis)) << '\n';
}

void Akapity(std::ostream& out, std::span<const std::string_view> akapity) {
  for (std::string_view akapit : akapity) out << ".PP\n" << Tekst(akapit) << '\n';
}

// Only ASCII a to z are raised, for the .TH title: "klatwomat-cli" becomes "KLATWOMAT-CLI", and
// other bytes pass unchanged.
std::string Wielkie(std::string_view program) {
  std::string out;
  for (char c : program) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return out;
}

// Writes one whole page with its sections in a fixed order; each table of p goes through Akapity
// or Lista, and an empty table leaves its heading with nothing under it.
void Strona(std::ostream& out, const Pomoc& p, std::span<const std::string_view> opcjeWstep, std::string_view zobacz) {
  out << "'\\\" -*- coding: UTF-8 -*-\n"
      << ".TH " << Tekst(Wielkie(p.program)) << " 1 \"" << DataWydania << "\" \"" << NazwaProgramu << ' '
      << WersjaProgramu << "\" \"Polecenia użytkownika\"\n"
      << ".nh\n";  // English hyphenation patterns would split Polish words wrongly
  out << ".SH NAZWA\n" << Tekst(p.program) << " \\- " << Tekst(p.krotkiOpis) << '\n';
  out << ".SH SKŁADNIA\n.B " << Tekst(p.program) << '\n';
  if (!p.skladnia.empty()) out << Nazwa(p.skladnia) << '\n';
  out << ".SH OPIS\n";
  Akapity(out, p.opis);
  // This is the only subsection that is dropped when empty; the desktop page has no commands.
  if (!p.polecenia.empty()) {
    out << ".SS Polecenia\n";
    Lista(out, p.polecenia);
  }
  out << ".SH OPCJE\n";
  Akapity(out, opcjeWstep);
  Lista(out, p.opcje);
  out << ".SH PLIKI\n";
  Akapity(out, p.pliki);
  out << ".SH ŚRODOWISKO\n";
  Lista(out, p.srodowisko);
  out << ".SH KOD WYJŚCIA\n";
  Lista(out, p.kodyWyjscia);
  out << ".SH PRZYKŁADY\n";
  // Each example gives its description and a colon, then the command, indented with .RS and kept
  // on one line by .nf and .fi.
  for (const Pozycja& przyklad : p.przyklady)
    out << ".PP\n" << Tekst(przyklad.opis) << ":\n.PP\n.RS\n.nf\n" << Tekst(przyklad.nazwa) << "\n.fi\n.RE\n";
  // zobacz is written as given, without Tekst, so callers pass ready roff with the minus already
  // escaped.
  out << ".SH ZOBACZ TAKŻE\n" << zobacz << '\n';
}

std::string Slowa(std::span<const std::string_view> slowa) {
  std::string out;
  for (std::string_view s : slowa) out += (out.empty() ? "" : " ") + std::string(s);
  return out;
}

// Each name in single quotes, for a bash array.
std::string Cytaty(std::span<const std::string_view> nazwy) {
  std::string out;
  for (std::string_view n : nazwy) out += (out.empty() ? "'" : " '") + std::string(n) + "'";
  return out;
}

// Takes the first word of each entry's name. With tylkoZWartoscia, only entries whose name goes on
// after a blank are kept: an entry "-x N" gives "-x", while "--pomoc" is left out.
std::string PierwszeSlowa(std::span<const Pozycja> pozycje, bool tylkoZWartoscia) {
  std::string out;
  for (const Pozycja& p : pozycje) {
    const size_t spacja = p.nazwa.find(' ');
    if (tylkoZWartoscia && spacja == std::string_view::npos) continue;
    out += (out.empty() ? "" : " ") + std::string(p.nazwa.substr(0, spacja));
  }
  return out;
}

// The next search starts after the inserted value, so a value that holds the marker is not
// replaced again and the loop always ends.
void Zamien(std::string& tekst, std::string_view znacznik, const std::string& wartosc) {
  for (size_t gdzie = tekst.find(znacznik); gdzie != std::string::npos;
       gdzie = tekst.find(znacznik, gdzie + wartosc.size()))
    tekst.replace(gdzie, znacznik.size(), wartosc);
}

// Reads the whole template and fills its five markers from the command line's help tables, so
// completion offers what --help lists, then writes the result. Returns 1 with a message when the
// template cannot be opened.
int Bash(std::ostream& out, const char* szablon) {
  std::ifstream in(szablon, std::ios::binary);
  if (!in) {
    std::cerr << "klatwomat-podrecznik: nie można otworzyć " << szablon << '\n';
    return 1;
  }
  std::stringstream bufor;
  bufor << in.rdbuf();
  std::string skrypt = bufor.str();
  const Pomoc& p = cli::PomocCli();
  Zamien(skrypt, "@POLECENIA@", PierwszeSlowa(p.polecenia, false));
  Zamien(skrypt, "@OPCJE@", PierwszeSlowa(p.opcje, false));
  Zamien(skrypt, "@OPCJE_Z_WARTOSCIA@", PierwszeSlowa(p.opcje, true));
  Zamien(skrypt, "@ADRESACI@", Slowa(cli::kAdresaci));
  Zamien(skrypt, "@EFEKTY@", Cytaty(cli::kEfekty));
  out << skrypt;
  return 0;
}

}  // namespace
}  // namespace klatwomat::podrecznik

int main(int argc, char* argv[]) {
  using namespace klatwomat;
  // At least two arguments choose a mode; with fewer, co stays empty, nothing is opened and the
  // usage text ends the program with 2.
  const std::string co = argc > 2 ? argv[1] : "";
  std::ofstream out;
  if (!co.empty()) out.open(argv[2], std::ios::binary | std::ios::trunc);
  if (!co.empty() && !out) {
    std::cerr << "klatwomat-podrecznik: nie można zapisać " << argv[2] << '\n';
    return 1;
  }
  if (co == "man-cli") {
    podrecznik::Strona(out, cli::PomocCli(), {}, ".BR klatwomat (1),\n.BR hunspell (1)");
  } else if (co == "man") {
    const std::vector<cli::Pozycja> srodowisko = podrecznik::Razem(cli::kZmienneKatalogow, podrecznik::kSrodowiskoMowy);
    const cli::Pomoc pomoc{
        .program = "klatwomat",
        .krotkiOpis = "zabawne obelgi i żartobliwe życzenia świąteczne",
        .skladnia = "[OPCJE QT]",
        .opis = podrecznik::kOpisProgramu,
        .polecenia = {},
        .opcje = podrecznik::kOpcjeQt,
        .pliki = cli::kPliki,
        .srodowisko = srodowisko,
        .kodyWyjscia = podrecznik::kKodyProgramu,
        .przyklady = podrecznik::kPrzykladyProgramu,
    };
    podrecznik::Strona(out, pomoc, podrecznik::kOpcjeProgramu, ".BR klatwomat\\-cli (1),\n.BR spd\\-say (1)");
  } else if (co == "bash" && argc > 3) {
    if (podrecznik::Bash(out, argv[3]) != 0) return 1;
  } else {
    std::cerr << "Użycie: klatwomat-podrecznik man-cli|man PLIK | bash PLIK SZABLON\n";
    return 2;
  }
  // Closing flushes the stream, so a write that fails only then still turns the exit code to 1.
  out.close();
  return out ? 0 : 1;
}
