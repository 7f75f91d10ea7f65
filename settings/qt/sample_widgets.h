// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two samples of the program settings window; each control holds its
// setting.

#include <QLabel>
#include <QWidget>

#include "settings/holders.h"

// A label drawn in the font setting (name, size, colour, style). It asks for
// room for its whole text; where even the screen is too small for it, the
// text is drawn smaller, so that it is always seen whole. A colour that the
// window's background would hide (black on a dark desktop) is drawn in the
// desktop's text colour instead; the setting keeps the colour chosen.
class FontSample : public QLabel, public klatwomat::FontHolder {
 public:
  explicit FontSample(const QString& text, QWidget* parent = nullptr);
  klatwomat::Font GetFont() const override { return font_; }
  void SetFont(const klatwomat::Font& font) override;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowColour();
  QSize TextSize() const;
  klatwomat::Font font_;
};

// A rectangle with a black outline filled with the colour setting.
class ColourShape : public QWidget, public klatwomat::ColourHolder {
 public:
  explicit ColourShape(QWidget* parent = nullptr);
  klatwomat::Colour GetColour() const override { return colour_; }
  void SetColour(klatwomat::Colour colour) override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  klatwomat::Colour colour_ = klatwomat::clWindow;
};
