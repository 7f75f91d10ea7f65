/*
 * Builds the program settings dialog: the plain settings start from the given default sound, and
 * the settings commands are kept by reference.
 */
#include "settings/ustawienia_window.h"

TForm_Ustawienia::TForm_Ustawienia(klatwomat::SettingsCommands& settings, const std::string& defaultSound,
                                   QWidget* parent)
    : QDialog(parent), PlainProgramSettings(defaultSound), settings_(settings) {
  setWindowTitle(tr("Ustawienia programu"));
}

void TForm_Ustawienia::WlWyl() {}
