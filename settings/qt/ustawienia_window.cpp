// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/ustawienia_window.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/dzwiek.h"
#include "settings/qt/font_chooser.h"
#include "settings/qt/holder_controls.h"
#include "settings/qt/qt_colour.h"
#include "settings/qt/sample_widgets.h"
#include "settings/schema.h"

namespace {

// A flat button; the hint, where it has one, also names it for a screen
// reader when its caption is only a sign.
QToolButton* FlatButton(const QString& text, const char* name, const QString& hint = QString()) {
  // TabFocus lets Tab reach the button but keeps a mouse click from taking the focus.
  auto* button = new QToolButton;
  button->setText(text);
  button->setObjectName(QLatin1String(name));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::TabFocus);
  if (!hint.isEmpty()) {
    button->setToolTip(hint);
    button->setAccessibleName(hint);
  }
  return button;
}

}  // namespace

// The pages are built first, so every control exists before the defaults fill it. WlWyl is hooked
// to applied() so the test button follows each later apply, and it runs once at the end for the
// starting path.
TForm_Ustawienia::TForm_Ustawienia(SesjaUstawien& sesja, const std::string& defaultSound, QWidget* parent)
    : OptionsDialog(sesja, QStringLiteral("Ustawienia"), {355, 289}, parent) {
  setObjectName("Form_Ustawienia");
  AddPage(BuildGlowne(defaultSound), "TabSheet_Glowne", QStringLiteral("Główne"));
  AddPage(BuildWyglad(), "TabSheet_Wyglad", QStringLiteral("Wygląd"));
  connect(&sesja, &SesjaUstawien::applied, this, &TForm_Ustawienia::WlWyl);
  PreviewKeys();
  // Only the program-settings rows of phase Pozniej are set here. The sound-path row has nothing
  // to do in ApplyDefaults, so the defaultSound text that BuildGlowne put in stays.
  klatwomat::ApplyDefaults({.ustawienia = this});
  WlWyl();
}

QWidget* TForm_Ustawienia::BuildGlowne(const std::string& defaultSound) {
  auto* program = new QGroupBox(QStringLiteral(" Ustawienia programu "));
  auto* poEsc = new ComboBoxHolder(klatwomat::PoEscItems());
  poEsc->setObjectName("ComboBox_PoESC");
  comboBox_PoESC_ = poEsc;
  auto* poEscLabel = new QLabel(QStringLiteral("Po wciśnięciu ESC:"));
  poEscLabel->setBuddy(poEsc);                                            // a reader names the list by its label
  poEsc->view()->setAccessibleName(QStringLiteral("Po wciśnięciu ESC"));  // and its open list
  auto* programLayout = new QVBoxLayout(program);
  programLayout->addWidget(poEscLabel);
  programLayout->addWidget(poEsc);

  auto* sound = new QGroupBox(QStringLiteral(" Dźwięki "));
  auto* grajDzwiek = new CheckBoxFlag(QStringLiteral("Dźwięk podczas generowania zdania"));
  grajDzwiek->setObjectName("CheckBox_GrajDzwiek");
  checkBox_GrajDzwiek_ = grajDzwiek;
  // The same field is kept twice: as the slot the settings schema reads and writes, and as dzwiek_
  // for this window's handlers.
  edit_LokalizacjaDzwieku_ = dzwiek_ = new LineEditText;
  dzwiek_->setObjectName("Edit_LokalizacjaDzwieku");
  dzwiek_->setText(ToQt(defaultSound));
  dzwiek_->setAccessibleName(QStringLiteral("Plik dźwięku"));
  // Its caption is only a sign, so the hint "Graj" is also its name for a screen reader.
  button_TestDzieku_ = FlatButton(QStringLiteral(">"), "Button_TestDzieku", QStringLiteral("Graj"));
  QToolButton* choose = FlatButton(QStringLiteral("..."), "Button_WybierzDzwiek", QStringLiteral("Wybierz plik"));
  auto* path = new QHBoxLayout;
  path->addWidget(dzwiek_, 1);
  path->addWidget(button_TestDzieku_);
  path->addWidget(choose);
  auto* soundLayout = new QVBoxLayout(sound);
  soundLayout->addWidget(grajDzwiek);
  soundLayout->addLayout(path);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(program);
  layout->addWidget(sound);
  layout->addStretch();

  // Every change of the path, whether typed, chosen or loaded, checks the test button again.
  connect(dzwiek_, &QLineEdit::textChanged, this, &TForm_Ustawienia::WlWyl);
  connect(button_TestDzieku_, &QToolButton::clicked, this, &TForm_Ustawienia::Button_TestDziekuClick);
  connect(choose, &QToolButton::clicked, this, &TForm_Ustawienia::Button_WybierzDzwiekClick);
  return page;
}

