#include "app/mainwindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <filesystem>

#include "qt/dzwiek.h"
#include "qt/ikona_programu.h"
#include "app/efekty_menu.h"
#include "qt/input_box.h"
#include "app/memo_bufor.h"
#include "common/version.h"
#include "info/creditsy_window.h"
#include "info/historia_window.h"
#include "info/info_window.h"
#include "settings/qt/opcje_generowania.h"
#include "settings/qt/qt_colour.h"
#include "settings/qt/ustawienia_window.h"

using klatwomat::FromQt;
using klatwomat::ToQt;

namespace {


struct LiczbaZdan {
  const char* menuName;
  const char* popupName;
  const char* caption;
  int tag;
  Qt::Key key;
};

constexpr LiczbaZdan kLiczbyZdan[] = {
    {"zd1", "zd_1", "1 zdanie", 1, Qt::Key_F1},        {"zd2", "zd_2", "2 zdania", 2, Qt::Key_F2},
    {"zd3", "zd_3", "3 zdania", 3, Qt::Key_F3},        {"zd4", "zd_4", "4 zdania", 4, Qt::Key_F4},
    {"zd5", "zd_5", "5 zdań", 5, Qt::Key_F5},          {"zd6", "zd_6", "6 zdań", 6, Qt::Key_F6},
    {"zd7", "zd_7", "7 zdań", 7, Qt::Key_F7},          {"zd8", "zd_8", "8 zdań", 8, Qt::Key_F8},
    {"zd9", "zd_9", "9 zdań", 9, Qt::Key_F9},          {"zd10", "zd_10", "10 zdań", 10, Qt::Key_F10},
    {"zd100", "zd_100", "100 zdań", 100, Qt::Key_F11}, {"zd200", "zd_200", "200 zdań", 200, Qt::Key_F12},
};

// The widget gets the generated text at most this often during a run, and
// never so often that putting it there takes more than a fifth of the time.
constexpr qint64 kNajkrotszyOdstepMs = 40;
constexpr qint64 kKrotnoscKosztu = 4;

std::filesystem::path Sciezka(const QString& dir) { return std::filesystem::path(QFile::encodeName(dir).toStdString()); }

// Clears a flag when the scope ends, also on an exception.
class FlagaNaCzas {
 public:
  explicit FlagaNaCzas(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagaNaCzas() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

TForm1::TForm1(const QString& katalogProgramu, QWidget* parent) : QMainWindow(parent) {
  katalogProgramu_ = katalogProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : katalogProgramu;
  if (!katalogProgramu_.endsWith(QLatin1Char('/'))) katalogProgramu_ += QLatin1Char('/');
  katalogi_ = klatwomat::ZnajdzKatalogi(Sciezka(katalogProgramu_));
  FormCreate();
  UtworzPozostaleOkna();
}

TForm1::~TForm1() { qApp->removeEventFilter(this); }

void TForm1::FormCreate() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("%1 %2").arg(ToQt(klatwomat::NazwaProgramu), ToQt(klatwomat::WersjaProgramu)));
  setContextMenuPolicy(Qt::NoContextMenu);  // no toolbar menu on the toolbar
  UstawIkoneProgramu();

  memo1_ = new QPlainTextEdit(this);
  memo1_->setObjectName(QStringLiteral("Memo1"));
  memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setCentralWidget(memo1_);
  memo_ = new MemoBufor(memo1_);
  connect(memo_, &MemoBufor::Zmiana, this, &TForm1::Memo1Change);

  UtworzAkcje();
  UtworzMenu();
  auto* efekty = new EfektyMenu(memo1_, efekty1_, this);
  efekty->SetFlush([this] { WyslijDoMemo(); });
  connect(this, &TForm1::Memo1Change, efekty, &EfektyMenu::Memo1Change);
  UtworzPasekNarzedzi();
  UtworzPasekStanu();

  resize(534, 321);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  move(screen.center() - rect().center());

