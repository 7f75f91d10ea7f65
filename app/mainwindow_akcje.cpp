// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands, one row each: the table the actions, menus
// and toolbar are made from (app/akcje.h).

#include "app/akcje.h"
#include "app/mainwindow.h"

namespace {
// An empty key combination, for rows with no shortcut.
constexpr QKeyCombination kBrak{};
using Rodzaj = Akcje::Rodzaj;
}  // namespace

// One row per command: name, caption, hint, freedesktop icon name, shortcut and TForm1 handler,
// then for some rows a Rodzaj, a number, a flag and the Akcje member that keeps the action. Rows
// without a Rodzaj leave those fields to their defaults. The LiczbaZdan rows have no handler and
// carry their count instead: F1 to F10 give 1 to 10, F11 gives 100 and F12 gives 200. In each of
// the Adresat and Imie groups exactly one row sets the flag: Mezczyzna and Bezimienia1. Every
// Przelacznik row runs Apply, which saves and then applies the settings.
const Akcje::OpisAkcji Akcje::kAkcje[] = {
    {"Nowy1", "Nowy", "", "document-new", kBrak, &TForm1::Nowy1Click},
    {"Zapisz1", "Zapisz", "", "document-save", kBrak, &TForm1::Zapisz1Click},
    {"Zapiszjako1", "Zapisz jako ...", "", "document-save-as", kBrak, &TForm1::Zapiszjako1Click},
    {"Zakocz1", "Zakończ", "", "application-exit", kBrak, &TForm1::Zakocz1Click},

    {"zd1", "1 zdanie", "", "", Qt::Key_F1, nullptr, Rodzaj::LiczbaZdan, 1},
    {"zd2", "2 zdania", "", "", Qt::Key_F2, nullptr, Rodzaj::LiczbaZdan, 2},
    {"zd3", "3 zdania", "", "", Qt::Key_F3, nullptr, Rodzaj::LiczbaZdan, 3},
    {"zd4", "4 zdania", "", "", Qt::Key_F4, nullptr, Rodzaj::LiczbaZdan, 4},
    {"zd5", "5 zdań", "", "", Qt::Key_F5, nullptr, Rodzaj::LiczbaZdan, 5},
    {"zd6", "6 zdań", "", "", Qt::Key_F6, nullptr, Rodzaj::LiczbaZdan, 6},
    {"zd7", "7 zdań", "", "", Qt::Key_F7, nullptr, Rodzaj::LiczbaZdan, 7},
    {"zd8", "8 zdań", "", "", Qt::Key_F8, nullptr, Rodzaj::LiczbaZdan, 8},
    {"zd9", "9 zdań", "", "", Qt::Key_F9, nullptr, Rodzaj::LiczbaZdan, 9},
    {"zd10", "10 zdań", "", "", Qt::Key_F10, nullptr, Rodzaj::LiczbaZdan, 10},
    {"zd100", "100 zdań", "", "", Qt::Key_F11, nullptr, Rodzaj::LiczbaZdan, 100},
    {"zd200", "200 zdań", "", "", Qt::Key_F12, nullptr, Rodzaj::LiczbaZdan, 200},

    {"Mezczyzna", "Mężczyzna", "", "", kBrak, nullptr, Rodzaj::Adresat, 0, true, &Akcje::mezczyzna_},
    {"Kobieta", "Kobieta", "", "", kBrak, nullptr, Rodzaj::Adresat, 0, false, &Akcje::kobieta_},
    {"Grupa", "Grupa ludzi", "", "", kBrak, nullptr, Rodzaj::Adresat, 0, false, &Akcje::grupa_},
    {"Imie", "Imie ...", "", "", kBrak, &TForm1::ImieClick, Rodzaj::Imie, 0, false, &Akcje::imie_},
    {"Bezimienia1", "Bez imienia", "", "", kBrak, nullptr, Rodzaj::Imie, 0, true, &Akcje::bezimienia1_},

    {"Czytaj1", "Czytaj", "", "media-playback-start", kBrak, &TForm1::Czytaj1Click},
    {"Pauza1", "Pauza", "", "media-playback-pause", kBrak, &TForm1::Pauza1Click},
    {"Stop1", "Stop", "", "media-playback-stop", kBrak, &TForm1::Stop1Click},
    {"Opcjegenerowania1", "Opcje generowania ...", "Opcje generowania zdań...", "preferences-system", kBrak,
     &TForm1::Opcjegenerowania1Click},
    {"Ustawieniaprogramu1", "Ustawienia programu ...", "", "preferences-desktop", kBrak,
     &TForm1::Ustawieniaprogramu1Click},

    {"Kopiuj_Text1", "Kopiuj", "Kopiuj do schowka cały lub zaznaczony tekst", "edit-copy", Qt::CTRL | Qt::Key_K,
     &TForm1::Kopiuj},
    {"AutoKopiowanie", "Autokopiowanie", "Po wygenerowaniu zdań, automatycznie zostaną one skopiowane do schowka", "",
     kBrak, &TForm1::Apply, Rodzaj::Przelacznik, 0, false, &Akcje::autoKopiowanie_},
    {"Wyczy1", "Wyczyść", "Usuń cały tekst", "edit-clear", Qt::CTRL | Qt::Key_Delete, &TForm1::Wyczysc},

    {"PasekNarzedzi1", "Pasek narzędzi", "", "", kBrak, &TForm1::Apply, Rodzaj::Przelacznik, 0, true,
     &Akcje::pasekNarzedzi1_},
    {"Pasekstanu1", "Pasek stanu", "", "", kBrak, &TForm1::Apply, Rodzaj::Przelacznik, 0, true, &Akcje::pasekstanu1_},
    {"Zawszenawierzchu1", "Zawsze na wierzchu", "", "", kBrak, &TForm1::Apply, Rodzaj::Przelacznik, 0, false,
     &Akcje::zawszenawierzchu1_},

    {"StronaWWW1", "", "", "applications-internet", kBrak, &TForm1::StronaWWW1Click},
    {"Historiawersji1", "Historia wersji", "", "", kBrak, &TForm1::Historiawersji1Click},
    {"Creditsy1", "Creditsy", "", "", kBrak, &TForm1::Creditsy1Click},
    {"Infooprogramie1", "Info o programie", "", "help-about", kBrak, &TForm1::Infooprogramie1Click},

    {"Button_GenerujZdanie", "Generuj zdanie", "Generuj zdanie", "media-playback-start", kBrak, nullptr,
     Rodzaj::Polecenie, 1},
    {"Button_Zyczenia", "Życzenia", "Generuj życzenia świąteczne", "emblem-favorite", kBrak,
     &TForm1::Button_ZyczeniaClick},
};

// The span's length follows the array's initializer, so a new row needs no count kept anywhere
// else.
std::span<const Akcje::OpisAkcji> Akcje::Tabela() { return kAkcje; }

// The actions are built for a plain QMainWindow, so okno must really be a TForm1. The static_cast
// turns it into one, and the row's member-function pointer is then called on it.
void Akcje::RunHandler(QMainWindow& okno, void (TForm1::*obsluga)()) { (static_cast<TForm1&>(okno).*obsluga)(); }

// Hands a sentence count to TForm1::Ile_Zdan; okno must be a TForm1 here too.
void Akcje::IleZdan(QMainWindow& okno, int ileZdan) { static_cast<TForm1&>(okno).Ile_Zdan(ileZdan); }
