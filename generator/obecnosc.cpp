#include "generator/obecnosc.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace klatwomat {
namespace {

// Enough for every list's entries many times over; beyond it the memory is
// given back and the searches start afresh.
constexpr std::size_t kNajwiecejWpisow = 100000;

bool Szukaj(std::string_view tekst, std::string_view wpis) {
  return std::search(tekst.begin(), tekst.end(),
                     std::boyer_moore_horspool_searcher(wpis.begin(), wpis.end())) != tekst.end();
}

}  // namespace

void ObecnoscWTekscie::Zapomnij() {
  obecne_.clear();
  brak_.clear();
}

void ObecnoscWTekscie::Uzgodnij(const std::string& tekst) {
  const bool dopisany = tekst.size() >= kopia_.size() &&
                        std::memcmp(tekst.data(), kopia_.data(), kopia_.size()) == 0;
  if (dopisany) {
    kopia_.append(tekst, kopia_.size());
  } else {
    kopia_ = tekst;
    Zapomnij();
  }
  if (obecne_.size() + brak_.size() > kNajwiecejWpisow) Zapomnij();
}

bool ObecnoscWTekscie::Zawiera(std::string_view wpis) {
  if (obecne_.find(wpis) != obecne_.end()) return true;
  std::size_t od = 0;
  const auto brak = brak_.find(wpis);
  if (brak != brak_.end()) {
    if (brak->second == kopia_.size()) return false;
    // An occurrence may begin before the old end and run past it.
    od = brak->second >= wpis.size() ? brak->second - wpis.size() + 1 : 0;
  }
  if (Szukaj(std::string_view(kopia_).substr(od), wpis)) {
    if (brak != brak_.end()) brak_.erase(brak);
    obecne_.emplace(wpis);
    return true;
  }
  if (brak != brak_.end()) {
    brak->second = kopia_.size();
  } else {
    brak_.emplace(wpis, kopia_.size());
  }
  return false;
}

}  // namespace klatwomat