  qApp->installEventFilter(this);
  plik_ = std::make_unique<klatwomat::PlikUstawien>(katalogi_.ustawienia, *this, *this, katalogi_.dane);
  WczytajUstawienia("OnCreate");
}

void TForm1::UtworzPozostaleOkna() {
  form_Info_ = new TForm_Info(this);
  form_Creditsy_ = new TForm_Creditsy(this);
  form_Historia_ = new TForm_Historia(this);
  form_Ustawienia_ = new TForm_Ustawienia(*this, plik_->PoczatkowyDzwiek(), this);
  form_OpcjeGenerowania_ = new TForm_OpcjeGenerowania(*this, this);
  form_Info_->setObjectName(QStringLiteral("Form_Info"));
  form_Creditsy_->setObjectName(QStringLiteral("Form_Creditsy"));
  form_Historia_->setObjectName(QStringLiteral("Form_Historia"));
  form_Ustawienia_->setObjectName(QStringLiteral("Form_Ustawienia"));
  form_OpcjeGenerowania_->setObjectName(QStringLiteral("Form_OpcjeGenerowania"));
  plik_->SetOptionWindows(form_OpcjeGenerowania_, form_Ustawienia_);
  generator_ = std::make_unique<klatwomat::Generator>(*memo_, *this, *form_OpcjeGenerowania_, *this, katalogi_.dane);
  generator_->UstawWlasneListy(katalogi_.wlasneListy);
}

QAction* TForm1::Akcja(const char* name, const QString& caption, const QString& hint) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QLatin1String(name));
  if (!hint.isEmpty()) action->setStatusTip(hint);
  return action;
}

QIcon TForm1::Ikona(const char* themeName, int fallback) const {
  return QIcon::fromTheme(QLatin1String(themeName), style()->standardIcon(static_cast<QStyle::StandardPixmap>(fallback)));
}

