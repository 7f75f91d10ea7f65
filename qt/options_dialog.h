#pragma once
// What the two option windows share: "OK" saves the file and applies it;
// "Anuluj" (and ESC, whatever control has the focus) puts the window's own
// settings back to what they were when it opened and applies them. The file
// and the other windows' settings are left as they are.

#include <QDialog>
#include <optional>

#include "settings/schema.h"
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
  // The settings this window holds (the window itself, the others null).
  virtual klatwomat::Holders OwnSettings() = 0;
  // Takes the values that "Anuluj" puts back; a window that shows itself in
  // its own way calls this first.
  void showEvent(QShowEvent* event) override;

  bool FormKeyDown(int key);
  void Button_OKClick();
  void Button_AnulujClick();

  klatwomat::SettingsCommands& settings_;

 private:
  std::optional<klatwomat::HolderSnapshot> atOpening_;
};
