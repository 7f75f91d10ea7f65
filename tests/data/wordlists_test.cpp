// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the word lists in data/Texty: every list the generator may need is
// present for every addressee, and every list file is Windows-1250 text with
// CR LF line ends, one non-empty, unique, trimmed entry per line.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/codepage.h"
#include "tests/support/files.h"

#ifndef KLATWOMAT_DATA_DIR
#error "KLATWOMAT_DATA_DIR must name the data folder"
#endif

namespace {

namespace fs = std::filesystem;

// One word list the generator draws from: its file stem, the fewest distinct entries each existing
// copy must hold, and which folder supplies it to a group.
struct Category {
  const char* name;
  std::size_t minEntries;
  bool groupUsesNeutral;  // a group draws it from Neutrealne, not from Grupa
};

// Every list name the tests know. WordList runs once per element, and HoldsOnlyKnownLists rejects
// any .txt whose stem is not here, so a new list has to be added here with its minimum.
constexpr std::array kCategories{
    Category{"Przymiotnik_mianownik", 80, false},
    Category{"Rzeczownik_wolacz", 80, false},
    Category{"Masz", 80, false},
    Category{"Skad", 80, true},
    Category{"Imieslow", 80, false},
    Category{"Reczownik_dopelniacz", 80, true},
    Category{"Czasownik_rozkazujacy", 80, false},
    Category{"Przymiotnik_narzednik", 80, false},
    Category{"Reczownik_czym", 80, false},
    Category{"Cale_zdania", 100, false},
    Category{"Zrobie_ci", 80, false},
    Category{"Wygladasz", 80, false},
    Category{"Grozby", 100, false},
    Category{"Pytania", 100, false},
    Category{"Zycze_ci", 100, false},
};

// Lets GoogleTest name the category in its messages.
void PrintTo(const Category& category, std::ostream* os) { *os << category.name; }

// The only subfolders of Texty that may hold lists. FilesAreWellFormed looks for each category in
// all four, and HoldsOnlyKnownLists flags a list in any other folder.
constexpr std::array kFolders{"Neutrealne", "Meskie", "Zenskie", "Grupa"};

// A function-local static, so the path is built once on first use and shared by every test;
// KLATWOMAT_DATA_DIR comes from the build, and the #error above stops compilation without it.
const fs::path& textsDir() {
  static const fs::path dir = fs::path(KLATWOMAT_DATA_DIR) / "Texty";
  return dir;
}

// Only builds the path and does not check that it exists; listFile("Grupa", "Grozby") gives
// <data>/Texty/Grupa/Grozby.txt.
fs::path listFile(std::string_view folder, std::string_view category) {
  return textsDir() / folder / (std::string(category) + ".txt");
}

using klatwomat::testing::ReadBytes;

// Space, tab, CR, LF and every other control byte count as blank. The cast matters: a Windows-1250
// letter above 0x7F held in a signed char would be negative and would wrongly compare as blank.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Two-byte UTF-8 encodings of the Polish letters with diacritics. In a
// Windows-1250 file these pairs would read as "Ä…", "Ĺ‚" and the like.
bool holdsUtf8PolishLetter(std::string_view line) {
  // Static, so the table is built once and shared by every call; a single pair anywhere in the
  // line is enough to flag it.
  static const std::array<std::string_view, 18> utf8Letters{
      "\xC4\x85", "\xC4\x87", "\xC4\x99", "\xC5\x82", "\xC5\x84", "\xC3\xB3", "\xC5\x9B", "\xC5\xBA", "\xC5\xBC",
      "\xC4\x84", "\xC4\x86", "\xC4\x98", "\xC5\x81", "\xC5\x83", "\xC3\x93", "\xC5\x9A", "\xC5\xB9", "\xC5\xBB"};
  return std::any_of(utf8Letters.begin(), utf8Letters.end(),
                     [&](std::string_view letter) { return line.find(letter) != line.npos; });
}

// Checks one list file and reports each fault as "file:line: what".
void checkListFile(const fs::path& file, const Category& category) {
  const std::string bytes = ReadBytes(file);
  // Messages name the file relative to Texty, with forward slashes on every platform, for example
  // Meskie/Masz.txt.
  const std::string where = fs::relative(file, textsDir()).generic_string();

  // The size test comes first so compare never starts before the buffer. An empty file fails here,
  // and again later for falling short of minEntries.
  if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0) {
    ADD_FAILURE() << where << ": the last line does not end with CR LF";
  }

  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    // The i + 1 bound stops a CR in the last byte from reading past the end; such a CR is reported
    // as lone.
    const bool crlf = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
    if (crlf) {
      lines.push_back(current);
      current.clear();
      // Skips the LF that was just consumed as part of the pair.
      ++i;
    } else if (c == '\r' || c == '\n') {
      ADD_FAILURE() << where << ":" << lines.size() + 1 << ": lone " << (c == '\r' ? "CR" : "LF")
                    << " instead of CR LF";
      lines.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // A last line without a line end is still checked as an entry; its missing CR LF has already
  // been reported above.
  if (!current.empty()) {
    lines.push_back(current);
  }

  // Pytania entries must end in '?'. Pytania, Cale_zdania and Grozby hold whole sentences, which
  // must not end in a full stop.
  const bool question = std::string_view(category.name) == "Pytania";
  const bool wholeSentence =
      question || std::string_view(category.name) == "Cale_zdania" || std::string_view(category.name) == "Grozby";
  // Holds each distinct non-empty entry. Its size is what gets compared with minEntries, so
  // duplicates and empty lines add nothing toward the minimum.
  std::set<std::string> seen;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& entry = lines[n];
    // Line numbers are one-based, the same as in the lone CR or LF message above.
    const std::string at = where + ":" + std::to_string(n + 1) + ": ";
    // An empty line is reported and then skipped, because front() and back() below need at least
    // one character.
    if (entry.empty()) {
      ADD_FAILURE() << at << "empty line";
      continue;
    }
    if (isBlank(entry.front()) || isBlank(entry.back())) {
      ADD_FAILURE() << at << "blank at the start or end of \"" << entry << "\"";
    }
    if (holdsUtf8PolishLetter(entry)) {
      ADD_FAILURE() << at << "UTF-8 text; the lists must be Windows-1250";
    }
    // The comparison is byte-exact, so entries that differ only in letter case count as distinct.
    if (!seen.insert(entry).second) {
      ADD_FAILURE() << at << "duplicate entry \"" << entry << "\"";
    }
    if (question && entry.back() != '?') {
      ADD_FAILURE() << at << "a question must end in '?'";
    }
    if (wholeSentence && entry.back() == '.') {
      ADD_FAILURE() << at << "ends in a full stop; the generator adds its own";
    }
  }

