// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/obecnosc.h"

#include <string.h>  // memmem

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

namespace klatwomat {
namespace {

// Entries searched together: four bytes at least (the filter's key), and not
// so long that comparing one at every place its first bytes match could cost
// more than a search of its own.
constexpr std::size_t kKlucz = 4;
constexpr std::size_t kNajdluzszyWspolny = 256;

// Only the top bits of the product pick a filter bit, and through the multiplication those bits
// depend on all four bytes of the key.
constexpr std::uint32_t kMnoznik = 2654435761u;  // odd: the product is one to one

std::uint32_t Klucz(const char* p) {
  std::uint32_t k;
  // memcpy reads four bytes with no alignment needed, so the caller must have four bytes at p. The
  // byte order is the machine's, which does not matter because entries and text both go through
  // this same function.
  std::memcpy(&k, p, kKlucz);
  return k * kMnoznik;
}

}  // namespace

void ObecnoscWpisow::BuildOnce(const std::vector<std::string_view>& wpisy) {
  id_.reserve(wpisy.size());
  std::unordered_map<std::string_view, std::uint32_t> rozne;
  for (std::string_view wpis : wpisy) {
    if (wpis.empty()) {
      id_.push_back(kBrak);
      continue;
    }
    // A repeated entry finds its first copy in the map and takes its id, so it is stored and
    // searched once: entries "ab", "wxyz", "ab" give id_ 0, 1, 0.
    const auto [it, nowy] = rozne.emplace(wpis, static_cast<std::uint32_t>(rozne_.size()));
    if (nowy) rozne_.push_back(wpis);
    id_.push_back(it->second);
  }
  wIndeksie_.resize(rozne_.size());
  obecny_.resize(rozne_.size());
  sprawdzonyDo_.resize(rozne_.size());
  for (std::uint32_t id = 0; id < rozne_.size(); ++id) {
    const std::string_view wpis = rozne_[id];
    // Lengths 1 to 3, or above 256, go to osobne_ and are searched with memmem only when asked
    // for.
    if (wpis.size() < kKlucz || wpis.size() > kNajdluzszyWspolny) {
      osobne_.push_back(id);
      continue;
    }
    wIndeksie_[id] = 1;
    poczatki_.emplace_back(Klucz(wpis.data()), id);
    najdluzszy_ = std::max(najdluzszy_, wpis.size());
  }
  std::sort(poczatki_.begin(), poczatki_.end());
  // About one bit in 64 set: few false hits.
  bityFiltra_ = std::clamp<unsigned>(std::bit_width(poczatki_.size()) + 6, 12, 26);
  filtr_.assign((std::size_t{1} << bityFiltra_) / 64, 0);
  for (const auto& [klucz, id] : poczatki_) {
    // The top bityFiltra_ bits of the key pick the bit, computed the same way as in SearchNowe.
    const std::uint32_t bit = klucz >> (32 - bityFiltra_);
    filtr_[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  brakujace_ = poczatki_.size();
}

void ObecnoscWpisow::Uzgodnij(std::string_view tekst, std::uint64_t rewizja) {
  // Same revision and text no shorter means it only grew, so what was found stays valid.
  if (uzgodniony_ && rewizja == rewizja_ && tekst.size() >= dlugosc_) {
    dlugosc_ = tekst.size();
    return;
  }
  bezIndeksu_.clear();
  std::fill(obecny_.begin(), obecny_.end(), 0);
  std::fill(sprawdzonyDo_.begin(), sprawdzonyDo_.end(), 0);
  brakujace_ = poczatki_.size();
  przeszukane_ = 0;
  uzgodniony_ = true;
  rewizja_ = rewizja;
  dlugosc_ = tekst.size();
}

bool ObecnoscWpisow::Zawiera(std::size_t indeks, std::string_view tekst, std::uint64_t rewizja) {
  Uzgodnij(tekst, rewizja);
  if (wpis_) return SearchBezIndeksu(indeks, tekst);
  const std::uint32_t id = id_[indeks];
  if (id == kBrak) return false;
  if (obecny_[id]) return true;
  if (!wIndeksie_[id]) return SearchOsobno(id, tekst);
  if (przeszukane_ < tekst.size()) SearchNowe(tekst);
  return obecny_[id] != 0;
}

bool ObecnoscWpisow::WszystkieObecne(std::string_view tekst, std::uint64_t rewizja) {
  Uzgodnij(tekst, rewizja);
  if (przeszukane_ < tekst.size()) SearchNowe(tekst);
  if (brakujace_ != 0) return false;
  for (const std::uint32_t id : osobne_) {
    if (!obecny_[id] && !SearchOsobno(id, tekst)) return false;
  }
  return true;
}

void ObecnoscWpisow::SearchNowe(std::string_view tekst) {
  // An occurrence may begin before the old end and run past it.
  std::size_t p = przeszukane_ >= najdluzszy_ ? przeszukane_ - najdluzszy_ + 1 : 0;
  przeszukane_ = tekst.size();
  if (brakujace_ == 0 || tekst.size() < kKlucz) return;
  const char* const dane = tekst.data();
  const std::size_t koniec = tekst.size() - kKlucz + 1;
  const unsigned przesuniecie = 32 - bityFiltra_;
  for (; p < koniec; ++p) {
    const std::uint32_t klucz = Klucz(dane + p);
    const std::uint32_t bit = klucz >> przesuniecie;
    if (!(filtr_[bit / 64] >> (bit % 64) & 1)) continue;
    auto it = std::lower_bound(poczatki_.begin(), poczatki_.end(), std::make_pair(klucz, std::uint32_t{0}));
    for (; it != poczatki_.end() && it->first == klucz; ++it) {
      const std::uint32_t id = it->second;
      const std::string_view wpis = rozne_[id];
      // tekst.size() - p is at least four here because p < koniec, so the subtraction cannot wrap.
      if (obecny_[id] || wpis.size() > tekst.size() - p) continue;
      // The key is one to one, so a matching key means the first four bytes are equal; only the
      // rest is compared.
      if (std::memcmp(dane + p + kKlucz, wpis.data() + kKlucz, wpis.size() - kKlucz) != 0) continue;
      obecny_[id] = 1;
      if (--brakujace_ == 0) return;
    }
  }
}

bool ObecnoscWpisow::SearchBezIndeksu(std::size_t indeks, std::string_view tekst) {
  const std::string_view wpis = wpis_(indeks);
  if (wpis.empty()) return false;
  std::size_t& sprawdzonyDo = bezIndeksu_.try_emplace(indeks, 0).first->second;
  if (sprawdzonyDo == SIZE_MAX) return true;
  // Checked up to 50 bytes, a 5-byte entry resumes at 46, the first start that could not fit in
  // the text before.
  const std::size_t od = sprawdzonyDo >= wpis.size() ? sprawdzonyDo - wpis.size() + 1 : 0;
  if (od < tekst.size() && memmem(tekst.data() + od, tekst.size() - od, wpis.data(), wpis.size()) != nullptr) {
    sprawdzonyDo = SIZE_MAX;
    return true;
  }
  sprawdzonyDo = tekst.size();
  return false;
}

bool ObecnoscWpisow::SearchOsobno(std::uint32_t id, std::string_view tekst) {
  const std::string_view wpis = rozne_[id];
  std::size_t& sprawdzonyDo = sprawdzonyDo_[id];
  const std::size_t od = sprawdzonyDo >= wpis.size() ? sprawdzonyDo - wpis.size() + 1 : 0;
  if (od < tekst.size() && memmem(tekst.data() + od, tekst.size() - od, wpis.data(), wpis.size()) != nullptr) {
    obecny_[id] = 1;
    return true;
  }
  sprawdzonyDo = tekst.size();
  return false;
}

}  // namespace klatwomat
