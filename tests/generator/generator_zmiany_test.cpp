// SPDX-License-Identifier: GPL-3.0-or-later
// What the generator keeps of the word lists between draws never hides a
// change on the disk: whatever moves between two draws (a file, a folder, a
// link, the user's own folder) the next draw takes the lists as they are now.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "generator/czujka_zmian.h"
#include "tests/generator/generator_fixture.h"

namespace klatwomat {
namespace {

namespace fs = std::filesystem;

class ZmianyTest;

struct ZmianaNaDysku {
  const char* opis;
  std::function<void(ZmianyTest&)> przed;   // the lists at the first draw
  std::function<void(ZmianyTest&)> zmiana;  // between the two draws
  const char* losowania;                    // of both draws
  const char* wynik;
};

class ZmianyTest : public GeneratorTest, public ::testing::WithParamInterface<ZmianaNaDysku> {
 public:
  ZmianyTest() { gen.SetWlasneListy(Wlasne()); }
  using GeneratorTest::Lista;
  using GeneratorTest::Plik;
  fs::path Dir() const { return dir_; }
  // The user's own lists, in a folder that does not exist at first, two
  // levels below one that does.
  fs::path Wlasne() const { return dir_ / "dom" / "klatwomat" / "Texty"; }
  fs::path Inne() const { return dir_ / "inne"; }
  void ListaW(const fs::path& plik, const std::string& wpis) { testing::WriteBytes(plik, W(wpis) + "\r\n"); }
  // The same size, and the modification time it had.
  void Nadpisz(const fs::path& plik, const std::string& wpis) {
    const auto czas = fs::last_write_time(plik);
    std::ofstream(plik, std::ios::binary | std::ios::in | std::ios::out) << W(wpis) << "\r\n";
    fs::last_write_time(plik, czas);
  }
  void Postarz(const fs::path& plik) {
    fs::last_write_time(plik, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  void PrzedLosowaniem() { GetParam().przed(*this); }
  void Change() { GetParam().zmiana(*this); }
};

TEST_P(ZmianyTest, TheNextDrawSeesTheChange) {
  PrzedLosowaniem();
  Skrypt random{};
  ScopedRandomSource guard(random);
  Script(random, GetParam().losowania);
  gen.LosujSlowo("Masz");
  Change();
  gen.LosujSlowo("Masz");
  EXPECT_EQ(Tekst(), GetParam().wynik);
  random.ExpectDone();
}

INSTANTIATE_TEST_SUITE_P(
    Dysk, ZmianyTest,
    ::testing::Values(
        ZmianaNaDysku{"NeutralFileAppears", [](ZmianyTest& t) { t.Lista("Meskie", "Masz", {"kot"}); },
                      [](ZmianyTest& t) { t.Lista("Neutrealne", "Masz", {"pies"}); }, "w 2:0 w", "kot pies"},
        ZmianaNaDysku{"OwnFileRemoved",
                      [](ZmianyTest& t) {
                        t.Lista("Meskie", "Masz", {"kot"});
                        t.Lista("Neutrealne", "Masz", {"pies"});
                      },
                      [](ZmianyTest& t) { fs::remove(t.Plik("Meskie", "Masz")); }, "2:1 w 2:1 w", "kot pies"},
        ZmianaNaDysku{"UsersFolderMadeWithAFile", [](ZmianyTest& t) { t.Lista("Meskie", "Masz", {"kot"}); },
                      [](ZmianyTest& t) { t.ListaW(t.Wlasne() / "Meskie" / "Masz.txt", "mysz"); }, "w w", "kot mysz"},
        ZmianaNaDysku{"UsersFileRemoved",
                      [](ZmianyTest& t) {
                        t.Lista("Meskie", "Masz", {"kot"});
                        t.ListaW(t.Wlasne() / "Meskie" / "Masz.txt", "mysz");
                      },
                      [](ZmianyTest& t) { fs::remove_all(t.Wlasne().parent_path()); }, "w w", "mysz kot"},
        ZmianaNaDysku{"FolderRenamedOverAnother",
                      [](ZmianyTest& t) {
                        t.Lista("Meskie", "Masz", {"kot"});
                        t.ListaW(t.Inne() / "Masz.txt", "pies");
                      },
                      [](ZmianyTest& t) {
                        fs::rename(t.Plik("Meskie", "Masz").parent_path(), t.Dir() / "stare");
                        fs::rename(t.Inne(), t.Plik("Meskie", "Masz").parent_path());
                      },
                      "w w", "kot pies"},
        ZmianaNaDysku{"ListsFolderLinkPointedElsewhere",
                      [](ZmianyTest& t) {
                        t.ListaW(t.Inne() / "a" / "Meskie" / "Masz.txt", "kot");
                        t.ListaW(t.Inne() / "b" / "Meskie" / "Masz.txt", "pies");
                        fs::remove(t.Dir() / "Texty");
                        fs::create_directory_symlink(t.Inne() / "a", t.Dir() / "Texty");
                      },
                      [](ZmianyTest& t) {
                        fs::remove(t.Dir() / "Texty");
                        fs::create_directory_symlink(t.Inne() / "b", t.Dir() / "Texty");
                      },
                      "w w", "kot pies"},
        ZmianaNaDysku{"LinkedFileEditedWhereItLies",
                      [](ZmianyTest& t) {
                        t.ListaW(t.Inne() / "Masz.txt", "kot");
                        t.Postarz(t.Inne() / "Masz.txt");
                        fs::create_directories(t.Plik("Meskie", "Masz").parent_path());
                        fs::create_symlink(t.Inne() / "Masz.txt", t.Plik("Meskie", "Masz"));
                      },
                      [](ZmianyTest& t) { t.Nadpisz(t.Inne() / "Masz.txt", "psa"); }, "w w", "kot psa"},
        ZmianaNaDysku{"FolderAboveTheLinkedFileRenamed",
                      [](ZmianyTest& t) {
                        t.ListaW(t.Inne() / "a" / "Masz.txt", "kot");
                        t.ListaW(t.Inne() / "b" / "Masz.txt", "pies");
                        fs::create_directories(t.Plik("Meskie", "Masz").parent_path());
                        fs::create_symlink(t.Inne() / "a" / "Masz.txt", t.Plik("Meskie", "Masz"));
                      },
                      [](ZmianyTest& t) {
                        fs::rename(t.Inne() / "a", t.Inne() / "c");
                        fs::rename(t.Inne() / "b", t.Inne() / "a");
                      },
                      "w w", "kot pies"}),
    [](const auto& info) { return std::string(info.param.opis); });

// The sensor itself: quiet while nothing changes, and it hears a change in
// a watched folder, in a folder made below a watched one, and in a watched
// file.
// Whether this process's mount table has changed since the watch was made.
class MountWatch {
 public:
  MountWatch() : fd_(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)) {}
  ~MountWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  MountWatch(const MountWatch&) = delete;
  MountWatch& operator=(const MountWatch&) = delete;
  bool Changed() const {
    pollfd p{fd_, POLLPRI, 0};
    return fd_ >= 0 && ::poll(&p, 1, 0) > 0 && (p.revents & (POLLPRI | POLLERR)) != 0;
  }

 private:
  int fd_;
};

TEST(CzujkaZmian, QuietUntilSomethingWatchedChanges) {
  testing::TempFolder folder{"klatwomat-czujka"};
  const fs::path lista = folder.Path() / "Texty" / "Meskie" / "Masz.txt";
  testing::WriteBytes(lista, "kot\r\n");
  CzujkaZmian czujka;
  EXPECT_FALSE(czujka.BezZmian());  // a fresh start: look, then watch
  std::optional<MountWatch> mounty;
  auto uzbroj = [&] {
    mounty.emplace();
    czujka.WatchKatalog(lista.parent_path());
    czujka.WatchKatalog(folder.Path() / "wlasne" / "Texty" / "Meskie");
    czujka.WatchPlik(lista);
  };
  // Tests beside this one mount folders, which the sensor rightly reports as
  // a change: a check is made again when the mount table changed since arming.
  auto cicho = [&] {
    for (int proba = 0; proba < 100; ++proba) {
      if (czujka.BezZmian()) return true;
      if (!mounty->Changed()) return false;
      uzbroj();
    }
    return false;
  };
  uzbroj();
  ASSERT_TRUE(cicho()) << "this machine cannot watch its temporary folder";
  EXPECT_TRUE(cicho());
  std::ifstream(lista).get();  // reading changes nothing
  EXPECT_TRUE(cicho());

  const std::function<void()> zmiany[] = {
      [&] { testing::WriteBytes(lista, "pies\r\n"); },
      [&] { fs::last_write_time(lista, fs::file_time_type::clock::now() - std::chrono::hours(2)); },
      [&] { fs::create_directories(folder.Path() / "wlasne"); },
      [&] { fs::create_directories(folder.Path() / "wlasne" / "Texty" / "Meskie"); },
      [&] { testing::WriteBytes(folder.Path() / "wlasne" / "Texty" / "Meskie" / "Masz.txt", "mysz\r\n"); },
      [&] { fs::rename(lista.parent_path(), folder.Path() / "stare"); },
  };
  for (std::size_t i = 0; i < std::size(zmiany); ++i) {
    SCOPED_TRACE(i);
    zmiany[i]();
    EXPECT_FALSE(czujka.BezZmian());
    uzbroj();
    EXPECT_TRUE(cicho());
  }
}

}  // namespace
}  // namespace klatwomat