  // Only the distinct entries of this one file count, so each folder's copy of a list has to reach
  // the minimum on its own.
  EXPECT_GE(seen.size(), category.minEntries) << where << ": too few distinct entries";
}

class WordList : public ::testing::TestWithParam<Category> {};

TEST_P(WordList, CanBeDrawnForEveryAddressee) {
  const Category& category = GetParam();
  // When the Neutrealne copy exists it serves a man and a woman alike, and the checks below pass
  // without Meskie or Zenskie copies.
  const bool neutral = fs::is_regular_file(listFile("Neutrealne", category.name));

  // A man or a woman falls back on their own folder when Neutrealne lacks the list.
  for (const char* folder : {"Meskie", "Zenskie"}) {
    EXPECT_TRUE(neutral || fs::is_regular_file(listFile(folder, category.name)))
        << "missing: Texty/" << folder << "/" << category.name << ".txt"
        << " (and no Texty/Neutrealne/" << category.name << ".txt)";
  }
  // A group never falls back: its folder is fixed per category.
  const char* groupFolder = category.groupUsesNeutral ? "Neutrealne" : "Grupa";
  // For Skad and Reczownik_dopelniacz the group needs the Neutrealne copy. For every other list it
  // needs the Grupa copy, whether or not Neutrealne has one.
  EXPECT_TRUE(fs::is_regular_file(listFile(groupFolder, category.name)))
      << "missing: Texty/" << groupFolder << "/" << category.name << ".txt";
}

// Only files that exist are checked here. A list missing from a folder is not a failure in this
// test; whether enough copies exist is left to CanBeDrawnForEveryAddressee.
TEST_P(WordList, FilesAreWellFormed) {
  const Category& category = GetParam();
  for (const char* folder : kFolders) {
    const fs::path file = listFile(folder, category.name);
    if (fs::exists(file)) {
      checkListFile(file, category);
    }
  }
}

