// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/sample_widgets.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "settings/qt/qt_colour.h"

// Applying the default-constructed font_ at once gives the label the setting's font and colour
// from the start, not the plain QLabel look.
FontSample::FontSample(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  SetFont(font_);
}

// The setting is stored as given; updateGeometry follows because the size hints come from
// TextSize, which depends on the font.
void FontSample::SetFont(const klatwomat::Font& font) {
  font_ = font;
  setFont(ToQFont(font));
  ShowColour();
  updateGeometry();
  update();
}

void FontSample::ShowColour() {
  // Readability is judged against the parent's palette, or the application's when the label has no
  // parent.
  const QPalette around = parentWidget() ? parentWidget()->palette() : QGuiApplication::palette();
  const QColor shown = ReadableColour(ToQColor(font_.colour, around), around.color(QPalette::Window),
                                      around.color(QPalette::WindowText));
  // Returning here keeps setPalette from running again: setPalette sends PaletteChange to
  // changeEvent, which calls ShowColour, and this check ends that round.
  if (palette().color(QPalette::WindowText) == shown) return;
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, shown);
  setPalette(colours);
}

// A desktop colour, and the choice of a readable one, follow a change of the
// desktop's scheme or of the window's palette.
void FontSample::changeEvent(QEvent* event) {
  const QEvent::Type type = event->type();
  // A new parent can bring a different background, so the colour is chosen again.
  if (type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange || type == QEvent::ParentChange)
    ShowColour();
  QLabel::changeEvent(event);
}

QSize FontSample::TextSize() const {
  const QFontMetrics metrics(font());
  const QRect bounds = metrics.boundingRect(text());
  // Taking the larger of advance and bounding width, plus 2 pixels, leaves room for glyphs that
  // overhang their advance.
  return {std::max(metrics.horizontalAdvance(text()), bounds.width()) + 2, std::max(metrics.height(), bounds.height())};
}

QSize FontSample::sizeHint() const { return minimumSizeHint(); }

// The whole text, but no more than half the screen's free area: a bigger
// font is drawn smaller.
QSize FontSample::minimumSizeHint() const {
  // Without a primary screen the limit falls back to 800 by 400.
  QSize most(800, 400);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) most = screen->availableSize() / 2;
  return TextSize().boundedTo(most);
}

void FontSample::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  const QSize text = TextSize();
  // The scale never goes above 1; text 1000 wide in a label 500 wide gives 0.5, and whichever of
  // width or height is tighter decides.
  const double scale = std::min({1.0, double(width()) / text.width(), double(height()) / text.height()});
  // Centres the scaled text vertically.
  painter.translate(0, (height() - text.height() * scale) / 2);
  painter.scale(scale, scale);
  painter.drawText(QRect(QPoint(0, 0), text), Qt::AlignLeft | Qt::AlignVCenter, this->text());
}

ColourShape::ColourShape(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

QSize ColourShape::sizeHint() const { return {73, 17}; }

void ColourShape::SetColour(klatwomat::Colour colour) {
  colour_ = colour;
  update();
}

void ColourShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(ToQColor(colour_));
  // Shrinking by one pixel keeps the right and bottom outline inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