QWidget* TForm_Ustawienia::BuildWyglad() {
  auto* font = new QGroupBox(QStringLiteral(" Czcionka "));
  // As with the sound field, the sample is kept both as the settings slot and for the handlers.
  label_Czcionka_ = czcionka_ = new FontSample(QStringLiteral("Przykładowy tekst"));
  czcionka_->setObjectName("Label_Czcionka");
  // Both "Zmień" buttons get a fuller accessible name below, so a reader can tell the font's
  // button from the background's.
  QToolButton* change = FlatButton(QStringLiteral("Zmień"), "ButtonZmienCzcionke");
  QToolButton* restore = FlatButton(QStringLiteral("Przywróć domyślną"), "Button_PrzywrocDomCzcionke");
  change->setAccessibleName(QStringLiteral("Zmień czcionkę"));
  auto* fontButtons = new QHBoxLayout;
  fontButtons->addStretch();
  fontButtons->addWidget(change);
  fontButtons->addWidget(restore);
  auto* fontLayout = new QVBoxLayout(font);
  fontLayout->addWidget(czcionka_, 1);
  fontLayout->addLayout(fontButtons);

  auto* background = new QGroupBox(QStringLiteral(" Tło "));
  shape_Tlo_ = tlo_ = new ColourShape;
  tlo_->setObjectName("Shape_Tlo");
  QToolButton* changeColour = FlatButton(QStringLiteral("Zmień"), "Button_ZmienTlo");
  QToolButton* restoreColour = FlatButton(QStringLiteral("Przywróć domyślne"), "Button_PrzywrocDomTlo");
  changeColour->setAccessibleName(QStringLiteral("Zmień tło"));
  auto* colourButtons = new QVBoxLayout;
  colourButtons->addWidget(changeColour);
  colourButtons->addWidget(restoreColour);
  auto* backgroundLayout = new QHBoxLayout(background);
  backgroundLayout->addWidget(tlo_, 0, Qt::AlignLeft | Qt::AlignVCenter);
  backgroundLayout->addStretch();
  backgroundLayout->addLayout(colourButtons);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(font, 1);
  layout->addWidget(background);

  connect(change, &QToolButton::clicked, this, &TForm_Ustawienia::ButtonZmienCzcionkeClick);
  connect(restore, &QToolButton::clicked, this, &TForm_Ustawienia::Button_PrzywrocDomCzcionkeClick);
  connect(changeColour, &QToolButton::clicked, this, &TForm_Ustawienia::Button_ZmienTloClick);
  connect(restoreColour, &QToolButton::clicked, this, &TForm_Ustawienia::Button_PrzywrocDomTloClick);
  return page;
}

// The choosers hold no setting: each is made when first opened, and kept.
FontChooser& TForm_Ustawienia::FontDialog1() {
  if (!fontDialog1_) {
    fontDialog1_ = new FontChooser(this);
    fontDialog1_->setObjectName("FontDialog1");
    // Each Apply from the chooser copies its current choice into the sample, just as accepting it
    // does.
    connect(fontDialog1_, &FontChooser::Apply, this, &TForm_Ustawienia::FontDialog1Apply);
  }
  return *fontDialog1_;
}

QColorDialog& TForm_Ustawienia::ColorDialog1() {
  if (!colorDialog1_) {
    colorDialog1_ = new QColorDialog(this);
    colorDialog1_->setObjectName("ColorDialog1");
    // DontUseNativeDialog makes every platform show Qt's own colour dialog.
    colorDialog1_->setOption(QColorDialog::DontUseNativeDialog);
  }
  return *colorDialog1_;
}

