// SPDX-License-Identifier: GPL-3.0-or-later
// Settings and emoticon files that are not plain readable files: a pipe, a
// device, a symbolic-link loop, a file the user may not read. None of them
// blocks the load, none is replaced by a save, and the emoticon file's fault
// is told in Polish.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "common/codepage.h"
#include "settings/ustawienia.h"
#include "tests/settings/ustawienia_fixture.h"
#include "tests/support/in_child.h"

namespace klatwomat {
namespace {

namespace fs = std::filesystem;
using testing::InChild;
using testing::SettingsFolder;
using testing::Windows;

constexpr std::string_view kEmotki = ":-)\r\n;-P\r\n:D\r\n";

struct SpecialCase {
  const char* name;
  const char* file;  // "Emotki.txt" or "Ustawienia.ini"
  std::function<void(const fs::path&)> make;
  bool asNobody;
  const char* reason;  // the Polish reason in the load's message; nullptr: no message
};

void Fifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }
void Unreadable(const fs::path& path) {
  testing::WriteBytes(path, std::string(kEmotki));
  fs::permissions(path, fs::perms::none);
}
void Loop(const fs::path& path) { fs::create_symlink(path, path); }
void Zero(const fs::path& path) { fs::create_symlink("/dev/zero", path); }

class SpecialFile : public SettingsFolder, public ::testing::WithParamInterface<SpecialCase> {};

// Loads and saves in a child (bounded in time, as another user if asked)
// and returns the load's message.
TEST_P(SpecialFile, NeitherBlocksNorIsReplaced) {
  const SpecialCase& c = GetParam();
  if (c.asNobody && ::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  const fs::path path = Folder() / c.file;
  c.make(path);
  fs::permissions(Folder(), fs::perms::all);  // writable to the other user
  struct stat before {};
  ASSERT_EQ(::lstat(path.c_str(), &before), 0);

  const testing::ChildResult run = InChild(
      [&] {
        Windows w;
        w.opcje.ListBox_Emotki().SetItems({":]"});
        PlikUstawien plik = Plik(w);
        std::string message = "-";
        try {
          plik.WczytajUstawienia("Pozniej");
        } catch (const BladUstawien& error) {
          message = error.what();
        }
        w.form1.Pasekstanu1().SetChecked(false);  // a change that a save writes
        plik.ZapiszUstawienia();
        return message;
      },
      c.asNobody ? testing::kNobody : static_cast<uid_t>(-1));
  if (!run.asUser) GTEST_SKIP() << "cannot change the user here";
  ASSERT_TRUE(run.finished) << "the load or save blocked or crashed";

  if (c.reason) {
    EXPECT_EQ(run.out, Utf8ToCp1250("Nie można otworzyć pliku „" + path.string() + "”: " + c.reason + "."));
  } else {
    EXPECT_EQ(run.out, "-");
  }
  struct stat after {};
  ASSERT_EQ(::lstat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
  EXPECT_EQ(after.st_mode, before.st_mode);
  if (S_ISREG(after.st_mode)) {
    EXPECT_EQ(static_cast<std::size_t>(after.st_size), kEmotki.size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialFile,
    ::testing::Values(SpecialCase{"UnreadableEmoticons", "Emotki.txt", Unreadable, true, "brak uprawnień"},
                      SpecialCase{"EmoticonPipe", "Emotki.txt", Fifo, false, "to nie jest zwykły plik"},
                      SpecialCase{"EmoticonLoop", "Emotki.txt", Loop, false, "zapętlone dowiązania symboliczne"},
                      SpecialCase{"EmoticonsFromDevZero", "Emotki.txt", Zero, false, "to nie jest zwykły plik"},
                      SpecialCase{"SettingsPipe", "Ustawienia.ini", Fifo, false, nullptr},
                      SpecialCase{"SettingsFromDevZero", "Ustawienia.ini", Zero, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace klatwomat
