// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the word-list reader: any bytes become entries that, put
// back together with their line breaks, give the decoded text again; the
// list has a drawable entry exactly when one entry is more than blanks.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/file_text.h"
#include "generator/lista_slow.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  klatwomat::ListaSlow lista;
  lista.SetTekst(raw);
  const std::string bytes = klatwomat::DecodeFileText(raw).text;
  bool niepusty = false;
  std::size_t at = 0;
  for (std::string_view wpis : lista.Wpisy()) {
    Check(wpis.find_first_of("\r\n") == std::string_view::npos);
    Check(std::string_view(bytes).substr(at, wpis.size()) == wpis);
    at += wpis.size();
    niepusty = niepusty || !klatwomat::ListaSlow::PustyWpis(wpis);
    // Each entry is followed by CR LF, LF or CR, except a last line without one.
    if (at < bytes.size()) {
      Check(bytes[at] == '\r' || bytes[at] == '\n');
      at += bytes.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    }
  }
  Check(at == bytes.size());
  Check(niepusty == lista.HasNiepustyWpis());
  return 0;
}
