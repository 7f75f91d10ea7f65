// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files in either encoding, or in both. Each line is read on its own: a
// line that is well-formed UTF-8 is UTF-8, any other is Windows-1250 (a
// UTF-8 byte-order mark at the start is dropped). Either way the text comes
// out as core text (common/codepage.h).
//
// A file is written back in the encoding most of its lines were read in
// (a new one in Windows-1250), except that a Windows-1250 file whose text
// holds a character without a Windows-1250 form is written as UTF-8, so that
// nothing is lost. A line that is read in the other encoding, or that holds
// a byte that stands for no character, is written back byte for byte as long
// as its text is unchanged: a save never loses what it cannot show.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace klatwomat {

enum class FileEncoding { Windows1250, Utf8, Utf8WithBom };

struct FileText {
  std::string text;  // core text
  FileEncoding encoding = FileEncoding::Windows1250;

  // Lines (from 1) by what was found in them. Of the first two kinds only the
  // first few numbers are kept; the counts are whole.
  std::size_t utf8Lines = 0;    // non-ASCII lines read as UTF-8
  std::size_t cp1250Lines = 0;  // non-ASCII lines read as Windows-1250
  std::vector<std::size_t> firstUtf8, firstCp1250;
  // Lines that are neither: not UTF-8, and holding a byte to which
  // Windows-1250 gives no character (shown as U+FFFD). Every one.
  std::vector<std::size_t> neitherLines;
  // Lines that hold a NUL byte. Every one.
  std::vector<std::size_t> nulLines;

  // Lines in both encodings.
  bool Mixed() const { return utf8Lines > 0 && cp1250Lines > 0; }
  // Lines of the encoding the file is not written in (the first few).
  const std::vector<std::size_t>& OtherLines() const {
    return encoding == FileEncoding::Windows1250 ? firstUtf8 : firstCp1250;
  }

  // The text of a line that re-encoding would not give back byte for byte,
  // to the bytes of each line that had this text, in order (only when asked
  // for).
  std::unordered_map<std::string, std::vector<std::string>> originals;
};

// keepOriginals: fill FileText::originals, for a file that will be written back.
FileText DecodeFileText(std::string bytes, bool keepOriginals = false);

struct EncodedFile {
  std::string bytes;
  FileEncoding encoding;  // what was written
  bool switchedToUtf8;    // a Windows-1250 file that had to become UTF-8
};
EncodedFile EncodeFileText(std::string_view text, FileEncoding readAs);
// The text in the encoding the file was read in; a line whose text is one the
// file was read with is written as the bytes it was read from.
EncodedFile EncodeFileText(std::string_view text, const FileText& readAs);

// "UTF-8", "UTF-8 ze znacznikiem BOM" or "Windows-1250" (UTF-8, for people).
const char* EncodingName(FileEncoding encoding);

// The Polish message (core text) telling the user that the file, which was
// Windows-1250, is now UTF-8. The path is given as UTF-8.
std::string SwitchedToUtf8Message(std::string_view pathUtf8);

// What reading the file found that the user should know (core text, Polish),
// one message per finding: lines in two encodings, lines in neither, NUL
// bytes. Empty when the file is plain text in one encoding.
std::vector<std::string> DecodingNotices(std::string_view pathUtf8, const FileText& file);

// "3, 7, 12" (UTF-8), with "…" after the last when more lines were found.
std::string LineNumbers(const std::vector<std::size_t>& lines, std::size_t total);

}  // namespace klatwomat
