// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar from the keyboard: Alt pressed and released alone puts the
// focus on the menu bar with its first menu highlighted; the arrows walk the
// menus, Enter (or Down) opens one and runs an item, ESC closes a menu and
// then gives the focus back to where it was. Alt with any other key (Alt+F4,
// Alt+Tab) does not. The menus have no accelerator letters.
//
// Qt's menu bar knows this walk; only the style decides whether Alt starts
// it, and Fusion and most Linux styles say no.

class QMenuBar;

void MenuZKlawiatury(QMenuBar* menuBar);
