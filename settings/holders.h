#pragma once
// The settings model. Every setting is held by one control of the window that
// presents it; the core reads it through these interfaces at the moment of
// use and keeps no copy. The windows implement them on their controls; the
// Plain* classes hold plain values for tests and for front ends without
// windows. All texts are Windows-1250.

#include <cstdint>
#include <string>
#include <vector>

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
  static constexpr int kMin = 1, kMax = 1000;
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

// Held by the main window Form1 (its menu items).
class MainWindowSettings {
 public:
  virtual ~MainWindowSettings() = default;
  virtual Flag& Mezczyzna() = 0;
  virtual Flag& Kobieta() = 0;
  virtual Flag& Grupa() = 0;
  virtual Flag& Imie() = 0;
  virtual Flag& Bezimienia1() = 0;
  virtual TextHolder& ImieCaption() = 0;  // the addressee's first name
  virtual Flag& AutoKopiowanie() = 0;
  virtual Flag& PasekNarzedzi1() = 0;
  virtual Flag& Pasekstanu1() = 0;
  virtual Flag& Zawszenawierzchu1() = 0;
  // The kind of text file a save writes: "Tekst UTF-8" (LF line breaks) or
  // "Tekst Windows-1250" (CR LF); one radio group, held by the save dialog.
  virtual Flag& TekstUtf8() = 0;
  virtual Flag& TekstWindows1250() = 0;
};

// Held by the generation options window Form_OpcjeGenerowania.
class GenerationOptions {
 public:
  virtual ~GenerationOptions() = default;
  virtual Flag& CheckBox_RozpZdWielkimiLit() = 0;
  virtual Flag& CheckBox_CzyscPrzedWygZd() = 0;
  virtual Flag& CheckBox_GenZdOnNowejLin() = 0;
  virtual Flag& CheckBox_Efekt_WszystkeLiteryWielkie() = 0;
  virtual Flag& CheckBox_Efekt_WszystkeLiteryMale() = 0;
  virtual Flag& CheckBox_Efekt_Fala() = 0;
  virtual Flag& RadioButton_Efekt_DmDm() = 0;
  virtual Flag& RadioButton_Efekt_mDmD() = 0;
  virtual Flag& RadioButton_Efekt_Losowo() = 0;
  virtual Flag& CheckBox_Efekt_JezykBlogowy() = 0;
  virtual Flag& CheckBox_Efekt_UsunPLlitery() = 0;
  virtual TrackBar& TrackBar_JakCzesto_Wykrzykniki() = 0;
  virtual Flag& RadioButton_Tyle() = 0;
  virtual Flag& RadioButton_Losowo() = 0;
  virtual SpinEdit& SpinEdit_Tyle() = 0;
  virtual SpinEdit& SpinEdit_Od() = 0;
  virtual SpinEdit& SpinEdit_Do() = 0;
  virtual TrackBar& TrackBar_JakCzesto_Emotki() = 0;
  virtual ListHolder& ListBox_Emotki() = 0;
};

// Held by the program settings window Form_Ustawienia.
class ProgramSettings {
 public:
  virtual ~ProgramSettings() = default;
  virtual ComboBox& ComboBox_PoESC() = 0;
  virtual Flag& CheckBox_GrajDzwiek() = 0;
  virtual TextHolder& Edit_LokalizacjaDzwieku() = 0;
  virtual FontHolder& Label_Czcionka() = 0;
  virtual ColourHolder& Shape_Tlo() = 0;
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
// load.
class PlainMainWindowSettings : public MainWindowSettings {
 public:
  PlainMainWindowSettings();
  Flag& Mezczyzna() override { return mezczyzna_; }
  Flag& Kobieta() override { return kobieta_; }
  Flag& Grupa() override { return grupa_; }
  Flag& Imie() override { return imie_; }
  Flag& Bezimienia1() override { return bezImienia_; }
  TextHolder& ImieCaption() override { return imieCaption_; }
  Flag& AutoKopiowanie() override { return autoKopiowanie_; }
  Flag& PasekNarzedzi1() override { return pasekNarzedzi_; }
  Flag& Pasekstanu1() override { return pasekStanu_; }
  Flag& Zawszenawierzchu1() override { return zawszeNaWierzchu_; }
  Flag& TekstUtf8() override { return tekstUtf8_; }
  Flag& TekstWindows1250() override { return tekstWindows1250_; }

