// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/efekty.h"

#include <gtest/gtest.h>

#include "common/codepage.h"
#include "tests/support/scripted_random.h"

namespace klatwomat {
namespace {

// Test texts are written in UTF-8 and converted, so the table reads naturally.
std::string W(const char* utf8) { return Utf8ToCp1250(utf8); }

// One table row. The name becomes the test name and effect points at one of the adapters below.
// Input and expected are UTF-8: the input is converted to Windows-1250 before the effect runs, and
// the result is converted back for comparison.
struct Case {
  const char* name;
  std::string (*effect)(const std::string&);
  const char* input;
  const char* expected;
};

// These adapters give every effect the same one-argument shape, so any row can point at any of
// them; the mode constants choose the case, or which case the wave starts with.
std::string Wielkie(const std::string& t) { return EfektWielkoscLiter(t, kWszystkieNaWielkie); }
std::string Male(const std::string& t) { return EfektWielkoscLiter(t, kWszystkieNaMale); }
std::string Pierwsze(const std::string& t) { return EfektPierwszeNaWielkie(t); }
std::string DmDm(const std::string& t) { return EfektFala(t, kFalaDmDm); }
std::string MdMd(const std::string& t) { return EfektFala(t, kFalaMdMd); }
std::string Blog(const std::string& t) { return EfektJezykBlogowy(t); }
std::string BezPl(const std::string& t) { return EfektUsunPLlitery(t); }
// Applies the upper-case effect first and the blog effect to its result, which checks that the
// blog rules also match text already in capitals.
std::string WielkieBlog(const std::string& t) { return Blog(Wielkie(t)); }

class EffectTable : public ::testing::TestWithParam<Case> {};

TEST_P(EffectTable, GivesExactText) {
  const Case& c = GetParam();
  // The comparison is done in UTF-8, so a failure message shows readable text.
  EXPECT_EQ(Cp1250ToUtf8(c.effect(W(c.input))), c.expected);
}

// Worked rows: "ala ma kota" under DmDm gives "AlA Ma kOtA", so every character moves the wave on,
// spaces included (k at index 7 stays lower). "cch" under Blog gives "ch", so a replacement is not
// scanned again. In "ab\r\ncd", CR and LF each take one position.
INSTANTIATE_TEST_SUITE_P(
    Examples, EffectTable,
    ::testing::Values(
        Case{"upper_polish", Wielkie, "zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        Case{"lower_polish", Male, "ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "zażółć gęślą jaźń"},
        Case{"upper_leaves_non_letters", Wielkie, "a1.,!?\r\n-ß×", "A1.,!?\r\n-ß×"},
        Case{"upper_other_languages", Wielkie, "šťžľŕřůţ", "ŠŤŽĽŔŘŮŢ"}, Case{"first_single", Pierwsze, "x", "X"},
        Case{"first_mark_at_end", Pierwsze, "a.", "A."},
        Case{"first_sentences", Pierwsze, "ala. ma! kota? tak", "Ala. Ma! Kota? Tak"},
        Case{"first_new_line_not_reached", Pierwsze, "koniec.\r\nnowa linia", "Koniec.\r\nnowa linia"},
        Case{"first_run_of_marks", Pierwsze, "a!!! b", "A!!! B"}, Case{"first_no_space", Pierwsze, "a.bc", "A.bC"},
        Case{"first_polish", Pierwsze, "żaba. żuk", "Żaba. Żuk"}, Case{"wave_dmdm", DmDm, "ala ma kota", "AlA Ma kOtA"},
        Case{"wave_mdmd", MdMd, "ala ma kota", "aLa mA KoTa"}, Case{"wave_one_char_dmdm", DmDm, "a", "A"},
        Case{"wave_one_char_mdmd", MdMd, "A", "a"}, Case{"wave_counts_line_breaks", DmDm, "ab\r\ncd", "Ab\r\nCd"},
        Case{"blog_o_acute", Blog, "Ósemka ósma Uwaga", "OOsemka oosma OOfaga"},
        Case{"blog_ku", Blog, "Kurczę, kUchnia", "Qrczę, kOOhnia"},
        Case{"blog_sz", Blog, "SZCZUR Szczur szczur", "SHCZOOR Shczoor shczoor"},
        Case{"blog_ch", Blog, "CHATA Chata chata", "HATA Hata hata"}, Case{"blog_no_rescan", Blog, "cch", "ch"},
        Case{"blog_sentence", Blog, "Wszystko jest super, chłopaku.", "Fshystko jest sooper, hłopaq."},
        Case{"blog_kuchnia", Blog, "KUCHNIA", "QHNIA"}, Case{"blog_after_upper", WielkieBlog, "wszystko", "FSHYSTKO"},
        Case{"strip_polish", BezPl, "Zażółć gęślą jaźń ŻÓŁĆ", "Zazolc gesla jazn ZOLC"},
        Case{"strip_keeps_others", BezPl, "šč ř", "šč ř"}, Case{"empty_upper", Wielkie, "", ""},
        Case{"empty_first", Pierwsze, "", ""}, Case{"empty_wave", DmDm, "", ""}, Case{"empty_blog", Blog, "", ""},
        Case{"empty_strip", BezPl, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Characters without a Windows-1250 form reach the effects as escapes (the
// window and klatwomat-cli convert from UTF-8 first). They come out as they
// went in, except that a letter may change case; a wave or a sentence start
// counts each as one position.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheCodePage, EffectTable,
    ::testing::Values(Case{"upper_mixed", Wielkie, "Señor 😀 zażółć Привет", "SEÑOR 😀 ZAŻÓŁĆ ПРИВЕТ"},
                      Case{"lower_mixed", Male, "SEÑOR 😀 ZAŻÓŁĆ ПРИВЕТ", "señor 😀 zażółć привет"},
                      Case{"upper_keeps_combining_mark", Wielkie, "e\u0301 n\u0303", "E\u0301 N\u0303"},
                      Case{"upper_leaves_symbols", Wielkie, "😀☃€→", "😀☃€→"},
                      Case{"first_emoji_takes_position_one", Pierwsze, "😀 ala. 😀 b", "😀 ala. 😀 b"},
                      Case{"first_emoji_is_one_position", Pierwsze, "a.😀b. ñ", "A.😀B. Ñ"},
                      Case{"first_cyrillic", Pierwsze, "привет. мир", "Привет. Мир"},
                      Case{"wave_counts_emoji_once", DmDm, "a😀bc", "A😀Bc"},
                      Case{"wave_counts_combining_mark_once", MdMd, "e\u0301ee", "e\u0301eE"},
                      Case{"wave_mixed", DmDm, "Señor 😀 zażółć Привет", "SeÑoR 😀 ZaŻóŁć пРиВеТ"},
                      Case{"blog_mixed", Blog, "Señor 😀 zażółć Привет kuchnia", "Señor 😀 zażoołć Привет qhnia"},
                      Case{"strip_mixed", BezPl, "Señor 😀 zażółć Привет", "Señor 😀 zazolc Привет"},
                      Case{"strip_keeps_digits_near_emoji", BezPl, "1😀2ą3", "1😀2a3"}),
    [](const auto& info) { return std::string(info.param.name); });

// One Random(2) draw for each of the five characters, the space included. Trace: a gets 0 and
// becomes A, b gets 1 and stays b, C gets 1 and becomes c, the space gets 0 and is unchanged, d
// gets 0 and becomes D.
TEST(EfektFala, LosowoDrawsOncePerCharacterZeroMeansUpper) {
  ScriptedRandom random({{2, 0}, {2, 1}, {2, 1}, {2, 0}, {2, 0}});
  ScopedRandomSource scope(random);
  EXPECT_EQ(EfektFala("abC d", kFalaLosowo), "Abc D");
  random.ExpectDone();
}

// Three draws for three characters, although each of them travels as a multi-byte escape: П gets 1
// and becomes п, the emoji gets 0 and is unchanged, ñ gets 0 and becomes Ñ.
TEST(EfektFala, LosowoDrawsOnceForAnEscapedCharacter) {
  ScriptedRandom random({{2, 1}, {2, 0}, {2, 0}});
  ScopedRandomSource scope(random);
  EXPECT_EQ(Cp1250ToUtf8(EfektFala(W("П😀ñ"), kFalaLosowo)), "п😀Ñ");
  random.ExpectDone();
}

TEST(EfektFala, LosowoOnEmptyTextDrawsNothing) {
  // An empty script, so any draw at all would be unexpected.
  ScriptedRandom random({});
  ScopedRandomSource scope(random);
  EXPECT_EQ(EfektFala("", kFalaLosowo), "");
  random.ExpectDone();
}

}  // namespace
}  // namespace klatwomat
