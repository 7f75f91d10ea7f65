// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/codepage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <map>
#include <random>

namespace klatwomat {
namespace {

// Encodes each code point with the UTF-8 bit layout: below 0x80 one byte, below 0x800 two, below
// 0x10000 three, otherwise four, with six payload bits in each continuation byte. Example: 241
// falls in the two-byte range, so 0xC0|(241>>6) = 0xC3 and 0x80|(241&0x3F) = 0xB1. Callers pass
// only scalar values; the generator below swaps surrogates for U+FFFD first.
std::string ToUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Bytes that Cp1250ToUnicode maps to U+FFFD are skipped, since they hold no character to come back
// to; each other byte must survive the trip to UTF-8 and back unchanged.
TEST(Codepage, EveryAssignedByteSurvivesTheRoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    if (Cp1250ToUnicode(b) == 0xFFFD) continue;
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(byte)), byte) << "byte " << b;
  }
}

// One phrase is converted in both directions, so each letter is checked going into the code page
// and coming out of it.
TEST(Codepage, PolishLettersConvert) {
  const std::string utf8 = "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84";
  const std::string cp = "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1";
  EXPECT_EQ(Utf8ToCp1250(utf8), cp);
  EXPECT_EQ(Cp1250ToUtf8(cp), utf8);
}

// Each of these bytes, read alone, must decode to the three-byte UTF-8 form of U+FFFD.
TEST(Codepage, UnassignedBytesBecomeReplacementCharacter) {
  for (unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98})
    EXPECT_EQ(Cp1250ToUtf8(std::string(1, static_cast<char>(b))), "\xEF\xBF\xBD");
}

// Output that holds only Windows-1250 bytes writes "?" for what it cannot hold.
TEST(Codepage, CharactersWithoutAFormBecomeQuestionMarksInRawOutput) {
  // Utf8ToCp1250 first turns each missing character into an escape, and ToCp1250Bytes then writes
  // one "?" in its place; a malformed run gives one "?" per bad byte, as in "a\xC3b\xFFc" ->
  // "a?b?c".
  const auto raw = [](std::string_view utf8) { return ToCp1250Bytes(Utf8ToCp1250(utf8)); };
  EXPECT_EQ(raw("\xE2\x82\xAC \xE2\x98\x83 \xF0\x9F\x98\x80"), "\x80 ? ?");  // € ☃ 😀
  EXPECT_EQ(raw("a\xC3"
                "b\xFF"
                "c"),
            "a?b?c");                // malformed
  // Both bytes of the overlong form are rejected, giving two "?" and no NUL; a real NUL byte, on
  // the next line, passes through unchanged.
  EXPECT_EQ(raw("\xC0\x80"), "??");  // overlong NUL
  EXPECT_EQ(raw(std::string("a\0b", 3)), std::string("a\0b", 3));
}

// A character with no code-page byte is held as 0x81, its code point in decimal, then 0x83. For
// example, U+1F600 is 128512, an escape of eight bytes. Malformed input becomes U+FFFD (65533)
// first, and Cp1250ToUtf8 turns an escape back into its character.
TEST(Codepage, CharactersWithoutAFormTravelAsEscapes) {
  EXPECT_EQ(Utf8ToCp1250("\xF0\x9F\x98\x80"),
            "\x81"
            "128512"
            "\x83");  // 😀
  EXPECT_EQ(Utf8ToCp1250("\xC3\xB1"),
            "\x81"
            "241"
            "\x83");  // ñ
  EXPECT_EQ(Utf8ToCp1250("a\xC3"
                         "b"),
            "a\x81"
            "65533"
            "\x83"
            "b");  // malformed: U+FFFD
  EXPECT_EQ(Cp1250ToUtf8("x\x81"
                         "128512"
                         "\x83y"),
            "x\xF0\x9F\x98\x80y");
}

