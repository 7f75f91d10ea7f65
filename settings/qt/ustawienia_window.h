// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program settings window. Its controls hold the program settings: what
// ESC does on the main window, the sound, the text area's font and
// background.

#include "settings/holders.h"
#include "settings/qt/holder_controls.h"
#include "settings/qt/options_dialog.h"
#include "settings/qt/sesja_ustawien.h"

class QColorDialog;
class QFileDialog;
class QToolButton;
class ColourShape;
class FontChooser;
class FontSample;

class TForm_Ustawienia : public OptionsDialog, public klatwomat::ProgramSettings {
  Q_OBJECT
 public:
  // defaultSound: KatalogProgramu + "sound.wav" when that file exists, else empty.
  TForm_Ustawienia(SesjaUstawien& sesja, const std::string& defaultSound, QWidget* parent = nullptr);

  // The test button is enabled exactly while the path names a file.
  void WlWyl();

 protected:
  klatwomat::Holders OwnSettings() override { return {.ustawienia = this}; }
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildGlowne(const std::string& defaultSound);
  QWidget* BuildWyglad();
  FontChooser& FontDialog1();
  QColorDialog& ColorDialog1();
  QFileDialog& OpenDialog1();

  void FormActivate();
  void Button_TestDziekuClick();
  void Button_WybierzDzwiekClick();
  void ButtonZmienCzcionkeClick();
  void FontDialog1Apply();
  void Button_PrzywrocDomCzcionkeClick();
  void Button_ZmienTloClick();
  void Button_PrzywrocDomTloClick();

  // The controls the handlers work on, beside their slots.
  LineEditText* dzwiek_ = nullptr;
  QToolButton* button_TestDzieku_ = nullptr;
  FontSample* czcionka_ = nullptr;
  ColourShape* tlo_ = nullptr;
  // The choosers, made when first opened.
  FontChooser* fontDialog1_ = nullptr;
  QColorDialog* colorDialog1_ = nullptr;
  QFileDialog* openDialog1_ = nullptr;
};
