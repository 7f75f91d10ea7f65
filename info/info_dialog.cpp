// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/info_dialog.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolButton>

#include "qt/window_helpers.h"

InfoDialog::InfoDialog(int width, int height, QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(DialogFont());
  // Fixed size, together with the hint that drops the resize border on Windows.
  setFixedSize(width, height);
  CentreOnScreen(this);

  speedButton1_ = new QToolButton(this);
  speedButton1_->setObjectName("SpeedButton1");
  speedButton1_->setText(QStringLiteral("Zamknij"));
  // NoFocus keeps the keyboard focus on the window's content when the button is clicked.
  speedButton1_->setFocusPolicy(Qt::NoFocus);
  // The button is 75 by 25, placed 8 pixels from the right and bottom edges: in a 314 by 284
  // window its corner is at 231, 251. Windows that put it in a layout override this.
  speedButton1_->setGeometry(width - 8 - 75, height - 8 - 25, 75, 25);
  connect(speedButton1_, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void InfoDialog::ObserveKeys() { PreviewKeys(this); }

void InfoDialog::FormKeyPress(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) close();
}

bool InfoDialog::eventFilter(QObject* watched, QEvent* event) {
  // Returning true stops ESC before the focused control sees it; other events go on to QDialog.
  if (QKeyEvent* key = KeyPressIn(this, watched, event); key && key->key() == Qt::Key_Escape) {
    FormKeyPress(key);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

QPlainTextEdit* InfoDialog::ReadOnlyMemo(const QString& text) {
  auto* memo = new QPlainTextEdit(text);
  memo->setObjectName("Memo1");
  memo->setReadOnly(true);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette white = memo->palette();
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Text, Qt::black);
  memo->setPalette(white);
  return memo;
}
