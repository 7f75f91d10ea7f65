// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/emotki.h"
#include "settings/value_forms.h"

namespace klatwomat {
namespace {

// One lookup: a test name, the file's bytes, the section and key asked for, and the value
// expected, or nullopt when the key must not be found.
struct ReadCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

// gtest prints only the case name in failure output, not the raw file bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsTheValue) {
  const ReadCase& c = GetParam();
  // The file is parsed from bytes in memory; nothing touches the disk.
  EXPECT_EQ(IniFile(c.file).Read(c.section, c.key), c.expected);
}

// Reading rules: section and key match regardless of ASCII case. Blanks around the key and value
// are trimmed. One matching pair of outer quotes is removed, while unmatched or lone quotes stay.
// A section ends at the next header. CR, LF and CRLF each end a line. Text after "]" and lines
// without "=" are ignored. High bytes in keys are compared exactly. A 3000-character value reads
// back as its first 2047 characters. The lambda names each test after its case, so names must be
// unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"SectionAndKeyInOtherCase", "[USTAWIENIA PROGRAMU]\r\nponacisnieciuesc=2\r\n", "Ustawienia programu",
                 "PoNacisnieciuESC", "2"},
        ReadCase{"BlanksTrimmed", "[A]\r\n  k = \t v v \t\r\n", "A", "k", "v v"},
        ReadCase{"DoubleQuotesRemoved", "[A]\r\nk=\"Jan \"\r\n", "A", "k", "Jan "},
        ReadCase{"SingleQuotesRemoved", "[A]\r\nk='Jan'\r\n", "A", "k", "Jan"},
        ReadCase{"OnlyOnePairOfQuotes", "[A]\r\nk=\"\"Jan\"\"\r\n", "A", "k", "\"Jan\""},
        ReadCase{"UnmatchedQuotesStay", "[A]\r\nk=\"Jan'\r\n", "A", "k", "\"Jan'"},
        ReadCase{"LoneQuoteStays", "[A]\r\nk=\"\r\n", "A", "k", "\""},
        ReadCase{"EmptyValueIsEmptyText", "[A]\r\nk=\r\n", "A", "k", ""},
        ReadCase{"EqualsSignsInValue", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        ReadCase{"MissingKey", "[A]\r\nx=1\r\n", "A", "k", std::nullopt},
        ReadCase{"MissingSection", "[B]\r\nk=1\r\n", "A", "k", std::nullopt},
        ReadCase{"KeyOfTheNextSection", "[A]\r\n[B]\r\nk=1\r\n", "A", "k", std::nullopt},
        ReadCase{"KeyBeforeAnySection", "k=1\r\n[A]\r\n", "A", "k", std::nullopt},
        ReadCase{"LineFeedsOnly", "[A]\nx=1\nk=2\n", "A", "k", "2"},
        ReadCase{"CarriageReturnsOnly", "[B]\rk=1\r[A]\rx=1\rk=2\r", "A", "k", "2"},
        ReadCase{"MixedLineEnds", "[A]\r\nx=1\rk=2\n", "A", "k", "2"},
        ReadCase{"NoBreakAtTheEnd", "[A]\r\nk=5", "A", "k", "5"}, ReadCase{"EmptyFile", "", "A", "k", std::nullopt},
        ReadCase{"BlanksInsideBrackets", " [ A ] ; note\r\nk=1\r\n", "A", "k", "1"},
        ReadCase{"JunkAndCommentsIgnored", "[A]\r\n; k=0\r\njunk\r\nk=1\r\n", "A", "k", "1"},
        ReadCase{"PolishLettersComparedExactly", "[A]\r\n\xB3\xF3\xBF=1\r\n", "A", "\xA3\xD3\xAF", std::nullopt},
        ReadCase{"LongValueCut", "[A]\r\nk=" + std::string(3000, 'x') + "\r\n", "A", "k", std::string(2047, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that breaks lines with lone CR keeps doing so. The unbroken last line "x=2" gets a CR,
// and the added "y=4" ends in one too.
TEST(IniFile, LoneCarriageReturnsKeptWhenWriting) {
  IniFile ini("[A]\rk=1\r[B]\rx=2");
  ini.Write("A", "k", "3");
  ini.Write("B", "y", "4");
  EXPECT_EQ(ini.Bytes(), "[A]\rk=3\r[B]\rx=2\ry=4\r");
}

struct WriteCase {
  const char* name;
  std::string before;
  // A key written as "B/z" goes to section B as key z.
  std::vector<std::pair<const char*, const char*>> writes;  // key, value, all in section "A" unless "B/key"
  std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyItsLine) {
  const WriteCase& c = GetParam();
  IniFile ini(c.before);
  // Writes are applied in order, and the whole byte image is compared afterwards.
  for (auto [key, value] : c.writes) {
    std::string_view k = key;
    std::string_view section = "A";
    // The comma operator makes both statements part of the if.
    if (k.starts_with("B/")) section = "B", k.remove_prefix(2);
    ini.Write(section, k, value);
  }
  EXPECT_EQ(ini.Bytes(), c.after);
}

// Writing rules: a replaced value starts right after "=", keeping the key's spelling and any
// blanks before "=". A new key goes after the section's last key, ahead of blank lines. A missing
// section is appended after one blank line. New lines use the file's own line ending, and CRLF for
// an empty file. Each CR or LF inside a value becomes a blank, so "Jan\r\n" gives "Jan  ".
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(
        WriteCase{"CreatesTheFile", "", {{"k", "1"}}, "[A]\r\nk=1\r\n"},
        WriteCase{"ReplacesInPlaceKeepingTheKeysSpelling",
                  "; komentarz\r\n[a]\r\nK = stare\r\nsmieci\r\nx=1\r\n",
                  {{"k", "nowe"}},
                  "; komentarz\r\n[a]\r\nK =nowe\r\nsmieci\r\nx=1\r\n"},
        WriteCase{"AddsAtTheEndOfItsSection",
                  "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n",
                  {{"k", "3"}, {"B/z", "4"}},
                  "[A]\r\nx=1\r\nk=3\r\n\r\n[B]\r\ny=2\r\nz=4\r\n"},
        WriteCase{"AddsAMissingSectionAtTheEnd", "[A]\r\nx=1\r\n", {{"B/k", "2"}}, "[A]\r\nx=1\r\n\r\n[B]\r\nk=2\r\n"},
        WriteCase{"BreaksALastLineWithoutOne", "[A]\r\nx=1", {{"k", "2"}}, "[A]\r\nx=1\r\nk=2\r\n"},
        WriteCase{"KeepsLineFeedOnlyLines", "[A]\nx=1\ny=2\n", {{"x", "3"}, {"k", "4"}}, "[A]\nx=3\ny=2\nk=4\n"},
        WriteCase{"KeepsCarriageReturnOnlyLines",
                  "[A]\rx=1\ry=2\r",
                  {{"x", "3"}, {"k", "4"}, {"B/z", "5"}},
                  "[A]\rx=3\ry=2\rk=4\r\r[B]\rz=5\r"},
        WriteCase{"LineBreaksInAValueBecomeBlanks", "", {{"imie", "Jan\r\n[B]\nk=0"}}, "[A]\r\nimie=Jan  [B] k=0\r\n"},
        WriteCase{"EmptyValue", "[A]\r\nk=x\r\n", {{"k", ""}}, "[A]\r\nk=\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniWrite, AValueCannotAddAKey) {
  IniFile ini;
  // The value tries to smuggle in a [Widok] section. Neither the same object nor a reparse of its
  // bytes may see that key; the value comes back flattened onto one line.
  ini.Write("Adresat", "imie", "Ola\r\n[Widok]\r\nPasekStanu=0\n");
  EXPECT_EQ(ini.Read("Widok", "PasekStanu"), std::nullopt);
  EXPECT_EQ(IniFile(ini.Bytes()).Read("Adresat", "imie"), "Ola  [Widok]  PasekStanu=0");
}

struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> expected;
};

class IntegerForm : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerForm, Reads) { EXPECT_EQ(ParseInteger(GetParam().text), GetParam().expected); }

// Decimal numbers take an optional sign and leading zeros. "$" hex takes an optional minus, while
// "0x" hex takes no sign. Decimal must fit a signed 32-bit value. "$" hex may use all 32 bits and
// wraps, so $FF000005 is negative, but nine hex digits are rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerForm,
    ::testing::Values(IntegerCase{"2", 2}, IntegerCase{"-15", -15}, IntegerCase{"+7", 7}, IntegerCase{"007", 7},
                      IntegerCase{"$1F", 31}, IntegerCase{"-$10", -16}, IntegerCase{"0x1F", 31},
                      IntegerCase{"0X1f", 31}, IntegerCase{"0x", std::nullopt}, IntegerCase{"-0x1", std::nullopt},
                      IntegerCase{"$", std::nullopt}, IntegerCase{"", std::nullopt}, IntegerCase{"-", std::nullopt},
                      IntegerCase{"12a", std::nullopt}, IntegerCase{"1.5", std::nullopt},
                      IntegerCase{"tak", std::nullopt}, IntegerCase{"2147483647", 2147483647},
                      IntegerCase{"2147483648", std::nullopt}, IntegerCase{"-2147483648", INT32_MIN},
                      IntegerCase{"$FF000005", static_cast<std::int32_t>(0xFF000005)},
                      IntegerCase{"$100000000", std::nullopt}));

struct ColourCase {
  Colour colour;
  const char* text;
};

class ColourForm : public ::testing::TestWithParam<ColourCase> {};

// Each case is checked both ways: colour to text, and text back to the same colour.
TEST_P(ColourForm, WritesAndReadsBack) {
  EXPECT_EQ(ColourText(GetParam().colour), GetParam().text);
  EXPECT_EQ(ParseColour(GetParam().text), GetParam().colour);
}

// Colours with a name are written by name. Any other colour is written as "$" plus eight hex
// digits: 0x0080FF00 gives "$0080FF00".
INSTANTIATE_TEST_SUITE_P(Cases, ColourForm,
                         ::testing::Values(ColourCase{0x000000, "clBlack"}, ColourCase{0xFF0000, "clBlue"},
                                           ColourCase{0xFF000005, "clWindow"}, ColourCase{0xA4A0A0, "clMedGray"},
                                           ColourCase{0xFF00001E, "clMenuBar"}, ColourCase{0xFF000015, "cl3DDkShadow"},
                                           ColourCase{0x1FFFFFFF, "clNone"}, ColourCase{0x20000000, "clDefault"},
                                           ColourCase{0x0080FF00, "$0080FF00"}, ColourCase{0xFF000019, "$FF000019"},
                                           ColourCase{0x00000001, "$00000001"}));

TEST(ColourForm, ReadsNamesInAnyCaseAndNumbers) {
  // Colour names match regardless of case.
  EXPECT_EQ(ParseColour("CLBLUE"), 0xFF0000u);
  EXPECT_EQ(ParseColour("clwindow"), clWindow);
  EXPECT_EQ(ParseColour("255"), 0xFFu);
  // A decimal "-1" is read as all 32 bits set.
  EXPECT_EQ(ParseColour("-1"), 0xFFFFFFFFu);
  // Misspelt names, inner blanks and bad hex digits all give nullopt.
  for (const char* bad : {"", "zielony", "clBlu", "cl Blue", "$GG"}) EXPECT_EQ(ParseColour(bad), std::nullopt) << bad;
  // The warning is built from the file name, section, key and rejected value, in this exact byte
  // form.
  EXPECT_EQ(
      BadValueWarning("Ustawienia.ini", "Ustawienia (czcionka)", "kolor", "zielony"),
      "\x84Ustawienia.ini\x94, [Ustawienia (czcionka)] kolor: nieprawid\xB3owa warto\x9C\xE6 \x84zielony\x94 \x97 "
      "u\xBFyto domy\x9Clnej.");
}

struct EmotkiCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> items;
};

