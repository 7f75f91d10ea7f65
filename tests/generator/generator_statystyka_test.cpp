// SPDX-License-Identifier: GPL-3.0-or-later
// Frequencies over many real draws. The generator is seeded, so every run
// draws the same numbers and the tests cannot flake; the bounds are five
// standard deviations wide, so a wrong rule shows and a right one passes for
// any seed.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "generator/lista_slow.h"
#include "tests/generator/generator_fixture.h"

namespace klatwomat {
namespace {

// Checks the generator's random choices by counting outcomes over thousands of seeded draws and
// comparing each count with its binomial expectation. ExpectAbout is the shared check: for n
// trials at probability p it lets the count stray five standard deviations, sqrt(n·p·(1−p)), from
// n·p. With p of 0 or 1 that width is zero, so the count must be exact. The fixture gives every
// category three entries and gives Zycze_ci thirty bracketed entries that the wishes test can find
// again in the text. It then seeds the generator, so each test starts from the same numbers.
void ExpectAbout(int count, int trials, double p, const std::string& what) {
  const double mean = trials * p;
  const double sigma = std::sqrt(trials * p * (1 - p));
  EXPECT_NEAR(count, mean, 5 * sigma) << what << ": " << count << " of " << trials;
}

class Statystyka : public GeneratorTest {
 protected:
  Statystyka() {
    for (std::string_view nazwa : kKategorie) {
      const std::string kategoria(nazwa);
      if (kategoria == "Zycze_ci") continue;  // its own list below
      Lista("Meskie", kategoria, {kategoria + "1", kategoria + "2", kategoria + "3"});
    }
    std::vector<std::string> zyczenia;
    // The "[w" prefix and the closing bracket let the wishes test split the text back into wishes
    // and the joiners between them.
    for (int i = 10; i < 40; ++i) zyczenia.push_back("[w" + std::to_string(i) + "]");
    Lista("Meskie", "Zycze_ci", zyczenia);
    SeedRandom(20261217);
  }
};

TEST_F(Statystyka, TemplatesAreEvenAndNeverRepeatTheLastOne) {
  constexpr int kZdan = 9000;
  std::map<int, int> ile;
  std::map<std::pair<int, int>, int> przejscia;
  // Zero is no template, so the first sentence also passes the not-equal check, and no transition
  // is counted for it.
  int poprzedni = 0;
  for (int i = 0; i < kZdan; ++i) {
    memo.SetText("x");
    gen.GenerujZdanie();
    const int t = gen.PoprzedniSzablon;
    ASSERT_NE(t, poprzedni) << "sentence " << i;
    ++ile[t];
    if (poprzedni) ++przejscia[{poprzedni, t}];
    poprzedni = t;
  }
  for (int t = 1; t <= 9; ++t) {
    // Each of nine templates comes about 1/9 of the time: a mean of 1000 of 9000 and a sigma near
    // 29.8, so 851 to 1149 passes.
    ExpectAbout(ile[t], kZdan, 1.0 / 9, "template " + std::to_string(t));
    for (int u = 1; u <= 9; ++u) {
      if (u != t) {
        // The next template spreads evenly over the other eight, so it is counted against how
        // often t itself came. With ile[t] near 1000, that is a mean of 125 and a sigma near 10.5.
        ExpectAbout(przejscia[{t, u}], ile[t], 1.0 / 8,
                    "template " + std::to_string(u) + " after " + std::to_string(t));
      }
    }
  }
}

TEST_F(Statystyka, SentenceAfterWishesNeverUsesTemplateOne) {
  std::map<int, int> ile;
  for (int i = 0; i < 400; ++i) {
    memo.SetText("x");
    gen.GenerujZyczenia();
    gen.GenerujZdanie();
    ++ile[gen.PoprzedniSzablon];
  }
  // Template one never follows wishes, yet the other eight must all show up within 400 sentences.
  EXPECT_EQ(ile.count(1), 0u);
  EXPECT_EQ(ile.size(), 8u);
}

TEST_F(Statystyka, MarksAndEmoticonsFollowTheFrequencyTable) {
  opcje.RadioButton_Tyle().SetChecked(true);
  opcje.SpinEdit_Tyle().SetValue(1);
  // The chance for each trackbar position, 0 to 5. The ends have zero width, so position 0 must
  // add nothing and position 5 must add something every time.
  const double szansa[] = {0, 1.0 / 10, 1.0 / 6, 2.0 / 3, 5.0 / 6, 1};
  constexpr int kProb = 6000;
  for (int pozycja = 0; pozycja <= 5; ++pozycja) {
    opcje.TrackBar_JakCzesto_Wykrzykniki().SetPosition(pozycja);
    opcje.TrackBar_JakCzesto_Emotki().SetPosition(pozycja);
    int wykrzykniki = 0, emotki = 0;
    for (int i = 0; i < kProb; ++i) {
      memo.SetText("a");
      gen.DodajWykrzykniki();
      wykrzykniki += memo.Text() == "a!";
      memo.SetText("a");
      gen.DodajEmotke();
      // Any change counts as an emoticon, but a mark counts only as exactly one "!", since the
      // fixed count is 1.
      emotki += memo.Text() != "a";
    }
    ExpectAbout(wykrzykniki, kProb, szansa[pozycja], "marks at " + std::to_string(pozycja));
    ExpectAbout(emotki, kProb, szansa[pozycja], "emoticons at " + std::to_string(pozycja));
  }
}

TEST_F(Statystyka, RandomMarkCountsCoverTheRange) {
  opcje.RadioButton_Losowo().SetChecked(true);
  struct Zakres {
    int od, doIlu, najmniej, najwiecej;
  };
  // Reversed bounds (4, 2) must give the same 2 to 4 range as (2, 4); 999 to 1000 checks the top
  // of the range.
  for (const Zakres z : {Zakres{2, 4, 2, 4}, Zakres{4, 2, 2, 4}, Zakres{999, 1000, 999, 1000}}) {
    opcje.SpinEdit_Od().SetValue(z.od);
    opcje.SpinEdit_Do().SetValue(z.doIlu);
    std::map<int, int> ile;
    constexpr int kProb = 1500;
    for (int i = 0; i < kProb; ++i) {
      memo.SetText("");
      gen.WstawWykrzykniki();
      // The text starts empty, so its length is the number of marks inserted.
      ++ile[static_cast<int>(memo.Text().size())];
    }
    const int wartosci = z.najwiecej - z.najmniej + 1;
    ASSERT_EQ(ile.size(), static_cast<std::size_t>(wartosci));
    for (int n = z.najmniej; n <= z.najwiecej; ++n) {
      ExpectAbout(ile[n], kProb, 1.0 / wartosci, std::to_string(n) + " marks");
    }
  }
}

TEST_F(Statystyka, WishesHaveThreeToNineWishesJoinedRight) {
  constexpr int kZyczen = 2100;
  std::map<int, int> ile;
  for (int i = 0; i < kZyczen; ++i) {
    memo.SetText("");
    gen.GenerujZyczenia();
    const std::string& tekst = memo.Text();
    std::vector<std::string> laczniki;
    std::size_t koniec = std::string::npos;
    int zyczen = 0;
    // koniec holds the index just past the previous wish's ']', so the bytes from there up to the
    // next "[w" are the joiner between the two wishes.
    for (std::size_t p = tekst.find("[w"); p != std::string::npos; p = tekst.find("[w", p + 1)) {
      if (koniec != std::string::npos) laczniki.push_back(tekst.substr(koniec, p - koniec));
      koniec = tekst.find(']', p) + 1;
      ++zyczen;
    }
    ASSERT_GE(zyczen, 3) << tekst;
    ASSERT_LE(zyczen, 9) << tekst;
    ++ile[zyczen];
    ASSERT_EQ(laczniki.size(), static_cast<std::size_t>(zyczen - 1));
    for (const std::string& l : laczniki) {
      EXPECT_TRUE(l == ", " || l == " i " || l == " oraz " || l == ", a ponadto ") << "[" << l << "]";
    }
    // The last joiner, the one before the final wish, is never a bare comma.
    EXPECT_NE(laczniki.back(), ", ") << tekst;
  }
  // Seven counts, 3 to 9, each about 1/7: a mean of 300 of 2100 and a sigma near 16.
  for (int n = 3; n <= 9; ++n) ExpectAbout(ile[n], kZyczen, 1.0 / 7, std::to_string(n) + " wishes");
}

}  // namespace
}  // namespace klatwomat
