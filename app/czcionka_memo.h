// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text area's font, drawn without shaping while the text needs none.
//
// Shaping (kerning, ligatures, marks placed on their letters, emoji joined
// into one picture) is most of the cost of laying out a long paragraph, and
// Polish or any other Latin text reads the same without it. So the text area
// draws letters one by one until the text holds a character that wants
// shaping (a combining mark, a joiner, an emoji, a complex script); from then
// until the text is emptied or replaced, its font shapes as usual.

#include <QFont>
#include <QObject>
#include <QStringView>

class MemoBufor;
class QPlainTextEdit;

class CzcionkaMemo : public QObject {
  Q_OBJECT
 public:
  CzcionkaMemo(QPlainTextEdit* edit, MemoBufor& memo);

  // The font the settings give; the strategy is this object's.
  void Set(const QFont& font);
  bool Ksztaltuje() const { return ksztaltuj_; }

  // Whether any character of the text wants shaping to be drawn right.
  static bool NeedsKsztaltowanie(QStringView text);

 private:
  void Zmiana(int position, int removed, int added);
  void Apply();

  QPlainTextEdit* edit_;
  MemoBufor& memo_;
  QFont font_;
  bool ksztaltuj_ = false;
};
