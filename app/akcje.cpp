// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/akcje.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "app/ikony.h"
#include "common/version.h"
#include "qt/codepage.h"
#include "settings/qt/holder_controls.h"

namespace {
constexpr const char* kIkona = "ikona";  // the property with an action's icon name
}  // namespace

// The actions must exist first, since the menus and the toolbar look each one up by name;
// RedrawIkony comes last because it walks toolBar1_'s actions.
Akcje::Akcje(QMainWindow& okno) : QObject(&okno) {
  setObjectName(QStringLiteral("Akcje"));
  CreateAkcje(okno);
  CreateMenu();
  CreatePasekNarzedzi(okno);
  RedrawIkony(okno.palette().color(QPalette::Window));
}

void Akcje::CreateAkcje(QMainWindow& okno) {
  // Each group is exclusive, so checking one Adresat or Imie radio item unchecks the others of its
  // group.
  auto* adresat = new QActionGroup(this);
  auto* imie = new QActionGroup(this);
  popupMenu1_ = new QMenu(&okno);
  popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
  for (const OpisAkcji& opis : Tabela()) {
    const QString tytul = QString::fromUtf8(opis.tytul);
    // A check or radio item is the holder of its setting.
    ActionFlag* flag =
        opis.rodzaj == Rodzaj::Polecenie || opis.rodzaj == Rodzaj::LiczbaZdan ? nullptr : new ActionFlag(tytul, this);
    // A Polecenie or LiczbaZdan row gets a plain QAction; every other row gets an ActionFlag,
    // which also serves as the QAction.
    QAction* action = flag ? flag : new QAction(tytul, this);
    // Through the pointer to member the flag is stored in the MainWindowSettings slot that the row
    // names; a row with a null ustawienie fills no slot.
    if (opis.ustawienie) this->*opis.ustawienie = flag;
    if (opis.ustawienie == &Akcje::imie_) imieCaption_ = flag;  // its caption is the first name
    action->setObjectName(QLatin1String(opis.nazwa));
    action->setStatusTip(QString::fromUtf8(opis.podpowiedz));
    // Only rows with a non-empty icon name carry the property; DrawIkona gives actions without it
    // no picture.
    if (*opis.ikona) action->setProperty(kIkona, QByteArray(opis.ikona));
    // A default QKeyCombination means no shortcut; the others are collected in skroty_ for
    // IsShortcut and for the window.
    if (opis.skrot != QKeyCombination()) {
      action->setShortcut(QKeySequence(opis.skrot));
      skroty_ << action;
    }
    if (flag) flag->setChecked(opis.zaznaczona);
    if (opis.rodzaj == Rodzaj::Adresat) adresat->addAction(action);
    if (opis.rodzaj == Rodzaj::Imie) imie->addAction(action);
    // A row may have both a handler and a tag; each triggering then runs the handler first, then
    // IleZdan, in connection order.
    if (opis.obsluga) connect(action, &QAction::triggered, &okno, [&okno, &opis] { RunHandler(okno, opis.obsluga); });
    // For example a row with tag 10 calls IleZdan(okno, 10) each time it triggers; tag 0 connects
    // nothing here.
    if (opis.tag > 0) connect(action, &QAction::triggered, &okno, [&okno, n = opis.tag] { IleZdan(okno, n); });
    if (opis.rodzaj == Rodzaj::LiczbaZdan) {
      // The popup's items have no shortcuts; their names are zd_1 ... zd_200.
      QAction* item = popupMenu1_->addAction(action->text());
      item->setObjectName(QStringLiteral("zd_%1").arg(opis.tag));
      connect(item, &QAction::triggered, &okno, [&okno, n = opis.tag] { IleZdan(okno, n); });
    }
    akcje_.insert(action->objectName(), action);
  }

  // The web page item shows the page's host name.
  Akcja("StronaWWW1")->setText(QUrl(ToQt(klatwomat::StronaProgramu)).host());

  // These slots point at this object's own flags, which live as long as it does; Group ties the
  // two together, with utf8_ set at start.
  tekstUtf8_ = &utf8_;
  tekstWindows1250_ = &windows1250_;
  klatwomat::PlainFlag::Group({&utf8_, &windows1250_});

  // Shortcuts work wherever the focus is in the window, menus closed.
  okno.addActions(skroty_);
}

