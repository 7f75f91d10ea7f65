// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/creditsy_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/version.h"
#include "qt/codepage.h"

// The list is built on the first call and kept, and every call returns the same object, so the
// window and its label count read one list.
const QStringList& ListaHaselkarzy() {
  // The window shows these in the written order, so a new nickname goes where the header's
  // ordering rule puts it; the count in the label follows from size().
  static const QStringList names = {
      QStringLiteral("Agrest z Pieca"),
      QStringLiteral("Ananas w Kaloszach"),
      QStringLiteral("Bąbel Zgrzyt"),
      QStringLiteral("Bigos Turbo"),
      QStringLiteral("Bocian Klekot"),
      QStringLiteral("Borsuk_Marudny"),
      QStringLiteral("Brukiew3000"),
      QStringLiteral("Buraczany Baron"),
      QStringLiteral("Cebulowy Rycerz"),
      QStringLiteral("Chomik Wściekły"),
      QStringLiteral("Chrabąszcz"),
      QStringLiteral("Ćma Nocna"),
      QStringLiteral("Drożdżówka"),
      QStringLiteral("Dżdżownica_Ninja"),
      QStringLiteral("Dziki Kalafior"),
      QStringLiteral("Dzwonnik z Piwnicy"),
      QStringLiteral("Ekspres do Kawy"),
      QStringLiteral("Elektryczny Śledź"),
      QStringLiteral("Fasolka_po_Bretońsku"),
      QStringLiteral("Flądra Królewska"),
      QStringLiteral("Foka Psotka"),
      QStringLiteral("Galareta"),
      QStringLiteral("Gburowaty Gnom"),
      QStringLiteral("Gęś Balbina"),
      QStringLiteral("Grzybiarz_Amator"),
      QStringLiteral("Gumowa Kaczka"),
      QStringLiteral("Harnaś z Bloku"),
      QStringLiteral("Hipopotam w Rajtuzach"),
      QStringLiteral("Imbryk"),
      QStringLiteral("Indyk Filozof"),
      QStringLiteral("Jabłko Niezgody"),
      QStringLiteral("Jeżozwierz"),
      QStringLiteral("Kalarepa"),
      QStringLiteral("Kapeć Wodza"),
      QStringLiteral("Kaszanka_Zen"),
      QStringLiteral("Kisiel Truskawkowy"),
      QStringLiteral("Kluska Śląska"),
      QStringLiteral("Kminek"),
      QStringLiteral("Koza na Rowerze"),
      QStringLiteral("Ksylofon"),
      QStringLiteral("Lama z Przedmieścia"),
      QStringLiteral("Leniwy Pierożek"),
      QStringLiteral("Łoś w Kapciach"),
      QStringLiteral("Mamut_Stefan"),
      QStringLiteral("Marchewkowy Mściciel"),
      QStringLiteral("Meduza z Bałtyku"),
      QStringLiteral("Mielonka"),
      QStringLiteral("Mors Zimowy"),
      QStringLiteral("Naleśnik z Dżemem"),
      QStringLiteral("Nietoperz Gienek"),
      QStringLiteral("Nocny Marek"),
      QStringLiteral("Ogórek Kiszony"),
      QStringLiteral("Oset"),
      QStringLiteral("Osiołek Porfirion"),
      QStringLiteral("Pączek z Różą"),
      QStringLiteral("Pantofelek"),
      QStringLiteral("Papuga Klotylda"),
      QStringLiteral("Pelikan Zenek"),
      QStringLiteral("Pierniczek"),
      QStringLiteral("Pingwin z Żoliborza"),
      QStringLiteral("Pyzata Chmurka"),
      QStringLiteral("Rabarbar"),
      QStringLiteral("Ropucha Halina"),
      QStringLiteral("Rzodkiewka Bojowa"),
      QStringLiteral("Salceson"),
      QStringLiteral("Skarpeta_Nie_do_Pary"),
      QStringLiteral("Śledź w Śmietanie"),
      QStringLiteral("Ślimak Turbo"),
      QStringLiteral("Słoik Ogórków"),
      QStringLiteral("Smok z Piwnicy"),
      QStringLiteral("Szczypiorek"),
      QStringLiteral("Tapir"),
      QStringLiteral("Trzmiel Bzyk"),
      QStringLiteral("Twarożek"),
      QStringLiteral("Tygrys Pluszowy"),
      QStringLiteral("Ufoludek z Pcimia"),
      QStringLiteral("Ulęgałka"),
      QStringLiteral("Wafelek"),
      QStringLiteral("Węgorz Elektryczny"),
      QStringLiteral("Wiewiór_Zbój"),
      QStringLiteral("Wombat"),
      QStringLiteral("Wujek Dobra Rada"),
      QStringLiteral("Yeti z Bieszczad"),
      QStringLiteral("Żaba Grażyna"),
      QStringLiteral("Zając Poziomka"),
      QStringLiteral("Zgniły Pomidor"),
      QStringLiteral("Ziemniak 2.0"),
      QStringLiteral("Żółw Sprinter"),
      QStringLiteral("Zrzęda"),
      QStringLiteral("Żubr Florek"),
  };
  return names;
}

