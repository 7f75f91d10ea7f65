#pragma once
// The main window: menus, toolbar, the text area Memo1, the status bar with
// the sentence counter, and the commands that generate and work on the text.
// It creates the other five windows after itself and owns them.

#include <QElapsedTimer>
#include <QMainWindow>
#include <memory>
#include <string>

#include "app/syntalk_link.h"
#include "common/katalogi.h"
#include "generator/generator.h"
#include "settings/qt/qt_holders.h"
#include "settings/ustawienia.h"

class QActionGroup;
class QFileDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QToolBar;
class QToolButton;
class MemoBufor;
class TForm_Creditsy;
class TForm_Historia;
class TForm_Info;
class TForm_OpcjeGenerowania;
class TForm_Ustawienia;

class TForm1 : public QMainWindow,
               public klatwomat::SettingsCommands,
               public klatwomat::SettingsView,
               public klatwomat::WindowGeometry,
               public klatwomat::MainWindowSettings,
               public klatwomat::StatusText {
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
  QMenu* Efekty1() const { return efekty1_; }

  // Generation commands. A command given while one is already writing (from
  // the events processed between two sentences) is ignored.
  void Ile_Zdan(int ileZdan);
  void Button_ZyczeniaClick();
  bool TrwaSeria() const;  // a run of several sentences is in progress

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

  // klatwomat::SettingsCommands
  void WczytajUstawienia(std::string_view faza) override;
  void ZapiszUstawienia() override;
  void ZastosujUstawienia() override;

  // klatwomat::SettingsView
  void ShowToolBar(bool shown) override;
  void ShowStatusBar(bool shown) override;
  void SetStayOnTop(bool onTop) override;
  void SetMemoFont(const klatwomat::Font& font) override;
  void SetMemoColour(klatwomat::Colour colour) override;
  void RunEnablingRules() override;

  // klatwomat::WindowGeometry
  State GetState() const override;
  void SetState(State state) override;
  int Left() const override { return pos().x(); }
  int Top() const override { return pos().y(); }
  int Width() const override { return width(); }
  int Height() const override { return height(); }
  // A stored size or place that no screen can show is fitted to the free
  // area of the screens.
  void SetLeft(int left) override;
  void SetTop(int top) override;
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;

  // klatwomat::MainWindowSettings (the menu items)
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

  // klatwomat::StatusText
  void SetStatusText(const std::string& text) override;

 signals:
  // Raised after every change of the text: typing, pasting, cutting, code
  // that changes the widget, and each piece the generators append (at once,
  // even though the widget receives the piece later). Clearing the text with
  // Wyczysc or Nowy1Click does not raise it.
  void Memo1Change();

 public slots:
  void Czytaj1Click();
  void Pauza1Click();
  void Stop1Click();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Ends the program at once, without the close handler.
  virtual void ZakonczProgram();

 private:
  void FormCreate();
  void FormActivate();
  void FormResize();
  void UtworzAkcje();
  void UtworzMenu();
  void UtworzPasekNarzedzi();
  void UtworzPasekStanu();
  void UtworzPozostaleOkna();
  QAction* Akcja(const char* name, const QString& caption, const QString& hint = QString());
  QIcon Ikona(const char* themeName, int fallback) const;

  void GrajDzwiekPolecenia();
  void CzyscPrzedPoleceniem();
  void KopiujPoPoleceniu();
  void WyslijDoMemoCoJakisCzas();
  void WyslijDoMemo();
  void PokazBlad(const std::exception& error);
  void PokazOstrzezenia();
  bool ZapiszDo(const QString& fileName);
  bool UruchomSaveDialog1();
  void RozlaczSyntalk();
  std::string TekstDoCzytania();
  bool JestSkrotemProgramu(const QKeyEvent* key) const;
  bool JestWOknie(QObject* object) const;

  QString katalogProgramu_;
  klatwomat::Katalogi katalogi_;  // data, settings and the user's own lists
  QPlainTextEdit* memo1_ = nullptr;
  MemoBufor* memo_ = nullptr;
  QToolBar* toolBar1_ = nullptr;
  QStatusBar* statusBar1_ = nullptr;
  QLabel* panel0_ = nullptr;
  QProgressBar* progressBar_Postep_ = nullptr;
  QMenu* efekty1_ = nullptr;
  QMenu* popupMenu1_ = nullptr;
  QFileDialog* saveDialog1_ = nullptr;
  QString plikZapisu_;  // the save dialog's current file name

  QAction *nowy1_, *zapisz1_, *zapiszjako1_, *zakocz1_;
  QAction *mezczyznaA_, *kobietaA_, *grupaA_, *imieA_, *bezimienia1A_;
  QAction *czytaj1_, *pauza1_, *stop1_;
  QAction *opcjegenerowania1_, *ustawieniaprogramu1_;
  QAction *kopiuj_Text1_, *autoKopiowanieA_, *wyczy1_;
  QAction *pasekNarzedzi1A_, *pasekstanu1A_, *zawszenawierzchu1A_;
  QAction *stronaWWW1_, *historiawersji1_, *creditsy1_, *infooprogramie1_;
  QAction *button_GenerujZdanie_, *button_Zyczenia_;
  QList<QAction*> zd_;  // the twelve sentence counts of Generuj1

  klatwomat::ActionFlag mezczyzna_{nullptr}, kobieta_{nullptr}, grupa_{nullptr};
  klatwomat::ActionFlag imie_{nullptr}, bezimienia1_{nullptr};
  klatwomat::ActionCaption imieCaption_{nullptr};
  klatwomat::ActionFlag autoKopiowanie_{nullptr}, pasekNarzedzi1_{nullptr};
  klatwomat::ActionFlag pasekstanu1_{nullptr}, zawszenawierzchu1_{nullptr};

  std::unique_ptr<klatwomat::PlikUstawien> plik_;
  std::vector<std::string> ostrzezenia_;  // of loads not yet told to the user
  std::unique_ptr<klatwomat::Generator> generator_;
  TForm_Info* form_Info_ = nullptr;
  TForm_Creditsy* form_Creditsy_ = nullptr;
  TForm_Historia* form_Historia_ = nullptr;
  TForm_Ustawienia* form_Ustawienia_ = nullptr;
  klatwomat::SyntalkLink DdeClientConv1;
  TForm_OpcjeGenerowania* form_OpcjeGenerowania_ = nullptr;

  bool przerwij_ = false;       // Przerwij: cancel the run in progress
  bool trwaPolecenie_ = false;  // a generation command is writing
  bool aktywowano_ = false;     // FormActivate has run
  QElapsedTimer odWyslania_;
  qint64 odstepWyslaniaMs_ = 0;
};
