// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kontrast.h"

#include <algorithm>
#include <cmath>

#include "settings/qt/qt_colour.h"

namespace {

double Luminancja(const QColor& colour) {
  // Undoes the sRGB curve. Channel values from 0 to 1 up to 0.04045 are scaled linearly, the rest
  // are raised to the power 2.4.
  auto liniowo = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const QColor rgb = colour.toRgb();
  return 0.2126 * liniowo(rgb.redF()) + 0.7152 * liniowo(rgb.greenF()) + 0.0722 * liniowo(rgb.blueF());
}

}  // namespace

double Kontrast(const QColor& a, const QColor& b) {
  const double la = Luminancja(a), lb = Luminancja(b);
  // The argument order does not matter, since the lighter colour always goes on top: white and
  // black give (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette PaletaMemo(const QPalette& pulpit, const klatwomat::WygladOkna& wyglad) {
  QPalette palette = pulpit;
  if (wyglad.tlo) palette.setColor(QPalette::Base, ToQColor(*wyglad.tlo, pulpit));
  if (!wyglad.czcionka) return palette;
  const QColor tekst = ToQColor(wyglad.czcionka->colour, pulpit);
  const QColor tlo = palette.color(QPalette::Base);
  const QColor pulpitu = pulpit.color(QPalette::Text);
  const bool domyslny = wyglad.czcionka->colour == klatwomat::Font().colour;
  const bool lepszy = Kontrast(pulpitu, tlo) > Kontrast(tekst, tlo);
  // The desktop's text colour replaces the stored one only when all three hold: the stored colour
  // is Font's default, it falls under kMinimalnyKontrast, and the desktop's colour contrasts more.
  // Base is set first, so the check measures against the stored background.
  palette.setColor(QPalette::Text, domyslny && Kontrast(tekst, tlo) < kMinimalnyKontrast && lepszy ? pulpitu : tekst);
  return palette;
}
