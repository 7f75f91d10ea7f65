// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file and the emoticon file in either encoding: read as they
// are, written back as they were read, and a character that Windows-1250
// cannot hold is never lost.

#include <gtest/gtest.h>

#include "common/codepage.h"
#include "settings/ustawienia.h"
#include "tests/settings/ustawienia_fixture.h"

namespace klatwomat {
namespace {

using testing::ReadBytes;
using testing::SettingsFolder;
using testing::Windows;
using testing::WriteBytes;

class Kodowanie : public SettingsFolder {
 protected:
  // Loads into fresh holders, returns the first name and the emoticons (UTF-8).
  std::pair<std::string, std::vector<std::string>> Load() {
    Windows w;
    PlikUstawien plik = Plik(w);
    plik.WczytajUstawienia("Pozniej");
    std::vector<std::string> emotki;
    for (const std::string& e : w.opcje.ListBox_Emotki().Items()) emotki.push_back(Cp1250ToUtf8(e));
    return {Cp1250ToUtf8(w.form1.ImieCaption().Text()), emotki};
  }
};

TEST_F(Kodowanie, FilesInEitherEncodingAndAnyLineEnd) {
  const std::pair<std::string, std::string> files[] = {
      // Ustawienia.ini, Emotki.txt
      {"[Adresat]\r\nimie=Zdzis\xB3"
       "aw\r\n",
       ":]\r\n\xBF\r\n"},                                                 // Windows-1250, CR LF
      {"[Adresat]\nimie=Zdzisław\n", ":]\nż"},                            // UTF-8, LF
      {"\xEF\xBB\xBF[Adresat]\rimie=Zdzisław\r", "\xEF\xBB\xBF:]\rż\r"},  // UTF-8 with BOM, CR
  };
  for (const auto& [ini, emotki] : files) {
    WriteBytes(Ini(), ini);
    WriteBytes(Emotki(), emotki);
    const auto [imie, lista] = Load();
    EXPECT_EQ(imie, "Zdzisław") << ini;
    EXPECT_EQ(lista, (std::vector<std::string>{":]", "ż"})) << emotki;
  }
}

TEST_F(Kodowanie, WrittenBackInTheEncodingItWasReadIn) {
  struct Case {
    std::string ini, emotki;
    const char* imieZapisane;  // the line as it must stand in the file
    const char* emotkaZapisana;
  } cases[] = {
      {"[Adresat]\r\nimie=x\r\n", "a\r\n",
       "imie=\xAF"
       "aba\r\n",
       "\xBF\r\n"},
      {"[Adresat]\r\nimie=ł\r\n", "ł\r\n", "imie=Żaba\r\n", "ż\r\n"},
      {"\xEF\xBB\xBF[Adresat]\r\nimie=x\r\n",
       "\xEF\xBB\xBF"
       "a\r\n",
       "imie=Żaba\r\n", "ż\r\n"},
  };
  for (const Case& c : cases) {
    WriteBytes(Ini(), c.ini);
    WriteBytes(Emotki(), c.emotki);
    Windows w;
    PlikUstawien plik = Plik(w);
    plik.WczytajUstawienia("Pozniej");
    w.form1.ImieCaption().SetText(Utf8ToCp1250("Żaba"));
    w.opcje.ListBox_Emotki().SetItems({Utf8ToCp1250("ż")});
    plik.ZapiszUstawienia();
    const std::string ini = ReadBytes(Ini()), emotki = ReadBytes(Emotki());
    EXPECT_NE(ini.find(c.imieZapisane), std::string::npos) << ini;
    EXPECT_EQ(ini.starts_with("\xEF\xBB\xBF"), c.ini.starts_with("\xEF\xBB\xBF")) << ini;
    EXPECT_EQ(emotki.substr(emotki.size() - std::string(c.emotkaZapisana).size()), c.emotkaZapisana);
    EXPECT_EQ(emotki.starts_with("\xEF\xBB\xBF"), c.emotki.starts_with("\xEF\xBB\xBF")) << emotki;
    EXPECT_TRUE(plik.TakeKomunikaty().empty());
  }
}

// A Windows-1250 file that must now hold "ñ" becomes UTF-8, once, and says so.
TEST_F(Kodowanie, ForeignCharactersTurnAWindows1250FileIntoUtf8) {
  WriteBytes(Ini(),
             "[Adresat]\r\nimie=Zdzis\xB3"
             "aw\r\n");
  Windows w;
  PlikUstawien plik = Plik(w);
  plik.WczytajUstawienia("Pozniej");
  plik.ZapiszUstawienia();
  EXPECT_TRUE(plik.TakeKomunikaty().empty()) << "nothing foreign yet";
  w.form1.ImieCaption().SetText(Utf8ToCp1250("Señor 😀"));
  w.opcje.ListBox_Emotki().SetItems({Utf8ToCp1250("ʘ‿ʘ"), ":]"});
  plik.ZapiszUstawienia();
  const std::vector<std::string> komunikaty = plik.TakeKomunikaty();
  ASSERT_EQ(komunikaty.size(), 2u);
  EXPECT_NE(Cp1250ToUtf8(komunikaty[0]).find("„" + Emotki().string() + "”"), std::string::npos);
  EXPECT_NE(Cp1250ToUtf8(komunikaty[1]).find("„" + Ini().string() + "”"), std::string::npos);
  EXPECT_NE(ReadBytes(Ini()).find("imie=Señor 😀\r\n"), std::string::npos);
  EXPECT_NE(ReadBytes(Ini()).find("[Adresat]\r\n"), std::string::npos) << "other lines as they were";
  EXPECT_EQ(ReadBytes(Emotki()), "ʘ‿ʘ\r\n:]\r\n");
  plik.ZapiszUstawienia();
  EXPECT_TRUE(plik.TakeKomunikaty().empty()) << "told once";

  const auto [imie, lista] = Load();
  EXPECT_EQ(imie, "Señor 😀");
  EXPECT_EQ(lista, (std::vector<std::string>{"ʘ‿ʘ", ":]"}));
}

// A first name typed in a UTF-8 editor into a Windows-1250 file, and a UTF-8
// file with one line in Windows-1250: every letter reads right, the load
// says what it found, and a save writes every unchanged line back as it was.
TEST_F(Kodowanie, MixedFilesLoseNoLetter) {
  struct Case {
    const char* name;
    std::string ini, emotki;
  } cases[] = {
      {"utf8_name_in_cp1250_file",
       "[Adresat]\r\nplec=kobieta\r\nimie=\xC5\x81ucja\r\n[Ustawienia (czcionka)]\r\nnazwa=\xA3\xF3"
       "d\xBC\r\n",
       ":]\r\n\xBF\r\nż\r\n"},
      {"stray_line_in_utf8_file",
       "[Adresat]\r\nplec=kobieta\r\nimie=Łucja\r\n; \xA3\xF3"
       "d\xBC \x98\r\n",
       ":]\r\nż\r\n\xBF\x81\r\n"},
  };
  for (const Case& c : cases) {
    WriteBytes(Ini(), c.ini);
    WriteBytes(Emotki(), c.emotki);
    Windows w;
    PlikUstawien plik = Plik(w);
    const std::vector<std::string> uwagi = plik.WczytajUstawienia("Pozniej");
    EXPECT_EQ(Cp1250ToUtf8(w.form1.ImieCaption().Text()), "Łucja") << c.name;
    std::string wszystkie;
    for (const std::string& uwaga : uwagi) wszystkie += Cp1250ToUtf8(uwaga) + "\n";
    EXPECT_NE(wszystkie.find("„" + Ini().string() + "” ma wiersze w dwóch kodowaniach"), std::string::npos)
        << c.name << wszystkie;
    EXPECT_NE(wszystkie.find("„" + Emotki().string() + "”"), std::string::npos) << c.name << wszystkie;
    w.form1.Pasekstanu1().SetChecked(false);  // a change, so the file is written
    EXPECT_EQ(plik.ZapiszUstawienia(), std::nullopt);
    const std::string ini = ReadBytes(Ini());
    for (std::size_t od = 0, koniec; (koniec = c.ini.find("\r\n", od)) != std::string::npos; od = koniec + 2)
      EXPECT_NE(ini.find(c.ini.substr(od, koniec + 2 - od)), std::string::npos)
          << c.name << ": " << c.ini.substr(od, koniec - od) << " in " << ini;
    EXPECT_EQ(ReadBytes(Emotki()), c.emotki) << c.name;
    EXPECT_TRUE(plik.TakeKomunikaty().empty()) << c.name << ": nothing had to change encoding";
    const auto [imie, lista] = Load();
    EXPECT_EQ(imie, "Łucja") << c.name;
  }
}

// A sound file whose name has no Windows-1250 form comes back at the next start.
TEST_F(Kodowanie, SoundFileNamedOutsideWindows1250ComesBack) {
  const std::filesystem::path dzwiek = Folder() / std::filesystem::path(u8"sonido_niño.wav");
  WriteBytes(dzwiek, "RIFF");
  WriteBytes(Folder() / "sound.wav", "RIFF");
  {
    Windows w;
    PlikUstawien plik = Plik(w);
    plik.WczytajUstawienia("Pozniej");
    w.ustawienia.Edit_LokalizacjaDzwieku().SetText(Utf8ToCp1250(dzwiek.string()));
    plik.ZapiszUstawienia();
    EXPECT_EQ(plik.TakeKomunikaty().size(), 1u);
  }
  Windows w;
  PlikUstawien plik = Plik(w);
  plik.WczytajUstawienia("Pozniej");
  EXPECT_EQ(Cp1250ToUtf8(w.ustawienia.Edit_LokalizacjaDzwieku().Text()), dzwiek.string());
}

}  // namespace
}  // namespace klatwomat