void TForm1::UtworzAkcje() {
  nowy1_ = Akcja("Nowy1", QStringLiteral("Nowy"));
  zapisz1_ = Akcja("Zapisz1", QStringLiteral("Zapisz"));
  zapiszjako1_ = Akcja("Zapiszjako1", QStringLiteral("Zapisz jako ..."));
  zakocz1_ = Akcja("Zakocz1", QStringLiteral("Zakończ"));
  nowy1_->setIcon(Ikona("document-new", QStyle::SP_FileIcon));
  zapisz1_->setIcon(Ikona("document-save", QStyle::SP_DialogSaveButton));
  zapiszjako1_->setIcon(Ikona("document-save-as", QStyle::SP_DialogSaveButton));
  zakocz1_->setIcon(Ikona("application-exit", QStyle::SP_DialogCloseButton));
  connect(nowy1_, &QAction::triggered, this, &TForm1::Nowy1Click);
  connect(zapisz1_, &QAction::triggered, this, &TForm1::Zapisz1Click);
  connect(zapiszjako1_, &QAction::triggered, this, &TForm1::Zapiszjako1Click);
  connect(zakocz1_, &QAction::triggered, this, &TForm1::Zakocz1Click);

  for (const LiczbaZdan& z : kLiczbyZdan) {
    QAction* item = Akcja(z.menuName, QString::fromUtf8(z.caption));
    item->setShortcut(QKeySequence(z.key));
    connect(item, &QAction::triggered, this, [this, n = z.tag] { Ile_Zdan(n); });
    zd_.append(item);
  }

  mezczyznaA_ = Akcja("Mezczyzna", QStringLiteral("Mężczyzna"));
  kobietaA_ = Akcja("Kobieta", QStringLiteral("Kobieta"));
  grupaA_ = Akcja("Grupa", QStringLiteral("Grupa ludzi"));
  auto* adresat = new QActionGroup(this);
  for (QAction* a : {mezczyznaA_, kobietaA_, grupaA_}) {
    a->setCheckable(true);
    adresat->addAction(a);
  }
  mezczyznaA_->setChecked(true);
  imieA_ = Akcja("Imie", QStringLiteral("Imie ..."));
  bezimienia1A_ = Akcja("Bezimienia1", QStringLiteral("Bez imienia"));
  auto* imie = new QActionGroup(this);
  for (QAction* a : {imieA_, bezimienia1A_}) {
    a->setCheckable(true);
    imie->addAction(a);
  }
  bezimienia1A_->setChecked(true);
  connect(imieA_, &QAction::triggered, this, &TForm1::ImieClick);

  czytaj1_ = Akcja("Czytaj1", QStringLiteral("Czytaj"));
  pauza1_ = Akcja("Pauza1", QStringLiteral("Pauza"));
  stop1_ = Akcja("Stop1", QStringLiteral("Stop"));
  czytaj1_->setIcon(Ikona("media-playback-start", QStyle::SP_MediaPlay));
  pauza1_->setIcon(Ikona("media-playback-pause", QStyle::SP_MediaPause));
  stop1_->setIcon(Ikona("media-playback-stop", QStyle::SP_MediaStop));
  connect(czytaj1_, &QAction::triggered, this, &TForm1::Czytaj1Click);
  connect(pauza1_, &QAction::triggered, this, &TForm1::Pauza1Click);
  connect(stop1_, &QAction::triggered, this, &TForm1::Stop1Click);

  opcjegenerowania1_ = Akcja("Opcjegenerowania1", QStringLiteral("Opcje generowania ..."),
                             QStringLiteral("Opcje generowania zdań..."));
  opcjegenerowania1_->setIcon(Ikona("preferences-system", QStyle::SP_FileDialogDetailedView));
  ustawieniaprogramu1_ = Akcja("Ustawieniaprogramu1", QStringLiteral("Ustawienia programu ..."));
  ustawieniaprogramu1_->setIcon(Ikona("preferences-desktop", QStyle::SP_ComputerIcon));
  connect(opcjegenerowania1_, &QAction::triggered, this, &TForm1::Opcjegenerowania1Click);
  connect(ustawieniaprogramu1_, &QAction::triggered, this, &TForm1::Ustawieniaprogramu1Click);

  kopiuj_Text1_ = Akcja("Kopiuj_Text1", QStringLiteral("Kopiuj"),
                        QStringLiteral("Kopiuj do schowka cały lub zaznaczony tekst"));
  kopiuj_Text1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  kopiuj_Text1_->setIcon(Ikona("edit-copy", QStyle::SP_FileDialogContentsView));
  autoKopiowanieA_ = Akcja("AutoKopiowanie", QStringLiteral("Autokopiowanie"),
                           QStringLiteral("Po wygenerowaniu zdań, automatycznie zostaną one skopiowane do schowka"));
  wyczy1_ = Akcja("Wyczy1", QStringLiteral("Wyczyść"), QStringLiteral("Usuń cały tekst"));
  wyczy1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
  wyczy1_->setIcon(Ikona("edit-clear", QStyle::SP_DialogResetButton));
  connect(kopiuj_Text1_, &QAction::triggered, this, &TForm1::Kopiuj);
  connect(wyczy1_, &QAction::triggered, this, &TForm1::Wyczysc);

  pasekNarzedzi1A_ = Akcja("PasekNarzedzi1", QStringLiteral("Pasek narzędzi"));
  pasekstanu1A_ = Akcja("Pasekstanu1", QStringLiteral("Pasek stanu"));
  zawszenawierzchu1A_ = Akcja("Zawszenawierzchu1", QStringLiteral("Zawsze na wierzchu"));
  for (QAction* a : {autoKopiowanieA_, pasekNarzedzi1A_, pasekstanu1A_, zawszenawierzchu1A_}) {
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, &TForm1::Apply);
  }
  pasekNarzedzi1A_->setChecked(true);
  pasekstanu1A_->setChecked(true);

  stronaWWW1_ = Akcja("StronaWWW1", QUrl(ToQt(klatwomat::StronaProgramu)).host());
  stronaWWW1_->setIcon(Ikona("applications-internet", QStyle::SP_DriveNetIcon));
  historiawersji1_ = Akcja("Historiawersji1", QStringLiteral("Historia wersji"));
  creditsy1_ = Akcja("Creditsy1", QStringLiteral("Creditsy"));
  infooprogramie1_ = Akcja("Infooprogramie1", QStringLiteral("Info o programie"));
  infooprogramie1_->setIcon(Ikona("help-about", QStyle::SP_MessageBoxInformation));
  connect(stronaWWW1_, &QAction::triggered, this, &TForm1::StronaWWW1Click);
  connect(historiawersji1_, &QAction::triggered, this, &TForm1::Historiawersji1Click);
  connect(creditsy1_, &QAction::triggered, this, &TForm1::Creditsy1Click);
  connect(infooprogramie1_, &QAction::triggered, this, &TForm1::Infooprogramie1Click);

  button_GenerujZdanie_ = Akcja("Button_GenerujZdanie", QStringLiteral("Generuj zdanie"),
                                QStringLiteral("Generuj zdanie"));
  button_GenerujZdanie_->setIcon(Ikona("media-playback-start", QStyle::SP_MediaPlay));
  button_Zyczenia_ = Akcja("Button_Zyczenia", QStringLiteral("Życzenia"),
                           QStringLiteral("Generuj życzenia świąteczne"));
  button_Zyczenia_->setIcon(Ikona("emblem-favorite", QStyle::SP_DialogYesButton));
  connect(button_GenerujZdanie_, &QAction::triggered, this, [this] { Ile_Zdan(1); });
  connect(button_Zyczenia_, &QAction::triggered, this, &TForm1::Button_ZyczeniaClick);

  mezczyzna_ = klatwomat::ActionFlag(mezczyznaA_);
  kobieta_ = klatwomat::ActionFlag(kobietaA_);
  grupa_ = klatwomat::ActionFlag(grupaA_);
  imie_ = klatwomat::ActionFlag(imieA_);
  bezimienia1_ = klatwomat::ActionFlag(bezimienia1A_);
  imieCaption_ = klatwomat::ActionCaption(imieA_);
  autoKopiowanie_ = klatwomat::ActionFlag(autoKopiowanieA_);
  pasekNarzedzi1_ = klatwomat::ActionFlag(pasekNarzedzi1A_);
  pasekstanu1_ = klatwomat::ActionFlag(pasekstanu1A_);
  zawszenawierzchu1_ = klatwomat::ActionFlag(zawszenawierzchu1A_);

  // Shortcuts work wherever the focus is in the window, menus closed.
  addActions(zd_);
  addActions({kopiuj_Text1_, wyczy1_});
}

