// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "common/codepage.h"
#include "settings/ustawienia.h"
#include "settings/value_forms.h"
#include "tests/settings/ustawienia_fixture.h"

namespace klatwomat {
namespace {

using testing::SettingsFolder;
using testing::Windows;
using testing::WriteBytes;
using State = WindowGeometry::State;

class FirstRun : public SettingsFolder {};

// With no settings file and no emoticon file, both phases leave every holder at its default. The
// window is centred by halving: left is 1024/2 - 520/2 = 252 and top is 768/2 - 330/2 = 219.
TEST_F(FirstRun, WithoutFilesGivesTheDefaults) {
  Windows w;
  w.okno.screenWidth = 1024, w.okno.screenHeight = 768;
  // The same PlikUstawien runs both phases, because "OnCreate" and "Pozniej" are separate calls on
  // one object.
  PlikUstawien plik = Plik(w);
  // "OnCreate" reads only the window geometry; "Pozniej" reads everything else (see
  // OnlyTheTwoPhaseNamesReadAnything).
  plik.WczytajUstawienia("OnCreate");
  plik.WczytajUstawienia("Pozniej");

  EXPECT_EQ(w.okno.state, State::Normal);
  EXPECT_EQ(w.okno.width, 520);
  EXPECT_EQ(w.okno.height, 330);
  EXPECT_EQ(w.okno.left, 512 - 260);
  EXPECT_EQ(w.okno.top, 384 - 165);
  EXPECT_EQ(w.ustawienia.ComboBox_PoESC().ItemIndex(), 0);
  // The default sound is filled in only when sound.wav exists beside the settings; the SoundFile
  // tests cover that case.
  EXPECT_EQ(w.ustawienia.Edit_LokalizacjaDzwieku().Text(), "");  // no sound.wav here
  EXPECT_EQ(w.ustawienia.Label_Czcionka().GetFont(), Font{});
  EXPECT_EQ(w.ustawienia.Shape_Tlo().GetColour(), clWindow);
  EXPECT_TRUE(w.opcje.RadioButton_Efekt_DmDm().Checked());
  EXPECT_TRUE(w.opcje.RadioButton_Tyle().Checked());
  EXPECT_EQ(w.opcje.TrackBar_JakCzesto_Wykrzykniki().Position(), 1);
  EXPECT_EQ(w.opcje.SpinEdit_Od().Value(), 1);
  EXPECT_EQ(w.opcje.SpinEdit_Do().Value(), 3);
  // A missing emoticon file gives these two entries. A zero-byte file gives an empty list instead
  // (see ZeroBytesIsAnEmptyList).
  EXPECT_EQ(w.opcje.ListBox_Emotki().Items(), (std::vector<std::string>{":]", ":>"}));
  EXPECT_TRUE(w.form1.Mezczyzna().Checked());
  EXPECT_TRUE(w.form1.Bezimienia1().Checked());
  EXPECT_EQ(w.form1.ImieCaption().Text(), kImieDomyslne);
  EXPECT_TRUE(w.form1.PasekNarzedzi1().Checked());
  EXPECT_TRUE(w.form1.Pasekstanu1().Checked());
  EXPECT_FALSE(w.form1.Zawszenawierzchu1().Checked());
}

// ---- Phase "OnCreate" ------------------------------------------------------

struct GeometryCase {
  // The name becomes the test's name, through the generator passed to INSTANTIATE_TEST_SUITE_P and
  // through PrintTo.
  const char* name;
  // These are raw bytes for Ustawienia.ini, CRLF line ends included.
  std::string ini;
  int screenWidth, screenHeight;
  // This and the fields after it are the geometry expected after "OnCreate".
  State state;
  int left, top, width, height;
};

// gtest finds this overload by argument-dependent lookup, so a failure prints the case name
// instead of the struct's bytes.
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class Geometry : public SettingsFolder, public ::testing::WithParamInterface<GeometryCase> {};

// The window starts at 7, 8, 9, 10, so a case that reads no geometry shows those values untouched.
TEST_P(Geometry, IsLoadedOnCreate) {
  const GeometryCase& c = GetParam();
  WriteBytes(Ini(), c.ini);
  Windows w;
  // This clears whatever Windows sets by default before the marker values go in.
  w.okno = {};
  w.okno.left = 7, w.okno.top = 8, w.okno.width = 9, w.okno.height = 10;
  w.okno.screenWidth = c.screenWidth, w.okno.screenHeight = c.screenHeight;
  Plik(w).WczytajUstawienia("OnCreate");
  EXPECT_EQ(w.okno.state, c.state);
  EXPECT_EQ(w.okno.left, c.left);
  EXPECT_EQ(w.okno.top, c.top);
  EXPECT_EQ(w.okno.width, c.width);
  EXPECT_EQ(w.okno.height, c.height);
}

// CentredWithoutXY gives 1023/2 - 601/2 = 511 - 300 = 211 and 383 - 200 = 183. Division truncates
// toward zero: -5/2 is -2, so left is 50 + 2 = 52, and -3/2 is -1, so top is 51. A maximised
// window reads no size or position. "Normalne" has the wrong case, so the state stays Normal, yet
// x=3 is still read. Text where a number belongs, or an empty value, gives the default size and
// the centred position.
INSTANTIATE_TEST_SUITE_P(
    Cases, Geometry,
    ::testing::Values(
        GeometryCase{"Stored",
                     "[Ustawienia programu]\r\nokno=normalne\r\nszerokosc=600\r\nwysokosc=400\r\nx=100\r\ny=50\r\n",
                     1024, 768, State::Normal, 100, 50, 600, 400},
        GeometryCase{"CentredWithoutXY", "[Ustawienia programu]\r\nszerokosc=601\r\nwysokosc=401\r\n", 1023, 767,
                     State::Normal, 511 - 300, 383 - 200, 601, 401},
        GeometryCase{"DivTruncatesTowardZero", "[Ustawienia programu]\r\nszerokosc=-5\r\nwysokosc=-3\r\n", 100, 100,
                     State::Normal, 50 + 2, 50 + 1, -5, -3},
        GeometryCase{"MaximisedReadsNoGeometry",
                     "[Ustawienia programu]\r\nokno=zmaksymalizowane\r\nszerokosc=600\r\nx=100\r\n", 1024, 768,
                     State::Maximized, 7, 8, 9, 10},
        GeometryCase{"UnknownStateStaysNormal", "[Ustawienia programu]\r\nokno=Normalne\r\nx=3\r\n", 1024, 768,
                     State::Normal, 3, 384 - 165, 520, 330},
        GeometryCase{"NotANumberGivesTheDefault", "[Ustawienia programu]\r\nszerokosc=szeroko\r\nx=\r\n", 1024, 768,
                     State::Normal, 512 - 260, 384 - 165, 520, 330}),
    [](const auto& info) { return std::string(info.param.name); });

// Phase names are compared exactly, case and spacing included. Any other name reads nothing;
// "OnCreate" still reads only the geometry afterwards.
TEST_F(FirstRun, OnlyTheTwoPhaseNamesReadAnything) {
  WriteBytes(Ini(), "[Ustawienia programu]\r\nszerokosc=600\r\nPoNacisnieciuESC=2\r\n[Widok]\r\nPasekStanu=0\r\n");
  Windows w;
  w.okno.width = 9;
  PlikUstawien plik = Plik(w);
  // Lower case, the empty string and a trailing space each fail to match either phase.
  for (const char* faza : {"oncreate", "pozniej", "", "Pozniej "}) plik.WczytajUstawienia(faza);
  EXPECT_EQ(w.okno.width, 9);
  EXPECT_EQ(w.ustawienia.ComboBox_PoESC().ItemIndex(), 0);
  EXPECT_TRUE(w.form1.Pasekstanu1().Checked());

  plik.WczytajUstawienia("OnCreate");  // the geometry only
  EXPECT_EQ(w.okno.width, 600);
  EXPECT_EQ(w.ustawienia.ComboBox_PoESC().ItemIndex(), 0);
  EXPECT_TRUE(w.form1.Pasekstanu1().Checked());
}

// ---- Phase "Pozniej" -------------------------------------------------------

struct LaterCase {
  const char* name;
  std::string ini;
  // This runs the case's expectations against the holders after the load.
  std::function<void(Windows&)> check;
};

void PrintTo(const LaterCase& c, std::ostream* os) { *os << c.name; }

class Later : public SettingsFolder, public ::testing::WithParamInterface<LaterCase> {};

// Only "Pozniej" runs, so these cases exercise the non-geometry settings alone.
TEST_P(Later, LoadsIntoTheHolders) {
  WriteBytes(Ini(), GetParam().ini);
  Windows w;
  Plik(w).WczytajUstawienia("Pozniej");
  GetParam().check(w);
}

// This packs the two spin edits into a pair, so each bounds case is one comparison.
std::pair<int, int> Bounds(Windows& w) { return {w.opcje.SpinEdit_Od().Value(), w.opcje.SpinEdit_Do().Value()}; }

// The values go in as raw text, so a caller can also pass text that is not a number.
std::string BoundsFile(const char* od, const char* doo) {
  return std::string("[Opcje generowania (wykrzykniki)]\r\nLosowoOd=") + od + "\r\nLosowoDo=" + doo + "\r\n";
}

// Cases: section and key names match whatever their case. An ESC index of -1 is stored as is.
// Surrounding quotes are stripped from the first name. Reversed bounds 9 and 4 give (3, 4): the
// lower bound drops to one below the upper. Equal bounds at 1 raise the upper bound to 2. Bounds
// of 5000 and 1000 cap the upper at 1000 and put the lower at 999. Bounds of -4 and 0 clamp to (1,
// 2).
INSTANTIATE_TEST_SUITE_P(
    Cases, Later,
    ::testing::Values(
        LaterCase{"CapitalisedSectionLowerCaseKey", "[USTAWIENIA PROGRAMU]\r\nponacisnieciuesc=2\r\n",
                  [](Windows& w) {
                    // Index 2 selects the combo's third item, and its text is compared as raw
                    // bytes.
                    EXPECT_EQ(w.ustawienia.ComboBox_PoESC().Text(),
                              "wy\xB3\xB9"
                              "cz program");
                  }},
        LaterCase{"EscIndexOutsideTheItems", "[Ustawienia programu]\r\nPoNacisnieciuESC=-1\r\n",
                  [](Windows& w) { EXPECT_EQ(w.ustawienia.ComboBox_PoESC().ItemIndex(), -1); }},
        LaterCase{"QuotedFirstName", "[Adresat]\r\nimie=\"Zbyszek\"\r\n",
                  [](Windows& w) { EXPECT_EQ(w.form1.ImieCaption().Text(), "Zbyszek"); }},
        LaterCase{"EmptyFirstName", "[Adresat]\r\nimie=\r\n",
                  [](Windows& w) { EXPECT_EQ(w.form1.ImieCaption().Text(), ""); }},
        LaterCase{"BoundsInOrder", BoundsFile("4", "9"), [](Windows& w) { EXPECT_EQ(Bounds(w), std::pair(4, 9)); }},
        LaterCase{"BoundsReversed", BoundsFile("9", "4"), [](Windows& w) { EXPECT_EQ(Bounds(w), std::pair(3, 4)); }},
        LaterCase{"BoundsEqualAtOne", BoundsFile("1", "1"), [](Windows& w) { EXPECT_EQ(Bounds(w), std::pair(1, 2)); }},
        LaterCase{"BoundsEqualAtTheTop", BoundsFile("5000", "1000"),
                  [](Windows& w) { EXPECT_EQ(Bounds(w), std::pair(999, 1000)); }},
        LaterCase{"BoundsClamped", BoundsFile("-4", "0"), [](Windows& w) { EXPECT_EQ(Bounds(w), std::pair(1, 2)); }},
        LaterCase{"BothCaseFlagsGiveLowerCase",
                  "[Opcje generowania]\r\nWszystkieLiteryWielkie=1\r\nWszystkieLiteryMale=1\r\n",
                  [](Windows& w) {
                    // With both flags set, lower case wins and the upper-case box ends unchecked.
                    EXPECT_FALSE(w.opcje.CheckBox_Efekt_WszystkeLiteryWielkie().Checked());
                    EXPECT_TRUE(w.opcje.CheckBox_Efekt_WszystkeLiteryMale().Checked());
                  }},
        LaterCase{"UpperCaseAlone", "[Opcje generowania]\r\nWszystkieLiteryWielkie=5\r\nWszystkieLiteryMale=0\r\n",
                  [](Windows& w) {
                    // Any nonzero number, here 5, counts as checked.
                    EXPECT_TRUE(w.opcje.CheckBox_Efekt_WszystkeLiteryWielkie().Checked());
                    EXPECT_FALSE(w.opcje.CheckBox_Efekt_WszystkeLiteryMale().Checked());
                  }},
        LaterCase{"WaveTypeComparedExactly", "[Opcje generowania]\r\nTypFali=losowo\r\n",
                  [](Windows& w) { EXPECT_TRUE(w.opcje.RadioButton_Efekt_DmDm().Checked()); }},
        LaterCase{"WaveType", "[Opcje generowania]\r\nTypFali=Losowo\r\n",
                  [](Windows& w) { EXPECT_TRUE(w.opcje.RadioButton_Efekt_Losowo().Checked()); }},
        LaterCase{"UnknownHowSelectsNeither", "[Opcje generowania (wykrzykniki)]\r\njak=duzo\r\n",
                  [](Windows& w) {
                    // A "jak" value that names neither option leaves both buttons unchecked in a
                    // fresh Windows. In Selections, by contrast, an earlier selection survives.
                    EXPECT_FALSE(w.opcje.RadioButton_Tyle().Checked());
                    EXPECT_FALSE(w.opcje.RadioButton_Losowo().Checked());
                  }},
        LaterCase{"TrackBarsClamped",
                  "[Opcje generowania (wykrzykniki)]\r\nJakCzestoStawiac=9\r\n"
                  "[Opcje generowania (emotki)]\r\nJakCzestoStawiac=$3\r\n",
                  [](Windows& w) {
                    // 9 is clamped to the top position, 5. "$3" reads as the number 3, which is in
                    // range.
                    EXPECT_EQ(w.opcje.TrackBar_JakCzesto_Wykrzykniki().Position(), 5);
                    EXPECT_EQ(w.opcje.TrackBar_JakCzesto_Emotki().Position(), 3);
                  }},
        LaterCase{"FontAndBackground",
                  "[Ustawienia (czcionka)]\r\nnazwa=Courier New\r\nwielkosc=12\r\nkolor=CLBLUE\r\nstyl=0x1F3\r\n"
                  "[Ustawienia (tlo)]\r\nkolor=$0080FF00\r\n",
                  [](Windows& w) {
                    // The colour name matches regardless of case, and CLBLUE gives 0xFF0000. Style
                    // 0x1F3 keeps only its low eight bits, 0xF3.
                    EXPECT_EQ(w.ustawienia.Label_Czcionka().GetFont(), (Font{"Courier New", 12, 0xFF0000, 0xF3}));
                    // A leading "$" marks the colour as hexadecimal text.
                    EXPECT_EQ(w.ustawienia.Shape_Tlo().GetColour(), 0x0080FF00u);
                  }},
        LaterCase{
            "MenusAndAddressee",
            "[Edycja]\r\nAutoKopiowanie=1\r\n[Widok]\r\nPasekNarzedzi=0\r\nPasekStanu=x\r\nZawszeNaWierzchu=-1\r\n"
            "[Adresat]\r\nplec=grupa\r\nCzyZImieniem=1\r\n",
            [](Windows& w) {
              EXPECT_TRUE(w.form1.AutoKopiowanie().Checked());
              EXPECT_FALSE(w.form1.PasekNarzedzi1().Checked());
              // "x" is not a number, so the default (checked) stays.
              EXPECT_TRUE(w.form1.Pasekstanu1().Checked());
              // -1 is nonzero, so the item is checked.
              EXPECT_TRUE(w.form1.Zawszenawierzchu1().Checked());
              EXPECT_TRUE(w.form1.Grupa().Checked());
              // CzyZImieniem=1 selects Imie.
              EXPECT_TRUE(w.form1.Imie().Checked());
            }}),
    [](const auto& info) { return std::string(info.param.name); });

// These tests check how the radio groups and the name choice treat values they cannot match.
class Selections : public SettingsFolder {};

// A radio group keeps its selection when the stored text names none of its
// values; "CzyZImieniem" likewise when it is not a number.
TEST_F(Selections, UnknownValuesKeepWhatWasSelected) {
  WriteBytes(Ini(),
             "[Adresat]\r\nplec=Kobieta\r\nCzyZImieniem=tak\r\n[Opcje generowania]\r\nTypFali=\r\n"
             "[Opcje generowania (wykrzykniki)]\r\njak=TYLE\r\n");
  // The test runs with Imie both on and off, so "keeps what was selected" cannot pass by chance of
  // a fixed default.
  for (bool imie : {false, true}) {
    Windows w;
    w.form1.Grupa().SetChecked(true);
    w.form1.Imie().SetChecked(imie);
    w.form1.Bezimienia1().SetChecked(!imie);
    // Non-default buttons are preselected, so the test can see that "TypFali=" (empty) and
    // "jak=TYLE" (wrong case) change nothing.
    w.opcje.RadioButton_Efekt_mDmD().SetChecked(true);
    w.opcje.RadioButton_Losowo().SetChecked(true);
    Plik(w).WczytajUstawienia("Pozniej");
    EXPECT_TRUE(w.form1.Grupa().Checked());
    EXPECT_EQ(w.form1.Imie().Checked(), imie);
    EXPECT_EQ(w.form1.Bezimienia1().Checked(), !imie);
    EXPECT_TRUE(w.opcje.RadioButton_Efekt_mDmD().Checked());
    EXPECT_TRUE(w.opcje.RadioButton_Losowo().Checked());
  }
}

// Both "0" and "1" override whatever was checked before the load.
TEST_F(Selections, StoredNameChoiceIsApplied) {
  for (const char* stored : {"0", "1"}) {
    WriteBytes(Ini(), std::string("[Adresat]\r\nCzyZImieniem=") + stored + "\r\n");
    Windows w;
    // Each run starts with the opposite item checked, so the load visibly has to switch it.
    w.form1.Imie().SetChecked(*stored == '0');
    Plik(w).WczytajUstawienia("Pozniej");
    EXPECT_EQ(w.form1.Imie().Checked(), *stored == '1') << stored;
    EXPECT_EQ(w.form1.Bezimienia1().Checked(), *stored == '0') << stored;
  }
}

// ---- The sound file ----------------------------------------------------------

class SoundFile : public SettingsFolder {
 protected:
  // This writes sound.wav only when asked, always writes inny.wav, stores the given path and runs
  // "Pozniej". It then returns the text that ends up in the sound-path edit.
  std::string LoadWith(const std::string& stored, bool defaultExists) {
    if (defaultExists) WriteBytes(Folder() / "sound.wav", "RIFF");
    WriteBytes(Folder() / "inny.wav", "RIFF");
    WriteBytes(Ini(), "[Ustawienia programu]\r\nLokalizacjaDzwieku=" + stored + "\r\n");
    Windows w;
    PlikUstawien plik = Plik(w);
    plik.WczytajUstawienia("Pozniej");
    // sound.wav is removed so the next call in the same test starts without it unless asked again.
    std::filesystem::remove(Folder() / "sound.wav");
    return w.ustawienia.Edit_LokalizacjaDzwieku().Text();
  }
  std::string Path(const char* name) { return (Folder() / name).string(); }
};

// The order is: the stored path if that file exists, otherwise the default sound.wav if it exists,
// otherwise an empty path. An empty stored value also falls back.
TEST_F(SoundFile, FallsBackToTheProgramsSoundThenToNothing) {
  EXPECT_EQ(LoadWith(Path("inny.wav"), true), Path("inny.wav"));
  EXPECT_EQ(LoadWith(Path("inny.wav"), false), Path("inny.wav"));
  EXPECT_EQ(LoadWith(Path("brak.wav"), true), Path("sound.wav"));
  EXPECT_EQ(LoadWith("", true), Path("sound.wav"));
  EXPECT_EQ(LoadWith(Path("brak.wav"), false), "");
  // An existing path that is a folder counts as no sound file.
  EXPECT_EQ(LoadWith(Folder().string(), false), "");  // a folder is no sound file
}

// ---- Failures ------------------------------------------------------------------

// The warning for a value of Ustawienia.ini that its form cannot read.
std::string Warning(const char* section, const char* key, const std::string& value, bool kept = false) {
  // The file name is fixed. kept selects the wording for a value whose earlier selection is left
  // in place.
  return BadValueWarning("Ustawienia.ini", section, key, value, kept);
}

struct BadColourCase {
  const char* name;
  // The font colour text is stored verbatim under "kolor" in the font section.
  std::string font;
  std::string background;
  // This is the one warning the load should return.
  std::string message;
  // These are the colours expected after the load. A bad value falls back to clBlack for the font
  // and clWindow for the background.
  Colour fontColour, backgroundColour;
};

void PrintTo(const BadColourCase& c, std::ostream* os) { *os << c.name; }

class BadColour : public SettingsFolder, public ::testing::WithParamInterface<BadColourCase> {};

// The bad value takes its default, every other value still loads, and the
// load says which value it was.
TEST_P(BadColour, TakesItsDefaultAndTheRestLoads) {
  const BadColourCase& c = GetParam();
  // Keys sit both before and after the two colours, so the test shows that the load carries on
  // past the bad one.
  WriteBytes(Ini(),
             "[Ustawienia programu]\r\nPoNacisnieciuESC=1\r\n"
             "[Opcje generowania (emotki)]\r\nJakCzestoStawiac=4\r\n"
             "[Ustawienia (czcionka)]\r\nnazwa=Arial\r\nwielkosc=12\r\nkolor=" +
                 c.font +
                 "\r\nstyl=1\r\n"
                 "[Ustawienia (tlo)]\r\nkolor=" +
                 c.background +
                 "\r\n"
                 "[Widok]\r\nPasekStanu=0\r\n[Adresat]\r\nimie=Ola\r\n");
  WriteBytes(Emotki(), ";)\r\n");
  Windows w;
  // The preset font and background differ from the defaults, so the test tells "took the default"
  // apart from "kept the old value".
  w.ustawienia.Label_Czcionka().SetFont({"Arial", 10, 0x123456, 0});
  w.ustawienia.Shape_Tlo().SetColour(0x654321);
  // The load returns its warnings, and exactly one is expected.
  EXPECT_EQ(Plik(w).WczytajUstawienia("Pozniej"), std::vector<std::string>{c.message});
  // Loaded before the bad key:
  EXPECT_EQ(w.ustawienia.ComboBox_PoESC().ItemIndex(), 1);
  EXPECT_EQ(w.opcje.TrackBar_JakCzesto_Emotki().Position(), 4);
  EXPECT_EQ(w.opcje.ListBox_Emotki().Items(), std::vector<std::string>{";)"});
  EXPECT_EQ(w.ustawienia.Label_Czcionka().GetFont().name, "Arial");
  EXPECT_EQ(w.ustawienia.Label_Czcionka().GetFont().size, 12);
  // The bad one, and those after it:
  EXPECT_EQ(w.ustawienia.Label_Czcionka().GetFont().colour, c.fontColour);
  // styl=1 comes after the bad font colour and is still read.
  EXPECT_EQ(w.ustawienia.Label_Czcionka().GetFont().style, 1);
  EXPECT_EQ(w.ustawienia.Shape_Tlo().GetColour(), c.backgroundColour);
  EXPECT_FALSE(w.form1.Pasekstanu1().Checked());
  EXPECT_EQ(w.form1.ImieCaption().Text(), "Ola");
}

// clRed is expected as 0x0000FF and clBlue as 0xFF0000. An empty colour text is as bad as an
// unknown name, and the warning quotes the stored bytes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadColour,
    ::testing::Values(BadColourCase{"FontColour", "zielony", "clRed",
                                    Warning("Ustawienia (czcionka)", "kolor", "zielony"), clBlack, 0x0000FF},
                      BadColourCase{"EmptyFontColour", "", "clRed", Warning("Ustawienia (czcionka)", "kolor", ""),
                                    clBlack, 0x0000FF},
                      BadColourCase{"Background", "clBlue", "t\xB3o", Warning("Ustawienia (tlo)", "kolor", "t\xB3o"),
                                    0xFF0000, clWindow}),
    [](const auto& info) { return std::string(info.param.name); });

struct NotANumberCase {
  const char* name;
  const char* section;
  const char* key;
  const char* value;
  bool kept;
  // This checks the holder tied to the bad key after the load.
  std::function<void(Windows&)> check;
};

void PrintTo(const NotANumberCase& c, std::ostream* os) { *os << c.name; }

class NotANumber : public SettingsFolder, public ::testing::WithParamInterface<NotANumberCase> {};

// A text where a number is expected: the default (or, for the name choice,
// the selection it had), and a warning naming the file, section, key and value.
TEST_P(NotANumber, GivesTheDefaultAndAWarning) {
  // The presets differ from every default (Imie on, toolbar off, lower bound 2, size 20, index 2),
  // so each check shows a reset to the default. The name choice is the exception: it keeps its
  // preset.
  const NotANumberCase& c = GetParam();
  WriteBytes(Ini(),
             std::string("[") + c.section + "]\r\n" + c.key + "=" + c.value + "\r\n[Edycja]\r\nAutoKopiowanie=1\r\n");
  Windows w;
  w.form1.Imie().SetChecked(true);
  w.form1.PasekNarzedzi1().SetChecked(false);
  w.opcje.SpinEdit_Od().SetValue(2);
  w.ustawienia.Label_Czcionka().SetFont({"Arial", 20, clBlack, 0});
  w.ustawienia.ComboBox_PoESC().SetItemIndex(2);
  // kept is true only for the name-choice case, which changes the warning's wording.
  EXPECT_EQ(Plik(w).WczytajUstawienia("Pozniej"), std::vector<std::string>{Warning(c.section, c.key, c.value, c.kept)});
  c.check(w);
  EXPECT_TRUE(w.form1.AutoKopiowanie().Checked());  // the rest loads
}

// "1.5" is not a whole number, so the lower bound returns to 1. An empty ESC index returns to 0. A
// bad font size returns to 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotANumber,
    ::testing::Values(NotANumberCase{"FontSize", "Ustawienia (czcionka)", "wielkosc", "duza", false,
                                     [](Windows& w) { EXPECT_EQ(w.ustawienia.Label_Czcionka().GetFont().size, 8); }},
                      NotANumberCase{"Flag", "Widok", "PasekNarzedzi", "tak", false,
                                     [](Windows& w) { EXPECT_TRUE(w.form1.PasekNarzedzi1().Checked()); }},
                      NotANumberCase{"Bound", "Opcje generowania (wykrzykniki)", "LosowoOd", "1.5", false,
                                     [](Windows& w) { EXPECT_EQ(w.opcje.SpinEdit_Od().Value(), 1); }},
                      NotANumberCase{"EmptyEscIndex", "Ustawienia programu", "PoNacisnieciuESC", "", false,
                                     [](Windows& w) { EXPECT_EQ(w.ustawienia.ComboBox_PoESC().ItemIndex(), 0); }},
                      NotANumberCase{"NameChoiceKept", "Adresat", "CzyZImieniem", "tak", true,
                                     [](Windows& w) { EXPECT_TRUE(w.form1.Imie().Checked()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole file as a user keeps it, with one bad colour in the middle: every
// later key still loads, and the next save keeps every other line as it was.
TEST_F(FirstRun, BadColourLosesNothingElse) {
  // This file is a full set of settings with one unknown colour name, "czerwony".
  const std::string user =
      "[Ustawienia programu]\r\nszerokosc=640\r\nwysokosc=480\r\nx=10\r\ny=20\r\nokno=normalne\r\n"
      "PoNacisnieciuESC=2\r\nGrajDzwiek=1\r\nLokalizacjaDzwieku=\r\n\r\n"
      "[Adresat]\r\nplec=kobieta\r\nCzyZImieniem=1\r\nimie=Ola\r\n\r\n"
      "[Ustawienia (czcionka)]\r\nnazwa=Arial\r\nwielkosc=12\r\nkolor=czerwony\r\nstyl=3\r\n\r\n"
      "[Ustawienia (tlo)]\r\nkolor=clYellow\r\n\r\n"
      "[Edycja]\r\nAutoKopiowanie=1\r\n\r\n"
      "[Widok]\r\nPasekNarzedzi=0\r\nPasekStanu=0\r\nZawszeNaWierzchu=1\r\n";
  WriteBytes(Ini(), user);
  Windows w;
  PlikUstawien plik = Plik(w);
  // Both phases run, as at a real start. Only "Pozniej" returns the warning.
  plik.WczytajUstawienia("OnCreate");
  EXPECT_EQ(plik.WczytajUstawienia("Pozniej"),
            std::vector<std::string>{Warning("Ustawienia (czcionka)", "kolor", "czerwony")});
  // The bad colour becomes clBlack, and styl=3 equals kBold | kItalic.
  EXPECT_EQ(w.ustawienia.Label_Czcionka().GetFont(), (Font{"Arial", 12, clBlack, kBold | kItalic}));
  // clYellow is expected as 0x00FFFF.
  EXPECT_EQ(w.ustawienia.Shape_Tlo().GetColour(), 0x00FFFFu);
  EXPECT_TRUE(w.form1.AutoKopiowanie().Checked());
  EXPECT_FALSE(w.form1.PasekNarzedzi1().Checked());
  EXPECT_FALSE(w.form1.Pasekstanu1().Checked());
  EXPECT_TRUE(w.form1.Zawszenawierzchu1().Checked());
  EXPECT_TRUE(w.form1.Kobieta().Checked());
  EXPECT_TRUE(w.form1.Imie().Checked());

  // The save writes every holder's value back. The only line that changes is the bad colour, now
  // clBlack.
  plik.ZapiszUstawienia();
  const std::string saved = testing::ReadBytes(Ini());
  std::string kept = user;
  // 14 is the length of "kolor=czerwony".
  kept.replace(kept.find("kolor=czerwony"), 14, "kolor=clBlack");
  // Everything before the font section must come back byte for byte, as a prefix of the saved
  // file.
  EXPECT_TRUE(saved.starts_with(kept.substr(0, kept.find("\r\n[Ustawienia (czcionka)]"))));
  // Later sections are checked only as whole blocks somewhere in the file, because the save may
  // add sections between them.
  for (const char* section : {"[Ustawienia (czcionka)]", "[Ustawienia (tlo)]", "[Edycja]", "[Widok]"}) {
    const std::size_t at = kept.find(section);
    // A block runs to the first blank line. [Widok] has none after it, so find gives npos and
    // substr takes the rest of the file.
    const std::string block = kept.substr(at, kept.find("\r\n\r\n", at) - at);
    EXPECT_NE(saved.find(block), std::string::npos) << block;
  }
}

class EmoticonFile : public SettingsFolder {};

// A lone LF separates lines, and the last line needs no break. A save rewrites every line, the
// last included, with CRLF.
TEST_F(EmoticonFile, LoneLineFeedAndNoFinalBreak) {
  WriteBytes(Emotki(), ":P\n;-)");
  Windows w;
  PlikUstawien plik = Plik(w);
  plik.WczytajUstawienia("Pozniej");
  EXPECT_EQ(w.opcje.ListBox_Emotki().Items(), (std::vector<std::string>{":P", ";-)"}));
  plik.ZapiszUstawienia();
  EXPECT_EQ(testing::ReadBytes(Emotki()), ":P\r\n;-)\r\n");
}

// An empty file gives an empty list, unlike a missing file, which gives the two defaults.
TEST_F(EmoticonFile, ZeroBytesIsAnEmptyList) {
  WriteBytes(Emotki(), "");
  Windows w;
  Plik(w).WczytajUstawienia("Pozniej");
  EXPECT_TRUE(w.opcje.ListBox_Emotki().Items().empty());
}

// A folder where the emoticon file belongs makes the load throw BladUstawien. The list is left
// empty and [Widok] is never applied, so the status bar stays checked.
TEST_F(EmoticonFile, ThatCannotBeReadStopsTheLoadWithAnEmptyList) {
  std::filesystem::create_directory(Emotki());
  WriteBytes(Ini(), "[Widok]\r\nPasekStanu=0\r\n");
  Windows w;
  try {
    Plik(w).WczytajUstawienia("Pozniej");
    // This line is reached only if the load did not throw.
    FAIL() << "no error";
  } catch (const BladUstawien& error) {
    // what() holds CP1250 bytes, so the expected text is converted from UTF-8 before comparing.
    EXPECT_EQ(std::string(error.what()),
              Utf8ToCp1250("Nie można otworzyć pliku „" + Emotki().string() + "”: to jest folder."));
  }
  EXPECT_TRUE(w.opcje.ListBox_Emotki().Items().empty());
  EXPECT_TRUE(w.form1.Pasekstanu1().Checked());
}

// ---- Applying ----------------------------------------------------------------

TEST_F(FirstRun, ApplyingFollowsTheHolders) {
  // ZastosujUstawienia builds a WygladOkna from the holders' current values. No file is read or
  // written, as the check on the settings file shows.
  Windows w;
  w.form1.PasekNarzedzi1().SetChecked(false);
  w.form1.Zawszenawierzchu1().SetChecked(true);
  w.ustawienia.Label_Czcionka().SetFont({"Arial", 10, clBlack, 0});
  w.ustawienia.Shape_Tlo().SetColour(0xFF);
  EXPECT_EQ(Plik(w).ZastosujUstawienia(), (WygladOkna{.pasekNarzedzi = false,
                                                      .pasekStanu = true,
                                                      .zawszeNaWierzchu = true,
                                                      .czcionka = Font{"Arial", 10, clBlack, 0},
                                                      .tlo = Colour{0xFF}}));
  EXPECT_FALSE(std::filesystem::exists(Ini()));
}

}  // namespace
}  // namespace klatwomat
