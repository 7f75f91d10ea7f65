// SPDX-License-Identifier: GPL-3.0-or-later
// klatwomat-cli: the generator in a terminal, for scripts and for people who
// edit the word lists. It reads the program's settings and never writes a file.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/polecenia.h"
#include "cli/sprawdz.h"
#include "common/codepage.h"
#include "common/katalogi.h"
#include "common/random.h"
#include "common/version.h"
#include "effects/efekty.h"
#include "generator/generator.h"
#include "settings/ustawienia.h"

namespace klatwomat::cli {
namespace {

// Discards every status message: the Generator needs a StatusText to report to, and the terminal
// has none to show it in.
class BezPaskaStanu : public StatusText {
 public:
  void SetStatusText(const std::string&) override {}
};

// Holds the code page chosen with --cp1250. RunHandler builds one and hands it to both Generuj and
// Efekt, so stdin and stdout use the same choice.
class Wyjscie {
 public:
  explicit Wyjscie(bool cp1250) : cp1250_(cp1250) {}
  // Generated text: Windows-1250 with CR LF, or UTF-8 with LF. Windows-1250
  // output cannot hold a character without a form in that code page: it
  // gets "?" instead.
  void Tekst(const std::string& tekst) const {
    // Both forms add one line break at the end. In the UTF-8 form, the CR LF pairs in the memo's
    // text first become LF, so "a\r\nb" is written as "a\nb\n" rather than "a\r\nb\r\n".
    std::string out = cp1250_ ? ToCp1250Bytes(tekst) + "\r\n" : Cp1250ToUtf8(ConvertKonceLinii(tekst)) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  // Text exactly as it came, converted only in its code page.
  void Surowy(const std::string& tekst) const {
    // Used for effect output, which keeps the line ends it was read with, so no break is added or
    // removed.
    std::string out = cp1250_ ? ToCp1250Bytes(tekst) : Cp1250ToUtf8(tekst);
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  // Turns the bytes read from stdin into the same internal form that Tekst and Surowy convert back
  // from, so the effects work on that one form either way.
  std::string Wejscie(std::string bajty) const {
    return cp1250_ ? FromCp1250Bytes(std::move(bajty)) : Utf8ToCp1250(bajty);
  }

 private:
  // Drops each CR that stands right before an LF and keeps a lone CR: "a\rb\r\n" becomes "a\rb\n".
  static std::string ConvertKonceLinii(const std::string& tekst) {
    std::string out;
    out.reserve(tekst.size());
    for (size_t i = 0; i < tekst.size(); ++i)
      if (!(tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n')) out += tekst[i];
    return out;
  }
  bool cp1250_;
};

// Every message goes to stderr with the program's name in front, and it must already be UTF-8.
void Blad(const std::string& utf8) { std::cerr << "klatwomat-cli: " << utf8 << '\n'; }

// A call error shows the help text after a blank line and exits with 2, the code the help lists
// for a wrong call.
int BladWywolania(const std::string& komunikat) {
  Blad(komunikat);
  std::cerr << '\n' << kUzycie;
  return 2;
}

// The holders of the three windows, loaded from the program's files.
struct Ustawienia {
  // Members are built in the order they are declared, so form1 and okno exist before plik takes
  // references to them, and program can ask plik for its starting value only because it is
  // declared after plik. The option windows are attached before anything is loaded.
  explicit Ustawienia(const Katalogi& katalogi)
      : plik(katalogi.ustawienia, form1, okno, katalogi.dane), program(plik.PoczatkowyDzwiek()) {
    plik.SetOptionWindows(&opcje, &program);
  }
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  PlainWindowGeometry okno;  // unused: phase "Pozniej" does not touch it
  PlikUstawien plik;
  PlainProgramSettings program;
};

// Runs after the settings are loaded, so the command line overrides them for this run only;
// nothing is written back. With no --adresat, the loaded choice stays.
void ApplyOpcje(const Zadanie& zadanie, MainWindowSettings& form1) {
  if (zadanie.adresat == "mezczyzna") form1.Mezczyzna().SetChecked(true);
  if (zadanie.adresat == "kobieta") form1.Kobieta().SetChecked(true);
  if (zadanie.adresat == "grupa") form1.Grupa().SetChecked(true);
  if (zadanie.imie) {
    form1.ImieCaption().SetText(Utf8ToCp1250(*zadanie.imie));
    form1.Imie().SetChecked(true);
  }
  if (zadanie.bezImienia) form1.Bezimienia1().SetChecked(true);
}

int Generuj(const Zadanie& zadanie, const Katalogi& katalogi, const Wyjscie& wyjscie) {
  Ustawienia ustawienia(katalogi);
  try {
    // A value that cannot be read takes its default; the rest still loads.
    for (const std::string& ostrzezenie : ustawienia.plik.WczytajUstawienia("Pozniej"))
      Blad("ostrzeżenie: " + Cp1250ToUtf8(ostrzezenie));
  } catch (const BladUstawien& e) {
    // As in the window: what was loaded before the fault stays, the rest keeps its defaults.
    Blad("ostrzeżenie: " + Cp1250ToUtf8(e.what()));
  }
  // Must follow the load, or the loaded settings would overwrite the options.
  ApplyOpcje(zadanie, ustawienia.form1);

  PlainMemo memo;
  BezPaskaStanu pasek;
  // The generator writes into memo; the text reaches stdout only when generation ends, whether it
  // succeeded or failed.
  Generator generator(memo, ustawienia.form1, ustawienia.opcje, pasek, katalogi.dane);
  generator.SetWlasneListy(katalogi.wlasneListy);
  try {
    if (zadanie.polecenie == Polecenie::Zdania)
      for (int i = 0; i < zadanie.liczbaZdan; ++i) generator.GenerujZdanie();
    else
      generator.GenerujZyczenia();
  } catch (const BladGenerowania& e) {
    // What was generated before the fault is still printed. It is flushed before the message so
    // that, on a shared terminal, the text comes before the error. The exit code is 1.
    wyjscie.Tekst(memo.Text());
    std::fflush(stdout);
    Blad(Cp1250ToUtf8(e.what()));
    return 1;
  }
  wyjscie.Tekst(memo.Text());
  return 0;
}

std::string ReadWejscie() {
  return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// A name is checked before stdin is read, so an unknown one fails at once with code 2. The case
// and wave effects also take the name, so they are called by name; the other three go through one
// function pointer.
int Efekt(const Zadanie& zadanie, const Wyjscie& wyjscie) {
  const std::string nazwa = Utf8ToCp1250(zadanie.efekt);
  std::string (*efekt)(std::string) = nullptr;
  // These names are only accepted here; the call that uses them comes after the input is read.
  if (nazwa == kWszystkieNaWielkie || nazwa == kWszystkieNaMale) {
  } else if (nazwa == kFalaDmDm || nazwa == kFalaMdMd || nazwa == kFalaLosowo) {
  } else if (nazwa == Utf8ToCp1250("Pierwsze litery zdań na WIELKIE")) {
    efekt = EfektPierwszeNaWielkie;
  } else if (nazwa == Utf8ToCp1250("Język blogowy")) {
    efekt = EfektJezykBlogowy;
  } else if (nazwa == Utf8ToCp1250("Usuń polskie litery")) {
    efekt = EfektUsunPLlitery;
  } else {
    return BladWywolania("nieznany efekt \"" + zadanie.efekt + "\"");
  }
  const std::string tekst = wyjscie.Wejscie(ReadWejscie());
  std::string wynik;
  if (efekt)
    wynik = efekt(tekst);
  else if (nazwa == kWszystkieNaWielkie || nazwa == kWszystkieNaMale)
    wynik = EfektWielkoscLiter(tekst, nazwa);
  else
    wynik = EfektFala(tekst, nazwa);
  wyjscie.Surowy(wynik);
  return 0;
}

// Help and version return before any folder is looked at. The seed is set before anything is
// drawn, so the same --ziarno repeats the text.
int RunHandler(const std::vector<std::string>& argumenty) {
  const Wynik wynik = ParseArgumenty(argumenty);
  if (wynik.blad) return BladWywolania(wynik.blad->komunikat);
  const Zadanie& zadanie = *wynik.zadanie;
  if (zadanie.polecenie == Polecenie::Pomoc) {
    std::cout << kUzycie;
    return 0;
  }
  if (zadanie.polecenie == Polecenie::Wersja) {
    std::cout << "klatwomat-cli " << WersjaProgramu << '\n';
    return 0;
  }
  if (zadanie.ziarno) SeedRandom(*zadanie.ziarno);
  const std::filesystem::path katalog =
      zadanie.katalog ? std::filesystem::path(*zadanie.katalog) : KatalogPlikuWykonywalnego();
  const Katalogi katalogi = FindKatalogi(katalog);
  const Wyjscie wyjscie(zadanie.cp1250);
  switch (zadanie.polecenie) {
    case Polecenie::Efekt:
      return Efekt(zadanie, wyjscie);
    case Polecenie::Sprawdz:
      // The check reads the lists straight from the folders found and does not need the program
      // folder to exist.
      return Sprawdz(ZrodlaList(katalogi.dane / "Texty", katalogi.wlasneListy), std::cout);
    default:
      // Only generation needs the program folder, so only it fails when the folder is missing.
      if (!std::filesystem::is_directory(katalog)) return BladWywolania("nie ma folderu " + katalog.string());
      return Generuj(zadanie, katalogi, wyjscie);
  }
}

}  // namespace
}  // namespace klatwomat::cli

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  // argv[0] is left out, so the parser sees only the command and its options.
  return klatwomat::cli::RunHandler(std::vector<std::string>(argv + 1, argv + argc));
}
