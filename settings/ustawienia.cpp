#include "settings/ustawienia.h"

#include <algorithm>

#include "common/codepage.h"
#include "settings/emotki.h"
#include "settings/ini_file.h"
#include "common/safe_file.h"
#include "settings/value_forms.h"

namespace klatwomat {
namespace {

constexpr std::string_view kProgram = "Ustawienia programu";
constexpr std::string_view kAdresat = "Adresat";
constexpr std::string_view kOpcje = "Opcje generowania";
constexpr std::string_view kWykrzykniki = "Opcje generowania (wykrzykniki)";
constexpr std::string_view kEmotki = "Opcje generowania (emotki)";
constexpr std::string_view kCzcionka = "Ustawienia (czcionka)";
constexpr std::string_view kTlo = "Ustawienia (tlo)";
constexpr std::string_view kEdycja = "Edycja";
constexpr std::string_view kWidok = "Widok";

// ---- Reading -------------------------------------------------------------

int ReadInteger(const IniFile& ini, std::string_view section, std::string_view key, int fallback) {
  std::optional<std::string> text = ini.Read(section, key);
  if (!text) return fallback;
  return ParseInteger(*text).value_or(fallback);
}

bool ReadFlag(const IniFile& ini, std::string_view section, std::string_view key, bool fallback) {
  return ReadInteger(ini, section, key, fallback ? 1 : 0) != 0;
}

Colour ReadColour(const IniFile& ini, std::string_view section, std::string_view key, std::string_view fallback) {
  std::string text = ini.ReadString(section, key, fallback);
  std::optional<Colour> colour = ParseColour(text);
  if (!colour) throw BladUstawien(BadColourMessage(text));
  return *colour;
}

// Selects the member whose value the stored text names; an unknown text
// keeps the group's selection.
void ReadRadio(const IniFile& ini, std::string_view section, std::string_view key, std::string_view fallback,
               std::initializer_list<std::pair<std::string_view, Flag*>> members) {
  std::string text = ini.ReadString(section, key, fallback);
  for (const auto& [value, flag] : members)
    if (text == value) flag->SetChecked(true);
}

// A missing file, or one that cannot be read, gives every default.
IniFile LoadIni(const std::filesystem::path& path) {
  std::error_code error;
  return IniFile(ReadWholeFile(path, error).value_or(std::string()));
}

bool FileExists(const std::string& cp1250Path) {
  if (cp1250Path.empty()) return false;
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(Cp1250ToUtf8(cp1250Path), error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// ---- Writing -------------------------------------------------------------

void WriteInteger(IniFile& ini, std::string_view section, std::string_view key, int value) {
  ini.Write(section, key, std::to_string(value));
}

void WriteFlag(IniFile& ini, std::string_view section, std::string_view key, const Flag& flag) {
  ini.Write(section, key, flag.Checked() ? "1" : "0");
}

// The value of the first selected member; nothing is written when none is.
void WriteRadio(IniFile& ini, std::string_view section, std::string_view key,
                std::initializer_list<std::pair<std::string_view, const Flag*>> members) {
  for (const auto& [value, flag] : members)
    if (flag->Checked()) return ini.Write(section, key, value);
}

// The settings file as it is on disk, edited in memory and written back in
// one piece.
class IniOnDisk {
 public:
  explicit IniOnDisk(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code error;
    std::optional<std::string> bytes = ReadWholeFile(path_, error);
    // A file that exists but cannot be read (or is a folder) is not
    // rewritten: replacing it would lose what it holds.
    readable_ = bytes || error == std::errc::no_such_file_or_directory;
    onDisk_ = bytes;
    ini_ = IniFile(bytes.value_or(std::string()));
  }
  bool Readable() const { return readable_; }
  IniFile& Ini() { return ini_; }

  bool Commit() {
    std::string bytes = ini_.Bytes();
    if (onDisk_ && *onDisk_ == bytes) return true;
    std::error_code error;
    if (!ReplaceFile(path_, bytes, error)) return false;
    onDisk_ = std::move(bytes);
    return true;
  }

 private:
  std::filesystem::path path_;
  bool readable_ = false;
  std::optional<std::string> onDisk_;
  IniFile ini_;
};

}  // namespace

PlikUstawien::PlikUstawien(std::filesystem::path katalogProgramu, MainWindowSettings& form1, WindowGeometry& okno)
    : katalog_(std::move(katalogProgramu)), form1_(form1), okno_(okno) {}

void PlikUstawien::SetOptionWindows(GenerationOptions* opcje, ProgramSettings* ustawienia) {
  opcje_ = opcje;
  ustawienia_ = ustawienia;
}

std::string PlikUstawien::DomyslnyDzwiek() const { return Utf8ToCp1250((katalog_ / "sound.wav").string()); }

// ---- Loading -------------------------------------------------------------

namespace {

void LoadGeometry(const IniFile& ini, WindowGeometry& okno) {
  std::string stan = ini.ReadString(kProgram, "okno", "normalne");
  if (stan == "normalne") okno.SetState(WindowGeometry::State::Normal);
  if (stan == "zmaksymalizowane") okno.SetState(WindowGeometry::State::Maximized);
  if (okno.GetState() != WindowGeometry::State::Normal) return;
  okno.SetWidth(ReadInteger(ini, kProgram, "szerokosc", 520));
  okno.SetHeight(ReadInteger(ini, kProgram, "wysokosc", 330));
  // Integer division truncates toward zero, as the default's rule says.
  okno.SetLeft(ReadInteger(ini, kProgram, "x", okno.ScreenWidth() / 2 - okno.Width() / 2));
  okno.SetTop(ReadInteger(ini, kProgram, "y", okno.ScreenHeight() / 2 - okno.Height() / 2));
}

void LoadSound(const IniFile& ini, ProgramSettings& ustawienia, const std::string& domyslny) {
  ustawienia.ComboBox_PoESC().SetItemIndex(ReadInteger(ini, kProgram, "PoNacisnieciuEsc", 0));
  ustawienia.CheckBox_GrajDzwiek().SetChecked(ReadFlag(ini, kProgram, "GrajDzwiek", false));
  TextHolder& dzwiek = ustawienia.Edit_LokalizacjaDzwieku();
  dzwiek.SetText(ini.ReadString(kProgram, "LokalizacjaDzwieku", domyslny));
  if (!FileExists(dzwiek.Text())) dzwiek.SetText(domyslny);
  if (!FileExists(dzwiek.Text())) dzwiek.SetText(std::string());
}

void LoadEffects(const IniFile& ini, GenerationOptions& opcje) {
  opcje.CheckBox_RozpZdWielkimiLit().SetChecked(ReadFlag(ini, kOpcje, "RozpoczynajZdaniaWielkimiLiterami", false));
  opcje.CheckBox_CzyscPrzedWygZd().SetChecked(ReadFlag(ini, kOpcje, "CzyscPrzedWygenerowaniemZdania", false));
  opcje.CheckBox_GenZdOnNowejLin().SetChecked(ReadFlag(ini, kOpcje, "GenerujZdaniaOdNowejLinijki", false));
  // The two case effects exclude each other: lower case wins when both are on.
  bool wielkie = ReadFlag(ini, kOpcje, "WszystkieLiteryWielkie", false);
  bool male = ReadFlag(ini, kOpcje, "WszystkieLiteryMale", false);
  opcje.CheckBox_Efekt_WszystkeLiteryWielkie().SetChecked(wielkie && !male);
  opcje.CheckBox_Efekt_WszystkeLiteryMale().SetChecked(male);
  opcje.CheckBox_Efekt_Fala().SetChecked(ReadFlag(ini, kOpcje, "Fala", false));
  ReadRadio(ini, kOpcje, "TypFali", "DmDm",
            {{"DmDm", &opcje.RadioButton_Efekt_DmDm()},
             {"mDmD", &opcje.RadioButton_Efekt_mDmD()},
             {"Losowo", &opcje.RadioButton_Efekt_Losowo()}});
  opcje.CheckBox_Efekt_JezykBlogowy().SetChecked(ReadFlag(ini, kOpcje, "JezykBlogowy", false));
  opcje.CheckBox_Efekt_UsunPLlitery().SetChecked(ReadFlag(ini, kOpcje, "UsunPolskieLitery", false));
}

void LoadExclamations(const IniFile& ini, GenerationOptions& opcje) {
  opcje.TrackBar_JakCzesto_Wykrzykniki().SetPosition(ReadInteger(ini, kWykrzykniki, "JakCzestoStawiac", 1));
  ReadRadio(ini, kWykrzykniki, "jak", "tyle",
            {{"tyle", &opcje.RadioButton_Tyle()}, {"losowo", &opcje.RadioButton_Losowo()}});
  opcje.SpinEdit_Tyle().SetValue(ReadInteger(ini, kWykrzykniki, "tyle", 1));
  int od = std::clamp(ReadInteger(ini, kWykrzykniki, "LosowoOd", 1), SpinEdit::kMin, SpinEdit::kMax);
  int doo = std::clamp(ReadInteger(ini, kWykrzykniki, "LosowoDo", 3), SpinEdit::kMin, SpinEdit::kMax);
  // The lowest stays below the highest, settled as the window settles it.
  if (od >= doo) od = std::max(doo - 1, SpinEdit::kMin);
  if (doo <= od) doo = od + 1;
  opcje.SpinEdit_Od().SetValue(od);
  opcje.SpinEdit_Do().SetValue(doo);
  opcje.TrackBar_JakCzesto_Emotki().SetPosition(ReadInteger(ini, kEmotki, "JakCzestoStawiac", 0));
}

void LoadEmoticons(const std::filesystem::path& path, ListHolder& lista) {
  std::error_code error;
  std::optional<std::string> bytes = ReadWholeFile(path, error);
  if (!bytes && error == std::errc::no_such_file_or_directory) {
    lista.SetItems({":]", ":>"});
    return;
  }
  lista.SetItems({});
  if (!bytes)
    throw BladUstawien("Cannot open file \"" + Utf8ToCp1250(path.string()) + "\". " + Utf8ToCp1250(error.message()));
  lista.SetItems(ParseEmotki(*bytes));
}

// A bad colour stops here; what was set before it stays set.
void LoadFont(const IniFile& ini, ProgramSettings& ustawienia) {
  FontHolder& label = ustawienia.Label_Czcionka();
  Font font = label.GetFont();
  font.name = ini.ReadString(kCzcionka, "nazwa", "MS Sans Serif");
  font.size = ReadInteger(ini, kCzcionka, "wielkosc", 8);
  label.SetFont(font);
  font.colour = ReadColour(ini, kCzcionka, "kolor", "clblack");
  label.SetFont(font);
  font.style = ReadInteger(ini, kCzcionka, "styl", 0) & 0xFF;
  label.SetFont(font);
  ustawienia.Shape_Tlo().SetColour(ReadColour(ini, kTlo, "kolor", "clwindow"));
}

void LoadMainWindow(const IniFile& ini, MainWindowSettings& form1) {
  form1.AutoKopiowanie().SetChecked(ReadFlag(ini, kEdycja, "AutoKopiowanie", false));
  form1.PasekNarzedzi1().SetChecked(ReadFlag(ini, kWidok, "PasekNarzedzi", true));
  form1.Pasekstanu1().SetChecked(ReadFlag(ini, kWidok, "PasekStanu", true));
  form1.Zawszenawierzchu1().SetChecked(ReadFlag(ini, kWidok, "ZawszeNaWierzchu", false));
  ReadRadio(ini, kAdresat, "plec", "mezczyzna",
            {{"mezczyzna", &form1.Mezczyzna()}, {"kobieta", &form1.Kobieta()}, {"grupa", &form1.Grupa()}});
  // Read twice so that a missing or non-numeric value changes nothing.
  if (ReadFlag(ini, kAdresat, "CzyZImieniem", false)) form1.Imie().SetChecked(true);
  if (!ReadFlag(ini, kAdresat, "CzyZImieniem", true)) form1.Bezimienia1().SetChecked(true);
  form1.ImieCaption().SetText(ini.ReadString(kAdresat, "imie", kImieDomyslne));
}

}  // namespace

void PlikUstawien::WczytajUstawienia(std::string_view faza) {
  if (faza == "OnCreate") {
    LoadGeometry(LoadIni(PlikIni()), okno_);
    return;
  }
  if (faza != "Pozniej") return;
  const IniFile ini = LoadIni(PlikIni());
  if (ustawienia_) LoadSound(ini, *ustawienia_, DomyslnyDzwiek());
  if (opcje_) {
    LoadEffects(ini, *opcje_);
    LoadExclamations(ini, *opcje_);
    LoadEmoticons(PlikEmotek(), opcje_->ListBox_Emotki());
  }
  if (ustawienia_) LoadFont(ini, *ustawienia_);
  LoadMainWindow(ini, form1_);
}

// ---- Saving --------------------------------------------------------------

namespace {

void SaveGeometry(IniFile& ini, const WindowGeometry& okno) {
  WindowGeometry::State stan = okno.GetState();
  if (stan == WindowGeometry::State::Normal) {
    WriteInteger(ini, kProgram, "szerokosc", okno.Width());
    WriteInteger(ini, kProgram, "wysokosc", okno.Height());
    WriteInteger(ini, kProgram, "x", okno.Left());
    WriteInteger(ini, kProgram, "y", okno.Top());
    ini.Write(kProgram, "okno", "normalne");
  }
  if (stan == WindowGeometry::State::Maximized) ini.Write(kProgram, "okno", "zmaksymalizowane");
}

void SaveAddressee(IniFile& ini, MainWindowSettings& form1) {
  WriteRadio(ini, kAdresat, "plec",
             {{"mezczyzna", &form1.Mezczyzna()}, {"kobieta", &form1.Kobieta()}, {"grupa", &form1.Grupa()}});
  WriteRadio(ini, kAdresat, "CzyZImieniem", {{"1", &form1.Imie()}, {"0", &form1.Bezimienia1()}});
  ini.Write(kAdresat, "imie", form1.ImieCaption().Text());
}

void SaveProgram(IniFile& ini, ProgramSettings& ustawienia) {
  WriteInteger(ini, kProgram, "PoNacisnieciuESC", ustawienia.ComboBox_PoESC().ItemIndex());
  WriteFlag(ini, kProgram, "GrajDzwiek", ustawienia.CheckBox_GrajDzwiek());
  ini.Write(kProgram, "LokalizacjaDzwieku", ustawienia.Edit_LokalizacjaDzwieku().Text());
}

void SaveGeneration(IniFile& ini, GenerationOptions& opcje) {
  WriteFlag(ini, kOpcje, "RozpoczynajZdaniaWielkimiLiterami", opcje.CheckBox_RozpZdWielkimiLit());
  WriteFlag(ini, kOpcje, "CzyscPrzedWygenerowaniemZdania", opcje.CheckBox_CzyscPrzedWygZd());
  WriteFlag(ini, kOpcje, "GenerujZdaniaOdNowejLinijki", opcje.CheckBox_GenZdOnNowejLin());
  WriteFlag(ini, kOpcje, "WszystkieLiteryWielkie", opcje.CheckBox_Efekt_WszystkeLiteryWielkie());
  WriteFlag(ini, kOpcje, "WszystkieLiteryMale", opcje.CheckBox_Efekt_WszystkeLiteryMale());
  WriteFlag(ini, kOpcje, "Fala", opcje.CheckBox_Efekt_Fala());
  WriteRadio(ini, kOpcje, "TypFali",
             {{"DmDm", &opcje.RadioButton_Efekt_DmDm()},
              {"mDmD", &opcje.RadioButton_Efekt_mDmD()},
              {"Losowo", &opcje.RadioButton_Efekt_Losowo()}});
  WriteFlag(ini, kOpcje, "JezykBlogowy", opcje.CheckBox_Efekt_JezykBlogowy());
  WriteFlag(ini, kOpcje, "UsunPolskieLitery", opcje.CheckBox_Efekt_UsunPLlitery());

  WriteInteger(ini, kWykrzykniki, "JakCzestoStawiac", opcje.TrackBar_JakCzesto_Wykrzykniki().Position());
  ini.Write(kWykrzykniki, "jak",
            opcje.RadioButton_Tyle().Checked()     ? "tyle"
            : opcje.RadioButton_Losowo().Checked() ? "losowo"
                                                   : "");
  WriteInteger(ini, kWykrzykniki, "tyle", opcje.SpinEdit_Tyle().Value());
  WriteInteger(ini, kWykrzykniki, "LosowoOd", opcje.SpinEdit_Od().Value());
  WriteInteger(ini, kWykrzykniki, "LosowoDo", opcje.SpinEdit_Do().Value());
  WriteInteger(ini, kEmotki, "JakCzestoStawiac", opcje.TrackBar_JakCzesto_Emotki().Position());
}

void SaveFont(IniFile& ini, ProgramSettings& ustawienia) {
  Font font = ustawienia.Label_Czcionka().GetFont();
  ini.Write(kCzcionka, "nazwa", font.name);
  WriteInteger(ini, kCzcionka, "wielkosc", font.size);
  ini.Write(kCzcionka, "kolor", ColourText(font.colour));
  WriteInteger(ini, kCzcionka, "styl", font.style);
  ini.Write(kTlo, "kolor", ColourText(ustawienia.Shape_Tlo().GetColour()));
}

void SaveMenus(IniFile& ini, MainWindowSettings& form1) {
  WriteFlag(ini, kEdycja, "AutoKopiowanie", form1.AutoKopiowanie());
  WriteFlag(ini, kWidok, "PasekNarzedzi", form1.PasekNarzedzi1());
  WriteFlag(ini, kWidok, "PasekStanu", form1.Pasekstanu1());
  WriteFlag(ini, kWidok, "ZawszeNaWierzchu", form1.Zawszenawierzchu1());
}

}  // namespace

// The settings file is edited in memory and replaced in one piece, so no
// moment leaves it half written. It is replaced once at the end; only when the
// emoticon file cannot be written is it replaced right then, with the values
// of the steps before, and the save ends there.
void PlikUstawien::ZapiszUstawienia() noexcept {
  try {
    IniOnDisk plik(PlikIni());
    if (!plik.Readable()) return;
    IniFile& ini = plik.Ini();
    SaveGeometry(ini, okno_);
    SaveAddressee(ini, form1_);
    if (ustawienia_) SaveProgram(ini, *ustawienia_);
    if (opcje_) SaveGeneration(ini, *opcje_);
    std::error_code error;
    if (opcje_ && !ReplaceFileIfDifferent(PlikEmotek(), FormatEmotki(opcje_->ListBox_Emotki().Items()), error)) {
      plik.Commit();
      return;
    }
    if (ustawienia_) SaveFont(ini, *ustawienia_);
    SaveMenus(ini, form1_);
    plik.Commit();
  } catch (...) {
    // A save reports nothing; what was written so far stays written.
  }
}

void PlikUstawien::ZastosujUstawienia(SettingsView& view) {
  view.ShowToolBar(form1_.PasekNarzedzi1().Checked());
  view.ShowStatusBar(form1_.Pasekstanu1().Checked());
  view.SetStayOnTop(form1_.Zawszenawierzchu1().Checked());
  if (ustawienia_) {
    view.SetMemoFont(ustawienia_->Label_Czcionka().GetFont());
    view.SetMemoColour(ustawienia_->Shape_Tlo().GetColour());
  }
  view.RunEnablingRules();
}

}  // namespace klatwomat
