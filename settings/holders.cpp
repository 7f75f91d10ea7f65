// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/holders.h"

#include <algorithm>
#include <charconv>

#include "settings/rules.h"

namespace klatwomat {

void PlainFlag::SetChecked(bool checked) {
  // Siblings are cleared through their field, not SetChecked, so no further clearing follows;
  // unchecking touches no other member, so a group can end with none checked.
  checked_ = checked;
  if (checked)
    for (PlainFlag* sibling : siblings_) sibling->checked_ = false;
}

void PlainFlag::Group(std::vector<PlainFlag*> members) {
  for (PlainFlag* member : members) {
    // Each member's sibling list is rebuilt, so a flag grouped twice belongs only to its last
    // group.
    member->siblings_.clear();
    for (PlainFlag* other : members)
      if (other != member) member->siblings_.push_back(other);
  }
}

void PlainCaseFlag::SetChecked(bool checked) {
  checked_ = checked;
  // The references bind to the upper-case and lower-case boxes whichever one this is, and the box
  // just set is passed on as the one that changed.
  PlainCaseFlag& wielkie = wielkie_ ? *this : other_;
  PlainCaseFlag& male = wielkie_ ? other_ : *this;
  CaseEffects settled =
      SettleCaseEffects({wielkie.checked_, male.checked_}, wielkie_ ? CaseEffect::Wielkie : CaseEffect::Male);
  wielkie.checked_ = settled.wielkie;
  male.checked_ = settled.male;
}

// For example, 7 becomes 5 and -1 becomes 0.
void PlainTrackBar::SetPosition(int position) { position_ = std::clamp(position, kMin, kMax); }

int SpinTextValue(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // Blanks around the digits are not shown as anything, so they count for nothing.
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (first != last && blank(*first)) ++first;
  while (first != last && blank(last[-1])) --last;
  // from_chars takes no leading '+', so it is skipped here: " +12 " gives 12, while "12a", "", "-"
  // or a number beyond int gives 1.
  if (first != last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return 1;
  return value;
}

int PlainSpinEdit::Value() const { return SpinTextValue(text_); }

// The value is stored as text after clamping, so SetValue(5000) leaves "1000"; Value does not
// clamp a text given through SetText.
void PlainSpinEdit::SetValue(int value) { text_ = std::to_string(std::clamp(value, kMin, kMax)); }

void PlainComboBox::SetItemIndex(int index) {
  // Any index outside the items, or any index at all when there are none, becomes -1, and Text is
  // then empty.
  index_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
}

std::vector<std::string> PoEscItems() {
  // Each item is Windows-1250 bytes; a literal ends right after a hex escape so that the letter
  // after it is not read as part of the escape.
  return {
      "nic nie r\xF3"
      "b",
      "minimalizuj program",
      "wy\xB3\xB9"
      "cz program"};
}

}  // namespace klatwomat
