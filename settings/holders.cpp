#include "settings/holders.h"

#include <algorithm>
#include <charconv>

namespace klatwomat {

void PlainFlag::SetChecked(bool checked) {
  checked_ = checked;
  if (checked)
    for (PlainFlag* sibling : siblings_) sibling->checked_ = false;
}

void PlainFlag::Group(std::vector<PlainFlag*> members) {
  for (PlainFlag* member : members) {
    member->siblings_.clear();
    for (PlainFlag* other : members)
      if (other != member) member->siblings_.push_back(other);
  }
}

void PlainTrackBar::SetPosition(int position) {
  position_ = std::clamp(position, kMin, kMax);
}

int SpinTextValue(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return 1;
  return value;
}

int PlainSpinEdit::Value() const { return SpinTextValue(text_); }

void PlainSpinEdit::SetValue(int value) {
  text_ = std::to_string(std::clamp(value, kMin, kMax));
}

void PlainComboBox::SetItemIndex(int index) {
  index_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
}

std::vector<std::string> PoEscItems() {
  return {"nic nie r\xF3" "b", "minimalizuj program", "wy\xB3\xB9" "cz program"};
}

PlainMainWindowSettings::PlainMainWindowSettings() {
  PlainFlag::Group({&mezczyzna_, &kobieta_, &grupa_});
  PlainFlag::Group({&imie_, &bezImienia_});
}

PlainGenerationOptions::PlainGenerationOptions() {
  PlainFlag::Group({&dmDm_, &mDmD_, &falaLosowo_});
  PlainFlag::Group({&tyle_, &losowo_});
  // The two case effects exclude each other like the window's check boxes.
  PlainFlag::Group({&wielkie_, &male_});
}

PlainProgramSettings::PlainProgramSettings(std::string defaultSound)
    : poEsc_(PoEscItems(), 0), lokalizacjaDzwieku_(std::move(defaultSound)) {}

}  // namespace klatwomat
