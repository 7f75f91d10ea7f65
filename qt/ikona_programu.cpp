// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ikona_programu.h"

#include <QApplication>
#include <QImageReader>

QIcon IkonaProgramu() {
  // A static library's resources are registered by hand.
  static const bool zarejestrowane = [] {
    Q_INIT_RESOURCE(ikona_programu);
    return true;
  }();
  (void)zarejestrowane;
  QIcon wbudowana;
  for (int size : {16, 32, 48, 64, 128, 256})
    wbudowana.addFile(QStringLiteral(":/ikona/%1.png").arg(size), QSize(size, size));
  // Without Qt's SVG support the drawing cannot be read; the pictures do.
  if (QImageReader::supportedImageFormats().contains("svg")) wbudowana.addFile(QStringLiteral(":/ikona/klatwomat.svg"));
  return QIcon::fromTheme(QStringLiteral("klatwomat"), wbudowana);
}

void SetIkonaProgramu() { QApplication::setWindowIcon(IkonaProgramu()); }
