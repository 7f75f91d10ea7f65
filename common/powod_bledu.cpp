// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/powod_bledu.h"

#include <cerrno>

namespace klatwomat {
namespace {

// Error category for BladPliku values. Its name begins with "klatwomat", so PowodBledu(const
// std::error_code&) hands its message to the user unchanged.
class Kategoria : public std::error_category {
 public:
  const char* name() const noexcept override { return "klatwomat-plik"; }
  std::string message(int value) const override {
    // Only NieZwyklyPlik has its own text. Any other value, such as 7, falls out of the switch and
    // gives "błąd pliku (kod 7)".
    switch (static_cast<BladPliku>(value)) {
      case BladPliku::NieZwyklyPlik:
        return "to nie jest zwykły plik";
    }
    return "błąd pliku (kod " + std::to_string(value) + ")";
  }
};

}  // namespace

const std::error_category& KategoriaBledowPlikow() {
  // One instance for the whole program, built on first call. std::error_category compares by
  // address, so every error_code of this kind must point to this object.
  static const Kategoria kategoria;
  return kategoria;
}

// Together with the std::is_error_code_enum specialisation, this lets a BladPliku be turned into a
// std::error_code or compared with one.
std::error_code make_error_code(BladPliku blad) { return {static_cast<int>(blad), KategoriaBledowPlikow()}; }

std::string PowodBledu(int errnoValue) {
  // Several numbers share one text, such as EACCES and EPERM, or EMFILE and ENFILE. An unlisted
  // number, such as 9999, gives "błąd systemu (kod 9999)".
  switch (errnoValue) {
    case ENOENT:
      return "brak pliku";
    case EACCES:
    case EPERM:
      return "brak uprawnień";
    case ENOSPC:
      return "brak miejsca na dysku";
    case EDQUOT:
      return "wyczerpany przydział miejsca na dysku";
    case EROFS:
      return "system plików tylko do odczytu";
    case ELOOP:
      return "zapętlone dowiązania symboliczne";
    case EISDIR:
      return "to jest folder";
    case ENOTDIR:
      return "część ścieżki nie jest folderem";
    case EIO:
      return "błąd wejścia/wyjścia";
    case ENAMETOOLONG:
      return "za długa nazwa pliku";
    case EMFILE:
    case ENFILE:
      return "za dużo otwartych plików";
    case EEXIST:
      return "plik już istnieje";
    case ENOTEMPTY:
      return "folder nie jest pusty";
    case EBUSY:
      return "plik jest zajęty";
    case ETXTBSY:
      return "plik jest w użyciu";
    case EFBIG:
      return "plik jest za duży";
    case ENOMEM:
      return "brak pamięci";
    case EXDEV:
      return "inny system plików";
    case ENXIO:
    case ENODEV:
      return "brak urządzenia";
    case EAGAIN:
      return "zasób chwilowo niedostępny";
    case EINTR:
      return "przerwane";
    case EINVAL:
      return "nieprawidłowy argument";
    case ESTALE:
      return "nieaktualny uchwyt pliku sieciowego";
    case ECONNREFUSED:
      return "połączenie odrzucone";
    case ETIMEDOUT:
      return "przekroczony czas oczekiwania";
    default:
      return "błąd systemu (kod " + std::to_string(errnoValue) + ")";
  }
}

std::string PowodBledu(const std::error_code& error) {
  // Our own categories say it in Polish themselves.
  if (std::string_view(error.category().name()).starts_with("klatwomat")) return error.message();
  // On POSIX, system_category values are errno numbers as well, so both categories go through the
  // errno table. Any other category is shown by its name and number.
  if (error.category() == std::generic_category() || error.category() == std::system_category())
    return PowodBledu(error.value());
  return "błąd (" + std::string(error.category().name()) + " " + std::to_string(error.value()) + ")";
}

}  // namespace klatwomat
