#pragma once
// Text files in either encoding. A file that is valid UTF-8 and holds
// non-ASCII text (or starts with a UTF-8 byte-order mark) is read as UTF-8,
// any other as Windows-1250; either way the text comes out as core text
// (common/codepage.h). A file is written back in the encoding it was read in,
// a new one in Windows-1250, except that a Windows-1250 file whose text holds
// a character without a Windows-1250 form is written as UTF-8, so that
// nothing is lost.

#include <string>
#include <string_view>

namespace klatwomat {

enum class FileEncoding { Windows1250, Utf8, Utf8WithBom };

struct FileText {
  std::string text;  // core text
  FileEncoding encoding = FileEncoding::Windows1250;
};

FileText DecodeFileText(std::string bytes);

struct EncodedFile {
  std::string bytes;
  FileEncoding encoding;  // what was written
  bool switchedToUtf8;    // a Windows-1250 file that had to become UTF-8
};
EncodedFile EncodeFileText(std::string_view text, FileEncoding readAs);

// "UTF-8", "UTF-8 ze znacznikiem BOM" or "Windows-1250" (UTF-8, for people).
const char* EncodingName(FileEncoding encoding);

// The Polish message (core text) telling the user that the file, which was
// Windows-1250, is now UTF-8. The path is given as UTF-8.
std::string SwitchedToUtf8Message(std::string_view pathUtf8);

}  // namespace klatwomat