// The lambda makes each category name the test name, such as
// Texty/WordList.FilesAreWellFormed/Grozby, so category names must stay letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Texty, WordList, ::testing::ValuesIn(kCategories),
                         [](const ::testing::TestParamInfo<Category>& info) { return std::string(info.param.name); });

// A misspelt file name would leave its list unused and the real one missing.
TEST(WordListFolder, HoldsOnlyKnownLists) {
  // Stops the test if the folder is missing, because recursive_directory_iterator throws on a path
  // that does not exist.
  ASSERT_TRUE(fs::is_directory(textsDir())) << textsDir() << " is not a folder";
  for (const auto& entry : fs::recursive_directory_iterator(textsDir())) {
    if (!entry.is_regular_file()) {
      continue;
    }
    const std::string where = fs::relative(entry.path(), textsDir()).generic_string();
    const std::string folder = entry.path().parent_path().filename().string();
    const std::string stem = entry.path().stem().string();
    // The parent must carry a kFolders name and also sit directly in Texty, so
    // Texty/Grupa/Meskie/Masz.txt is rejected even though its parent's name matches.
    const bool knownFolder = std::find(kFolders.begin(), kFolders.end(), folder) != kFolders.end() &&
                             entry.path().parent_path().parent_path() == textsDir();
    // The extension and the stem must both match byte for byte, so Masz.TXT and Masz.bak are both
    // rejected.
    const bool knownList = entry.path().extension() == ".txt" &&
                           std::any_of(kCategories.begin(), kCategories.end(),
                                       [&](const Category& category) { return stem == category.name; });
    // The only file allowed outside kFolders, and only directly in Texty; any other file there
    // fails.
    const bool acceptedWords = entry.path() == textsDir() / "Slowa_dozwolone.txt";
    EXPECT_TRUE((knownFolder && knownList) || acceptedWords) << "unexpected file: Texty/" << where;
  }
}

// Entries taken out for mocking a body, for crudeness, for real menace or for
// a joke at someone's disability or sexuality; none may come back, in any list.
TEST(WordListTaste, DroppedEntriesStayOut) {
  // Written in UTF-8 here and converted before each search, so they match the Windows-1250 bytes
  // stored in the files.
  constexpr std::array kDropped{"pało",
                                "dzido",
                                "mendo",
                                "mendą",
                                "szczotką do kibla",
                                "wypierdkiem mamuta",
                                "flądro",
                                "flądrą",
                                "klępo",
                                "klępą",
                                "raszplo",
                                "raszplą",
                                "krowo",
                                "krową",
                                "kobyło",
                                "foko",
                                "tęczą",
                                "ciemnej bramie",
                                "idź się utop",
                                "idźcie się potopić",
                                "fabrycznie uszkodzony",
                                "fabrycznie uszkodzona",
                                "fabrycznie uszkodzone",
                                "ślepy krawiec",
                                "ślepe krety",
                                "czesasz",
                                "i patrz,",
                                "zrobie",
                                "życze"};
  // Any byte from 0x80 up counts as a letter, so a Windows-1250 Polish letter next to a hit keeps
  // that hit from being a whole word. Digits and punctuation do not count as letters.
  const auto isLetter = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
  };
  // Walks every regular file under Texty, not just the known lists, so Slowa_dozwolone.txt is
  // searched too.
  for (const auto& entry : fs::recursive_directory_iterator(textsDir())) {
    if (!entry.is_regular_file()) {
      continue;
    }
    const std::string text = ReadBytes(entry.path());
    const std::string where = fs::relative(entry.path(), textsDir()).generic_string();
    for (const char* dropped : kDropped) {
      const std::string word = klatwomat::Utf8ToCp1250(dropped);
      // Searching again from at + 1 also finds overlapping hits, and each hit is judged on its
      // own. The search is byte-exact and case-sensitive.
      for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        // A hit fails only when both of its neighbours are non-letters or the edge of the file, so
        // the same bytes inside a longer word pass. Spaces, CR and LF count as boundaries.
        const bool starts = at == 0 || !isLetter(text[at - 1]);
        const auto end = at + word.size();
        const bool ends = end == text.size() || !isLetter(text[end]);
        EXPECT_FALSE(starts && ends) << where << ": holds \"" << dropped << "\"";
      }
    }
  }
}

}  // namespace
