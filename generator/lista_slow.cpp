// SPDX-License-Identifier: GPL-3.0-or-later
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

// Goes through the path's UTF-8 form, so a name is converted the same way whatever the platform's
// native path encoding is.
std::string SciezkaCp1250(const fs::path& plik) {
  const std::u8string utf8 = plik.u8string();
  return Utf8ToCp1250(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

namespace {

// Every part of the message is converted from UTF-8 to Windows-1250, matching what
// BladGenerowania::what() promises; the path goes through SciezkaCp1250.
[[noreturn]] void Blad(const fs::path& plik, const char* powodUtf8) {
  throw BladGenerowania(Utf8ToCp1250("Nie mogę wczytać listy słów „") + SciezkaCp1250(plik) + Utf8ToCp1250("”: ") +
                        Utf8ToCp1250(powodUtf8));
}

}  // namespace

// i must be below size(): nothing checks it. The last entry runs to the end of the text, and every
// other entry runs to where the next one starts.
std::string_view WpisyListy::operator[](std::size_t i) const {
  const std::size_t od = poczatki_[i];
  std::size_t koniec = i + 1 < poczatki_.size() ? poczatki_[i + 1] : tekst_.size();
  // Without the line break that ends it (CR LF, LF or CR): the only CR or
  // LF bytes in its stretch of the text.
  if (koniec > od && tekst_[koniec - 1] == '\n') --koniec;
  // The CR check runs after the LF check, so "ab\r\n" at offsets 0..3 gives koniec 4, then 3, then
  // 2, which is "ab"; a lone CR or a lone LF is dropped by one of the two checks.
  if (koniec > od && tekst_[koniec - 1] == '\r') --koniec;
  return tekst_.substr(od, koniec - od);
}

// An entry is empty when Trim leaves nothing of it, so it would add no word.
bool ListaSlow::PustyWpis(std::string_view wpis) { return Trim(wpis).empty(); }

std::string PowodBrakuPliku(const fs::path& plik) {
  // Walks up from the file's folder and stops at the root, where parent_path returns the path
  // itself. For "a/b/c.txt" with "a/b" a plain file, "a/b" is neither a folder nor not_found,
  // which gives ENOTDIR. If "a/b" is not found and "a" is a folder, the walk stops and gives
  // ENOENT.
  for (fs::path czesc = plik.parent_path(); !czesc.empty() && czesc != czesc.parent_path();
       czesc = czesc.parent_path()) {
    std::error_code ec;
    const fs::file_type typ = fs::status(czesc, ec).type();
    if (typ == fs::file_type::directory) break;
    // file_type::none means status itself failed; such a part is passed over like a missing one.
    if (typ != fs::file_type::not_found && typ != fs::file_type::none) return PowodBledu(ENOTDIR);
  }
  return PowodBledu(ENOENT);
}

// Resetting odczyt_ as well keeps Odczyt() about the last load only.
void ListaSlow::Wyczysc() {
  bajty_.clear();
  wpisy_ = {};
  maNiepusty_ = false;
  odczyt_ = {};
}

// powod is written only on failure; the caller's string is untouched when bytes come back.
std::optional<std::string> ReadPlikListy(const fs::path& plik, std::string& powod) {
  std::error_code blad;
  std::optional<std::string> bajty = ReadWholeFile(plik, blad);
  if (!bajty) powod = PowodBledu(blad);
  return bajty;
}

// Clearing first means a throw below leaves the list empty, as the header promises.
void ListaSlow::Wczytaj(const fs::path& plik) {
  Wyczysc();
  std::string powod;
  std::optional<std::string> bajty = ReadPlikListy(plik, powod);
  if (!bajty) Blad(plik, (powod + ".").c_str());
  // Lines are found by four-byte offsets.
  if (bajty->size() >= UINT32_MAX) Blad(plik, "plik jest za duży.");
  bajty_ = std::move(*bajty);
  Rozdziel();
}

void ListaSlow::SetTekst(std::string bajty) {
  Wyczysc();
  bajty_ = std::move(bajty);
  Rozdziel();
}

void ListaSlow::Rozdziel() {
  // The decoded text passes through odczyt_ and comes back into bajty_; odczyt_.text is then
  // emptied so the text is held only once.
  odczyt_ = DecodeFileText(std::move(bajty_));
  bajty_ = std::move(odczyt_.text);
  odczyt_.text = {};
  // Where each line starts: after CR LF, a lone LF or a lone CR; a break at
  // the very end adds no line.
  wpisy_.tekst_ = bajty_;
  std::vector<std::uint32_t>& poczatki = wpisy_.poczatki_;
  const char* const dane = bajty_.data();
  const std::size_t n = bajty_.size();
  std::size_t od = 0;
  while (od < n) {
    poczatki.push_back(static_cast<std::uint32_t>(od));
    std::size_t i = od;
    bool pusty = true;
    // pusty stays true only while every byte before the break passes IsWhite.
    for (; i < n && dane[i] != '\n' && dane[i] != '\r'; ++i) pusty = pusty && IsWhite(dane[i]);
    maNiepusty_ = maNiepusty_ || !pusty;
    // A last line with no break ends the loop here.
    if (i == n) break;
    // For "a\r\nb\rc\n" the starts are 0, 3 and 5; after "c\n" od becomes 7, which equals n, so
    // the final break adds no line.
    od = i + (dane[i] == '\r' && i + 1 < n && dane[i + 1] == '\n' ? 2 : 1);
  }
  poczatki.shrink_to_fit();
}

namespace {

std::int64_t Ns(const timespec& t) { return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

// A file clock may count in steps of up to two seconds.
constexpr std::int64_t kKrokZegaraPlikow = 2'000'000'000;

}  // namespace

StanPliku StatPlik(const fs::path& plik) {
  StanPliku stan;
  struct stat st;
  // stat follows symbolic links, so a dangling link shows up as ENOENT.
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
  // A cached list is reused only when its read was pewny, the stat is unchanged and the file still
  // exists.
  if (it != listy_.end() && it->second.pewny && it->second.stan == stan && stan.istnieje) {
    return *it->second.lista;
  }
  // The stale entry goes before the read, so a read that throws leaves the file forgotten.
  if (it != listy_.end()) listy_.erase(it);
  if (!stan.istnieje) Blad(plik, (PowodBrakuPliku(plik) + ".").c_str());
  // Anything else that is not a plain file goes to the one reading of a list,
  // which refuses it with the real reason.
  if (!stan.zwykly) ListaSlow odmowa(plik);
  timespec teraz{};
  clock_gettime(CLOCK_REALTIME, &teraz);
  // Counted before the read, so failed attempts count too.
  ++odczyty_;
  Wpis wpis;
  // If reading throws here, nothing is inserted.
  wpis.lista = std::make_unique<WczytanaLista>(plik);
  wpis.stan = stan;
  // The later of the modification and status-change times is used. Example: a change at 10.0 s and
  // a read at 11.5 s are 1.5 s apart, which is not above 2 s, so the next lookup reads the file
  // again even with an equal stat.
  wpis.pewny = Ns(teraz) - std::max(stan.zmiana, stan.zmianaStanu) > kKrokZegaraPlikow;
  // unique_ptr keeps the WczytanaLista at one address while the map rehashes.
  return *listy_.insert_or_assign(plik.native(), std::move(wpis)).first->second.lista;
}

void PamiecList::CheckZmiany() {
  if (!czujka_.BezZmian()) znane_.clear();
}

PamiecList::ZnanyPlik& PamiecList::Find(const ZrodlaList& zrodla, std::string_view folder, std::string_view kategoria) {
  // klucz_ is a buffer reused for every lookup, e.g. "Meskie/Masz".
  klucz_.assign(folder).append(1, '/').append(kategoria);
  // Skrot and equal_to<> allow the lookup by string_view without building a std::string.
  if (auto it = znane_.find(std::string_view(klucz_)); it != znane_.end()) return it->second;
  // Watched before looked at: a change after the look is reported.
  czujka_.WatchKatalog(zrodla.texty / folder);
  if (!zrodla.wlasne.empty()) czujka_.WatchKatalog(zrodla.wlasne / folder);
  ZnanyPlik znany;
  znany.plik = zrodla.Plik(folder, std::string(kategoria) + ".txt");
  czujka_.WatchPlik(znany.plik);
  // The stat is taken once, here, and reused by Wczytaj(ZnanyPlik&) until the known files are
  // forgotten.
  znany.stan = StatPlik(znany.plik);
  return znane_.insert_or_assign(klucz_, std::move(znany)).first->second;
}

WczytanaLista& PamiecList::Wczytaj(ZnanyPlik& znany) {
  // The list is loaded at most once for each found entry, until znane_ is cleared.
  if (znany.lista == nullptr) znany.lista = &Wczytaj(znany.plik, znany.stan);
  return *znany.lista;
}

bool PlikMissing(const fs::path& plik) { return !StatPlik(plik).istnieje; }

fs::path ZrodlaList::Plik(std::string_view folder, const std::string& nazwa) const {
  if (!wlasne.empty()) {
    fs::path wlasny = wlasne / folder / nazwa;
    // The user's file wins whenever its name exists, even when it cannot be read; the read then
    // reports why.
    if (!PlikMissing(wlasny)) return wlasny;
  }
  return texty / folder / nazwa;
}

bool ZrodlaList::Wlasny(const fs::path& plik) const {
  if (wlasne.empty()) return false;
  const fs::path wzgledna = plik.lexically_relative(wlasne);
  // lexically_relative does not touch the disk. A result that is empty, or that starts with "..",
  // lies outside wlasne.
  return !wzgledna.empty() && *wzgledna.begin() != "..";
}

namespace {

// Raw UTF-8 bytes, because these messages are UTF-8, unlike SciezkaCp1250.
std::string Utf8(const fs::path& p) {
  const std::u8string utf8 = p.u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace

std::vector<std::string> ProblemyWlasnychList(const ZrodlaList& listy) {
  std::vector<std::string> problemy;
  if (listy.wlasne.empty()) return problemy;
  auto problem = [&](const fs::path& p, const std::string& powod) {
    problemy.push_back("„" + Utf8(p) + "”: " + powod);
  };
  // The first part of the path that is there but is not a folder hides
  // everything below it.
  for (fs::path czesc : {listy.wlasne.parent_path().parent_path(), listy.wlasne.parent_path(), listy.wlasne}) {
    std::error_code ec;
    const fs::file_status stan = fs::status(czesc, ec);
    if (stan.type() == fs::file_type::not_found) {
      if (fs::symlink_status(czesc, ec).type() == fs::file_type::symlink) {
        problem(czesc, "dowiązanie symboliczne prowadzi donikąd, więc program nie czyta z niego własnych list");
        return problemy;
      }
      // ec here comes from symlink_status; a plain "no such file" means the user simply has no own
      // lists.
      if (ec && ec != std::errc::no_such_file_or_directory) {
        problem(czesc, PowodBledu(ec) + ", więc program nie czyta stamtąd własnych list");
        return problemy;
      }
      return problemy;  // no lists of the user's own: nothing wrong
    }
    if (stan.type() != fs::file_type::directory) {
      problem(czesc, "to nie jest folder, więc program nie czyta z niego własnych list");
      return problemy;
    }
  }
  for (const char* folder : {"Neutrealne", "Meskie", "Zenskie", "Grupa"}) {
    const fs::path katalog = listy.wlasne / folder;
    std::error_code ec;
    const fs::file_status stan = fs::status(katalog, ec);
    if (stan.type() == fs::file_type::not_found) {
      if (fs::symlink_status(katalog, ec).type() == fs::file_type::symlink)
        problem(katalog, "dowiązanie symboliczne prowadzi donikąd; program używa list dostarczonych z nim");
      continue;
    }
    if (stan.type() != fs::file_type::directory) {
      problem(katalog, "to nie jest folder; program używa list dostarczonych z nim");
      continue;
    }
    for (std::string_view kategoria : kKategorie) {
      const fs::path plik = katalog / (std::string(kategoria) + ".txt");
      // ec is reused from the folder check; a failed status gives none, and no problem is reported
      // for it.
      const fs::file_type typ = fs::status(plik, ec).type();
      if (typ == fs::file_type::not_found && fs::symlink_status(plik, ec).type() == fs::file_type::symlink)
        problem(plik, "dowiązanie symboliczne prowadzi donikąd; program używa listy dostarczonej z nim");
      else if (typ == fs::file_type::directory)
        problem(plik, "to jest folder, więc nie może być listą słów");
      else if (typ != fs::file_type::not_found && typ != fs::file_type::regular && typ != fs::file_type::none)
        problem(plik, "to nie jest zwykły plik (to potok, urządzenie lub gniazdo), więc nie może być listą słów");
    }
  }
  return problemy;
}

WyborListy PlikiKategorii(const ZrodlaList& listy, std::string_view kategoria, Adresat adresat) {
  auto istnieje = [](const fs::path& plik) { return !PlikMissing(plik); };
  bool polowa = false;
  // The first call answers "no" to polowa and only records that it was asked. A group never asks,
  // and neither does a category that is missing from Neutrealne.
  const fs::path wymagany = PlikKategorii(listy, kategoria, adresat, istnieje, [&] {
    polowa = true;
    return false;
  });
  if (!polowa) return {wymagany, std::nullopt};
  // Answering "yes" gives the addressee's own file when it exists; if it does not, the result
  // equals wymagany and there is no extra file.
  const fs::path wlasny = PlikKategorii(listy, kategoria, adresat, istnieje, [] { return true; });
  if (wlasny == wymagany) return {wymagany, std::nullopt, true};
  return {wymagany, wlasny, true};
}

}  // namespace klatwomat
