// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing entries from the word lists and preparing every piece of text.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "generator/obecnosc.h"
#include "tests/generator/generator_fixture.h"

namespace klatwomat {
namespace {

// ---- Which list file a draw uses -------------------------------------------

struct WyborCase {
  // Tests how one entry is drawn from a word list and how each piece is prepared and appended to
  // the text. Random draws are scripted through Skrypt and ScopedRandomSource, and ExpectDone
  // makes a draw too many or too few fail. The suites follow the data: which folder's file a draw
  // uses for each addressee, the user's own folder standing in for the shipped one, the byte
  // format of a list, files that cannot be read, entries already in the text, and the trimming,
  // spacing, capitals, plural forms and effects applied to a piece. Further down, ObecnoscWpisow
  // is driven directly with revisions, and the list cache is checked for edits that leave size and
  // modification time unchanged and for files that come and go.
  const char* name;
  klatwomat::Adresat adresat;
  const char* kategoria;
  bool neutralny, wlasny;  // which of the two files exist
  // Scripted draws read by Script. An empty string goes with the cases where the draw must fail.
  const char* draws;
  const char* wynik;                 // the entry appended, or nullptr when the draw fails
  const char* bladFolder = nullptr;  // the folder of the file the error names
};

class WyborPliku : public GeneratorTest, public ::testing::WithParamInterface<WyborCase> {};

TEST_P(WyborPliku, TakesTheRightFile) {
  const WyborCase& c = GetParam();
  Adresat(c.adresat);
  // The addressee's own folder; the shared folder is the one named Neutrealne.
  const char* wlasny = c.adresat == Adresat::Grupa ? "Grupa" : c.adresat == Adresat::Kobieta ? "Zenskie" : "Meskie";
  if (c.neutralny) Lista("Neutrealne", c.kategoria, {"neutralne"});
  if (c.wlasny) Lista(wlasny, c.kategoria, {"własne"});
  Skrypt random{};
  Script(random, c.draws);
  ScopedRandomSource guard(random);
  if (c.wynik) {
    gen.LosujSlowo(c.kategoria);
    EXPECT_EQ(Tekst(), c.wynik);
  } else {
    try {
      gen.LosujSlowo(c.kategoria);
      FAIL() << "no error";
    } catch (const BladGenerowania& e) {
      // The error must name the full path of the expected file, converted to Windows-1250 as the
      // message is.
      EXPECT_NE(std::string(e.what()).find(SciezkaCp1250(Plik(c.bladFolder, c.kategoria))), std::string::npos)
          << e.what();
    }
    // A failed draw appends nothing.
    EXPECT_EQ(Tekst(), "");
  }
  random.ExpectDone();
}

// A man's draw uses a coin between the shared and own file whenever the shared one exists, falling
// back to it when his own file is missing; with only his own file no coin is drawn. A woman's draw
// follows the same rule with Zenskie. A group takes Skad and Reczownik_dopelniacz only from the
// shared folder and every other category only from Grupa, so the missing file named in the error
// depends on the category.
INSTANTIATE_TEST_SUITE_P(
    Adresaci, WyborPliku,
    ::testing::Values(
        WyborCase{"man_both_first_half", Adresat::Mezczyzna, "Masz", true, true, "2:0 w", "neutralne"},
        WyborCase{"man_both_second_half", Adresat::Mezczyzna, "Masz", true, true, "2:1 w", "własne"},
        WyborCase{"man_only_neutral", Adresat::Mezczyzna, "Masz", true, false, "2:1 w", "neutralne"},
        WyborCase{"man_only_own_no_coin", Adresat::Mezczyzna, "Masz", false, true, "w", "własne"},
        WyborCase{"man_neither_names_meskie", Adresat::Mezczyzna, "Masz", false, false, "", nullptr, "Meskie"},
        WyborCase{"woman_both", Adresat::Kobieta, "Masz", true, true, "2:1 w", "własne"},
        WyborCase{"woman_neither_names_zenskie", Adresat::Kobieta, "Masz", false, false, "", nullptr, "Zenskie"},
        WyborCase{"group_skad_neutral_only", Adresat::Grupa, "Skad", true, true, "w", "neutralne"},
        WyborCase{"group_dopelniacz_neutral_only", Adresat::Grupa, "Reczownik_dopelniacz", true, true, "w",
                  "neutralne"},
        WyborCase{"group_skad_missing_neutral", Adresat::Grupa, "Skad", false, true, "", nullptr, "Neutrealne"},
        WyborCase{"group_other_own_only", Adresat::Grupa, "Masz", true, true, "w", "własne"},
        WyborCase{"group_other_never_neutral", Adresat::Grupa, "Masz", true, false, "", nullptr, "Grupa"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The user's own lists take the place of the shipped ones ----------------

// Where each file of a draw lies: nowhere, shipped (program), the user's own
// folder (user), or both.
enum Gdzie { Brak, Program, Uzytkownik, Oba };

struct WlasneCase {
  const char* name;
  klatwomat::Adresat adresat;
  Gdzie neutralny, wlasny;
  const char* draws;
  const char* wynik;
};

class WlasneListy : public GeneratorTest, public ::testing::WithParamInterface<WlasneCase> {};

// The folder rule sees the two folders as one: a file of the user's own
// stands in for the shipped file of that name, and counts as existing.
TEST_P(WlasneListy, UsersFileTakesThePlaceOfTheShippedOne) {
  const WlasneCase& c = GetParam();
  // The user's folder mirrors the shipped layout: Texty, then the addressee folder, then the
  // category file.
  const std::filesystem::path wlasne = dir_ / "wlasne" / "Texty";
  gen.SetWlasneListy(wlasne);
  Adresat(c.adresat);
  auto zapisz = [&](const char* folder, Gdzie gdzie, const char* nazwa) {
    if (gdzie == Program || gdzie == Oba) Lista(folder, "Masz", {std::string("program ") + nazwa});
    // User files are written raw through WriteBytes with a CRLF ending, not through Lista, so they
    // land only in the user's folder.
    if (gdzie == Uzytkownik || gdzie == Oba)
      testing::WriteBytes(wlasne / folder / "Masz.txt", W(std::string("użytkownik ") + nazwa) + "\r\n");
  };
  zapisz("Neutrealne", c.neutralny, "neutralne");
  zapisz(c.adresat == Adresat::Grupa ? "Grupa" : "Meskie", c.wlasny, "własne");
  Skrypt random{};
  Script(random, c.draws);
  ScopedRandomSource guard(random);
  gen.LosujSlowo("Masz");
  EXPECT_EQ(Tekst(), c.wynik);
  random.ExpectDone();
}

// The first draw picks between shared and own as in WyborPliku. Where a folder has a user file,
// its entry wins over the shipped one of the same name. A user file alone makes that category
// exist, so with no shared file no coin is drawn.
INSTANTIATE_TEST_SUITE_P(
    Foldery, WlasneListy,
    ::testing::Values(
        WlasneCase{"users_neutral_over_shipped", Adresat::Mezczyzna, Oba, Brak, "2:1 w", "użytkownik neutralne"},
        WlasneCase{"users_own_joins_shipped_neutral", Adresat::Mezczyzna, Program, Uzytkownik, "2:1 w",
                   "użytkownik własne"},
        WlasneCase{"shipped_own_with_users_neutral", Adresat::Mezczyzna, Uzytkownik, Program, "2:0 w",
                   "użytkownik neutralne"},
        WlasneCase{"users_own_alone_no_coin", Adresat::Mezczyzna, Brak, Uzytkownik, "w", "użytkownik własne"},
        WlasneCase{"shipped_where_user_has_none", Adresat::Mezczyzna, Program, Program, "2:1 w", "program własne"},
        WlasneCase{"group_users_file", Adresat::Grupa, Program, Oba, "w", "użytkownik własne"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The list file format --------------------------------------------------

struct FormatCase {
  const char* name;
  std::string bajty;
  int wpisow;  // Random(n) must be drawn with this n
  // The 0-based index the scripted Random(wpisow) returns, picking the entry.
  int wybrany;
  // The text after preparation, so blanks around the entry are trimmed.
  std::string wynik;
};

class FormatListy : public GeneratorTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatListy, SplitsLinesAsStored) {
  const FormatCase& c = GetParam();
  // Written byte for byte, so line breaks and odd bytes reach the list parser exactly as given.
  ListaBajty("Meskie", "Masz", c.bajty);
  Skrypt random{{c.wpisow, c.wybrany}};
  ScopedRandomSource guard(random);
  gen.LosujSlowo("Masz");
  EXPECT_EQ(memo.Text(), c.wynik);
  random.ExpectDone();
}

using namespace std::string_literals;
// CR, LF and CRLF each end one line. A final break adds no entry, but empty lines in between are
// entries and raise n. CR CR LF reads as CR then CRLF, and LF CR as LF then CR, so each leaves one
// empty line between a and b: three entries.
INSTANTIATE_TEST_SUITE_P(
    Bajty, FormatListy,
    ::testing::Values(FormatCase{"crlf_lf_cr_mixed", "a\r\nb\nc\rd\r\n", 4, 3, "d"},
                      FormatCase{"no_final_break", "a\r\nb", 2, 1, "b"},
                      FormatCase{"final_break_adds_nothing", "a\n", 1, 0, "a"},
                      FormatCase{"empty_lines_counted", "\r\n\r\nb\r\n", 3, 2, "b"},
                      FormatCase{"cr_cr_lf_is_two_breaks", "a\r\r\nb", 3, 2, "b"},
                      FormatCase{"lf_cr_is_two_breaks", "a\n\rb", 3, 2, "b"},
                      FormatCase{"entry_is_the_whole_line", "  dwa  s\xB3owa\t\r\n", 1, 0, "dwa  s\xB3owa"},
                      FormatCase{"nul_dropped_unassigned_bytes_kept", "x\0y\x83\x98\r\n"s, 1, 0, "xy\x83\x98"s},
                      // 0x81 would start an escape: it is kept as what it shows, U+FFFD.
                      FormatCase{"unassigned_0x81_is_no_escape",
                                 "\x81"
                                 "241\x83\r\n"s,
                                 1, 0,
                                 "\x81"
                                 "65533\x83"
                                 "241\x83"s}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Failures --------------------------------------------------------------

struct BladCase {
  const char* name;
  const char* bajty;    // nullptr: no file
  const char* zamiast;  // what stands where the file should be: "folder", "fifo", "petla", "zero" or ""
  const char* powod;    // part of the message (UTF-8)
};

class BladListy : public GeneratorTest, public ::testing::WithParamInterface<BladCase> {};

TEST_P(BladListy, FailsAndKeepsTheText) {
  const BladCase& c = GetParam();
  if (c.bajty) ListaBajty("Meskie", "Masz", c.bajty);
  const std::filesystem::path plik = Plik("Meskie", "Masz");
  const std::string zamiast = c.zamiast;
  // With no bytes written the folder does not exist yet, so it is made before something else is
  // put at the file's path.
  if (!zamiast.empty()) std::filesystem::create_directories(plik.parent_path());
  if (zamiast == "folder") std::filesystem::create_directories(plik);
  if (zamiast == "fifo") {
    ASSERT_EQ(::mkfifo(plik.c_str(), 0666), 0);
  }
  // A link that points at itself, so resolving it loops.
  if (zamiast == "petla") std::filesystem::create_symlink(plik, plik);
  // A link to a device that never ends; it must fail as not a regular file.
  if (zamiast == "zero") std::filesystem::create_symlink("/dev/zero", plik);
  // Text and the new-line flag are set beforehand, so the test can show that a failed draw leaves
  // both as they were.
  memo.SetText(W("było"));
  gen.NowaLinia = true;
  Skrypt random{};
  ScopedRandomSource guard(random);
  try {
    gen.LosujSlowo("Masz");
    FAIL() << "no error";
  } catch (const BladGenerowania& e) {
    // The message is in Windows-1250; it is turned into UTF-8 so it can be searched for the path
    // and for the UTF-8 reason.
    const std::string komunikat = Cp1250ToUtf8(e.what());
    EXPECT_NE(komunikat.find(Cp1250ToUtf8(SciezkaCp1250(Plik("Meskie", "Masz")))), std::string::npos) << komunikat;
    EXPECT_NE(komunikat.find(c.powod), std::string::npos) << komunikat;
  }
  EXPECT_EQ(Tekst(), "było");
  EXPECT_TRUE(gen.NowaLinia);
}

// A file holding only line breaks has nothing but empty entries, which are never taken, so it
// fails with the same reason as an empty file.
INSTANTIATE_TEST_SUITE_P(Pliki, BladListy,
                         ::testing::Values(BladCase{"missing", nullptr, "", "brak pliku"},
                                           BladCase{"folder_in_its_place", nullptr, "folder", "to jest folder"},
                                           BladCase{"pipe_in_its_place", nullptr, "fifo", "to nie jest zwykły plik"},
                                           BladCase{"link_to_dev_zero", nullptr, "zero", "to nie jest zwykły plik"},
                                           BladCase{"link_loop", nullptr, "petla", "zapętlone dowiązania symboliczne"},
                                           BladCase{"empty_file", "", "", "nie ma ani jednego wpisu"},
                                           BladCase{"only_empty_lines", "\r\n\n\r\r\n", "",
                                                    "nie ma ani jednego wpisu"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneratorTest, ManyEmptyLinesFailAtOnceOrYieldTheOneEntry) {
  // 200000 empty lines and no real entry: the draw must fail rather than go on redrawing empties.
  ListaBajty("Meskie", "Masz", std::string(200000, '\n'));
  EXPECT_THROW(gen.LosujSlowo("Masz"), BladGenerowania);
  // One real entry among 200000 empty ones; whatever the seed, only "kot" can come out.
  ListaBajty("Meskie", "Masz", std::string(100000, '\n') + "kot" + std::string(100000, '\n'));
  SeedRandom(7);
  gen.LosujSlowo("Masz");
  EXPECT_EQ(Tekst(), "kot");
}

TEST_F(GeneratorTest, FailedDrawKeepsEarlierPieces) {
  Lista("Meskie", "Masz", {"krzywe nogi"});
  // Only the Masz draw is scripted. The Skad list was never written, so that draw throws.
  Skrypt random{{1, 0}};
  ScopedRandomSource guard(random);
  gen.DopiszTekst("masz");
  gen.LosujSlowo("Masz");
  EXPECT_THROW(gen.LosujSlowo("Skad"), BladGenerowania);
  // The failed draw leaves the pieces already written as they were.
  EXPECT_EQ(Tekst(), "masz krzywe nogi");
}

// ---- Entries the text already holds ---------------------------------------

struct PowtorkaCase {
  const char* name;
  // The text in the memo before the draw.
  const char* tekst;
  std::vector<std::string> lista;
  // (n, index) pairs added to the script in order.
  std::vector<std::pair<int, int>> draws;
  const char* wynik;
};

class BezPowtorzen : public GeneratorTest, public ::testing::WithParamInterface<PowtorkaCase> {};

TEST_P(BezPowtorzen, DrawsExactly) {
  const PowtorkaCase& c = GetParam();
  Lista("Meskie", "Masz", c.lista);
  memo.SetText(W(c.tekst));
  Skrypt random{};
  for (auto [n, v] : c.draws) random.Add(n, v);
  ScopedRandomSource guard(random);
  gen.LosujSlowo("Masz");
  EXPECT_EQ(Tekst(), c.wynik);
  random.ExpectDone();
}

// Returns ile copies of draw followed by potem, for scripting long runs of rejected draws.
std::vector<std::pair<int, int>> Razy(int ile, std::pair<int, int> draw, std::vector<std::pair<int, int>> potem) {
  std::vector<std::pair<int, int>> draws(static_cast<std::size_t>(ile), draw);
  draws.insert(draws.end(), potem.begin(), potem.end());
  return draws;
}

// An entry found anywhere in the text is rejected and drawn again, even when it sits inside a
// longer word; the match is case-sensitive. After 200 rejections the 201st draw is taken even if
// present, but an empty entry is still redrawn after that. In empty_never_taken_even_late, 200
// draws of "kot" are rejected, two draws of the empty entry follow, and the third draw takes
// "kot".
INSTANTIATE_TEST_SUITE_P(
    Proby, BezPowtorzen,
    ::testing::Values(
        PowtorkaCase{"present_entry_skipped", "kot", {"kot", "pies"}, {{2, 0}, {2, 1}}, "kot pies"},
        PowtorkaCase{"inside_a_longer_word_counts", "kotlet", {"kot", "pies"}, {{2, 0}, {2, 1}}, "kotlet pies"},
        PowtorkaCase{"case_sensitive", "KOT", {"kot"}, {{1, 0}}, "KOT kot"},
        PowtorkaCase{"two_hundred_rejected_then_taken", "kot", {"kot", "pies"}, Razy(201, {2, 0}, {}), "kot kot"},
        PowtorkaCase{
            "empty_never_taken_even_late", "kot", {"", "kot"}, Razy(200, {2, 1}, {{2, 0}, {2, 0}, {2, 1}}), "kot kot"},
        PowtorkaCase{"empty_entry_redrawn", "", {"", "kot"}, {{2, 0}, {2, 1}}, "kot"},
        PowtorkaCase{"compared_before_preparation", "Kot", {" kot"}, {{1, 0}}, "Kot kot"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Preparing a piece -----------------------------------------------------

struct KawalekCase {
  const char* name;
  const char* tekst;
  const char* kawalek;
  const char* wynik;
  // The flags, in order: group addressee, capital at sentence start, new-line flag set before the
  // piece, all-lower-case effect, wave effect.
  bool grupa = false;
  bool wielka = false;
  bool nowaLinia = false;
  bool male = false;
  bool fala = false;
};

class Przygotowanie : public GeneratorTest, public ::testing::WithParamInterface<KawalekCase> {};

TEST_P(Przygotowanie, AppendsThePreparedPiece) {
  const KawalekCase& c = GetParam();
  Adresat(c.grupa ? Adresat::Grupa : Adresat::Mezczyzna);
  opcje.CheckBox_RozpZdWielkimiLit().SetChecked(c.wielka);
  opcje.CheckBox_Efekt_WszystkeLiteryMale().SetChecked(c.male);
  opcje.CheckBox_Efekt_Fala().SetChecked(c.fala);
  memo.SetText(W(c.tekst));
  gen.NowaLinia = c.nowaLinia;
  gen.DopiszTekst(W(c.kawalek));
  EXPECT_EQ(Tekst(), c.wynik);
  // Appending any piece clears the new-line flag.
  EXPECT_FALSE(gen.NowaLinia);
}

// A space goes between pieces unless the text is empty, already ends in a space, or the new-line
// flag is set, or the piece is a single '.', ',', '!' or '?'. "!!" and emoticons get a space. A
// capital follows an empty text, a final '.' or '?', or a flagged new line; an emoji after the
// mark stops it. Plural forms replace only a whole trimmed piece that matches exactly. The
// lower-case effect runs after the capital, and the wave starts again at each piece.
INSTANTIATE_TEST_SUITE_P(
    Kawalki, Przygotowanie,
    ::testing::Values(
        KawalekCase{"first_piece_no_space", "", "kot", "kot"},
        KawalekCase{"space_between_words", "ala", "kot", "ala kot"},
        KawalekCase{"no_second_space", "ala ", "kot", "ala kot"},
        KawalekCase{"trimmed", "ala", " \t kot\r\n", "ala kot"},
        KawalekCase{"blanks_leave_only_the_space", "ala", "  \t ", "ala "},
        KawalekCase{"full_stop_no_space", "ala", ".", "ala."}, KawalekCase{"comma_no_space", "ala", ",", "ala,"},
        KawalekCase{"mark_no_space", "ala", "!", "ala!"}, KawalekCase{"question_no_space", "ala", "?", "ala?"},
        KawalekCase{"two_marks_spaced", "ala", "!!", "ala !!"}, KawalekCase{"emoticon_spaced", "ala", ":]", "ala :]"},
        KawalekCase{"new_line_no_space", "ala\r\n", "kot", "ala\r\nkot", false, false, true},
        KawalekCase{"line_break_without_flag_spaced", "ala\r\n", "kot", "ala\r\n kot"},
        KawalekCase{"capital_on_empty_text", "", "żaba", "Żaba", false, true},
        KawalekCase{"capital_after_full_stop", "ala.", "ty", "ala. Ty", false, true},
        KawalekCase{"capital_after_question", "ala?", "ty", "ala? Ty", false, true},
        KawalekCase{"no_capital_after_comma", "ala,", "ty", "ala, ty", false, true},
        KawalekCase{"no_capital_mid_sentence", "ala", "ty", "ala ty", false, true},
        KawalekCase{"capital_after_new_line", "ala\r\n", "ty", "ala\r\nTy", false, true, true},
        KawalekCase{"capital_single_char_text", ".", "ty", ". Ty", false, true},
        KawalekCase{"capital_off_keeps_case", "ala.", "ty", "ala. ty"},
        KawalekCase{"capital_then_lower_effect", "", "kot", "kot", false, true, false, true},
        KawalekCase{"wave_restarts_per_piece", "AlA", "ma", "AlA Ma", false, false, false, false, true},
        KawalekCase{"plural_ty", "", "ty", "wy", true}, KawalekCase{"plural_masz", "", "masz", "macie", true},
        KawalekCase{"plural_jestes", "", "jesteś", "jesteście", true},
        KawalekCase{"plural_wygladasz", "", "wyglądasz", "wyglądacie", true},
        KawalekCase{"plural_zrobie", "", "zrobię ci", "zrobię wam", true},
        KawalekCase{"plural_zycze", "", "życzę ci", "życzę wam", true},
        KawalekCase{"plural_zeby_ci", "", "żeby ci", "żeby wam", true},
        KawalekCase{"plural_zeby_cie", "", "żeby cie", "żeby was", true},
        KawalekCase{"plural_after_trim", "", " ty ", "wy", true},
        KawalekCase{"plural_then_capital", "", "ty", "Wy", true, true},
        KawalekCase{"plural_case_sensitive", "", "Ty", "Ty", true},
        KawalekCase{"plural_whole_piece_only", "", "masz coś", "masz coś", true},
        KawalekCase{"singular_for_a_man", "", "ty", "ty"},
        // A character without a Windows-1250 form is one character too.
        KawalekCase{"capital_escaped_letter", "ala.", "ñandú", "ala. Ñandú", false, true},
        KawalekCase{"no_capital_two_after_mark", "ala.😀", "ty", "ala.😀 ty", false, true},
        KawalekCase{"no_capital_after_emoji", "ala😀", "ty", "ala😀 ty", false, true},
        KawalekCase{"emoji_piece_kept", "ala", " 😀 ", "ala 😀", false, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneratorTest, DrawnEntryIsPreparedToo) {
  Adresat(Adresat::Grupa);
  opcje.CheckBox_RozpZdWielkimiLit().SetChecked(true);
  opcje.CheckBox_Efekt_WszystkeLiteryWielkie().SetChecked(true);
  Lista("Grupa", "Masz", {"żeby ci"});
  memo.SetText("koniec.");
  Skrypt random{{1, 0}};
  ScopedRandomSource guard(random);
  gen.LosujSlowo("Masz");
  // The drawn entry goes through the same steps: "ci" becomes "wam" for the group, and then the
  // capital and all-caps effects apply.
  EXPECT_EQ(Tekst(), "koniec. ŻEBY WAM");
  random.ExpectDone();
}

TEST_F(GeneratorTest, EffectsInOrder) {
  opcje.CheckBox_Efekt_WszystkeLiteryWielkie().SetChecked(true);
  opcje.CheckBox_Efekt_JezykBlogowy().SetChecked(true);
  opcje.CheckBox_Efekt_UsunPLlitery().SetChecked(true);
  gen.DopiszTekst(W("szczęście :p"));
  // The expected text fixes the combined result of caps, blog language and Polish-letter removal,
  // including ":p" becoming ":P".
  EXPECT_EQ(Tekst(), "SHCZESCIE :P");
}

// The text may change between two draws in any way (the user edits it); each
// draw must see the text as it is then.
TEST_F(GeneratorTest, EachDrawSeesTheTextAsItIsNow) {
  Lista("Meskie", "Masz", {"kot", "pies"});
  memo.SetText("kot");
  Skrypt random{};
  ScopedRandomSource guard(random);
  Script(random, "2:0 2:1");
  gen.LosujSlowo("Masz");
  EXPECT_EQ(Tekst(), "kot pies");

  // The text shrinks in the middle, so a search that only looked at newly appended text would miss
  // that "kot" is gone.
  memo.SetText("kos pies");  // edited in the middle: "kot" is gone
  Script(random, "2:0");
  gen.LosujSlowo("Masz");
  EXPECT_EQ(Tekst(), "kos pies kot");

  memo.SetText("pie");  // shortened: "pies" is gone
  Script(random, "2:1");
  gen.LosujSlowo("Masz");
  EXPECT_EQ(Tekst(), "pie pies");
  random.ExpectDone();
}

TEST(ObecnoscWpisow, FindsWhatGrewAcrossTheOldEnd) {
  // One entry searched with others in one pass, one too short for that and
  // one too long: each way of searching must see the same.
  const std::string dlugi(300, 'k');
  for (const std::string& wpis : {std::string("kotek"), std::string("kot"), dlugi}) {
    SCOPED_TRACE(wpis.size());
    const std::vector<std::string_view> wpisy{"inny wpis", wpis, "", "jeszcze inny"};
    ObecnoscWpisow obecnosc(wpisy);
    const std::string pelny = "x" + wpis + "ek";
    // rewizja stays the same while the text only grows at its end, and it is raised after any
    // other change.
    std::uint64_t rewizja = 0;
    // Every prefix up to "x" plus all but the entry's last character must not match; the whole
    // entry first appears at length wpis.size()+1.
    for (std::size_t dlugosc = 1; dlugosc < wpis.size() + 1; ++dlugosc) {
      EXPECT_FALSE(obecnosc.Zawiera(1, std::string_view(pelny).substr(0, dlugosc), rewizja)) << dlugosc;
    }
    EXPECT_TRUE(obecnosc.Zawiera(1, std::string_view(pelny).substr(0, wpis.size() + 1), rewizja));
    EXPECT_TRUE(obecnosc.Zawiera(1, pelny, rewizja));
    std::string zmieniony = pelny;
    zmieniony[2] = '0';  // same length, changed inside: a new revision
    // Same length under a new revision: the text must be searched again, and the changed copy no
    // longer holds the entry.
    EXPECT_FALSE(obecnosc.Zawiera(1, zmieniony, ++rewizja));
    EXPECT_TRUE(obecnosc.Zawiera(1, pelny, ++rewizja));
    EXPECT_FALSE(obecnosc.Zawiera(1, "x", ++rewizja));  // shortened
    // Entry 0 is found only once its last letter arrives, although it spans the end of pelny and
    // the appended text.
    EXPECT_FALSE(obecnosc.Zawiera(0, pelny + "inny wpi", rewizja));
    EXPECT_TRUE(obecnosc.Zawiera(0, pelny + "inny wpis", rewizja));
    // An empty entry is never reported as present.
    EXPECT_FALSE(obecnosc.Zawiera(2, pelny, rewizja));  // an empty entry is never "present"
  }
}

namespace fs = std::filesystem;

// A list is kept between draws; an edit between two draws must still be seen,
// however little of it shows in the file's stat.
struct ZmianaListy {
  const char* opis;
  bool staryPlik;    // last modified an hour before the first draw
  bool podmieniony;  // a new file renamed over the old one
};

class ZmianaListyTest : public GeneratorTest, public ::testing::WithParamInterface<ZmianaListy> {};

TEST_P(ZmianaListyTest, AListEditedBetweenDrawsIsSeenAtTheNextDraw) {
  const ZmianaListy c = GetParam();
  Lista("Meskie", "Masz", {"kot"});
  const fs::path plik = Plik("Meskie", "Masz");
  // An hour-old file is one the cache may keep. PamiecListTest shows that a freshly written file
  // is read again on every look anyway.
  if (c.staryPlik) fs::last_write_time(plik, fs::file_time_type::clock::now() - std::chrono::hours(1));
  Skrypt random{};
  ScopedRandomSource guard(random);
  Script(random, "w");
  gen.LosujSlowo("Masz");
  // Same size and the same modification time as before.
  const auto czas = fs::last_write_time(plik);
  if (c.podmieniony) {
    // The same five bytes as "kot\r\n", with the old time copied over, so only the rename tells
    // the two files apart.
    std::ofstream(plik.string() + ".nowy", std::ios::binary) << "psa\r\n";
    fs::last_write_time(plik.string() + ".nowy", czas);
    fs::rename(plik.string() + ".nowy", plik);
  } else {
    // Opened for both input and output, so the file is overwritten in place without being
    // truncated first, and its size stays five bytes.
    std::ofstream(plik, std::ios::binary | std::ios::in | std::ios::out) << "psa\r\n";
    fs::last_write_time(plik, czas);
  }
  Script(random, "w");
  gen.LosujSlowo("Masz");
  // The second draw must use the new list; "psa" is not in the text, so it is appended.
  EXPECT_EQ(Tekst(), "kot psa");
  random.ExpectDone();
}

INSTANTIATE_TEST_SUITE_P(Zmiany, ZmianaListyTest,
                         ::testing::Values(ZmianaListy{"RewrittenInTheSameSecond", false, false},
                                           ZmianaListy{"RewrittenWithItsOldTimeSetBack", true, false},
                                           ZmianaListy{"ReplacedByAFileOfTheSameSizeAndTime", true, true}),
                         [](const auto& info) { return std::string(info.param.opis); });

class PamiecListTest : public GeneratorTest {};

TEST_F(PamiecListTest, ReadsAFileLeftAloneOnceAndForgetsOneThatWentAway) {
  const fs::path plik = Plik("Meskie", "Masz");
  fs::create_directories(plik.parent_path());
  // A shipped list, untouched for long (a link to it leaves its times alone).
  const fs::path dawny = fs::path(KLATWOMAT_DATA_DIR) / "Texty" / "Neutrealne" / "Masz.txt";
  fs::create_symlink(dawny, plik);
  PamiecList pamiec;
  // The entry count is read straight from the shipped file, to compare with what the cache
  // returns.
  const std::size_t ile = ListaSlow(dawny).Wpisy().size();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pamiec.Wczytaj(plik).lista.Wpisy().size(), ile);
  // Three loads of an old file cost one read.
  EXPECT_EQ(pamiec.Odczyty(), 1u);

  // Written just now: a rewrite within the file clock's tick would not show,
  // so each look reads it again.
  fs::remove(plik);
  Lista("Meskie", "Masz", {"kot", "pies"});
  EXPECT_EQ(pamiec.Wczytaj(plik).lista.Wpisy().size(), 2u);
  EXPECT_EQ(pamiec.Wczytaj(plik).lista.Wpisy().size(), 2u);
  // One earlier read plus one for each of the two looks gives 3.
  EXPECT_EQ(pamiec.Odczyty(), 3u);

  fs::remove(plik);
  try {
    pamiec.Wczytaj(plik);
    ADD_FAILURE() << "a missing file must fail";
  } catch (const BladGenerowania& e) {
    // The cache must not serve the old entries once the file is gone; the error names the file.
    EXPECT_NE(std::string(e.what()).find("Masz.txt"), std::string::npos) << e.what();
  }
  Lista("Meskie", "Masz", {"sowa"});
  ASSERT_EQ(pamiec.Wczytaj(plik).lista.Wpisy().size(), 1u);
  // A file written again at the same path is read anew.
  EXPECT_EQ(pamiec.Wczytaj(plik).lista.Wpisy()[0], "sowa");
}

}  // namespace
}  // namespace klatwomat