void PrintTo(const EmotkiCase& c, std::ostream* os) { *os << c.name; }

class EmotkiRead : public ::testing::TestWithParam<EmotkiCase> {};

TEST_P(EmotkiRead, SplitsLines) { EXPECT_EQ(ParseEmotki(GetParam().bytes), GetParam().items); }

// Parsing rules: CRLF, CR and LF each end one line, but LF followed by CR counts as two. A final
// break adds no empty item, while a lone "\r\n" gives one empty item. Items are not trimmed. A NUL
// byte is dropped without cutting off the rest of its line.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmotkiRead,
    ::testing::Values(
        EmotkiCase{"CrLf", ":]\r\n:>\r\n", {":]", ":>"}}, EmotkiCase{"LoneLfNoFinalBreak", ":]\n:>", {":]", ":>"}},
        EmotkiCase{"LoneCr", "a\rb\r", {"a", "b"}}, EmotkiCase{"LfThenCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
        EmotkiCase{"EmptyLineIsAnItem", "a\r\n\r\nb\r\n", {"a", "", "b"}}, EmotkiCase{"OnlyABreak", "\r\n", {""}},
        EmotkiCase{"Empty", "", {}}, EmotkiCase{"NoTrimming", " ;) \r\n", {" ;) "}},
        EmotkiCase{"NulIsDroppedNothingAfterIsLost", std::string("a\r\nb\0c\r\nd", 9), {"a", "bc", "d"}},
        EmotkiCase{"PolishBytes", "\xB9\xEA\r\n", {"\xB9\xEA"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EmotkiWrite, EveryItemEndsInCrLfAndStaysOneItem) {
  // Each item is followed by CRLF. CRLF inside an item becomes two blanks, and NUL or a lone CR
  // becomes one, so a reparse yields exactly three items.
  EXPECT_EQ(FormatEmotki({}), "");
  EXPECT_EQ(FormatEmotki({":]", "", ":>"}), ":]\r\n\r\n:>\r\n");
  std::vector<std::string> awkward{"a\r\nb", std::string("c\0d", 3), "e\rf"};
  EXPECT_EQ(FormatEmotki(awkward), "a  b\r\nc d\r\ne f\r\n");
  EXPECT_EQ(ParseEmotki(FormatEmotki(awkward)).size(), 3u);
}

}  // namespace
}  // namespace klatwomat
