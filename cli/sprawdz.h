// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <ostream>
#include <vector>

#include "cli/pisownia.h"
#include "generator/lista_slow.h"

namespace klatwomat::cli {

// The words of our own that the spelling check accepts, one per line, in a
// file beside the lists' folders (the shipped ones and the user's own).
inline constexpr char kSlowaDozwolone[] = "Slowa_dozwolone.txt";

// Checks the word lists the program would use for the three addressees: the
// shipped ones and the user's own that take their place; files, entries and
// their spelling (with the first Polish Hunspell dictionary found in
// folderySlownikow). Prints which lists are the user's own, and one line in
// Polish (UTF-8) per finding; returns 1 when a generation could fail, else 0.
int Sprawdz(const ZrodlaList& listy, std::ostream& out,
            const std::vector<std::filesystem::path>& folderySlownikow = Pisownia::DomyslneFoldery());

}  // namespace klatwomat::cli
