// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QToolButton;

// What the about, credits and history windows share: a fixed dialog frame,
// the default dialog font, ESC closing the window whatever has the focus,
// and the "Zamknij" button in the bottom right corner.
class QPlainTextEdit;

class InfoDialog : public QDialog {
  Q_OBJECT
 public:
  InfoDialog(int width, int height, QWidget* parent);

 protected:
  // Call last in the constructor: every control then passes its keys here first.
  void ObserveKeys();
  void FormKeyPress(QKeyEvent* event);
  void SpeedButton1Click() { close(); }
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A read-only text, black on white whatever the desktop's colours, named "Memo1".
  static QPlainTextEdit* ReadOnlyMemo(const QString& text);

  QToolButton* speedButton1_;
};