 private:
  PlainFlag mezczyzna_, kobieta_, grupa_;
  PlainFlag imie_, bezImienia_;
  PlainTextHolder imieCaption_;
  PlainFlag autoKopiowanie_, pasekNarzedzi_, pasekStanu_, zawszeNaWierzchu_;
  PlainFlag tekstUtf8_, tekstWindows1250_;
};

class PlainGenerationOptions : public GenerationOptions {
 public:
  PlainGenerationOptions();
  Flag& CheckBox_RozpZdWielkimiLit() override { return rozpZdWielkimiLit_; }
  Flag& CheckBox_CzyscPrzedWygZd() override { return czyscPrzedWygZd_; }
  Flag& CheckBox_GenZdOnNowejLin() override { return genZdOnNowejLin_; }
  Flag& CheckBox_Efekt_WszystkeLiteryWielkie() override { return wielkie_; }
  Flag& CheckBox_Efekt_WszystkeLiteryMale() override { return male_; }
  Flag& CheckBox_Efekt_Fala() override { return fala_; }
  Flag& RadioButton_Efekt_DmDm() override { return dmDm_; }
  Flag& RadioButton_Efekt_mDmD() override { return mDmD_; }
  Flag& RadioButton_Efekt_Losowo() override { return falaLosowo_; }
  Flag& CheckBox_Efekt_JezykBlogowy() override { return jezykBlogowy_; }
  Flag& CheckBox_Efekt_UsunPLlitery() override { return usunPLlitery_; }
  TrackBar& TrackBar_JakCzesto_Wykrzykniki() override { return jakCzestoWykrzykniki_; }
  Flag& RadioButton_Tyle() override { return tyle_; }
  Flag& RadioButton_Losowo() override { return losowo_; }
  SpinEdit& SpinEdit_Tyle() override { return spinTyle_; }
  SpinEdit& SpinEdit_Od() override { return spinOd_; }
  SpinEdit& SpinEdit_Do() override { return spinDo_; }
  TrackBar& TrackBar_JakCzesto_Emotki() override { return jakCzestoEmotki_; }
  ListHolder& ListBox_Emotki() override { return emotki_; }

 private:
  PlainFlag rozpZdWielkimiLit_, czyscPrzedWygZd_, genZdOnNowejLin_;
  PlainCaseFlag wielkie_{male_, true}, male_{wielkie_, false};
  PlainFlag fala_;
  PlainFlag dmDm_, mDmD_, falaLosowo_;
  PlainFlag jezykBlogowy_, usunPLlitery_;
  PlainTrackBar jakCzestoWykrzykniki_;
  PlainFlag tyle_, losowo_;
  PlainSpinEdit spinTyle_, spinOd_, spinDo_;
  PlainTrackBar jakCzestoEmotki_;
  PlainListHolder emotki_;
};

class PlainProgramSettings : public ProgramSettings {
 public:
  // defaultSound: the sound file's text before any load (the program
  // folder's "sound.wav" when that file exists, else the empty text).
  explicit PlainProgramSettings(std::string defaultSound = {});
  ComboBox& ComboBox_PoESC() override { return poEsc_; }
  Flag& CheckBox_GrajDzwiek() override { return grajDzwiek_; }
  TextHolder& Edit_LokalizacjaDzwieku() override { return lokalizacjaDzwieku_; }
  FontHolder& Label_Czcionka() override { return czcionka_; }
  ColourHolder& Shape_Tlo() override { return tlo_; }

 private:
  PlainComboBox poEsc_;
  PlainFlag grajDzwiek_;
  PlainTextHolder lokalizacjaDzwieku_;
  PlainFontHolder czcionka_;
  PlainColourHolder tlo_;
};

}  // namespace klatwomat
