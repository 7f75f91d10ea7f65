// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/url_label.h"

#include <QDesktopServices>
#include <QMouseEvent>

// Only this label's font and palette change; the tooltip shows the whole address.
UrlLabel::UrlLabel(const QString& caption, const QUrl& address, QWidget* parent)
    : QLabel(caption, parent), address_(address) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Qt::blue);
  setPalette(colours);
  setCursor(Qt::PointingHandCursor);
  setToolTip(address.toString());
}

void UrlLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The address opens only when the left button is released inside the label, so pressing and
  // dragging off it opens nothing; the base class still gets the event.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    QDesktopServices::openUrl(address_);
  QLabel::mouseReleaseEvent(event);
}

QUrl WebAddress(const QString& address) {
  const QUrl url = QUrl::fromUserInput(address);
  return url.scheme().isEmpty() ? QUrl(QStringLiteral("https://") + address) : url;
}
