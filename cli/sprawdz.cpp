// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sprawdz.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "cli/pisownia.h"
#include "common/codepage.h"
#include "common/file_text.h"
#include "common/safe_file.h"
#include "common/text.h"
#include "generator/generator.h"
#include "generator/lista_slow.h"

namespace klatwomat::cli {
namespace {

namespace fs = std::filesystem;

// Of a kind of warning, this many are printed per file; the rest are counted.
constexpr int kPokazywaneUwagi = 3;

// True when Trim shortens the entry, that is when it starts or ends with whitespace: " ala" trims
// to "ala", 3 bytes against 4.
bool HasBialeKonce(std::string_view wpis) { return Trim(wpis).size() != wpis.size(); }

// Checks the files one at a time through Plik, writing every finding at once to the shared stream;
// bylBlad_ remembers whether any finding was an error, and Sprawdz reads it only after every file
// has been checked.
class Sprawdzanie {
 public:
  Sprawdzanie(const ZrodlaList& listy, std::ostream& out, const Pisownia& pisownia)
      : listy_(listy), out_(out), pisownia_(pisownia) {}

  // Reads the file as generation does; a missing one is reported for the
  // addressee who needs it, every other fault once.
  void Plik(const fs::path& plik, const std::string& adresat) {
    // A path is looked at once. A later call for the same path repeats only the missing-file
    // error, naming the new addressee, because several addressees can need one file; every other
    // finding would only be printed again.
    auto [znany, nowy] = brakujace_.emplace(plik, false);
    if (!nowy) {
      if (znany->second) Brak(plik, adresat);
      return;
    }
    // A file from the user's folder is named together with the shipped list it replaces, which has
    // the same path relative to texty.
    if (listy_.Wlasny(plik))
      out_ << plik.string() << ": własna lista, zamiast "
           << (listy_.texty / plik.lexically_relative(listy_.wlasne)).string() << '\n';
    std::string powod;
    const std::optional<std::string> wczytane = ReadPlikListy(plik, powod);
    if (!wczytane) {
      // Only a missing file is remembered as true, so later calls for it repeat the error; any
      // other read fault is reported once, with the reason that ReadPlikListy put in powod.
      if (PlikMissing(plik)) {
        znany->second = true;
        Brak(plik, adresat);
      } else {
        Blad(plik, 0, "nie można wczytać listy słów: " + powod);
      }
      return;
    }
    ListaSlow lista;
    lista.SetTekst(std::move(*wczytane));
    // Reported as an error, but the check goes on so that encoding and line findings still appear.
    if (!lista.HasNiepustyWpis()) Blad(plik, 0, "lista nie ma ani jednego niepustego wpisu");
    const FileText& odczyt = lista.Odczyt();
    Informacja(plik, std::string("kodowanie ") + EncodingName(odczyt.encoding));
    // When the file counts as UTF-8 (with or without BOM), the lines listed are the Windows-1250
    // ones, and the other way round. inne is their total, so LineNumbers adds "…" when more lines
    // exist than it was given.
    if (odczyt.Mixed()) {
      const bool utf8 = odczyt.encoding != FileEncoding::Windows1250;
      const std::size_t inne = utf8 ? odczyt.cp1250Lines : odczyt.utf8Lines;
      Blad(plik, 0,
           "lista ma wiersze w dwóch kodowaniach: " + std::to_string(odczyt.utf8Lines) + " w UTF-8 i " +
               std::to_string(odczyt.cp1250Lines) + " w Windows-1250; w " + (utf8 ? "Windows-1250" : "UTF-8") +
               " są wiersze " + LineNumbers(odczyt.OtherLines(), inne) + " (zapisz cały plik w jednym kodowaniu)");
    }
    // Bytes that are neither encoding are errors; a NUL byte is only a warning because reading
    // skips it.
    for (std::size_t nr : odczyt.neitherLines)
      Blad(plik, static_cast<int>(nr),
           "wiersz nie jest ani poprawnym UTF-8, ani tekstem w Windows-1250 (ma bajty, które nie oznaczają żadnego "
           "znaku)");
    for (std::size_t nr : odczyt.nulLines)
      Uwaga(plik, static_cast<int>(nr), "wiersz zawiera bajt zerowy (NUL), który program pomija");
    Grupa odstepy{"wpis ma odstęp na początku lub na końcu", "wpisów z odstępem na początku lub na końcu"};
    Grupa biale{"wpis ma same odstępy (program go pomija)", "wpisów z samych odstępów"};
    // Repeats and spelling have no fixed text: each of their messages names its own line or word.
    Grupa powtorki{"", "wpisów, które powtarzają wcześniejszy wiersz"};
    Grupa pisownia{"", "słów, których nie ma w słowniku"};
    std::unordered_map<std::string_view, int> pierwszy;
    // nr counts every entry, empty ones too, so the number matches the entry's place in the file.
    int nr = 0;
    for (std::string_view wpis : lista.Wpisy()) {
      ++nr;
      if (wpis.empty()) continue;
      if (ListaSlow::PustyWpis(wpis)) {
        Zgrupowana(biale, plik, nr, biale.tekst);
        continue;
      }
      if (HasBialeKonce(wpis)) Zgrupowana(odstepy, plik, nr, odstepy.tekst);
      // Repeats compare exact text, so "ala" and "ala " are different entries. A repeat keeps the
      // line number of its first occurrence for the message.
      auto [it, pierwszyRaz] = pierwszy.emplace(wpis, nr);
      if (!pierwszyRaz) {
        Zgrupowana(powtorki, plik, nr, "wpis powtarza wiersz " + std::to_string(it->second));
        continue;  // its words were checked at its first line
      }
      // Entries are core text (Windows-1250 with escapes) and are converted to UTF-8 for the
      // dictionary; each unknown word gives its own finding.
      for (const std::string& slowo : pisownia_.NieznaneSlowa(Cp1250ToUtf8(wpis)))
        Zgrupowana(pisownia, plik, nr, "słowa „" + slowo + "” nie ma w słowniku");
    }
    // A kind with more than three findings gets one summary line; for example 10 repeats print 3
    // lines, then "i 7 więcej …".
    for (const Grupa* grupa : {&odstepy, &biale, &powtorki, &pisownia})
      if (grupa->ile > kPokazywaneUwagi)
        Uwaga(plik, 0, "i " + std::to_string(grupa->ile - kPokazywaneUwagi) + " więcej " + grupa->reszta);
  }

