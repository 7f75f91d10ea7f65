#pragma once
// The program settings window. Its controls hold the program settings: what
// ESC does on the main window, the sound, the text area's font and
// background.

#include <memory>

#include "qt/options_dialog.h"
#include "settings/holders.h"
#include "settings/qt/sesja_ustawien.h"

class QColorDialog;
class QComboBox;
class QCheckBox;
class QFileDialog;
class QLineEdit;
class QToolButton;
class ColourShape;
class FontChooser;
class FontSample;

class TForm_Ustawienia : public OptionsDialog, public klatwomat::ProgramSettings {
  Q_OBJECT
 public:
  // defaultSound: KatalogProgramu + "sound.wav" when that file exists, else empty.
  TForm_Ustawienia(klatwomat::SesjaUstawien& sesja, const std::string& defaultSound, QWidget* parent = nullptr);
  ~TForm_Ustawienia() override;

  klatwomat::ComboBox& ComboBox_PoESC() override { return *poEsc_; }
  klatwomat::Flag& CheckBox_GrajDzwiek() override { return *grajDzwiek_; }
  klatwomat::TextHolder& Edit_LokalizacjaDzwieku() override { return *lokalizacjaDzwieku_; }
  klatwomat::FontHolder& Label_Czcionka() override;
  klatwomat::ColourHolder& Shape_Tlo() override;

  // The test button is enabled exactly while the path names a file.
  void WlWyl();

 protected:
  klatwomat::Holders OwnSettings() override { return {.ustawienia = this}; }
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BudujGlowne(const std::string& defaultSound);
  QWidget* BudujWyglad();
  void BudujPrzyciski();
  void BudujOkna();

  void FormActivate();
  void Button_TestDziekuClick();
  void Button_WybierzDzwiekClick();
  void ButtonZmienCzcionkeClick();
  void FontDialog1Apply();
  void Button_PrzywrocDomCzcionkeClick();
  void Button_ZmienTloClick();
  void Button_PrzywrocDomTloClick();

  QComboBox* comboPoEsc_ = nullptr;
  QCheckBox* checkGrajDzwiek_ = nullptr;
  QLineEdit* editDzwiek_ = nullptr;
  QToolButton* buttonTest_ = nullptr;
  FontSample* czcionka_ = nullptr;
  ColourShape* tlo_ = nullptr;
  FontChooser* fontDialog_ = nullptr;
  QColorDialog* colorDialog_ = nullptr;
  QFileDialog* openDialog_ = nullptr;
  std::unique_ptr<klatwomat::ComboBox> poEsc_;
  std::unique_ptr<klatwomat::Flag> grajDzwiek_;
  std::unique_ptr<klatwomat::TextHolder> lokalizacjaDzwieku_;
};
