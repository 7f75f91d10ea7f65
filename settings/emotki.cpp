// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/emotki.h"

#include <algorithm>

#include "common/text.h"

namespace klatwomat {

std::vector<std::string> ParseEmotki(std::string_view bytes) {
  std::vector<std::string> items;
  for (std::string_view line : SplitLines(bytes)) {
    items.emplace_back(line);
    // Only the NUL bytes are dropped; the rest of the line stays in the item.
    std::erase(items.back(), '\0');
  }
  return items;
}

std::string FormatEmotki(const std::vector<std::string>& items) {
  std::string bytes;
  // Each item is a copy, so blanking its breaks leaves the caller's list unchanged; an empty list
  // gives empty text.
  for (std::string item : items) {
    std::replace_if(
        item.begin(), item.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    bytes += item + "\r\n";
  }
  return bytes;
}

}  // namespace klatwomat
