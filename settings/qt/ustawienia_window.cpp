#include "settings/qt/ustawienia_window.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/dzwiek.h"
#include "qt/window_helpers.h"
#include "settings/qt/font_chooser.h"
#include "settings/qt/qt_colour.h"
#include "settings/qt/qt_holders.h"
#include "settings/qt/sample_widgets.h"
#include "settings/schema.h"

namespace {

constexpr int kWidth = 355, kHeight = 289, kTabsHeight = 249;

QToolButton* FlatButton(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

QPushButton* DialogButton(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  button->setFixedSize(75, 25);
  return button;
}

}  // namespace

TForm_Ustawienia::TForm_Ustawienia(klatwomat::SesjaUstawien& sesja, const std::string& defaultSound, QWidget* parent)
    : OptionsDialog(sesja, parent, Qt::Dialog) {
  setObjectName("Form_Ustawienia");
  setWindowTitle(QStringLiteral("Ustawienia"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kWidth, kHeight);

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("PageControl1");
  tabs->setGeometry(4, 4, kWidth - 8, kTabsHeight - 4);
  tabs->addTab(BudujGlowne(defaultSound), QStringLiteral("Główne"));
  tabs->addTab(BudujWyglad(), QStringLiteral("Wygląd"));
  BudujPrzyciski();
  BudujOkna();

  poEsc_ = std::make_unique<klatwomat::ComboBoxHolder>(comboPoEsc_);
  grajDzwiek_ = std::make_unique<klatwomat::ButtonFlag>(checkGrajDzwiek_);
  lokalizacjaDzwieku_ = std::make_unique<klatwomat::LineEditText>(editDzwiek_);

  // Centred the first time; later it opens where it was left.
  klatwomat::CentreOnScreen(this);
  connect(&sesja, &klatwomat::SesjaUstawien::applied, this, &TForm_Ustawienia::WlWyl);
  PreviewKeys();
  klatwomat::ApplyDefaults({.ustawienia = this});
  WlWyl();
}

TForm_Ustawienia::~TForm_Ustawienia() = default;

klatwomat::FontHolder& TForm_Ustawienia::Label_Czcionka() { return *czcionka_; }
klatwomat::ColourHolder& TForm_Ustawienia::Shape_Tlo() { return *tlo_; }

QWidget* TForm_Ustawienia::BudujGlowne(const std::string& defaultSound) {
  auto* page = new QWidget;
  page->setObjectName("TabSheet_Glowne");

  auto* program = new QGroupBox(QStringLiteral(" Ustawienia programu "), page);
  comboPoEsc_ = new QComboBox(program);
  comboPoEsc_->setObjectName("ComboBox_PoESC");
  for (const std::string& item : klatwomat::PoEscItems()) comboPoEsc_->addItem(klatwomat::ToQt(item));
  auto* programLayout = new QVBoxLayout(program);
  programLayout->addWidget(new QLabel(QStringLiteral("Po wciśnięciu ESC:"), program));
  programLayout->addWidget(comboPoEsc_);

  auto* sound = new QGroupBox(QStringLiteral(" Dźwięki "), page);
  checkGrajDzwiek_ = new QCheckBox(QStringLiteral("Dźwięk podczas generowania zdania"), sound);
  checkGrajDzwiek_->setObjectName("CheckBox_GrajDzwiek");
  editDzwiek_ = new QLineEdit(klatwomat::ToQt(defaultSound), sound);
  editDzwiek_->setObjectName("Edit_LokalizacjaDzwieku");
  buttonTest_ = FlatButton(QStringLiteral(">"), "Button_TestDzieku", sound);
  buttonTest_->setToolTip(QStringLiteral("Graj"));
  QToolButton* choose = FlatButton(QStringLiteral("..."), "Button_WybierzDzwiek", sound);
  choose->setToolTip(QStringLiteral("Wybierz plik"));
  auto* path = new QHBoxLayout;
  path->addWidget(editDzwiek_);
  path->addWidget(buttonTest_);
  path->addWidget(choose);
  auto* soundLayout = new QVBoxLayout(sound);
  soundLayout->addWidget(checkGrajDzwiek_);
  soundLayout->addLayout(path);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(program);
  layout->addWidget(sound);
  layout->addStretch();

  connect(editDzwiek_, &QLineEdit::textChanged, this, &TForm_Ustawienia::WlWyl);
  connect(buttonTest_, &QToolButton::clicked, this, &TForm_Ustawienia::Button_TestDziekuClick);
  connect(choose, &QToolButton::clicked, this, &TForm_Ustawienia::Button_WybierzDzwiekClick);
  return page;
}

QWidget* TForm_Ustawienia::BudujWyglad() {
  auto* page = new QWidget;
  page->setObjectName("TabSheet_Wyglad");

  auto* font = new QGroupBox(QStringLiteral(" Czcionka "), page);
  czcionka_ = new FontSample(QStringLiteral("Przykładowy tekst"), font);
  czcionka_->setObjectName("Label_Czcionka");
  // The sample has the group's whole width and the page's spare height; a
  // font too big even for that scrolls rather than being cut off.
  auto* sample = new QScrollArea(font);
  sample->setObjectName("ScrollBox_Czcionka");
  sample->setFrameShape(QFrame::NoFrame);
  sample->setWidgetResizable(true);
  sample->setWidget(czcionka_);
  sample->viewport()->setAutoFillBackground(false);
  czcionka_->setAutoFillBackground(false);
  QToolButton* change = FlatButton(QStringLiteral("Zmień"), "ButtonZmienCzcionke", font);
  QToolButton* restore = FlatButton(QStringLiteral("Przywróć domyślną"), "Button_PrzywrocDomCzcionke", font);
  auto* fontButtons = new QHBoxLayout;
  fontButtons->addStretch();
  fontButtons->addWidget(change);
  fontButtons->addWidget(restore);
  auto* fontLayout = new QVBoxLayout(font);
  fontLayout->addWidget(sample, 1);
  fontLayout->addLayout(fontButtons);

  auto* background = new QGroupBox(QStringLiteral(" Tło "), page);
  tlo_ = new ColourShape(background);
  tlo_->setObjectName("Shape_Tlo");
  tlo_->setFixedSize(73, 17);
  QToolButton* changeColour = FlatButton(QStringLiteral("Zmień"), "Button_ZmienTlo", background);
  QToolButton* restoreColour = FlatButton(QStringLiteral("Przywróć domyślne"), "Button_PrzywrocDomTlo", background);
  auto* colourButtons = new QVBoxLayout;
  colourButtons->addWidget(changeColour);
  colourButtons->addWidget(restoreColour);
  auto* backgroundLayout = new QHBoxLayout(background);
  backgroundLayout->addWidget(tlo_, 0, Qt::AlignLeft | Qt::AlignVCenter);
  backgroundLayout->addStretch();
  backgroundLayout->addLayout(colourButtons);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(font, 1);
  layout->addWidget(background);

  connect(change, &QToolButton::clicked, this, &TForm_Ustawienia::ButtonZmienCzcionkeClick);
  connect(restore, &QToolButton::clicked, this, &TForm_Ustawienia::Button_PrzywrocDomCzcionkeClick);
  connect(changeColour, &QToolButton::clicked, this, &TForm_Ustawienia::Button_ZmienTloClick);
  connect(restoreColour, &QToolButton::clicked, this, &TForm_Ustawienia::Button_PrzywrocDomTloClick);
  return page;
}

void TForm_Ustawienia::BudujPrzyciski() {
  QPushButton* ok = DialogButton(QStringLiteral("OK"), "Button_OK", this);
  QPushButton* cancel = DialogButton(QStringLiteral("Anuluj"), "Button_Anuluj", this);
  const int top = kTabsHeight + (kHeight - kTabsHeight - 25) / 2;
  cancel->move(kWidth - 8 - 75, top);
  ok->move(kWidth - 8 - 75 - 6 - 75, top);
  connect(ok, &QPushButton::clicked, this, &TForm_Ustawienia::Button_OKClick);
  connect(cancel, &QPushButton::clicked, this, &TForm_Ustawienia::Button_AnulujClick);
}

void TForm_Ustawienia::BudujOkna() {
  fontDialog_ = new FontChooser(this);
  fontDialog_->setObjectName("FontDialog1");
  connect(fontDialog_, &FontChooser::Apply, this, &TForm_Ustawienia::FontDialog1Apply);

  colorDialog_ = new QColorDialog(this);
  colorDialog_->setObjectName("ColorDialog1");
  colorDialog_->setOption(QColorDialog::DontUseNativeDialog);

  openDialog_ = new QFileDialog(this);
  openDialog_->setObjectName("OpenDialog1");
  openDialog_->setOption(QFileDialog::DontUseNativeDialog);
  openDialog_->setOption(QFileDialog::HideNameFilterDetails);
  openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
  openDialog_->setFileMode(QFileDialog::ExistingFile);
  openDialog_->setNameFilter(QStringLiteral("Pliki dźwiękowe (.wav) (*.wav)"));
  openDialog_->setDefaultSuffix(QStringLiteral("wav"));
}

void TForm_Ustawienia::showEvent(QShowEvent* event) {
  OptionsDialog::showEvent(event);
  if (!event->spontaneous()) FormActivate();
}

void TForm_Ustawienia::FormActivate() {
  settings_.ZapiszUstawienia();
  WlWyl();
}

void TForm_Ustawienia::WlWyl() {
  const QString path = editDzwiek_->text();
  buttonTest_->setEnabled(!path.isEmpty() && QFileInfo(path).isFile());
}

void TForm_Ustawienia::Button_TestDziekuClick() { GrajDzwiek(editDzwiek_->text()); }

void TForm_Ustawienia::Button_WybierzDzwiekClick() {
  const QFileInfo current(editDzwiek_->text());
  if (!editDzwiek_->text().isEmpty() && current.dir().exists()) openDialog_->setDirectory(current.dir());
  if (openDialog_->exec() != QDialog::Accepted || openDialog_->selectedFiles().isEmpty()) return;
  editDzwiek_->setText(QDir::toNativeSeparators(QFileInfo(openDialog_->selectedFiles().first()).absoluteFilePath()));
}

void TForm_Ustawienia::ButtonZmienCzcionkeClick() {
  if (fontDialog_->exec() == QDialog::Accepted) czcionka_->SetFont(fontDialog_->Chosen());
}

void TForm_Ustawienia::FontDialog1Apply() { czcionka_->SetFont(fontDialog_->Chosen()); }

void TForm_Ustawienia::Button_PrzywrocDomCzcionkeClick() {
  klatwomat::ApplyDefaults({.ustawienia = this}, "Ustawienia (czcionka)");
}

// A colour left as it was stays a desktop colour; a chosen one is RGB.
void TForm_Ustawienia::Button_ZmienTloClick() {
  const QColor start = klatwomat::ToQColor(tlo_->GetColour());
  colorDialog_->setCurrentColor(start);
  if (colorDialog_->exec() != QDialog::Accepted) return;
  if (colorDialog_->selectedColor() != start) tlo_->SetColour(klatwomat::FromQColor(colorDialog_->selectedColor()));
}

void TForm_Ustawienia::Button_PrzywrocDomTloClick() {
  klatwomat::ApplyDefaults({.ustawienia = this}, "Ustawienia (tlo)");
}
