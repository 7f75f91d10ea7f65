#pragma once
// The program settings window. Its controls hold the program settings.
// (Until its controls are built it holds plain values.)

#include <QDialog>

#include "settings/holders.h"
#include "settings/ustawienia.h"

class TForm_Ustawienia : public QDialog, public klatwomat::PlainProgramSettings {
  Q_OBJECT
 public:
  // defaultSound: KatalogProgramu + "sound.wav" when that file exists, else empty.
  TForm_Ustawienia(klatwomat::SettingsCommands& settings, const std::string& defaultSound,
                   QWidget* parent = nullptr);

  void WlWyl();

 private:
  klatwomat::SettingsCommands& settings_;
};
