// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/font_chooser.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "settings/qt/qt_colour.h"

namespace {

// The layout reparents the box to the layout's widget, and the object name lets the box be found
// by name.
QCheckBox* AddCheckBox(QLayout* layout, const QString& text, const char* name) {
  auto* box = new QCheckBox(text);
  box->setObjectName(name);
  layout->addWidget(box);
  return box;
}

// The one-pixel outline uses the painter's default pen and fits inside the 24 by 12 pixmap; the
// painter is a temporary, so painting ends before the icon is made.
QIcon Swatch(const QColor& colour) {
  QPixmap pixmap(24, 12);
  pixmap.fill(colour);
  QPainter(&pixmap).drawRect(0, 0, 23, 11);
  return QIcon(pixmap);
}

}  // namespace

FontChooser::FontChooser(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Czcionka"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  name_ = new QFontComboBox;
  name_->setObjectName("nazwa");
  // Editable, so a font name that is not in the list can be typed.
  name_->setEditable(true);
  size_ = new QSpinBox;
  size_->setObjectName("wielkosc");
  size_->setRange(1, 1638);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Czcionka:"), name_);
  form->addRow(QStringLiteral("Rozmiar:"), size_);

  auto* style = new QGroupBox(QStringLiteral("Styl"));
  auto* styleLayout = new QVBoxLayout(style);
  bold_ = AddCheckBox(styleLayout, QStringLiteral("Pogrubiona"), "pogrubiona");
  italic_ = AddCheckBox(styleLayout, QStringLiteral("Kursywa"), "kursywa");

  auto* effects = new QGroupBox(QStringLiteral("Efekty"));
  auto* effectsLayout = new QVBoxLayout(effects);
  underline_ = AddCheckBox(effectsLayout, QStringLiteral("Podkreślenie"), "podkreslenie");
  strikeOut_ = AddCheckBox(effectsLayout, QStringLiteral("Przekreślenie"), "przekreslenie");
  colourButton_ = new QPushButton(QStringLiteral("Kolor..."));
  colourButton_->setObjectName("kolor");
  effectsLayout->addWidget(colourButton_);

  preview_ = new QLabel(QStringLiteral("AaBbĄąŚśŻż"));
  preview_->setObjectName("przyklad");
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setFixedHeight(60);
  // With the width policy Ignored, a large sample font cannot widen the dialog; the height stays
  // at 60 pixels.
  preview_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* sample = new QGroupBox(QStringLiteral("Przykład"));
  (new QVBoxLayout(sample))->addWidget(preview_);

  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName("ok");
  buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole)->setObjectName("anuluj");
  QPushButton* apply = buttons->addButton(QStringLiteral("Zastosuj"), QDialogButtonBox::ApplyRole);
  apply->setObjectName("zastosuj");

  auto* boxes = new QHBoxLayout;
  boxes->addWidget(style);
  boxes->addWidget(effects);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(boxes);
  layout->addWidget(sample);
  layout->addWidget(buttons);

  // The OK button ends in the overridden accept, which stores the shown font as the chooser's own
  // before closing.
  connect(buttons, &QDialogButtonBox::accepted, this, &FontChooser::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &FontChooser::reject);
  // Apply leaves the dialog open; only the colour button changes the colour, so it calls
  // UpdatePreview itself and has no signal here.
  connect(apply, &QPushButton::clicked, this, &FontChooser::ApplyClick);
  connect(colourButton_, &QPushButton::clicked, this, &FontChooser::ChooseColour);
  connect(name_, &QComboBox::currentTextChanged, this, &FontChooser::UpdatePreview);
  connect(size_, &QSpinBox::valueChanged, this, &FontChooser::UpdatePreview);
  for (QCheckBox* box : {bold_, italic_, underline_, strikeOut_})
    connect(box, &QCheckBox::toggled, this, &FontChooser::UpdatePreview);

  // At this point own_ still holds a default-constructed Font, so the controls start from it.
  Show(own_);
}

void FontChooser::SetChosen(const klatwomat::Font& font) {
  own_ = font;
  Show(own_);
}

// The colour comes from colour_, not from a control, and the style is the OR of the flags of the
// checked boxes.
klatwomat::Font FontChooser::Shown() const {
  klatwomat::Font font;
  font.name = FromQt(name_->currentText());
  font.size = size_->value();
  font.colour = colour_;
  font.style = (bold_->isChecked() ? klatwomat::kBold : 0) | (italic_->isChecked() ? klatwomat::kItalic : 0) |
               (underline_->isChecked() ? klatwomat::kUnderline : 0) |
               (strikeOut_->isChecked() ? klatwomat::kStrikeOut : 0);
  return font;
}

// Setting the controls fires their signals, which call UpdatePreview with the old colour_; the
// last call, after colour_ is set, draws the font as given.
void FontChooser::Show(const klatwomat::Font& font) {
  name_->setCurrentText(ToQt(font.name));
  size_->setValue(font.size);
  bold_->setChecked(font.style & klatwomat::kBold);
  italic_->setChecked(font.style & klatwomat::kItalic);
  underline_->setChecked(font.style & klatwomat::kUnderline);
  strikeOut_->setChecked(font.style & klatwomat::kStrikeOut);
  colour_ = font.colour;
  UpdatePreview();
}

// Each opening starts again from own_, so edits left by a Cancel are gone at the next opening.
void FontChooser::showEvent(QShowEvent* event) {
  Show(own_);
  QDialog::showEvent(event);
}

void FontChooser::accept() {
  own_ = Shown();
  QDialog::accept();
}

// own_ is stored before the signal, so a later Cancel still keeps the applied font: showEvent
// shows own_ at the next opening.
void FontChooser::ApplyClick() {
  own_ = Shown();
  emit Apply();
}

// A colour left as it was stays a desktop colour; a chosen one is RGB.
void FontChooser::ChooseColour() {
  // Made when first opened, and kept.
  if (!colourDialog_) {
    // The chooser is its parent, so it is deleted with the chooser; it keeps its last colour and
    // settings between openings.
    colourDialog_ = new QColorDialog(this);
    colourDialog_->setObjectName("ColorDialogCzcionki");
    colourDialog_->setOption(QColorDialog::DontUseNativeDialog);
  }
  const QColor start = ToQColor(colour_);
  colourDialog_->setCurrentColor(start);
  if (colourDialog_->exec() != QDialog::Accepted) return;
  // The colour is replaced only when the choice differs from the colour the dialog opened with.
  if (colourDialog_->selectedColor() != start) colour_ = FromQColor(colourDialog_->selectedColor());
  UpdatePreview();
}

// The sample text takes the shown font and its colour, set as the palette's WindowText, and the
// colour button's swatch follows.
void FontChooser::UpdatePreview() {
  const klatwomat::Font font = Shown();
  preview_->setFont(ToQFont(font));
  QPalette colours = preview_->palette();
  colours.setColor(QPalette::WindowText, ToQColor(font.colour));
  preview_->setPalette(colours);
  colourButton_->setIcon(Swatch(ToQColor(font.colour)));
}
