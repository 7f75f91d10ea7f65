// SPDX-License-Identifier: GPL-3.0-or-later
// Whole sentences: the nine templates and their tails, the first name, the
// new line, the ending and the counter, with every draw scripted.

#include <gtest/gtest.h>

#include "tests/generator/generator_fixture.h"

namespace klatwomat {
namespace {

// Checks whole sentences built by GenerujZdanie with every random draw scripted, so each case
// names the exact draws and the exact text. kJednoslowne gives each category one entry, so a draw
// from a list always yields that entry and the sentence shows which lists a template used. The
// suites cover the nine templates and their optional parts, group forms, and the ending of
// emoticon, marks and full stop. They also cover the frequency table of marks and emoticons, and
// the name, the new-line option and the counter shown in the status.
const std::vector<std::pair<const char*, const char*>> kJednoslowne = {
    {"Przymiotnik_mianownik", "głupi"},
    {"Rzeczownik_wolacz", "baranie"},
    {"Masz", "krzywe nogi"},
    {"Skad", "Pcimia"},
    {"Imieslow", "wychowany"},
    {"Reczownik_dopelniacz", "wilki"},
    {"Czasownik_rozkazujacy", "spadaj"},
    {"Przymiotnik_narzednik", "wielkim"},
    {"Reczownik_czym", "głąbem"},
    {"Cale_zdania", "Nikt cię nie lubi"},
    {"Zrobie_ci", "krzywdę"},
    {"Wygladasz", "jak kupa"},
    {"Grozby", "Uważaj na siebie"},
    {"Pytania", "Czy to boli?"},
};

// One entry per list: a man's lists only in Meskie (so no choice of folder is
// drawn), a group's in Grupa, with Skad and Reczownik_dopelniacz in Neutrealne.
class ZdanieTest : public GeneratorTest {
 protected:
  // Writes each one-entry list where a draw for the addressee reads it: Meskie for a man,
  // Neutrealne for a group's Skad and Reczownik_dopelniacz, and Grupa for the rest, matching the
  // folder rules in the list tests.
  void JednoslowneListy(klatwomat::Adresat adresat) {
    Adresat(adresat);
    for (const auto& [kategoria, wpis] : kJednoslowne) {
      const std::string k = kategoria;
      const bool neutralna = k == "Skad" || k == "Reczownik_dopelniacz";
      Lista(adresat == Adresat::Grupa ? (neutralna ? "Neutrealne" : "Grupa") : "Meskie", k, {wpis});
    }
  }
};

struct SzablonCase {
  const char* name;
  klatwomat::Adresat adresat;
  const char* draws;
  const char* wynik;
  // szablon is the template number expected in PoprzedniSzablon afterwards, poprzedni the one set
  // before the draw, and imie the first name to switch on, or none.
  int szablon;
  int poprzedni = 0;
  const char* imie = nullptr;
};

class Szablony : public ZdanieTest, public ::testing::WithParamInterface<SzablonCase> {};

TEST_P(Szablony, WriteTheExactSentence) {
  const SzablonCase& c = GetParam();
  JednoslowneListy(c.adresat);
  // Set before drawing, since the template choice depends on the previous one.
  gen.PoprzedniSzablon = c.poprzedni;
  if (c.imie) {
    form1.Imie().SetChecked(true);
    form1.ImieCaption().SetText(W(c.imie));
  }
  Skrypt random{};
  Script(random, c.draws);
  ScopedRandomSource guard(random);
  gen.GenerujZdanie();
  EXPECT_EQ(Tekst(), c.wynik);
  EXPECT_EQ(gen.PoprzedniSzablon, c.szablon);
  random.ExpectDone();
}

constexpr auto M = Adresat::Mezczyzna;
constexpr auto G = Adresat::Grupa;

// Template 9, a question, gets no full stop. In redrawn_while_same_as_before, template 5 from
// before is drawn twice and rejected before 8 is kept. A name goes before the sentence. For a
// group, "ty", "masz", "jesteś", "zrobię ci" and "wyglądasz" become plural, while other entries
// such as "wychowany" stay as written.
INSTANTIATE_TEST_SUITE_P(
    Zdania, Szablony,
    ::testing::Values(
        SzablonCase{"t1_tail1_full", M, "9:0 3:1 7:0 w w 3:0 w 4:0 4:0 W W 4:0 w",
                    "ty głupi baranie, masz krzywe nogi głupi baranie z Pcimia.", 1},
        SzablonCase{"t1_tail1_no_adjective", M, "9:0 3:0 7:0 w w 3:0 w 4:0 4:1 W 4:1",
                    "głupi baranie, masz krzywe nogi baranie.", 1},
        SzablonCase{"t1_tail1_short", M, "9:0 3:0 7:1 w 3:0 w 4:1", "baranie, masz krzywe nogi.", 1},
        SzablonCase{"t1_tail2_with_i", M, "9:0 3:2 7:0 w w 3:1 w w 4:1 W",
                    "głupi baranie, wychowany przez wilki i wilki.", 1},
        SzablonCase{"t1_tail2_short", M, "9:0 3:0 7:0 w w 3:1 w w 4:0", "głupi baranie, wychowany przez wilki.", 1},
        SzablonCase{"t1_tail3_with_skad", M, "9:0 3:0 7:0 w w 3:2 w W W 4:0 w",
                    "głupi baranie, spadaj głupi baranie z Pcimia.", 1},
        SzablonCase{"t1_tail3_short", M, "9:0 3:0 7:0 w w 3:2 w W W 4:3", "głupi baranie, spadaj głupi baranie.", 1},
        SzablonCase{"t2_v1_with_participle", M, "9:1 w 2:0 w w 3:0 w w", "spadaj głupi baranie wychowany przez wilki.",
                    2},
        SzablonCase{"t2_v1_short", M, "9:1 w 2:0 w w 3:1", "spadaj głupi baranie.", 2},
        SzablonCase{"t2_v2_with_skad", M, "9:1 w 2:1 W w w 4:0 w", "spadaj i spadaj głupi baranie z Pcimia.", 2},
        SzablonCase{"t2_v2_short", M, "9:1 w 2:1 W w w 4:2", "spadaj i spadaj głupi baranie.", 2},
        SzablonCase{"t3_full", M, "9:2 w w 5:0 w w 4:0 w", "jesteś wielkim głąbem, spadaj baranie z Pcimia.", 3},
        SzablonCase{"t3_skad_without_command", M, "9:2 w w 5:1 4:0 w", "jesteś wielkim głąbem z Pcimia.", 3},
        SzablonCase{"t3_short", M, "9:2 w w 5:1 4:1", "jesteś wielkim głąbem.", 3},
        SzablonCase{"t4_full", M, "9:3 w 5:0 3:0 w w 4:0 w", "masz krzywe nogi ty głupi baranie z Pcimia.", 4},
        SzablonCase{"t4_no_adjective", M, "9:3 w 5:0 3:1 w 4:1", "masz krzywe nogi ty baranie.", 4},
        SzablonCase{"t4_short", M, "9:3 w 5:1", "masz krzywe nogi.", 4},
        SzablonCase{"t5", M, "9:4 w", "Nikt cię nie lubi.", 5},
        SzablonCase{"t6_full", M, "9:5 w 6:0 6:0 w w 4:0 w", "zrobię ci krzywdę ty głupi baranie z Pcimia.", 6},
        SzablonCase{"t6_no_adjective", M, "9:5 w 6:0 6:1 w 4:1", "zrobię ci krzywdę ty baranie.", 6},
        SzablonCase{"t6_short", M, "9:5 w 6:1", "zrobię ci krzywdę.", 6},
        SzablonCase{"t7_full", M, "9:6 w 6:2 6:2 w w 4:1", "wyglądasz jak kupa ty głupi baranie.", 7},
        SzablonCase{"t7_no_adjective", M, "9:6 w 6:0 6:1 w 4:0 w", "wyglądasz jak kupa ty baranie z Pcimia.", 7},
        SzablonCase{"t7_short", M, "9:6 w 6:1", "wyglądasz jak kupa.", 7},
        SzablonCase{"t8", M, "9:7 w", "Uważaj na siebie.", 8},
        SzablonCase{"t9_question_no_full_stop", M, "9:8 w", "Czy to boli?", 9},
        SzablonCase{"redrawn_while_same_as_before", M, "9:4 9:4 9:7 w", "Uważaj na siebie.", 8, 5},
        SzablonCase{"name_then_template_1", M, "9:7 2:0 3:0 7:1 w 3:0 w 4:1", "Zenek baranie, masz krzywe nogi.", 1, 1,
                    "Zenek"},
        SzablonCase{"name_then_template_3", M, "9:0 2:1 w w 5:1 4:1", "Zenek jesteś wielkim głąbem.", 3, 3, "Zenek"},
        SzablonCase{"group_t1_tail1", G, "9:0 3:1 7:1 w 3:0 w 4:1", "wy baranie, macie krzywe nogi.", 1},
        SzablonCase{"group_t1_tail2", G, "9:0 3:0 7:1 w 3:1 w w 4:0", "baranie, wychowany przez wilki.", 1},
        SzablonCase{"group_t3", G, "9:2 w w 5:1 4:0 w", "jesteście wielkim głąbem z Pcimia.", 3},
        SzablonCase{"group_t4", G, "9:3 w 5:0 3:1 w 4:1", "macie krzywe nogi wy baranie.", 4},
        SzablonCase{"group_t6", G, "9:5 w 6:0 6:1 w 4:1", "zrobię wam krzywdę wy baranie.", 6},
        SzablonCase{"group_t7", G, "9:6 w 6:0 6:1 w 4:1", "wyglądacie jak kupa wy baranie.", 7}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- How a sentence ends ---------------------------------------------------

struct KoniecCase {
  const char* name;
  // Trackbar positions, 0 to 5, for marks and emoticons.
  int wykrzykniki, emotki;
  // When losowo is set, the count is drawn between tyleOd and doIlu; otherwise tyleOd is the fixed
  // count.
  bool losowo;
  int tyleOd, doIlu;
  std::vector<std::string> listaEmotek;
  const char* draws;  // after the template and its entry
  const char* wynik;
  // Use the question template instead of template 8.
  bool pytanie = false;
};

class Zakonczenie : public ZdanieTest, public ::testing::WithParamInterface<KoniecCase> {};

TEST_P(Zakonczenie, EmoticonThenMarksThenFullStop) {
  const KoniecCase& c = GetParam();
  JednoslowneListy(M);
  opcje.TrackBar_JakCzesto_Wykrzykniki().SetPosition(c.wykrzykniki);
  opcje.TrackBar_JakCzesto_Emotki().SetPosition(c.emotki);
  (c.losowo ? opcje.RadioButton_Losowo() : opcje.RadioButton_Tyle()).SetChecked(true);
  (c.losowo ? opcje.SpinEdit_Od() : opcje.SpinEdit_Tyle()).SetValue(c.tyleOd);
  opcje.SpinEdit_Do().SetValue(c.doIlu);
  opcje.ListBox_Emotki().SetItems(c.listaEmotek);
  Skrypt random{};
  // The template and its one entry are scripted first, then the case's own draws.
  Script(random, std::string(c.pytanie ? "9:8 w " : "9:7 w ") + c.draws);
  ScopedRandomSource guard(random);
  gen.GenerujZdanie();
  EXPECT_EQ(Tekst(), c.wynik);
  random.ExpectDone();
}

// An emoticon drawn from the list goes before the marks. A full stop is added only when no marks
// were, and an emoticon ending in "!" also keeps it away. A question ends with its "?", then the
// emoticon and a full stop. An empty emoticon list draws nothing. A random count below od is drawn
// again, and od above do gives the range do to od.
INSTANTIATE_TEST_SUITE_P(
    Konce, Zakonczenie,
    ::testing::Values(
        KoniecCase{"nothing_no_draw", 0, 0, false, 3, 3, {":]"}, "", "Uważaj na siebie."},
        KoniecCase{"emoticon_then_full_stop", 0, 5, false, 3, 3, {":]", ":>"}, "2:1", "Uważaj na siebie :>."},
        KoniecCase{"fixed_marks_no_full_stop", 5, 0, false, 3, 3, {}, "", "Uważaj na siebie!!!"},
        KoniecCase{"emoticon_and_marks", 5, 5, false, 2, 3, {":]"}, "1:0", "Uważaj na siebie :]!!"},
        KoniecCase{"empty_emoticon_list_no_draw", 0, 5, false, 1, 3, {}, "", "Uważaj na siebie."},
        KoniecCase{"emoticon_ending_in_mark", 0, 5, false, 1, 3, {"xD!"}, "1:0", "Uważaj na siebie xD!"},
        KoniecCase{"question_keeps_no_full_stop", 0, 5, false, 1, 3, {":]"}, "1:0", "Czy to boli? :].", true},
        KoniecCase{"rare_marks_not_drawn", 1, 0, false, 1, 3, {}, "10:1", "Uważaj na siebie."},
        KoniecCase{"random_count_redrawn_below_od", 5, 0, true, 2, 4, {}, "5:1 5:0 5:3", "Uważaj na siebie!!!"},
        KoniecCase{"od_above_do_taken_reversed", 5, 0, true, 4, 2, {}, "5:1 5:4", "Uważaj na siebie!!!!"},
        KoniecCase{"od_equal_do", 5, 0, true, 2, 2, {}, "3:2", "Uważaj na siebie!!"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The frequency table of marks and emoticons ----------------------------

struct CzestoscCase {
  const char* name;
  int pozycja;
  const char* draws;
  // Whether the mark or emoticon is expected after the draw.
  bool dodane;
};

class Czestosc : public GeneratorTest, public ::testing::WithParamInterface<CzestoscCase> {};

TEST_P(Czestosc, DrawsOnlyAtPositionsOneToFour) {
  const CzestoscCase& c = GetParam();
  opcje.RadioButton_Tyle().SetChecked(true);
  opcje.SpinEdit_Tyle().SetValue(1);
  opcje.ListBox_Emotki().SetItems({":]"});
  // The same draws run once for marks and once for emoticons. An added emoticon takes one more
  // draw: its index in the one-item list.
  for (bool emotka : {false, true}) {
    memo.SetText("a");
    Skrypt random{};
    Script(random, c.draws);
    if (emotka && c.dodane) random.Add(1, 0);
    ScopedRandomSource guard(random);
    if (emotka) {
      opcje.TrackBar_JakCzesto_Emotki().SetPosition(c.pozycja);
      gen.DodajEmotke();
      EXPECT_EQ(memo.Text(), c.dodane ? "a :]" : "a");
    } else {
      opcje.TrackBar_JakCzesto_Wykrzykniki().SetPosition(c.pozycja);
      gen.DodajWykrzykniki();
      EXPECT_EQ(memo.Text(), c.dodane ? "a!" : "a");
    }
    random.ExpectDone();
  }
}

// Positions 1 to 4 each use exactly one draw and positions 0 and 5 none, matching the chances
// 1/10, 1/6, 2/3 and 5/6 in the statistics test.
INSTANTIATE_TEST_SUITE_P(
    Pozycje, Czestosc,
    ::testing::Values(CzestoscCase{"never", 0, "", false}, CzestoscCase{"very_rare_yes", 1, "10:0", true},
                      CzestoscCase{"very_rare_no", 1, "10:1", false}, CzestoscCase{"rare_yes", 2, "6:0", true},
                      CzestoscCase{"rare_no", 2, "6:5", false}, CzestoscCase{"often_yes", 3, "3:1", true},
                      CzestoscCase{"often_no", 3, "3:0", false}, CzestoscCase{"very_often_yes", 4, "6:5", true},
                      CzestoscCase{"very_often_no", 4, "6:0", false}, CzestoscCase{"always", 5, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Lines, name and counter -----------------------------------------------

TEST_F(ZdanieTest, NewLineCapitalNameAndCounter) {
  JednoslowneListy(M);
  opcje.CheckBox_GenZdOnNowejLin().SetChecked(true);
  opcje.CheckBox_RozpZdWielkimiLit().SetChecked(true);
  form1.Imie().SetChecked(true);
  form1.ImieCaption().SetText("Zenek");
  Skrypt random{};
  // The draws for three sentences. The name comes only in the first, the one that starts the empty
  // text.
  Script(random, "9:4 2:1 w w 5:1 4:1  9:7 w  9:4 w");
  ScopedRandomSource guard(random);
  gen.GenerujZdanie();
  // The status is written after each sentence, not only at the end.
  EXPECT_EQ(status.last, W("Liczba wygenerowanych zdań: 1"));
  gen.GenerujZdanie();
  gen.GenerujZdanie();
  EXPECT_EQ(Tekst(), "Zenek jesteś wielkim głąbem.\r\nUważaj na siebie.\r\nNikt cię nie lubi.");
  EXPECT_EQ(gen.LicznikZdan(), 3);
  EXPECT_EQ(status.last, W("Liczba wygenerowanych zdań: 3"));
  random.ExpectDone();
}

TEST_F(ZdanieTest, OneLineSpacedAndNoNameAfterText) {
  JednoslowneListy(M);
  form1.Imie().SetChecked(true);
  form1.ImieCaption().SetText("Zenek");
  // With text already present the name is left out, and with the new-line option off the sentences
  // are joined by a space.
  memo.SetText("Tekst usera");
  Skrypt random{};
  Script(random, "9:7 w 9:4 w");
  ScopedRandomSource guard(random);
  gen.GenerujZdanie();
  gen.GenerujZdanie();
  EXPECT_EQ(Tekst(), "Tekst usera Uważaj na siebie. Nikt cię nie lubi.");
  random.ExpectDone();
}

TEST_F(ZdanieTest, FailedSentenceKeepsItsPiecesAndIsNotCounted) {
  JednoslowneListy(M);
  // With Masz removed, template 4 fails right after writing its first piece.
  std::filesystem::remove(Plik("Meskie", "Masz"));
  opcje.TrackBar_JakCzesto_Emotki().SetPosition(5);
  opcje.TrackBar_JakCzesto_Wykrzykniki().SetPosition(5);
  opcje.RadioButton_Tyle().SetChecked(true);
  gen.SetLicznikZdan(4);
  Skrypt random{};
  Script(random, "9:3");
  ScopedRandomSource guard(random);
  EXPECT_THROW(gen.GenerujZdanie(), BladGenerowania);
  // The piece written before the failure stays, the template still counts as the previous one, and
  // neither the counter nor the status changes.
  EXPECT_EQ(Tekst(), "masz");
  EXPECT_EQ(gen.PoprzedniSzablon, 4);
  EXPECT_EQ(gen.LicznikZdan(), 4);
  EXPECT_EQ(status.last, "");
  random.ExpectDone();
}

TEST(StatusLicznika, NamesTheCountInWindows1250) { EXPECT_EQ(StatusLicznika(12), "Liczba wygenerowanych zda\xF1: 12"); }

TEST_F(GeneratorTest, TypedCountsOutsideTheSpinRangeAreClamped) {
  opcje.RadioButton_Tyle().SetChecked(true);
  // The cast reaches SetText, so a typed value outside the spin range can be given.
  auto& tyle = static_cast<PlainSpinEdit&>(opcje.SpinEdit_Tyle());
  tyle.SetText("99999");
  gen.WstawWykrzykniki();
  // 99999 is held to 1000 marks, and -3 to one mark.
  EXPECT_EQ(memo.Text(), std::string(1000, '!'));
  memo.SetText("");
  tyle.SetText("-3");
  gen.WstawWykrzykniki();
  EXPECT_EQ(memo.Text(), "!");
}

}  // namespace
}  // namespace klatwomat