void TForm1::UtworzMenu() {
  auto menu = [this](QMenu* parent, const char* name, const QString& title) {
    QMenu* m = parent ? parent->addMenu(title) : menuBar()->addMenu(title);
    m->setObjectName(QLatin1String(name));
    return m;
  };
  QMenu* plik1 = menu(nullptr, "Plik1", QStringLiteral("Plik"));
  plik1->addAction(nowy1_);
  plik1->addSeparator();
  plik1->addActions({zapisz1_, zapiszjako1_});
  plik1->addSeparator();
  plik1->addAction(zakocz1_);

  QMenu* opcje = menu(nullptr, "Ustawienia2", QStringLiteral("Opcje"));
  menu(opcje, "Generuj1", QStringLiteral("Generuj"))->addActions(zd_);
  QMenu* adresat1 = menu(opcje, "Adresat1", QStringLiteral("Adresat"));
  adresat1->addActions({mezczyznaA_, kobietaA_, grupaA_});
  adresat1->addSeparator();
  menu(adresat1, "Imie1", QStringLiteral("Imie"))->addActions({imieA_, bezimienia1A_});
  menu(opcje, "Czytanie1", QStringLiteral("Czytanie"))->addActions({czytaj1_, pauza1_, stop1_});
  opcje->addAction(opcjegenerowania1_);
  opcje->addSeparator();
  opcje->addAction(ustawieniaprogramu1_);

  QMenu* edycja1 = menu(nullptr, "Edycja1", QStringLiteral("Edycja"));
  edycja1->addActions({kopiuj_Text1_, autoKopiowanieA_});
  edycja1->addSeparator();
  edycja1->addAction(wyczy1_);

  menu(nullptr, "Widok1", QStringLiteral("Widok"))->addActions({pasekNarzedzi1A_, pasekstanu1A_, zawszenawierzchu1A_});
  efekty1_ = menu(nullptr, "Efekty1", QStringLiteral("Efekty"));

  QMenu* pomoc1 = menu(nullptr, "Pomoc1", QStringLiteral("Pomoc"));
  pomoc1->addAction(stronaWWW1_);
  pomoc1->addSeparator();
  pomoc1->addAction(historiawersji1_);
  pomoc1->addSeparator();
  pomoc1->addActions({creditsy1_, infooprogramie1_});

  popupMenu1_ = new QMenu(this);
  popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
  for (const LiczbaZdan& z : kLiczbyZdan) {
    QAction* item = Akcja(z.popupName, QString::fromUtf8(z.caption));
    connect(item, &QAction::triggered, this, [this, n = z.tag] { Ile_Zdan(n); });
    popupMenu1_->addAction(item);
  }
}

