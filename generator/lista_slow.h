#pragma once
// The scratch word list: the entries of the list file loaded last.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klatwomat {

enum class Adresat;

// Every word-list category the generator draws from.
inline constexpr std::string_view kKategorie[] = {
    "Przymiotnik_mianownik", "Rzeczownik_wolacz", "Masz", "Skad", "Imieslow",
    "Reczownik_dopelniacz", "Czasownik_rozkazujacy", "Przymiotnik_narzednik", "Reczownik_czym",
    "Cale_zdania", "Zrobie_ci", "Wygladasz", "Grozby", "Pytania", "Zycze_ci"};

// The list files of a category for an addressee. For a man or a woman whose
// category stands in "Neutrealne", each draw first picks half/half between
// that file and the addressee's own (the latter only when it exists);
// otherwise the one file serves every draw and must exist.
struct WyborListy {
  std::filesystem::path wymagany;
  std::optional<std::filesystem::path> dodatkowy;
  bool polowa = false;  // a draw of Random(2) picks the file
};
WyborListy PlikiKategorii(const std::filesystem::path& texty, std::string_view kategoria, Adresat adresat);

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
