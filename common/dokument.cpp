// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/dokument.h"

#include <algorithm>

#include "common/codepage.h"

namespace klatwomat {

// For UTF-8, converts the text and drops each CR that stands just before LF; a lone CR stays. For
// Windows-1250, a text without escapes is copied; otherwise bajty stays empty and up to three
// different missing characters are collected.
BajtyDokumentu DokumentWKodowaniu(std::string_view text, Kodowanie kodowanie) {
  BajtyDokumentu wynik;
  if (kodowanie == Kodowanie::Utf8) {
    const std::string utf8 = Cp1250ToUtf8(text);
    std::string bajty;
    bajty.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i)
      if (utf8[i] != '\r' || i + 1 == utf8.size() || utf8[i + 1] != '\n') bajty += utf8[i];
    wynik.bajty = std::move(bajty);
    return wynik;
  }
  if (!HasEscapes(text)) {
    wynik.bajty = std::string(text);
    return wynik;
  }
  // The scan stops as soon as three characters have been found.
  for (std::size_t i = 0; i < text.size() && wynik.brakujace.size() < 3;) {
    const std::size_t escape = EscapeLength(text, i);
    if (escape > 0) {
      std::string znak = Cp1250ToUtf8(text.substr(i, escape));
      if (std::find(wynik.brakujace.begin(), wynik.brakujace.end(), znak) == wynik.brakujace.end())
        wynik.brakujace.push_back(std::move(znak));
      i += escape;
    } else {
      ++i;
    }
  }
  return wynik;
}

}  // namespace klatwomat
