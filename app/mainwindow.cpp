// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "app/akcje.h"
#include "app/bledy_mowy.h"
#include "app/czcionka_memo.h"
#include "app/dostepnosc.h"
#include "app/efekty_menu.h"
#include "app/komunikat_mowy.h"
#include "app/kontrast.h"
#include "app/memo_bufor.h"
#include "app/menu_z_klawiatury.h"
#include "app/seria.h"
#include "app/zapis_dokumentu.h"
#include "common/version.h"
#include "qt/aplikacja.h"
#include "qt/ikona_programu.h"
#include "qt/input_box.h"
#include "qt/window_helpers.h"
#include "settings/qt/opcje_generowania.h"
#include "settings/qt/qt_colour.h"
#include "settings/qt/ustawienia_window.h"

TForm1::TForm1(const QString& katalogProgramu, QWidget* parent) : QMainWindow(parent) {
  katalogProgramu_ = katalogProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : katalogProgramu;
  if (!katalogProgramu_.endsWith(QLatin1Char('/'))) katalogProgramu_ += QLatin1Char('/');
  katalogi_ = klatwomat::FindKatalogi(ToPath(katalogProgramu_));
  FormCreate();
}

TForm1::~TForm1() { qApp->removeEventFilter(this); }

void TForm1::FormCreate() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("%1 %2").arg(ToQt(klatwomat::NazwaProgramu), ToQt(klatwomat::WersjaProgramu)));
  setContextMenuPolicy(Qt::NoContextMenu);  // no toolbar menu on the toolbar
  CreateMemo();
  // After the text area, which needs no icon: the program's icon may still
  // be being looked up (qt/ikona_programu.h).
  SetIkonaProgramu();
  akcje_ = new Akcje(*this);
  zapis_ = new ZapisDokumentu(this, *memo_, akcje_->TekstUtf8(), akcje_->TekstWindows1250());
  auto* efekty = new EfektyMenu(memo1_, Efekty1(), this);
  efekty->SetFlush([this] { FlushMemo(); });
  connect(this, &TForm1::Memo1Change, efekty, &EfektyMenu::Memo1Change);
  CreatePasekStanu();
  MenuZKlawiatury(menuBar());
  NameControlsForReader(*this);

  resize(klatwomat::WindowGeometry::kDefaultWidth, klatwomat::WindowGeometry::kDefaultHeight);
  move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
  qApp->installEventFilter(this);

  sesja_ = new SesjaUstawien(katalogi_.ustawienia, katalogi_.dane, *akcje_, geometria_, this);
  connect(sesja_, &SesjaUstawien::applied, this, &TForm1::ApplyWyglad);
  sesja_->WczytajUstawienia("OnCreate");
}

void TForm1::CreateMemo() {
  WaitForCzcionki();  // the text area needs the first font
  memo1_ = new QPlainTextEdit(this);
  memo1_->setObjectName(QStringLiteral("Memo1"));
  memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setCentralWidget(memo1_);
  memo_ = new MemoBufor(memo1_);
  czcionka_ = new CzcionkaMemo(memo1_, *memo_);
  connect(memo_, &MemoBufor::Zmiana, this, &TForm1::Memo1Change);
  connect(&ddeClientConv1_, &SyntalkLink::LinkFailed, this, &TForm1::BrakSyntalka);
  ShowBledySerweraMowy(ddeClientConv1_, this);
}

void TForm1::CreatePasekStanu() {
  statusBar1_ = statusBar();
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1_->setSizeGripEnabled(true);
  panel0_ = new QLabel(ToQt(klatwomat::StatusLicznika(0)), statusBar1_);
  panel0_->setObjectName(QStringLiteral("Panel0"));
  panel0_->setMinimumWidth(250);
  statusBar1_->addWidget(panel0_);
  progressBar_Postep_ = new QProgressBar(statusBar1_);
  progressBar_Postep_->setObjectName(QStringLiteral("ProgressBar_Postep"));
  progressBar_Postep_->setTextVisible(false);
  progressBar_Postep_->setGeometry(1, 2, qMax(0, statusBar1_->width() - 50), 17);
  progressBar_Postep_->hide();
  statusBar1_->hide();  // until the settings show it
}