// InfoDialog fixes the window at 245 by 316 and makes speedButton1_ before this body runs, so it
// can be placed below.
TForm_Creditsy::TForm_Creditsy(QWidget* parent) : InfoDialog(245, 316, parent) {
  setObjectName("Form_Creditsy");
  setWindowTitle(QStringLiteral("Creditsy"));

  auto* label1 = new QLabel(QStringLiteral("Autor programu:"));
  label1->setObjectName("Label1");
  edit_Autor_ = new QLineEdit;
  edit_Autor_->setObjectName("Edit_Autor");
  // Read-only, so the author's name can be selected and copied but not changed.
  edit_Autor_->setReadOnly(true);
  label_Haselkarze_ = new QLabel;
  label_Haselkarze_->setObjectName("Label_Haselkarze");
  listBox1_ = new QListWidget;
  listBox1_->setObjectName("ListBox1");
  // A screen reader names each box after the label above it.
  label1->setBuddy(edit_Autor_);
  // Both boxes get a white base and black text whatever the desktop's colours, matching
  // ReadOnlyMemo in InfoDialog.
  for (QWidget* white : {static_cast<QWidget*>(edit_Autor_), static_cast<QWidget*>(listBox1_)}) {
    QPalette colours = white->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    white->setPalette(colours);
  }

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  // Added to a layout, the button leaves the fixed geometry InfoDialog gave it and sits at the
  // right end of the bottom row.
  bottom->addWidget(speedButton1_);
  // Setting the layout on the dialog makes the dialog the parent of every widget added, including
  // those created here without one.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(label1);
  layout->addWidget(edit_Autor_);
  layout->addWidget(label_Haselkarze_);
  // Stretch 1 gives the list all the height that the labels and the button row leave over.
  layout->addWidget(listBox1_, 1);
  layout->addLayout(bottom);

  // FormCreate fills widgets that must already exist; ObserveKeys comes after it so the key filter
  // reaches every control made above.
  FormCreate();
  ObserveKeys();
}

void TForm_Creditsy::FormCreate() {
  edit_Autor_->setText(ToQt(klatwomat::AutorProgramu));
  listBox1_->addItems(ListaHaselkarzy());
  // With the 90 names listed, the label reads "Zarzucili hasełkami (90 osób):"; the wording stays
  // the same for any count.
  label_Haselkarze_->setText(QStringLiteral("Zarzucili hasełkami (%1 osób):").arg(ListaHaselkarzy().size()));
  // Copied from the label after setText, so the list's name includes the count; done before that,
  // the name would be empty.
  listBox1_->setAccessibleName(label_Haselkarze_->text());  // a list takes no buddy's name
}