QFileDialog& TForm_Ustawienia::OpenDialog1() {
  if (!openDialog1_) {
    openDialog1_ = new QFileDialog(this);
    openDialog1_->setObjectName("OpenDialog1");
    openDialog1_->setOption(QFileDialog::DontUseNativeDialog);
    openDialog1_->setOption(QFileDialog::HideNameFilterDetails);
    openDialog1_->setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the dialog accept only a file that exists. The name filter shows only .wav
    // files.
    openDialog1_->setFileMode(QFileDialog::ExistingFile);
    openDialog1_->setNameFilter(QStringLiteral("Pliki dźwiękowe (.wav) (*.wav)"));
    openDialog1_->setDefaultSuffix(QStringLiteral("wav"));
  }
  return *openDialog1_;
}

void TForm_Ustawienia::showEvent(QShowEvent* event) {
  OptionsDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when the window is restored
  // from minimised. Only a show the program asks for runs FormActivate, so restoring the window
  // does not save again.
  if (!event->spontaneous()) FormActivate();
}

// Every opening saves, as the program always has: the settings file then
// exists from the first opening on, with the state the window opened in.
void TForm_Ustawienia::FormActivate() {
  // The result is not checked here; the session itself shows a failed save in a message box.
  settings_.ZapiszUstawienia();
  WlWyl();
}

void TForm_Ustawienia::WlWyl() {
  const QString path = dzwiek_->text();
  // An empty path is tested first, so no file query runs for it. QFileInfo::isFile is false for a
  // folder and for a missing path.
  button_TestDzieku_->setEnabled(!path.isEmpty() && QFileInfo(path).isFile());
}

// The button is enabled only while the path names a file, so this plays the path exactly as it
// stands.
void TForm_Ustawienia::Button_TestDziekuClick() { GrajDzwiek(dzwiek_->text()); }

void TForm_Ustawienia::Button_WybierzDzwiekClick() {
  QFileDialog& dialog = OpenDialog1();
  const QFileInfo current(dzwiek_->text());
  // The dialog opens in the folder of the current path when that folder exists; otherwise it keeps
  // the folder it had before.
  if (!dzwiek_->text().isEmpty() && current.dir().exists()) dialog.setDirectory(current.dir());
  // A cancel, or an accept with no file chosen, leaves the path unchanged.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // The path is stored absolute, with native separators. On Windows, "C:/dzwieki/a.wav" becomes
  // "C:\dzwieki\a.wav".
  dzwiek_->setText(QDir::toNativeSeparators(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath()));
}

void TForm_Ustawienia::ButtonZmienCzcionkeClick() {
  FontChooser& chooser = FontDialog1();
  // Only an accepted choice changes the sample; a cancel keeps it.
  if (chooser.exec() == QDialog::Accepted) czcionka_->SetFont(chooser.Chosen());
}

void TForm_Ustawienia::FontDialog1Apply() { czcionka_->SetFont(fontDialog1_->Chosen()); }

void TForm_Ustawienia::Button_PrzywrocDomCzcionkeClick() {
  // Only the rows of section kCzcionka are reset: the name, size, colour and style of a
  // default-constructed Font.
  klatwomat::ApplyDefaults({.ustawienia = this}, klatwomat::section::kCzcionka);
}

// A colour left as it was stays a desktop colour; a chosen one is RGB.
void TForm_Ustawienia::Button_ZmienTloClick() {
  QColorDialog& dialog = ColorDialog1();
  // The dialog starts from the current colour converted to a QColor. The comparison below is made
  // against that same converted value.
  const QColor start = ToQColor(tlo_->GetColour());
  dialog.setCurrentColor(start);
  if (dialog.exec() != QDialog::Accepted) return;
  if (dialog.selectedColor() != start) tlo_->SetColour(FromQColor(dialog.selectedColor()));
}

void TForm_Ustawienia::Button_PrzywrocDomTloClick() {
  // Only the kTlo row is reset, to clWindow.
  klatwomat::ApplyDefaults({.ustawienia = this}, klatwomat::section::kTlo);
}
