// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/ssip.h"

#include <cstdlib>

namespace klatwomat {
namespace {

// An unset variable and an empty one both come back empty, so callers need to test only for
// emptiness.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Where the server puts its socket unless told otherwise: the user's runtime
// folder, else the cache folder.
std::string DefaultSocketPath() {
  std::string folder = Environment("XDG_RUNTIME_DIR");
  if (folder.empty()) folder = Environment("XDG_CACHE_HOME");
  if (folder.empty()) folder = Environment("HOME") + "/.cache";
  // With XDG_RUNTIME_DIR=/run/user/1000 this gives /run/user/1000/speech-dispatcher/speechd.sock.
  return folder + "/speech-dispatcher/speechd.sock";
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsSentenceMark(char c) { return c == '.' || c == '!' || c == '?'; }

bool HasSomethingToSay(std::string_view piece) {
  for (char c : piece)
    if (!IsBlank(c)) return true;
  return false;
}

}  // namespace

std::optional<SpeechServerAddress> SpeechServerAddressFromEnvironment() {
  const std::string value = Environment("SPEECHD_ADDRESS");
  const std::string unixPrefix = "unix_socket";
  const std::string inetPrefix = "inet_socket";
  SpeechServerAddress address;
  if (value.empty() || value == unixPrefix) {
    address.path = DefaultSocketPath();
    return address;
  }
  if (value.starts_with(unixPrefix + ":")) {
    address.path = value.substr(unixPrefix.size() + 1);
    // Both "unix_socket:" and "unix_socket:default" mean the default socket; any other text after
    // the colon is taken as the path verbatim.
    if (address.path.empty() || address.path == "default") address.path = DefaultSocketPath();
    return address;
  }
  if (value == inetPrefix || value.starts_with(inetPrefix + ":")) {
    address.kind = SpeechServerAddress::Kind::InetSocket;
    // After the check above, a value longer than the prefix always has ":" right after it, so the
    // substring starts just past that colon.
    std::string rest = value.size() > inetPrefix.size() ? value.substr(inetPrefix.size() + 1) : "";
    const auto colon = rest.rfind(':');
    if (colon != std::string::npos) {
      address.port = std::atoi(rest.substr(colon + 1).c_str());
      rest.resize(colon);
    }
    address.host = rest.empty() ? "127.0.0.1" : rest;
    // atoi yields 0 for a port that is not a number, so "inet_socket:host:abc" is rejected here,
    // along with ports above 65535.
    if (address.port <= 0 || address.port > 65535) return std::nullopt;
    return address;
  }
  return std::nullopt;
}

std::string SsipDataBlock(std::string_view utf8) {
  std::string block;
  block.reserve(utf8.size() + 8);
  bool lineStart = true;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\0') continue;
    if (c == '\r' || c == '\n') {
      // A CR LF pair counts as one break, and a lone CR or LF is widened to CR LF: "a\r\nb\nc"
      // becomes "a\r\nb\r\nc".
      if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
      block += "\r\n";
      lineStart = true;
      continue;
    }
    // A line that starts with "." goes out with the dot doubled, ".b" as "..b", so no line of the
    // text can read as the lone terminating dot.
    if (lineStart && c == '.') block += '.';
    block += c;
    lineStart = false;
  }
  // The closing dot is always appended, even after text that ends in a break: "a\n" becomes
  // "a\r\n\r\n.\r\n", and empty text becomes just "\r\n.\r\n".
  block += "\r\n.\r\n";
  return block;
}

std::vector<std::string> SplitSentences(std::string_view cp1250) {
  std::vector<std::string> pieces;
  size_t start = 0;
  size_t i = 0;
  while (i < cp1250.size()) {
    const char c = cp1250[i];
    // A line break is not stepped over here. It falls through to the blank loop below, which takes
    // it along with any blanks that follow it.
    if (IsSentenceMark(c)) {
      while (i < cp1250.size() && IsSentenceMark(cp1250[i])) ++i;
      // A run of marks followed by a non-blank is not an end, so "3.5" and "a.b" stay whole and
      // the scan goes on past the marks. At the very end of the text, the run does end a sentence.
      if (i < cp1250.size() && !IsBlank(cp1250[i])) continue;
    } else if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    while (i < cp1250.size() && IsBlank(cp1250[i])) ++i;
    // By now the blanks after the end have been taken in, so the piece stops just before the next
    // sentence: "Ala. Ola!" gives "Ala. " and then "Ola!".
    pieces.emplace_back(cp1250.substr(start, i - start));
    start = i;
  }
  if (start < cp1250.size()) pieces.emplace_back(cp1250.substr(start));
  // Only leading white space can make a piece with nothing to say.
  if (!pieces.empty() && !HasSomethingToSay(pieces.front())) {
    // A text of only white space, like an empty text, gives no pieces at all.
    if (pieces.size() == 1) return {};
    pieces[1].insert(0, pieces.front());
    pieces.erase(pieces.begin());
  }
  return pieces;
}

std::optional<SsipLine> ParseSsipLine(std::string_view line) {
  // The line needs three digits and a separator, so "225" alone and "22 x" are both rejected.
  if (line.size() < 4) return std::nullopt;
  for (size_t i = 0; i < 3; ++i)
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
  if (line[3] != ' ' && line[3] != '-') return std::nullopt;
  SsipLine parsed;
  // Each digit is weighted by its place: "225-12" gives 2*100 + 2*10 + 5 = 225, with last false
  // and text "12".
  parsed.code = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
  parsed.last = line[3] == ' ';
  parsed.text = std::string(line.substr(4));
  return parsed;
}

}  // namespace klatwomat
