#pragma once
// Whole-file reading, and replacing a file so that it is never seen half
// written: the new bytes go to a temporary file beside it, reach the disk,
// and are renamed over it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace klatwomat {

// The file's bytes, or nothing with the reason in error (no_such_file_or_directory
// when it does not exist, is_a_directory for a folder, BladPliku::NieZwyklyPlik
// for a pipe, device or socket, which is never read and so never blocks).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code& error);
// The same; opened tells a file that could not be opened from one that failed
// while being read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code& error, bool& opened);

// Replaces (or creates) the file with the bytes. The file keeps its
// permissions; a symbolic link keeps pointing at the file it names. On failure
// the old file is untouched and no temporary file is left; a folder, pipe or
// device in its place is refused.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);

// The same, leaving a file that already holds exactly these bytes alone
// (a save then costs no disk write). A file that exists but cannot be read is
// left alone too, with the reason: what it holds is not known, so it is not
// the program's to overwrite.
bool ReplaceFileIfDifferent(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);

}  // namespace klatwomat
