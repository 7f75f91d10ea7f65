// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

// The program's icon: the desktop theme's "klatwomat" when it has one (the
// installed icon), else the pictures built into the program; at the sizes a
// window manager shows, 16 to 64 pixels.
QIcon IkonaProgramu();

// The first lookup in the icon theme reads the theme's index, which takes as
// long as making the rest of the main window. This starts the lookup of the
// program's icon on a thread of its own; IkonaProgramu takes its result.
// Call it once the application exists and its icon theme is set, and ask for
// no other icon until IkonaProgramu has been called: Qt's icon loader is not
// made for two threads at once.
void LookUpIkonaProgramuInBackground();

// Makes it the icon of every window of the program (each window without an
// icon of its own shows the application's).
void SetIkonaProgramu();
