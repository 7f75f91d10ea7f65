// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/czcionka_memo.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "app/memo_bufor.h"

namespace {

// Latin letters with their accents, spacing accents, punctuation, the euro
// and the trade mark: every character of Windows-1250 and of Polish text.
bool IsBezKsztaltow(char16_t c) {
  if (c < 0x0300) return true;
  if (c >= 0x2000 && c <= 0x206F) return c != 0x200C && c != 0x200D;  // but the joiners
  return c == 0x20AC || c == 0x2122;
}

}  // namespace

CzcionkaMemo::CzcionkaMemo(QPlainTextEdit* edit, MemoBufor& memo)
    : QObject(edit), edit_(edit), memo_(memo), font_(edit->font()) {
  connect(edit_->document(), &QTextDocument::contentsChange, this, &CzcionkaMemo::Zmiana);
  ksztaltuj_ = NeedsKsztaltowanie(edit_->toPlainText());
  Apply();
}

void CzcionkaMemo::Set(const QFont& font) {
  font_ = font;
  Apply();
}

bool CzcionkaMemo::NeedsKsztaltowanie(QStringView text) {
  for (QChar c : text)
    if (!IsBezKsztaltow(c.unicode())) return true;
  return false;
}

// Only the characters that came in are looked at, unless they are the whole
// text; an empty text starts again without shaping.
void CzcionkaMemo::Zmiana(int position, int /*removed*/, int added) {
  QTextDocument* document = edit_->document();
  const bool calyTekst = position == 0 && added >= document->characterCount() - 1;
  bool ksztaltuj = ksztaltuj_;
  if (document->isEmpty()) {
    ksztaltuj = false;
  } else if ((calyTekst || !ksztaltuj) && added > 0) {
    QTextCursor nowe(document);
    nowe.setPosition(position);
    nowe.setPosition(std::min(position + added, document->characterCount() - 1), QTextCursor::KeepAnchor);
    ksztaltuj = NeedsKsztaltowanie(nowe.selectedText());
  }
  if (ksztaltuj == ksztaltuj_) return;
  ksztaltuj_ = ksztaltuj;
  // Not inside the document's own change: the font comes a moment later.
  QMetaObject::invokeMethod(this, &CzcionkaMemo::Apply, Qt::QueuedConnection);
}

void CzcionkaMemo::Apply() {
  QFont font = font_;
  font.setStyleStrategy(ksztaltuj_ ? QFont::PreferDefault : QFont::PreferNoShaping);
  if (edit_->font() != font) memo_.BezZmiany([&] { edit_->setFont(font); });
}
