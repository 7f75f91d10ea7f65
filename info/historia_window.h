// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "info/info_dialog.h"

class QPlainTextEdit;

// The version history window: fixed text, newest version first.
class TForm_Historia : public InfoDialog {
  Q_OBJECT
 public:
  explicit TForm_Historia(QWidget* parent = nullptr);

 private:
  QPlainTextEdit* memo1_;
};
