// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/file_text.h"

#include "common/codepage.h"

namespace klatwomat {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Of the line numbers of one kind, this many are kept.
constexpr std::size_t kFirstLines = 10;

enum class LineKind { Ascii, Utf8, Cp1250 };

// ascii: no byte at or above 0x80; unassigned: a high byte that has no Windows-1250 character.
struct Line {
  std::string_view text;
  std::size_t breakLength;  // 0 (the last line), 1 or 2
  bool ascii, nul, unassigned;
};

// The line that starts at `start`, found in one pass over its bytes.
Line LineAt(std::string_view all, std::size_t start) {
  // A line ends at LF, at CR, or at CR LF, which counts as one break of 2 bytes; a lone CR is a
  // break of 1.
  Line line{{}, 0, true, false, false};
  std::size_t i = start;
  for (; i < all.size(); ++i) {
    const auto c = static_cast<unsigned char>(all[i]);
    if (c == '\n' || c == '\r') break;
    if (c >= 0x80) {
      line.ascii = false;
      if (Cp1250ToUnicode(c) == 0xFFFD) line.unassigned = true;
    } else if (c == 0) {
      line.nul = true;
    }
  }
  line.text = all.substr(start, i - start);
  if (i < all.size()) line.breakLength = all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n' ? 2 : 1;
  return line;
}

// An ASCII line fits both encodings; any other line counts as UTF-8 when it decodes as UTF-8, else
// as Windows-1250.
LineKind KindOf(const Line& line) {
  if (line.ascii) return LineKind::Ascii;
  return IsUtf8(line.text) ? LineKind::Utf8 : LineKind::Cp1250;
}

// The core text of a line of the given kind.
void AppendDecoded(std::string& out, std::string_view text, LineKind kind) {
  if (kind == LineKind::Utf8) {
    AppendUtf8ToCp1250(out, text);
  } else if (kind == LineKind::Cp1250 && text.find(kEscapeStart) != std::string_view::npos) {
    out += FromCp1250Bytes(std::string(text));
  } else {
    out.append(text);
  }
}

// Counts every line but keeps only the first kFirstLines numbers.
void Note(std::vector<std::size_t>& first, std::size_t& count, std::size_t number) {
  if (count++ < kFirstLines) first.push_back(number);
}

std::string PathNote(std::string_view pathUtf8) { return "Plik „" + std::string(pathUtf8) + "”"; }

}  // namespace

