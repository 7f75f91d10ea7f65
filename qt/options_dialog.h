#pragma once
// What the two option windows share: "OK" saves the file and applies it,
// "Anuluj" (and ESC, whatever control has the focus) reloads the file, so
// that every change made since the last save is undone.

#include <QDialog>

#include "settings/ustawienia.h"

class OptionsDialog : public QDialog {
  Q_OBJECT
 protected:
  OptionsDialog(klatwomat::SettingsCommands& settings, QWidget* parent, Qt::WindowFlags flags);

  // Call last in the constructor of the window.
  void PreviewKeys();
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A key for one control, seen before the control itself; true when handled.
  virtual bool ControlKeyDown(QObject* control, int key);

  bool FormKeyDown(int key);
  void Button_OKClick();
  void Button_AnulujClick();

  klatwomat::SettingsCommands& settings_;
};
