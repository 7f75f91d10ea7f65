#include "qt/options_dialog.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "qt/window_helpers.h"

OptionsDialog::OptionsDialog(klatwomat::SettingsCommands& settings, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), settings_(settings) {
  setFont(klatwomat::DialogFont());
}

void OptionsDialog::PreviewKeys() { klatwomat::PreviewKeys(this); }

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (const QKeyEvent* key = klatwomat::KeyPressIn(this, watched, event))
    if (FormKeyDown(key->key()) || ControlKeyDown(watched, key->key())) return true;
  return QDialog::eventFilter(watched, event);
}

bool OptionsDialog::ControlKeyDown(QObject*, int) { return false; }

bool OptionsDialog::FormKeyDown(int key) {
  if (key != Qt::Key_Escape) return false;
  Button_AnulujClick();
  return true;
}

void OptionsDialog::Button_OKClick() {
  settings_.ZapiszUstawienia();
  settings_.ZastosujUstawienia();
  accept();
}

void OptionsDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) atOpening_ = klatwomat::HolderSnapshot::Take(OwnSettings());
  QDialog::showEvent(event);
}

// Only what this window holds goes back: a first name or an addressee chosen
// on the main window since the last save stays, and nothing is read.
void OptionsDialog::Button_AnulujClick() {
  if (atOpening_) atOpening_->Restore();
  settings_.ZastosujUstawienia();
  reject();
}
