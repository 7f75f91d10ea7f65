// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the text area Memo1 between the toolbar and the status
// bar with the sentence counter, and the handlers of its commands. It
// creates the two option windows at its first activation, the other three
// when first shown (app/mainwindow_okna.cpp), and owns them. The commands
// themselves are made by Akcje, a generation run is a Seria, and the
// settings live in a SesjaUstawien.

#include <QMainWindow>
#include <memory>
#include <string>

#include "app/geometria_okna.h"
#include "app/syntalk_link.h"
#include "common/katalogi.h"
#include "generator/generator.h"
#include "settings/qt/sesja_ustawien.h"

class Akcje;
class QLabel;
class QKeyEvent;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class CzcionkaMemo;
class MemoBufor;
class Seria;
class TForm_Creditsy;
class TForm_Historia;
class TForm_Info;
class TForm_OpcjeGenerowania;
class TForm_Ustawienia;
class ZapisDokumentu;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // katalogProgramu: the executable's folder by default; the folders of the
  // word lists and the settings follow from it (common/katalogi.h).
  explicit TForm1(const QString& katalogProgramu = QString(), QWidget* parent = nullptr);
  ~TForm1() override;

  // KatalogProgramu, with a trailing separator.
  QString KatalogProgramu() const { return katalogProgramu_; }

  // The text area. Pieces the generators appended reach it in batches, so
  // code that reads or changes the widget directly takes it from here, which
  // brings it up to date first.
  QPlainTextEdit* Memo1();
  klatwomat::Memo& MemoGeneratora();
  // The "Efekty" menu, empty; the effects menu fills it.
  QMenu* Efekty1() const;
  // The menu items that hold settings (the addressee, the view toggles).
  Akcje& Menu() const { return *akcje_; }
  SesjaUstawien& Ustawienia() const { return *sesja_; }

  // Generation commands.
  void Ile_Zdan(int ileZdan);
  void Button_ZyczeniaClick();
  bool SeriaRunning() const;  // a run of several sentences is in progress

  // Text commands.
  void Kopiuj();
  void Wyczysc();
  void Nowy1Click();
  void Zapisz1Click();
  void Zapiszjako1Click();
  void Zakocz1Click();
  void StronaWWW1Click();
  void Opcjegenerowania1Click();  // also the toolbar's Button_OpcjeGenerowania
  void Ustawieniaprogramu1Click();
  void Historiawersji1Click();
  void Creditsy1Click();
  void Infooprogramie1Click();

  void FormKeyDown(int key);
  void ImieClick();
  void Apply();

  // Reading aloud.
  void Czytaj1Click();
  void BrakSyntalka();  // the message when no speech server could be reached
  void Pauza1Click();
  void Stop1Click();

 signals:
  // Raised after every change of the text: typing, pasting, cutting, code
  // that changes the widget, and each piece the generators append (at once,
  // even though the widget receives the piece later). Clearing the text with
  // Wyczysc or Nowy1Click does not raise it.
  void Memo1Change();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Ends the program at once, without the close handler.
  virtual void EndProgram();

 private:
  void FormCreate();
  void FormActivate();
  // FormActivate once: at the first activation, or at a command before it.
  void Gotowe();
  void FormResize();
  void CreateMemo();
  void CreatePasekStanu();
  void CreatePozostaleOkna();
  void ApplyWyglad();

  void FlushMemo();
  void DisconnectSyntalk();
  std::string TekstDoCzytania();
  bool IsInWindow(QObject* object) const;

  QString katalogProgramu_;
  klatwomat::Katalogi katalogi_;  // data, settings and the user's own lists
  QPlainTextEdit* memo1_ = nullptr;
  MemoBufor* memo_ = nullptr;
  CzcionkaMemo* czcionka_ = nullptr;  // its font, shaped only when the text needs it
  Akcje* akcje_ = nullptr;
  QStatusBar* statusBar1_ = nullptr;
  QLabel* panel0_ = nullptr;
  QProgressBar* progressBar_Postep_ = nullptr;
  ZapisDokumentu* zapis_ = nullptr;  // the save dialog and the current file name

  GeometriaOkna geometria_{this};
  SesjaUstawien* sesja_ = nullptr;
  Seria* seria_ = nullptr;
  TForm_Info* form_Info_ = nullptr;
  TForm_Creditsy* form_Creditsy_ = nullptr;
  TForm_Historia* form_Historia_ = nullptr;
  TForm_Ustawienia* form_Ustawienia_ = nullptr;
  SyntalkLink ddeClientConv1_;
  TForm_OpcjeGenerowania* form_OpcjeGenerowania_ = nullptr;

  bool aktywowano_ = false;                // FormActivate has run
  const QKeyEvent* ostatniEsc_ = nullptr;  // the ESC last handled, and when
  quint64 ostatniEscCzas_ = 0;
};
