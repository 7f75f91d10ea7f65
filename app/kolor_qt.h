#pragma once
// Colours as the settings hold them (0x00BBGGRR, or a desktop colour as
// 0xFF000000 + index) shown in Qt.

#include <QColor>
#include <QPalette>

#include "settings/holders.h"

// A desktop colour takes the palette role closest to it; clNone, clDefault
// and unknown indexes take `fallback`.
QColor KolorQt(klatwomat::Colour colour, const QPalette& palette, QPalette::ColorRole fallback);
