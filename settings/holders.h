// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings model. Every setting is held by one control of the window that
// presents it; the core reads it through these interfaces at the moment of
// use and keeps no copy. The windows implement them on their controls; the
// Plain* classes hold plain values for tests and for front ends without
// windows. All texts are Windows-1250.

#include <cstdint>
#include <string>
#include <vector>

#include "settings/rules.h"

namespace klatwomat {

// A check box, check menu item, radio button or radio menu item.
class Flag {
 public:
  virtual ~Flag() = default;
  virtual bool Checked() const = 0;
  // Checking a radio item clears the others of its group.
  virtual void SetChecked(bool checked) = 0;
};

// A track bar: positions 0..5, anything outside is clamped.
class TrackBar {
 public:
  static constexpr int kMin = 0, kMax = 5;
  virtual ~TrackBar() = default;
  virtual int Position() const = 0;
  virtual void SetPosition(int position) = 0;
};

// A spin box: values 1..1000, anything outside is clamped. Its text is read
// as a decimal number, 1 when it is not one.
class SpinEdit {
 public:
  static constexpr int kMin = kSpinMin, kMax = kSpinMax;
  virtual ~SpinEdit() = default;
  virtual int Value() const = 0;
  virtual void SetValue(int value) = 0;
};

// A drop-down list with fixed items; an index outside them selects nothing
// (index -1, empty text).
class ComboBox {
 public:
  virtual ~ComboBox() = default;
  virtual int ItemIndex() const = 0;
  virtual void SetItemIndex(int index) = 0;
  virtual std::string Text() const = 0;
};

// A text box, or the caption of a menu item.
class TextHolder {
 public:
  virtual ~TextHolder() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

// A list box's items.
class ListHolder {
 public:
  virtual ~ListHolder() = default;
  virtual std::vector<std::string> Items() const = 0;
  virtual void SetItems(const std::vector<std::string>& items) = 0;
  virtual int Count() const = 0;
  virtual std::string Item(int index) const = 0;
};

// Colours: RGB as 0x00BBGGRR, or a desktop colour as 0xFF000000 + index.
using Colour = std::uint32_t;
inline constexpr Colour clBlack = 0x00000000;
inline constexpr Colour clWindow = 0xFF000005;

// Font style bits.
enum FontStyle : int { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };

struct Font {
  std::string name = "MS Sans Serif";
  int size = 8;  // points
  Colour colour = clBlack;
  int style = 0;
  bool operator==(const Font&) const = default;
};

// The font of a sample label.
class FontHolder {
 public:
  virtual ~FontHolder() = default;
  virtual Font GetFont() const = 0;
  virtual void SetFont(const Font& font) = 0;
};

// The fill colour of a sample shape.
class ColourHolder {
 public:
  virtual ~ColourHolder() = default;
  virtual Colour GetColour() const = 0;
  virtual void SetColour(Colour colour) = 0;
};

// The main window's state and bounds, and the primary screen's size.
class WindowGeometry {
 public:
  enum class State { Normal, Maximized, Minimized };
  // The main window's size before anything is loaded.
  static constexpr int kDefaultWidth = 520, kDefaultHeight = 330;
  virtual ~WindowGeometry() = default;
  virtual State GetState() const = 0;
  virtual void SetState(State state) = 0;  // Normal or Maximized
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetLeft(int left) = 0;
  virtual void SetTop(int top) = 0;
  virtual void SetWidth(int width) = 0;
  virtual void SetHeight(int height) = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
};

// The three groups of settings below are held by the controls of the window
// that presents them. Each names a slot for every holder; the window points
// each slot at the control that holds the setting as it makes that control,
// and the Plain* classes point them at plain values. A reader goes through
// the slot at the moment of use.

// Held by the main window Form1 (its menu items).
class MainWindowSettings {
 public:
  Flag& Mezczyzna() { return *mezczyzna_; }
  Flag& Kobieta() { return *kobieta_; }
  Flag& Grupa() { return *grupa_; }
  Flag& Imie() { return *imie_; }
  Flag& Bezimienia1() { return *bezimienia1_; }
  TextHolder& ImieCaption() { return *imieCaption_; }  // the addressee's first name
  Flag& AutoKopiowanie() { return *autoKopiowanie_; }
  Flag& PasekNarzedzi1() { return *pasekNarzedzi1_; }
  Flag& Pasekstanu1() { return *pasekstanu1_; }
  Flag& Zawszenawierzchu1() { return *zawszenawierzchu1_; }
  // The kind of text file a save writes: "Tekst UTF-8" (LF line breaks) or
  // "Tekst Windows-1250" (CR LF); one radio group, held by the save dialog.
  Flag& TekstUtf8() { return *tekstUtf8_; }
  Flag& TekstWindows1250() { return *tekstWindows1250_; }

