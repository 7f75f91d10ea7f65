#pragma once
// The two samples of the program settings window; each control holds its
// setting.

#include <QLabel>
#include <QWidget>

#include "settings/holders.h"

// A label drawn in the font setting (name, size, colour, style).
class FontSample : public QLabel, public klatwomat::FontHolder {
 public:
  FontSample(const QString& text, QWidget* parent);
  klatwomat::Font GetFont() const override { return font_; }
  void SetFont(const klatwomat::Font& font) override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ApplyColour();
  klatwomat::Font font_;
};

// A rectangle with a black outline filled with the colour setting.
class ColourShape : public QWidget, public klatwomat::ColourHolder {
 public:
  explicit ColourShape(QWidget* parent);
  klatwomat::Colour GetColour() const override { return colour_; }
  void SetColour(klatwomat::Colour colour) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  klatwomat::Colour colour_ = klatwomat::clWindow;
};
