// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reason of a failed file or system operation, in Polish words for the
// user, the same whatever the user's locale.

#include <string>
#include <system_error>

namespace klatwomat {

// Faults of our own that the system has no number for.
enum class BladPliku {
  NieZwyklyPlik = 1,  // a device, a pipe or a socket where a file should be
};
const std::error_category& KategoriaBledowPlikow();
std::error_code make_error_code(BladPliku blad);

// UTF-8, without a full stop: "brak miejsca na dysku". An unknown number
// gives "błąd systemu (kod N)".
std::string PowodBledu(int errnoValue);
std::string PowodBledu(const std::error_code& error);

}  // namespace klatwomat

template <>
struct std::is_error_code_enum<klatwomat::BladPliku> : std::true_type {};
