// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the readers of the settings file and the emoticon file.
// The first input byte picks a section and key to write; the rest is a file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/emotki.h"
#include "settings/ini_file.h"
#include "settings/value_forms.h"

namespace {

using namespace klatwomat;

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr std::string_view kSections[] = {"Ustawienia programu", "USTAWIENIA PROGRAMU", "Adresat", "Widok", ""};
constexpr std::string_view kKeys[] = {"PoNacisnieciuESC", "ponacisnieciuesc", "imie", "kolor", "x"};

// Lines of the old file must all still be there, in order, with their bytes.
bool KeepsEveryLine(std::string_view before, std::string_view after) {
  std::size_t at = 0;
  while (!before.empty()) {
    std::size_t end = before.find_first_of("\r\n");  // a line ends at CR LF, LF or CR
    std::string_view line = before.substr(0, end == std::string_view::npos ? before.size() : end);
    std::size_t found = after.find(line, at);
    if (found == std::string_view::npos) return false;
    at = found + line.size();
    if (end == std::string_view::npos) break;
    before.remove_prefix(end + (before.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  return true;
}

void FuzzIni(std::uint8_t pick, std::string_view bytes) {
  IniFile ini(bytes);
  Check(ini.Bytes() == bytes);

  std::string_view section = kSections[pick % 5];
  std::string_view key = kKeys[(pick / 5) % 5];
  std::optional<std::string> old = ini.Read(section, key);
  if (old) {
    Check(old->size() <= IniFile::kMaxValue);
    std::optional<Colour> colour = ParseColour(*old);
    if (colour) Check(ParseColour(ColourText(*colour)) == colour);
    ParseInteger(*old);
  }
  std::optional<std::string> other = ini.Read("Opcje generowania", "Fala");

  // A value with line breaks in it stays one line; a plain one reads back.
  std::string value = "v" + std::to_string(pick) + (pick % 2 ? "\r\n[Opcje generowania]\nFala=9" : "");
  ini.Write(section, key, value);
  std::string written = ini.Bytes();
  IniFile again(written);
  Check(again.Bytes() == written);
  std::optional<std::string> read = again.Read(section, key);
  Check(read.has_value());
  if (pick % 2 == 0) Check(*read == value);
  Check(again.Read("Opcje generowania", "Fala") == other);
  // A key that was there changes its own line only; a new key adds lines.
  if (old)
    Check(std::count(written.begin(), written.end(), '\n') == std::count(bytes.begin(), bytes.end(), '\n'));
  else
    Check(KeepsEveryLine(bytes, written));
}

void FuzzEmotki(std::string_view bytes) {
  std::vector<std::string> items = ParseEmotki(bytes);
  for (const std::string& item : items) Check(item.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
  Check(ParseEmotki(FormatEmotki(items)) == items);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  FuzzIni(data[0], bytes);
  FuzzEmotki(bytes);
  return 0;
}