// The toolbar's pictures are drawn at once; a menu's when it is first shown.
void Akcje::RedrawIkony(const QColor& tlo) {
  // The colour is kept for menus shown later; every action already marked, on the toolbar or in a
  // menu, is then drawn again in it.
  tlo_ = tlo;
  for (QAction* action : toolBar1_->actions()) narysowane_.insert(action);
  for (QAction* action : std::as_const(narysowane_)) DrawIkona(action);
}

void Akcje::DrawIkona(QAction* action) {
  // An action without the property is still marked, so a menu's aboutToShow does not look at it
  // again.
  const QByteArray name = action->property(kIkona).toByteArray();
  if (!name.isEmpty()) action->setIcon(Ikona(name.constData(), tlo_));
  narysowane_.insert(action);
}

bool Akcje::IsShortcut(const QKeySequence& key) const {
  return std::any_of(skroty_.begin(), skroty_.end(),
                     [&](const QAction* a) { return a->isEnabled() && a->shortcut() == key; });
}

// Fills a menu with the named actions; "-" is a separator.
QMenu* Akcje::Menu(QMenu* parent, const char* name, const QString& title, std::initializer_list<const char*> items) {
  auto* window = static_cast<QMainWindow*>(this->parent());
  QMenu* menu = parent ? parent->addMenu(title) : window->menuBar()->addMenu(title);
  menu->setObjectName(QLatin1String(name));
  // On each show only actions not yet in narysowane_ are drawn; a submenu's own action is among
  // them and gets marked without a picture.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    for (QAction* action : menu->actions())
      if (!narysowane_.contains(action)) DrawIkona(action);
  });
  for (const char* item : items) {
    if (QLatin1String(item) == QLatin1String("-"))
      menu->addSeparator();
    else
      menu->addAction(Akcja(item));
  }
  return menu;
}

void Akcje::CreateMenu() {
  // Menus appear in the menu bar in call order; each listed name must be an action made by
  // CreateAkcje.
  Menu(nullptr, "Plik1", QStringLiteral("Plik"), {"Nowy1", "-", "Zapisz1", "Zapiszjako1", "-", "Zakocz1"});

  QMenu* opcje = Menu(nullptr, "Ustawienia2", QStringLiteral("Opcje"), {});
  Menu(opcje, "Generuj1", QStringLiteral("Generuj"),
       {"zd1", "zd2", "zd3", "zd4", "zd5", "zd6", "zd7", "zd8", "zd9", "zd10", "zd100", "zd200"});
  // The trailing separator parts the radio items from the Imie submenu added right below it.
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

void Akcje::CreatePasekNarzedzi(QMainWindow& okno) {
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
    // Qt creates a QToolButton for each action added to a toolbar; widgetForAction returns it so
    // it can take the button's name.
    auto* button = qobject_cast<QToolButton*>(toolBar1_->widgetForAction(Akcja(p.action)));
    button->setObjectName(QLatin1String(p.name));
    button->setAutoRaise(true);
    if (p.caption) button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }

  auto* generuj = toolBar1_->findChild<QToolButton*>(QStringLiteral("Button_GenerujZdanie"));
  generuj->setContextMenuPolicy(Qt::CustomContextMenu);
  // The click point is mapped to screen coordinates so the popup opens under the pointer.
  connect(generuj, &QWidget::customContextMenuRequested, this,
          [this, generuj](const QPoint& pos) { popupMenu1_->popup(generuj->mapToGlobal(pos)); });
}
