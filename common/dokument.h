// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A saved document's bytes in the two kinds of text file the save offers:
// UTF-8 with LF line breaks, what Linux editors expect, and Windows-1250
// with CR LF, for Windows users.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klatwomat {

enum class Kodowanie { Utf8, Windows1250 };

struct BajtyDokumentu {
  std::optional<std::string> bajty;    // nothing: the encoding cannot carry the text
  std::vector<std::string> brakujace;  // then up to three characters it lacks, UTF-8, each once
};

// The core text (Windows-1250 with escapes, CR LF) as the file holds it.
// Windows-1250 takes the text byte for byte, line breaks as they stand, and
// refuses a text with any character outside the code page: no character is
// ever written as "?". UTF-8 turns every CR LF into LF. Neither adds a
// byte-order mark or a final line break.
BajtyDokumentu DokumentWKodowaniu(std::string_view text, Kodowanie kodowanie);

}  // namespace klatwomat
