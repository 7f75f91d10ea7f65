// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What several windows do alike: the classic dialog font, centring, and
// seeing every key before the control that has the focus.

#include <QFont>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

// MS Sans Serif 8, or the desktop's sans-serif font where it is missing.
QFont DialogFont();

// Places the window in the middle of the primary screen's free area.
void CentreOnScreen(QWidget* window);

// Keeps the window above the others or not; it keeps its place, size, state
// and visibility (Qt hides a window whose flags change).
void SetStayOnTop(QWidget* window, bool onTop);

// Makes the window the event filter of itself and of every control it holds
// now (call last in its constructor), so that it sees every key first.
void PreviewKeys(QWidget* window);

// The key pressed, when the event is a key press meant for a control of this
// window (not of a dialog it owns); else nullptr.
QKeyEvent* KeyPressIn(const QWidget* window, QObject* watched, QEvent* event);