void TForm1::UtworzPasekNarzedzi() {
  toolBar1_ = addToolBar(QStringLiteral("ToolBar1"));
  toolBar1_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar1_->setMovable(false);
  toolBar1_->setFloatable(false);
  toolBar1_->setIconSize(QSize(16, 16));
  toolBar1_->addActions({button_GenerujZdanie_, button_Zyczenia_, opcjegenerowania1_});
  toolBar1_->addSeparator()->setObjectName(QStringLiteral("Bevel1"));
  toolBar1_->addActions({kopiuj_Text1_, wyczy1_});

  auto button = [this](QAction* action, const char* name) {
    auto* b = qobject_cast<QToolButton*>(toolBar1_->widgetForAction(action));
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    return b;
  };
  QToolButton* generuj = button(button_GenerujZdanie_, "Button_GenerujZdanie");
  generuj->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  generuj->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(generuj, &QWidget::customContextMenuRequested, this,
          [this, generuj](const QPoint& pos) { popupMenu1_->popup(generuj->mapToGlobal(pos)); });
  button(button_Zyczenia_, "Button_Zyczenia")->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button(opcjegenerowania1_, "Button_OpcjeGenerowania");
  button(kopiuj_Text1_, "Button_Kopiuj");
  button(wyczy1_, "Button_Wyczysc");
}