QMenu* TForm1::Efekty1() const { return akcje_->Efekty1(); }

// ---- Settings ---------------------------------------------------------------

void TForm1::ApplyWyglad() {
  const klatwomat::WygladOkna& wyglad = sesja_->Wyglad();
  akcje_->ToolBar1()->setVisible(wyglad.pasekNarzedzi);
  statusBar1_->setVisible(wyglad.pasekStanu);
  FormResize();
  SetStayOnTop(this, wyglad.zawszeNaWierzchu);
  const QPalette palette = PaletaMemo(QApplication::palette(memo1_), wyglad);
  memo_->BezZmiany([&] {
    if (wyglad.czcionka) czcionka_->Set(ToQFont(*wyglad.czcionka));
    memo1_->setPalette(palette);
  });
}

void TForm1::Apply() {
  Gotowe();
  sesja_->ZapiszUstawienia();
  sesja_->ZastosujUstawienia();
}

// ---- Window events ----------------------------------------------------------

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Gotowe();
  // A compositor may show a new window without focusing it (Wayland does
  // when the user has gone to another window meanwhile, a headless one
  // always): the settings still come once the window is on the screen.
  if (event->type() == QEvent::Show && !aktywowano_)
    QTimer::singleShot(0, this, [this] {
      if (isVisible()) Gotowe();
    });
  const bool handled = QMainWindow::event(event);
  // A desktop that changes between light and dark.
  if (event->type() == QEvent::ApplicationPaletteChange) {
    akcje_->RedrawIkony(palette().color(QPalette::Window));
    if (aktywowano_) ApplyWyglad();
  }
  return handled;
}

void TForm1::FormActivate() {
  if (!seria_) CreatePozostaleOkna();
  if (sesja_->WczytajUstawienia("Pozniej")) sesja_->ZastosujUstawienia();
}

