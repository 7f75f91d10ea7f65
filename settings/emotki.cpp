#include "settings/emotki.h"

#include <algorithm>

namespace klatwomat {

std::vector<std::string> ParseEmotki(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> items;
  while (!bytes.empty()) {
    std::size_t end = bytes.find_first_of("\r\n");
    items.emplace_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    std::size_t breakLength = bytes.substr(end, 2) == "\r\n" ? 2 : 1;
    bytes.remove_prefix(end + breakLength);
  }
  return items;
}

std::string FormatEmotki(const std::vector<std::string>& items) {
  std::string bytes;
  for (std::string item : items) {
    std::replace_if(item.begin(), item.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    bytes += item + "\r\n";
  }
  return bytes;
}

}  // namespace klatwomat