// First pass: sort the lines into kinds and count them. A BOM chooses Utf8WithBom; otherwise UTF-8
// wins when it has at least one line and no fewer lines than Windows-1250, so 3 against 3 gives
// UTF-8. The second pass builds the text only when it is needed.
FileText DecodeFileText(std::string bytes, bool keepOriginals) {
  FileText file;
  const bool bom = std::string_view(bytes).starts_with(kBom);
  const std::string_view all = std::string_view(bytes).substr(bom ? kBom.size() : 0);

  // First what each line is; the text is built only when it differs from the
  // bytes, so that a large list in one encoding is never held twice.
  bool changes = bom;
  std::size_t number = 0;
  for (std::size_t start = 0; start < all.size();) {
    const Line line = LineAt(all, start);
    ++number;
    const LineKind kind = KindOf(line);
    if (kind == LineKind::Utf8) {
      Note(file.firstUtf8, file.utf8Lines, number);
      changes = true;
    } else if (kind == LineKind::Cp1250) {
      Note(file.firstCp1250, file.cp1250Lines, number);
      if (line.unassigned) file.neitherLines.push_back(number);
      if (line.text.find(kEscapeStart) != std::string_view::npos) changes = true;
    }
    if (line.nul) file.nulLines.push_back(number);
    start += line.text.size() + line.breakLength;
  }
  if (bom)
    file.encoding = FileEncoding::Utf8WithBom;
  else if (file.utf8Lines > 0 && file.utf8Lines >= file.cp1250Lines)
    file.encoding = FileEncoding::Utf8;

  // Nothing to convert: the bytes themselves become the text.
  if (!changes && !keepOriginals) {
    file.text = std::move(bytes);
    return file;
  }
  // The kind that a save in the file's own encoding would write.
  const LineKind written = file.encoding == FileEncoding::Windows1250 ? LineKind::Cp1250 : LineKind::Utf8;
  // Every non-ASCII line (text, bytes), and which texts must be kept.
  std::vector<std::pair<std::string, std::string_view>> lines;
  std::unordered_map<std::string, bool> keep;
  file.text.reserve(all.size());
  for (std::size_t start = 0; start < all.size();) {
    const Line line = LineAt(all, start);
    const LineKind kind = KindOf(line);
    const std::size_t from = file.text.size();
    AppendDecoded(file.text, line.text, kind);
    // A decoded text is kept if any of its occurrences was read in the other encoding or held
    // unassigned bytes; then every occurrence of that text keeps its raw bytes.
    if (keepOriginals && kind != LineKind::Ascii) {
      lines.emplace_back(file.text.substr(from), line.text);
      keep[lines.back().first] |= kind != written || line.unassigned;
    }
    // The line break bytes are copied from just after the line, as they stand.
    file.text.append(line.text.data() + line.text.size(), line.breakLength);
    start += line.text.size() + line.breakLength;
  }
  // The same text may stand in lines of either encoding: each occurrence
  // keeps its own bytes, in order.
  for (auto& [text, raw] : lines)
    if (keep[text]) file.originals[text].emplace_back(raw);
  return file;
}

// Windows-1250 falls back to UTF-8 only when the text has escapes, and sets the flag saying so.
EncodedFile EncodeFileText(std::string_view text, FileEncoding readAs) {
  switch (readAs) {
    case FileEncoding::Utf8WithBom:
      return {std::string(kBom) + Cp1250ToUtf8(text), readAs, false};
    case FileEncoding::Utf8:
      return {Cp1250ToUtf8(text), readAs, false};
    case FileEncoding::Windows1250:
      break;
  }
  if (HasEscapes(text)) return {Cp1250ToUtf8(text), FileEncoding::Utf8, true};
  return {std::string(text), FileEncoding::Windows1250, false};
}

EncodedFile EncodeFileText(std::string_view text, const FileText& readAs) {
  if (readAs.originals.empty()) return EncodeFileText(text, readAs.encoding);
  // The n-th line of a text takes the bytes of its n-th occurrence when read.
  std::unordered_map<std::string, std::size_t> used;
  // Gives the bytes stored for the next occurrence of a line's text; take moves on to the
  // occurrence after it.
  auto original = [&](std::string_view line, bool take) -> const std::string* {
    auto it = readAs.originals.find(std::string(line));
    if (it == readAs.originals.end()) return nullptr;
    std::size_t& n = used[it->first];
    if (n >= it->second.size()) return nullptr;
    return take ? &it->second[n++] : &it->second[n];
  };
  auto kept = [&](std::string_view line) { return original(line, false); };
  // The lines kept byte for byte are left out of the choice of encoding.
  EncodedFile file{{}, readAs.encoding, false};
  if (file.encoding == FileEncoding::Windows1250) {
    // The first pass, for Windows-1250 only, switches to UTF-8 at the first line that has escapes
    // and no kept bytes, because kept lines are written as read.
    for (std::size_t start = 0; start < text.size() && !file.switchedToUtf8;) {
      const Line line = LineAt(text, start);
      if (!kept(line.text) && HasEscapes(line.text)) file = {{}, FileEncoding::Utf8, true};
      original(line.text, true);
      start += line.text.size() + line.breakLength;
    }
  }
  // The first pass advanced the counters, so the writing pass has to start counting again.
  used.clear();
  if (file.encoding == FileEncoding::Utf8WithBom) file.bytes = kBom;
  for (std::size_t start = 0; start < text.size();) {
    const Line line = LineAt(text, start);
    if (const std::string* bytes = original(line.text, true))
      file.bytes += *bytes;
    else if (file.encoding == FileEncoding::Windows1250)
      file.bytes.append(line.text);
    else
      file.bytes += Cp1250ToUtf8(line.text);
    // Breaks are copied from the text as they stand.
    file.bytes.append(text.substr(start + line.text.size(), line.breakLength));
    start += line.text.size() + line.breakLength;
  }
  return file;
}