// An escape counts only when its digits are decimal with no leading zero and name a code point up
// to U+10FFFF that is neither ASCII, nor a surrogate, nor a character that has its own byte, and
// 0x83 follows directly. Anything else has length 0, and its 0x81 decodes alone to U+FFFD.
TEST(Codepage, OnlyAWellFormedEscapeIsOne) {
  const std::string notEscapes[] = {
      "\x81"
      "\x83",
      "\x81"
      "0241"
      "\x83",  // no digits; a leading zero
      "\x81"
      "322"
      "\x83",  // ł has a byte of its own
      "\x81"
      "65"
      "\x83",
      "\x81"
      "55296"
      "\x83",  // ASCII; a surrogate
      "\x81"
      "1114112"
      "\x83",
      "\x81"
      "12345678"
      "\x83",  // past U+10FFFF; too long
      "\x81"
      "241",
      "\x81"
      "241x\x83",
  };
  for (const std::string& text : notEscapes) {
    EXPECT_EQ(EscapeLength(text, 0), 0u) << Cp1250ToUtf8(text);
    EXPECT_FALSE(HasEscapes(text));
    EXPECT_EQ(Cp1250ToUtf8(text).substr(0, 3), "\xEF\xBF\xBD");  // the 0x81 itself
  }
  // 1114111 is U+10FFFF, the largest accepted value: 0x81, seven digits and 0x83 make nine bytes.
  EXPECT_EQ(EscapeLength("\x81"
                         "1114111"
                         "\x83",
                         0),
            9u);
}

