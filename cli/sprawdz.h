#pragma once
#include <filesystem>
#include <ostream>
#include <vector>

#include "cli/pisownia.h"

namespace klatwomat::cli {

// The words of our own that the spelling check accepts, one per line, in a
// file beside the lists' folders.
inline constexpr char kSlowaDozwolone[] = "Slowa_dozwolone.txt";

// Checks the word-list folder for the three addressees: files, entries and
// their spelling (with the first Polish Hunspell dictionary found in
// folderySlownikow). Prints one line in Polish (UTF-8) per finding; returns 1
// when a generation could fail, else 0.
int Sprawdz(const std::filesystem::path& texty, std::ostream& out,
            const std::vector<std::filesystem::path>& folderySlownikow = Pisownia::DomyslneFoldery());

}  // namespace klatwomat::cli
