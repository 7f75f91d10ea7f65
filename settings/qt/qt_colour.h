// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours and fonts of the settings on Qt. A colour is RGB (0x00BBGGRR) or a
// desktop colour (0xFF000000 + index); a desktop colour is looked up in the
// palette each time it is drawn, so it follows the desktop's scheme.

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "qt/codepage.h"
#include "settings/holders.h"

inline constexpr bool IsSystemColour(klatwomat::Colour colour) { return (colour & 0xFF000000u) == 0xFF000000u; }

// The palette entry that stands for a desktop colour index; false for an
// index the desktop has no colour for (drawn black, as the desktop does).
inline bool SystemColourRole(unsigned index, QPalette::ColorGroup& group, QPalette::ColorRole& role) {
  group = QPalette::Active;
  switch (index) {
    case 0:
      role = QPalette::Button;
      return true;  // scroll bar
    case 1:
      role = QPalette::Dark;
      return true;  // desktop
    case 2:
      role = QPalette::Highlight;
      return true;  // active caption
    case 3:
      role = QPalette::Mid;
      return true;  // inactive caption
    case 4:
      role = QPalette::Window;
      return true;  // menu
    case 5:
      role = QPalette::Base;
      return true;  // window
    case 6:
      role = QPalette::Shadow;
      return true;  // window frame
    case 7:
      role = QPalette::WindowText;
      return true;  // menu text
    case 8:
      role = QPalette::Text;
      return true;  // window text
    case 9:
      role = QPalette::HighlightedText;
      return true;  // caption text
    case 10:
      role = QPalette::Window;
      return true;  // active border
    case 11:
      role = QPalette::Window;
      return true;  // inactive border
    case 12:
      role = QPalette::Mid;
      return true;  // application workspace
    case 13:
      role = QPalette::Highlight;
      return true;
    case 14:
      role = QPalette::HighlightedText;
      return true;
    case 15:
      role = QPalette::Button;
      return true;  // button face
    case 16:
      role = QPalette::Dark;
      return true;  // button shadow
    case 17:
      group = QPalette::Disabled;
      role = QPalette::Text;
      return true;  // grey text
    case 18:
      role = QPalette::ButtonText;
      return true;
    case 19:
      group = QPalette::Inactive;
      role = QPalette::WindowText;
      return true;  // inactive caption text
    case 20:
      role = QPalette::Light;
      return true;  // button highlight
    case 21:
      role = QPalette::Shadow;
      return true;  // 3D dark shadow
    case 22:
      role = QPalette::Midlight;
      return true;  // 3D light
    case 23:
      role = QPalette::ToolTipText;
      return true;  // info text
    case 24:
      role = QPalette::ToolTipBase;
      return true;  // info background
    case 26:
      role = QPalette::Link;
      return true;  // hot light
    case 27:
      role = QPalette::Highlight;
      return true;  // gradient of the active caption
    case 28:
      role = QPalette::Mid;
      return true;  // gradient of the inactive caption
    case 29:
      role = QPalette::Highlight;
      return true;  // menu highlight
    case 30:
      role = QPalette::Window;
      return true;  // menu bar
    default:
      return false;
  }
}

// Other values (clNone, clDefault) are drawn from their low three bytes.
inline QColor ToQColor(klatwomat::Colour colour, const QPalette& palette = QGuiApplication::palette()) {
  if (IsSystemColour(colour)) {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    if (!SystemColourRole(colour & 0xFFu, group, role)) return QColor(Qt::black);
    return palette.color(group, role);
  }
  return QColor(int(colour & 0xFFu), int((colour >> 8) & 0xFFu), int((colour >> 16) & 0xFFu));
}

// The contrast of two colours as WCAG measures it: 1 (the same) to 21.
inline double ContrastRatio(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text colour to draw on a background: the one asked for, unless it is
// nearly the background (below 3:1, as black on a dark desktop), then the
// desktop's own text colour.
inline QColor ReadableColour(const QColor& wanted, const QColor& background, const QColor& desktopText) {
  return ContrastRatio(wanted, background) < 3.0 ? desktopText : wanted;
}

// A colour chosen on screen is always RGB.
inline klatwomat::Colour FromQColor(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return klatwomat::Colour(rgb.red()) | klatwomat::Colour(rgb.green()) << 8 | klatwomat::Colour(rgb.blue()) << 16;
}

// The name is kept as stored even when the system lacks that font; Qt draws
// with its substitute. A negative size is a height in pixels, 0 the default.
inline QFont ToQFont(const klatwomat::Font& font) {
  QFont result(ToQt(font.name));
  if (font.size > 0) result.setPointSize(font.size);
  if (font.size < 0) result.setPixelSize(-font.size);
  result.setBold(font.style & klatwomat::kBold);
  result.setItalic(font.style & klatwomat::kItalic);
  result.setUnderline(font.style & klatwomat::kUnderline);
  result.setStrikeOut(font.style & klatwomat::kStrikeOut);
  return result;
}
