// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program finds its files, for the window and the command line
// alike.
//
// A copy that carries its word lists beside the executable (the build folder,
// a copy unpacked anywhere) keeps its settings beside itself too, as long as
// it may write there. An installed program (<prefix>/bin with its lists in
// <prefix>/share/klatwomat), or a copy in a folder it cannot write, keeps
// them in $XDG_CONFIG_HOME/klatwomat (~/.config/klatwomat). A user's own word
// lists in $XDG_DATA_HOME/klatwomat/Texty (~/.local/share/klatwomat/Texty)
// take the place of the shipped files of the same name.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace klatwomat {

struct Katalogi {
  std::filesystem::path program;      // the executable's folder
  std::filesystem::path dane;         // holds Texty and sound.wav
  std::filesystem::path ustawienia;   // holds Ustawienia.ini and Emotki.txt; made at the first save
  std::filesystem::path wlasneListy;  // the user's own Texty; empty when it is the shipped one
};

// An environment variable's value; nullopt when unset.
using Srodowisko = std::function<std::optional<std::string>(const char* nazwa)>;
std::optional<std::string> ZmiennaSrodowiska(const char* nazwa);

// program: the executable's folder.
Katalogi FindKatalogi(const std::filesystem::path& program, const Srodowisko& srodowisko = ZmiennaSrodowiska);

// The running executable's folder; the current folder when it cannot be told.
std::filesystem::path KatalogPlikuWykonywalnego();

// True when the process may create files in the folder (a read-only
// filesystem says no even to root).
bool IsWritable(const std::filesystem::path& katalog);

}  // namespace klatwomat
