// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/holders.h"

#include <gtest/gtest.h>

namespace klatwomat {
namespace {

TEST(Holders, StartAtTheDefaults) {
  // Freshly constructed holders must already hold the defaults.
  PlainMainWindowSettings form1;
  EXPECT_TRUE(form1.Mezczyzna().Checked());
  EXPECT_TRUE(form1.Bezimienia1().Checked());
  EXPECT_FALSE(form1.Imie().Checked());
  EXPECT_EQ(form1.ImieCaption().Text(), "Tu wpisz imi\xEA ...");
  EXPECT_TRUE(form1.PasekNarzedzi1().Checked());
  EXPECT_TRUE(form1.Pasekstanu1().Checked());
  EXPECT_FALSE(form1.AutoKopiowanie().Checked());

  PlainGenerationOptions opcje;
  EXPECT_EQ(opcje.TrackBar_JakCzesto_Wykrzykniki().Position(), 1);
  EXPECT_EQ(opcje.TrackBar_JakCzesto_Emotki().Position(), 0);
  EXPECT_EQ(opcje.SpinEdit_Od().Value(), 1);
  EXPECT_EQ(opcje.SpinEdit_Do().Value(), 3);
  EXPECT_TRUE(opcje.RadioButton_Efekt_DmDm().Checked());
  EXPECT_FALSE(opcje.RadioButton_Tyle().Checked());
  EXPECT_FALSE(opcje.RadioButton_Losowo().Checked());
  EXPECT_EQ(opcje.ListBox_Emotki().Items(), (std::vector<std::string>{":]", ":>"}));

  // The constructor's path is the default sound, and the sound field shows it back.
  PlainProgramSettings ustawienia("/x/sound.wav");
  EXPECT_EQ(ustawienia.ComboBox_PoESC().ItemIndex(), 0);
  EXPECT_EQ(ustawienia.ComboBox_PoESC().Text(),
            "nic nie r\xF3"
            "b");
  EXPECT_EQ(ustawienia.Edit_LokalizacjaDzwieku().Text(), "/x/sound.wav");
  EXPECT_EQ(ustawienia.Label_Czcionka().GetFont(), Font{});
  EXPECT_EQ(ustawienia.Shape_Tlo().GetColour(), clWindow);
}

TEST(Holders, ClampLikeTheirControls) {
  // Position 9 is clamped to 5 and -2 to 0, so the track bar's range is 0..5 whatever its starting
  // position.
  PlainTrackBar track(3);
  track.SetPosition(9);
  EXPECT_EQ(track.Position(), 5);
  track.SetPosition(-2);
  EXPECT_EQ(track.Position(), 0);

  // 0 becomes 1 and 5000 becomes 1000, so the spin range is 1..1000.
  PlainSpinEdit spin(5);
  spin.SetValue(0);
  EXPECT_EQ(spin.Value(), 1);
  spin.SetValue(5000);
  EXPECT_EQ(spin.Value(), 1000);

  PlainComboBox combo(PoEscItems(), 2);
  // Index 3 lies outside PoEscItems, so the combo falls back to -1 with empty text rather than
  // clamping.
  combo.SetItemIndex(3);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
}

TEST(Holders, SpinTextIsTheNumberBetweenBlanksOrOne) {
  // Anything that is not a single whole number gives 1, including a number too large to hold.
  for (const char* text : {"", "abc", "12a", "1 2", "-", "+", " ", "99999999999"})
    EXPECT_EQ(SpinTextValue(text), 1) << text;
  EXPECT_EQ(SpinTextValue("42"), 42);
  // Blanks or tabs on either side and a leading plus sign are accepted around the digits.
  for (const char* text : {" 7", "7 ", "\t7 ", "+7", " +7"}) EXPECT_EQ(SpinTextValue(text), 7) << text;
  EXPECT_EQ(SpinTextValue("-3"), -3);
}

TEST(Holders, RadioGroupsClearTheirSiblings) {
  PlainMainWindowSettings form1;
  // Checking one radio button clears the other buttons of its group.
  form1.Grupa().SetChecked(true);
  EXPECT_FALSE(form1.Mezczyzna().Checked());
  EXPECT_FALSE(form1.Kobieta().Checked());
  form1.Imie().SetChecked(true);
  EXPECT_FALSE(form1.Bezimienia1().Checked());

  PlainGenerationOptions opcje;
  opcje.RadioButton_Efekt_Losowo().SetChecked(true);
  EXPECT_FALSE(opcje.RadioButton_Efekt_DmDm().Checked());
  opcje.CheckBox_Efekt_WszystkeLiteryWielkie().SetChecked(true);
  // Checking one case effect clears the other, as if the two check boxes were radio buttons.
  opcje.CheckBox_Efekt_WszystkeLiteryMale().SetChecked(true);
  EXPECT_FALSE(opcje.CheckBox_Efekt_WszystkeLiteryWielkie().Checked());
  // Unchecking leaves the others alone: both case effects may be off.
  opcje.CheckBox_Efekt_WszystkeLiteryMale().SetChecked(false);
  EXPECT_FALSE(opcje.CheckBox_Efekt_WszystkeLiteryWielkie().Checked());
}

}  // namespace
}  // namespace klatwomat