  bool BylBlad() const { return bylBlad_; }

 private:
  // Findings of one kind in one file: the first few are printed, the rest
  // counted, so a long list of repeats gives a short report.
  struct Grupa {
    std::string tekst, reszta;
    int ile = 0;
  };
  // Every finding is counted, but only the first kPokazywaneUwagi are printed.
  void Zgrupowana(Grupa& grupa, const fs::path& plik, int nr, const std::string& tekst) {
    if (++grupa.ile <= kPokazywaneUwagi) Uwaga(plik, nr, tekst);
  }

  void Brak(const fs::path& plik, const std::string& adresat) {
    Blad(plik, 0, PowodBrakuPliku(plik) + " (potrzebny plik listy dla adresata: " + adresat + ")");
  }

  // Writes "path:nr: kind: text"; nr 0 stands for the whole file, and then the number is left out.
  void Wiersz(const fs::path& plik, int nr, const std::string& rodzaj, const std::string& tekst) {
    out_ << plik.string();
    if (nr > 0) out_ << ':' << nr;
    out_ << ": " << rodzaj << ": " << tekst << '\n';
  }
  // Only errors set bylBlad_ and so make Sprawdz return 1; warnings and information never do.
  void Blad(const fs::path& plik, int nr, const std::string& tekst) {
    bylBlad_ = true;
    Wiersz(plik, nr, "błąd", tekst);
  }

 public:
  // A path of the user's own lists that cannot be used (its text names it).
  void BladWlasnych(const std::string& tekst) {
    bylBlad_ = true;
    out_ << "błąd: własne listy: " << tekst << '\n';
  }
  void Uwaga(const fs::path& plik, int nr, const std::string& tekst) { Wiersz(plik, nr, "uwaga", tekst); }
  void Informacja(const fs::path& plik, const std::string& tekst) { Wiersz(plik, 0, "informacja", tekst); }

