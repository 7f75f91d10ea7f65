#include "app/akcje.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "app/ikony.h"
#include "app/mainwindow.h"
#include "common/version.h"

namespace {

enum class Rodzaj {
  Polecenie,    // runs its handler
  LiczbaZdan,   // Ile_Zdan with its tag; also an item of PopupMenu1
  Przelacznik,  // a check item that flips its mark, then runs its handler
  Adresat,      // radio item of the addressee group
  Imie,         // radio item of the first-name group
};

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
};

constexpr QKeyCombination kBrak{};
constexpr const char* kIkona = "ikona";  // the property with an action's icon name

const OpisAkcji kAkcje[] = {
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

    {"Mezczyzna", "Mężczyzna", "", "", kBrak, nullptr, Rodzaj::Adresat, 0, true},
    {"Kobieta", "Kobieta", "", "", kBrak, nullptr, Rodzaj::Adresat},
    {"Grupa", "Grupa ludzi", "", "", kBrak, nullptr, Rodzaj::Adresat},
    {"Imie", "Imie ...", "", "", kBrak, &TForm1::ImieClick, Rodzaj::Imie},
    {"Bezimienia1", "Bez imienia", "", "", kBrak, nullptr, Rodzaj::Imie, 0, true},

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
     kBrak, &TForm1::Apply, Rodzaj::Przelacznik},
    {"Wyczy1", "Wyczyść", "Usuń cały tekst", "edit-clear", Qt::CTRL | Qt::Key_Delete, &TForm1::Wyczysc},

    {"PasekNarzedzi1", "Pasek narzędzi", "", "", kBrak, &TForm1::Apply, Rodzaj::Przelacznik, 0, true},
    {"Pasekstanu1", "Pasek stanu", "", "", kBrak, &TForm1::Apply, Rodzaj::Przelacznik, 0, true},
    {"Zawszenawierzchu1", "Zawsze na wierzchu", "", "", kBrak, &TForm1::Apply, Rodzaj::Przelacznik},

    {"StronaWWW1", "", "", "applications-internet", kBrak, &TForm1::StronaWWW1Click},
    {"Historiawersji1", "Historia wersji", "", "", kBrak, &TForm1::Historiawersji1Click},
    {"Creditsy1", "Creditsy", "", "", kBrak, &TForm1::Creditsy1Click},
    {"Infooprogramie1", "Info o programie", "", "help-about", kBrak, &TForm1::Infooprogramie1Click},

    {"Button_GenerujZdanie", "Generuj zdanie", "Generuj zdanie", "media-playback-start", kBrak, nullptr,
     Rodzaj::Polecenie, 1},
    {"Button_Zyczenia", "Życzenia", "Generuj życzenia świąteczne", "emblem-favorite", kBrak,
     &TForm1::Button_ZyczeniaClick},
};

}  // namespace

Akcje::Akcje(TForm1& okno) : QObject(&okno) {
  setObjectName(QStringLiteral("Akcje"));
  UtworzAkcje(okno);
  UtworzMenu(okno);
  UtworzPasekNarzedzi(okno);
}

void Akcje::UtworzAkcje(TForm1& okno) {
  auto* adresat = new QActionGroup(this);
  auto* imie = new QActionGroup(this);
  popupMenu1_ = new QMenu(&okno);
  popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
  for (const OpisAkcji& opis : kAkcje) {
    auto* action = new QAction(QString::fromUtf8(opis.tytul), this);
    action->setObjectName(QLatin1String(opis.nazwa));
    action->setStatusTip(QString::fromUtf8(opis.podpowiedz));
    if (*opis.ikona) action->setProperty(kIkona, QByteArray(opis.ikona));
    if (opis.skrot != kBrak) {
      action->setShortcut(QKeySequence(opis.skrot));
      skroty_ << action;
    }
    if (opis.rodzaj != Rodzaj::Polecenie && opis.rodzaj != Rodzaj::LiczbaZdan) {
      action->setCheckable(true);
      action->setChecked(opis.zaznaczona);
    }
    if (opis.rodzaj == Rodzaj::Adresat) adresat->addAction(action);
    if (opis.rodzaj == Rodzaj::Imie) imie->addAction(action);
    if (opis.obsluga) connect(action, &QAction::triggered, &okno, opis.obsluga);
    if (opis.tag > 0) connect(action, &QAction::triggered, &okno, [&okno, n = opis.tag] { okno.Ile_Zdan(n); });
    if (opis.rodzaj == Rodzaj::LiczbaZdan) {
      // The popup's items have no shortcuts; their names are zd_1 ... zd_200.
      QAction* item = popupMenu1_->addAction(action->text());
      item->setObjectName(QStringLiteral("zd_%1").arg(opis.tag));
      connect(item, &QAction::triggered, &okno, [&okno, n = opis.tag] { okno.Ile_Zdan(n); });
    }
    akcje_.insert(action->objectName(), action);
  }

  // The web page item shows the page's host name.
  Akcja("StronaWWW1")->setText(QUrl(klatwomat::ToQt(klatwomat::StronaProgramu)).host());

  mezczyzna_ = klatwomat::ActionFlag(Akcja("Mezczyzna"));
  kobieta_ = klatwomat::ActionFlag(Akcja("Kobieta"));
  grupa_ = klatwomat::ActionFlag(Akcja("Grupa"));
  imie_ = klatwomat::ActionFlag(Akcja("Imie"));
  bezimienia1_ = klatwomat::ActionFlag(Akcja("Bezimienia1"));
  imieCaption_ = klatwomat::ActionCaption(Akcja("Imie"));
  autoKopiowanie_ = klatwomat::ActionFlag(Akcja("AutoKopiowanie"));
  pasekNarzedzi1_ = klatwomat::ActionFlag(Akcja("PasekNarzedzi1"));
  pasekstanu1_ = klatwomat::ActionFlag(Akcja("Pasekstanu1"));
  zawszenawierzchu1_ = klatwomat::ActionFlag(Akcja("Zawszenawierzchu1"));
  klatwomat::PlainFlag::Group({&tekstUtf8_, &tekstWindows1250_});

  // Shortcuts work wherever the focus is in the window, menus closed.
  okno.addActions(skroty_);
  OdswiezIkony(okno.palette().color(QPalette::Window));
}