// The name shown to the user.
const char* EncodingName(FileEncoding encoding) {
  switch (encoding) {
    case FileEncoding::Utf8:
      return "UTF-8";
    case FileEncoding::Utf8WithBom:
      return "UTF-8 ze znacznikiem BOM";
    case FileEncoding::Windows1250:
      break;
  }
  return "Windows-1250";
}

// The message is built in UTF-8 and returned as core text.
std::string SwitchedToUtf8Message(std::string_view pathUtf8) {
  return Utf8ToCp1250(PathNote(pathUtf8) +
                      " zawiera znaki, których nie ma w kodowaniu Windows-1250, więc zapisano go "
                      "w UTF-8, żeby nic nie zginęło. Starsze wersje programu pokażą te znaki błędnie.");
}

// For example lines {2, 5} out of a total of 14 give "2, 5…".
std::string LineNumbers(const std::vector<std::size_t>& lines, std::size_t total) {
  std::string out;
  for (std::size_t number : lines) out += (out.empty() ? "" : ", ") + std::to_string(number);
  if (total > lines.size()) out += "…";
  return out;
}

// Notices are built in UTF-8 and converted to core text at the end.
std::vector<std::string> DecodingNotices(std::string_view pathUtf8, const FileText& file) {
  std::vector<std::string> notices;
  if (file.Mixed()) {
    const bool utf8 = file.encoding != FileEncoding::Windows1250;
    const std::size_t other = utf8 ? file.cp1250Lines : file.utf8Lines;
    notices.push_back(PathNote(pathUtf8) + " ma wiersze w dwóch kodowaniach: " + std::to_string(file.utf8Lines) +
                      " w UTF-8 i " + std::to_string(file.cp1250Lines) + " w Windows-1250 (w " +
                      (utf8 ? "Windows-1250" : "UTF-8") + ": " + LineNumbers(file.OtherLines(), other) +
                      "). Każdy wiersz odczytano w jego kodowaniu, a wiersze, których nie zmieniono, "
                      "zapis zostawia bajt w bajt.");
  }
  // One line is named in the singular: "wiersz 2 zawiera", "wiersze 2, 3 zawierają".
  const auto jeden = [](const std::vector<std::size_t>& lines) { return lines.size() == 1; };
  // A single line is named in the singular.
  if (!file.neitherLines.empty()) {
    const bool j = jeden(file.neitherLines);
    notices.push_back(PathNote(pathUtf8) + (j ? ": wiersz " : ": wiersze ") +
                      LineNumbers(file.neitherLines, file.neitherLines.size()) +
                      (j ? " nie jest ani poprawnym UTF-8, ani tekstem w Windows-1250: ma bajty"
                         : " nie są ani poprawnym UTF-8, ani tekstem w Windows-1250: mają bajty") +
                      ", które nie oznaczają żadnego znaku (widać je jako „�”). Zapis zostawia " +
                      (j ? "ten wiersz" : "te wiersze") + " bajt w bajt.");
  }
  if (!file.nulLines.empty()) {
    const bool j = jeden(file.nulLines);
    notices.push_back(PathNote(pathUtf8) + (j ? ": wiersz " : ": wiersze ") +
                      LineNumbers(file.nulLines, file.nulLines.size()) + (j ? " zawiera" : " zawierają") +
                      " bajt zerowy (NUL), który program pomija.");
  }
  for (std::string& notice : notices) notice = Utf8ToCp1250(notice);
  return notices;
}

}  // namespace klatwomat
