#pragma once
// The main window's commands: one QAction each, made from one table (name,
// caption, hint, picture, shortcut, handler) and placed in the menu bar, the
// toolbar and the popup menu of Button_GenerujZdanie. The check and radio
// items among them hold the main window's settings.

#include <QHash>
#include <QObject>

#include "settings/holders.h"
#include "settings/qt/qt_holders.h"

class QAction;
class QColor;
class QKeySequence;
class QMenu;
class QToolBar;
class TForm1;

class Akcje : public QObject, public klatwomat::MainWindowSettings {
  Q_OBJECT
 public:
  // Builds the actions, the menus and the toolbar into the window.
  explicit Akcje(TForm1& okno);

  QAction* Akcja(const char* name) const { return akcje_.value(QLatin1String(name)); }
  // The "Efekty" menu, empty; the effects menu fills it.
  QMenu* Efekty1() const { return efekty1_; }
  QToolBar* ToolBar1() const { return toolBar1_; }
  // Draws the pictures anew for the colour they stand on (the toolbar's, the
  // menus'), so that they show on a light and on a dark palette.
  void OdswiezIkony(const QColor& tlo);
  // A shortcut of the program's own that the text area must not take.
  bool JestSkrotem(const QKeySequence& key) const;

  // klatwomat::MainWindowSettings
  klatwomat::Flag& Mezczyzna() override { return mezczyzna_; }
  klatwomat::Flag& Kobieta() override { return kobieta_; }
  klatwomat::Flag& Grupa() override { return grupa_; }
  klatwomat::Flag& Imie() override { return imie_; }
  klatwomat::Flag& Bezimienia1() override { return bezimienia1_; }
  klatwomat::TextHolder& ImieCaption() override { return imieCaption_; }
  klatwomat::Flag& AutoKopiowanie() override { return autoKopiowanie_; }
  klatwomat::Flag& PasekNarzedzi1() override { return pasekNarzedzi1_; }
  klatwomat::Flag& Pasekstanu1() override { return pasekstanu1_; }
  klatwomat::Flag& Zawszenawierzchu1() override { return zawszenawierzchu1_; }
  klatwomat::Flag& TekstUtf8() override { return tekstUtf8_; }
  klatwomat::Flag& TekstWindows1250() override { return tekstWindows1250_; }

 private:
  void UtworzAkcje(TForm1& okno);
  void UtworzMenu(TForm1& okno);
  void UtworzPasekNarzedzi(TForm1& okno);
  QMenu* Menu(QMenu* parent, const char* name, const QString& title, std::initializer_list<const char*> items);

  QHash<QString, QAction*> akcje_;
  QList<QAction*> skroty_;  // the actions with a shortcut
  QMenu* efekty1_ = nullptr;
  QMenu* popupMenu1_ = nullptr;
  QToolBar* toolBar1_ = nullptr;

  klatwomat::ActionFlag mezczyzna_{nullptr}, kobieta_{nullptr}, grupa_{nullptr};
  klatwomat::ActionFlag imie_{nullptr}, bezimienia1_{nullptr};
  klatwomat::ActionCaption imieCaption_{nullptr};
  klatwomat::ActionFlag autoKopiowanie_{nullptr}, pasekNarzedzi1_{nullptr};
  klatwomat::ActionFlag pasekstanu1_{nullptr}, zawszenawierzchu1_{nullptr};
  // The kind of text file the save dialog offers first, which the dialog
  // holds only while it is shown.
  klatwomat::PlainFlag tekstUtf8_{true}, tekstWindows1250_;
};
