// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

// The program's icon: the desktop theme's "klatwomat" when it has one (the
// installed icon), else the pictures built into the program; at the sizes a
// window manager shows, 16 to 64 pixels.
QIcon IkonaProgramu();

// Makes it the icon of every window of the program (each window without an
// icon of its own shows the application's).
void UstawIkoneProgramu();
