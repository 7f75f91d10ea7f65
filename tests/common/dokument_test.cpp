// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/dokument.h"

#include <gtest/gtest.h>

#include "common/codepage.h"

namespace klatwomat {
namespace {

// One case: the core text is built from tekstUtf8; bajty is the expected file, or nullopt when the
// chosen encoding cannot hold the text; brakujace names each missing character as UTF-8, once, in
// the order it first appears.
struct Przypadek {
  const char* nazwa;
  const char* tekstUtf8;  // what the text area shows
  Kodowanie kodowanie;
  std::optional<std::string> bajty;
  std::vector<std::string> brakujace;
};

class DokumentTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(DokumentTest, WritesTheBytesALinuxOrWindowsEditorExpects) {
  const Przypadek& p = GetParam();
  // The UTF-8 literal is converted to core text first, so DokumentWKodowaniu gets the same form
  // the editor holds.
  const BajtyDokumentu wynik = DokumentWKodowaniu(Utf8ToCp1250(p.tekstUtf8), p.kodowanie);
  EXPECT_EQ(wynik.bajty, p.bajty);
  EXPECT_EQ(wynik.brakujace, p.brakujace);
}

// UTF-8 output turns CRLF into LF but keeps a lone CR, while Windows-1250 keeps CRLF; in the last
// case the arrow appears twice yet is named once, and the first missing character fixes the order.
INSTANTIATE_TEST_SUITE_P(
    Kodowania, DokumentTest,
    ::testing::Values(
        Przypadek{"Utf8PolishLettersAndLf",
                  "Zażółć gęślą\r\njaźń",
                  Kodowanie::Utf8,
                  std::string("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85\nja\xC5\xBA\xC5\x84"),
                  {}},
        Przypadek{"Utf8KeepsCharactersWindows1250Lacks",
                  "→ 😀\r\n",
                  Kodowanie::Utf8,
                  std::string("\xE2\x86\x92 \xF0\x9F\x98\x80\n"),
                  {}},
        Przypadek{"Utf8LeavesALoneCarriageReturn", "a\rb\r", Kodowanie::Utf8, std::string("a\rb\r"), {}},
        Przypadek{"Utf8EmptyTextEmptyFile", "", Kodowanie::Utf8, std::string(), {}},
        Przypadek{"Windows1250ByteForByteWithCrLf",
                  "Zażółć\r\nźle",
                  Kodowanie::Windows1250,
                  std::string("Za\xBF\xF3\xB3\xE6\r\n\x9F"
                              "le"),
                  {}},
        Przypadek{"Windows1250RefusesAndNamesWhatItLacksOnce",
                  "a → b 😀 → c ☃ d ♥",
                  Kodowanie::Windows1250,
                  std::nullopt,
                  {"\xE2\x86\x92", "\xF0\x9F\x98\x80", "\xE2\x98\x83"}}),
    [](const ::testing::TestParamInfo<Przypadek>& info) { return std::string(info.param.nazwa); });

}  // namespace
}  // namespace klatwomat
