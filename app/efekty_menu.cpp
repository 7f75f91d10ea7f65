// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/efekty_menu.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "effects/efekty.h"
#include "qt/codepage.h"

namespace {

// The undo's bare caption; Efekty appends the effect's name to it and SetUndoOff restores it.
const QString kCofnijEfekt = QStringLiteral("Cofnij efekt");

// The menu's small pictures, drawn here so that every desktop shows the same.
QIcon Obrazek(const std::function<void(QPainter&)>& draw) {
  // A 32-pixel pixmap scaled by 2, so each picture is drawn on a 16-unit grid and stays sharp at
  // double size.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(2, 2);
  draw(painter);
  return QIcon(pixmap);
}

// Two letters get 10-pixel type and one letter 13, to fit the 16 by 16 box; crossed adds a red
// stroke from bottom left to top right.
QIcon Litery(const QString& text, const QColor& colour, bool crossed = false) {
  return Obrazek([=](QPainter& p) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(text.size() > 1 ? 10 : 13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
    if (crossed) {
      p.setPen(QPen(QColor(200, 0, 0), 1.5));
      p.drawLine(2, 14, 14, 2);
    }
  });
}

// Two cubic curves from (1,8) to (8,8) and on to (15,8), one bulging up and one down, make a
// single wave.
QIcon Fala() {
  return Obrazek([](QPainter& p) {
    QPainterPath path(QPointF(1, 8));
    path.cubicTo(4, 1, 5, 1, 8, 8);
    path.cubicTo(11, 15, 12, 15, 15, 8);
    p.setPen(QPen(QColor(20, 90, 200), 2));
    p.drawPath(path);
  });
}

// The theme's edit-undo picture is preferred; the drawn green arrow is used only when the theme
// has none.
QIcon Cofnij() {
  const QIcon drawn = Obrazek([](QPainter& p) {
    QPainterPath path(QPointF(13, 13));
    path.cubicTo(14, 6, 9, 4, 4, 6);
    p.setPen(QPen(QColor(30, 110, 30), 2));
    p.drawPath(path);
    p.setBrush(QColor(30, 110, 30));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(7, 2), QPointF(7, 10)}));
  });
  return QIcon::fromTheme(QStringLiteral("edit-undo"), drawn);
}

// The text area shows "\n"; the program's text has CR LF, and the effects
// count every character of it.
std::string DoEfektu(const QString& selected) { return FromQtLines(selected); }
QString ZEfektu(const std::string& text) { return ToQtLines(text); }

}  // namespace

EfektyMenu::EfektyMenu(QPlainTextEdit* memo1, QMenu* menu, QObject* parent) : QObject(parent), memo1_(memo1) {
  using namespace klatwomat;
  QMenu* wielkosc = AddMenu(menu, "Wielkoliter1", QStringLiteral("Wielkość liter"),
                            [] { return Litery(QStringLiteral("Aa"), QColor(20, 20, 120)); });
  AddEffect(
      wielkosc, "Wszystkie_na_wielkie", QStringLiteral("Wszystkie na WIELKIE"), {},
      [] { return Litery(QStringLiteral("AB"), Qt::black); },
      [](std::string t) { return EfektWielkoscLiter(std::move(t), kWszystkieNaWielkie); });
  AddEffect(
      wielkosc, "Wszystkie_na_male", QStringLiteral("Wszystkie na małe"), {},
      [] { return Litery(QStringLiteral("ab"), Qt::black); },
      [](std::string t) { return EfektWielkoscLiter(std::move(t), kWszystkieNaMale); });
  wielkosc->addSeparator()->setObjectName("N1");
  AddEffect(
      wielkosc, "PierwszeNaWielkie", QStringLiteral("Pierwsze litery zdań na WIELKIE"), {},
      [] { return Litery(QStringLiteral("A."), QColor(20, 20, 120)); },
      [](std::string t) { return EfektPierwszeNaWielkie(std::move(t)); });

  // Fala is passed as a function and runs only when the menu is first shown.
  QMenu* fala = AddMenu(menu, "N1efekt1", QStringLiteral("FaLa"), Fala);
  AddEffect(
      fala, "DmDm", QStringLiteral("FaLa"), QStringLiteral("Stosuje na przemian wielką i małą literę"),
      [] { return Litery(QStringLiteral("Dm"), QColor(20, 90, 200)); },
      [](std::string t) { return EfektFala(std::move(t), kFalaDmDm); });
  AddEffect(
      fala, "mDmD", QStringLiteral("fAlA"), QStringLiteral("Stosuje na przemian małą i wielką literę"),
      [] { return Litery(QStringLiteral("mD"), QColor(20, 90, 200)); },
      [](std::string t) { return EfektFala(std::move(t), kFalaMdMd); });
  // With a null picture AddEffect adds nothing to obrazki_, so this item stays without one.
  AddEffect(fala, "Losowo", QStringLiteral("LosOWo"), {}, nullptr,
            [](std::string t) { return EfektFala(std::move(t), kFalaLosowo); });

  AddEffect(
      menu, "Blog", QStringLiteral("Język blogowy"), QStringLiteral("Stosuje język znany z blogów"),
      [] { return Litery(QStringLiteral(":P"), QColor(170, 60, 150)); },
      [](std::string t) { return EfektJezykBlogowy(std::move(t)); });
  AddEffect(
      menu, "UsunPLlitery", QStringLiteral("Usuń polskie litery"), {},
      [] { return Litery(QStringLiteral("ą"), Qt::black, true); },
      [](std::string t) { return EfektUsunPLlitery(std::move(t)); });
  menu->addSeparator()->setObjectName("N3");

  // The undo's picture is there from the start: it shows greyed while the
  // undo is disabled.
  cofnij1_ = menu->addAction(Cofnij(), kCofnijEfekt);
  cofnij1_->setObjectName("Cofnij1");
  cofnij1_->setEnabled(false);
  connect(cofnij1_, &QAction::triggered, this, &EfektyMenu::Cofnij1Click);

  // The other pictures, drawn in a font of their own, when the menu is first
  // shown (its submenus open only from it).
  connect(
      menu, &QMenu::aboutToShow, this,
      [this] {
        // With SingleShotConnection this runs at the first show only; the list is then cleared,
        // releasing the stored drawing functions.
        for (const auto& [item, picture] : std::as_const(obrazki_)) item->setIcon(picture());
        obrazki_.clear();
      },
      Qt::SingleShotConnection);
}