 protected:
  MainWindowSettings() = default;
  ~MainWindowSettings() = default;
  MainWindowSettings(const MainWindowSettings&) = delete;
  MainWindowSettings& operator=(const MainWindowSettings&) = delete;

  Flag *mezczyzna_ = nullptr, *kobieta_ = nullptr, *grupa_ = nullptr;
  Flag *imie_ = nullptr, *bezimienia1_ = nullptr;
  TextHolder* imieCaption_ = nullptr;
  Flag *autoKopiowanie_ = nullptr, *pasekNarzedzi1_ = nullptr;
  Flag *pasekstanu1_ = nullptr, *zawszenawierzchu1_ = nullptr;
  Flag *tekstUtf8_ = nullptr, *tekstWindows1250_ = nullptr;
};

// Held by the generation options window Form_OpcjeGenerowania.
class GenerationOptions {
 public:
  Flag& CheckBox_RozpZdWielkimiLit() { return *checkBox_RozpZdWielkimiLit_; }
  Flag& CheckBox_CzyscPrzedWygZd() { return *checkBox_CzyscPrzedWygZd_; }
  Flag& CheckBox_GenZdOnNowejLin() { return *checkBox_GenZdOnNowejLin_; }
  Flag& CheckBox_Efekt_WszystkeLiteryWielkie() { return *checkBox_Efekt_WszystkeLiteryWielkie_; }
  Flag& CheckBox_Efekt_WszystkeLiteryMale() { return *checkBox_Efekt_WszystkeLiteryMale_; }
  Flag& CheckBox_Efekt_Fala() { return *checkBox_Efekt_Fala_; }
  Flag& RadioButton_Efekt_DmDm() { return *radioButton_Efekt_DmDm_; }
  Flag& RadioButton_Efekt_mDmD() { return *radioButton_Efekt_mDmD_; }
  Flag& RadioButton_Efekt_Losowo() { return *radioButton_Efekt_Losowo_; }
  Flag& CheckBox_Efekt_JezykBlogowy() { return *checkBox_Efekt_JezykBlogowy_; }
  Flag& CheckBox_Efekt_UsunPLlitery() { return *checkBox_Efekt_UsunPLlitery_; }
  TrackBar& TrackBar_JakCzesto_Wykrzykniki() { return *trackBar_JakCzesto_Wykrzykniki_; }
  Flag& RadioButton_Tyle() { return *radioButton_Tyle_; }
  Flag& RadioButton_Losowo() { return *radioButton_Losowo_; }
  SpinEdit& SpinEdit_Tyle() { return *spinEdit_Tyle_; }
  SpinEdit& SpinEdit_Od() { return *spinEdit_Od_; }
  SpinEdit& SpinEdit_Do() { return *spinEdit_Do_; }
  TrackBar& TrackBar_JakCzesto_Emotki() { return *trackBar_JakCzesto_Emotki_; }
  ListHolder& ListBox_Emotki() { return *listBox_Emotki_; }

 protected:
  GenerationOptions() = default;
  ~GenerationOptions() = default;
  GenerationOptions(const GenerationOptions&) = delete;
  GenerationOptions& operator=(const GenerationOptions&) = delete;

  Flag *checkBox_RozpZdWielkimiLit_ = nullptr, *checkBox_CzyscPrzedWygZd_ = nullptr;
  Flag* checkBox_GenZdOnNowejLin_ = nullptr;
  Flag *checkBox_Efekt_WszystkeLiteryWielkie_ = nullptr, *checkBox_Efekt_WszystkeLiteryMale_ = nullptr;
  Flag* checkBox_Efekt_Fala_ = nullptr;
  Flag *radioButton_Efekt_DmDm_ = nullptr, *radioButton_Efekt_mDmD_ = nullptr, *radioButton_Efekt_Losowo_ = nullptr;
  Flag *checkBox_Efekt_JezykBlogowy_ = nullptr, *checkBox_Efekt_UsunPLlitery_ = nullptr;
  TrackBar* trackBar_JakCzesto_Wykrzykniki_ = nullptr;
  Flag *radioButton_Tyle_ = nullptr, *radioButton_Losowo_ = nullptr;
  SpinEdit *spinEdit_Tyle_ = nullptr, *spinEdit_Od_ = nullptr, *spinEdit_Do_ = nullptr;
  TrackBar* trackBar_JakCzesto_Emotki_ = nullptr;
  ListHolder* listBox_Emotki_ = nullptr;
};

// Held by the program settings window Form_Ustawienia.
class ProgramSettings {
 public:
  ComboBox& ComboBox_PoESC() { return *comboBox_PoESC_; }
  Flag& CheckBox_GrajDzwiek() { return *checkBox_GrajDzwiek_; }
  TextHolder& Edit_LokalizacjaDzwieku() { return *edit_LokalizacjaDzwieku_; }
  FontHolder& Label_Czcionka() { return *label_Czcionka_; }
  ColourHolder& Shape_Tlo() { return *shape_Tlo_; }

