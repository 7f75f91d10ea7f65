// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small operations on byte strings that several folders need.

#include <string_view>
#include <vector>

namespace klatwomat {

// A blank or a control character: what a typed or listed entry loses at both
// ends.
inline bool IsWhite(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The text without the bytes at either end for which isBlank holds.
template <typename Predicate>
std::string_view TrimIf(std::string_view text, Predicate isBlank) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The text without blanks and control characters at either end.
inline std::string_view Trim(std::string_view text) { return TrimIf(text, IsWhite); }

// The lines of a text: CR LF, a lone LF and a lone CR each end a line; a
// break at the very end adds no line. Views into the text.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace klatwomat
