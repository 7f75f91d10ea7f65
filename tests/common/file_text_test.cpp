// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/file_text.h"

#include <gtest/gtest.h>

#include "common/codepage.h"

namespace klatwomat {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  FileEncoding encoding;
  std::string utf8;  // the text, shown as UTF-8
};

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, ReadsEitherEncoding) {
  const DecodeCase& c = GetParam();
  const FileText file = DecodeFileText(c.bytes);
  EXPECT_EQ(file.encoding, c.encoding);
  EXPECT_EQ(Cp1250ToUtf8(file.text), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Decoding,
    ::testing::Values(DecodeCase{"empty", "", FileEncoding::Windows1250, ""},
                      DecodeCase{"ascii_is_windows_1250", "kot\r\npies", FileEncoding::Windows1250, "kot\r\npies"},
                      DecodeCase{"windows_1250", "\xBF\xB9\x64\x65\xB3\xE6", FileEncoding::Windows1250, "żądełć"},
                      DecodeCase{"utf8", "żądło\nñ 😀", FileEncoding::Utf8, "żądło\nñ 😀"},
                      DecodeCase{"utf8_with_bom", "\xEF\xBB\xBFżuk\r", FileEncoding::Utf8WithBom, "żuk\r"},
                      DecodeCase{"bom_over_ascii", "\xEF\xBB\xBFkot", FileEncoding::Utf8WithBom, "kot"},
                      // Polish in Windows-1250 is not well-formed UTF-8 ("ó" then "w").
                      DecodeCase{"cp1250_that_is_not_utf8", "g\xF3ra", FileEncoding::Windows1250, "góra"},
                      // Two Windows-1250 letters that happen to form UTF-8 ("Ĺ" "‚" = U+0142 ł).
                      DecodeCase{"valid_utf8_wins", "\xC5\x82", FileEncoding::Utf8, "ł"},
                      DecodeCase{"unassigned_byte",
                                 "a\x81"
                                 "1\x83",
                                 FileEncoding::Windows1250,
                                 "a\xEF\xBF\xBD"
                                 "1\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileText, WrittenBackInTheEncodingItWasReadIn) {
  for (const std::string& bytes : {std::string("\xBF\xB9\r\nkot\r\n"), std::string("żą\nkot\n"),
                                   std::string("\xEF\xBB\xBF"
                                               "żą\rkot"),
                                   std::string("ñ 😀 Привет\r\n")}) {
    const FileText file = DecodeFileText(bytes);
    const EncodedFile back = EncodeFileText(file.text, file.encoding);
    EXPECT_EQ(back.bytes, bytes);
    EXPECT_EQ(back.encoding, file.encoding);
    EXPECT_FALSE(back.switchedToUtf8);
  }
}

TEST(FileText, NewFilesAreWindows1250) {
  const EncodedFile file = EncodeFileText(Utf8ToCp1250("zażółć\r\n"), FileEncoding::Windows1250);
  EXPECT_EQ(file.bytes, "za\xBF\xF3\xB3\xE6\r\n");
  EXPECT_EQ(file.encoding, FileEncoding::Windows1250);
  EXPECT_FALSE(file.switchedToUtf8);
}

// A Windows-1250 file that now holds "ñ" cannot keep its encoding without
// losing it: it becomes UTF-8, and reads back the same.
TEST(FileText, Windows1250FileWithForeignCharacterBecomesUtf8) {
  const std::string text = Utf8ToCp1250("imie=Señor żuk\r\n");
  const EncodedFile file = EncodeFileText(text, FileEncoding::Windows1250);
  EXPECT_EQ(file.bytes, "imie=Señor żuk\r\n");
  EXPECT_EQ(file.encoding, FileEncoding::Utf8);
  EXPECT_TRUE(file.switchedToUtf8);
  EXPECT_EQ(DecodeFileText(file.bytes).text, text);
}

// Each line in its own encoding: a name typed in a UTF-8 editor into a
// Windows-1250 file, and a UTF-8 file with one line broken by a stray byte.
TEST(FileText, EachLineIsReadInItsOwnEncoding) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string utf8;
    FileEncoding encoding;
    std::vector<std::size_t> otherLines;
  } cases[] = {
      {"utf8_name_in_cp1250_file",
       "nazwa=\xA3\xF3"
       "d\x9F\r\nimie=\xC5\x81ucja\r\nx=\xB3\r\n",
       "nazwa=Łódź\r\nimie=Łucja\r\nx=ł\r\n",
       FileEncoding::Windows1250,
       {2}},
      {"stray_byte_in_utf8_file",
       "imie=Łucja\nmiasto=\xA3\xF3"
       "d\x9F\nkot=żółw\n",
       "imie=Łucja\nmiasto=Łódź\nkot=żółw\n",
       FileEncoding::Utf8,
       {2}},
      {"bom_then_cp1250_line", "\xEF\xBB\xBFżuk\r\n\xBF\xB9\r\n", "żuk\r\nżą\r\n", FileEncoding::Utf8WithBom, {2}},
  };
  for (const Case& c : cases) {
    const FileText file = DecodeFileText(c.bytes, true);
    EXPECT_EQ(Cp1250ToUtf8(file.text), c.utf8) << c.name;
    EXPECT_EQ(file.encoding, c.encoding) << c.name;
    EXPECT_TRUE(file.Mixed()) << c.name;
    EXPECT_EQ(file.OtherLines(), c.otherLines) << c.name;
    // Unchanged, every byte comes back; the message names the odd line.
    EXPECT_EQ(EncodeFileText(file.text, file).bytes, c.bytes) << c.name;
    const std::vector<std::string> notices = DecodingNotices("/x/Ustawienia.ini", file);
    ASSERT_EQ(notices.size(), 1u) << c.name;
    EXPECT_NE(Cp1250ToUtf8(notices[0]).find("dwóch kodowaniach"), std::string::npos) << Cp1250ToUtf8(notices[0]);
  }
}

// A byte that stands for no character in either encoding is shown as U+FFFD
// and still written back as it was, as long as its line is not changed; a
// changed line is written in the file's encoding.
TEST(FileText, BytesWithoutACharacterSurviveASave) {
  const std::string bytes = "[Adresat]\r\nimie=Ala\x81\x98\r\nplec=kobieta\r\n";
  const FileText file = DecodeFileText(bytes, true);
  EXPECT_EQ(Cp1250ToUtf8(file.text), "[Adresat]\r\nimie=Ala\uFFFD\uFFFD\r\nplec=kobieta\r\n");
  EXPECT_EQ(file.neitherLines, std::vector<std::size_t>{2});
  EXPECT_EQ(EncodeFileText(file.text, file).bytes, bytes);
  std::string changed = file.text;
  changed.replace(changed.find("kobieta"), 7, Utf8ToCp1250("żona"));
  EXPECT_EQ(EncodeFileText(changed, file).bytes, "[Adresat]\r\nimie=Ala\x81\x98\r\nplec=\xBFona\r\n");
  ASSERT_EQ(DecodingNotices("/x/a.ini", file).size(), 1u);
  EXPECT_NE(Cp1250ToUtf8(DecodingNotices("/x/a.ini", file)[0]).find("wiersz 2 nie jest "), std::string::npos);
}

// A line kept as it was read does not count when a new character makes a
// Windows-1250 file UTF-8: the other lines change encoding, it stays.
TEST(FileText, KeptLinesStayWhenTheRestBecomesUtf8) {
  const std::string bytes = "a=\xBF\r\nb=\xC5\x82\x81\r\nc=\xB3\r\n";
  const FileText file = DecodeFileText(bytes, true);
  std::string text = file.text;
  text.replace(text.find("c=") + 2, 1, Utf8ToCp1250("ñ"));
  const EncodedFile encoded = EncodeFileText(text, file);
  EXPECT_TRUE(encoded.switchedToUtf8);
  EXPECT_EQ(encoded.bytes, "a=ż\r\nb=\xC5\x82\x81\r\nc=ñ\r\n");
}

TEST(FileText, NulBytesAreFound) {
  const FileText file = DecodeFileText(std::string("a\r\nb\0c\r\n\0", 9));
  EXPECT_EQ(file.nulLines, (std::vector<std::size_t>{2, 3}));
  EXPECT_FALSE(file.Mixed());
  ASSERT_EQ(DecodingNotices("/x/Emotki.txt", file).size(), 1u);
  EXPECT_NE(Cp1250ToUtf8(DecodingNotices("/x/Emotki.txt", file)[0]).find("wiersze 2, 3 zawierają "), std::string::npos);
  const FileText one = DecodeFileText(std::string("a\0\r\nb", 5));
  ASSERT_EQ(DecodingNotices("/x/Emotki.txt", one).size(), 1u);
  EXPECT_NE(Cp1250ToUtf8(DecodingNotices("/x/Emotki.txt", one)[0]).find("wiersz 1 zawiera "), std::string::npos);
}

TEST(FileText, PlainFilesHaveNothingToSay) {
  for (const std::string& bytes : {std::string("kot\r\npies"), std::string("\xBF\xB9\r\n\xB3"), std::string("żą\nł")})
    EXPECT_TRUE(DecodingNotices("/x/a.txt", DecodeFileText(bytes)).empty()) << bytes;
}

TEST(FileText, MessageNamesTheFile) {
  const std::string message = Cp1250ToUtf8(SwitchedToUtf8Message("/home/ala/Ustawienia.ini"));
  EXPECT_NE(message.find("„/home/ala/Ustawienia.ini”"), std::string::npos) << message;
  EXPECT_NE(message.find("UTF-8"), std::string::npos) << message;
}

}  // namespace
}  // namespace klatwomat
