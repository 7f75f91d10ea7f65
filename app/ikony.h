#pragma once
// The pictures of the main window's commands: the desktop theme's icon of
// that name when the theme has one, else one drawn here in colour, so that an
// enabled button never looks like a disabled one.

#include <QIcon>

// themeName: a freedesktop icon name ("edit-copy", ...).
QIcon Ikona(const char* themeName);
// The program's own picture of that name (empty when it has none).
QIcon WlasnaIkona(const char* themeName);
