// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spelling of the word lists, checked against the system's Polish Hunspell
// dictionary (Debian: hunspell-pl). The dictionary is optional: without it
// the check reports itself unavailable and finds nothing.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Hunspell;

namespace klatwomat::cli {

class Pisownia {
 public:
  // Looks for pl_PL.aff and pl_PL.dic in the given folders, in order.
  explicit Pisownia(const std::vector<std::filesystem::path>& folderySlownikow = DomyslneFoldery());
  ~Pisownia();
  Pisownia(const Pisownia&) = delete;
  Pisownia& operator=(const Pisownia&) = delete;

  // $DICPATH (colon-separated), then the folders where Debian installs
  // Hunspell dictionaries.
  static std::vector<std::filesystem::path> DomyslneFoldery();

  bool Dostepna() const { return slownik_ != nullptr; }
  // The .dic file in use, for messages.
  const std::filesystem::path& Slownik() const { return plikDic_; }

  // Words of our own the dictionary does not hold (invented place names,
  // playful coinages): one per line, UTF-8 or Windows-1250.
  void AllowFromFile(std::string_view bajty);
  void Allow(std::string_view slowoUtf8);

  // The words of a UTF-8 text that the dictionary does not know, each once,
  // in the order they first appear. A word is a run of letters; digits,
  // punctuation, hyphens and apostrophes separate words, and one-letter words
  // are not checked.
  std::vector<std::string> NieznaneSlowa(std::string_view tekstUtf8) const;

 private:
  bool Zna(const std::string& slowoUtf8) const;

  std::unique_ptr<Hunspell> slownik_;
  std::filesystem::path plikDic_;
  std::string kodowanie_;  // the dictionary's own encoding, as iconv names it
  std::set<std::string> dozwolone_;
  mutable std::unordered_map<std::string, bool> sprawdzone_;  // each word asked of Hunspell once
};

}  // namespace klatwomat::cli
