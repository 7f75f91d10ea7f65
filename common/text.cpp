// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text.h"

namespace klatwomat {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    // A CR directly followed by an LF is one two-byte break; "a\r\rb" gives "a", "" and "b", and
    // "a\n" gives only "a".
    const std::size_t breakLength = text.substr(end, 2) == "\r\n" ? 2 : 1;
    text.remove_prefix(end + breakLength);
  }
  return lines;
}

}  // namespace klatwomat
