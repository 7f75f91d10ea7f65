// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of the speech server's line protocol (SSIP) that need no Qt.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klatwomat {

struct SpeechServerAddress {
  enum class Kind { UnixSocket, InetSocket } kind = Kind::UnixSocket;
  std::string path;  // UnixSocket
  std::string host;  // InetSocket
  int port = 6560;   // InetSocket
};

// The address the desktop gives in SPEECHD_ADDRESS ("unix_socket:/path",
// "unix_socket", "inet_socket:host:port"), else the server's default socket
// in the user's runtime folder. nullopt for an address of an unknown kind.
std::optional<SpeechServerAddress> SpeechServerAddressFromEnvironment();

// The text as an SSIP data block: every line break sent as CR LF, a line
// starting with "." doubled, NUL bytes left out, then the closing ".".
// Nothing inside the text can end the block early.
std::string SsipDataBlock(std::string_view utf8);

// A Windows-1250 text cut after each sentence: a sentence ends at a run of
// ".", "!" or "?" followed by white space, or at a line break. The white space
// after a sentence stays with it and a piece with nothing to say joins its
// neighbour, so the pieces put together give the text back.
std::vector<std::string> SplitSentences(std::string_view cp1250);

// One line of the server's answer: "225-12" or "225 OK MESSAGE QUEUED".
struct SsipLine {
  int code = 0;
  bool last = false;  // a blank after the code ends the answer, "-" continues it
  std::string text;
};
std::optional<SsipLine> ParseSsipLine(std::string_view line);

}  // namespace klatwomat
