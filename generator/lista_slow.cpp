#include "generator/lista_slow.h"

#include <algorithm>

#include "common/codepage.h"
#include "common/safe_file.h"
#include "common/text.h"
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
  bool otwarty = false;
  std::optional<std::string> bajty = ReadWholeFile(plik, ec, otwarty);
  if (!bajty) Blad(plik, otwarty ? "błąd odczytu pliku." : "nie można otworzyć pliku (brak uprawnień?).");
  bajty_ = std::move(*bajty);
  Rozdziel();
}

void ListaSlow::UstawTekst(std::string bajty) {
  Wyczysc();
  bajty_ = std::move(bajty);
  Rozdziel();
}

void ListaSlow::Rozdziel() {
  wpisy_ = SplitLines(bajty_);
  maNiepusty_ = std::any_of(wpisy_.begin(), wpisy_.end(), [](std::string_view wpis) { return !wpis.empty(); });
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
