// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ikony.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <cstring>

#include "app/kontrast.h"

namespace {

// The colour of outlines and dark strokes: dark, or light for a picture that
// stands on a dark toolbar.
QColor kontur(60, 60, 70);

// Drawn on a 16 x 16 grid, at 16 and 32 pixels.
template <typename Draw>
QIcon DrawIcon(Draw draw) {
  // Each size gets its own pixmap with the painter scaled by size/16, so one drawing function
  // serves both 16 and 32 pixels.
  QIcon icon;
  for (int size : {16, 32}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// Fixed fill colours; only kontur follows the background.
const QColor kZielony(30, 150, 40), kNiebieski(30, 90, 190), kCzerwony(200, 30, 30), kZloty(235, 170, 20);
const QColor kKartka(255, 255, 250);

// A sheet ruled every 2.5 units, starting 3 below its top, while above bottom minus 1; for
// document-new's rectangle (top 1.5, bottom 14.5) the lines fall at 4.5, 7, 9.5 and 12.
void Kartka(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kontur, 1));
  p.setBrush(kKartka);
  p.drawRect(r);
  p.setPen(QPen(kNiebieski, 1));
  for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// A blue rounded body, a pale label at the top and a grey shutter below.
void Dyskietka(QPainter& p) {
  p.setPen(QPen(kontur, 1));
  p.setBrush(kNiebieski);
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
  p.setBrush(kKartka);
  p.drawRect(QRectF(4, 2, 8, 5));
  p.setBrush(QColor(200, 200, 210));
  p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

// A triangle pointing right, its outline a darker shade of the fill.
void Trojkat(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour.darker(140), 1));
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(14, 8), QPointF(4, 14)}));
}

struct Obrazek {
  const char* nazwa;
  void (*rysuj)(QPainter&);
};

// WlasnaIkona looks rows up by exact theme name; a name not listed here gives no picture.
const Obrazek kObrazki[] = {
    {"media-playback-start", [](QPainter& p) { Trojkat(p, kZielony); }},
    {"media-playback-pause",
     [](QPainter& p) {
       p.setPen(Qt::NoPen);
       p.setBrush(kNiebieski);
       p.drawRect(QRectF(3, 2, 4, 12));
       p.drawRect(QRectF(9, 2, 4, 12));
     }},
    {"media-playback-stop",
     [](QPainter& p) {
       p.setPen(QPen(kCzerwony.darker(140), 1));
       p.setBrush(kCzerwony);
       p.drawRect(QRectF(3, 3, 10, 10));
     }},
    {"emblem-favorite",
     [](QPainter& p) {
       QPolygonF star;
       for (int i = 0; i < 10; ++i) {
         // Ten points 36 degrees apart, starting straight up, alternating outer radius 7.5 and
         // inner radius 3 around (8, 8.5), make a five-pointed star.
         const qreal r = i % 2 ? 3 : 7.5, a = -M_PI / 2 + i * M_PI / 5;
         star << QPointF(8 + r * std::cos(a), 8.5 + r * std::sin(a));
       }
       p.setPen(QPen(kZloty.darker(150), 1));
       p.setBrush(kZloty);
       p.drawPolygon(star);
     }},
    {"preferences-system",
     [](QPainter& p) {
       p.setPen(QPen(kontur, 1.5));
       for (qreal y : {4.0, 8.0, 12.0}) p.drawLine(QPointF(2, y), QPointF(14, y));
       p.setPen(QPen(kontur, 1));
       p.setBrush(kNiebieski);
       p.drawRect(QRectF(9, 2, 3, 4));
       p.drawRect(QRectF(4, 6, 3, 4));
       p.drawRect(QRectF(10, 10, 3, 4));
     }},
    {"preferences-desktop",
     [](QPainter& p) {
       p.setPen(QPen(kontur, 1));
       p.setBrush(kNiebieski);
       p.drawRect(QRectF(1.5, 2.5, 13, 9));
       p.setBrush(kontur);
       p.drawRect(QRectF(5.5, 12.5, 5, 2));
     }},
    {"edit-copy",
     [](QPainter& p) {
       // The back sheet is drawn first, so the front one at (6.5, 4.5) covers part of it.
       for (const QRectF& r : {QRectF(1.5, 1.5, 8, 10), QRectF(6.5, 4.5, 8, 10)}) {
         p.setPen(QPen(kNiebieski.darker(150), 1));
         p.setBrush(QColor(120, 170, 240));
         p.drawRect(r);
         p.setPen(QPen(Qt::white, 1));
         for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
           p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
       }
     }},
    {"edit-clear",
     [](QPainter& p) {
       p.setPen(Qt::NoPen);
       p.setBrush(kCzerwony);
       p.drawEllipse(QRectF(1, 1, 14, 14));
       p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
       p.drawLine(QPointF(5, 5), QPointF(11, 11));
       p.drawLine(QPointF(11, 5), QPointF(5, 11));
     }},
    {"document-new", [](QPainter& p) { Kartka(p, QRectF(3.5, 1.5, 10, 13)); }},
    {"document-save", Dyskietka},
    {"document-save-as",
     [](QPainter& p) {
       Dyskietka(p);
       p.setPen(QPen(kZloty.darker(130), 2.5, Qt::SolidLine, Qt::RoundCap));
       p.drawLine(QPointF(9, 14), QPointF(15, 8));
     }},
    {"application-exit",
     [](QPainter& p) {
       p.setPen(QPen(kontur, 1));
       p.setBrush(QColor(150, 90, 40));
       p.drawRect(QRectF(2.5, 1.5, 8, 13));
       p.setPen(QPen(kCzerwony, 2, Qt::SolidLine, Qt::RoundCap));
       p.drawLine(QPointF(8, 8), QPointF(15, 8));
       p.drawLine(QPointF(12, 5), QPointF(15, 8));
       p.drawLine(QPointF(12, 11), QPointF(15, 8));
     }},
    {"applications-internet",
     [](QPainter& p) {
       p.setPen(QPen(kNiebieski.darker(130), 1));
       p.setBrush(QColor(90, 160, 230));
       p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
       p.setBrush(Qt::NoBrush);
       p.drawEllipse(QRectF(5, 1.5, 6, 13));
       p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
     }},
    {"help-about",
     [](QPainter& p) {
       p.setPen(Qt::NoPen);
       p.setBrush(kNiebieski);
       p.drawEllipse(QRectF(1, 1, 14, 14));
       p.setBrush(Qt::white);
       p.drawEllipse(QRectF(7, 3, 2.2, 2.2));
       p.drawRect(QRectF(7, 6.5, 2.2, 6.5));
     }},
};

}  // namespace

