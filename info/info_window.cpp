// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/info_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/version.h"
#include "qt/codepage.h"
#include "qt/url_label.h"

namespace {

const QString kSlogan = QStringLiteral("Nie klnij sam, niech komputer\nsię trochę napracuje!");

QString FreewareNotice() {
  return QStringLiteral(
             "Ten program jest darmowy (freeware).\n"
             "Możesz go używać i rozdawać do woli,\n"
             "ale nie wolno go sprzedawać ani dołączać\n"
             "do płatnych zestawów programów.\n"
             "Jeżeli umieszczasz go na swojej stronie,\n"
             "napisz, skąd pochodzi:\n") +
         klatwomat::ToQt(klatwomat::StronaProgramu);
}

QLabel* AddPair(QGridLayout* grid, const QString& caption, QWidget* value) {
  const int row = grid->rowCount();
  auto* label = new QLabel(caption);
  grid->addWidget(label, row, 0);
  grid->addWidget(value, row, 1);
  return label;
}

QLabel* ValueLabel(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  return label;
}

}  // namespace

TForm_Info::TForm_Info(QWidget* parent) : InfoDialog(314, 284, parent) {
  setObjectName("Form_Info");

  Image1 = new QLabel;
  Image1->setObjectName("Image1");
  Image1->setFixedSize(32, 32);
  auto* slogan = new QLabel(kSlogan);
  slogan->setObjectName("Label7");
  slogan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* top = new QHBoxLayout;
  top->addWidget(Image1);
  top->addWidget(slogan, 1);

  Autor = ValueLabel("Autor");
  QPalette red = Autor->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Autor->setPalette(red);
  const QString strona = klatwomat::ToQt(klatwomat::StronaProgramu);
  const QString forum = klatwomat::ToQt(klatwomat::ForumProgramu);
  RUrllabel1 = new UrlLabel(QUrl(strona).host(), WebAddress(strona));
  RUrllabel1->setObjectName("RUrllabel1");
  RUrllabel2 = new UrlLabel(QUrl(forum).host() + QUrl(forum).path(), WebAddress(forum));
  RUrllabel2->setObjectName("RUrllabel2");
  auto* links = new QGridLayout;
  AddPair(links, QStringLiteral("Autor:"), Autor);
  AddPair(links, QStringLiteral("Strona programu:"), RUrllabel1);
  AddPair(links, QStringLiteral("Forum programu:"), RUrllabel2);
  links->setColumnStretch(1, 1);

  Memo1 = ReadOnlyMemo(FreewareNotice());
  Memo1->setAccessibleName(QStringLiteral("Licencja"));

  Wersja = ValueLabel("Wersja");
  Data = ValueLabel("Data");
  auto* version = new QGridLayout;
  AddPair(version, QStringLiteral("Wersja programu:"), Wersja);
  AddPair(version, QStringLiteral("Data wydania:"), Data);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(version);
  bottom->addStretch();
  bottom->addWidget(SpeedButton1, 0, Qt::AlignBottom);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(top);
  layout->addLayout(links);
  layout->addWidget(Memo1, 1);
  layout->addLayout(bottom);

  FormCreate();
  ObserveKeys();
}

void TForm_Info::FormCreate() {
  setWindowTitle(klatwomat::ToQt(klatwomat::NazwaProgramu) + QStringLiteral(" - Info o programie"));
  Autor->setText(klatwomat::ToQt(klatwomat::AutorProgramu));
  Wersja->setText(klatwomat::ToQt(klatwomat::WersjaProgramu));
  Data->setText(klatwomat::ToQt(klatwomat::DataWydania));
}

// The program's icon may be set after this window is made.
void TForm_Info::showEvent(QShowEvent* event) {
  QIcon icon = QGuiApplication::windowIcon();
  if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
  Image1->setPixmap(icon.pixmap(32, 32));
  InfoDialog::showEvent(event);
}
