#include "settings/qt/sample_widgets.h"

#include <QEvent>
#include <QPainter>

#include "settings/qt/qt_colour.h"

FontSample::FontSample(const QString& text, QWidget* parent) : QLabel(text, parent) { SetFont(font_); }

void FontSample::SetFont(const klatwomat::Font& font) {
  font_ = font;
  setFont(klatwomat::ToQFont(font));
  ApplyColour();
}

void FontSample::ApplyColour() {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, klatwomat::ToQColor(font_.colour));
  setPalette(colours);
}

// A desktop colour follows a change of the desktop's scheme.
void FontSample::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ApplicationPaletteChange) ApplyColour();
  QLabel::changeEvent(event);
}

ColourShape::ColourShape(QWidget* parent) : QWidget(parent) {}

void ColourShape::SetColour(klatwomat::Colour colour) {
  colour_ = colour;
  update();
}

void ColourShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(klatwomat::ToQColor(colour_));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
