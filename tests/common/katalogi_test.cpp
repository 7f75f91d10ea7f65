// SPDX-License-Identifier: GPL-3.0-or-later
// Which folders the program uses: the lists beside a portable copy or under
// <prefix>/share, the settings beside the program or in the user's config
// folder, the user's own lists in the user's data folder.

#include "common/katalogi.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/files.h"
#include "tests/support/read_only_mount.h"

namespace klatwomat {
namespace {

namespace fs = std::filesystem;

class KatalogiTest : public ::testing::Test {
 protected:
  Katalogi Find(const fs::path& program) {
    return FindKatalogi(program, [this](const char* nazwa) -> std::optional<std::string> {
      auto it = env_.find(nazwa);
      return it == env_.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
  }
  void Lista(const fs::path& texty) { testing::WriteBytes(texty / "Meskie" / "Masz.txt", "kota\r\n"); }

  testing::TempFolder temp_{"klatwomat-katalogi"};
  fs::path dir_ = temp_.Path();
  std::map<std::string, std::string> env_{{"HOME", (dir_ / "dom").string()}};
};

TEST_F(KatalogiTest, PortableCopyKeepsEverythingBesideItself) {
  const fs::path program = dir_ / "kopia";
  Lista(program / "Texty");
  const Katalogi k = Find(program);
  EXPECT_EQ(k.program, program);
  EXPECT_EQ(k.dane, program);
  EXPECT_EQ(k.ustawienia, program);
  EXPECT_EQ(k.wlasneListy, dir_ / "dom" / ".local/share/klatwomat/Texty");
}

TEST_F(KatalogiTest, ReadOnlyCopyKeepsItsSettingsInTheUsersConfigFolder) {
  const fs::path program = dir_ / "plyta";
  Lista(program / "Texty");
  testing::ReadOnlyMount ro(program);
  if (!ro.Ok()) GTEST_SKIP() << "cannot mount read-only: " << ro.Why();
  ASSERT_FALSE(IsWritable(program));
  EXPECT_EQ(Find(program).ustawienia, dir_ / "dom" / ".config/klatwomat");
  env_["XDG_CONFIG_HOME"] = (dir_ / "konfig").string();
  const Katalogi k = Find(program);
  EXPECT_EQ(k.dane, program);
  EXPECT_EQ(k.ustawienia, dir_ / "konfig" / "klatwomat");
}

// Installed: <prefix>/bin/klatwomat with <prefix>/share/klatwomat/Texty. The
// settings go to the user's folder even when root could write in bin.
TEST_F(KatalogiTest, InstalledProgramFindsItsListsUnderShare) {
  const fs::path prefix = dir_ / "usr";
  fs::create_directories(prefix / "bin");
  Lista(prefix / "share" / "klatwomat" / "Texty");
  env_["XDG_CONFIG_HOME"] = (dir_ / "konfig").string();
  env_["XDG_DATA_HOME"] = (dir_ / "dane").string();
  const Katalogi k = Find(prefix / "bin");
  EXPECT_EQ(k.dane, prefix / "share" / "klatwomat");
  EXPECT_EQ(k.ustawienia, dir_ / "konfig" / "klatwomat");
  EXPECT_EQ(k.wlasneListy, dir_ / "dane" / "klatwomat" / "Texty");
}

// Installed with --prefix ~/.local, the shipped lists lie where the user's
// own would: there is no second folder to lay over them.
TEST_F(KatalogiTest, InstalledInTheUsersDataFolderHasNoSecondListFolder) {
  const fs::path prefix = dir_ / "dom" / ".local";
  fs::create_directories(prefix / "bin");
  Lista(prefix / "share" / "klatwomat" / "Texty");
  const Katalogi k = Find(prefix / "bin");
  EXPECT_EQ(k.dane, prefix / "share" / "klatwomat");
  EXPECT_TRUE(k.wlasneListy.empty()) << k.wlasneListy;
}

// Empty or relative XDG variables are ignored, as the XDG rules say.
TEST_F(KatalogiTest, RelativeOrEmptyXdgFoldersFallBackToHome) {
  const fs::path prefix = dir_ / "usr";
  fs::create_directories(prefix / "bin");
  Lista(prefix / "share" / "klatwomat" / "Texty");
  for (const char* value : {"", "wzgledny/folder"}) {
    env_["XDG_CONFIG_HOME"] = value;
    env_["XDG_DATA_HOME"] = value;
    const Katalogi k = Find(prefix / "bin");
    EXPECT_EQ(k.ustawienia, dir_ / "dom" / ".config/klatwomat") << value;
    EXPECT_EQ(k.wlasneListy, dir_ / "dom" / ".local/share/klatwomat/Texty") << value;
  }
}

// With lists nowhere, messages name the program's folder.
TEST_F(KatalogiTest, NoListsAnywhereNamesTheProgramFolder) {
  const fs::path program = dir_ / "pusty";
  fs::create_directories(program);
  EXPECT_EQ(Find(program).dane, program);
}

}  // namespace
}  // namespace klatwomat
