// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/opcje_generowania.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text.h"
#include "common/version.h"
#include "qt/codepage.h"
#include "qt/input_box.h"
#include "settings/qt/holder_controls.h"
#include "settings/qt/spin_edit_box.h"
#include "settings/rules.h"

namespace {

// The position is clamped to 0 to 5, so any value names one of the six levels: -1 shows the first
// and 7 shows the last.
QString PoziomTekst(int position) {
  static const char* const kPoziomy[] = {"w ogóle", "bardzo rzadko", "rzadko",
                                         "często",  "bardzo często", "w każdym zdaniu"};
  return QString::fromUtf8(kPoziomy[std::clamp(position, 0, 5)]);
}

// The small pictures of the emoticon buttons, drawn here so that they look
// the same on every desktop.
QIcon Obrazek(const QString& themeName, void (*draw)(QPainter&)) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  // The drawn picture is the fallback: a desktop theme that has an icon of that name supplies its
  // own.
  return QIcon::fromTheme(themeName, QIcon(pixmap));
}

// Coordinates are in the 16 by 16 pixmap: two green lines three pixels wide cross at its centre,
// 8,8.
void DrawPlus(QPainter& p) {
  p.setPen(QPen(QColor(0, 140, 0), 3));
  p.drawLine(8, 2, 8, 14);
  p.drawLine(2, 8, 14, 8);
}

