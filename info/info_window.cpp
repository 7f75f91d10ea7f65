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

// The \n splits the slogan onto two right-aligned lines.
const QString kSlogan = QStringLiteral("Nie klnij sam, niech komputer\nsię trochę napracuje!");

QString FreewareNotice() {
  return QStringLiteral(
             "Ten program jest darmowy (freeware).\n"
             "Możesz go używać i rozdawać do woli,\n"
             "ale nie wolno go sprzedawać ani dołączać\n"
             "do płatnych zestawów programów.\n"
             "Jeżeli umieszczasz go na swojej stronie,\n"
             "napisz, skąd pochodzi:\n") +
         ToQt(klatwomat::StronaProgramu);
}

// rowCount points past the rows used so far, so each call adds a caption and its value as a new
// row below the previous one.
QLabel* AddPair(QGridLayout* grid, const QString& caption, QWidget* value) {
  const int row = grid->rowCount();
  auto* label = new QLabel(caption);
  grid->addWidget(label, row, 0);
  grid->addWidget(value, row, 1);
  return label;
}

// The text is filled in later by FormCreate.
QLabel* ValueLabel(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  return label;
}

}  // namespace

TForm_Info::TForm_Info(QWidget* parent) : InfoDialog(314, 284, parent) {
  setObjectName("Form_Info");

  image1_ = new QLabel;
  image1_->setObjectName("Image1");
  // The same 32 by 32 as the pixmap that showEvent sets, so the top row does not shift when the
  // icon arrives.
  image1_->setFixedSize(32, 32);
  auto* slogan = new QLabel(kSlogan);
  slogan->setObjectName("Label7");
  slogan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* top = new QHBoxLayout;
  top->addWidget(image1_);
  top->addWidget(slogan, 1);

  autor_ = ValueLabel("Autor");
  QPalette red = autor_->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  autor_->setPalette(red);
  const QString strona = ToQt(klatwomat::StronaProgramu);
  const QString forum = ToQt(klatwomat::ForumProgramu);
  // The visible text is the host alone, without scheme or path.
  rUrllabel1_ = new UrlLabel(QUrl(strona).host(), WebAddress(strona));
  rUrllabel1_->setObjectName("RUrllabel1");
  // Host plus path, so the forum shows its path after the host name.
  rUrllabel2_ = new UrlLabel(QUrl(forum).host() + QUrl(forum).path(), WebAddress(forum));
  rUrllabel2_->setObjectName("RUrllabel2");
  auto* links = new QGridLayout;
  AddPair(links, QStringLiteral("Autor:"), autor_);
  AddPair(links, QStringLiteral("Strona programu:"), rUrllabel1_);
  AddPair(links, QStringLiteral("Forum programu:"), rUrllabel2_);
  // Column 1 takes the spare width, so the captions keep their natural width.
  links->setColumnStretch(1, 1);

  memo1_ = ReadOnlyMemo(FreewareNotice());
  memo1_->setAccessibleName(QStringLiteral("Licencja"));

  wersja_ = ValueLabel("Wersja");
  data_ = ValueLabel("Data");
  auto* version = new QGridLayout;
  AddPair(version, QStringLiteral("Wersja programu:"), wersja_);
  AddPair(version, QStringLiteral("Data wydania:"), data_);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(version);
  bottom->addStretch();
  // AlignBottom keeps the button level with the last version row rather than centred on the two
  // rows.
  bottom->addWidget(speedButton1_, 0, Qt::AlignBottom);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(top);
  layout->addLayout(links);
  // Stretch 1 gives the notice all the spare height.
  layout->addWidget(memo1_, 1);
  layout->addLayout(bottom);

  // Fills the labels made above, so it must follow them.
  FormCreate();
  ObserveKeys();
}

void TForm_Info::FormCreate() {
  // With the program.h name this gives the title "Klatwomat - Info o programie".
  setWindowTitle(ToQt(klatwomat::NazwaProgramu) + QStringLiteral(" - Info o programie"));
  autor_->setText(ToQt(klatwomat::AutorProgramu));
  wersja_->setText(ToQt(klatwomat::WersjaProgramu));
  data_->setText(ToQt(klatwomat::DataWydania));
}

// The program's icon may be set after this window is made.
void TForm_Info::showEvent(QShowEvent* event) {
  QIcon icon = QGuiApplication::windowIcon();
  // The icon is read on every show, with the style's information icon used when the application
  // has none.
  if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
  image1_->setPixmap(icon.pixmap(32, 32));
  InfoDialog::showEvent(event);
}