void TForm1::UtworzPasekStanu() {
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

// ---- Settings ---------------------------------------------------------------

// Values that could not be read are told in one message box, once the event
// that loaded them has run (so the settings are applied behind it); those of
// phase "OnCreate" wait for the rest.
void TForm1::WczytajUstawienia(std::string_view faza) {
  for (std::string& ostrzezenie : plik_->WczytajUstawienia(faza)) ostrzezenia_.push_back(std::move(ostrzezenie));
  if (klatwomat::PhaseNamed(faza) == klatwomat::Phase::OnCreate || ostrzezenia_.empty()) return;
  QTimer::singleShot(0, this, &TForm1::PokazOstrzezenia);
}

void TForm1::PokazOstrzezenia() {
  if (ostrzezenia_.empty()) return;
  std::string tekst;
  for (const std::string& ostrzezenie : ostrzezenia_) tekst += (tekst.empty() ? "" : "\n") + ostrzezenie;
  ostrzezenia_.clear();
  QMessageBox::warning(this, ToQt(klatwomat::NazwaProgramu), ToQt(tekst));
}

void TForm1::ZapiszUstawienia() {
  plik_->ZapiszUstawienia();
  // A file that had to become UTF-8 to keep what the user wrote: said once.
  for (const std::string& komunikat : plik_->OdbierzKomunikaty())
    QMessageBox::information(this, ToQt(klatwomat::NazwaProgramu), ToQt(komunikat));
}
void TForm1::ZastosujUstawienia() { plik_->ZastosujUstawienia(*this); }

void TForm1::ShowToolBar(bool shown) { toolBar1_->setVisible(shown); }

void TForm1::ShowStatusBar(bool shown) {
  statusBar1_->setVisible(shown);
  FormResize();
}

void TForm1::SetStayOnTop(bool onTop) {
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
  const bool visible = isVisible();
  const QRect bounds = geometry();
  const Qt::WindowStates state = windowState();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // hides the window
  setGeometry(bounds);
  setWindowState(state);
  if (visible) show();
}

void TForm1::SetMemoFont(const klatwomat::Font& font) {
  const QFont f = klatwomat::ToQFont(font);
  QPalette palette = memo1_->palette();
  palette.setColor(QPalette::Text, klatwomat::ToQColor(font.colour));
  memo_->BezZmiany([&] {
    memo1_->setFont(f);
    memo1_->setPalette(palette);
  });
}

void TForm1::SetMemoColour(klatwomat::Colour colour) {
  QPalette palette = memo1_->palette();
  palette.setColor(QPalette::Base, klatwomat::ToQColor(colour));
  memo1_->setPalette(palette);
}

void TForm1::RunEnablingRules() {
  form_Ustawienia_->WlWyl();
  form_OpcjeGenerowania_->WlWyl();
  form_OpcjeGenerowania_->TrackBar_JakCzesto_WykrzyknikiChange();
  form_OpcjeGenerowania_->TrackBar_JakCzesto_EmotkiChange();
}

klatwomat::WindowGeometry::State TForm1::GetState() const {
  if (isMinimized()) return State::Minimized;
  return isMaximized() ? State::Maximized : State::Normal;
}

void TForm1::SetState(State state) {
  setWindowState(state == State::Maximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

namespace {

// The free area of all screens: what the panels and task bars leave.
QRect DostepnyObszar() { return QGuiApplication::primaryScreen()->availableVirtualGeometry(); }

// A place that keeps a window of the given length inside the area.
int DopasujMiejsce(int place, int length, int first, int areaLength) {
  return std::max(first, std::min(place, first + areaLength - length));
}

}  // namespace

// Too small a size is the layout's to raise; too large a one is cut to the area.
void TForm1::SetWidth(int width) { resize(std::min(width, DostepnyObszar().width()), height()); }
void TForm1::SetHeight(int height) { resize(width(), std::min(height, DostepnyObszar().height())); }

void TForm1::SetLeft(int left) {
  const QRect area = DostepnyObszar();
  move(DopasujMiejsce(left, width(), area.left(), area.width()), pos().y());
}

void TForm1::SetTop(int top) {
  const QRect area = DostepnyObszar();
  move(pos().x(), DopasujMiejsce(top, height(), area.top(), area.height()));
}

int TForm1::ScreenWidth() const { return QGuiApplication::primaryScreen()->size().width(); }
int TForm1::ScreenHeight() const { return QGuiApplication::primaryScreen()->size().height(); }

void TForm1::SetStatusText(const std::string& text) {
  statusBar1_->clearMessage();
  panel0_->setText(ToQt(text));
}

// ---- Window events ----------------------------------------------------------

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !aktywowano_) {
    aktywowano_ = true;
    FormActivate();
  }
  return QMainWindow::event(event);
}

void TForm1::FormActivate() {
  try {
    WczytajUstawienia("Pozniej");
  } catch (const klatwomat::BladUstawien& error) {
    PokazBlad(error);
    return;
  }
  ZastosujUstawienia();
}

void TForm1::closeEvent(QCloseEvent* event) {
  const bool odmowa = TrwaSeria();
  if (odmowa) przerwij_ = true;
  ZapiszUstawienia();
  RozlaczSyntalk();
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

bool TForm1::JestWOknie(QObject* object) const {
  return object->isWidgetType() && static_cast<QWidget*>(object)->window() == this;
}

bool TForm1::JestSkrotemProgramu(const QKeyEvent* key) const {
  const QKeySequence sequence(key->keyCombination());
  const auto matches = [&](const QAction* a) { return a->isEnabled() && a->shortcut() == sequence; };
  return std::any_of(zd_.begin(), zd_.end(), matches) || matches(kopiuj_Text1_) || matches(wyczy1_);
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
      WyslijDoMemo();
      if (JestWOknie(watched) && JestSkrotemProgramu(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
      }
      break;
    case QEvent::KeyPress: {
      WyslijDoMemo();
      const auto* key = static_cast<QKeyEvent*>(event);
      QWidget* focus = QApplication::focusWidget();
      if (key->key() == Qt::Key_Escape && JestWOknie(watched) && watched == (focus ? focus : this))
        FormKeyDown(Qt::Key_Escape);
      break;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      WyslijDoMemo();
      break;
    case QEvent::Resize:
      if (watched == statusBar1_) FormResize();
      break;
    case QEvent::ToolTip:  // the toolbar's hints go to the status bar only
      if (watched->parent() == toolBar1_) return true;
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormKeyDown(int key) {
  if (key != Qt::Key_Escape) return;
  if (TrwaSeria()) {
    przerwij_ = true;
    return;
  }
  const std::vector<std::string> items = klatwomat::PoEscItems();
  const std::string poEsc = form_Ustawienia_->ComboBox_PoESC().Text();
  if (poEsc == items[1]) {
    showMinimized();
  } else if (poEsc == items[2]) {
    ZapiszUstawienia();
    ZakonczProgram();
  }
}

void TForm1::ZakonczProgram() { QCoreApplication::exit(0); }

void TForm1::Apply() {
  ZapiszUstawienia();
  ZastosujUstawienia();
}

void TForm1::ImieClick() {
  imieA_->setChecked(true);
  const QString imie = InputBox(this, ToQt(klatwomat::NazwaProgramu), QStringLiteral("Wpisz imię adresata:"),
                                ToQt(imieCaption_.Text()));
  imieCaption_.SetText(FromQt(imie));
  (imie.isEmpty() ? bezimienia1A_ : imieA_)->setChecked(true);
}

// ---- The text area ----------------------------------------------------------

QPlainTextEdit* TForm1::Memo1() {
  WyslijDoMemo();
  return memo1_;
}

klatwomat::Memo& TForm1::MemoGeneratora() { return *memo_; }

void TForm1::WyslijDoMemo() { memo_->Flush(); }

void TForm1::WyslijDoMemoCoJakisCzas() {
  if (odWyslania_.isValid() && odWyslania_.elapsed() < odstepWyslaniaMs_) return;
  QElapsedTimer koszt;
  koszt.start();
  WyslijDoMemo();
  odstepWyslaniaMs_ = std::max(kNajkrotszyOdstepMs, kKrotnoscKosztu * koszt.elapsed());
  odWyslania_.start();
}

// ---- Generation commands ----------------------------------------------------

bool TForm1::TrwaSeria() const { return !progressBar_Postep_->isHidden(); }

void TForm1::GrajDzwiekPolecenia() {
  if (!form_Ustawienia_->CheckBox_GrajDzwiek().Checked()) return;
  const QString dzwiek = ToQt(form_Ustawienia_->Edit_LokalizacjaDzwieku().Text());
  if (!dzwiek.isEmpty() && QFileInfo(dzwiek).isFile()) GrajDzwiek(dzwiek);
}

void TForm1::CzyscPrzedPoleceniem() {
  if (form_OpcjeGenerowania_->CheckBox_CzyscPrzedWygZd().Checked()) Wyczysc();
}

void TForm1::KopiujPoPoleceniu() {
  if (autoKopiowanieA_->isChecked()) QGuiApplication::clipboard()->setText(memo1_->toPlainText());
}

// Between two sentences the window processes its events, so the user can
// give any command. A second generation command given then is ignored: the
// run in progress keeps its count, progress bar and cancel request. Every
// other command runs, and the next sentence goes on at the end of whatever
// text there is then.
void TForm1::Ile_Zdan(int ileZdan) {
  if (trwaPolecenie_) return;
  FlagaNaCzas polecenie(trwaPolecenie_);
  GrajDzwiekPolecenia();
  CzyscPrzedPoleceniem();
  progressBar_Postep_->setMaximum(ileZdan);
  progressBar_Postep_->setValue(0);
  if (ileZdan > 1) progressBar_Postep_->show();
  przerwij_ = false;
  odWyslania_.invalidate();
  try {
    for (int i = 1; i <= ileZdan; ++i) {
      generator_->GenerujZdanie();
      progressBar_Postep_->setValue(i);
      WyslijDoMemoCoJakisCzas();
      QCoreApplication::processEvents();
      if (przerwij_) break;
    }
  } catch (const std::exception& error) {
    progressBar_Postep_->hide();
    WyslijDoMemo();
    PokazBlad(error);
    return;
  }
  progressBar_Postep_->hide();
  WyslijDoMemo();
  KopiujPoPoleceniu();
}

void TForm1::Button_ZyczeniaClick() {
  if (trwaPolecenie_) return;
  FlagaNaCzas polecenie(trwaPolecenie_);
  GrajDzwiekPolecenia();
  CzyscPrzedPoleceniem();
  memo1_->setUpdatesEnabled(false);
  try {
    generator_->GenerujZyczenia();
  } catch (const std::exception& error) {
    WyslijDoMemo();
    memo1_->setUpdatesEnabled(true);
    PokazBlad(error);
    return;
  }
  WyslijDoMemo();
  memo1_->setUpdatesEnabled(true);
  KopiujPoPoleceniu();
}

void TForm1::PokazBlad(const std::exception& error) {
  QMessageBox::critical(this, ToQt(klatwomat::NazwaProgramu), ToQt(error.what()));
}

// ---- Text commands ----------------------------------------------------------

void TForm1::Kopiuj() {
  WyslijDoMemo();
  const QTextCursor cursor = memo1_->textCursor();
  QGuiApplication::clipboard()->setText(cursor.hasSelection() ? cursor.selection().toPlainText()
                                                              : memo1_->toPlainText());
}

void TForm1::Wyczysc() {
  memo_->Clear();
  generator_->SetLicznikZdan(0);
  SetStatusText(klatwomat::StatusLicznika(0));
}

void TForm1::Nowy1Click() {
  Wyczysc();
  plikZapisu_.clear();
}

bool TForm1::UruchomSaveDialog1() {
  if (!saveDialog1_) {
    saveDialog1_ = new QFileDialog(this);
    saveDialog1_->setObjectName(QStringLiteral("SaveDialog1"));
    saveDialog1_->setAcceptMode(QFileDialog::AcceptSave);
    saveDialog1_->setFileMode(QFileDialog::AnyFile);
    saveDialog1_->setNameFilters({QStringLiteral("Dokumenty tekstowe (*.txt)"), QStringLiteral("Wszystkie pliki (*)")});
    saveDialog1_->setDefaultSuffix(QStringLiteral("txt"));
  }
  if (!plikZapisu_.isEmpty()) saveDialog1_->selectFile(plikZapisu_);
  if (saveDialog1_->exec() != QDialog::Accepted || saveDialog1_->selectedFiles().isEmpty()) return false;
  plikZapisu_ = saveDialog1_->selectedFiles().constFirst();
  return true;
}

// Windows-1250 with CR LF; a text that holds a character without a form in
// that code page is saved as UTF-8 (CR LF) instead, and the status bar says so.
bool TForm1::ZapiszDo(const QString& fileName) {
  const bool utf8 = klatwomat::HasEscapes(memo_->Text());
  const std::string text = utf8 ? klatwomat::Cp1250ToUtf8(memo_->Text()) : memo_->Text();
  QSaveFile file(fileName);
  const bool ok = file.open(QIODevice::WriteOnly) &&
                  file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
                  file.commit();
  if (!ok) {
    QMessageBox::critical(this, ToQt(klatwomat::NazwaProgramu),
                          QStringLiteral("Nie można zapisać pliku \"%1\".\n%2")
                              .arg(QDir::toNativeSeparators(fileName), file.errorString()));
  } else if (utf8) {
    statusBar1_->clearMessage();
    panel0_->setText(QStringLiteral("Zapisano w UTF-8: tekst zawiera znaki, których nie ma w Windows-1250."));
  }
  return ok;
}

void TForm1::Zapisz1Click() {
  if (plikZapisu_.isEmpty() && !UruchomSaveDialog1()) return;
  ZapiszDo(plikZapisu_);
}

void TForm1::Zapiszjako1Click() {
  if (UruchomSaveDialog1()) ZapiszDo(plikZapisu_);
}

void TForm1::Zakocz1Click() {
  ZapiszUstawienia();
  close();
}

void TForm1::StronaWWW1Click() { QDesktopServices::openUrl(QUrl(ToQt(klatwomat::StronaProgramu))); }

void TForm1::Opcjegenerowania1Click() { form_OpcjeGenerowania_->exec(); }
void TForm1::Ustawieniaprogramu1Click() { form_Ustawienia_->exec(); }
void TForm1::Historiawersji1Click() { form_Historia_->exec(); }
void TForm1::Creditsy1Click() { form_Creditsy_->exec(); }
void TForm1::Infooprogramie1Click() { form_Info_->exec(); }

// ---- Reading aloud ----------------------------------------------------------

void TForm1::Czytaj1Click() {
  if (!DdeClientConv1.SetLink("Syntalk", "System")) {
    QMessageBox(QMessageBox::NoIcon, ToQt(klatwomat::NazwaProgramu),
                QStringLiteral("Musisz najpierw uruchomić Syntalka. Jeśli go nie posiadasz na dysku, "
                               "to poszukaj go sobie na www.google.pl"),
                QMessageBox::Ok, this)
        .exec();
  }
  const std::string tekst = TekstDoCzytania();
  if (tekst.empty()) return;
  DdeClientConv1.PokeData("text", tekst);
  DdeClientConv1.ExecuteMacro("[read]", false);
}

void TForm1::Pauza1Click() { DdeClientConv1.ExecuteMacro("[pause]", false); }
void TForm1::Stop1Click() { DdeClientConv1.ExecuteMacro("[break]", false); }
void TForm1::RozlaczSyntalk() { DdeClientConv1.CloseLink(); }

// The selection if there is one, else the whole text.
std::string TForm1::TekstDoCzytania() {
  WyslijDoMemo();
  const QTextCursor cursor = memo1_->textCursor();
  if (!cursor.hasSelection()) return memo_->Text();
  return klatwomat::FromQtLines(cursor.selection().toPlainText());
}
