// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/memo_bufor.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "qt/codepage.h"

namespace {

// Longer than any word, short enough that laying it out at words takes no
// noticeable time.
constexpr std::size_t kDlugiWyraz = 1000;

bool IsOdstep(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

QString DoWidgetu(const std::string& cp1250) { return ToQtLines(cp1250); }
std::string ZWidgetu(const QPlainTextEdit* edit) { return FromQtLines(edit->toPlainText()); }

}  // namespace

MemoBufor::MemoBufor(QPlainTextEdit* edit) : QObject(edit), edit_(edit), text_(ZWidgetu(edit)) {
  connect(edit_, &QPlainTextEdit::textChanged, this, &MemoBufor::WidgetChanged);
  KeepDaneOstatniegoAkapitu();
}

const std::string& MemoBufor::Text() const {
  if (stale_) {
    auto* self = const_cast<MemoBufor*>(this);
    self->Flush();
    text_ = ZWidgetu(edit_);
    stale_ = false;
    // The user's edit may have added or removed a long run anywhere.
    self->ciag_ = 0;
    self->dlugiWyraz_ = false;
    self->CountCiag(text_);
    self->SetLamanie();
  }
  return text_;
}

void MemoBufor::Append(std::string_view piece) {
  if (!stale_) text_.append(piece);
  pending_.append(piece);
  emit Zmiana();
}

void MemoBufor::Flush() {
  if (pending_.empty()) return;
  QScrollBar* bar = edit_->verticalScrollBar();
  const bool followEnd = bar->value() == bar->maximum();
  CountCiag(pending_);
  SetLamanie();  // before the insertion lays the long run out
  const QString piece = DoWidgetu(pending_);
  pending_.clear();
  KeepDaneOstatniegoAkapitu();  // before the layout that the insertion makes
  BezZmiany([&] {
    QTextCursor cursor(edit_->document());
    // Inside the edit block the cursor does not work out its x position,
    // which would lay out the whole last paragraph once more.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(piece);
    cursor.endEditBlock();
  });
  if (followEnd) bar->setValue(bar->maximum());
}

qsizetype MemoBufor::AkapitPoWyslaniu() const {
  return edit_->document()->lastBlock().length() + static_cast<qsizetype>(pending_.size());
}

void MemoBufor::CountCiag(std::string_view dodany) {
  for (char c : dodany) {
    ciag_ = IsOdstep(c) ? 0 : ciag_ + 1;
    if (ciag_ > kDlugiWyraz) dlugiWyraz_ = true;
  }
}

void MemoBufor::SetLamanie() {
  const QTextOption::WrapMode tryb =
      dlugiWyraz_ ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (edit_->wordWrapMode() != tryb) BezZmiany([&] { edit_->setWordWrapMode(tryb); });
}

void MemoBufor::Clear() {
  pending_.clear();
  text_.clear();
  stale_ = false;
  ++rewizja_;
  BezZmiany([&] { edit_->clear(); });
  // Only once the long run is gone: breaking it at words would take minutes.
  ciag_ = 0;
  dlugiWyraz_ = false;
  SetLamanie();
}

void MemoBufor::SetText(const std::string& text) {
  pending_.clear();
  ciag_ = 0;
  dlugiWyraz_ = false;
  CountCiag(text);
  if (dlugiWyraz_) SetLamanie();         // before the new text is laid out
  ++rewizja_;                            // also counted by WidgetChanged, unless the widget saw no change
  edit_->setPlainText(DoWidgetu(text));  // emits Zmiana through WidgetChanged
  SetLamanie();                          // after the old text is gone
}

void MemoBufor::WidgetChanged() {
  if (own_) return;
  KeepDaneOstatniegoAkapitu();
  stale_ = true;
  ++rewizja_;
  emit Zmiana();
}

// Only one paragraph at a time, so that the data kept stays the size of the
// last paragraph however many the text has had.
void MemoBufor::KeepDaneOstatniegoAkapitu() {
  const QTextBlock ostatni = edit_->document()->lastBlock();
  if (QTextLayout* poprzedni = zDanymi_.block().layout(); poprzedni && poprzedni != ostatni.layout())
    poprzedni->setCacheEnabled(false);
  ostatni.layout()->setCacheEnabled(true);
  zDanymi_ = QTextCursor(ostatni);
}
