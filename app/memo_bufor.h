// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's text area as the generators' buffer.
//
// The generators append small pieces and read the whole text many times per
// sentence. Inserting into a QPlainTextEdit costs a layout of the whole
// paragraph it lands in (tens of ms for a 200 KB paragraph), and converting
// the widget's text per read would cost as much again. So the buffer keeps a
// Windows-1250 copy of the text in step with the widget, and the widget gets
// the appended pieces in batches (Flush). The owner flushes before the user
// can touch the text and at the end of every command.
//
// Qt also frees a paragraph's character data (some 34 bytes a character)
// after every layout and builds it again for every paint of the caret in it:
// for a 1 MB paragraph that is more than a layout's worth, at every blink.
// The last paragraph, where the pieces go, keeps its data instead.
//
// Qt lays out a word that has no place to break (a list entry of a million
// letters) in time that grows with the square of its length: minutes for a
// megabyte. While the text holds such a word, the widget breaks lines at any
// character instead, which costs time in step with the length; the text
// itself is not changed.

#include <QObject>
#include <QTextCursor>
#include <string>
#include <string_view>

#include "generator/generator.h"

class QPlainTextEdit;

class MemoBufor : public QObject, public klatwomat::Memo {
  Q_OBJECT
 public:
  explicit MemoBufor(QPlainTextEdit* edit);

  // The whole text, Windows-1250 with CR LF line breaks. Characters typed or
  // pasted that have no Windows-1250 form read as escapes (common/codepage.h).
  const std::string& Text() const override;
  // Appends at the end of the text (not yet in the widget) and emits Zmiana.
  void Append(std::string_view piece) override;
  // Goes up at every change of the text other than Append: whatever the user
  // or other code does in the widget, Clear and SetText.
  std::uint64_t Rewizja() const override { return rewizja_; }

  // Puts the pieces appended since the last flush into the widget, in one
  // edit block at the end of the text, whatever the caret.
  void Flush();
  bool HasZaleglosci() const { return !pending_.empty(); }
  // Characters in the widget's last paragraph once Flush has run (counting
  // the whole of what is pending), which Qt lays out again at Flush.
  qsizetype AkapitPoWyslaniu() const;

  // Empties the text without emitting Zmiana.
  void Clear();
  // Replaces the whole text; emits Zmiana.
  void SetText(const std::string& text);

  // Changes the widget without counting as a change of the text (font).
  template <typename F>
  void BezZmiany(F&& f) {
    const bool before = own_;
    own_ = true;
    f();
    own_ = before;
  }

 signals:
  // After every change of the text: each appended piece, and every change
  // made in the widget by the user or by other code. Not after Clear().
  void Zmiana();

 private:
  void WidgetChanged();
  void KeepDaneOstatniegoAkapitu();
  // Follows the longest run without a blank at the end of the text, and
  // breaks lines anywhere once a run is too long for breaking at words.
  void CountCiag(std::string_view dodany);
  void SetLamanie();

  QPlainTextEdit* edit_;
  mutable std::string text_;
  mutable bool stale_ = false;  // the widget changed; text_ must be read again
  std::string pending_;         // appended, not yet in the widget
  bool own_ = false;            // the change in progress is ours
  std::uint64_t rewizja_ = 0;
  QTextCursor zDanymi_;      // in the paragraph that keeps its layout data
  std::size_t ciag_ = 0;     // bytes without a blank at the end of the text
  bool dlugiWyraz_ = false;  // the text holds a run without a blank too long to break at words
};
