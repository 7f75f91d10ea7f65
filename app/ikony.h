// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the main window's commands: the desktop theme's icon of
// that name when the theme has one, else one drawn here in colour, so that an
// enabled button never looks like a disabled one.

#include <QColor>
#include <QIcon>

// themeName: a freedesktop icon name ("edit-copy", ...); tlo: the colour the
// picture stands on. A theme's picture that hardly shows on it (a dark one on
// a dark toolbar) gives way to the program's own, outlined to show.
QIcon Ikona(const char* themeName, const QColor& tlo);
// The program's own picture of that name (empty when it has none), its
// outlines dark, or light on a dark background.
QIcon WlasnaIkona(const char* themeName, const QColor& tlo);

// The share of a picture (weighed by its cover) that stands out from the
// background at least 3:1.
double Widocznosc(const QIcon& icon, const QColor& tlo);
// A picture this visible is seen at a glance.
inline constexpr double kWidoczna = 0.25;
