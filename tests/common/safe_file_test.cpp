// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/safe_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "common/powod_bledu.h"
#include "tests/support/files.h"
#include "tests/support/in_child.h"
#include "tests/support/small_tmpfs.h"

namespace klatwomat {
namespace {

namespace fs = std::filesystem;
using testing::SmallTmpfs;

std::string Read(const fs::path& path) { return testing::ReadBytes(path); }
void Write(const fs::path& path, const std::string& bytes) { testing::WriteBytes(path, bytes); }

// Everything in the folder but the tmpfs filler.
std::vector<std::string> Names(const fs::path& folder) {
  // Names are sorted so that comparisons do not depend on directory order.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != ".filler") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Each test gets a fresh temporary folder. path_ refers into folder_, so folder_ must stay
// declared first, because members are initialised in declaration order.
class Folder : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
  const fs::path& path_ = folder_.Path();
};

// An errno number and a generic-category error_code holding it must give the same phrase; an
// unknown number, here 9999, falls back to a phrase that carries the number.
TEST(PowodBledu, PolishWordsForTheCommonFaults) {
  const std::pair<int, const char*> cases[] = {
      {ENOENT, "brak pliku"},
      {EACCES, "brak uprawnień"},
      {EPERM, "brak uprawnień"},
      {ENOSPC, "brak miejsca na dysku"},
      {EROFS, "system plików tylko do odczytu"},
      {ELOOP, "zapętlone dowiązania symboliczne"},
      {EISDIR, "to jest folder"},
      {ENOTDIR, "część ścieżki nie jest folderem"},
      {EIO, "błąd wejścia/wyjścia"},
      {EDQUOT, "wyczerpany przydział miejsca na dysku"},
      {ENAMETOOLONG, "za długa nazwa pliku"},
      {EMFILE, "za dużo otwartych plików"},
      {9999, "błąd systemu (kod 9999)"},
  };
  for (auto [number, words] : cases) {
    EXPECT_EQ(PowodBledu(number), words) << number;
    EXPECT_EQ(PowodBledu(std::error_code(number, std::generic_category())), words) << number;
  }
  EXPECT_EQ(PowodBledu(make_error_code(BladPliku::NieZwyklyPlik)), "to nie jest zwykły plik");
}

// make builds the fault inside the given folder; reason is the expected output of the child;
// asNobody runs the read as another user, where root would pass the permission check.
struct ReadCase {
  const char* name;
  std::function<fs::path(const fs::path&)> make;  // given the folder, returns the path to read
  const char* reason;
  bool asNobody = false;
};

class ReadFault : public Folder, public ::testing::WithParamInterface<ReadCase> {};

// Every fault comes back with its own reason, promptly: a pipe or a device
// is never read.
TEST_P(ReadFault, GivesTheRealReasonWithoutBlocking) {
  const ReadCase& c = GetParam();
  // Only root can switch to another user, so the case is skipped for anyone else.
  if (c.asNobody && ::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  const fs::path path = c.make(path_);
  // Opening the test folder to everyone lets the other user reach the paths inside it.
  fs::permissions(path_, fs::perms::all);
  // The read runs in a child process, so a read that blocks shows as finished being false instead
  // of hanging the test. -1 is passed when the user is not to change.
  const testing::ChildResult run = testing::InChild(
      [&] {
        std::error_code error;
        std::optional<std::string> bytes = ReadWholeFile(path, error);
        return bytes ? "read " + std::to_string(bytes->size()) : PowodBledu(error);
      },
      c.asNobody ? testing::kNobody : static_cast<uid_t>(-1));
  if (!run.asUser) GTEST_SKIP() << "cannot change the user here";
  ASSERT_TRUE(run.finished) << "blocked";
  EXPECT_EQ(run.out, c.reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadFault,
                         ::testing::Values(ReadCase{"Missing", [](const fs::path& f) { return f / "brak.txt"; },
                                                    "brak pliku"},
                                           ReadCase{"Folder",
                                                    [](const fs::path& f) {
                                                      fs::create_directory(f / "d");
                                                      return f / "d";
                                                    },
                                                    "to jest folder"},
                                           ReadCase{"Pipe",
                                                    [](const fs::path& f) {
                                                      ::mkfifo((f / "p").c_str(), 0666);
                                                      return f / "p";
                                                    },
                                                    "to nie jest zwykły plik"},
                                           ReadCase{"LinkToDevZero",
                                                    [](const fs::path& f) {
                                                      // /dev/zero never reaches end of file, so the link
                                                      // must be refused as not a regular file rather than
                                                      // read.
                                                      fs::create_symlink("/dev/zero", f / "z");
                                                      return f / "z";
                                                    },
                                                    "to nie jest zwykły plik"},
                                           ReadCase{"LinkLoop",
                                                    [](const fs::path& f) {
                                                      // A link that points at itself makes opening fail
                                                      // with ELOOP.
                                                      fs::create_symlink(f / "l", f / "l");
                                                      return f / "l";
                                                    },
                                                    "zapętlone dowiązania symboliczne"},
                                           ReadCase{"FileAsFolder",
                                                    [](const fs::path& f) {
                                                      Write(f / "plik", "x");
                                                      return f / "plik" / "a.txt";
                                                    },
                                                    "część ścieżki nie jest folderem"},
                                           ReadCase{"FolderWithoutSearchPermission",
                                                    [](const fs::path& f) {
                                                      fs::create_directory(f / "zamkniety");
                                                      Write(f / "zamkniety" / "a.txt", "x");
                                                      // With no search permission, the other user cannot
                                                      // reach a.txt even though the folder can be listed.
                                                      fs::permissions(f / "zamkniety",
                                                                      fs::perms::owner_read | fs::perms::others_read);
                                                      return f / "zamkniety" / "a.txt";
                                                    },
                                                    "brak uprawnień", true},
                                           ReadCase{"Readable",
                                                    [](const fs::path& f) {
                                                      Write(f / "a.txt", "abc");
                                                      return f / "a.txt";
                                                    },
                                                    "read 3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A full disk: the write fails part way; the old file stays as it was and the
// temporary file goes.
TEST(ReplaceFileOnAFullDisk, KeepsTheOldFileAndSaysWhy) {
  SmallTmpfs disk;
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  const fs::path dokument = disk.Folder() / "dokument.txt";
  Write(dokument, "stary tekst\r\n");
  // Leaving 8192 bytes free makes the 10 KiB write fail part way with ENOSPC.
  disk.LeaveFree(8192);
  std::error_code error;
  EXPECT_FALSE(ReplaceFile(dokument, std::string(10 * 1024, 'n'), error));
  EXPECT_EQ(error, std::errc::no_space_on_device);
  EXPECT_EQ(PowodBledu(error), "brak miejsca na dysku");
  EXPECT_EQ(Read(dokument), "stary tekst\r\n");
  // Only the old document is left, so the temporary file was removed after the failure.
  EXPECT_EQ(Names(disk.Folder()), std::vector<std::string>{"dokument.txt"});
}

TEST(ReplaceFileOnAReadOnlyDisk, SaysSo) {
  SmallTmpfs disk;
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  Write(disk.Folder() / "dokument.txt", "stary");
  // After the remount every write fails with EROFS.
  ASSERT_TRUE(disk.MakeReadOnly());
  std::error_code error;
  EXPECT_FALSE(ReplaceFile(disk.Folder() / "dokument.txt", "nowy", error));
  EXPECT_EQ(PowodBledu(error), "system plików tylko do odczytu");
  EXPECT_EQ(Read(disk.Folder() / "dokument.txt"), "stary");
}

// A FIFO, a folder and a link loop are each refused with their own reason, and the final check
// shows nothing was created or removed beside them.
TEST_F(Folder, ReplaceRefusesWhatIsNotAFile) {
  ::mkfifo((path_ / "p").c_str(), 0666);
  fs::create_directory(path_ / "d");
  fs::create_symlink(path_ / "l", path_ / "l");
  const std::pair<const char*, const char*> cases[] = {
      {"p", "to nie jest zwykły plik"}, {"d", "to jest folder"}, {"l", "zapętlone dowiązania symboliczne"}};
  for (auto [name, reason] : cases) {
    std::error_code error;
    EXPECT_FALSE(ReplaceFile(path_ / name, "x", error)) << name;
    EXPECT_EQ(PowodBledu(error), reason) << name;
  }
  EXPECT_EQ(Names(path_), (std::vector<std::string>{"d", "l", "p"}));
}

// A file that cannot be read is not replaced by a save that skips unchanged
// files: what it holds is not known.
TEST_F(Folder, ReplaceIfDifferentLeavesAnUnreadableFileAlone) {
  // The file has no permissions, so the child running as another user cannot read it.
  // ReplaceFileIfDifferent must report that and must not write the empty text.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  fs::permissions(path_, fs::perms::all);
  Write(path_ / "Emotki.txt", ":-)\r\n");
  fs::permissions(path_ / "Emotki.txt", fs::perms::none);
  const testing::ChildResult run = testing::InChild(
      [&] {
        std::error_code error;
        return ReplaceFileIfDifferent(path_ / "Emotki.txt", "", error) ? std::string("replaced") : PowodBledu(error);
      },
      testing::kNobody);
  if (!run.asUser) GTEST_SKIP() << "cannot change the user here";
  EXPECT_EQ(run.out, "brak uprawnień");
  // ":-)\r\n" is five bytes, so the old content is still there.
  EXPECT_EQ(fs::file_size(path_ / "Emotki.txt"), 5u);
}

// A document save killed at any moment leaves the old document or the new
// one, whole.
TEST_F(Folder, KilledWhileReplacingLeavesOneWholeVersion) {
  const fs::path dokument = path_ / "dokument.txt";
  // The child keeps swapping the document between 700000 "b" and 300000 "a". The parent kills it
  // after 300 + 1200 * round microseconds, so kills fall at different points of a save, and the
  // document must then equal one version in full.
  const std::string first(300000, 'a'), second(700000, 'b');
  Write(dokument, first);
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop; it ends only through SIGKILL.
      for (bool big = true;; big = !big) {
        std::error_code error;
        ReplaceFile(dokument, big ? second : first, error);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300 + 1200 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checks that the child died from the signal, so the file was read after a save was cut short.
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string now = Read(dokument);
    EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
  }
  // What the killed saves left behind goes at the next save; the temporary
  // file of a process that still runs, and files not named like ours, stay.
  const std::vector<std::string> others{"dokument.txt.tmp1-0", "dokument.txt.tmp99x-1", "dokument.txt.tmp-1"};
  for (const std::string& name : others) Write(path_ / name, "x");
  std::error_code error;
  ASSERT_TRUE(ReplaceFile(dokument, "koniec", error)) << PowodBledu(error);
  std::vector<std::string> expected = others;
  expected.push_back("dokument.txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(path_), expected);
}

// A writable file in a folder the user may not write: no temporary file can
// be made beside it, so the file is overwritten in place.
TEST_F(Folder, WritableFileInAFolderTheUserCannotWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  // The folder can be written only by its owner, but the file by everyone, so the other user can
  // overwrite the file yet create nothing beside it.
  fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
  const fs::path dokument = path_ / "dokument.txt";
  Write(dokument, std::string(5000, 's'));
  fs::permissions(dokument, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  // One text shorter than the old 5000 bytes and one longer: each must come back exactly, with no
  // extra file left.
  for (const std::string& nowy : {std::string("krótszy\r\n"), std::string(9000, 'd')}) {
    const testing::ChildResult run = testing::InChild(
        [&] {
          std::error_code error;
          return ReplaceFile(dokument, nowy, error) ? std::string("ok") : PowodBledu(error);
        },
        testing::kNobody);
    if (!run.asUser) GTEST_SKIP() << "cannot change the user here";
    EXPECT_EQ(run.out, "ok");
    EXPECT_EQ(Read(dokument), nowy);
    EXPECT_EQ(Names(path_), std::vector<std::string>{"dokument.txt"});
  }
}

TEST(ReplaceInPlace, AnOverwriteThatCouldNotBeUndoneSaysSo) {
  // An error in KategoriaZapisuWMiejscu gives the usual reason followed by a note that the file
  // was overwritten only in part and could not be restored.
  const std::error_code error(ENOSPC, KategoriaZapisuWMiejscu());
  EXPECT_EQ(PowodBledu(error),
            "brak miejsca na dysku; plik nadpisano tylko w części i nie udało się przywrócić jego treści");
}

}  // namespace
}  // namespace klatwomat
