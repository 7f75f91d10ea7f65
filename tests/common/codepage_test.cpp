#include "common/codepage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <map>

namespace klatwomat {
namespace {

TEST(Codepage, EveryAssignedByteSurvivesTheRoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    if (Cp1250ToUnicode(b) == 0xFFFD) continue;
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(byte)), byte) << "byte " << b;
  }
}

TEST(Codepage, PolishLettersConvert) {
  const std::string utf8 = "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84";
  const std::string cp = "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1";
  EXPECT_EQ(Utf8ToCp1250(utf8), cp);
  EXPECT_EQ(Cp1250ToUtf8(cp), utf8);
}

TEST(Codepage, UnassignedBytesBecomeReplacementCharacter) {
  for (unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98})
    EXPECT_EQ(Cp1250ToUtf8(std::string(1, static_cast<char>(b))), "\xEF\xBF\xBD");
}

TEST(Codepage, CharactersWithoutAFormBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1250("\xE2\x82\xAC \xE2\x98\x83 \xF0\x9F\x98\x80"), "\x80 ? ?");  // € ☃ 😀
  EXPECT_EQ(Utf8ToCp1250("a\xC3" "b\xFF" "c"), "a?b?c");                           // malformed
  EXPECT_EQ(Utf8ToCp1250("\xC0\x80"), "??");                                        // overlong NUL
  EXPECT_EQ(Utf8ToCp1250(std::string("a\0b", 3)), std::string("a\0b", 3));
}

// The case pairs must agree with Unicode's own mapping of the same
// characters, and leave every byte without a partner in the code page alone.
TEST(Codepage, CaseFollowsUnicodeWithinTheCodePage) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  std::map<char32_t, int> byteOf;
  for (int b = 0; b < 256; ++b) byteOf[Cp1250ToUnicode(b)] = b;
  int pairs = 0;
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = Cp1250ToUnicode(b);
    if (cp == 0xFFFD) continue;
    const auto expect = [&](char32_t mapped) {
      auto it = byteOf.find(mapped);
      return it == byteOf.end() ? b : it->second;
    };
    const int upper = expect(static_cast<char32_t>(std::towupper(cp)));
    const int lower = expect(static_cast<char32_t>(std::towlower(cp)));
    EXPECT_EQ(static_cast<unsigned char>(UpperCp1250(static_cast<char>(b))), upper) << "byte " << b;
    EXPECT_EQ(static_cast<unsigned char>(LowerCp1250(static_cast<char>(b))), lower) << "byte " << b;
    if (upper != b) ++pairs;
  }
  EXPECT_EQ(pairs, 26 + 40);
}

}  // namespace
}  // namespace klatwomat
