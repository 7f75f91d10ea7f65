// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How integers, flags, colours and font styles are written as text in the
// settings file, and read back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/holders.h"

namespace klatwomat {

// "0x"/"0X" + hex when longer than two characters; else an optional sign and
// either decimal digits or "$" + hex. Nothing for any other text or a value
// that does not fit in 32 bits.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// A name of the colour table in any letter case, else an integer; nothing
// when the text is neither.
std::optional<Colour> ParseColour(std::string_view text);

// The table's name ("clBlack", "clWindow"), else "$" + eight upper-case hex
// digits.
std::string ColourText(Colour colour);

// The warning about a value that its form cannot read (Windows-1250):
// „Ustawienia.ini”, [section] key: nieprawidłowa wartość „value” — użyto
// domyślnej. (or, where the value keeps what was selected, "pozostawiono
// poprzedni wybór").
std::string BadValueWarning(std::string_view file, std::string_view section, std::string_view key,
                            std::string_view value, bool keptSelection = false);

}  // namespace klatwomat
