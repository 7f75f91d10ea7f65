// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file "Ustawienia.ini" and the emoticon file "Emotki.txt" in
// the settings folder (common/katalogi.h): loading in two phases, saving,
// and applying.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "settings/holders.h"
#include "settings/schema.h"

namespace klatwomat {

// Plain values, for front ends without a window and for tests.
class PlainWindowGeometry : public WindowGeometry {
 public:
  State state = State::Normal;
  int left = 0, top = 0, width = kDefaultWidth, height = kDefaultHeight;
  int screenWidth = 1024, screenHeight = 768;

  State GetState() const override { return state; }
  void SetState(State s) override { state = s; }
  int Left() const override { return left; }
  int Top() const override { return top; }
  int Width() const override { return width; }
  int Height() const override { return height; }
  void SetLeft(int v) override { left = v; }
  void SetTop(int v) override { top = v; }
  void SetWidth(int v) override { width = v; }
  void SetHeight(int v) override { height = v; }
  int ScreenWidth() const override { return screenWidth; }
  int ScreenHeight() const override { return screenHeight; }
};

// What applying the settings means for the main window.
struct WygladOkna {
  bool pasekNarzedzi = true;
  bool pasekStanu = true;
  bool zawszeNaWierzchu = false;
  std::optional<Font> czcionka;  // the text area's; none before the program
  std::optional<Colour> tlo;     // settings window exists
  bool operator==(const WygladOkna&) const = default;
};

// A load that stopped: an emoticon file that cannot be opened. what() is the
// message for the user (Windows-1250).
class BladUstawien : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The three settings operations as the windows call them (the settings
// session of the windows implements this and hands it to the option windows).
class SettingsCommands {
 public:
  virtual ~SettingsCommands() = default;
  // "OnCreate" or "Pozniej"; any other text reads nothing. A value that
  // cannot be read takes its default and the load goes on; all such values
  // of a load are told to the user in one message, after the event that
  // loaded them (those of "OnCreate" wait for "Pozniej"). False when the
  // load stopped (an emoticon file that cannot be opened): the user has been
  // told why, and the values read before it stay.
  virtual bool WczytajUstawienia(std::string_view faza) = 0;
  // Writes both files. False when one could not be written: the user has
  // been told which and why, and the settings stay as they are.
  virtual bool ZapiszUstawienia() = 0;
  virtual void ZastosujUstawienia() = 0;
};

// A save that could not write one of the two files: which file, and the
// system's reason.
struct BladZapisu {
  std::filesystem::path plik;
  std::error_code powod;
};

class PlikUstawien {
 public:
  // katalogUstawien: the folder that holds the two files, made at the first
  // save when missing. katalogDanych: the folder of the default "sound.wav";
  // empty: the settings folder.
  PlikUstawien(std::filesystem::path katalogUstawien, MainWindowSettings& form1, WindowGeometry& okno,
               std::filesystem::path katalogDanych = {});

  // The option windows exist only after the main window (phase "OnCreate"
  // needs neither).
  void SetOptionWindows(GenerationOptions* opcje, ProgramSettings* ustawienia);

  // A value that its form cannot read takes its default and the load goes
  // on; the result holds one warning per such value (Windows-1250), after
  // what decoding the files found (lines in two encodings or in neither).
  // Phase "OnCreate" first removes what saves killed midway left behind.
  std::vector<std::string> WczytajUstawienia(std::string_view faza);
  // Each file is written in the encoding it was read in (a new one in
  // Windows-1250); a Windows-1250 file whose text now holds a character
  // without a form in that code page is written as UTF-8 instead. Writes
  // what it can; the first file that cannot be written ends the save and is
  // returned. The holders keep their values either way.
  std::optional<BladZapisu> ZapiszUstawienia() noexcept;
  // What the settings mean for the main window, read from the holders.
  WygladOkna ZastosujUstawienia() const;

  // What the saves since the last call have to tell the user (in Polish,
  // Windows-1250): a file that had to change from Windows-1250 to UTF-8.
  // Once a file is UTF-8 it stays so, so each file is named once.
  std::vector<std::string> TakeKomunikaty() { return std::exchange(komunikaty_, {}); }

  static constexpr const char* kPlikIni = "Ustawienia.ini";
  static constexpr const char* kPlikEmotek = "Emotki.txt";
  std::filesystem::path PlikIni() const { return katalog_ / kPlikIni; }
  std::filesystem::path PlikEmotek() const { return katalog_ / kPlikEmotek; }
  // Where one of the two files is read from: the settings folder, or while
  // that lacks the file, the data folder when it holds it (a portable copy
  // on a medium it cannot write keeps its settings beside itself, and the
  // first save copies them to the user's folder).
  std::filesystem::path Zrodlo(const char* nazwa) const;
  // The data folder's "sound.wav", as Windows-1250 text.
  std::string DomyslnyDzwiek() const;
  // The sound file's text before any load: DomyslnyDzwiek() when that file
  // exists, else the empty text.
  std::string PoczatkowyDzwiek() const;

 private:
  std::filesystem::path katalog_;
  std::filesystem::path katalogDanych_;
  MainWindowSettings& form1_;
  WindowGeometry& okno_;
  GenerationOptions* opcje_ = nullptr;
  ProgramSettings* ustawienia_ = nullptr;

  Holders Obecne() const { return {&form1_, &okno_, opcje_, ustawienia_}; }
  std::vector<std::string> komunikaty_;
};

}  // namespace klatwomat
