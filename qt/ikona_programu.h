// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

// The program's icon: the desktop theme's "klatwomat" when it has one (the
// installed icon), else the pictures built into the program.
QIcon IkonaProgramu();

// Makes it the icon of every window of the program (each window without an
// icon of its own shows the application's).
void SetIkonaProgramu();
