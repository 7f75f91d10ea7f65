// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five text effects: pure functions over Windows-1250 text. A character
// without a Windows-1250 form (an escape, see common/codepage.h) counts as one
// character and comes out as it went in, apart from its case.

#include <string>
#include <string_view>

namespace klatwomat {

inline constexpr std::string_view kWszystkieNaWielkie = "Wszystkie na wielkie";
inline constexpr std::string_view kWszystkieNaMale =
    "Wszystkie na ma\xB3"
    "e";  // "małe"
inline constexpr std::string_view kFalaDmDm = "DmDm";
inline constexpr std::string_view kFalaMdMd = "mDmD";
inline constexpr std::string_view kFalaLosowo = "Losowo";

// "Wszystkie na wielkie" or "Wszystkie na małe"; any other name changes nothing.
std::string EfektWielkoscLiter(std::string text, std::string_view nazwa);

// Upper-cases the first character and every character two places after
// ".", "!" or "?".
std::string EfektPierwszeNaWielkie(std::string text);

// "DmDm", "mDmD" or "Losowo" (one draw of Random(2) per character).
std::string EfektFala(std::string text, std::string_view typ);

std::string EfektJezykBlogowy(std::string text);

std::string EfektUsunPLlitery(std::string text);

}  // namespace klatwomat
