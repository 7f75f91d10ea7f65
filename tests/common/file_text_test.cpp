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

TEST(FileText, MessageNamesTheFile) {
  const std::string message = Cp1250ToUtf8(SwitchedToUtf8Message("/home/ala/Ustawienia.ini"));
  EXPECT_NE(message.find("„/home/ala/Ustawienia.ini”"), std::string::npos) << message;
  EXPECT_NE(message.find("UTF-8"), std::string::npos) << message;
}

}  // namespace
}  // namespace klatwomat
