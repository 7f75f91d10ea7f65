// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window_helpers.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

QFont DialogFont() {
  // Where this family is not installed, the SansSerif style hint picks the replacement.
  QFont font(QStringLiteral("MS Sans Serif"), 8);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void CentreOnScreen(QWidget* window) {
  // The window's own rect starts at 0,0, so a 1920x1040 area (centre 959,519) and a 520x330 window
  // (centre 259,164) put it at 700,355; with no primary screen it stays where it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window->move(screen->availableGeometry().center() - window->rect().center());
}

void SetStayOnTop(QWidget* window, bool onTop) {
  // Returning early skips the hide, re-show and geometry reset when the flag already matches.
  if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
  const bool visible = window->isVisible();
  const QRect bounds = window->geometry();
  const Qt::WindowStates state = window->windowState();
  window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  window->setGeometry(bounds);
  window->setWindowState(state);
  if (visible) window->show();
}

void PreviewKeys(QWidget* window) {
  // Only controls that exist now get the filter; one added later is not previewed.
  for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(window);
  window->installEventFilter(window);
}

QKeyEvent* KeyPressIn(const QWidget* window, QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return nullptr;
  // A control in a dialog this window owns has that dialog as its window, so its keys are left
  // alone.
  if (static_cast<QWidget*>(watched)->window() != window) return nullptr;
  return static_cast<QKeyEvent*>(event);
}
