// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "info/info_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;

// The credits window: the author and the people who sent in words.
class TForm_Creditsy : public InfoDialog {
  Q_OBJECT
 public:
  explicit TForm_Creditsy(QWidget* parent = nullptr);

 private:
  void FormCreate();

  QLineEdit* edit_Autor_;
  QLabel* label_Haselkarze_;
  QListWidget* listBox1_;
};

// The contributors' nicknames, in alphabetical order ignoring case, Polish
// letters sorting with their base letters.
const QStringList& ListaHaselkarzy();
