#pragma once
// The generation options window. Its controls hold the generation options:
// the generator reads them through klatwomat::GenerationOptions.

#include "qt/options_dialog.h"
#include "settings/holders.h"
#include "settings/qt/qt_holders.h"
#include "settings/qt/sesja_ustawien.h"
#include "settings/qt/spin_edit_box.h"
#include "settings/ustawienia.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

// The items of a list widget, as Windows-1250 texts.
class ListWidgetItems : public klatwomat::ListHolder {
 public:
  explicit ListWidgetItems(QListWidget* list) : list_(list) {}
  std::vector<std::string> Items() const override;
  void SetItems(const std::vector<std::string>& items) override;
  int Count() const override;
  std::string Item(int index) const override;

 private:
  QListWidget* list_;
};

class TForm_OpcjeGenerowania : public OptionsDialog, public klatwomat::GenerationOptions {
  Q_OBJECT
 public:
  TForm_OpcjeGenerowania(klatwomat::SesjaUstawien& sesja, QWidget* parent = nullptr);

  void WlWyl();
  void TrackBar_JakCzesto_WykrzyknikiChange();
  void TrackBar_JakCzesto_EmotkiChange();

  // The holders.
  klatwomat::Flag& CheckBox_RozpZdWielkimiLit() override { return rozpZdWielkimiLit_; }
  klatwomat::Flag& CheckBox_CzyscPrzedWygZd() override { return czyscPrzedWygZd_; }
  klatwomat::Flag& CheckBox_GenZdOnNowejLin() override { return genZdOnNowejLin_; }
  klatwomat::Flag& CheckBox_Efekt_WszystkeLiteryWielkie() override { return wielkie_; }
  klatwomat::Flag& CheckBox_Efekt_WszystkeLiteryMale() override { return male_; }
  klatwomat::Flag& CheckBox_Efekt_Fala() override { return fala_; }
  klatwomat::Flag& RadioButton_Efekt_DmDm() override { return dmDm_; }
  klatwomat::Flag& RadioButton_Efekt_mDmD() override { return mDmD_; }
  klatwomat::Flag& RadioButton_Efekt_Losowo() override { return falaLosowo_; }
  klatwomat::Flag& CheckBox_Efekt_JezykBlogowy() override { return jezykBlogowy_; }
  klatwomat::Flag& CheckBox_Efekt_UsunPLlitery() override { return usunPLlitery_; }
  klatwomat::TrackBar& TrackBar_JakCzesto_Wykrzykniki() override { return jakCzestoWykrzykniki_; }
  klatwomat::Flag& RadioButton_Tyle() override { return tyle_; }
  klatwomat::Flag& RadioButton_Losowo() override { return losowo_; }
  klatwomat::SpinEdit& SpinEdit_Tyle() override { return *spinTyle_; }
  klatwomat::SpinEdit& SpinEdit_Od() override { return *spinOd_; }
  klatwomat::SpinEdit& SpinEdit_Do() override { return *spinDo_; }
  klatwomat::TrackBar& TrackBar_JakCzesto_Emotki() override { return jakCzestoEmotki_; }
  klatwomat::ListHolder& ListBox_Emotki() override { return emotki_; }

 protected:
  bool ControlKeyDown(QObject* control, int key) override;
  klatwomat::Holders OwnSettings() override { return {.opcje = this}; }
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BudujOgolne();
  QWidget* BudujWykrzykniki();
  QWidget* BudujEmotki();
  void BindHolders();
  void ConnectHandlers();

  void CheckBox_Efekt_FalaClick();
  void CheckBox_Efekt_WszystkeLiteryWielkieClick(QObject* sender);
  void SpinEdit_OdChange();
  void SpinEdit_DoChange();
  void Button_NowaEmotkaClick();
  void Button_EdycjaEmotkiClick();
  void Button_UsunEmotkeClick();
  bool ListBox_EmotkiKeyDown(int key);
  void UstawieniaZastosowane();

  int WybranaEmotka() const;

  bool shownBefore_ = false;

  QTabWidget* tabs_ = nullptr;
  QCheckBox* checkBox_RozpZdWielkimiLit_ = nullptr;
  QCheckBox* checkBox_CzyscPrzedWygZd_ = nullptr;
  QCheckBox* checkBox_GenZdOnNowejLin_ = nullptr;
  QCheckBox* checkBox_Efekt_WszystkeLiteryWielkie_ = nullptr;
  QCheckBox* checkBox_Efekt_WszystkeLiteryMale_ = nullptr;
  QCheckBox* checkBox_Efekt_Fala_ = nullptr;
  QRadioButton* radioButton_Efekt_DmDm_ = nullptr;
  QRadioButton* radioButton_Efekt_mDmD_ = nullptr;
  QRadioButton* radioButton_Efekt_Losowo_ = nullptr;
  QCheckBox* checkBox_Efekt_JezykBlogowy_ = nullptr;
  QCheckBox* checkBox_Efekt_UsunPLlitery_ = nullptr;
  QSlider* trackBar_JakCzesto_Wykrzykniki_ = nullptr;
  QLabel* label_Wykrzykniki_ = nullptr;
  QRadioButton* radioButton_Tyle_ = nullptr;
  QRadioButton* radioButton_Losowo_ = nullptr;
  SpinEditBox* spinTyle_ = nullptr;
  SpinEditBox* spinOd_ = nullptr;
  SpinEditBox* spinDo_ = nullptr;
  QSlider* trackBar_JakCzesto_Emotki_ = nullptr;
  QLabel* label_Emotki_ = nullptr;
  QListWidget* listBox_Emotki_ = nullptr;
  QPushButton* button_NowaEmotka_ = nullptr;
  QPushButton* button_EdycjaEmotki_ = nullptr;
  QPushButton* button_UsunEmotke_ = nullptr;
  QPushButton* button_OK_ = nullptr;
  QPushButton* button_Anuluj_ = nullptr;

  // The adapters are bound to their controls once the controls exist.
  klatwomat::ButtonFlag rozpZdWielkimiLit_{nullptr}, czyscPrzedWygZd_{nullptr}, genZdOnNowejLin_{nullptr};
  klatwomat::ButtonFlag wielkie_{nullptr}, male_{nullptr}, fala_{nullptr};
  klatwomat::ButtonFlag dmDm_{nullptr}, mDmD_{nullptr}, falaLosowo_{nullptr};
  klatwomat::ButtonFlag jezykBlogowy_{nullptr}, usunPLlitery_{nullptr};
  klatwomat::SliderTrackBar jakCzestoWykrzykniki_{nullptr};
  klatwomat::ButtonFlag tyle_{nullptr}, losowo_{nullptr};
  klatwomat::SliderTrackBar jakCzestoEmotki_{nullptr};
  ListWidgetItems emotki_{nullptr};
};
