#pragma once
// The generation options window. Its controls hold the generation options.
// (Until its controls are built it holds plain values.)

#include <QDialog>

#include "settings/holders.h"
#include "settings/ustawienia.h"

class TForm_OpcjeGenerowania : public QDialog, public klatwomat::PlainGenerationOptions {
  Q_OBJECT
 public:
  TForm_OpcjeGenerowania(klatwomat::SettingsCommands& settings, QWidget* parent = nullptr);

  void WlWyl();
  void TrackBar_JakCzesto_WykrzyknikiChange();
  void TrackBar_JakCzesto_EmotkiChange();

 private:
  klatwomat::SettingsCommands& settings_;
};
