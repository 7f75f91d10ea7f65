// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An INI file held as its lines, read and edited the way the private profile
// functions of Windows do it: sections and keys match without regard to ASCII
// case, values are trimmed and lose one pair of enclosing quotes, and writing
// changes one line or adds one, never touching any other line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klatwomat {

// Names compared as the file compares them: ASCII letters without regard to
// case, every other byte exactly.
bool SameAsciiName(std::string_view a, std::string_view b);

class IniFile {
 public:
  // At most this many characters of a value are read.
  static constexpr std::size_t kMaxValue = 2047;

  IniFile() = default;
  // Lines end at CR LF, at a lone LF or at a lone CR (files saved on any
  // system read alike).
  explicit IniFile(std::string_view bytes);

  // The value of the first matching key in the first matching section, or
  // nothing when the file, section or key is missing.
  std::optional<std::string> Read(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;

  // Replaces the value where the key stands, else adds the key at the end of
  // its section, else adds the section at the end of the file. A CR or LF in
  // the value becomes a blank, so a value is always one line.
  void Write(std::string_view section, std::string_view key, std::string_view value);

  // The whole file; every line keeps the line end it was read with, and new
  // lines end as the file's first line does (CR LF in a new file).
  std::string Bytes() const;

 private:
  struct Line {
    std::string text;
    std::string end;  // "\r\n", "\n", "\r", or "" for a last line without a break
  };
  struct Found {
    std::size_t section = 0;  // index of the section line
    std::optional<std::size_t> key;
  };
  std::optional<Found> Find(std::string_view section, std::string_view key) const;
  void Insert(std::size_t at, std::string text);

  std::vector<Line> lines_;
  std::string newline_ = "\r\n";
};

}  // namespace klatwomat
