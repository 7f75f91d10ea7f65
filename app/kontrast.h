// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours that stay readable on any desktop palette, light or dark.

#include <QColor>
#include <QPalette>

#include "settings/qt/sesja_ustawien.h"

// The contrast ratio of two colours as WCAG measures it: 1 (the same
// lightness) to 21 (black on white).
double Kontrast(const QColor& a, const QColor& b);

// Below this a text is hard to read on its background (WCAG's floor for
// large text and pictures).
inline constexpr double kMinimalnyKontrast = 3.0;

// The text area's palette: the stored font colour and background over the
// desktop's palette `pulpit`. The default text colour (black) on a
// background it barely stands out from (as on a dark desktop) gives way to
// the desktop's own text colour; what is stored stays as it is, and a colour
// the user picked is drawn as picked.
QPalette PaletaMemo(const QPalette& pulpit, const klatwomat::WygladOkna& wyglad);
