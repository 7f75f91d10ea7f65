// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling check of the word lists, on the system's Polish Hunspell
// dictionary and without one.

#include "cli/pisownia.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/sprawdz.h"
#include "common/codepage.h"
#include "tests/support/files.h"

namespace klatwomat::cli {
namespace {

namespace fs = std::filesystem;
using klatwomat::testing::TempFolder;
using klatwomat::testing::WriteBytes;

// Every test of this fixture is skipped on a machine without the Polish dictionary.
class PisowniaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pisownia_.Dostepna()) GTEST_SKIP() << "no Polish Hunspell dictionary (hunspell-pl) on this machine";
  }
  Pisownia pisownia_;
};

// NieznaneSlowa gives each unknown word once, in the order it first appears.
TEST_F(PisowniaTest, FindsTheWordsTheDictionaryDoesNotKnow) {
  struct Case {
    const char* tekst;
    std::vector<std::string> nieznane;
  } cases[] = {
      {"zażółć gęślą jaźń", {}},
      {"Zażółć gęślą jaźń, ty gamoniu!", {}},  // a capital at the start is still the word
      {"masz rozum jak kotta w worku", {"kotta"}},
      {"kotta i kotta, i jeszcze psaa", {"kotta", "psaa"}},  // each once, in order
      {"wyślę cię na 3D-kurs biało-czerwonym busem", {}},    // digits and hyphens split words
      {"x y z", {}},                                         // one letter is not a word
  };
  for (const Case& c : cases) EXPECT_EQ(pisownia_.NieznaneSlowa(c.tekst), c.nieznane) << c.tekst;
}

// AllowFromFile takes a file's bytes in UTF-8 or Windows-1250 with CR LF line ends. Allowed words
// must match exactly: Gamoniowo is allowed, but its form Gamoniowa is not.
TEST_F(PisowniaTest, AcceptsOurOwnWordsInEitherEncoding) {
  pisownia_.AllowFromFile("Gamoniowo\r\n\xEF\xBB\xBF");
  pisownia_.AllowFromFile(Utf8ToCp1250("Głupkowa\r\n"));
  EXPECT_EQ(pisownia_.NieznaneSlowa("z Gamoniowa i z Gamoniowo, z Głupkowa"), std::vector<std::string>{"Gamoniowa"});
}

TEST(Sprawdz, ReportsAMisspeltWordWithFileAndLine) {
  TempFolder folder;
  const fs::path lista = folder.Path() / "Neutrealne" / "Skad.txt";
  WriteBytes(lista, Utf8ToCp1250("z lasu\r\nz Gamoniowa nad Kałóżą\r\n"));
  WriteBytes(folder.Path() / kSlowaDozwolone, "Gamoniowa\r\n");
  std::ostringstream out;
  // Sprawdz runs before the dictionary check, so it still runs on machines where the rest of the
  // test is skipped.
  Sprawdz(folder.Path(), out);
  if (!Pisownia().Dostepna()) GTEST_SKIP() << "no Polish Hunspell dictionary";
  EXPECT_NE(out.str().find(lista.string() + ":2: uwaga: słowa „Kałóżą” nie ma w słowniku"), std::string::npos)
      << out.str();
  EXPECT_EQ(out.str().find("Gamoniowa"), std::string::npos) << out.str();
}

TEST(Sprawdz, SaysOnceThatItSkippedSpellingWithoutADictionary) {
  TempFolder folder;
  WriteBytes(folder.Path() / "Neutrealne" / "Skad.txt", "z lasuu\r\nz polaa\r\n");
  std::ostringstream out;
  // The third argument lists the folders searched for dictionaries; one that does not exist leaves
  // none. The notice must appear exactly once (find equals rfind), although both lines hold
  // misspelt words.
  Sprawdz(folder.Path(), out, {folder.Path() / "no-dictionaries-here"});
  const std::string tekst = out.str();
  const std::string informacja = "informacja: pisowni nie sprawdzono";
  ASSERT_NE(tekst.find(informacja), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find(informacja), tekst.rfind(informacja)) << tekst;
  EXPECT_EQ(tekst.find("nie ma w słowniku"), std::string::npos) << tekst;
}

TEST(Sprawdz, ShippedListsPassTheSpellingCheck) {
  if (!Pisownia().Dostepna()) GTEST_SKIP() << "no Polish Hunspell dictionary";
  std::ostringstream out;
  // The shipped lists must give status 0 and not a single warning.
  EXPECT_EQ(Sprawdz(fs::path(KLATWOMAT_DATA_DIR) / "Texty", out), 0) << out.str();
  EXPECT_EQ(out.str().find("uwaga"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace klatwomat::cli
