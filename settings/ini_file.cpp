// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_file.h"

#include <algorithm>

#include "common/text.h"

namespace klatwomat {
namespace {

// A blank here is a space, a tab or a CR; a CR counts so that a CR left beside the text is trimmed
// like a space.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Only blanks, tabs and CRs: the file keeps other control characters.
std::string_view TrimBlanks(std::string_view text) { return TrimIf(text, IsBlank); }

// The name of a section line "[name]", or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  // Anything after the first ']' is ignored, so "[ Opcje ] ;note" names the section "Opcje", and
  // "[]" names one with an empty name.
  std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return TrimBlanks(line.substr(1, close - 1));
}

// Both views point into the line's text and are valid only while that line lives unchanged.
struct Entry {
  std::string_view key, value;
};

// Splits at the first '=' only, so a value may itself hold '=': "a = b=c" gives key "a" and value
// "b=c". A line without '=' is no entry.
std::optional<Entry> EntryOf(std::string_view line) {
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Entry{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

// Each CR and each LF becomes one blank, so "a\r\nb" becomes "a  b" with two blanks.
std::string OneLine(std::string_view value) {
  std::string text(value);
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

// One pair of quotes goes only when both ends hold the same quote character: "'x'" gives x, while
// "'x\"" and a lone quote stay as they are. The cut to kMaxValue characters comes after unquoting.
std::string Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value.substr(0, IniFile::kMaxValue));
}

}  // namespace

// Only A to Z fold to lower case, so the bytes of non-ASCII letters must match exactly; names of
// different lengths never match.
bool SameAsciiName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

IniFile::IniFile(std::string_view bytes) {
  for (std::string_view line : SplitLines(bytes)) {
    // The line's break is what follows its text: CR LF, LF, CR, or nothing
    // at the very end.
    std::string_view rest = bytes.substr(static_cast<std::size_t>(line.data() + line.size() - bytes.data()));
    // Example: for the bytes "a\r\nb", the rest after "a" is "\r\nb", so its break is two bytes;
    // the rest after "b" is empty, so "b" has no break.
    std::size_t breakLength = rest.starts_with("\r\n") ? 2 : rest.empty() ? 0 : 1;
    lines_.push_back({std::string(line), std::string(rest.substr(0, breakLength))});
  }
  // The first line that has a break sets the break for new lines; if no line has one, the CR LF
  // default stays.
  for (const Line& line : lines_)
    if (!line.end.empty()) {
      newline_ = line.end;
      break;
    }
}

// Only the first section whose name matches is searched, and the search stops at the next section
// line, so a later section of the same name is never read. The result has a section but no key
// when the section exists without the key, and is empty when no section matches; lines before the
// first section are skipped.
std::optional<IniFile::Found> IniFile::Find(std::string_view section, std::string_view key) const {
  std::optional<Found> found;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::optional<std::string_view> name = SectionName(lines_[i].text);
    if (name) {
      if (found) break;  // the first matching section ends here
      if (SameAsciiName(*name, section)) found = Found{i, std::nullopt};
      continue;
    }
    if (!found) continue;
    std::optional<Entry> entry = EntryOf(lines_[i].text);
    if (entry && SameAsciiName(entry->key, key)) {
      found->key = i;
      break;
    }
  }
  return found;
}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
  std::optional<Found> found = Find(section, key);
  if (!found || !found->key) return std::nullopt;
  // Find returns a key line only when EntryOf found an '=' in it, so the entry here is never
  // empty.
  return Unquote(EntryOf(lines_[*found->key].text)->value);
}

// The fallback is used only when the key is missing; a key with an empty value gives an empty
// string.
std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  return Read(section, key).value_or(std::string(fallback));
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  std::string entry = std::string(key) + "=" + OneLine(value);
  std::optional<Found> found = Find(section, key);
  if (found && found->key) {
    std::string& text = lines_[*found->key].text;
    // Everything up to and including the first '=' is kept, so the key keeps its own case and
    // blanks: "Name = old" becomes "Name =new".
    text = text.substr(0, text.find('=') + 1) + OneLine(value);
    return;
  }
  if (found) {
    // After the section's last line that is not blank, so that blank lines
    // before the next section stay where they are.
    std::size_t last = found->section;
    // The scan ends at the next section line or at the end of the file. Example: for "[A]", "a=1",
    // "", "[B]", last is the "a=1" line, and the new entry goes before the blank line.
    for (std::size_t i = found->section + 1; i < lines_.size() && !SectionName(lines_[i].text); ++i)
      if (!TrimBlanks(lines_[i].text).empty()) last = i;
    Insert(last + 1, std::move(entry));
    return;
  }
  bool blankBefore =
      std::any_of(lines_.begin(), lines_.end(), [](const Line& line) { return !TrimBlanks(line.text).empty(); });
  // When the file already has text and its last line is not blank, one empty line is added to set
  // the new section apart; an empty or all-blank file gets none. lines_ is never empty here,
  // because any_of found a line.
  if (blankBefore && !TrimBlanks(lines_.back().text).empty()) Insert(lines_.size(), "");
  Insert(lines_.size(), "[" + std::string(section) + "]");
  Insert(lines_.size(), std::move(entry));
}

// Every new line ends with newline_, so after any insert the file's last line has a break, even
// when it had none when read.
void IniFile::Insert(std::size_t at, std::string text) {
  // A line without a break gets one before anything follows it.
  if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = newline_;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), newline_});
}

// Each line is written back with the break it was read with.
std::string IniFile::Bytes() const {
  std::string bytes;
  for (const Line& line : lines_) bytes += line.text + line.end;
  return bytes;
}

}  // namespace klatwomat
