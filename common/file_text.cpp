#include "common/file_text.h"

#include <algorithm>

#include "common/codepage.h"

namespace klatwomat {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

FileText DecodeFileText(std::string bytes) {
  if (std::string_view(bytes).starts_with(kBom))
    return {Utf8ToCp1250(std::string_view(bytes).substr(kBom.size())), FileEncoding::Utf8WithBom};
  if (!IsAscii(bytes) && IsUtf8(bytes)) return {Utf8ToCp1250(bytes), FileEncoding::Utf8};
  return {FromCp1250Bytes(std::move(bytes)), FileEncoding::Windows1250};
}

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

std::string SwitchedToUtf8Message(std::string_view pathUtf8) {
  return Utf8ToCp1250("Plik „" + std::string(pathUtf8) +
                      "” zawiera znaki, których nie ma w kodowaniu Windows-1250, więc zapisano go "
                      "w UTF-8, żeby nic nie zginęło. Starsze wersje programu pokażą te znaki błędnie.");
}

}  // namespace klatwomat
