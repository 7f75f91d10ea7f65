// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "common/codepage.h"
#include "common/powod_bledu.h"
#include "settings/ini_file.h"
#include "settings/ustawienia.h"
#include "tests/settings/ustawienia_fixture.h"
#include "tests/support/read_only_mount.h"

namespace klatwomat {
namespace {

using testing::ReadBytes;
using testing::SettingsFolder;
using testing::Windows;
using testing::WriteBytes;
using State = WindowGeometry::State;

// These are the exact bytes of a save made from the defaults: CRLF line ends, one blank line
// between sections and none after the last. x and y are the centred values for a 520 by 330 window
// on a 1024 by 768 screen.
const std::string kFirstSave =
    "[Ustawienia programu]\r\n"
    "szerokosc=520\r\n"
    "wysokosc=330\r\n"
    "x=252\r\n"
    "y=219\r\n"
    "okno=normalne\r\n"
    "PoNacisnieciuESC=0\r\n"
    "GrajDzwiek=0\r\n"
    "LokalizacjaDzwieku=\r\n"
    "\r\n"
    "[Adresat]\r\n"
    "plec=mezczyzna\r\n"
    "CzyZImieniem=0\r\n"
    "imie=Tu wpisz imi\xEA ...\r\n"
    "\r\n"
    "[Opcje generowania]\r\n"
    "RozpoczynajZdaniaWielkimiLiterami=0\r\n"
    "CzyscPrzedWygenerowaniemZdania=0\r\n"
    "GenerujZdaniaOdNowejLinijki=0\r\n"
    "WszystkieLiteryWielkie=0\r\n"
    "WszystkieLiteryMale=0\r\n"
    "Fala=0\r\n"
    "TypFali=DmDm\r\n"
    "JezykBlogowy=0\r\n"
    "UsunPolskieLitery=0\r\n"
    "\r\n"
    "[Opcje generowania (wykrzykniki)]\r\n"
    "JakCzestoStawiac=1\r\n"
    "jak=tyle\r\n"
    "tyle=1\r\n"
    "LosowoOd=1\r\n"
    "LosowoDo=3\r\n"
    "\r\n"
    "[Opcje generowania (emotki)]\r\n"
    "JakCzestoStawiac=0\r\n"
    "\r\n"
    "[Ustawienia (czcionka)]\r\n"
    "nazwa=MS Sans Serif\r\n"
    "wielkosc=8\r\n"
    "kolor=clBlack\r\n"
    "styl=0\r\n"
    "\r\n"
    "[Ustawienia (tlo)]\r\n"
    "kolor=clWindow\r\n"
    "\r\n"
    "[Edycja]\r\n"
    "AutoKopiowanie=0\r\n"
    "\r\n"
    "[Widok]\r\n"
    "PasekNarzedzi=1\r\n"
    "PasekStanu=1\r\n"
    "ZawszeNaWierzchu=0\r\n"
    "\r\n"
    "[Zapis]\r\n"
    "kodowanie=UTF-8\r\n";

// Save tests start from a fixture folder that holds no settings until a test writes one.
class Save : public SettingsFolder {
 protected:
  // A first run: both phases loaded from nothing.
  PlikUstawien Started(Windows& w) {
    // Both phases load, in start-up order, before the object is handed back for saving.
    PlikUstawien plik = Plik(w);
    plik.WczytajUstawienia("OnCreate");
    plik.WczytajUstawienia("Pozniej");
    return plik;
  }
};

// The first save writes both files, and each default emoticon ends with CRLF.
TEST_F(Save, FirstSaveLaysOutTheWholeFile) {
  Windows w;
  Started(w).ZapiszUstawienia();
  EXPECT_EQ(ReadBytes(Ini()), kFirstSave);
  EXPECT_EQ(ReadBytes(Emotki()), ":]\r\n:>\r\n");
}

// A maximised window with no stored geometry writes no size or position, only the state.
TEST_F(Save, FirstSaveWhileMaximisedHasNoGeometry) {
  Windows w;
  PlikUstawien plik = Started(w);
  w.okno.state = State::Maximized;
  plik.ZapiszUstawienia();
  std::string expected = kFirstSave;
  // This cuts from "szerokosc" up to "okno=", which removes the four geometry lines.
  expected.replace(expected.find("szerokosc"), expected.find("okno=") - expected.find("szerokosc"), "");
  expected.replace(expected.find("normalne"), 8, "zmaksymalizowane");
  EXPECT_EQ(ReadBytes(Ini()), expected);
}

// When the window is maximised, the stored size and position stay as they were instead of taking
// the maximised width of 1024.
TEST_F(Save, MaximisedKeepsTheStoredGeometry) {
  WriteBytes(Ini(), "[Ustawienia programu]\r\nszerokosc=600\r\nwysokosc=400\r\nx=10\r\ny=20\r\nokno=normalne\r\n");
  Windows w;
  PlikUstawien plik = Started(w);
  w.okno.state = State::Maximized;
  w.okno.width = 1024;
  plik.ZapiszUstawienia();
  IniFile ini(ReadBytes(Ini()));
  EXPECT_EQ(ini.Read("Ustawienia programu", "okno"), "zmaksymalizowane");
  EXPECT_EQ(ini.Read("Ustawienia programu", "szerokosc"), "600");
  EXPECT_EQ(ini.Read("Ustawienia programu", "y"), "20");

  Windows next;
  next.okno.width = 9;
  // The next "OnCreate" reads the maximised state and leaves the geometry alone, so the width
  // stays 9.
  Plik(next).WczytajUstawienia("OnCreate");
  EXPECT_EQ(next.okno.state, State::Maximized);
  EXPECT_EQ(next.okno.width, 9);
}

// When the window is minimised, the existing x and okno lines stay exactly as they were. The next
// key written follows them directly.
TEST_F(Save, MinimisedWritesNeitherStateNorGeometry) {
  WriteBytes(Ini(), "[Ustawienia programu]\r\nx=10\r\nokno=zmaksymalizowane\r\n");
  Windows w;
  PlikUstawien plik = Started(w);
  w.okno.state = State::Minimized;
  plik.ZapiszUstawienia();
  EXPECT_TRUE(
      ReadBytes(Ini()).starts_with("[Ustawienia programu]\r\nx=10\r\nokno=zmaksymalizowane\r\nPoNacisnieciuESC=0\r\n"));
}

// (Every setting's own round trip is in ustawienia_schema_test.cpp.)
TEST_F(Save, QuotedFirstNameComesBackWithoutItsQuotes) {
  Windows a;
  PlikUstawien plik = Started(a);
  // The name is saved with its quotes, but reading strips them, as the load test QuotedFirstName
  // shows.
  a.form1.ImieCaption().SetText("\"Ma\xB3gorzata\"");
  a.ustawienia.Shape_Tlo().SetColour(0xFF0000);
  plik.ZapiszUstawienia();
  // Colour 0xFF0000 is written as the name clBlue, not as a number.
  EXPECT_EQ(IniFile(ReadBytes(Ini())).Read("Ustawienia (tlo)", "kolor"), "clBlue");

  Windows b;
  Started(b);
  EXPECT_EQ(b.form1.ImieCaption().Text(), "Ma\xB3gorzata");  // the quotes are lost, as the file's reader does
}

// A file saved with lone CR line ends (old Mac editors) reads line by line,
// and a save changes values where they stand, keeping the file's line ends.
TEST_F(Save, CarriageReturnOnlyFileIsReadAndKept) {
  // Six values are changed from the defaults, so the load has something to show in each of several
  // sections.
  std::string user = kFirstSave;
  for (auto [from, to] : {std::pair<const char*, const char*>{"szerokosc=520", "szerokosc=640"},
                          {"plec=mezczyzna", "plec=grupa"},
                          {"Fala=0", "Fala=1"},
                          {"LosowoDo=3", "LosowoDo=7"},
                          {"kolor=clBlack", "kolor=clRed"},
                          {"PasekStanu=1", "PasekStanu=0"}})
    user.replace(user.find(from), std::string(from).size(), to);
  // Erasing the LF after each CR turns every CRLF into a lone CR.
  for (std::size_t at; (at = user.find("\r\n")) != std::string::npos;) user.erase(at + 1, 1);
  WriteBytes(Ini(), user);
  WriteBytes(Emotki(), ":]\r\n:>\r\n");

  Windows w;
  PlikUstawien plik = Started(w);
  EXPECT_EQ(w.okno.width, 640);
  EXPECT_TRUE(w.form1.Grupa().Checked());
  EXPECT_TRUE(w.opcje.CheckBox_Efekt_Fala().Checked());
  EXPECT_EQ(w.opcje.SpinEdit_Do().Value(), 7);
  EXPECT_EQ(w.ustawienia.Label_Czcionka().GetFont().colour, 0x0000FFu);
  // The last key is checked to show that the whole CR-only file was read, not just its first line.
  EXPECT_FALSE(w.form1.Pasekstanu1().Checked());  // the last key

  // An unchanged save must return the same bytes. After two changes, only those two values differ,
  // and the CR line ends stay.
  plik.ZapiszUstawienia();
  EXPECT_EQ(ReadBytes(Ini()), user);
  w.form1.Pasekstanu1().SetChecked(true);
  w.opcje.SpinEdit_Tyle().SetValue(5);
  plik.ZapiszUstawienia();
  std::string changed = user;
  changed.replace(changed.find("PasekStanu=0"), 12, "PasekStanu=1");
  changed.replace(changed.find("tyle=1"), 6, "tyle=5");
  EXPECT_EQ(ReadBytes(Ini()), changed);
}

// An empty name stays empty after saving and loading, rather than falling back to kImieDomyslne.
TEST_F(Save, EmptyFirstNameComesBackEmpty) {
  Windows a;
  PlikUstawien plik = Started(a);
  a.form1.ImieCaption().SetText("");
  plik.ZapiszUstawienia();
  Windows b;
  Started(b);
  EXPECT_EQ(b.form1.ImieCaption().Text(), "");
}

// On saving, each CR and LF in the name becomes a space. "\r\n" turns into two spaces, and the
// injected text cannot start a section or key, so the status bar stays checked.
TEST_F(Save, FirstNameCannotAddLines) {
  Windows a;
  PlikUstawien plik = Started(a);
  a.form1.ImieCaption().SetText("Jan\r\n[Widok]\r\nPasekStanu=0\nx");
  plik.ZapiszUstawienia();
  Windows b;
  Started(b);
  EXPECT_EQ(b.form1.ImieCaption().Text(), "Jan  [Widok]  PasekStanu=0 x");
  EXPECT_TRUE(b.form1.Pasekstanu1().Checked());
}

// No load happens here; the holders are cleared directly. With no selection, TypFali and plec are
// not written, jak is written empty and the ESC index is written as "-1".
TEST_F(Save, NothingSelectedWritesNoChoice) {
  Windows w;
  PlikUstawien plik = Plik(w);
  w.opcje.RadioButton_Efekt_DmDm().SetChecked(false);
  w.form1.Mezczyzna().SetChecked(false);
  w.ustawienia.ComboBox_PoESC().SetItemIndex(-1);
  plik.ZapiszUstawienia();
  IniFile ini(ReadBytes(Ini()));
  EXPECT_EQ(ini.Read("Opcje generowania", "TypFali"), std::nullopt);
  EXPECT_EQ(ini.Read("Adresat", "plec"), std::nullopt);
  EXPECT_EQ(ini.Read("Opcje generowania (wykrzykniki)", "jak"), "");
  EXPECT_EQ(ini.Read("Ustawienia programu", "PoNacisnieciuESC"), "-1");
}

// Lines the program does not write, and their order, survive every save.
TEST_F(Save, KeepsEveryOtherLineByteForByte) {
  // The text mixes a comment, a line without "=", foreign sections, a lone LF, a section name in
  // another case, spaces around "=", a whitespace-only line, a non-ASCII key and a last line with
  // no break.
  const std::string other =
      "; ustawienia Klatwomatu\r\n"
      "smieci bez znaku rownosci\r\n"
      "[Obca sekcja]\r\n"
      "obcy=klucz\n"
      "\r\n"
      "[ustawienia PROGRAMU]\r\n"
      "# komentarz\r\n"
      "Nieznany = 5 \r\n"
      "   \r\n"
      "[Widok]\r\n"
      "\xA3\xF3\xBF"
      "ko=1\r\n"
      "[Obca sekcja 2]\r\n"
      "z";
  // The lines left when every key the program writes, every section line it
  // adds and every blank line is taken out.
  auto othersOf = [](const std::string& bytes) {
    static const std::vector<std::string> ours{"szerokosc",
                                               "wysokosc",
                                               "x",
                                               "y",
                                               "okno",
                                               "PoNacisnieciuESC",
                                               "GrajDzwiek",
                                               "LokalizacjaDzwieku",
                                               "plec",
                                               "CzyZImieniem",
                                               "imie",
                                               "RozpoczynajZdaniaWielkimiLiterami",
                                               "CzyscPrzedWygenerowaniemZdania",
                                               "GenerujZdaniaOdNowejLinijki",
                                               "WszystkieLiteryWielkie",
                                               "WszystkieLiteryMale",
                                               "Fala",
                                               "TypFali",
                                               "JezykBlogowy",
                                               "UsunPolskieLitery",
                                               "JakCzestoStawiac",
                                               "jak",
                                               "tyle",
                                               "LosowoOd",
                                               "LosowoDo",
                                               "nazwa",
                                               "wielkosc",
                                               "kolor",
                                               "styl",
                                               "AutoKopiowanie",
                                               "PasekNarzedzi",
                                               "PasekStanu",
                                               "ZawszeNaWierzchu",
                                               "kodowanie"};
    // getline strips only the LF, so each entry keeps its CR. [Ustawienia programu] and [Widok]
    // are absent because the file already has both (one in another case), so a save adds neither.
    static const std::vector<std::string> added{"[Adresat]\r",
                                                "[Opcje generowania]\r",
                                                "[Opcje generowania (wykrzykniki)]\r",
                                                "[Opcje generowania (emotki)]\r",
                                                "[Ustawienia (czcionka)]\r",
                                                "[Ustawienia (tlo)]\r",
                                                "[Edycja]\r",
                                                "[Zapis]\r"};
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
      std::size_t equals = line.find('=');
      // A line is one of ours only when the text before its first "=" matches exactly. "Nieznany =
      // 5 " therefore stays among the others.
      bool ourKey =
          equals != std::string::npos && std::find(ours.begin(), ours.end(), line.substr(0, equals)) != ours.end();
      bool ourSection = std::find(added.begin(), added.end(), line) != added.end();
      // Blank lines (a lone CR) are dropped, since a save may add or remove them.
      if (!ourKey && !ourSection && line != "\r") lines.push_back(line);
    }
    return lines;
  };
  std::vector<std::string> expected = othersOf(other);
  // "z" had no break; after a save, more lines follow it, so it gains a CRLF.
  expected.back() += "\r";  // the last line gets a line break before what follows it
  WriteBytes(Ini(), other);
  Windows w;
  PlikUstawien plik = Started(w);
  // Four saves vary the state (the third save, i = 2, is maximised), the width, a flag, the name's
  // length in "=" characters and the emoticon count.
  for (int i = 0; i < 4; ++i) {
    w.okno.state = i == 2 ? State::Maximized : State::Normal;
    w.okno.width = 500 + i;
    w.form1.Pasekstanu1().SetChecked(i % 2);
    w.form1.ImieCaption().SetText(std::string(i, '='));
    w.opcje.ListBox_Emotki().SetItems(std::vector<std::string>(i, ":)"));
    plik.ZapiszUstawienia();
    EXPECT_EQ(othersOf(ReadBytes(Ini())), expected) << "save " << i;
  }
  IniFile ini(ReadBytes(Ini()));
  // The spaces around "Nieznany" and its value are not part of what IniFile returns.
  EXPECT_EQ(ini.Read("Ustawienia programu", "Nieznany"), "5");
  // The last save is i = 3, so 3 % 2 leaves the status bar checked, and the name is three "="
  // characters.
  EXPECT_EQ(ini.Read("Widok", "PasekStanu"), "1");
  EXPECT_EQ(ini.Read("Adresat", "imie"), "===");
}

// ---- Writing safely ------------------------------------------------------------

TEST_F(Save, KeepsPermissionsAndLinksAndLeavesNoTemporaryFiles) {
  // The settings path is a symlink to another file, and both files get unusual permissions.
  WriteBytes(Folder() / "gdzie indziej.ini", "[Widok]\r\nPasekStanu=0\r\n");
  std::filesystem::create_symlink(Folder() / "gdzie indziej.ini", Ini());
  WriteBytes(Emotki(), ":)\r\n");
  ::chmod(Emotki().c_str(), 0640);
  ::chmod((Folder() / "gdzie indziej.ini").c_str(), 0604);
  Windows w;
  PlikUstawien plik = Started(w);
  w.form1.Pasekstanu1().SetChecked(true);
  w.opcje.ListBox_Emotki().SetItems({":(", ":)"});
  plik.ZapiszUstawienia();

  EXPECT_EQ(testing::ReadBytes(Emotki()), ":(\r\n:)\r\n");
  // The save writes through the link, keeps the link and keeps each file's mode.
  EXPECT_TRUE(std::filesystem::is_symlink(Ini()));
  EXPECT_EQ(IniFile(ReadBytes(Folder() / "gdzie indziej.ini")).Read("Widok", "PasekStanu"), "1");
  struct stat info {};
  ::stat(Emotki().c_str(), &info);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  ::stat((Folder() / "gdzie indziej.ini").c_str(), &info);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
  // The folder holds three entries (the link, its target and the emoticon file), so no temporary
  // file remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 3);
}

// The emoticon file cannot be replaced: the save ends there, keeping the
// values of the steps before it and writing none after.
TEST_F(Save, StopsAtTheEmoticonFile) {
  Windows w;
  PlikUstawien plik = Started(w);
  // The folder is created after the load, so only the save runs into it.
  std::filesystem::create_directory(Emotki());
  std::optional<BladZapisu> blad = plik.ZapiszUstawienia();
  ASSERT_TRUE(blad);
  EXPECT_EQ(blad->plik, Emotki());
  EXPECT_TRUE(blad->powod);
  IniFile ini(ReadBytes(Ini()));
  // The emoticon section comes before the emoticon file's step. The font section and [Widok] come
  // after it, so neither is written.
  EXPECT_EQ(ini.Read("Opcje generowania (emotki)", "JakCzestoStawiac"), "0");
  EXPECT_EQ(ini.Read("Ustawienia (czcionka)", "nazwa"), std::nullopt);
  EXPECT_EQ(ini.Read("Widok", "PasekStanu"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(Emotki()));
}

// A settings file that cannot be read is not replaced by one that lacks
// what it held; the save ends before writing anything.
TEST_F(Save, StopsAtASettingsFileItCannotRead) {
  // A folder sits at the settings path. The load gets through; the save reports is_a_directory and
  // writes nothing, not even the emoticon file.
  std::filesystem::create_directory(Ini());
  Windows w;
  PlikUstawien plik = Started(w);
  std::optional<BladZapisu> blad = plik.ZapiszUstawienia();
  ASSERT_TRUE(blad);
  EXPECT_EQ(blad->plik, Ini());
  EXPECT_EQ(blad->powod, std::errc::is_a_directory);
  EXPECT_TRUE(std::filesystem::is_directory(Ini()));
  EXPECT_FALSE(std::filesystem::exists(Emotki()));
}

// A folder on a read-only file system: the save says which file it could not
// write and why, and the holders keep their values for a later save.
TEST_F(Save, ReportsTheFileThatCannotBeWritten) {
  WriteBytes(Ini(), "[Widok]\r\nPasekStanu=1\r\n");
  Windows w;
  PlikUstawien plik = Started(w);
  w.form1.Pasekstanu1().SetChecked(false);
  {
    klatwomat::testing::ReadOnlyMount readOnly(Folder());
    // Mounting read-only may be impossible where the tests run, and then the test is skipped.
    if (!readOnly.Ok()) GTEST_SKIP() << "cannot mount read-only: " << readOnly.Why();
    std::optional<BladZapisu> blad = plik.ZapiszUstawienia();
    ASSERT_TRUE(blad);
    // Either file may be the first one the save fails on.
    EXPECT_TRUE(blad->plik == Ini() || blad->plik == Emotki()) << blad->plik;
    EXPECT_EQ(blad->powod, std::errc::read_only_file_system);
    EXPECT_EQ(IniFile(ReadBytes(Ini())).Read("Widok", "PasekStanu"), "1");
  }
  // Unmounting leaves the holder unchanged, so the next save succeeds and writes the new value.
  EXPECT_FALSE(w.form1.Pasekstanu1().Checked());
  EXPECT_EQ(plik.ZapiszUstawienia(), std::nullopt);
  EXPECT_EQ(IniFile(ReadBytes(Ini())).Read("Widok", "PasekStanu"), "0");
}

// After the first save, a save with nothing changed must leave both files as they are. Unchanged
// inode numbers show that neither file was replaced.
TEST_F(Save, UnchangedSettingsLeaveTheFilesAlone) {
  Windows w;
  PlikUstawien plik = Started(w);
  EXPECT_EQ(plik.ZapiszUstawienia(), std::nullopt);
  auto inode = [](const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
  };
  auto ini = inode(Ini()), emotki = inode(Emotki());
  plik.ZapiszUstawienia();
  EXPECT_EQ(inode(Ini()), ini);
  EXPECT_EQ(inode(Emotki()), emotki);
}

// A settings folder in the user's config folder does not exist before the
// first save; the save makes it (and the folders above it), and the next
// start finds the files there. The default sound comes from the data folder.
TEST_F(Save, FirstSaveMakesTheSettingsFolder) {
  // The settings folder and the data folder are separate, and neither exists beforehand.
  const std::filesystem::path konfig = Folder() / "config" / "klatwomat";
  const std::filesystem::path dane = Folder() / "share" / "klatwomat";
  Windows w;
  PlikUstawien plik(konfig, w.form1, w.okno, dane);
  plik.SetOptionWindows(&w.opcje, &w.ustawienia);
  // DomyslnyDzwiek returns CP1250 bytes, so they are converted to UTF-8 before comparing with the
  // path.
  EXPECT_EQ(Cp1250ToUtf8(plik.DomyslnyDzwiek()), (dane / "sound.wav").string());
  plik.WczytajUstawienia("OnCreate");
  plik.WczytajUstawienia("Pozniej");
  w.form1.Kobieta().SetChecked(true);
  // The save creates the config folder and the folders above it.
  plik.ZapiszUstawienia();
  EXPECT_NE(ReadBytes(konfig / "Ustawienia.ini").find("plec=kobieta"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(konfig / "Emotki.txt"));

  Windows next;
  PlikUstawien again(konfig, next.form1, next.okno, dane);
  again.SetOptionWindows(&next.opcje, &next.ustawienia);
  again.WczytajUstawienia("Pozniej");
  EXPECT_TRUE(next.form1.Kobieta().Checked());
}

// A portable copy on a medium it cannot write: the settings beside it are
// read; the first save goes to the user's folder, says so once, and from
// then on the settings are read there.
TEST_F(Save, SettingsBesideAReadOnlyProgramAreReadAndSavedElsewhere) {
  const std::filesystem::path program = Folder() / "program";
  const std::filesystem::path konfig = Folder() / "config" / "klatwomat";
  WriteBytes(program / "Ustawienia.ini",
             "[Adresat]\r\nplec=kobieta\r\nCzyZImieniem=1\r\nimie=Zuzanna\r\n"
             "[Opcje generowania]\r\nRozpoczynajZdaniaWielkimiLiterami=1\r\n; moja uwaga\r\n");
  WriteBytes(program / "Emotki.txt", ":P\r\n");
  // The files are written first, then the program folder is mounted read-only.
  klatwomat::testing::ReadOnlyMount readOnly(program);
  if (!readOnly.Ok()) GTEST_SKIP() << "cannot mount read-only: " << readOnly.Why();
  // Each start reads from the read-only program folder until the config folder has a settings
  // file.
  auto start = [&](Windows& w) {
    PlikUstawien plik(konfig, w.form1, w.okno, program);
    plik.SetOptionWindows(&w.opcje, &w.ustawienia);
    plik.WczytajUstawienia("OnCreate");
    plik.WczytajUstawienia("Pozniej");
    return plik;
  };
  Windows w;
  PlikUstawien plik = start(w);
  EXPECT_TRUE(w.form1.Kobieta().Checked());
  EXPECT_EQ(w.form1.ImieCaption().Text(), "Zuzanna");
  EXPECT_TRUE(w.opcje.CheckBox_RozpZdWielkimiLit().Checked());
  EXPECT_EQ(w.opcje.ListBox_Emotki().Items(), std::vector<std::string>{":P"});

  w.form1.ImieCaption().SetText("Zuza");
  EXPECT_EQ(plik.ZapiszUstawienia(), std::nullopt);
  // TakeKomunikaty hands over the pending messages. The second save yields none, so the move is
  // reported only once.
  const std::vector<std::string> komunikaty = plik.TakeKomunikaty();
  ASSERT_EQ(komunikaty.size(), 1u);
  // The message names the new settings file in the quotation marks that PowodBledu-style texts
  // use.
  EXPECT_NE(Cp1250ToUtf8(komunikaty[0]).find("„" + (konfig / "Ustawienia.ini").string() + "”"), std::string::npos);
  const std::string zapisane = ReadBytes(konfig / "Ustawienia.ini");
  EXPECT_NE(zapisane.find("imie=Zuza\r\n"), std::string::npos) << zapisane;
  // Lines the program does not write move along with the settings.
  EXPECT_NE(zapisane.find("; moja uwaga\r\n"), std::string::npos) << "the user's own lines go along";
  EXPECT_EQ(ReadBytes(konfig / "Emotki.txt"), ":P\r\n");
  plik.ZapiszUstawienia();
  EXPECT_TRUE(plik.TakeKomunikaty().empty()) << "told once";

  Windows next;
  start(next);
  EXPECT_EQ(next.form1.ImieCaption().Text(), "Zuza");
  EXPECT_TRUE(next.form1.Kobieta().Checked());
}

// The settings folder cannot be made: the reason is the folder's, not a
// missing file's.
TEST_F(Save, ASettingsFolderThatCannotBeMadeGivesItsReason) {
  // A regular file named "plik" sits where a folder is needed, so creating the settings folder
  // fails on that path component.
  WriteBytes(Folder() / "plik", "x");
  Windows w;
  PlikUstawien plik(Folder() / "plik" / "klatwomat", w.form1, w.okno, Folder());
  plik.SetOptionWindows(&w.opcje, &w.ustawienia);
  plik.WczytajUstawienia("Pozniej");
  const std::optional<BladZapisu> blad = plik.ZapiszUstawienia();
  ASSERT_TRUE(blad);
  // The reason describes the folder path, not the missing settings file.
  EXPECT_EQ(PowodBledu(blad->powod), "część ścieżki nie jest folderem");

  // The second half asks for a settings folder under a read-only mount and expects the read-only
  // reason.
  const std::filesystem::path tylkoDoOdczytu = Folder() / "ro";
  std::filesystem::create_directories(tylkoDoOdczytu);
  klatwomat::testing::ReadOnlyMount readOnly(tylkoDoOdczytu);
  if (!readOnly.Ok()) GTEST_SKIP() << "cannot mount read-only: " << readOnly.Why();
  PlikUstawien naOdczyt(tylkoDoOdczytu / ".config" / "klatwomat", w.form1, w.okno, Folder());
  naOdczyt.SetOptionWindows(&w.opcje, &w.ustawienia);
  const std::optional<BladZapisu> roBlad = naOdczyt.ZapiszUstawienia();
  ASSERT_TRUE(roBlad);
  EXPECT_EQ(PowodBledu(roBlad->powod), "system plików tylko do odczytu");
}

// A save killed midway leaves a temporary file; the next start removes it.
TEST_F(Save, TheNextStartRemovesWhatAKilledSaveLeft) {
  Windows w;
  Started(w).ZapiszUstawienia();
  // A child that exits at once gives a pid belonging to no running process, and that pid goes into
  // the stray file names.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);  // a process that no longer runs
  // The stray names follow the pattern name, ".tmp", pid, "-", a number.
  const std::string stray = "Ustawienia.ini.tmp" + std::to_string(child) + "-3";
  const std::string strayEmotki = "Emotki.txt.tmp" + std::to_string(child) + "-0";
  WriteBytes(Folder() / stray, "[Adresat]\r\n");
  WriteBytes(Folder() / strayEmotki, ":]");
  Windows next;
  // A plain start removes both strays and leaves the real settings file in place.
  Started(next);
  EXPECT_FALSE(std::filesystem::exists(Folder() / stray));
  EXPECT_FALSE(std::filesystem::exists(Folder() / strayEmotki));
  EXPECT_TRUE(std::filesystem::exists(Ini()));
}

}  // namespace
}  // namespace klatwomat
