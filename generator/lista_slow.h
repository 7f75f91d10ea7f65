// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scratch word list: the entries of the list file loaded last.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/file_text.h"
#include "generator/czujka_zmian.h"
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

// The paths of the user's own lists that are there but cannot be used, each
// with the reason (Polish, UTF-8): the folder, or one above it, that is not a
// folder; a list file that is a dangling or looping symbolic link, a folder,
// a pipe or a device. Generation takes the shipped list in their place (or,
// for a file that is not a plain file, fails with its reason).
std::vector<std::string> ProblemyWlasnychList(const ZrodlaList& listy);

// The folder whose file one draw of a category reads for an addressee; the
// one rule that generation and the check of the lists share. A group reads
// "Grupa", but "Neutrealne" for the two categories it shares with everyone.
// A man or a woman reads the addressee's own folder ("Meskie", "Zenskie")
// when the category has no file in "Neutrealne"; else, when polowa() says so
// (a draw of Random(2) == 1), the own file if it exists, and otherwise the
// file in "Neutrealne". istnieje(folder) tells whether the category's file
// is in that folder; it is asked only when the choice comes to that file,
// polowa() only when it decides.
template <class Istnieje, class Polowa>
std::string_view FolderKategorii(std::string_view kategoria, Adresat adresat, Istnieje istnieje, Polowa polowa) {
  if (adresat == Adresat::Grupa)
    return kategoria == "Skad" || kategoria == "Reczownik_dopelniacz" ? "Neutrealne" : "Grupa";
  const std::string_view folderAdresata = adresat == Adresat::Kobieta ? "Zenskie" : "Meskie";
  if (!istnieje(std::string_view("Neutrealne"))) return folderAdresata;
  if (polowa() && istnieje(folderAdresata)) return folderAdresata;
  return "Neutrealne";
}

// The file of FolderKategorii; istnieje(file) tells whether a file is there.
template <class Istnieje, class Polowa>
std::filesystem::path PlikKategorii(const ZrodlaList& listy, std::string_view kategoria, Adresat adresat,
                                    Istnieje istnieje, Polowa polowa) {
  const std::string nazwa = std::string(kategoria) + ".txt";
  const std::string_view folder = FolderKategorii(
      kategoria, adresat, [&](std::string_view f) { return istnieje(listy.Plik(f, nazwa)); }, polowa);
  return listy.Plik(folder, nazwa);
}

// Every file a category may read for an addressee: the one that serves the
// draws, and the addressee's own when draws pick half/half between the two.
struct WyborListy {
  std::filesystem::path wymagany;
  std::optional<std::filesystem::path> dodatkowy;
  bool polowa = false;  // a draw of Random(2) picks the file
};
WyborListy PlikiKategorii(const ZrodlaList& listy, std::string_view kategoria, Adresat adresat);

// Why a list file that is not there is missing (Polish, UTF-8, no full
// stop): "brak pliku", or that a part of its path is not a folder.
std::string PowodBrakuPliku(const std::filesystem::path& plik);

// Whether a file is missing: its name is not there. A name that cannot be
// looked at (a symbolic-link loop, no permission) is there, and reading it
// says why.
bool PlikMissing(const std::filesystem::path& plik);

// The path as Windows-1250 text, for messages.
std::string SciezkaCp1250(const std::filesystem::path& plik);

// The bytes of a list file, or nothing with the reason in Polish (UTF-8, no
// full stop) in powod. The one reading of a list that generation and the
// check of the lists share: a folder, pipe or device is refused unread.
std::optional<std::string> ReadPlikListy(const std::filesystem::path& plik, std::string& powod);

// The entries of a list: views into its text, kept as where each line starts
// (four bytes a line rather than sixteen, which counts for a list of
// millions of lines).
class WpisyListy {
 public:
  std::size_t size() const { return poczatki_.size(); }
  bool empty() const { return poczatki_.empty(); }
  std::string_view operator[](std::size_t i) const;

  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;
    iterator() = default;
    iterator(const WpisyListy* wpisy, std::size_t i) : wpisy_(wpisy), i_(i) {}
    std::string_view operator*() const { return (*wpisy_)[i_]; }
    iterator& operator++() {
      ++i_;
      return *this;
    }
    iterator operator++(int) { return {wpisy_, i_++}; }
    bool operator==(const iterator& other) const { return i_ == other.i_; }

   private:
    const WpisyListy* wpisy_ = nullptr;
    std::size_t i_ = 0;
  };
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, size()}; }

 private:
  friend class ListaSlow;
  std::string_view tekst_;
  std::vector<std::uint32_t> poczatki_;
};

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
  // Replaces the entries with the lines of the bytes. Either way each line
  // is UTF-8 or Windows-1250 (common/file_text.h); the entries are core text.
  void SetTekst(std::string bajty);
  void Wyczysc();

  // Every line, empty ones included; views into the loaded bytes.
  const WpisyListy& Wpisy() const { return wpisy_; }
  // Whether an entry holds more than blanks: an entry of blanks and control
  // characters only is empty (it would add no word) and is never drawn.
  bool HasNiepustyWpis() const { return maNiepusty_; }
  static bool PustyWpis(std::string_view wpis);
  // What decoding found in the last file: its encoding, and lines in the
  // other encoding, in neither, or with NUL bytes (no text).
  const FileText& Odczyt() const { return odczyt_; }
  FileEncoding Kodowanie() const { return odczyt_.encoding; }

 private:
  void Rozdziel();

  std::string bajty_;
  WpisyListy wpisy_;
  bool maNiepusty_ = false;
  FileText odczyt_;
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
StanPliku StatPlik(const std::filesystem::path& plik);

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
//
// Which file serves a folder and category, its stat and its list are kept
// between draws while the kernel reports no change of the folders and files
// involved (CzujkaZmian); then a draw costs no look at the disk. Any reported
// change, and every draw where changes cannot be told, looks again.
class PamiecList {
 public:
  // The list in the file whose stat `stan` was just taken. Throws
  // BladGenerowania as ListaSlow::Wczytaj; a file that fails is forgotten.
  WczytanaLista& Wczytaj(const std::filesystem::path& plik, const StanPliku& stan);
  WczytanaLista& Wczytaj(const std::filesystem::path& plik) { return Wczytaj(plik, StatPlik(plik)); }
  // How many times a file was read (for tests of the cache).
  std::size_t Odczyty() const { return odczyty_; }

  // Once before each draw: forgets the files found for the folders and
  // categories if anything may have changed since they were found.
  void CheckZmiany();
  // What serves <folder>/<kategoria>.txt (ZrodlaList::Plik) and its stat.
  struct ZnanyPlik {
    std::filesystem::path plik;
    StanPliku stan;
    WczytanaLista* lista = nullptr;  // read while nothing changed
  };
  ZnanyPlik& Find(const ZrodlaList& zrodla, std::string_view folder, std::string_view kategoria);
  // The list of a file found by Find.
  WczytanaLista& Wczytaj(ZnanyPlik& znany);
  // Forgets the files found (the sources changed).
  void ForgetZnalezione() { znane_.clear(); }

 private:
  struct Wpis {
    StanPliku stan;
    bool pewny = false;  // read long enough after its last modification
    std::unique_ptr<WczytanaLista> lista;
  };
  struct Skrot {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Wpis> listy_;
  std::size_t odczyty_ = 0;
  CzujkaZmian czujka_;
  // "<folder>/<kategoria>" to what serves it.
  std::unordered_map<std::string, ZnanyPlik, Skrot, std::equal_to<>> znane_;
  std::string klucz_;
};

}  // namespace klatwomat
