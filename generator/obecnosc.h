// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the entries of one word list occur in the text, as plain byte
// substrings, remembered between draws.
//
// The generators only append to the text, so an entry found once stays found
// and only the text added since the last look needs searching. Any other
// change of the text (an edit, a cut, a new document) shows as a new revision
// of the Memo, and everything is forgotten then.
//
// The entries of four bytes or more (up to a few hundred) are searched
// together, in one pass over the new text: a filter on their first four bytes
// picks the few places worth comparing. Shorter and very long entries are
// each searched on their own, only when drawn, from where their last search
// ended.
//
// A list of very many entries (a list of a hundred megabytes) is not indexed
// at all: building the index would cost more time and memory than the few
// draws of a command. Each drawn entry is then searched on its own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace klatwomat {

class ObecnoscWpisow {
 public:
  // Above this many entries, nothing is indexed.
  static constexpr std::size_t kNajwiecejWIndeksie = std::size_t{1} << 16;

  // Indexes the entries (anything with size() and operator[] giving views).
  // The entries must stay valid while this object is used.
  template <typename Wpisy>
  explicit ObecnoscWpisow(const Wpisy& wpisy) {
    if (wpisy.size() > kNajwiecejWIndeksie) {
      wpis_ = [&wpisy](std::size_t i) { return std::string_view(wpisy[i]); };
      return;
    }
    std::vector<std::string_view> widoki;
    widoki.reserve(wpisy.size());
    for (std::size_t i = 0; i < wpisy.size(); ++i) widoki.push_back(wpisy[i]);
    BuildOnce(widoki);
  }

  // Whether the non-empty entry at `indeks` occurs in `tekst`. `rewizja`
  // changes whenever the text changed other than by growing at its end.
  bool Zawiera(std::size_t indeks, std::string_view tekst, std::uint64_t rewizja);
  // Whether every non-empty entry occurs in `tekst`.
  bool WszystkieObecne(std::string_view tekst, std::uint64_t rewizja);

 private:
  static constexpr std::uint32_t kBrak = UINT32_MAX;

  void BuildOnce(const std::vector<std::string_view>& wpisy);
  void Uzgodnij(std::string_view tekst, std::uint64_t rewizja);
  bool SearchBezIndeksu(std::size_t indeks, std::string_view tekst);
  void SearchNowe(std::string_view tekst);
  bool SearchOsobno(std::uint32_t id, std::string_view tekst);

  std::vector<std::uint32_t> id_;          // index → distinct entry (kBrak: empty)
  std::vector<std::string_view> rozne_;    // the distinct entries
  std::vector<std::uint8_t> wIndeksie_;    // per distinct entry: searched together
  std::vector<std::uint8_t> obecny_;       // per distinct entry: found in the text
  std::vector<std::size_t> sprawdzonyDo_;  // per entry searched alone: text length it was missing from
  std::vector<std::uint32_t> osobne_;      // the entries searched alone

  // The first four bytes of each entry searched together, multiplied by an odd
  // constant (one to one), sorted, with the entry; and a bit filter on them.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> poczatki_;
  std::vector<std::uint64_t> filtr_;
  unsigned bityFiltra_ = 0;
  std::size_t najdluzszy_ = 0;   // longest entry searched together
  std::size_t brakujace_ = 0;    // entries searched together not found yet
  std::size_t przeszukane_ = 0;  // text length the joint search has covered

  // Without an index: the entries, and per entry drawn the text length it
  // was missing from (SIZE_MAX: found).
  std::function<std::string_view(std::size_t)> wpis_;
  std::unordered_map<std::size_t, std::size_t> bezIndeksu_;

  bool uzgodniony_ = false;
  std::uint64_t rewizja_ = 0;
  std::size_t dlugosc_ = 0;
};

}  // namespace klatwomat
