// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What klatwomat-cli says about itself, as tables: --help is printed from
// them, and the build writes the manual pages and the shell completion from
// the same tables, so the three cannot disagree.

#include <span>
#include <string>
#include <string_view>

namespace klatwomat::cli {

// A command, option, variable, exit code or example with what it does.
// In a name, words in capitals stand for a value the user gives (N, NAZWA);
// a quoted text in a description is never broken across lines.
struct Pozycja {
  std::string_view nazwa;
  std::string_view opis;
};

// One program's help, section by section (UTF-8).
struct Pomoc {
  std::string_view program;
  std::string_view krotkiOpis;  // one line, after the name
  std::string_view skladnia;    // the arguments after the program's name
  std::span<const std::string_view> opis;
  std::span<const Pozycja> polecenia;
  std::span<const Pozycja> opcje;
  std::span<const std::string_view> pliki;
  std::span<const Pozycja> srodowisko;
  std::span<const Pozycja> kodyWyjscia;
  std::span<const Pozycja> przyklady;
};

const Pomoc& PomocCli();

// Shared with the desktop program's manual page: where the files are, and
// the variables that move them.
extern const std::span<const std::string_view> kPliki;
extern const std::span<const Pozycja> kZmienneKatalogow;

// What the completion offers. The effect names are exactly those that
// "efekt" accepts.
extern const std::span<const std::string_view> kAdresaci;
extern const std::span<const std::string_view> kEfekty;

// A description with the effect names put in where it says {EFEKTY}.
std::string ExpandOpis(std::string_view opis);

// The --help text: the sections of PomocCli() wrapped to 79 columns.
std::string Uzycie();

}  // namespace klatwomat::cli
