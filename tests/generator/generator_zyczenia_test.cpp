// SPDX-License-Identifier: GPL-3.0-or-later
// Christmas wishes with every draw scripted.

#include <gtest/gtest.h>

#include "tests/generator/generator_fixture.h"

namespace klatwomat {
namespace {

// Each test first calls Listy to write the three word lists a wish draws from. The group addressee
// reads them from the "Grupa" folder and every other addressee from "Meskie". Entries are in the
// order the script indexes them, so "3:0", "3:1" and "3:2" can pick zdrowia, szczęścia and
// pieniędzy in turn.
class ZyczeniaTest : public GeneratorTest {
 protected:
  void Listy(klatwomat::Adresat adresat) {
    Adresat(adresat);
    const char* folder = adresat == Adresat::Grupa ? "Grupa" : "Meskie";
    Lista(folder, "Zycze_ci", {"zdrowia", "szczęścia", "pieniędzy"});
    Lista(folder, "Przymiotnik_mianownik", {"głupi"});
    Lista(folder, "Rzeczownik_wolacz", {"baranie"});
  }
};

// A row names its addressee, the scripted draws, the expected text and the connector before and
// after. The last three fields have defaults, so most rows list only the first six values.
struct ZyczeniaCase {
  const char* name;
  klatwomat::Adresat adresat;
  int lacznikPrzed;
  const char* draws;
  const char* wynik;
  int lacznikPo;
  const char* tekstPrzed = "";
  bool nowaLiniaWielka = false;
  std::vector<std::string> emotki = {};
};

class Zyczenia : public ZyczeniaTest, public ::testing::WithParamInterface<ZyczeniaCase> {};

TEST_P(Zyczenia, WriteTheExactWish) {
  const ZyczeniaCase& c = GetParam();
  Listy(c.adresat);
  // The memo's earlier text decides how a new line starts. The new_line_and_capital row expects
  // "\r\n" after "Coś.", while the empty-text row gets no leading line break.
  memo.SetText(W(c.tekstPrzed));
  // One flag drives both the new-line and the capital-letter check boxes, so a row tests them
  // together.
  opcje.CheckBox_GenZdOnNowejLin().SetChecked(c.nowaLiniaWielka);
  opcje.CheckBox_RozpZdWielkimiLit().SetChecked(c.nowaLiniaWielka);
  // Marks are never added to a wish: no draw is scripted for them.
  opcje.TrackBar_JakCzesto_Wykrzykniki().SetPosition(4);
  // Emoticon frequency is 0 when the row lists no emoticons. Only rows with emoticons end their
  // script with an extra "1:0" draw.
  opcje.TrackBar_JakCzesto_Emotki().SetPosition(c.emotki.empty() ? 0 : 5);
  opcje.ListBox_Emotki().SetItems(c.emotki);
  form1.Imie().SetChecked(true);
  form1.ImieCaption().SetText("Zenek");
  // The generator's state is seeded with known values, so the checks below show what one wish
  // writes into it. PoprzedniSzablon starts at 7 and must end at 1.
  gen.OstatniLacznik = c.lacznikPrzed;
  gen.PoprzedniSzablon = 7;
  Skrypt random{};
  Script(random, c.draws);
  ScopedRandomSource guard(random);
  gen.GenerujZyczenia();
  EXPECT_EQ(Tekst(), c.wynik);
  EXPECT_EQ(gen.OstatniLacznik, c.lacznikPo);
  EXPECT_EQ(gen.PoprzedniSzablon, 1);
  EXPECT_EQ(gen.LicznikZdan(), 1);
  EXPECT_EQ(status.last, W("Liczba wygenerowanych zdań: 1"));
  // Fails if any scripted draw was left unused, so every row must script exactly the draws the
  // wish makes.
  random.ExpectDone();
}

INSTANTIATE_TEST_SUITE_P(
    Teksty, Zyczenia,
    ::testing::Values(ZyczeniaCase{"opener_comma_then_i", Adresat::Mezczyzna, 0,
                                   "6:0 7:0 3:0 7:0 7:1 3:1 7:1 7:2 3:2 5:0 w w",
                                   "z okazji świąt życzę ci zdrowia, szczęścia i pieniędzy ty głupi baranie.", 2},
                      ZyczeniaCase{"group_word_connectors", Adresat::Grupa, 2, "6:3 7:0 3:0 7:2 7:6 3:1 7:5 3:2 5:1 w",
                                   "życzę wam zdrowia, a ponadto szczęścia oraz pieniędzy wy baranie.", 5},
                      ZyczeniaCase{"last_comma_becomes_i_but_is_remembered", Adresat::Mezczyzna, 4,
                                   "6:1 7:0 3:0 7:3 3:1 7:0 3:2 5:1 w",
                                   "z okazji tych świąt życzę ci zdrowia i szczęścia i pieniędzy ty baranie.", 0},
                      ZyczeniaCase{"four_wishes_last_one_repeated", Adresat::Mezczyzna, 0,
                                   "6:5 7:1 3:0 7:2 3:1 7:1 3:2 7:4 201*3:0 5:1 w",
                                   "życzę ci zdrowia, szczęścia, pieniędzy i zdrowia ty baranie.", 4},
                      ZyczeniaCase{"new_line_and_capital", Adresat::Mezczyzna, 0, "6:2 7:0 3:0 7:1 3:1 7:3 3:2 5:1 w",
                                   "Coś.\r\nŻyczę ci zdrowia, szczęścia i pieniędzy ty baranie.", 3, "Coś.", true},
                      ZyczeniaCase{"no_empty_line_on_empty_text", Adresat::Mezczyzna, 0,
                                   "6:2 7:0 3:0 7:1 3:1 7:3 3:2 5:1 w",
                                   "Życzę ci zdrowia, szczęścia i pieniędzy ty baranie.", 3, "", true},
                      ZyczeniaCase{"emoticon_then_full_stop",
                                   Adresat::Mezczyzna,
                                   0,
                                   "6:2 7:0 3:0 7:1 3:1 7:3 3:2 5:1 w 1:0",
                                   "życzę ci zdrowia, szczęścia i pieniędzy ty baranie :].",
                                   3,
                                   "",
                                   false,
                                   {":]"}},
                      ZyczeniaCase{"emoticon_ending_in_mark",
                                   Adresat::Mezczyzna,
                                   0,
                                   "6:2 7:0 3:0 7:1 3:1 7:3 3:2 5:1 w 1:0",
                                   "życzę ci zdrowia, szczęścia i pieniędzy ty baranie xD!",
                                   3,
                                   "",
                                   false,
                                   {"xD!"}}),
    [](const auto& info) { return std::string(info.param.name); });

// OstatniLacznik is not reset between two calls, so the second wish sees the connector the first
// one left. The first wish ends with OstatniLacznik 1, and the second wish's script draws "7:1"
// before its "7:6".
TEST_F(ZyczeniaTest, ConnectorCarriesOverToTheNextWish) {
  Listy(Adresat::Mezczyzna);
  Skrypt random{};
  // First wish ends on connector 5; the second redraws its first 5.
  Script(random, "6:2 7:0 3:0 7:5 3:1 7:5 7:1 3:2 5:1 w");
  ScopedRandomSource guard(random);
  gen.GenerujZyczenia();
  EXPECT_EQ(gen.OstatniLacznik, 1);
  EXPECT_EQ(Tekst(), "życzę ci zdrowia oraz szczęścia i pieniędzy ty baranie.");
  // The counter and the memo are cleared, so the second wish is compared on its own and the count
  // starts again from zero.
  gen.SetLicznikZdan(0);
  memo.SetText("");
  Script(random, "6:2 7:0 3:0 7:1 7:6 3:1 7:4 3:2 5:1 w");
  gen.GenerujZyczenia();
  EXPECT_EQ(Tekst(), "życzę ci zdrowia, a ponadto szczęścia i pieniędzy ty baranie.");
  EXPECT_EQ(gen.OstatniLacznik, 4);
  random.ExpectDone();
}

// Without the Zycze_ci list, the wish throws after writing its opener. The opener text and
// PoprzedniSzablon stay as set, OstatniLacznik keeps its seeded 3, and the sentence is not
// counted. Only two draws are scripted, so no emoticon is drawn even though the frequency is 5.
TEST_F(ZyczeniaTest, FailedWishKeepsItsPiecesAndIsNotCounted) {
  Listy(Adresat::Mezczyzna);
  std::filesystem::remove(Plik("Meskie", "Zycze_ci"));
  opcje.TrackBar_JakCzesto_Emotki().SetPosition(5);
  gen.OstatniLacznik = 3;
  Skrypt random{};
  Script(random, "6:2 7:0");
  ScopedRandomSource guard(random);
  EXPECT_THROW(gen.GenerujZyczenia(), BladGenerowania);
  EXPECT_EQ(Tekst(), "życzę ci");
  EXPECT_EQ(gen.PoprzedniSzablon, 1);
  EXPECT_EQ(gen.OstatniLacznik, 3);
  EXPECT_EQ(gen.LicznikZdan(), 0);
  random.ExpectDone();
}

}  // namespace
}  // namespace klatwomat
