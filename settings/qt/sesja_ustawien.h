// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of one run of the program: the two files beside it, loaded,
// saved and applied in one place. After every apply it raises applied(), and
// each window brings itself up to date from its own slot; no window calls
// another to keep it in step. A failed save or load is said once, in Polish,
// in a message box over the window that is in front; values that a load could
// not read are told together in one box once the event that loaded them has
// run, so that the settings are applied behind it.

#include <QObject>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ustawienia.h"

class QWidget;

// The geometry of a real window. A stored size or place that no screen can
// show is fitted to the free area of the screens.
class WidgetGeometry : public klatwomat::WindowGeometry {
 public:
  explicit WidgetGeometry(QWidget* window) : window_(window) {}
  State GetState() const override;
  void SetState(State state) override;
  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  void SetLeft(int left) override;
  void SetTop(int top) override;
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;

 private:
  QWidget* window_;
};

class SesjaUstawien : public QObject, public klatwomat::SettingsCommands {
  Q_OBJECT
 public:
  // katalogUstawien: the folder that holds Ustawienia.ini and Emotki.txt;
  // katalogDanych: the one of the default "sound.wav" (common/katalogi.h).
  // form1: the main window's menu items; okno: its geometry.
  SesjaUstawien(std::filesystem::path katalogUstawien, std::filesystem::path katalogDanych,
                klatwomat::MainWindowSettings& form1, klatwomat::WindowGeometry& okno, QObject* parent = nullptr);
  // One folder that holds both.
  SesjaUstawien(const QString& katalog, klatwomat::MainWindowSettings& form1, klatwomat::WindowGeometry& okno,
                QObject* parent = nullptr);
  ~SesjaUstawien() override;

  // The option windows exist only after the main window (phase "OnCreate"
  // needs neither).
  void SetOptionWindows(klatwomat::GenerationOptions* opcje, klatwomat::ProgramSettings* ustawienia);

  // "OnCreate" or "Pozniej". A value that cannot be read takes its default;
  // the warnings of "Pozniej" (with those of "OnCreate" before them) are shown
  // in one message box when control is back in the event loop. A load that
  // stops (an emoticon file that cannot be opened) shows why at once and
  // returns false; the values read before it stay.
  bool WczytajUstawienia(std::string_view faza) override;
  // Writes both files. One that cannot be written is named in a message with
  // the system's reason; the settings stay as they are in the windows. A file
  // that had to change to UTF-8 is told in a message of its own.
  bool ZapiszUstawienia() override;
  // Works out what the settings mean for the windows and raises applied().
  void ZastosujUstawienia() override;

  const klatwomat::WygladOkna& Wyglad() const { return wyglad_; }
  // The data folder's "sound.wav", Windows-1250.
  std::string DomyslnyDzwiek() const { return plik_.DomyslnyDzwiek(); }
  // The sound file before any load: DomyslnyDzwiek() when it exists, else "".
  std::string PoczatkowyDzwiek() const { return plik_.PoczatkowyDzwiek(); }
  klatwomat::PlikUstawien& Plik() { return plik_; }

  // While the returned guard lives, only the first failed save is shown: one
  // command that saves twice (Zakończ, then closing) says it once.
  class JedenKomunikat {
   public:
    explicit JedenKomunikat(SesjaUstawien& sesja) : sesja_(sesja) {
      if (sesja_.jedenKomunikat_++ == 0) sesja_.pokazanoBlad_ = false;
    }
    ~JedenKomunikat() {
      if (--sesja_.jedenKomunikat_ == 0) sesja_.pokazanoBlad_ = false;
    }
    JedenKomunikat(const JedenKomunikat&) = delete;
    JedenKomunikat& operator=(const JedenKomunikat&) = delete;

   private:
    SesjaUstawien& sesja_;
  };

  // The message texts, Polish (UTF-8 QStrings).
  static QString TekstBleduZapisu(const klatwomat::BladZapisu& blad);
  static QString TekstOstrzezen(const std::vector<std::string>& ostrzezenia);

 signals:
  // After every ZastosujUstawienia: the main window reads Wyglad(), the
  // option windows run their enabling rules and level texts.
  void applied();

 private:
  // The warnings of the loads not yet told (Windows-1250), all in one
  // message box.
  void ShowOstrzezenia();
  void ShowBlad(const QString& text);

  klatwomat::PlikUstawien plik_;
  klatwomat::WygladOkna wyglad_;
  std::vector<std::string> ostrzezenia_;  // of loads not yet told to the user
  int jedenKomunikat_ = 0;
  bool pokazanoBlad_ = false;
};
