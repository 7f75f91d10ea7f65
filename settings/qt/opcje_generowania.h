// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generation options window. Its controls hold the generation options:
// the generator reads them through klatwomat::GenerationOptions.

#include "settings/holders.h"
#include "settings/qt/holder_controls.h"
#include "settings/qt/options_dialog.h"
#include "settings/qt/sesja_ustawien.h"
#include "settings/qt/spin_edit_box.h"

class QLabel;
class QPushButton;

// The window is both the dialog frame and the GenerationOptions holder, so the generator reads the
// options straight from its controls.
class TForm_OpcjeGenerowania : public OptionsDialog, public klatwomat::GenerationOptions {
  Q_OBJECT
 public:
  explicit TForm_OpcjeGenerowania(SesjaUstawien& sesja, QWidget* parent = nullptr);

  void WlWyl();
  void TrackBar_JakCzesto_WykrzyknikiChange();
  void TrackBar_JakCzesto_EmotkiChange();

 protected:
  // Called by the base eventFilter for every key of a control, after FormKeyDown has taken ESC;
  // true means the control never sees the key.
  bool ControlKeyDown(QObject* control, int key) override;
  // Only the opcje member is set, and the designated initializer leaves the other holders null, so
  // "Anuluj" restores only these options.
  klatwomat::Holders OwnSettings() override { return {.opcje = this}; }

 private:
  QWidget* BuildOgolne();
  QWidget* BuildWykrzykniki();
  QWidget* BuildEmotki();
  void ConnectHandlers();

  void CheckBox_Efekt_FalaClick();
  void CheckBox_Efekt_WszystkeLiteryWielkieClick(QObject* sender);
  void SpinEdit_OdChange();
  void SpinEdit_DoChange();
  void Button_NowaEmotkaClick();
  void Button_EdycjaEmotkiClick();
  void Button_UsunEmotkeClick();
  bool ListBox_EmotkiKeyDown(int key);
  void OnSettingsApplied();

  int SelectedEmotka() const;

  // The controls the handlers work on, beside their slots.
  CheckBoxFlag* wielkie_ = nullptr;
  CheckBoxFlag* male_ = nullptr;
  CheckBoxFlag* fala_ = nullptr;
  // The three wave-type radio buttons, all null until the pages are built.
  RadioButtonFlag* typFali_[3] = {};
  SliderTrackBar* wykrzykniki_ = nullptr;
  QLabel* label_Wykrzykniki_ = nullptr;
  RadioButtonFlag* tyle_ = nullptr;
  RadioButtonFlag* losowo_ = nullptr;
  SpinEditBox* spinTyle_ = nullptr;
  SpinEditBox* spinOd_ = nullptr;
  SpinEditBox* spinDo_ = nullptr;
  SliderTrackBar* emotki_ = nullptr;
  QLabel* label_Emotki_ = nullptr;
  ListWidgetItems* listaEmotek_ = nullptr;
  QPushButton* button_NowaEmotka_ = nullptr;
  QPushButton* button_EdycjaEmotki_ = nullptr;
  QPushButton* button_UsunEmotke_ = nullptr;
};