 protected:
  ProgramSettings() = default;
  ~ProgramSettings() = default;
  ProgramSettings(const ProgramSettings&) = delete;
  ProgramSettings& operator=(const ProgramSettings&) = delete;

  ComboBox* comboBox_PoESC_ = nullptr;
  Flag* checkBox_GrajDzwiek_ = nullptr;
  TextHolder* edit_LokalizacjaDzwieku_ = nullptr;
  FontHolder* label_Czcionka_ = nullptr;
  ColourHolder* shape_Tlo_ = nullptr;
};

// ---- Plain holders -------------------------------------------------------

class PlainFlag : public Flag {
 public:
  explicit PlainFlag(bool checked = false) : checked_(checked) {}
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override;
  // Makes the flags one radio group: checking one clears the others.
  static void Group(std::vector<PlainFlag*> members);

 private:
  bool checked_;
  std::vector<PlainFlag*> siblings_;
};

// One of the two case-effect check boxes, which exclude each other as the
// option window's do.
class PlainCaseFlag : public Flag {
 public:
  PlainCaseFlag(PlainCaseFlag& other, bool wielkie) : other_(other), wielkie_(wielkie) {}
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override;

 private:
  PlainCaseFlag& other_;
  bool wielkie_;
  bool checked_ = false;
};

class PlainTrackBar : public TrackBar {
 public:
  explicit PlainTrackBar(int position = kMin) { SetPosition(position); }
  int Position() const override { return position_; }
  void SetPosition(int position) override;

 private:
  int position_ = 0;
};

class PlainSpinEdit : public SpinEdit {
 public:
  explicit PlainSpinEdit(int value = kMin) { SetValue(value); }
  int Value() const override;
  void SetValue(int value) override;
  // The text as typed; Value() reads it.
  std::string Text() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }

 private:
  std::string text_;
};

// Reads a spin box's text: a decimal number between blanks, or 1 when it is
// not one.
int SpinTextValue(const std::string& text);

class PlainComboBox : public ComboBox {
 public:
  PlainComboBox(std::vector<std::string> items, int index) : items_(std::move(items)) { SetItemIndex(index); }
  int ItemIndex() const override { return index_; }
  void SetItemIndex(int index) override;
  std::string Text() const override { return index_ < 0 ? std::string() : items_[index_]; }

 private:
  std::vector<std::string> items_;
  int index_ = -1;
};

class PlainTextHolder : public TextHolder {
 public:
  explicit PlainTextHolder(std::string text = {}) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

class PlainListHolder : public ListHolder {
 public:
  explicit PlainListHolder(std::vector<std::string> items = {}) : items_(std::move(items)) {}
  std::vector<std::string> Items() const override { return items_; }
  void SetItems(const std::vector<std::string>& items) override { items_ = items; }
  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Item(int index) const override { return items_.at(index); }

 private:
  std::vector<std::string> items_;
};

class PlainFontHolder : public FontHolder {
 public:
  Font GetFont() const override { return font_; }
  void SetFont(const Font& font) override { font_ = font; }

 private:
  Font font_;
};

class PlainColourHolder : public ColourHolder {
 public:
  explicit PlainColourHolder(Colour colour = clWindow) : colour_(colour) {}
  Colour GetColour() const override { return colour_; }
  void SetColour(Colour colour) override { colour_ = colour; }

