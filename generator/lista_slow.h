#pragma once
// The scratch word list: the entries of the list file loaded last.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/file_text.h"
#include "generator/obecnosc.h"

namespace klatwomat {

enum class Adresat { Mezczyzna, Kobieta, Grupa };

// A failed draw: a list file that is missing, unreadable or has no entry.
// what() is a Windows-1250 message in Polish that names the file.
class BladGenerowania : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every word-list category the generator draws from.
inline constexpr std::string_view kKategorie[] = {"Przymiotnik_mianownik",
                                                  "Rzeczownik_wolacz",
                                                  "Masz",
                                                  "Skad",
                                                  "Imieslow",
                                                  "Reczownik_dopelniacz",
                                                  "Czasownik_rozkazujacy",
                                                  "Przymiotnik_narzednik",
                                                  "Reczownik_czym",
                                                  "Cale_zdania",
                                                  "Zrobie_ci",
                                                  "Wygladasz",
                                                  "Grozby",
                                                  "Pytania",
                                                  "Zycze_ci"};

// The word lists the program reads: the shipped Texty folder, and the user's
// own folder of the same shape whose files take the place of the shipped
// files of the same name. The rules below see the two as one folder.
struct ZrodlaList {
  ZrodlaList(std::filesystem::path texty, std::filesystem::path wlasne = {})
      : texty(std::move(texty)), wlasne(std::move(wlasne)) {}
  std::filesystem::path texty;
  std::filesystem::path wlasne;  // empty: none

  // <folder>/<nazwa>: the user's own file when it exists, else the shipped one.
  std::filesystem::path Plik(std::string_view folder, const std::string& nazwa) const;
  // The file is one of the user's own.
  bool Wlasny(const std::filesystem::path& plik) const;
};

// The file one draw of a category reads for an addressee; the one rule that
// generation and the check of the lists share. A group reads "Grupa", but
// "Neutrealne" for the two categories it shares with everyone. A man or a
// woman reads the addressee's own folder ("Meskie", "Zenskie") when the
// category has no file in "Neutrealne"; else, when polowa() says so (a draw
// of Random(2) == 1), the own file if it exists, and otherwise the file in
// "Neutrealne". istnieje(file) is asked only when the choice comes to that
// file, polowa() only when it decides.
template <class Istnieje, class Polowa>
std::filesystem::path PlikKategorii(const ZrodlaList& listy, std::string_view kategoria, Adresat adresat,
                                    Istnieje istnieje, Polowa polowa) {
  const std::string nazwa = std::string(kategoria) + ".txt";
  if (adresat == Adresat::Grupa) {
    const bool wspolna = kategoria == "Skad" || kategoria == "Reczownik_dopelniacz";
    return listy.Plik(wspolna ? "Neutrealne" : "Grupa", nazwa);
  }
  const char* folderAdresata = adresat == Adresat::Kobieta ? "Zenskie" : "Meskie";
  std::filesystem::path neutralny = listy.Plik("Neutrealne", nazwa);
  if (!istnieje(neutralny)) return listy.Plik(folderAdresata, nazwa);
  if (polowa()) {
    std::filesystem::path wlasny = listy.Plik(folderAdresata, nazwa);
    if (istnieje(wlasny)) return wlasny;
  }
  return neutralny;
}

// Every file a category may read for an addressee: the one that serves the
// draws, and the addressee's own when draws pick half/half between the two.
struct WyborListy {
  std::filesystem::path wymagany;
  std::optional<std::filesystem::path> dodatkowy;
  bool polowa = false;  // a draw of Random(2) picks the file
};
WyborListy PlikiKategorii(const ZrodlaList& listy, std::string_view kategoria, Adresat adresat);

// Whether a file is missing: its name is not there. A name that cannot be
// looked at (a symbolic-link loop, no permission) is there, and reading it
// says why.
bool BrakPliku(const std::filesystem::path& plik);

// The path as Windows-1250 text, for messages.
std::string SciezkaCp1250(const std::filesystem::path& plik);

// The bytes of a list file, or nothing with the reason in Polish (UTF-8, no
// full stop) in powod. The one reading of a list that generation and the
// check of the lists share: a folder, pipe or device is refused unread.
std::optional<std::string> CzytajPlikListy(const std::filesystem::path& plik, std::string& powod);

class ListaSlow {
 public:
  ListaSlow() = default;
  explicit ListaSlow(const std::filesystem::path& plik) { Wczytaj(plik); }
  // The entries are views into the object's own bytes.
  ListaSlow(const ListaSlow&) = delete;
  ListaSlow& operator=(const ListaSlow&) = delete;

  // Replaces the entries with those of the file. Throws BladGenerowania when
  // the file is missing or cannot be read; the list is then empty.
  void Wczytaj(const std::filesystem::path& plik);
  // Replaces the entries with the lines of the bytes. Either way the bytes
  // are UTF-8 or Windows-1250 (common/file_text.h); the entries are core text.
  void UstawTekst(std::string bajty);
  void Wyczysc();

  // Every line, empty ones included; views into the loaded bytes.
  const std::vector<std::string_view>& Wpisy() const { return wpisy_; }
  bool MaNiepustyWpis() const { return maNiepusty_; }
  // The encoding the last file was read in.
  FileEncoding Kodowanie() const { return kodowanie_; }

 private:
  void Rozdziel();

  std::string bajty_;
  std::vector<std::string_view> wpisy_;
  bool maNiepusty_ = false;
  FileEncoding kodowanie_ = FileEncoding::Windows1250;
};

// What a stat of a list file tells: whether it is there, and what identifies
// its content (device, inode, size, modification and status-change times).
struct StanPliku {
  bool istnieje = false;
  bool zwykly = false;
  std::uint64_t urzadzenie = 0, wezel = 0, rozmiar = 0;
  std::int64_t zmiana = 0, zmianaStanu = 0;  // ns since the epoch
  bool operator==(const StanPliku&) const = default;
};
StanPliku ZbadajPlik(const std::filesystem::path& plik);

// A list file as read, with what the no-repeat rule has found of its entries
// in the text.
struct WczytanaLista {
  explicit WczytanaLista(const std::filesystem::path& plik) : lista(plik), obecnosc(lista.Wpisy()) {}
  ListaSlow lista;
  ObecnoscWpisow obecnosc;
};

// The list files read so far. A file is read again only when its stat differs
// from the one taken before it was last read, or when that read came within
// two seconds of its modification time: a rewrite of the same size within one
// tick of a coarse file clock (two seconds on FAT) would not show in the stat.
class PamiecList {
 public:
  // The list in the file whose stat `stan` was just taken. Throws
  // BladGenerowania as ListaSlow::Wczytaj; a file that fails is forgotten.
  WczytanaLista& Wczytaj(const std::filesystem::path& plik, const StanPliku& stan);
  WczytanaLista& Wczytaj(const std::filesystem::path& plik) { return Wczytaj(plik, ZbadajPlik(plik)); }
  // How many times a file was read (for tests of the cache).
  std::size_t Odczyty() const { return odczyty_; }

 private:
  struct Wpis {
    StanPliku stan;
    bool pewny = false;  // read long enough after its last modification
    std::unique_ptr<WczytanaLista> lista;
  };
  std::unordered_map<std::string, Wpis> listy_;
  std::size_t odczyty_ = 0;
};

}  // namespace klatwomat