void TForm1::closeEvent(QCloseEvent* event) {
  Gotowe();
  const bool odmowa = SeriaRunning();
  if (odmowa) seria_->Przerwij();
  sesja_->ZapiszUstawienia();
  DisconnectSyntalk();
  if (odmowa)
    event->ignore();
  else
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::FormResize() {
  progressBar_Postep_->resize(qMax(0, statusBar1_->width() - 50), progressBar_Postep_->height());
}

bool TForm1::IsInWindow(QObject* object) const {
  return object->isWidgetType() && static_cast<QWidget*>(object)->window() == this;
}

// Sees every event of the program first: it brings the text area up to date
// before anyone can touch it, lets the window see ESC before the focused
// control, and keeps the text area from taking the program's own shortcuts
// (QPlainTextEdit claims Ctrl+K, Ctrl+Delete and others through
// ShortcutOverride, so the menu's shortcuts would never fire while it has
// the focus).
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      FlushMemo();
      if (IsInWindow(watched) && akcje_->IsShortcut(static_cast<QKeyEvent*>(event)->keyCombination())) {
        event->ignore();
        return true;
      }
      break;
    case QEvent::KeyPress: {
      FlushMemo();
      const auto* key = static_cast<QKeyEvent*>(event);
      QWidget* focus = QApplication::focusWidget();
      // The key goes on to the parents of the focused control; when a message
      // box shown for it has taken the focus away meanwhile, the window itself
      // is one of them, and must not take the same key a second time.
      const bool again = key == ostatniEsc_ && key->timestamp() == ostatniEscCzas_;
      // ESC on the menu bar only gives the focus back (menu_z_klawiatury.h).
      if (key->key() == Qt::Key_Escape && !again && IsInWindow(watched) && watched == (focus ? focus : this) &&
          focus != menuBar()) {
        ostatniEsc_ = key;
        ostatniEscCzas_ = key->timestamp();
        FormKeyDown(Qt::Key_Escape);
      }
      break;
    }
    // Not a key's release, which changes nothing: the release of F12 comes
    // while its run goes on, and would put the text into the widget at once.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      FlushMemo();
      break;
    case QEvent::Resize:
      if (watched == statusBar1_) FormResize();
      break;
    case QEvent::ToolTip:  // the toolbar's hints go to the status bar only
      if (watched->parent() == akcje_->ToolBar1()) return true;
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormKeyDown(int key) {
  if (key != Qt::Key_Escape) return;
  Gotowe();
  if (SeriaRunning()) {
    seria_->Przerwij();
    return;
  }
  const std::vector<std::string> items = klatwomat::PoEscItems();
  const std::string poEsc = form_Ustawienia_->ComboBox_PoESC().Text();
  if (poEsc == items[1]) {
    showMinimized();
  } else if (poEsc == items[2]) {
    sesja_->ZapiszUstawienia();
    EndProgram();
  }
}

void TForm1::EndProgram() { QCoreApplication::exit(0); }

void TForm1::ImieClick() {
  akcje_->Imie().SetChecked(true);
  klatwomat::TextHolder& caption = akcje_->ImieCaption();
  const QString imie =
      InputBox(this, ToQt(klatwomat::NazwaProgramu), QStringLiteral("Wpisz imię adresata:"), ToQt(caption.Text()));
  caption.SetText(FromQt(imie));
  (imie.isEmpty() ? akcje_->Bezimienia1() : akcje_->Imie()).SetChecked(true);
}

// ---- The text area ----------------------------------------------------------

QPlainTextEdit* TForm1::Memo1() {
  FlushMemo();
  return memo1_;
}

klatwomat::Memo& TForm1::MemoGeneratora() { return *memo_; }

void TForm1::FlushMemo() { memo_->Flush(); }

// ---- Text commands ----------------------------------------------------------

void TForm1::Kopiuj() {
  FlushMemo();
  const QTextCursor cursor = memo1_->textCursor();
  QGuiApplication::clipboard()->setText(cursor.hasSelection() ? cursor.selection().toPlainText()
                                                              : memo1_->toPlainText());
}

void TForm1::Wyczysc() {
  Gotowe();
  seria_->Wyczysc();
}

void TForm1::Nowy1Click() {
  Wyczysc();
  zapis_->Forget();
}

void TForm1::Zapisz1Click() {
  if (zapis_->Plik().isEmpty() && !zapis_->RunSaveDialog1()) return;
  zapis_->Save();
}

void TForm1::Zapiszjako1Click() {
  if (zapis_->RunSaveDialog1()) zapis_->Save();
}

// Saves, then closes, which saves once more: a failure is said once.
void TForm1::Zakocz1Click() {
  Gotowe();
  SesjaUstawien::JedenKomunikat raz(*sesja_);
  sesja_->ZapiszUstawienia();
  close();
}

void TForm1::StronaWWW1Click() { QDesktopServices::openUrl(QUrl(ToQt(klatwomat::StronaProgramu))); }

// ---- Reading aloud ----------------------------------------------------------

// The link opens on the event loop: the window stays live meanwhile, and the
// text goes to the server once it answers (LinkFailed shows the message).
void TForm1::Czytaj1Click() {
  ddeClientConv1_.SetLink("Syntalk", "System");
  const std::string tekst = TekstDoCzytania();
  if (tekst.empty()) return;
  ddeClientConv1_.PokeData("text", tekst);
  ddeClientConv1_.ExecuteMacro("[read]", false);
}

void TForm1::BrakSyntalka() {
  auto* box = new QMessageBox(QMessageBox::NoIcon, ToQt(klatwomat::NazwaProgramu),
                              KomunikatBrakuMowy(SerwerMowyZainstalowany()), QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void TForm1::Pauza1Click() { ddeClientConv1_.ExecuteMacro("[pause]", false); }
void TForm1::Stop1Click() { ddeClientConv1_.ExecuteMacro("[break]", false); }
void TForm1::DisconnectSyntalk() { ddeClientConv1_.CloseLink(); }

// The selection if there is one, else the whole text.
std::string TForm1::TekstDoCzytania() {
  FlushMemo();
  const QTextCursor cursor = memo1_->textCursor();
  if (!cursor.hasSelection()) return memo_->Text();
  return FromQtLines(cursor.selection().toPlainText());
}
