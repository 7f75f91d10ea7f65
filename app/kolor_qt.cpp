/*
 * Turns a stored colour into a QColor. A value whose top byte is 0 is read as 0x00BBGGRR. A value
 * whose top byte is 0xFF is an index into kRole, which names the active palette role to take. Any
 * other top byte, an index past the table, or a -1 entry gives the caller's fallback role.
 */
#include "app/kolor_qt.h"

#include <array>

namespace {

// Desktop colour index -> palette role (-1: none).
constexpr std::array<int, 31> kRole = {
    QPalette::Button,       QPalette::Window,          QPalette::Highlight,   QPalette::Window,
    QPalette::Window,       QPalette::Base,            QPalette::Shadow,      QPalette::WindowText,
    QPalette::Text,         QPalette::HighlightedText, QPalette::Window,      QPalette::Window,
    QPalette::Mid,          QPalette::Highlight,       QPalette::HighlightedText, QPalette::Button,
    QPalette::Dark,         QPalette::PlaceholderText, QPalette::ButtonText,  QPalette::WindowText,
    QPalette::Light,        QPalette::Shadow,          QPalette::Midlight,    QPalette::ToolTipText,
    QPalette::ToolTipBase,  -1,                        QPalette::Link,        QPalette::Highlight,
    QPalette::Window,       QPalette::Highlight,       QPalette::Window};

}  // namespace

QColor KolorQt(klatwomat::Colour colour, const QPalette& palette, QPalette::ColorRole fallback) {
  // Example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
  if ((colour & 0xFF000000u) == 0)
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  const klatwomat::Colour index = colour & 0x00FFFFFFu;
  // Index 2 (0xFF000002) takes Highlight. Index 25 maps to -1, and an index of 31 or more is past
  // the table's 31 entries, so both reach the fallback.
  if ((colour & 0xFF000000u) == 0xFF000000u && index < kRole.size() && kRole[index] >= 0)
    return palette.color(QPalette::Active, static_cast<QPalette::ColorRole>(kRole[index]));
  return palette.color(QPalette::Active, fallback);
}
