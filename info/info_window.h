// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "info/info_dialog.h"

class QLabel;
class QPlainTextEdit;
class UrlLabel;

// The about window: the program's icon, author, web page, forum, a freeware
// notice, the version and the release date.
class TForm_Info : public InfoDialog {
  Q_OBJECT
 public:
  explicit TForm_Info(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();

  QLabel* image1_;
  QLabel* autor_;
  QLabel* wersja_;
  QLabel* data_;
  UrlLabel* rUrllabel1_;
  UrlLabel* rUrllabel2_;
  QPlainTextEdit* memo1_;
};