void Akcje::OdswiezIkony(const QColor& tlo) {
  for (QAction* action : std::as_const(akcje_)) {
    const QByteArray name = action->property(kIkona).toByteArray();
    if (!name.isEmpty()) action->setIcon(Ikona(name.constData(), tlo));
  }
}

bool Akcje::JestSkrotem(const QKeySequence& key) const {
  return std::any_of(skroty_.begin(), skroty_.end(),
                     [&](const QAction* a) { return a->isEnabled() && a->shortcut() == key; });
}

// Fills a menu with the named actions; "-" is a separator.
QMenu* Akcje::Menu(QMenu* parent, const char* name, const QString& title, std::initializer_list<const char*> items) {
  auto* window = static_cast<QMainWindow*>(this->parent());
  QMenu* menu = parent ? parent->addMenu(title) : window->menuBar()->addMenu(title);
  menu->setObjectName(QLatin1String(name));
  for (const char* item : items) {
    if (QLatin1String(item) == QLatin1String("-"))
      menu->addSeparator();
    else
      menu->addAction(Akcja(item));
  }
  return menu;
}

void Akcje::UtworzMenu(TForm1&) {
  Menu(nullptr, "Plik1", QStringLiteral("Plik"), {"Nowy1", "-", "Zapisz1", "Zapiszjako1", "-", "Zakocz1"});

  QMenu* opcje = Menu(nullptr, "Ustawienia2", QStringLiteral("Opcje"), {});
  Menu(opcje, "Generuj1", QStringLiteral("Generuj"),
       {"zd1", "zd2", "zd3", "zd4", "zd5", "zd6", "zd7", "zd8", "zd9", "zd10", "zd100", "zd200"});
  QMenu* adresat1 = Menu(opcje, "Adresat1", QStringLiteral("Adresat"), {"Mezczyzna", "Kobieta", "Grupa", "-"});
  Menu(adresat1, "Imie1", QStringLiteral("Imie"), {"Imie", "Bezimienia1"});
  Menu(opcje, "Czytanie1", QStringLiteral("Czytanie"), {"Czytaj1", "Pauza1", "Stop1"});
  opcje->addAction(Akcja("Opcjegenerowania1"));
  opcje->addSeparator();
  opcje->addAction(Akcja("Ustawieniaprogramu1"));

  Menu(nullptr, "Edycja1", QStringLiteral("Edycja"), {"Kopiuj_Text1", "AutoKopiowanie", "-", "Wyczy1"});
  Menu(nullptr, "Widok1", QStringLiteral("Widok"), {"PasekNarzedzi1", "Pasekstanu1", "Zawszenawierzchu1"});
  efekty1_ = Menu(nullptr, "Efekty1", QStringLiteral("Efekty"), {});
  Menu(nullptr, "Pomoc1", QStringLiteral("Pomoc"),
       {"StronaWWW1", "-", "Historiawersji1", "-", "Creditsy1", "Infooprogramie1"});
}

void Akcje::UtworzPasekNarzedzi(TForm1& okno) {
  toolBar1_ = okno.addToolBar(QStringLiteral("ToolBar1"));
  toolBar1_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar1_->setMovable(false);
  toolBar1_->setFloatable(false);
  toolBar1_->setIconSize(QSize(16, 16));

  // Each button: its action and its own name; the first two show their caption.
  const struct {
    const char* action;
    const char* name;
    bool caption;
  } kPrzyciski[] = {
      {"Button_GenerujZdanie", "Button_GenerujZdanie", true},
      {"Button_Zyczenia", "Button_Zyczenia", true},
      {"Opcjegenerowania1", "Button_OpcjeGenerowania", false},
      {nullptr, "Bevel1", false},
      {"Kopiuj_Text1", "Button_Kopiuj", false},
      {"Wyczy1", "Button_Wyczysc", false},
  };
  for (const auto& p : kPrzyciski) {
    if (!p.action) {
      toolBar1_->addSeparator()->setObjectName(QLatin1String(p.name));
      continue;
    }
    toolBar1_->addAction(Akcja(p.action));
    auto* button = qobject_cast<QToolButton*>(toolBar1_->widgetForAction(Akcja(p.action)));
    button->setObjectName(QLatin1String(p.name));
    button->setAutoRaise(true);
    if (p.caption) button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }

  auto* generuj = toolBar1_->findChild<QToolButton*>(QStringLiteral("Button_GenerujZdanie"));
  generuj->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(generuj, &QWidget::customContextMenuRequested, this,
          [this, generuj](const QPoint& pos) { popupMenu1_->popup(generuj->mapToGlobal(pos)); });
}