 private:
  Colour colour_;
};

// The items of ComboBox_PoESC: "nic nie rób", "minimalizuj program", "wyłącz program".
std::vector<std::string> PoEscItems();

// The plain holders start at the values the settings table gives before any
// load (their Start() is defined beside the table, in settings/schema.cpp).
class PlainMainWindowSettings : public MainWindowSettings {
 public:
  PlainMainWindowSettings() {
    mezczyzna_ = &values_.mezczyzna;
    kobieta_ = &values_.kobieta;
    grupa_ = &values_.grupa;
    imie_ = &values_.imie;
    bezimienia1_ = &values_.bezimienia1;
    imieCaption_ = &values_.imieCaption;
    autoKopiowanie_ = &values_.autoKopiowanie;
    pasekNarzedzi1_ = &values_.pasekNarzedzi1;
    pasekstanu1_ = &values_.pasekstanu1;
    zawszenawierzchu1_ = &values_.zawszenawierzchu1;
    tekstUtf8_ = &values_.tekstUtf8;
    tekstWindows1250_ = &values_.tekstWindows1250;
    Start();
  }

 private:
  void Start();  // groups the radio items, sets the values before any load

  struct {
    PlainFlag mezczyzna, kobieta, grupa;
    PlainFlag imie, bezimienia1;
    PlainTextHolder imieCaption;
    PlainFlag autoKopiowanie, pasekNarzedzi1, pasekstanu1, zawszenawierzchu1;
    PlainFlag tekstUtf8, tekstWindows1250;
  } values_;
};

class PlainGenerationOptions : public GenerationOptions {
 public:
  PlainGenerationOptions() {
    checkBox_RozpZdWielkimiLit_ = &values_.rozpZdWielkimiLit;
    checkBox_CzyscPrzedWygZd_ = &values_.czyscPrzedWygZd;
    checkBox_GenZdOnNowejLin_ = &values_.genZdOnNowejLin;
    checkBox_Efekt_WszystkeLiteryWielkie_ = &values_.wielkie;
    checkBox_Efekt_WszystkeLiteryMale_ = &values_.male;
    checkBox_Efekt_Fala_ = &values_.fala;
    radioButton_Efekt_DmDm_ = &values_.dmDm;
    radioButton_Efekt_mDmD_ = &values_.mDmD;
    radioButton_Efekt_Losowo_ = &values_.falaLosowo;
    checkBox_Efekt_JezykBlogowy_ = &values_.jezykBlogowy;
    checkBox_Efekt_UsunPLlitery_ = &values_.usunPLlitery;
    trackBar_JakCzesto_Wykrzykniki_ = &values_.jakCzestoWykrzykniki;
    radioButton_Tyle_ = &values_.tyle;
    radioButton_Losowo_ = &values_.losowo;
    spinEdit_Tyle_ = &values_.spinTyle;
    spinEdit_Od_ = &values_.spinOd;
    spinEdit_Do_ = &values_.spinDo;
    trackBar_JakCzesto_Emotki_ = &values_.jakCzestoEmotki;
    listBox_Emotki_ = &values_.emotki;
    Start();
  }

 private:
  void Start();  // groups the radio buttons, sets the values before any load

  struct {
    PlainFlag rozpZdWielkimiLit, czyscPrzedWygZd, genZdOnNowejLin;
    PlainCaseFlag wielkie{male, true}, male{wielkie, false};
    PlainFlag fala;
    PlainFlag dmDm, mDmD, falaLosowo;
    PlainFlag jezykBlogowy, usunPLlitery;
    PlainTrackBar jakCzestoWykrzykniki;
    PlainFlag tyle, losowo;
    PlainSpinEdit spinTyle, spinOd, spinDo;
    PlainTrackBar jakCzestoEmotki;
    PlainListHolder emotki;
  } values_;
};

class PlainProgramSettings : public ProgramSettings {
 public:
  // defaultSound: the sound file's text before any load (the program
  // folder's "sound.wav" when that file exists, else the empty text).
  explicit PlainProgramSettings(const std::string& defaultSound = {}) {
    comboBox_PoESC_ = &values_.poEsc;
    checkBox_GrajDzwiek_ = &values_.grajDzwiek;
    edit_LokalizacjaDzwieku_ = &values_.lokalizacjaDzwieku;
    label_Czcionka_ = &values_.czcionka;
    shape_Tlo_ = &values_.tlo;
    values_.lokalizacjaDzwieku.SetText(defaultSound);
    Start();
  }

 private:
  void Start();  // sets the values before any load

  struct {
    PlainComboBox poEsc{PoEscItems(), -1};
    PlainFlag grajDzwiek;
    PlainTextHolder lokalizacjaDzwieku;
    PlainFontHolder czcionka;
    PlainColourHolder tlo;
  } values_;
};

}  // namespace klatwomat
