// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/options_dialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "qt/window_helpers.h"

namespace {

QPushButton* Button(QDialogButtonBox* box, const QString& text, const char* name, QDialogButtonBox::ButtonRole role) {
  QPushButton* button = box->addButton(text, role);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

OptionsDialog::OptionsDialog(klatwomat::SettingsCommands& settings, const QString& title, QSize classicSize,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      settings_(settings),
      pageControl1_(new QTabWidget),
      buttons_(new QDialogButtonBox) {
  setFont(DialogFont());
  setWindowTitle(title);
  pageControl1_->setObjectName(QStringLiteral("PageControl1"));
  pageControl1_->setAccessibleName(title);
  Button(buttons_, QStringLiteral("OK"), "Button_OK", QDialogButtonBox::AcceptRole);
  Button(buttons_, QStringLiteral("Anuluj"), "Button_Anuluj", QDialogButtonBox::RejectRole);
  connect(buttons_, &QDialogButtonBox::accepted, this, &OptionsDialog::Button_OKClick);
  connect(buttons_, &QDialogButtonBox::rejected, this, &OptionsDialog::Button_AnulujClick);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pageControl1_, 1);
  layout->addWidget(buttons_);
  resize(classicSize);
}

void OptionsDialog::AddPage(QWidget* page, const char* name, const QString& title) {
  page->setObjectName(QLatin1String(name));
  pageControl1_->addTab(page, title);
}

void OptionsDialog::PreviewKeys() { ::PreviewKeys(this); }

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (const QKeyEvent* key = KeyPressIn(this, watched, event))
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
  // The button box makes "OK" the default button as it is shown; Enter
  // belongs to the focused control, so no button is.
  for (QAbstractButton* button : buttons_->buttons()) static_cast<QPushButton*>(button)->setDefault(false);
  if (!event->spontaneous()) {
    atOpening_ = klatwomat::HolderSnapshot::Take(OwnSettings());
    // Centred the first time; later it opens where it was left.
    if (!shownBefore_) CentreOnScreen(this);
    shownBefore_ = true;
  }
  QDialog::showEvent(event);
}

// Only what this window holds goes back: a first name or an addressee chosen
// on the main window since the last save stays, and nothing is read.
void OptionsDialog::Button_AnulujClick() {
  if (atOpening_) atOpening_->Restore();
  settings_.ZastosujUstawienia();
  reject();
}