void DrawOlowek(QPainter& p) {
  p.setPen(QPen(QColor(40, 70, 160), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(3, 13, 12, 4);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(2, 14, 4, 12);
}

void DrawKrzyzyk(QPainter& p) {
  p.setPen(QPen(QColor(190, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(4, 4, 12, 12);
  p.drawLine(12, 4, 4, 12);
}

// Returns the same pointer with its own type, so a call can stand inside a chain of assignments.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// A group's title without the blanks that set it off from the frame: the
// name a screen reader gives the group's one control.
QString ReaderName(const QGroupBox* group) { return group->title().trimmed(); }

// A sunken, centred panel at least 115 pixels wide that shows the level name next to a track bar.
QLabel* NewLevelText(const char* name) {
  auto* label = Named(new QLabel, name);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(115);
  return label;
}

// A group box with a frequency track bar and the text that names its level.
QGroupBox* NewFrequency(const QString& title, SliderTrackBar*& slider, const char* sliderName, QLabel*& label,
                        const char* labelName) {
  auto* group = new QGroupBox(title);
  // The slider and the label are returned through the reference parameters, so the caller's
  // members hold the new widgets.
  slider = Named(new SliderTrackBar, sliderName);
  slider->setAccessibleName(ReaderName(group));
  label = NewLevelText(labelName);
  auto* layout = new QHBoxLayout(group);
  // With stretch 1 the slider takes the spare width, and the level text keeps its own width.
  layout->addWidget(slider, 1);
  layout->addWidget(label);
  return group;
}

// The emoticon buttons never take the focus: Insert, Enter and Delete in the
// list do what they do.
QPushButton* NewListButton(const QString& caption, const char* name, const QIcon& icon) {
  auto* button = Named(new QPushButton(icon, caption), name);
  // Not auto-default, so Enter in the dialog does not press a list button.
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px"));
  return button;
}

}  // namespace

// The pages are built before ConnectHandlers, because the handlers connect to the widgets that the
// pages create.
TForm_OpcjeGenerowania::TForm_OpcjeGenerowania(SesjaUstawien& sesja, QWidget* parent)
    : OptionsDialog(sesja, QStringLiteral("Opcje generowania zdań"), {355, 345}, parent) {
  setObjectName("Form_OpcjeGenerowania");
  AddPage(BuildOgolne(), "TabSheet_Ogolne", QStringLiteral("Ogólne"));
  AddPage(BuildWykrzykniki(), "TabSheet_Wykrzykniki", QStringLiteral("Wykrzykniki"));
  AddPage(BuildEmotki(), "TabSheet_Emotki", QStringLiteral("Emotki"));
  ConnectHandlers();
  // After settings are applied, the enabling rules and both level texts are brought in line with
  // the values the controls now hold.
  connect(&sesja, &SesjaUstawien::applied, this, &TForm_OpcjeGenerowania::OnSettingsApplied);
  PreviewKeys();

  klatwomat::ApplyDefaults({.opcje = this});
  // Called directly because the defaults may leave a slider at the value it already had, which
  // emits no valueChanged, and the level texts would stay empty.
  TrackBar_JakCzesto_WykrzyknikiChange();
  TrackBar_JakCzesto_EmotkiChange();
}

QWidget* TForm_OpcjeGenerowania::BuildOgolne() {
  auto* podstawowe = new QGroupBox(QStringLiteral(" Podstawowe "));
  auto* podstawoweLayout = new QVBoxLayout(podstawowe);
  // Each box goes into the group's layout, and its settings slot points at it.
  auto add = [&](klatwomat::Flag*& slot, const QString& caption, const char* name) {
    auto* box = Named(new CheckBoxFlag(caption), name);
    podstawoweLayout->addWidget(box);
    slot = box;
  };
  add(checkBox_RozpZdWielkimiLit_, QStringLiteral("Rozpoczynaj zdania wielkimi literami"),
      "CheckBox_RozpZdWielkimiLit");
  add(checkBox_CzyscPrzedWygZd_, QStringLiteral("Czyść przed wygenerowaniem zdania"), "CheckBox_CzyscPrzedWygZd");
  add(checkBox_GenZdOnNowejLin_, QStringLiteral("Generuj zdania od nowej linijki"), "CheckBox_GenZdOnNowejLin");

  auto* efekty = new QGroupBox(QStringLiteral(" Efekty "));
  auto* efektyLayout = new QGridLayout(efekty);
  // Each effect control is stored twice: in its settings slot and in a typed member that the
  // handlers use.
  checkBox_Efekt_WszystkeLiteryWielkie_ = wielkie_ =
      Named(new CheckBoxFlag(QStringLiteral("Wszystkie litery WIELKIE")), "CheckBox_Efekt_WszystkeLiteryWielkie");
  checkBox_Efekt_WszystkeLiteryMale_ = male_ =
      Named(new CheckBoxFlag(QStringLiteral("Wszystkie litery małe")), "CheckBox_Efekt_WszystkeLiteryMale");
  checkBox_Efekt_Fala_ = fala_ = Named(new CheckBoxFlag(QStringLiteral("Fala:")), "CheckBox_Efekt_Fala");
  radioButton_Efekt_DmDm_ = typFali_[0] = Named(new RadioButtonFlag(QStringLiteral("DmDm")), "RadioButton_Efekt_DmDm");
  radioButton_Efekt_mDmD_ = typFali_[1] = Named(new RadioButtonFlag(QStringLiteral("mDmD")), "RadioButton_Efekt_mDmD");
  radioButton_Efekt_Losowo_ = typFali_[2] =
      Named(new RadioButtonFlag(QStringLiteral("LosOWo")), "RadioButton_Efekt_Losowo");
  auto* jezykBlogowy = Named(new CheckBoxFlag(QStringLiteral("Język blogowy")), "CheckBox_Efekt_JezykBlogowy");
  auto* usunPLlitery = Named(new CheckBoxFlag(QStringLiteral("Usuń polskie litery")), "CheckBox_Efekt_UsunPLlitery");
  checkBox_Efekt_JezykBlogowy_ = jezykBlogowy;
  checkBox_Efekt_UsunPLlitery_ = usunPLlitery;
  // An exclusive group, so only the three wave types clear each other, apart from the other radio
  // buttons on the dialog.
  auto* typFali = new QButtonGroup(efekty);
  for (RadioButtonFlag* button : typFali_) typFali->addButton(button);

  efektyLayout->addWidget(wielkie_, 0, 0, 1, 2);
  efektyLayout->addWidget(male_, 0, 2, 1, 2);
  efektyLayout->addWidget(fala_, 1, 0);
  // The wave types fill columns 1 to 3, beside the "Fala:" box in column 0.
  for (int i = 0; i < 3; ++i) efektyLayout->addWidget(typFali_[i], 1, i + 1);
  efektyLayout->addWidget(jezykBlogowy, 2, 0, 1, 4);
  efektyLayout->addWidget(usunPLlitery, 3, 0, 1, 4);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(podstawowe);
  layout->addWidget(efekty);
  layout->addStretch();
  return page;
}

QWidget* TForm_OpcjeGenerowania::BuildWykrzykniki() {
  QGroupBox* czestosc = NewFrequency(QStringLiteral(" Częstotliwość stawiania wykrzykników "), wykrzykniki_,
                                     "TrackBar_JakCzesto_Wykrzykniki", label_Wykrzykniki_, "Label_Wykrzykniki");
  trackBar_JakCzesto_Wykrzykniki_ = wykrzykniki_;

  auto* ile = new QGroupBox(QStringLiteral(" Ile wykrzykników stawiać "));
  radioButton_Tyle_ = tyle_ = Named(new RadioButtonFlag(QStringLiteral("Tyle:")), "RadioButton_Tyle");
  radioButton_Losowo_ = losowo_ = Named(new RadioButtonFlag(QStringLiteral("Losowo:")), "RadioButton_Losowo");
  // A separate group, so "Tyle" and "Losowo" clear only each other.
  auto* sposob = new QButtonGroup(ile);
  sposob->addButton(tyle_);
  sposob->addButton(losowo_);
  spinEdit_Tyle_ = spinTyle_ = Named(new SpinEditBox, "SpinEdit_Tyle");
  spinEdit_Od_ = spinOd_ = Named(new SpinEditBox, "SpinEdit_Od");
  spinEdit_Do_ = spinDo_ = Named(new SpinEditBox, "SpinEdit_Do");
  // Each box is named for a screen reader from what a sighted user reads
  // beside it: the radio button's caption, the tooltip.
  spinTyle_->SetReaderName(QStringLiteral("Tyle"));
  spinOd_->SetReaderName(QStringLiteral("Losowo od"), QStringLiteral("Od"));
  spinDo_->SetReaderName(QStringLiteral("Losowo do"), QStringLiteral("Do"));

  auto* ileLayout = new QGridLayout(ile);
  ileLayout->addWidget(tyle_, 0, 0);
  ileLayout->addWidget(spinTyle_, 0, 1);
  ileLayout->addWidget(losowo_, 1, 0);
  ileLayout->addWidget(spinOd_, 1, 1);
  ileLayout->addWidget(new QLabel(QStringLiteral("-")), 1, 2);
  ileLayout->addWidget(spinDo_, 1, 3);
  // The empty fifth column takes the spare width, so the spin boxes stay packed to the left.
  ileLayout->setColumnStretch(4, 1);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(czestosc);
  layout->addWidget(ile);
  layout->addStretch();
  return page;
}

QWidget* TForm_OpcjeGenerowania::BuildEmotki() {
  QGroupBox* czestosc = NewFrequency(QStringLiteral(" Częstotliwość stawiania emotek "), emotki_,
                                     "TrackBar_JakCzesto_Emotki", label_Emotki_, "Label_Emotki");
  trackBar_JakCzesto_Emotki_ = emotki_;

  auto* losuj = new QGroupBox(QStringLiteral(" Losuj z tych emotek "));
  listBox_Emotki_ = listaEmotek_ = Named(new ListWidgetItems, "ListBox_Emotki");
  listaEmotek_->setAccessibleName(ReaderName(losuj));
  listaEmotek_->setAccessibleDescription(
      QStringLiteral("Insert dodaje nową emotkę, Enter edytuje wybraną, Delete ją usuwa"));
  button_NowaEmotka_ = NewListButton(QStringLiteral("Dodaj nową emotkę"), "Button_NowaEmotka",
                                     Obrazek(QStringLiteral("list-add"), DrawPlus));
  button_EdycjaEmotki_ = NewListButton(QStringLiteral("Edytuj wybraną"), "Button_EdycjaEmotki",
                                       Obrazek(QStringLiteral("document-edit"), DrawOlowek));
  button_UsunEmotke_ = NewListButton(QStringLiteral("Usuń wybraną"), "Button_UsunEmotke",
                                     Obrazek(QStringLiteral("list-remove"), DrawKrzyzyk));
  auto* przyciski = new QVBoxLayout;
  for (QPushButton* button : {button_NowaEmotka_, button_EdycjaEmotki_, button_UsunEmotke_})
    przyciski->addWidget(button);
  przyciski->addStretch();
  auto* losujLayout = new QHBoxLayout(losuj);
  losujLayout->addWidget(listaEmotek_, 1);
  losujLayout->addLayout(przyciski);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(czestosc);
  // With stretch 1 the list group takes the page's spare height.
  layout->addWidget(losuj, 1);
  return page;
}

void TForm_OpcjeGenerowania::ConnectHandlers() {
  connect(wykrzykniki_, &QSlider::valueChanged, this, &TForm_OpcjeGenerowania::TrackBar_JakCzesto_WykrzyknikiChange);
  connect(emotki_, &QSlider::valueChanged, this, &TForm_OpcjeGenerowania::TrackBar_JakCzesto_EmotkiChange);
  // Only the button being turned on runs WlWyl, so one switch between the two buttons runs it
  // once, not twice.
  for (RadioButtonFlag* button : {tyle_, losowo_})
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      if (on) WlWyl();
    });
  connect(listaEmotek_, &QListWidget::itemSelectionChanged, this, &TForm_OpcjeGenerowania::WlWyl);
  connect(fala_, &QCheckBox::toggled, this, &TForm_OpcjeGenerowania::CheckBox_Efekt_FalaClick);
  for (CheckBoxFlag* box : {wielkie_, male_})
    connect(box, &QCheckBox::toggled, this, [this, box] { CheckBox_Efekt_WszystkeLiteryWielkieClick(box); });
  connect(spinOd_, &SpinEditBox::changed, this, &TForm_OpcjeGenerowania::SpinEdit_OdChange);
  connect(spinDo_, &SpinEditBox::changed, this, &TForm_OpcjeGenerowania::SpinEdit_DoChange);
  connect(button_NowaEmotka_, &QPushButton::clicked, this, &TForm_OpcjeGenerowania::Button_NowaEmotkaClick);
  connect(button_EdycjaEmotki_, &QPushButton::clicked, this, &TForm_OpcjeGenerowania::Button_EdycjaEmotkiClick);
  connect(button_UsunEmotke_, &QPushButton::clicked, this, &TForm_OpcjeGenerowania::Button_UsunEmotkeClick);
}

bool TForm_OpcjeGenerowania::ControlKeyDown(QObject* control, int key) {
  // True only when the key came to the emoticon list and the list acts on it.
  return control == listaEmotek_ && ListBox_EmotkiKeyDown(key);
}

// ---- enabling rules ------------------------------------------------------

void TForm_OpcjeGenerowania::OnSettingsApplied() {
  WlWyl();
  TrackBar_JakCzesto_WykrzyknikiChange();
  TrackBar_JakCzesto_EmotkiChange();
}

void TForm_OpcjeGenerowania::TrackBar_JakCzesto_WykrzyknikiChange() {
  WlWyl();
  label_Wykrzykniki_->setText(PoziomTekst(wykrzykniki_->value()));
}

void TForm_OpcjeGenerowania::TrackBar_JakCzesto_EmotkiChange() {
  WlWyl();
  label_Emotki_->setText(PoziomTekst(emotki_->value()));
}

void TForm_OpcjeGenerowania::WlWyl() {
  // At position 0 the exclamation settings are all disabled. "Tyle" disables the two range boxes
  // and "Losowo" disables the single count box; with neither checked, all three boxes are enabled.
  const bool on = wykrzykniki_->value() != 0;
  tyle_->setEnabled(on);
  losowo_->setEnabled(on);
  spinTyle_->setEnabled(on && !losowo_->isChecked());
  spinOd_->setEnabled(on && !tyle_->isChecked());
  spinDo_->setEnabled(on && !tyle_->isChecked());

  // Editing and removing need a selected emoticon; adding is always possible.
  const bool wybrana = SelectedEmotka() >= 0;
  button_EdycjaEmotki_->setEnabled(wybrana);
  button_UsunEmotke_->setEnabled(wybrana);

  CheckBox_Efekt_FalaClick();
  // With nullptr as the sender, no box counts as just changed, and the case rule only settles the
  // two states as they stand.
  CheckBox_Efekt_WszystkeLiteryWielkieClick(nullptr);
}

void TForm_OpcjeGenerowania::CheckBox_Efekt_FalaClick() {
  const bool on = fala_->isChecked();
  for (RadioButtonFlag* button : typFali_) button->setEnabled(on);
}

void TForm_OpcjeGenerowania::CheckBox_Efekt_WszystkeLiteryWielkieClick(QObject* sender) {
  // A sender that is neither box leaves changed empty.
  std::optional<klatwomat::CaseEffect> changed;
  if (sender == wielkie_) changed = klatwomat::CaseEffect::Wielkie;
  if (sender == male_) changed = klatwomat::CaseEffect::Male;
  const klatwomat::CaseEffects settled =
      klatwomat::SettleCaseEffects({wielkie_->isChecked(), male_->isChecked()}, changed);
  // Writing the settled states back emits toggled only for a box whose state changes, which calls
  // this handler again with that box.
  wielkie_->setChecked(settled.wielkie);
  male_->setChecked(settled.male);
}

void TForm_OpcjeGenerowania::SpinEdit_OdChange() {
  // The lower box is set only when LoweredLowest returns a value; otherwise it keeps the typed
  // value.
  if (std::optional<int> od = klatwomat::LoweredLowest(spinOd_->Value(), spinDo_->Value())) spinOd_->SetValue(*od);
}

void TForm_OpcjeGenerowania::SpinEdit_DoChange() {
  // Likewise, the upper box is set only when RaisedHighest returns a value.
  if (std::optional<int> doo = klatwomat::RaisedHighest(spinOd_->Value(), spinDo_->Value())) spinDo_->SetValue(*doo);
}

// ---- the emoticon list ---------------------------------------------------

int TForm_OpcjeGenerowania::SelectedEmotka() const {
  const QList<QListWidgetItem*> selected = listaEmotek_->selectedItems();
  // The list allows one selection at a time, so the first selected item is the only one; -1 means
  // none is selected.
  return selected.isEmpty() ? -1 : listaEmotek_->row(selected.first());
}

void TForm_OpcjeGenerowania::Button_NowaEmotkaClick() {
  const QString odpowiedz = InputBox(this, ToQt(klatwomat::NazwaProgramu), QStringLiteral("Nowa emotka:"), QString());
  // Blanks and control characters go from both ends, as a user expects of a
  // typed-in name.
  const std::string emotka(klatwomat::Trim(FromQt(odpowiedz)));
  // A cancelled box or an answer of only blanks leaves the list unchanged.
  if (!emotka.empty()) listaEmotek_->addItem(ToQt(emotka));
  WlWyl();
}

void TForm_OpcjeGenerowania::Button_EdycjaEmotkiClick() {
  const int i = SelectedEmotka();
  if (i < 0) return;
  QListWidgetItem* item = listaEmotek_->item(i);
  const QString odpowiedz =
      InputBox(this, ToQt(klatwomat::NazwaProgramu), QStringLiteral("Edycja emotki:"), item->text());
  // An empty answer keeps the old text; a new text goes through FromQt and ToQt as an added one
  // does, but it is not trimmed.
  if (!odpowiedz.isEmpty()) item->setText(ToQt(FromQt(odpowiedz)));
  WlWyl();
}

void TForm_OpcjeGenerowania::Button_UsunEmotkeClick() {
  const int i = SelectedEmotka();
  if (i < 0) return;
  // takeItem removes the item and hands it over, so delete frees it.
  delete listaEmotek_->takeItem(i);
  const int count = listaEmotek_->count();
  if (count == 0) {
    listaEmotek_->clearSelection();
    listaEmotek_->setCurrentRow(-1);
  } else {
    // The selection stays on the same row, or moves up when the last row was removed: with 3
    // items, removing row 2 leaves 2 and selects row 1.
    listaEmotek_->setCurrentRow(std::min(i, count - 1));
  }
  WlWyl();
}

bool TForm_OpcjeGenerowania::ListBox_EmotkiKeyDown(int key) {
  bool handled = false;
  // Return and Enter both edit the selected emoticon.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Button_EdycjaEmotkiClick();
    handled = true;
  }
  if (key == Qt::Key_Delete) {
    Button_UsunEmotkeClick();
    handled = true;
  }
  // The keyboard's way to the add button, which takes no focus.
  if (key == Qt::Key_Insert) {
    Button_NowaEmotkaClick();
    handled = true;
  }
  // Any other key is reported as not handled.
  return handled;
}
