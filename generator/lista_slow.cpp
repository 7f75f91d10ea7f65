#include "generator/lista_slow.h"

#include <fstream>

#include "common/codepage.h"
#include "generator/generator.h"

namespace klatwomat {
namespace fs = std::filesystem;

std::string SciezkaCp1250(const fs::path& plik) {
  const std::u8string utf8 = plik.u8string();
  return Utf8ToCp1250(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

namespace {

[[noreturn]] void Blad(const fs::path& plik, const char* powodUtf8) {
  throw BladGenerowania(Utf8ToCp1250("Nie mogę wczytać listy słów „") + SciezkaCp1250(plik) +
                        Utf8ToCp1250("”: ") + Utf8ToCp1250(powodUtf8));
}

}  // namespace

void ListaSlow::Wyczysc() {
  bajty_.clear();
  wpisy_.clear();
  maNiepusty_ = false;
}

void ListaSlow::Wczytaj(const fs::path& plik) {
  Wyczysc();
  std::error_code ec;
  const fs::file_status status = fs::status(plik, ec);
  if (!fs::exists(status)) Blad(plik, "brak pliku.");
  // A folder or a device of that name would read as nothing, or never end.
  if (!fs::is_regular_file(status)) Blad(plik, "to nie jest zwykły plik.");
  std::ifstream in(plik, std::ios::binary);
  if (!in) Blad(plik, "nie można otworzyć pliku (brak uprawnień?).");
  const auto rozmiar = fs::file_size(plik, ec);
  if (!ec) bajty_.reserve(rozmiar);
  char blok[1 << 16];
  while (in.read(blok, sizeof blok) || in.gcount() > 0) {
    bajty_.append(blok, static_cast<std::size_t>(in.gcount()));
    if (in.eof()) break;
  }
  if (in.bad()) {
    Wyczysc();
    Blad(plik, "błąd odczytu pliku.");
  }
  Rozdziel();
}

void ListaSlow::UstawTekst(std::string bajty) {
  Wyczysc();
  bajty_ = std::move(bajty);
  Rozdziel();
}

// CR LF, a lone LF and a lone CR each end a line; a break after the last line
// adds no entry.
void ListaSlow::Rozdziel() {
  const std::string_view tekst = bajty_;
  std::size_t poczatek = 0;
  while (poczatek < tekst.size()) {
    const std::size_t koniec = tekst.find_first_of("\r\n", poczatek);
    if (koniec == std::string_view::npos) {
      wpisy_.push_back(tekst.substr(poczatek));
      maNiepusty_ = true;
      break;
    }
    wpisy_.push_back(tekst.substr(poczatek, koniec - poczatek));
    if (koniec > poczatek) maNiepusty_ = true;
    poczatek = koniec + 1;
    if (tekst[koniec] == '\r' && poczatek < tekst.size() && tekst[poczatek] == '\n') ++poczatek;
  }
}

}  // namespace klatwomat

namespace klatwomat {

WyborListy PlikiKategorii(const fs::path& texty, std::string_view kategoria, Adresat adresat) {
  const std::string nazwa = std::string(kategoria) + ".txt";
  const fs::path neutralny = texty / "Neutrealne" / nazwa;
  if (adresat == Adresat::Grupa) {
    if (kategoria == "Skad" || kategoria == "Reczownik_dopelniacz") return {neutralny, std::nullopt};
    return {texty / "Grupa" / nazwa, std::nullopt};
  }
  const fs::path wlasny = texty / (adresat == Adresat::Kobieta ? "Zenskie" : "Meskie") / nazwa;
  std::error_code ec;
  if (!fs::exists(neutralny, ec)) return {wlasny, std::nullopt};
  if (!fs::exists(wlasny, ec)) return {neutralny, std::nullopt, true};
  return {neutralny, wlasny, true};
}

}  // namespace klatwomat
