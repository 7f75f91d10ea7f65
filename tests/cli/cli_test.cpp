// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "common/version.h"
#include "effects/efekty.h"
#include "generator/lista_slow.h"
#include "tests/support/files.h"
#include "tests/support/read_only_mount.h"

namespace {

namespace fs = std::filesystem;

// Status is the child's exit code, or -1 when it did not exit normally, for example when the
// 60-second alarm kills it; out and err hold the raw bytes of stdout and stderr.
struct Result {
  int status = -1;
  std::string out, err;
};

using klatwomat::testing::ReadBytes;
using klatwomat::testing::WriteBytes;

// Each test gets a fresh temporary folder: program is the folder handed to the CLI by --katalog,
// and env_ sends the user's config and data folders into the same temporary tree.
class Cli : public ::testing::Test {
 protected:
  // Tests that only write Ustawienia.ini or remove Texty rely on the program folder already
  // existing.
  void SetUp() override { fs::create_directories(dir_ / "program"); }

  fs::path Program() const { return dir_ / "program"; }

  // One entry per category and folder, named after both, so a sentence shows
  // where every word came from.
  void OneEntryLists() {
    // Each entry is the folder's first letter plus the category, ending in CR LF; for example,
    // category Masz in Grupa gives the single line "GMasz\r\n", and in Neutrealne gives
    // "NMasz\r\n".
    for (std::string_view kategoria : klatwomat::kKategorie)
      for (const char* folder : {"Neutrealne", "Grupa"})
        WriteBytes(Program() / "Texty" / folder / (std::string(kategoria) + ".txt"),
                   std::string(folder).substr(0, 1) + std::string(kategoria) + "\r\n");
  }

