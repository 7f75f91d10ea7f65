// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for the main window's parts: the text area, the
// bars and the toolbar's buttons are named after what a sighted user sees,
// never after their internal names.

class QMainWindow;

// Names the parts of a built main window; the toolbar's buttons take their
// hints as descriptions.
void NameControlsForReader(QMainWindow& okno);
