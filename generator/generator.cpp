// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/generator.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <functional>
#include <utility>

#include "common/codepage.h"
#include "common/random.h"
#include "common/text.h"
#include "effects/efekty.h"

namespace klatwomat {
namespace fs = std::filesystem;

namespace {

// Fixed pieces, Windows-1250.
constexpr std::string_view kTy = "ty";
constexpr std::string_view kMasz = "masz";
constexpr std::string_view kJestes = "jeste\x9C";  // "jesteś"
constexpr std::string_view kZrobieCi =
    "zrobi\xEA"
    " ci";  // "zrobię ci"
constexpr std::string_view kWygladasz =
    "wygl\xB9"
    "dasz";  // "wyglądasz"
constexpr std::string_view kZyczeCi =
    "\xBF"
    "ycz\xEA"
    " ci";                                                          // "życzę ci"
constexpr std::string_view kZOkazjiSwiat = "z okazji \x9Cwi\xB9t";  // "z okazji świąt"
constexpr std::string_view kZOkazjiTychSwiat = "z okazji tych \x9Cwi\xB9t";

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kLiczbaMnoga{{
    {kJestes,
     "jeste\x9C"
     "cie"},
    {kMasz, "macie"},
    {kTy, "wy"},
    {kWygladasz,
     "wygl\xB9"
     "dacie"},
    {kZrobieCi,
     "zrobi\xEA"
     " wam"},
    {kZyczeCi,
     "\xBF"
     "ycz\xEA"
     " wam"},
    {"\xBF"
     "eby ci",
     "\xBF"
     "eby wam"},  // "żeby ci"
    {"\xBF"
     "eby cie",
     "\xBF"
     "eby was"},  // "żeby cie"
}};

// A connector that opens with a comma goes in as two pieces, so the comma sits
// right after the wish before it and the words get their blank.
constexpr std::array<std::string_view, 7> kLaczniki{",", ",", ",", "i", "i", "oraz", ", a ponadto"};

constexpr int kProbyBezPowtorzen = 200;

bool IsZnakBezSpacji(std::string_view piece) { return piece == "." || piece == "," || piece == "!" || piece == "?"; }

// A spin box holds 1..1000, but its text may have been typed past the ends.
int WartoscPola(const SpinEdit& pole) { return std::clamp(pole.Value(), SpinEdit::kMin, SpinEdit::kMax); }

bool IsKoniecZdania(char c) { return c == '.' || c == '!' || c == '?'; }

}  // namespace

std::string StatusLicznika(int licznik) { return "Liczba wygenerowanych zda\xF1: " + std::to_string(licznik); }

Generator::Generator(Memo& memo, MainWindowSettings& form1, GenerationOptions& opcje, StatusText& status,
                     fs::path katalogProgramu)
    : memo_(memo), form1_(form1), opcje_(opcje), status_(status), zrodla_(std::move(katalogProgramu) / "Texty") {}

void Generator::SetWlasneListy(fs::path wlasne) {
  zrodla_.wlasne = std::move(wlasne);
  listy_.ForgetZnalezione();
}

Adresat Generator::CurrentAdresat() const {
  if (form1_.Grupa().Checked()) return Adresat::Grupa;
  if (form1_.Kobieta().Checked()) return Adresat::Kobieta;
  return Adresat::Mezczyzna;
}

// ---- Pieces ---------------------------------------------------------------

std::string Generator::PrzygotujSlowo(std::string_view piece) {
  std::string wynik(Trim(piece));
  // A NUL byte (from a list or a first name) would cut the text short where
  // it goes next: the clipboard, the speech server, a C string.
  std::erase(wynik, '\0');
  {
    const std::string& tekst = memo_.Text();
    if (!NowaLinia && !tekst.empty() && tekst.back() != ' ' && !IsZnakBezSpacji(wynik)) {
      memo_.Append(" ");
    }
  }
  if (CurrentAdresat() == Adresat::Grupa) {
    for (const auto& [pojedyncza, mnoga] : kLiczbaMnoga) {
      if (wynik == pojedyncza) wynik = mnoga;
    }
  }
  if (opcje_.CheckBox_RozpZdWielkimiLit().Checked() && !wynik.empty()) {
    const std::string& tekst = memo_.Text();
    // A character without a Windows-1250 form is one character here too.
    const std::size_t ostatni = LastCharStart(tekst);
    const bool poczatekZdania =
        tekst.empty() ||
        (ostatni >= 1 && IsKoniecZdania(tekst[LastCharStart(std::string_view(tekst).substr(0, ostatni))])) || NowaLinia;
    if (poczatekZdania) {
      const std::size_t n = CharLength(wynik, 0);
      wynik.replace(0, n, UpperChar(std::string_view(wynik).substr(0, n)));
    }
  }
  if (opcje_.CheckBox_Efekt_WszystkeLiteryWielkie().Checked()) {
    wynik = EfektWielkoscLiter(std::move(wynik), kWszystkieNaWielkie);
  }
  if (opcje_.CheckBox_Efekt_WszystkeLiteryMale().Checked()) {
    wynik = EfektWielkoscLiter(std::move(wynik), kWszystkieNaMale);
  }
  if (opcje_.CheckBox_Efekt_Fala().Checked()) {
    if (opcje_.RadioButton_Efekt_DmDm().Checked()) wynik = EfektFala(std::move(wynik), kFalaDmDm);
    if (opcje_.RadioButton_Efekt_mDmD().Checked()) wynik = EfektFala(std::move(wynik), kFalaMdMd);
    if (opcje_.RadioButton_Efekt_Losowo().Checked()) wynik = EfektFala(std::move(wynik), kFalaLosowo);
  }
  if (opcje_.CheckBox_Efekt_JezykBlogowy().Checked()) wynik = EfektJezykBlogowy(std::move(wynik));
  if (opcje_.CheckBox_Efekt_UsunPLlitery().Checked()) wynik = EfektUsunPLlitery(std::move(wynik));
  NowaLinia = false;
  return wynik;
}

void Generator::DopiszTekst(std::string_view piece) { memo_.Append(PrzygotujSlowo(piece)); }

void Generator::LosujSlowo(std::string_view kategoria) {
  const fs::path* plik = nullptr;
  WczytanaLista& lista = ChooseLista(kategoria, plik);
  const std::string_view wpis = DrawWpis(lista, *plik);
  memo_.Append(PrzygotujSlowo(wpis));
}

// The file the one rule of FolderKategorii picks, each file looked at only
// when the choice comes to it (and then kept while nothing changes on the
// disk). A file of the user's own stands in for the shipped file of the same
// name.
WczytanaLista& Generator::ChooseLista(std::string_view kategoria, const fs::path*& plik) {
  listy_.CheckZmiany();
  const std::string_view folder = FolderKategorii(
      kategoria, CurrentAdresat(), [&](std::string_view f) { return listy_.Find(zrodla_, f, kategoria).stan.istnieje; },
      [this] { return Random(2) == 1; });
  PamiecList::ZnanyPlik& znany = listy_.Find(zrodla_, folder, kategoria);
  plik = &znany.plik;
  return listy_.Wczytaj(znany);
}

// Tries up to 200 picks for an entry the text does not hold yet, then takes
// any non-empty one.
std::string_view Generator::DrawWpis(WczytanaLista& lista, const fs::path& plik) {
  const WpisyListy& wpisy = lista.lista.Wpisy();
  if (!lista.lista.HasNiepustyWpis()) {
    throw BladGenerowania(Utf8ToCp1250("Lista słów „") + SciezkaCp1250(plik) +
                          Utf8ToCp1250("” nie ma ani jednego wpisu."));
  }
  if (wpisy.size() > static_cast<std::size_t>(INT_MAX)) {
    throw BladGenerowania(Utf8ToCp1250("Lista słów „") + SciezkaCp1250(plik) + Utf8ToCp1250("” ma za dużo wierszy."));
  }
  const int n = static_cast<int>(wpisy.size());
  const std::string_view tekst = memo_.Text();
  const std::uint64_t rewizja = memo_.Rewizja();
  int pierwsza = 1;
  // When the text holds every entry, the 200 tries fail whatever they pick:
  // they are drawn, not looked at.
  if (lista.obecnosc.WszystkieObecne(tekst, rewizja)) {
    RandomPomin(n, kProbyBezPowtorzen);
    pierwsza = kProbyBezPowtorzen + 1;
  }
  for (int proba = pierwsza;; ++proba) {
    const auto indeks = static_cast<std::size_t>(Random(n));
    const std::string_view wpis = wpisy[indeks];
    if (ListaSlow::PustyWpis(wpis)) continue;
    if (proba > kProbyBezPowtorzen || !lista.obecnosc.Zawiera(indeks, tekst, rewizja)) return wpis;
  }
}

// ---- Sentences ------------------------------------------------------------

void Generator::StartNowaLinia() {
  NowaLinia = false;
  if (opcje_.CheckBox_GenZdOnNowejLin().Checked() && !memo_.Text().empty()) {
    memo_.Append("\r\n");
    NowaLinia = true;
  }
}

void Generator::GenerujZdanie() {
  StartNowaLinia();
  int t;
  do t = Random(9) + 1;
  while (t == PoprzedniSzablon);
  if (memo_.Text().empty() && form1_.Imie().Checked()) {
    DopiszTekst(form1_.ImieCaption().Text());
    t = Random(2) == 0 ? 1 : 3;
  }
  PoprzedniSzablon = t;
  FillSzablon(t);
  DodajEmotke();
  DodajWykrzykniki();
  EndZdanie();
}

void Generator::EndZdanie() {
  const std::string& tekst = memo_.Text();
  if (tekst.empty() || (tekst.back() != '!' && tekst.back() != '?')) DopiszTekst(".");
  ++licznikZdan_;
  status_.SetStatusText(StatusLicznika(licznikZdan_));
}

void Generator::FillSzablon(int t) {
  switch (t) {
    case 1:
      Szablon1();
      break;
    case 2:
      Szablon2();
      break;
    case 3:
      Szablon3();
      break;
    case 4:
      Szablon4();
      break;
    case 5:
      Szablon5();
      break;
    case 6:
      Szablon6();
      break;
    case 7:
      Szablon7();
      break;
    case 8:
      Szablon8();
      break;
    case 9:
      Szablon9();
      break;
  }
}

// "z" and `Skad`, when Random(4) = 0.
void Generator::MaybeSkad() {
  if (Random(4) == 0) {
    DopiszTekst("z");
    LosujSlowo("Skad");
  }
}

// An adjective unless Random(n) = 1, the noun, and maybe where from.
void Generator::Przezwisko(int bezPrzymiotnika) {
  if (Random(bezPrzymiotnika) != 1) LosujSlowo("Przymiotnik_mianownik");
  LosujSlowo("Rzeczownik_wolacz");
  MaybeSkad();
}

// Templates 4, 6 and 7: the fixed words and their completion, then, unless
// Random(bezPrzezwiska) = 1, "ty" and a name-calling.
void Generator::ZwrotZPrzezwiskiem(std::string_view zwrot, std::string_view kategoria, int bezPrzezwiska,
                                   int bezPrzymiotnika) {
  DopiszTekst(zwrot);
  LosujSlowo(kategoria);
  if (Random(bezPrzezwiska) != 1) {
    DopiszTekst(kTy);
    Przezwisko(bezPrzymiotnika);
  }
}

void Generator::Szablon1() {
  if (Random(3) == 1) DopiszTekst(kTy);
  if (Random(7) != 1) LosujSlowo("Przymiotnik_mianownik");
  LosujSlowo("Rzeczownik_wolacz");
  switch (Random(3) + 1) {
    case 1:
      DopiszTekst(",");
      DopiszTekst(kMasz);
      LosujSlowo("Masz");
      if (Random(4) != 1) Przezwisko(4);
      break;
    case 2:
      DopiszTekst(",");
      LosujSlowo("Imieslow");
      DopiszTekst("przez");
      LosujSlowo("Reczownik_dopelniacz");
      if (Random(4) == 1) {
        DopiszTekst("i");
        LosujSlowo("Reczownik_dopelniacz");
      }
      break;
    case 3:
      DopiszTekst(",");
      LosujSlowo("Czasownik_rozkazujacy");
      LosujSlowo("Przymiotnik_mianownik");
      LosujSlowo("Rzeczownik_wolacz");
      MaybeSkad();
      break;
  }
}

void Generator::Szablon2() {
  LosujSlowo("Czasownik_rozkazujacy");
  if (Random(2) + 1 == 1) {
    LosujSlowo("Przymiotnik_mianownik");
    LosujSlowo("Rzeczownik_wolacz");
    if (Random(3) != 1) {
      LosujSlowo("Imieslow");
      DopiszTekst("przez");
      LosujSlowo("Reczownik_dopelniacz");
    }
  } else {
    DopiszTekst("i");
    LosujSlowo("Czasownik_rozkazujacy");
    LosujSlowo("Przymiotnik_mianownik");
    LosujSlowo("Rzeczownik_wolacz");
    MaybeSkad();
  }
}

void Generator::Szablon3() {
  DopiszTekst(kJestes);
  LosujSlowo("Przymiotnik_narzednik");
  LosujSlowo("Reczownik_czym");
  if (Random(5) != 1) {
    DopiszTekst(",");
    LosujSlowo("Czasownik_rozkazujacy");
    LosujSlowo("Rzeczownik_wolacz");
  }
  MaybeSkad();
}

void Generator::Szablon4() { ZwrotZPrzezwiskiem(kMasz, "Masz", 5, 3); }

void Generator::Szablon5() { LosujSlowo("Cale_zdania"); }

void Generator::Szablon6() { ZwrotZPrzezwiskiem(kZrobieCi, "Zrobie_ci", 6, 6); }

void Generator::Szablon7() { ZwrotZPrzezwiskiem(kWygladasz, "Wygladasz", 6, 6); }

void Generator::Szablon8() { LosujSlowo("Grozby"); }

void Generator::Szablon9() { LosujSlowo("Pytania"); }

// ---- Christmas wishes -----------------------------------------------------

void Generator::GenerujZyczenia() {
  StartNowaLinia();
  PoprzedniSzablon = 1;
  const int otwarcie = Random(6);
  if (otwarcie == 0) DopiszTekst(kZOkazjiSwiat);
  if (otwarcie == 1) DopiszTekst(kZOkazjiTychSwiat);
  DopiszTekst(kZyczeCi);
  const int n = Random(7) + 2;
  for (int i = 0; i <= n; ++i) {
    LosujSlowo("Zycze_ci");
    if (i < n) {
      int c;
      do c = Random(7);
      while (c == OstatniLacznik);
      OstatniLacznik = c;
      // The wish before the last is joined by a word, never by a comma.
      if (i == n - 1 && c <= 2) c = 3;
      const std::string_view lacznik = kLaczniki[static_cast<std::size_t>(c)];
      if (lacznik.size() > 1 && lacznik.front() == ',') {
        DopiszTekst(",");
        DopiszTekst(lacznik.substr(1));
      } else {
        DopiszTekst(lacznik);
      }
    }
  }
  DopiszTekst(kTy);
  if (Random(5) != 1) LosujSlowo("Przymiotnik_mianownik");
  LosujSlowo("Rzeczownik_wolacz");
  DodajEmotke();
  EndZdanie();
}

// ---- Exclamation marks and emoticons --------------------------------------

bool Generator::ShouldAdd(int pozycja) {
  switch (pozycja) {
    case 1:
      return Random(10) == 0;
    case 2:
      return Random(6) == 0;
    case 3:
      return Random(3) != 0;
    case 4:
      return Random(6) != 0;
    case 5:
      return true;
    default:
      return false;
  }
}

void Generator::DodajWykrzykniki() {
  if (ShouldAdd(opcje_.TrackBar_JakCzesto_Wykrzykniki().Position())) WstawWykrzykniki();
}

// Each mark is a piece of its own: a run handed over at once would get a
// space before it.
void Generator::WstawWykrzyknik(int ile) {
  for (int k = 0; k < ile; ++k) DopiszTekst("!");
}

void Generator::WstawWykrzykniki() {
  if (opcje_.RadioButton_Tyle().Checked()) WstawWykrzyknik(WartoscPola(opcje_.SpinEdit_Tyle()));
  if (opcje_.RadioButton_Losowo().Checked()) {
    // A smallest value above the largest is taken as the range the other way
    // round, so the draw always ends.
    const int a = WartoscPola(opcje_.SpinEdit_Od());
    const int b = WartoscPola(opcje_.SpinEdit_Do());
    const int od = std::min(a, b);
    const int doIlu = std::max(a, b);
    int ile;
    do ile = Random(doIlu + 1);
    while (ile < od);
    WstawWykrzyknik(ile);
  }
}

void Generator::DodajEmotke() {
  if (ShouldAdd(opcje_.TrackBar_JakCzesto_Emotki().Position())) WstawEmotke();
}

void Generator::WstawEmotke() {
  ListHolder& emotki = opcje_.ListBox_Emotki();
  const int ile = emotki.Count();
  if (ile <= 0) return;
  DopiszTekst(emotki.Item(Random(ile)));
}

}  // namespace klatwomat
