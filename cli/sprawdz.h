#pragma once
#include <filesystem>
#include <ostream>

namespace klatwomat::cli {

// Checks the word-list folder for the three addressees. Prints one line in
// Polish (UTF-8) per finding; returns 1 when a generation could fail, else 0.
int Sprawdz(const std::filesystem::path& texty, std::ostream& out);

}  // namespace klatwomat::cli