// A Windows-1250 file may hold the unassigned bytes; they must not combine
// with the digits after them into a character the file never had.
TEST(Codepage, RawUnassignedBytesAreNeverTakenForAnEscape) {
  // Once FromCp1250Bytes has read the file, its raw 0x81 must no longer open an escape, so 0x81,
  // 0x83 and 0x98 each show as U+FFFD while the digits between them stay plain digits.
  const std::string file =
      "a\x81"
      "128512"
      "\x83"
      "b\x98";
  EXPECT_EQ(Cp1250ToUtf8(FromCp1250Bytes(file)),
            "a\xEF\xBF\xBD"
            "128512\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
  // Text with no 0x81 comes back from FromCp1250Bytes unchanged, even with a raw 0x83 in it.
  EXPECT_EQ(FromCp1250Bytes("za\xBF\xF3\xB3\xE6\x83\x98"), "za\xBF\xF3\xB3\xE6\x83\x98");
}

// The smiley becomes an eight-byte escape at offset 1, so the "." starts at 1 + 8 = 9, and
// LastCharStart steps back over the escape as a single character.
TEST(Codepage, CharactersAreCountedWithEscapes) {
  const std::string text = Utf8ToCp1250("a\xF0\x9F\x98\x80.");
  EXPECT_EQ(CharLength(text, 0), 1u);
  EXPECT_EQ(CharLength(text, 1), 8u);
  EXPECT_EQ(CharAt(text, 1), U'\U0001F600');
  EXPECT_EQ(LastCharStart(text), 9u);
  EXPECT_EQ(LastCharStart(std::string_view(text).substr(0, 9)), 1u);
  // A 0x83 with no 0x81 before it closes no escape, so the last character is just that final byte;
  // the empty string gives 0.
  EXPECT_EQ(LastCharStart("\x83"), 0u);
  EXPECT_EQ(LastCharStart("7\x83"), 1u);
  EXPECT_EQ(LastCharStart(""), 0u);
}

// Escaped characters change case by their Unicode code point and are written back in core form; a
// character with no case, like the emoji, comes back as it was.
TEST(Codepage, EscapedLettersFollowUnicodeCase) {
  EXPECT_EQ(Cp1250ToUtf8(UpperChar(Utf8ToCp1250("\xC3\xB1"))), "\xC3\x91");  // ñ -> Ñ
  EXPECT_EQ(Cp1250ToUtf8(LowerChar(Utf8ToCp1250("\xD0\x9F"))), "\xD0\xBF");  // П -> п
  EXPECT_EQ(UpperChar(Utf8ToCp1250("\xF0\x9F\x98\x80")), Utf8ToCp1250("\xF0\x9F\x98\x80"));
  EXPECT_EQ(UpperChar("\xBF"), "\xAF");  // ż -> Ż, a byte of the code page
}

// UTF-8 -> core text -> UTF-8 gives back every well-formed UTF-8 text.
TEST(Codepage, Utf8RoundTripIsIdentity) {
  // The fixed seed draws the same texts on every run, so a failing round number can be reproduced.
  std::mt19937 random(1250);
  const auto pick = [&](char32_t lo, char32_t hi) { return std::uniform_int_distribution<char32_t>(lo, hi)(random); };
  for (int round = 0; round < 2000; ++round) {
    std::u32string text;
    const int length = std::uniform_int_distribution<int>(0, 12)(random);
    for (int k = 0; k < length; ++k) {
      // The six cases draw ASCII, code-page characters, other two-byte characters, combining
      // marks, BMP characters and supplementary-plane characters; case 5 falls to default.
      switch (random() % 6) {
        case 0:
          text += pick(0, 0x7F);
          break;
        case 1:
          text += Cp1250ToUnicode(static_cast<unsigned char>(pick(0x80, 0xFF)));
          break;
        case 2:
          text += pick(0x80, 0x7FF);
          break;
        case 3:
          text += pick(0x300, 0x36F);
          break;  // combining marks
        case 4: {
          char32_t c = pick(0x800, 0xFFFD);
          // Surrogates cannot appear in well-formed UTF-8, so they are swapped for U+FFFD.
          text += (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c;
          break;
        }
        default:
          text += pick(0x10000, 0x10FFFF);
          break;
      }
    }
    const std::string bytes = ToUtf8(text);
    // This checks the helper itself, because a bad ToUtf8 result would make the round-trip check
    // meaningless.
    ASSERT_TRUE(IsUtf8(bytes));
    ASSERT_EQ(Cp1250ToUtf8(Utf8ToCp1250(bytes)), bytes) << "round " << round;
  }
  // Random bytes: whatever is well-formed UTF-8 comes back unchanged.
  for (int round = 0; round < 20000; ++round) {
    // Strings of 0 to 8 random bytes: only those that IsUtf8 accepts are compared, because
    // malformed input turns into U+FFFD and cannot come back as it was.
    std::string bytes(std::uniform_int_distribution<int>(0, 8)(random), '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    if (IsUtf8(bytes)) {
      ASSERT_EQ(Cp1250ToUtf8(Utf8ToCp1250(bytes)), bytes);
    }
  }
}

// The case pairs must agree with Unicode's own mapping of the same
// characters, and leave every byte without a partner in the code page alone.
TEST(Codepage, CaseFollowsUnicodeWithinTheCodePage) {
  // Without a UTF-8 C locale, towupper and towlower need not map non-ASCII characters, so the test
  // fails here instead of comparing against a narrower mapping.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  std::map<char32_t, int> byteOf;
  // Reverse table from code point to byte, used to find the byte of Unicode's case partner.
  for (int b = 0; b < 256; ++b) byteOf[Cp1250ToUnicode(b)] = b;
  int pairs = 0;
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = Cp1250ToUnicode(b);
    if (cp == 0xFFFD) continue;
    // Gives the byte of the partner character, or b itself when the partner has no byte, so such a
    // byte must map to itself.
    const auto expect = [&](char32_t mapped) {
      auto it = byteOf.find(mapped);
      return it == byteOf.end() ? b : it->second;
    };
    const int upper = expect(static_cast<char32_t>(std::towupper(cp)));
    const int lower = expect(static_cast<char32_t>(std::towlower(cp)));
    EXPECT_EQ(static_cast<unsigned char>(UpperCp1250(static_cast<char>(b))), upper) << "byte " << b;
    EXPECT_EQ(static_cast<unsigned char>(LowerCp1250(static_cast<char>(b))), lower) << "byte " << b;
    // Counts each byte whose uppercase is a different byte of the code page.
    if (upper != b) ++pairs;
  }
  EXPECT_EQ(pairs, 26 + 40);
}

}  // namespace
}  // namespace klatwomat
