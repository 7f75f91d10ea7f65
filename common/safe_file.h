// SPDX-License-Identifier: GPL-3.0-or-later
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
// permissions; a symbolic link keeps pointing at the file it names. A folder,
// pipe or device in its place is refused. When no temporary file can be made
// or renamed beside it (a folder the user may not write), a writable file is
// overwritten in place instead. On failure no temporary file is left, and the
// old file holds what it held, unless error is of the category
// KategoriaZapisuWMiejscu(): an overwrite in place that stopped midway and
// could not put the old bytes back.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);

// The category of a failed overwrite in place that left the file changed;
// the value is the system's error number. PowodBledu says both.
const std::error_category& KategoriaZapisuWMiejscu();

// Removes the temporary files of the file's earlier saves that were killed
// midway ("<name>.tmp<process>-<n>" beside it, of a process that no longer
// runs, or older than an hour). Quietly does nothing it cannot do.
void RemovePorzuconeKopie(const std::filesystem::path& path);

// The same, leaving a file that already holds exactly these bytes alone
// (a save then costs no disk write). A file that exists but cannot be read is
// left alone too, with the reason: what it holds is not known, so it is not
// the program's to overwrite.
bool ReplaceFileIfDifferent(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);

}  // namespace klatwomat