QMenu* EfektyMenu::AddMenu(QMenu* menu, const char* name, const QString& caption, Obrazek picture) {
  QMenu* submenu = menu->addMenu(caption);
  submenu->setObjectName(QString::fromLatin1(name));
  // The submenu and the action that opens it share the name; the picture goes on that action, as
  // it is what shows in the parent menu.
  submenu->menuAction()->setObjectName(QString::fromLatin1(name));
  obrazki_.append({submenu->menuAction(), std::move(picture)});
  return submenu;
}

QAction* EfektyMenu::AddEffect(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                               Obrazek picture, Transform transform) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  item->setStatusTip(hint);
  if (picture) obrazki_.append({item, std::move(picture)});
  // Each item's transform is found again by its action in Efekty.
  transforms_.insert(item, std::move(transform));
  connect(item, &QAction::triggered, this, [this, item] { Efekty(item); });
  return item;
}

void EfektyMenu::Efekty(QAction* item) {
  // Flushing first puts pending text into the area, so both the saved copy and the effect see it.
  if (flush_) flush_();
  // FlagGuard keeps trwaEfekt_ true until the function returns, also by an exception, so the
  // change from insertText does not make Memo1Change turn the undo off.
  struct FlagGuard {
    bool& flag;
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
  } trwa(trwaEfekt_);

  // The whole text is saved even when only a selection is changed, so the undo restores all of it.
  tekstPrzedEfektem_ = memo1_->toPlainText();
  // For example after FaLa the item reads Cofnij efekt [FaLa].
  cofnij1_->setText(kCofnijEfekt + QStringLiteral(" [") + item->text() + QStringLiteral("]"));
  cofnij1_->setEnabled(true);

  QTextCursor cursor = memo1_->textCursor();
  if (!cursor.hasSelection()) cursor.select(QTextCursor::Document);
  // The selection goes to the transform in the program's CR LF form and comes back in the area's
  // form.
  const QString wynik = ZEfektu(transforms_.value(item)(DoEfektu(cursor.selectedText())));
  // The effect is not one of the text area's own edits: its undo is the menu's.
  QTextDocument* document = memo1_->document();
  // Undo is switched off only around the insert, and its earlier state is put back afterwards.
  const bool undo = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);
  cursor.insertText(wynik);
  document->setUndoRedoEnabled(undo);
  // insertText replaced the selection, so the cursor now stands after the new text.
  memo1_->setTextCursor(cursor);
}

void EfektyMenu::Cofnij1Click() {
  if (flush_) flush_();
  // The saved copy is put back whole, then dropped, and the undo item returns to its bare,
  // disabled state.
  memo1_->setPlainText(tekstPrzedEfektem_);
  tekstPrzedEfektem_.clear();
  SetUndoOff();
}

void EfektyMenu::Memo1Change() {
  // The effect's own insert arrives here while trwaEfekt_ is set and leaves the undo on; any other
  // change turns it off.
  if (!trwaEfekt_) SetUndoOff();
}

void EfektyMenu::SetUndoOff() {
  cofnij1_->setEnabled(false);
  cofnij1_->setText(kCofnijEfekt);
}
