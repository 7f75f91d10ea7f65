// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ikona_programu.h"

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <future>

namespace {

// The sizes a window manager draws a window's icon at (title bar, task
// switcher). Under X every size the icon has goes to the server with every
// window, and the window manager reads them all before it shows the window:
// 128 and 256 pixels would be a quarter of a megabyte, decoded, sent and read
// again at each start. Docks and menus take the installed icon, of every
// size, from the desktop file.
constexpr int kRozmiary[] = {16, 32, 48, 64};
constexpr int kNajwiekszy = 64;

// The theme's pictures up to the largest size, or the largest made smaller.
QIcon FromTheme(const QIcon& motyw) {
  QList<QSize> sizes = motyw.availableSizes();
  std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  QIcon icon;
  for (const QSize& size : sizes)
    if (size.width() <= kNajwiekszy) icon.addPixmap(motyw.pixmap(size));
  if (icon.isNull()) icon.addPixmap(motyw.pixmap(QSize(kNajwiekszy, kNajwiekszy)));
  return icon;
}

std::future<QIcon>& Szukanie() {
  static std::future<QIcon> szukanie;
  return szukanie;
}

}  // namespace

void LookUpIkonaProgramuInBackground() {
  Szukanie() = std::async(std::launch::async, [] { return QIcon::fromTheme(QStringLiteral("klatwomat")); });
}

QIcon IkonaProgramu() {
  // A static library's resources are registered by hand.
  static const bool zarejestrowane = [] {
    Q_INIT_RESOURCE(ikona_programu);
    return true;
  }();
  (void)zarejestrowane;
  const QIcon motyw = Szukanie().valid() ? Szukanie().get() : QIcon::fromTheme(QStringLiteral("klatwomat"));
  if (!motyw.isNull()) return FromTheme(motyw);
  QIcon wbudowana;
  for (int size : kRozmiary) wbudowana.addFile(QStringLiteral(":/ikona/%1.png").arg(size), QSize(size, size));
  return wbudowana;
}

void SetIkonaProgramu() { QApplication::setWindowIcon(IkonaProgramu()); }
