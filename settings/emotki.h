// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The emoticon file "Emotki.txt": one item per line.

#include <string>
#include <string_view>
#include <vector>

namespace klatwomat {

// Lines end at CR LF, a lone LF or a lone CR; a break at the very end adds
// no item. Items are taken as they stand, without their NUL bytes (an item
// after a NUL is not lost).
std::vector<std::string> ParseEmotki(std::string_view bytes);

// Every item followed by CR LF. A CR, LF or NUL inside an item is written as
// a blank, so that every item comes back as one.
std::string FormatEmotki(const std::vector<std::string>& items);

}  // namespace klatwomat
