// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's size, place and state for the settings. Where the
// platform cannot report a window's place (on Wayland every window is at
// 0,0 for itself; only the compositor knows where it is), the place stays the
// one the settings gave, so the next save writes the stored place back
// unchanged instead of 0,0.

#include "settings/qt/sesja_ustawien.h"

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
