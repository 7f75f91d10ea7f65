// SPDX-License-Identifier: GPL-3.0-or-later
// The speech server's line protocol without a socket: where the text is cut
// into sentences, how it is framed as a data block, how answers are read and
// where the server is looked for.

#include "speech/ssip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/environment.h"

namespace klatwomat {
namespace {

using testing::ScopedEnv;

// name becomes the test's name. The expected pieces keep their trailing blanks and line breaks, so
// they join back into the text. Text of only blanks gives no pieces.
struct SplitCase {
  const char* name;
  std::string text;
  std::vector<std::string> sentences;
};

class SplitSentencesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitSentencesTest, CutsAfterEachSentence) { EXPECT_EQ(SplitSentences(GetParam().text), GetParam().sentences); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitSentencesTest,
    ::testing::Values(
        SplitCase{"MarksThenBlank", "Ty osle! Ty glabie? Spadaj.", {"Ty osle! ", "Ty glabie? ", "Spadaj."}},
        SplitCase{"RunOfMarksStaysTogether", "Co?!? Nic.", {"Co?!? ", "Nic."}},
        SplitCase{"DotsInsideWordsStay", "Wersja 1.4 i www.google.pl.", {"Wersja 1.4 i www.google.pl."}},
        SplitCase{"LineBreaksEndSentences", "a\r\nb\nc", {"a\r\n", "b\n", "c"}},
        SplitCase{"LeadingBlanksJoinTheFirst", "\r\n  Hej. Ho", {"\r\n  Hej. ", "Ho"}},
        SplitCase{"NothingToSay", " \r\n\t", {}}, SplitCase{"Empty", "", {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Each lone "\n" or "\r" becomes "\r\n", and a line that starts with "." gets a second dot. A NUL
// byte is dropped. Every block ends with "\r\n.\r\n", so empty text still sends one empty line
// before the end mark.
TEST(SsipDataBlock, NothingInsideTheTextEndsTheBlockEarly) {
  EXPECT_EQ(SsipDataBlock("Ala\n.\r\nkot"), "Ala\r\n..\r\nkot\r\n.\r\n");
  EXPECT_EQ(SsipDataBlock(".QUIT\rx"), "..QUIT\r\nx\r\n.\r\n");
  EXPECT_EQ(SsipDataBlock(std::string("a\0b", 3)), "ab\r\n.\r\n");
  EXPECT_EQ(SsipDataBlock(""), "\r\n.\r\n");
}

// A space after the three-digit code marks the last line of an answer, and a dash means more lines
// follow. The text is whatever comes after that mark.
TEST(ParseSsipLine, ReadsCodeContinuationAndText) {
  const auto last = ParseSsipLine("225 OK MESSAGE QUEUED");
  ASSERT_TRUE(last);
  EXPECT_EQ(last->code, 225);
  EXPECT_TRUE(last->last);
  EXPECT_EQ(last->text, "OK MESSAGE QUEUED");

  const auto more = ParseSsipLine("225-12");
  ASSERT_TRUE(more);
  EXPECT_FALSE(more->last);
  EXPECT_EQ(more->text, "12");

  // Rejected in order: empty, too few digits, a non-digit in the code, a code with no mark after
  // it, and a mark other than space or dash.
  for (const char* bad : {"", "22", "2x5 OK", "225", "225:OK"}) EXPECT_FALSE(ParseSsipLine(bad)) << bad;
}

// With SPEECHD_ADDRESS empty, the socket path is XDG_RUNTIME_DIR plus
// "/speech-dispatcher/speechd.sock", here "/run/user/7/speech-dispatcher/speechd.sock".
TEST(SpeechServerAddress, FollowsSpeechdAddressElseTheRuntimeFolder) {
  ScopedEnv runtime("XDG_RUNTIME_DIR", "/run/user/7");
  {
    ScopedEnv address("SPEECHD_ADDRESS", "");
    const auto found = SpeechServerAddressFromEnvironment();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kind, SpeechServerAddress::Kind::UnixSocket);
    EXPECT_EQ(found->path, "/run/user/7/speech-dispatcher/speechd.sock");
  }
  {
    ScopedEnv address("SPEECHD_ADDRESS", "unix_socket:/tmp/s.sock");
    EXPECT_EQ(SpeechServerAddressFromEnvironment()->path, "/tmp/s.sock");
  }
  {
    ScopedEnv address("SPEECHD_ADDRESS", "inet_socket:example.org:7000");
    const auto found = SpeechServerAddressFromEnvironment();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kind, SpeechServerAddress::Kind::InetSocket);
    EXPECT_EQ(found->host, "example.org");
    EXPECT_EQ(found->port, 7000);
  }
  // Ports 0 and 70000 fall outside 1 to 65535 and give no address, and so does an unknown address
  // kind.
  for (const char* bad : {"inet_socket:host:0", "inet_socket:host:70000", "carrier_pigeon"}) {
    ScopedEnv address("SPEECHD_ADDRESS", bad);
    EXPECT_FALSE(SpeechServerAddressFromEnvironment()) << bad;
  }
}

}  // namespace
}  // namespace klatwomat
