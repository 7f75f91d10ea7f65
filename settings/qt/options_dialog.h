// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame both option windows share: their pages in a tab control, and
// below it "OK" and "Anuluj", whose roles decide what they do. "OK" saves
// the file and applies it; "Anuluj" (and ESC, whatever control has the
// focus) puts the window's own settings back to what they were when it
// opened and applies them, leaving the file and the other windows' settings
// as they are. Neither button answers Enter, and ESC belongs to the window.
// The window is laid out, so it grows with its contents: it opens at its
// classic size, or larger when a bigger font needs more room.

#include <QDialog>
#include <optional>

#include "settings/schema.h"
#include "settings/ustawienia.h"

class QDialogButtonBox;
class QTabWidget;

class OptionsDialog : public QDialog {
  Q_OBJECT
 protected:
  // classicSize: the client area the window has at the classic dialog font.
  OptionsDialog(klatwomat::SettingsCommands& settings, const QString& title, QSize classicSize, QWidget* parent);

  // The pages, in their order; the first is shown at the first opening.
  void AddPage(QWidget* page, const char* name, const QString& title);
  // Call last in the constructor of the window: the window sees every key
  // of its controls before they do.
  void PreviewKeys();
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A key for one control, seen before the control itself; true when handled.
  virtual bool ControlKeyDown(QObject* control, int key);
  // The settings this window holds (the window itself, the others null).
  virtual klatwomat::Holders OwnSettings() = 0;
  // Takes the values that "Anuluj" puts back, and centres the window the
  // first time; a window that shows itself in its own way calls this first.
  void showEvent(QShowEvent* event) override;

  bool FormKeyDown(int key);
  void Button_OKClick();
  void Button_AnulujClick();

  klatwomat::SettingsCommands& settings_;

 private:
  QTabWidget* pageControl1_;
  QDialogButtonBox* buttons_;
  std::optional<klatwomat::HolderSnapshot> atOpening_;
  bool shownBefore_ = false;
};
