// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the text area's text: the save dialog SaveDialog1, which offers the
// two kinds of text file ("Tekst UTF-8", the default, and "Tekst
// Windows-1250"), the current file name, and the writing itself.

#include <QObject>
#include <QString>

class MemoBufor;
class QFileDialog;
class QWidget;

namespace klatwomat {
class Flag;
}

class ZapisDokumentu : public QObject {
  Q_OBJECT
 public:
  // utf8, windows1250: the radio pair that holds the kind chosen last.
  ZapisDokumentu(QWidget* okno, MemoBufor& memo, klatwomat::Flag& utf8, klatwomat::Flag& windows1250);

  // The current file name; empty at start and after Forget.
  const QString& Plik() const { return plik_; }
  void Forget() { plik_.clear(); }

  // Runs the dialog from the current file name; true when the user confirmed
  // a name, which is then the current one and its kind the one chosen.
  bool RunSaveDialog1();
  // Writes the text to the current file in the chosen kind. A failure, or a
  // text the kind cannot carry, is said in a message box; the file is then
  // left as it was.
  bool Save();

 private:
  QWidget* okno_;
  MemoBufor& memo_;
  klatwomat::Flag& utf8_;
  klatwomat::Flag& windows1250_;
  QFileDialog* saveDialog1_ = nullptr;
  QString plik_;
};