QIcon WlasnaIkona(const char* themeName, const QColor& tlo) {
  // kontur is set on every call before drawing, and the drawing functions read it: the dark grey
  // stays when it contrasts enough with tlo, otherwise a light grey takes its place.
  kontur = Kontrast(QColor(60, 60, 70), tlo) >= kMinimalnyKontrast ? QColor(60, 60, 70) : QColor(225, 225, 232);
  // The first row whose name matches is drawn at once, so it uses the kontur just set.
  for (const Obrazek& o : kObrazki)
    if (std::strcmp(o.nazwa, themeName) == 0) return DrawIcon(o.rysuj);
  return {};
}

namespace {

// Some themes draw action icons in light grey: Adwaita's full-colour set does
// for edit-copy and edit-clear. On a toolbar such a picture looks disabled
// next to a disabled one, so the program's own picture takes its place.
bool Blada(const QIcon& icon) {
  // Averages, weighted by alpha, of HSL saturation and lightness, both on Qt's 0 to 255 scale; for
  // example an opaque grey picture with saturation 20 and lightness 180 counts as pale.
  const QImage image = icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
  double weight = 0, saturation = 0, lightness = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      weight += c.alphaF();
      saturation += c.alphaF() * c.hslSaturation();
      lightness += c.alphaF() * c.lightness();
    }
  // A weight under 1 means the picture is almost fully transparent, which also counts as pale.
  return weight < 1 || (saturation / weight < 40 && lightness / weight > 140);
}

}  // namespace

// Returns the alpha-weighted share of a 16-pixel picture that contrasts enough with tlo; if half
// the opaque weight passes, the result is 0.5, and a fully transparent picture gives 0.
double Widocznosc(const QIcon& icon, const QColor& tlo) {
  const QImage image = icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
  double weight = 0, visible = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      QColor c = image.pixelColor(x, y);
      const double alpha = c.alphaF();
      if (alpha <= 0) continue;
      // As drawn: blended over the background.
      c = QColor::fromRgbF(float(c.redF() * alpha + tlo.redF() * (1 - alpha)),
                           float(c.greenF() * alpha + tlo.greenF() * (1 - alpha)),
                           float(c.blueF() * alpha + tlo.blueF() * (1 - alpha)));
      weight += alpha;
      if (Kontrast(c, tlo) >= kMinimalnyKontrast) visible += alpha;
    }
  return weight > 0 ? visible / weight : 0;
}

// The theme picture is kept only when it exists, is not pale and is visible enough on tlo;
// otherwise the program's drawing replaces it, and where there is none the theme's picture, even
// if null, is returned.
QIcon Ikona(const char* themeName, const QColor& tlo) {
  const QIcon theme = QIcon::fromTheme(QLatin1String(themeName));
  if (!theme.isNull() && !Blada(theme) && Widocznosc(theme, tlo) >= kWidoczna) return theme;
  const QIcon own = WlasnaIkona(themeName, tlo);
  return own.isNull() ? theme : own;
}
