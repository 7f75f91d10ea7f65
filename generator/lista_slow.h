#pragma once
// The scratch word list: the entries of the list file loaded last.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace klatwomat {

// The path as Windows-1250 text, for messages.
std::string SciezkaCp1250(const std::filesystem::path& plik);

class ListaSlow {
 public:
  // Replaces the entries with those of the file. Throws BladGenerowania when
  // the file is missing or cannot be read; the list is then empty.
  void Wczytaj(const std::filesystem::path& plik);
  // Replaces the entries with the lines of the bytes.
  void UstawTekst(std::string bajty);
  void Wyczysc();

  // Every line, empty ones included; views into the loaded bytes.
  const std::vector<std::string_view>& Wpisy() const { return wpisy_; }
  bool MaNiepustyWpis() const { return maNiepusty_; }

 private:
  void Rozdziel();

  std::string bajty_;
  std::vector<std::string_view> wpisy_;
  bool maNiepusty_ = false;
};

}  // namespace klatwomat