 private:
  const ZrodlaList& listy_;
  std::ostream& out_;
  const Pisownia& pisownia_;
  std::map<fs::path, bool> brakujace_;  // every file looked at: true when it is missing
  bool bylBlad_ = false;
};

}  // namespace

// A file in the user's folder that no rule reads: a misspelt folder or
// category, most likely.
void NieczytanePliki(const ZrodlaList& listy, Sprawdzanie& sprawdzanie) {
  std::error_code ec;
  // With no folder of the user's own, or a path that is not a directory, there is nothing to
  // check; ec takes any filesystem error instead of an exception.
  if (listy.wlasne.empty() || !fs::is_directory(listy.wlasne, ec)) return;
  // The known paths are built from the same base that the iterator's paths start with, so the
  // lexical path comparison of std::set matches them.
  std::set<fs::path> znane{listy.wlasne / kSlowaDozwolone};
  for (const char* folder : {"Neutrealne", "Meskie", "Zenskie", "Grupa"})
    for (std::string_view kategoria : kKategorie)
      znane.insert(listy.wlasne / folder / (std::string(kategoria) + ".txt"));
  // A sorted set, so files are reported in path order whatever order the directory listing gives.
  std::set<fs::path> nieznane;
  // The walk stops at the first error instead of throwing.
  for (auto it = fs::recursive_directory_iterator(listy.wlasne, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec) && !znane.count(it->path())) nieznane.insert(it->path());
  for (const fs::path& plik : nieznane)
    sprawdzanie.Uwaga(plik, 0, "program nie czyta tego pliku (nieznany folder lub kategoria)");
}

// Prints where the lists come from, then problems of the user's folder, files nobody reads, and
// last every file each addressee needs for each category; returns 1 if any of these was an error.
int Sprawdz(const ZrodlaList& listy, std::ostream& out, const std::vector<fs::path>& folderySlownikow) {
  const std::pair<Adresat, const char*> adresaci[] = {
      {Adresat::Mezczyzna, "mężczyzna"}, {Adresat::Kobieta, "kobieta"}, {Adresat::Grupa, "grupa"}};
  out << "Listy słów programu: " << listy.texty.string() << '\n';
  if (!listy.wlasne.empty())
    out << "Własne listy (zastępują listy programu o tej samej nazwie): " << listy.wlasne.string() << '\n';
  Pisownia pisownia(folderySlownikow);
  // The allowed words are loaded only when a dictionary was found, because only then is spelling
  // checked.
  if (pisownia.Dostepna()) {
    // The allowed words of the shipped lists and of the user's own.
    for (const fs::path& folder : {listy.texty, listy.wlasne}) {
      std::error_code ec;
      if (folder.empty()) continue;
      // An empty folder path is skipped, and a folder without the allowed-words file adds nothing.
      if (auto bajty = ReadWholeFile(folder / kSlowaDozwolone, ec)) pisownia.AllowFromFile(*bajty);
    }
  } else {
    out << "informacja: pisowni nie sprawdzono, bo nie ma polskiego słownika Hunspell (pakiet hunspell-pl)\n";
  }
  Sprawdzanie sprawdzanie(listy, out, pisownia);
  for (const std::string& problem : ProblemyWlasnychList(listy)) sprawdzanie.BladWlasnych(problem);
  NieczytanePliki(listy, sprawdzanie);
  for (auto [adresat, nazwa] : adresaci) {
    for (std::string_view kategoria : kKategorie) {
      // Each category has a required file and possibly an extra one, both checked under the
      // addressee's name; a file shared by addressees is read only once, thanks to brakujace_.
      const WyborListy wybor = PlikiKategorii(listy, kategoria, adresat);
      sprawdzanie.Plik(wybor.wymagany, nazwa);
      if (wybor.dodatkowy) sprawdzanie.Plik(*wybor.dodatkowy, nazwa);
    }
  }
  // The success line is printed only when no finding was an error; warnings still allow it.
  if (!sprawdzanie.BylBlad()) out << "Listy słów są w porządku: każdy adresat znajdzie każdą kategorię.\n";
  return sprawdzanie.BylBlad() ? 1 : 0;
}

}  // namespace klatwomat::cli
