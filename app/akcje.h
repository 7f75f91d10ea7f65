// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's commands: one QAction each, made from one table (name,
// caption, hint, picture, shortcut, handler) and placed in the menu bar, the
// toolbar and the popup menu of Button_GenerujZdanie. The check and radio
// items among them hold the main window's settings.

#include <QColor>
#include <QHash>
#include <QKeyCombination>
#include <QObject>
#include <QSet>
#include <span>

#include "settings/holders.h"

class QAction;
class QKeySequence;
class QMainWindow;
class QMenu;
class QToolBar;
class TForm1;

class Akcje : public QObject, public klatwomat::MainWindowSettings {
  Q_OBJECT
 public:
  // Builds the actions, the menus and the toolbar into the main window.
  explicit Akcje(QMainWindow& okno);

  QAction* Akcja(const char* name) const { return akcje_.value(QLatin1String(name)); }
  // The "Efekty" menu, empty; the effects menu fills it.
  QMenu* Efekty1() const { return efekty1_; }
  QToolBar* ToolBar1() const { return toolBar1_; }
  // Draws the pictures anew for the colour they stand on (the toolbar's, the
  // menus'), so that they show on a light and on a dark palette. A menu's
  // pictures are drawn when it is first shown, in the colour given last.
  void RedrawIkony(const QColor& tlo);
  // A shortcut of the program's own that the text area must not take.
  bool IsShortcut(const QKeySequence& key) const;

  enum class Rodzaj {
    Polecenie,    // runs its handler
    LiczbaZdan,   // Ile_Zdan with its tag; also an item of PopupMenu1
    Przelacznik,  // a check item that flips its mark, then runs its handler
    Adresat,      // radio item of the addressee group
    Imie,         // radio item of the first-name group
  };

  // One command: a row of the table (app/mainwindow_akcje.cpp).
  struct OpisAkcji {
    const char* nazwa;
    const char* tytul;       // UTF-8
    const char* podpowiedz;  // the hint, shown in the status bar
    const char* ikona;       // theme name; the program draws its own when the theme has none
    QKeyCombination skrot;
    void (TForm1::*obsluga)();
    Rodzaj rodzaj = Rodzaj::Polecenie;
    int tag = 0;              // the sentence count of Ile_Zdan
    bool zaznaczona = false;  // checked at start
    // The slot of the setting that a check or radio item holds.
    klatwomat::Flag* MainWindowSettings::*ustawienie = nullptr;
  };

 private:
  static const OpisAkcji kAkcje[];
  static std::span<const OpisAkcji> Tabela();
  static void RunHandler(QMainWindow& okno, void (TForm1::*obsluga)());
  static void IleZdan(QMainWindow& okno, int ileZdan);

  void CreateAkcje(QMainWindow& okno);
  void CreateMenu();
  void CreatePasekNarzedzi(QMainWindow& okno);
  QMenu* Menu(QMenu* parent, const char* name, const QString& title, std::initializer_list<const char*> items);
  void DrawIkona(QAction* action);

  QHash<QString, QAction*> akcje_;
  QList<QAction*> skroty_;  // the actions with a shortcut
  QMenu* efekty1_ = nullptr;
  QMenu* popupMenu1_ = nullptr;
  QToolBar* toolBar1_ = nullptr;
  QColor tlo_;                 // the colour the pictures stand on
  QSet<QAction*> narysowane_;  // the actions whose picture is drawn

  // The kind of text file the save dialog offers first, which the dialog
  // holds only while it is shown.
  klatwomat::PlainFlag utf8_{true}, windows1250_;
};
