// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A font chooser for the text area's font: name, size, style, underline,
// strike-out and colour, with an Apply button that reports the font chosen
// so far while the chooser stays open. It keeps its own font between
// openings: the one last confirmed or applied.

#include <QDialog>

#include "settings/holders.h"

class QCheckBox;
class QColorDialog;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class FontChooser : public QDialog {
  Q_OBJECT
 public:
  explicit FontChooser(QWidget* parent = nullptr);

  // The chooser's own font, which it starts from at each opening.
  klatwomat::Font Chosen() const { return own_; }
  void SetChosen(const klatwomat::Font& font);

  // What the controls show now.
  klatwomat::Font Shown() const;

  void accept() override;

 signals:
  void Apply();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Show(const klatwomat::Font& font);
  void ChooseColour();
  void UpdatePreview();
  void ApplyClick();

  klatwomat::Font own_;
  klatwomat::Colour colour_ = klatwomat::clBlack;
  QFontComboBox* name_;
  QSpinBox* size_;
  QCheckBox* bold_;
  QCheckBox* italic_;
  QCheckBox* underline_;
  QCheckBox* strikeOut_;
  QPushButton* colourButton_;
  QColorDialog* colourDialog_ = nullptr;
  QLabel* preview_;
};
