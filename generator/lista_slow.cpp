#include "generator/lista_slow.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "common/codepage.h"
#include "common/file_text.h"
#include "common/powod_bledu.h"
#include "common/safe_file.h"
#include "common/text.h"

namespace klatwomat {
namespace fs = std::filesystem;

std::string SciezkaCp1250(const fs::path& plik) {
  const std::u8string utf8 = plik.u8string();
  return Utf8ToCp1250(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

namespace {

[[noreturn]] void Blad(const fs::path& plik, const char* powodUtf8) {
  throw BladGenerowania(Utf8ToCp1250("Nie mogę wczytać listy słów „") + SciezkaCp1250(plik) + Utf8ToCp1250("”: ") +
                        Utf8ToCp1250(powodUtf8));
}

}  // namespace

void ListaSlow::Wyczysc() {
  bajty_.clear();
  wpisy_.clear();
  maNiepusty_ = false;
}

std::optional<std::string> CzytajPlikListy(const fs::path& plik, std::string& powod) {
  std::error_code blad;
  std::optional<std::string> bajty = ReadWholeFile(plik, blad);
  if (!bajty) powod = PowodBledu(blad);
  return bajty;
}

void ListaSlow::Wczytaj(const fs::path& plik) {
  Wyczysc();
  std::string powod;
  std::optional<std::string> bajty = CzytajPlikListy(plik, powod);
  if (!bajty) Blad(plik, (powod + ".").c_str());
  bajty_ = std::move(*bajty);
  Rozdziel();
}

void ListaSlow::UstawTekst(std::string bajty) {
  Wyczysc();
  bajty_ = std::move(bajty);
  Rozdziel();
}

void ListaSlow::Rozdziel() {
  FileText plik = DecodeFileText(std::move(bajty_));
  bajty_ = std::move(plik.text);
  kodowanie_ = plik.encoding;
  wpisy_ = SplitLines(bajty_);
  maNiepusty_ = std::any_of(wpisy_.begin(), wpisy_.end(), [](std::string_view wpis) { return !wpis.empty(); });
}

namespace {

std::int64_t Ns(const timespec& t) { return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

// A file clock may count in steps of up to two seconds.
constexpr std::int64_t kKrokZegaraPlikow = 2'000'000'000;

}  // namespace

StanPliku ZbadajPlik(const fs::path& plik) {
  StanPliku stan;
  struct stat st;
  if (::stat(plik.c_str(), &st) != 0) {
    // Only a name that is not there is missing: one that cannot be looked at
    // (a symbolic-link loop, no permission) is there, and reading it says why.
    stan.istnieje = errno != ENOENT && errno != ENOTDIR;
    return stan;
  }
  stan.istnieje = true;
  stan.zwykly = S_ISREG(st.st_mode);
  stan.urzadzenie = st.st_dev;
  stan.wezel = st.st_ino;
  stan.rozmiar = static_cast<std::uint64_t>(st.st_size);
  stan.zmiana = Ns(st.st_mtim);
  stan.zmianaStanu = Ns(st.st_ctim);
  return stan;
}

WczytanaLista& PamiecList::Wczytaj(const fs::path& plik, const StanPliku& stan) {
  auto it = listy_.find(plik.native());
  if (it != listy_.end() && it->second.pewny && it->second.stan == stan && stan.istnieje) {
    return *it->second.lista;
  }
  if (it != listy_.end()) listy_.erase(it);
  if (!stan.istnieje) Blad(plik, "brak pliku.");
  // Anything else that is not a plain file goes to the one reading of a list,
  // which refuses it with the real reason.
  if (!stan.zwykly) ListaSlow odmowa(plik);
  timespec teraz{};
  clock_gettime(CLOCK_REALTIME, &teraz);
  ++odczyty_;
  Wpis wpis;
  wpis.lista = std::make_unique<WczytanaLista>(plik);
  wpis.stan = stan;
  wpis.pewny = Ns(teraz) - std::max(stan.zmiana, stan.zmianaStanu) > kKrokZegaraPlikow;
  return *listy_.insert_or_assign(plik.native(), std::move(wpis)).first->second.lista;
}

bool BrakPliku(const fs::path& plik) { return !ZbadajPlik(plik).istnieje; }

fs::path ZrodlaList::Plik(std::string_view folder, const std::string& nazwa) const {
  if (!wlasne.empty()) {
    fs::path wlasny = wlasne / folder / nazwa;
    if (!BrakPliku(wlasny)) return wlasny;
  }
  return texty / folder / nazwa;
}

bool ZrodlaList::Wlasny(const fs::path& plik) const {
  if (wlasne.empty()) return false;
  const fs::path wzgledna = plik.lexically_relative(wlasne);
  return !wzgledna.empty() && *wzgledna.begin() != "..";
}

WyborListy PlikiKategorii(const ZrodlaList& listy, std::string_view kategoria, Adresat adresat) {
  auto istnieje = [](const fs::path& plik) { return !BrakPliku(plik); };
  bool polowa = false;
  const fs::path wymagany = PlikKategorii(listy, kategoria, adresat, istnieje, [&] {
    polowa = true;
    return false;
  });
  if (!polowa) return {wymagany, std::nullopt};
  const fs::path wlasny = PlikKategorii(listy, kategoria, adresat, istnieje, [] { return true; });
  if (wlasny == wymagany) return {wymagany, std::nullopt, true};
  return {wymagany, wlasny, true};
}

}  // namespace klatwomat