  // Forks, sends the child's stdin, stdout and stderr to files in dir_, sets env_, and execs the
  // CLI binary; then it waits for the child and reads both output files back, so the parent never
  // has to read while the child writes.
  Result Run(std::vector<std::string> args, const std::string& input = {}) {
    // Each call overwrites these three files, so an earlier run's output survives only in the
    // Result it returned.
    const fs::path in = dir_ / "stdin", out = dir_ / "stdout", err = dir_ / "stderr";
    // Stdin is written in full before the fork, so the child reads all of it and then end of file;
    // the empty default gives an empty stdin.
    WriteBytes(in, input);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::alarm(60);  // a run that blocks fails its test instead of hanging the suite
      ::dup2(::open(in.c_str(), O_RDONLY), 0);
      ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
      ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
      // The variables are set only in the child, so the test process's own environment is left
      // unchanged; the third argument 1 replaces any value already set.
      for (const auto& [name, value] : env_) ::setenv(name.c_str(), value.c_str(), 1);
      // argv[0] is the binary path; args is a by-value copy that outlives execv, so the a.data()
      // pointers stay valid.
      std::vector<char*> argv{const_cast<char*>(KLATWOMAT_CLI)};
      for (auto& a : args) argv.push_back(a.data());
      // execv needs the argument array to end with a null pointer.
      argv.push_back(nullptr);
      ::execv(KLATWOMAT_CLI, argv.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A run killed by a signal gives -1, a status that no test expects, so the test fails rather
    // than passing by accident.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err)};
  }

  // Appends --katalog with the fixture's program folder; for example, {"sprawdz"} becomes
  // {"sprawdz", "--katalog", <dir>/program}. Plain Run leaves the CLI on its own default folder.
  Result RunIn(std::vector<std::string> args, const std::string& input = {}) {
    args.insert(args.end(), {"--katalog", Program().string()});
    return Run(std::move(args), input);
  }

  // Fills the user's own Texty with lists whose entries start with U.
  void UsersOwnLists() {
    // Entries are "U" plus the category, for example "UMasz\r\n", in the same two folders as
    // OneEntryLists.
    for (std::string_view kategoria : klatwomat::kKategorie)
      for (const char* folder : {"Neutrealne", "Grupa"})
        WriteBytes(UsersLists() / folder / (std::string(kategoria) + ".txt"), "U" + std::string(kategoria) + "\r\n");
  }
  // Matches XDG_DATA_HOME in env_ plus klatwomat/Texty.
  fs::path UsersLists() const { return dir_ / "dane" / "klatwomat" / "Texty"; }

  // temp_ is declared before dir_ and dir_ before env_, so each is built from an
  // already-initialised member; reordering them would read uninitialised members.
  klatwomat::testing::TempFolder temp_{"klatwomat-cli"};
  fs::path dir_ = temp_.Path();
  // The user's folders: never the real ones of whoever runs the tests.
  std::map<std::string, std::string> env_{{"XDG_CONFIG_HOME", (dir_ / "konfig").string()},
                                          {"XDG_DATA_HOME", (dir_ / "dane").string()}};
};

// With no Ustawienia.ini, twenty sentences come out as one line; the same seed repeats the output
// byte for byte, and another seed changes it.
TEST_F(Cli, SameSeedSameTextEveryTime) {
  OneEntryLists();
  const Result first = RunIn({"zdania", "20", "--ziarno", "42"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(RunIn({"zdania", "20", "--ziarno", "42"}).out, first.out);
  EXPECT_NE(RunIn({"zdania", "20", "--ziarno", "43"}).out, first.out);
  EXPECT_EQ(first.out.back(), '\n');
  // The first newline being the last byte means there is exactly one newline.
  EXPECT_EQ(first.out.find('\n'), first.out.size() - 1) << "one line and one line break";
}

// Every word with an N or G prefix came from a fixture list, while words such as "wyglądasz", "ty"
// and "przez" are not list entries. Any change to the templates or to the order of random draws
// changes these pinned strings.
TEST_F(Cli, ExactTextForAFixedSeed) {
  OneEntryLists();
  const Result man = RunIn({"zdania", "2", "--ziarno", "2"});
  ASSERT_EQ(man.status, 0) << man.err;
  EXPECT_EQ(man.out,
            "wyglądasz NWygladasz ty NPrzymiotnik_mianownik NRzeczownik_wolacz. NCzasownik_rozkazujacy "
            "NPrzymiotnik_mianownik NRzeczownik_wolacz NImieslow przez NReczownik_dopelniacz.\n");
  const Result group = RunIn({"zdania", "2", "--ziarno", "2", "--adresat", "grupa"});
  ASSERT_EQ(group.status, 0) << group.err;
  EXPECT_EQ(group.out,
            "wyglądacie GWygladasz. GPrzymiotnik_mianownik GRzeczownik_wolacz, GCzasownik_rozkazujacy "
            "GPrzymiotnik_mianownik GRzeczownik_wolacz.\n");
}

TEST_F(Cli, FirstNameOpensTheText) {
  OneEntryLists();
  const Result r = RunIn({"zdania", "3", "--ziarno", "1", "--imie", "Zdzisław"});
  ASSERT_EQ(r.status, 0) << r.err;
  // rfind with position 0 is a starts-with test: the name, then a space, at byte 0.
  EXPECT_EQ(r.out.rfind("Zdzisław ", 0), 0u) << r.out;
  EXPECT_EQ(r.out.find("Zdzisław", 1), std::string::npos) << "only the first sentence";
  // Searching for "Zdzis" rules out any shortened or inflected form of the name as well.
  const Result bez = RunIn({"zdania", "1", "--ziarno", "1", "--bez-imienia"});
  EXPECT_EQ(bez.out.find("Zdzis"), std::string::npos);
}

// The settings ask for a capital at each sentence start, each sentence on a new line, and a group
// addressee.
TEST_F(Cli, ReadsTheStoredSettingsAndWritesNoFile) {
  OneEntryLists();
  WriteBytes(Program() / "Ustawienia.ini",
             "[Opcje generowania]\r\nRozpoczynajZdaniaWielkimiLiterami=1\r\nGenerujZdaniaOdNowejLinijki=1\r\n"
             "[Adresat]\r\nplec=grupa\r\n");
  // This snapshot of every path under the program folder, together with the ini bytes kept below,
  // shows afterwards that the run created, removed and rewrote nothing.
  std::set<fs::path> before(fs::recursive_directory_iterator(Program()), {});
  const std::string ini = ReadBytes(Program() / "Ustawienia.ini");
  const Result r = RunIn({"zdania", "3", "--ziarno", "9"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Three lines, each starting with a capital; the group draws from "Grupa" or
  // "Neutrealne" (capital G or N from the fixture) or a fixed plural word.
  int lines = 0;
  // Each pass tests the first byte of a line, then moves start past the next '\n'; for example,
  // "A.\nB.\n" gives starts 0 and 3, which is 2 lines.
  for (size_t start = 0; start < r.out.size(); start = r.out.find('\n', start) + 1, ++lines)
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(r.out[start]))) << r.out;
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(r.out.find('\r'), std::string::npos) << "UTF-8 output ends lines with LF";
  EXPECT_EQ(std::set<fs::path>(fs::recursive_directory_iterator(Program()), {}), before);
  EXPECT_EQ(ReadBytes(Program() / "Ustawienia.ini"), ini);
}

// A bad value is told on one line of stderr; the settings after it still count.
TEST_F(Cli, BadValueIsToldAndTheRestStillCounts) {
  OneEntryLists();
  WriteBytes(Program() / "Ustawienia.ini",
             "[Ustawienia (czcionka)]\r\nkolor=czerwony\r\n[Opcje generowania]\r\nGenerujZdaniaOdNowejLinijki=1\r\n");
  const Result r = RunIn({"zdania", "2", "--ziarno", "4"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "klatwomat-cli: ostrzeżenie: „Ustawienia.ini”, [Ustawienia (czcionka)] kolor: nieprawidłowa "
            "wartość „czerwony” — użyto domyślnej.\n");
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << "each sentence on a line of its own: " << r.out;
}

// With --cp1250 the text comes out in Windows-1250 with CR LF line ends, even when the settings
// ask for new lines.
TEST_F(Cli, Cp1250OutputKeepsTheTextAsItStands) {
  OneEntryLists();
  WriteBytes(Program() / "Ustawienia.ini", "[Opcje generowania]\r\nGenerujZdaniaOdNowejLinijki=1\r\n");
  const Result r = RunIn({"zyczenia", "--ziarno", "3", "--cp1250"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\xBF"
                       "ycz\xEA"
                       " ci"),
            std::string::npos)
      << "życzę ci in Windows-1250";
  EXPECT_EQ(r.out.substr(r.out.size() - 2), "\r\n");
}

// Generation writes sentences until one needs the removed list, then exits with status 1, and what
// it had already written stays on stdout.
TEST_F(Cli, MissingListKeepsWhatWasWrittenAndFails) {
  OneEntryLists();
  fs::remove(Program() / "Texty" / "Neutrealne" / "Pytania.txt");
  // With only template 9 failing, many sentences get written first.
  const Result r = RunIn({"zdania", "200", "--ziarno", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Pytania.txt"), std::string::npos) << r.err;
  // The expected message names a path under Meskie, a folder the fixture never creates.
  EXPECT_NE(r.err.find("Meskie"), std::string::npos) << "names the file the rules chose: " << r.err;
  EXPECT_FALSE(r.out.empty());
}

// Run is used without --katalog because effects read only stdin; each case must exit 0 and give
// exactly the expected bytes.
TEST_F(Cli, EffectsWorkOnUtf8AndOnRawBytes) {
  struct Case {
    std::vector<std::string> args;
    std::string in, out;
  } cases[] = {
      {{"efekt", "Wszystkie na wielkie"}, "zażółć gęślą jaźń\n", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ\n"},
      {{"efekt", "Wszystkie na małe"}, "ŻÓŁW\r\n", "żółw\r\n"},
      {{"efekt", "DmDm"}, "ala ma kota", "AlA Ma kOtA"},
      {{"efekt", "mDmD"}, "ala ma kota", "aLa mA KoTa"},
      {{"efekt", "Pierwsze litery zdań na WIELKIE"}, "ala. ma! kota? tak", "Ala. Ma! Kota? Tak"},
      {{"efekt", "Język blogowy"}, "Wszystko jest super, chłopaku.", "Fshystko jest sooper, hłopaq."},
      {{"efekt", "Usuń polskie litery"}, "Zażółć gęślą jaźń", "Zazolc gesla jazn"},
      {{"efekt", "Wszystkie na wielkie"}, "€ i ☃", "€ I ☃"},
      {{"efekt", "Wszystkie na wielkie", "--cp1250"}, "\xBF\xF3\xB3w", "\xAF\xD3\xA3W"},
      // Every character that an effect does not change comes out as it went in.
      {{"efekt", "Wszystkie na wielkie"}, "Señor 😀 zażółć Привет e\u0301\n", "SEÑOR 😀 ZAŻÓŁĆ ПРИВЕТ E\u0301\n"},
      {{"efekt", "Wszystkie na małe"}, "Señor 😀 zażółć Привет", "señor 😀 zażółć привет"},
      {{"efekt", "DmDm"}, "Señor 😀 zażółć Привет", "SeÑoR 😀 ZaŻóŁć пРиВеТ"},
      {{"efekt", "mDmD"}, "😀ab", "😀Ab"},
      {{"efekt", "Pierwsze litery zdań na WIELKIE"}, "señor. ñu! 😀 x", "Señor. Ñu! 😀 x"},
      {{"efekt", "Język blogowy"}, "Señor 😀 zażółć Привет", "Señor 😀 zażoołć Привет"},
      {{"efekt", "Usuń polskie litery"}, "Señor 😀 zażółć Привет", "Señor 😀 zazolc Привет"},
      // Windows-1250 output cannot hold them: "?". Raw unassigned bytes are no
      // escape; 0x81, which could start one, is such a character.
      {{"efekt", "Wszystkie na wielkie", "--cp1250"},
       "\x81"
       "241\x83"
       "a\x98",
       "?241\x83"
       "A\x98"},
  };
  // Every case is checked even after one fails; failures are labelled with the effect's name.
  for (auto& c : cases) {
    const Result r = Run(c.args, c.in);
    EXPECT_EQ(r.status, 0) << c.args[1] << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[1];
  }
  // Losowo with a fixed seed is repeatable, and turning its output to lower case gives back
  // "abcdefghij", so it changed only the case of letters.
  const Result losowo = Run({"efekt", "Losowo", "--ziarno", "4"}, "abcdefghij");
  EXPECT_EQ(Run({"efekt", "Losowo", "--ziarno", "4"}, "abcdefghij").out, losowo.out);
  // The effect name is passed here in Windows-1250 bytes, where \xB3 is the ł of "małe", matching
  // the żółw bytes used in the cases above.
  EXPECT_EQ(klatwomat::EfektWielkoscLiter(losowo.out,
                                          "Wszystkie na ma\xB3"
                                          "e"),
            "abcdefghij");
}

TEST_F(Cli, BadCallsGetAMessageAndTheUsage) {
  // Cases: no command, no count, counts outside 1 to 100000, a count with trailing junk, an
  // unknown addressee, --ziarno with no value or a negative value, an unknown option, an extra
  // argument, an unknown effect and an unknown command.
  const std::vector<std::string> bad[] = {
      {},
      {"zdania"},
      {"zdania", "0"},
      {"zdania", "100001"},
      {"zdania", "3x"},
      {"zdania", "3", "--adresat", "pies"},
      {"zdania", "3", "--ziarno"},
      {"zdania", "3", "--ziarno", "-1"},
      {"zdania", "3", "--nieznana"},
      {"zdania", "3", "4"},
      {"efekt", "Kursywa"},
      {"tancz"},
  };
  // Each bad call must exit with status 2, print the program prefix and the usage on stderr, and
  // print nothing on stdout.
  for (const auto& args : bad) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
    EXPECT_NE(r.err.find("klatwomat-cli: "), std::string::npos);
    EXPECT_NE(r.err.find("Użycie:"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
  }
  // "-1" after zdania is taken as the count, not as an option, so it gets the range message.
  const Result negative = Run({"zdania", "-1"});
  EXPECT_NE(negative.err.find("liczba zdań musi być od 1 do 100000, a nie \"-1\""), std::string::npos) << negative.err;
  // --help and --version print to stdout and exit 0; the version line is the program name plus
  // WersjaProgramu.
  EXPECT_EQ(Run({"--help"}).status, 0);
  EXPECT_NE(Run({"--help"}).out.find("Polecenia:"), std::string::npos);
  EXPECT_EQ(Run({"--version"}).out, std::string("klatwomat-cli ") + klatwomat::WersjaProgramu + "\n");
}

// Warnings and information leave the check's status at 0; any error makes it 1. The steps go from
// a clean fixture to warnings, then to odd bytes, then to errors.
TEST_F(Cli, CheckReportsEveryKindOfFault) {
  OneEntryLists();
  const fs::path texty = Program() / "Texty";
  EXPECT_EQ(RunIn({"sprawdz"}).status, 0);

  WriteBytes(texty / "Neutrealne" / "Masz.txt", "a\r\n a\r\na\r\n\r\n");  // blank-padded, duplicate
  // \xC3\xB3 is ó in UTF-8, so this file is reported as UTF-8.
  WriteBytes(texty / "Meskie" / "Skad.txt", "Gr\xC3\xB3jca\r\n");         // UTF-8
  const Result warnings = RunIn({"sprawdz"});
  EXPECT_EQ(warnings.status, 0) << warnings.out;
  EXPECT_NE(warnings.out.find("Masz.txt:2: uwaga: wpis ma odstęp"), std::string::npos) << warnings.out;
  EXPECT_NE(warnings.out.find("Masz.txt:3: uwaga: wpis powtarza wiersz 1"), std::string::npos) << warnings.out;
  EXPECT_NE(warnings.out.find("Skad.txt: informacja: kodowanie UTF-8\n"), std::string::npos) << warnings.out;
  EXPECT_NE(warnings.out.find("Neutrealne/Masz.txt: informacja: kodowanie Windows-1250\n"), std::string::npos)
      << warnings.out;

  // A line in neither encoding is an error with its line; a NUL byte and an
  // entry of blanks only are named (the program skips both).
  WriteBytes(texty / "Meskie" / "Skad.txt", "Gr\xF3jca\r\nW\x81och\r\n \t\r\n");
  WriteBytes(texty / "Zenskie" / "Skad.txt", std::string("\xEF\xBB\xBFGr\xC3\xB3jca\rx\ry") + '\0' + "z\r");
  const Result odd = RunIn({"sprawdz"});
  EXPECT_EQ(odd.status, 1) << odd.out;
  EXPECT_NE(odd.out.find("Meskie/Skad.txt:2: błąd: wiersz nie jest ani poprawnym UTF-8, ani tekstem w Windows-1250"),
            std::string::npos)
      << odd.out;
  EXPECT_NE(odd.out.find("Meskie/Skad.txt:3: uwaga: wpis ma same odstępy"), std::string::npos) << odd.out;
  EXPECT_NE(odd.out.find("Zenskie/Skad.txt: informacja: kodowanie UTF-8 ze znacznikiem BOM"), std::string::npos)
      << odd.out;
  EXPECT_NE(odd.out.find("Zenskie/Skad.txt:3: uwaga: wiersz zawiera bajt zerowy (NUL)"), std::string::npos) << odd.out;
  // This leaves Meskie with one valid Windows-1250 line, so the next status of 1 comes only from
  // the new errors.
  WriteBytes(texty / "Meskie" / "Skad.txt", "Gr\xF3jca\r\n");

  // A list made only of empty lines has no entries at all.
  WriteBytes(texty / "Grupa" / "Grozby.txt", "\r\n\r\n");
  // With the neutral Pytania.txt gone, the check reports the Meskie and Zenskie files of that name
  // as missing, each by its full path.
  fs::remove(texty / "Neutrealne" / "Pytania.txt");
  const Result errors = RunIn({"sprawdz"});
  EXPECT_EQ(errors.status, 1);
  EXPECT_NE(errors.out.find((texty / "Grupa" / "Grozby.txt").string() + ": błąd: lista nie ma"), std::string::npos)
      << errors.out;
  for (const char* folder : {"Meskie", "Zenskie"})
    EXPECT_NE(errors.out.find((texty / folder / "Pytania.txt").string() + ": błąd: brak pliku"), std::string::npos)
        << errors.out;
}

// Lists in UTF-8 (with or without a byte-order mark) and in Windows-1250,
// with any line end, serve the same text; nothing turns into "?".
TEST_F(Cli, ListsInEitherEncodingAndAnyLineEnd) {
  // Each folder also holds empty lines, which must give no entries.
  const std::pair<const char*, std::string> folders[] = {
      {"Neutrealne",
       "\xEF\xBB\xBF"
       "\r\rÑandú 😀 Привет\r"},        // UTF-8, BOM, lone CR
      {"Grupa", "\n\xBF\xF3\xB3w\n"},  // Windows-1250, LF: żółw
      {"Meskie", "\r\nżuk ñ\r\n"},     // UTF-8, CR LF
  };
  // Every category in a folder gets the same bytes, so any word drawn from that folder is its
  // single entry.
  for (const auto& [folder, bytes] : folders)
    for (std::string_view kategoria : klatwomat::kKategorie)
      WriteBytes(Program() / "Texty" / folder / (std::string(kategoria) + ".txt"), bytes);
  // Both addressees must show the Neutrealne entry plus the entry of their own folder: Grupa's
  // żółw or Meskie's "żuk ñ".
  for (const char* adresat : {"grupa", "mezczyzna"}) {
    const Result r = RunIn({"zdania", "30", "--ziarno", "5", "--adresat", adresat});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Ñandú 😀 Привет"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(std::string(adresat) == "grupa" ? "żółw" : "żuk ñ"), std::string::npos) << r.out;
    // A '?' or U+FFFD (bytes EF BF BD) would show that some character failed to convert.
    EXPECT_EQ(r.out.find('?'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\xEF\xBF\xBD"), std::string::npos) << r.out;
  }
  const Result check = RunIn({"sprawdz"});
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(check.out.find("ani poprawnym UTF-8"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("Neutrealne/Masz.txt: informacja: kodowanie UTF-8 ze znacznikiem BOM"), std::string::npos);
  EXPECT_NE(check.out.find("Grupa/Masz.txt: informacja: kodowanie Windows-1250"), std::string::npos);
}

// What generation refuses to read, the check reports as an error with the
// same reason, and neither crashes nor blocks.
TEST_F(Cli, CheckAndGenerationRefuseWhatIsNotAReadableList) {
  // Each case puts something that is not a regular file in place of Neutrealne/Skad.txt. A FIFO
  // with no writer would block an open for reading, and /dev/zero never ends, so a run that tried
  // to read either would be killed by Run's alarm.
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
  } cases[] = {
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "to jest folder"},
      {"pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0666); }, "to nie jest zwykły plik"},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "to nie jest zwykły plik"},
      {"link loop", [](const fs::path& p) { fs::create_symlink(p, p); }, "zapętlone dowiązania symboliczne"},
  };
  for (const auto& c : cases) {
    // The fixture is rebuilt for each case because the end of the loop removes all of Texty.
    OneEntryLists();
    const fs::path lista = Program() / "Texty" / "Neutrealne" / "Skad.txt";
    fs::remove(lista);
    c.make(lista);
    const Result check = RunIn({"sprawdz"});
    EXPECT_EQ(check.status, 1) << c.name << ": " << check.err;
    // The check gives the reason after "nie można wczytać listy słów: ", while generation gives it
    // after the closing quote of the path and ends it with a full stop.
    EXPECT_NE(check.out.find(lista.string() + ": błąd: nie można wczytać listy słów: " + c.reason), std::string::npos)
        << c.name << ": " << check.out;
    // A hundred sentences with seed 1 reach a template that reads Skad, so the run must fail.
    const Result zdania = RunIn({"zdania", "100", "--ziarno", "1"});
    EXPECT_EQ(zdania.status, 1) << c.name << ": " << zdania.err;
    EXPECT_NE(zdania.err.find(lista.string() + "”: " + c.reason + "."), std::string::npos)
        << c.name << ": " << zdania.err;
    fs::remove_all(Program() / "Texty");
  }
}

// Pipes in place of the settings files: the run neither blocks nor fails;
// the emoticon file's fault is a warning in Polish.
TEST_F(Cli, PipesInPlaceOfTheSettingsFilesDoNotBlock) {
  // Both settings files become FIFOs with no writer; the run must still exit 0 and write text, and
  // only the Emotki.txt warning is required.
  OneEntryLists();
  ASSERT_EQ(::mkfifo((Program() / "Ustawienia.ini").c_str(), 0666), 0);
  ASSERT_EQ(::mkfifo((Program() / "Emotki.txt").c_str(), 0666), 0);
  const Result r = RunIn({"zdania", "3", "--ziarno", "1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("ostrzeżenie: Nie można otworzyć pliku „" + (Program() / "Emotki.txt").string() +
                       "”: to nie jest zwykły plik."),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(r.out.empty());
}

// Many findings of one kind in a file give a few lines and a count.
TEST_F(Cli, CheckGroupsRepeatedFindings) {
  OneEntryLists();
  std::string bajty;
  for (int i = 0; i < 100000; ++i) bajty += " kot\r\n";
  WriteBytes(Program() / "Texty" / "Neutrealne" / "Masz.txt", bajty);
  const Result r = RunIn({"sprawdz"});
  EXPECT_EQ(r.status, 0);
  std::size_t linesOfMasz = 0;
  // Counts every place the path occurs; at moves one byte past each hit so the search goes on.
  for (std::size_t at = 0; (at = r.out.find("Neutrealne/Masz.txt", at)) != std::string::npos; ++at) ++linesOfMasz;
  EXPECT_LE(linesOfMasz, 10u) << r.out.substr(0, 4000);
  EXPECT_NE(r.out.find("Masz.txt:3: uwaga: wpis ma odstęp"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Masz.txt:4: uwaga: wpis ma odstęp"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Masz.txt:4: uwaga: wpis powtarza wiersz 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Masz.txt: uwaga: i 99997 więcej wpisów z odstępem"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Masz.txt: uwaga: i 99996 więcej wpisów, które powtarzają wcześniejszy wiersz"),
            std::string::npos)
      << r.out;
}

// Uses the CLI's default folder; env_ still points the user's folders to empty temporary ones, so
// no user list replaces a shipped one.
TEST_F(Cli, ShippedListsPassTheCheck) {
  const Result r = Run({"sprawdz"});
  EXPECT_EQ(r.status, 0) << r.out;
}

// The user's own lists take the place of the shipped files of the same name
// in what is generated, and the check says which lists are the user's own.
TEST_F(Cli, UsersOwnListsTakeThePlaceOfTheShippedOnes) {
  OneEntryLists();
  UsersOwnLists();
  // "Meskei" is a folder name the program does not read, so the check flags the file inside it.
  WriteBytes(UsersLists() / "Meskei" / "Masz.txt", "literówka\r\n");
  const Result r = RunIn({"zdania", "20", "--ziarno", "5", "--adresat", "grupa"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("U"), std::string::npos) << r.out;
  // No shipped N or G entry may appear, so the user's U lists replaced both the Grupa and the
  // Neutrealne files.
  for (std::string_view kategoria : klatwomat::kKategorie)
    for (const char* shipped : {"N", "G"})
      EXPECT_EQ(r.out.find(shipped + std::string(kategoria)), std::string::npos) << r.out;

  const Result check = RunIn({"sprawdz"});
  EXPECT_EQ(check.status, 0) << check.out;
  // The check names each user list together with the shipped path it replaces.
  const fs::path own = UsersLists() / "Grupa" / "Masz.txt";
  EXPECT_NE(
      check.out.find(own.string() + ": własna lista, zamiast " + (Program() / "Texty" / "Grupa" / "Masz.txt").string()),
      std::string::npos)
      << check.out;
  EXPECT_NE(check.out.find((UsersLists() / "Meskei" / "Masz.txt").string() + ": uwaga: program nie czyta tego pliku"),
            std::string::npos)
      << check.out;
}

// A list with lines in both encodings, or with a line in neither: every
// letter of every line reads right in the text, and the check fails naming
// the lines.
TEST_F(Cli, ListsInTwoEncodingsKeepEveryLetter) {
  OneEntryLists();
  const fs::path texty = Program() / "Texty";
  for (std::string_view kategoria : klatwomat::kKategorie)
    WriteBytes(texty / "Grupa" / (std::string(kategoria) + ".txt"),
               "m\xEA\xBF"
               "czy\x9F"
               "ni\r\n\xC5\x82"
               "ajzy\r\n");
  // Each seed must draw at least one of the two entries, and neither entry may come out garbled.
  for (int ziarno = 1; ziarno <= 3; ++ziarno) {
    const Result r = RunIn({"zdania", "10", "--ziarno", std::to_string(ziarno), "--adresat", "grupa"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* mojibake : {"Ä", "Ĺ", "\xEF\xBF\xBD"}) EXPECT_EQ(r.out.find(mojibake), std::string::npos) << r.out;
    EXPECT_TRUE(r.out.find("mężczyźni") != std::string::npos || r.out.find("łajzy") != std::string::npos) << r.out;
  }
  const Result check = RunIn({"sprawdz"});
  EXPECT_EQ(check.status, 1) << check.out;
  // The check fails and counts the lines in each encoding.
  EXPECT_NE(check.out.find("Grupa/Masz.txt: błąd: lista ma wiersze w dwóch kodowaniach: 1 w UTF-8 i 1 w Windows-1250"),
            std::string::npos)
      << check.out;
}

// Setups of the user's own lists that cannot be used are named by the check,
// which fails; generation goes on with the shipped lists.
TEST_F(Cli, UsersListPathsThatCannotBeUsedAreNamed) {
  OneEntryLists();
  // Each case breaks the user's list folders in a different way and returns the path the check
  // must name, inside „”. The check then exits 1, while generation still exits 0 with the shipped
  // lists.
  const struct {
    const char* name;
    std::function<fs::path()> make;  // returns the path the check must name
  } cases[] = {
      {"dangling_link",
       [&] {
         fs::create_directories(UsersLists() / "Grupa");
         // The link's target, dir_/nie-ma, is never created.
         fs::create_symlink(dir_ / "nie-ma", UsersLists() / "Grupa" / "Masz.txt");
         return UsersLists() / "Grupa" / "Masz.txt";
       }},
      {"texty_is_a_file",
       [&] {
         WriteBytes(UsersLists(), "x");
         return UsersLists();
       }},
      {"folder_is_a_fifo",
       [&] {
         fs::create_directories(UsersLists());
         ::mkfifo((UsersLists() / "Meskie").c_str(), 0644);
         return UsersLists() / "Meskie";
       }},
      {"data_home_is_a_file",
       [&] {
         // Here XDG_DATA_HOME itself is a plain file, so the named path is dir_/dane.
         WriteBytes(dir_ / "dane", "x");
         return dir_ / "dane";
       }},
  };
  for (const auto& c : cases) {
    // Clears what the previous case left, including a plain file at dane.
    fs::remove_all(dir_ / "dane");
    const fs::path named = c.make();
    const Result check = RunIn({"sprawdz"});
    EXPECT_EQ(check.status, 1) << c.name << check.out;
    EXPECT_NE(check.out.find("błąd: własne listy: „" + named.string() + "”"), std::string::npos) << c.name << check.out;
    const Result r = RunIn({"zdania", "3", "--ziarno", "1", "--adresat", "grupa"});
    EXPECT_EQ(r.status, 0) << c.name << r.err;
  }
}

TEST_F(Cli, BlankEntriesAndNulBytesNeverReachTheText) {
  OneEntryLists();
  for (std::string_view kategoria : klatwomat::kKategorie)
    WriteBytes(Program() / "Texty" / "Grupa" / (std::string(kategoria) + ".txt"),
               std::string(" \t \r\n   \r\nsło\0wo\r\n", 19));
  const Result r = RunIn({"zdania", "20", "--ziarno", "7", "--adresat", "grupa"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find('\0'), std::string::npos);
  // A blank entry that got through would show as a double space or as a space before a full stop;
  // "słowo" shows that the entry with the NUL is kept, without that byte.
  EXPECT_EQ(r.out.find("  "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(" ."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("słowo"), std::string::npos) << r.out;
}

// A Texty that is a plain file: the reason is the path's, not a missing file.
TEST_F(Cli, ListsUnderAFileGiveThePathsFault) {
  // Because Texty is a plain file, every list path runs through a file, so the message must name
  // the path's fault rather than a missing list.
  WriteBytes(Program() / "Texty", "to nie folder\r\n");
  const Result r = RunIn({"zdania", "1", "--ziarno", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("część ścieżki nie jest folderem"), std::string::npos) << r.err;
  const Result check = RunIn({"sprawdz"});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("błąd: część ścieżki nie jest folderem"), std::string::npos) << check.out;
}

// 18446744073709551615 (2^64 - 1) and 2^63 are both accepted; 2^64 exits with status 2 and names
// the largest allowed value.
TEST_F(Cli, AnySeedUpToTheLargest64BitNumber) {
  OneEntryLists();
  EXPECT_EQ(RunIn({"zdania", "1", "--ziarno", "18446744073709551615"}).status, 0);
  EXPECT_EQ(RunIn({"zdania", "1", "--ziarno", "9223372036854775808"}).status, 0);
  const Result tooBig = RunIn({"zdania", "1", "--ziarno", "18446744073709551616"});
  EXPECT_EQ(tooBig.status, 2);
  EXPECT_NE(tooBig.err.find("najwyżej wartość 18446744073709551615"), std::string::npos) << tooBig.err;
}

// Installed read-only as a package lays it out: the lists under
// <prefix>/share/klatwomat, the settings in the user's config folder.
TEST_F(Cli, InstalledProgramReadsItsListsAndTheUsersSettings) {
  // bin is left empty and --katalog points at it; the lists lie under share/klatwomat/Texty next
  // to bin, and the settings come from XDG_CONFIG_HOME/klatwomat.
  const fs::path prefix = dir_ / "usr";
  fs::create_directories(prefix / "bin");
  for (std::string_view kategoria : klatwomat::kKategorie)
    for (const char* folder : {"Neutrealne", "Grupa"})
      WriteBytes(prefix / "share" / "klatwomat" / "Texty" / folder / (std::string(kategoria) + ".txt"),
                 std::string(folder).substr(0, 1) + std::string(kategoria) + "\r\n");
  WriteBytes(dir_ / "konfig" / "klatwomat" / "Ustawienia.ini", "[Adresat]\r\nplec=grupa\r\n");
  klatwomat::testing::ReadOnlyMount ro(prefix);
  // Where no read-only mount can be made, the test is skipped with the reason given by Why().
  if (!ro.Ok()) GTEST_SKIP() << "cannot mount read-only: " << ro.Why();

  const Result r = Run({"zdania", "5", "--ziarno", "2", "--katalog", (prefix / "bin").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  // Only the Grupa entries start with G, so the group addressee must have come from the config
  // folder's ini.
  EXPECT_NE(r.out.find("G"), std::string::npos) << "the stored addressee, a group: " << r.out;
  const Result check = Run({"sprawdz", "--katalog", (prefix / "bin").string()});
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_NE(check.out.find("Listy słów programu: " + (prefix / "share" / "klatwomat" / "Texty").string()),
            std::string::npos)
      << check.out;
}

}  // namespace
