#include "qt/options_dialog.h"

#include <QKeyEvent>
#include <QMessageBox>

#include "common/version.h"
#include "qt/codepage.h"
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

void OptionsDialog::Button_AnulujClick() {
  try {
    settings_.WczytajUstawienia("Pozniej");
  } catch (const klatwomat::BladUstawien& error) {
    QMessageBox::critical(this, klatwomat::ToQt(klatwomat::NazwaProgramu), klatwomat::ToQt(error.what()));
    return;
  }
  settings_.ZastosujUstawienia();
  reject();
}
