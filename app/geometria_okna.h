// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's size, place and state for the settings. Where the
// platform cannot report a window's place (on Wayland every window is at
// 0,0 for itself; only the compositor knows where it is), the place stays the
// one the settings gave, so the next save writes the stored place back
// unchanged instead of 0,0.

#include "settings/ustawienia.h"

class QWidget;

// The geometry of a real window. A stored size or place that no screen can
// show is fitted to the free area of the screens.
class WidgetGeometry : public klatwomat::WindowGeometry {
 public:
  explicit WidgetGeometry(QWidget* window) : window_(window) {}
  State GetState() const override;
  void SetState(State state) override;
  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  void SetLeft(int left) override;
  void SetTop(int top) override;
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;

 private:
  QWidget* window_;
};

class GeometriaOkna : public WidgetGeometry {
 public:
  explicit GeometriaOkna(QWidget* window);

  int Left() const override;
  int Top() const override;
  void SetLeft(int left) override;
  void SetTop(int top) override;

  // Whether this platform reports where a window is.
  static bool MiejsceZnane();

 private:
  int left_ = 0, top_ = 0;  // as the settings gave them
};
