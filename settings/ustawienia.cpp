// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ustawienia.h"

#include "common/codepage.h"
#include "common/file_text.h"
#include "common/powod_bledu.h"
#include "common/safe_file.h"
#include "settings/emotki.h"
#include "settings/ini_file.h"
#include "settings/rules.h"
#include "settings/value_forms.h"

namespace klatwomat {
namespace {

std::string PathUtf8(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

void AddNotices(std::vector<std::string>& to, const std::filesystem::path& path, const FileText& file) {
  for (std::string& notice : DecodingNotices(PathUtf8(path), file)) to.push_back(std::move(notice));
}

// A missing file, or one that cannot be read, gives every default.
IniFile LoadIni(const std::filesystem::path& path, std::vector<std::string>& notices) {
  std::error_code error;
  const FileText file = DecodeFileText(ReadWholeFile(path, error).value_or(std::string()));
  AddNotices(notices, path, file);
  return IniFile(file.text);
}

// The settings file as it is on disk, edited in memory and written back in
// one piece (to `path`, read from `from`: the settings folder's own file, or
// before the first save there, the one beside the program).
class IniOnDisk {
 public:
  IniOnDisk(std::filesystem::path path, const std::filesystem::path& from) : path_(std::move(path)) {
    std::error_code error;
    std::optional<std::string> bytes = ReadWholeFile(from, error);
    // A file that exists but cannot be read (or is a folder) is not
    // rewritten: replacing it would lose what it holds.
    readable_ = bytes || error == std::errc::no_such_file_or_directory;
    if (!readable_) readError_ = error;
    if (from == path_) onDisk_ = bytes;
    read_ = DecodeFileText(bytes.value_or(std::string()), true);
    ini_ = IniFile(read_.text);
  }
  bool Readable() const { return readable_; }
  std::error_code ReadError() const { return readError_; }
  const std::filesystem::path& Path() const { return path_; }
  IniFile& Ini() { return ini_; }

  // Written in the encoding it was read in; the lines it was read with, as
  // they were.
  bool Commit(std::error_code& error, std::vector<std::string>& notices) {
    EncodedFile file = EncodeFileText(ini_.Bytes(), read_);
    if (onDisk_ && *onDisk_ == file.bytes) return true;
    if (!ReplaceFile(path_, file.bytes, error)) return false;
    if (file.switchedToUtf8) notices.push_back(SwitchedToUtf8Message(PathUtf8(path_)));
    onDisk_ = std::move(file.bytes);
    return true;
  }

 private:
  std::filesystem::path path_;
  bool readable_ = false;
  std::error_code readError_;
  std::optional<std::string> onDisk_;
  FileText read_;
  IniFile ini_;
};

bool IsEmoticonStep(const Setting& row) { return std::holds_alternative<EmoticonFileStep>(row.form); }

bool Applies(const Setting& row, const Holders& h) { return row.present(h) && (!row.when || row.when(h)); }

void LoadEmoticons(const std::filesystem::path& path, ListHolder& lista, std::vector<std::string>& notices) {
  std::error_code error;
  std::optional<std::string> bytes = ReadWholeFile(path, error);
  // A settings folder that cannot be there (a file stands where one of its
  // folders should) holds no file either; the save says why it cannot write.
  if (!bytes && (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)) {
    lista.SetItems(EmotkiDomyslne());
    return;
  }
  lista.SetItems({});
  if (!bytes)
    throw BladUstawien(Utf8ToCp1250("Nie można otworzyć pliku „" + path.string() + "”: " + PowodBledu(error) + "."));
  const FileText file = DecodeFileText(std::move(*bytes));
  AddNotices(notices, path, file);
  lista.SetItems(ParseEmotki(file.text));
}

// Reads one row of the table into its holder. A value its form cannot read
// gives the default (or, for a selection, keeps it) and a warning.
class RowLoader {
 public:
  RowLoader(const IniFile& ini, const Holders& h, std::string fileName, std::string programSound)
      : ini_(ini), h_(h), fileName_(std::move(fileName)), programSound_(std::move(programSound)) {}

  void Load(const Setting& row) {
    const std::optional<std::string> text = ini_.Read(row.section, row.KeyToRead());
    auto warn = [&](bool kept = false) {
      warnings_.push_back(BadValueWarning(fileName_, row.section, row.key, *text, kept));
    };
    std::visit(Overloaded{
                   [&](const IntegerForm& f) {
                     int value = f.fallback(h_);
                     if (text) {
                       std::optional<std::int32_t> parsed = ParseInteger(*text);
                       if (parsed)
                         value = f.lowByte ? *parsed & 0xFF : *parsed;
                       else
                         warn();
                     }
                     f.set(h_, value);
                   },
                   [&](const FlagForm& f) {
                     bool value = f.fallback;
                     if (text) {
                       std::optional<std::int32_t> parsed = ParseInteger(*text);
                       if (parsed)
                         value = *parsed != 0;
                       else
                         warn();
                     }
                     f.flag(h_).SetChecked(value);
                   },
                   [&](const TextForm& f) { f.set(h_, text.value_or(f.fallback)); },
                   [&](const ColourForm& f) {
                     Colour value = f.fallback;
                     if (text) {
                       std::optional<Colour> parsed = ParseColour(*text);
                       if (parsed)
                         value = *parsed;
                       else
                         warn();
                     }
                     f.set(h_, value);
                   },
                   [&](const ChoiceForm& f) {
                     const std::string value = text.value_or(std::string(f.values[f.fallback]));
                     for (std::size_t i = 0; i < f.values.size(); ++i)
                       if (value == f.values[i]) f.select(h_, static_cast<int>(i));
                   },
                   [&](const PairForm& f) {
                     if (!text) return;
                     std::optional<std::int32_t> parsed = ParseInteger(*text);
                     if (!parsed) return warn(true);
                     (*parsed != 0 ? f.on : f.off)(h_).SetChecked(true);
                   },
                   [&](const SoundFileForm& f) {
                     f.holder(h_).SetText(SoundFileOrFallback(text.value_or(programSound_), programSound_));
                   },
                   [&](const EmoticonFileStep&) {},
               },
               row.form);
    if (row.afterLoad) row.afterLoad(h_);
  }

  std::vector<std::string> TakeWarnings() { return std::move(warnings_); }

 private:
  const IniFile& ini_;
  const Holders& h_;
  std::string fileName_;
  std::string programSound_;
  std::vector<std::string> warnings_;
};

void SaveRow(const Setting& row, const Holders& h, IniFile& ini) {
  auto write = [&](std::string_view value) { ini.Write(row.section, row.key, value); };
  std::visit(Overloaded{
                 [&](const IntegerForm& f) { write(std::to_string(f.get(h))); },
                 [&](const FlagForm& f) { write(f.flag(h).Checked() ? "1" : "0"); },
                 [&](const TextForm& f) { write(f.get(h)); },
                 [&](const ColourForm& f) { write(ColourText(f.get(h))); },
                 [&](const ChoiceForm& f) {
                   int selected = f.selected(h);
                   if (selected >= 0)
                     write(f.values[selected]);
                   else if (f.whenNone)
                     write(*f.whenNone);
                 },
                 [&](const PairForm& f) {
                   if (f.on(h).Checked())
                     write("1");
                   else if (f.off(h).Checked())
                     write("0");
                 },
                 [&](const SoundFileForm& f) { write(f.holder(h).Text()); },
                 [&](const EmoticonFileStep&) {},
             },
             row.form);
}

}  // namespace

PlikUstawien::PlikUstawien(std::filesystem::path katalogUstawien, MainWindowSettings& form1, WindowGeometry& okno,
                           std::filesystem::path katalogDanych)
    : katalog_(std::move(katalogUstawien)),
      katalogDanych_(katalogDanych.empty() ? katalog_ : std::move(katalogDanych)),
      form1_(form1),
      okno_(okno) {}

void PlikUstawien::SetOptionWindows(GenerationOptions* opcje, ProgramSettings* ustawienia) {
  opcje_ = opcje;
  ustawienia_ = ustawienia;
}

std::filesystem::path PlikUstawien::Zrodlo(const char* nazwa) const {
  auto jest = [](const std::filesystem::path& plik) {
    std::error_code error;
    return std::filesystem::symlink_status(plik, error).type() != std::filesystem::file_type::not_found;
  };
  if (katalogDanych_ != katalog_ && !jest(katalog_ / nazwa) && jest(katalogDanych_ / nazwa))
    return katalogDanych_ / nazwa;
  return katalog_ / nazwa;
}

std::string PlikUstawien::DomyslnyDzwiek() const { return Utf8ToCp1250((katalogDanych_ / "sound.wav").string()); }

std::string PlikUstawien::PoczatkowyDzwiek() const { return SoundFileOrFallback({}, DomyslnyDzwiek()); }

std::vector<std::string> PlikUstawien::WczytajUstawienia(std::string_view faza) {
  const std::optional<Phase> phase = PhaseNamed(faza);
  if (!phase) return {};
  if (*phase == Phase::OnCreate) {
    RemovePorzuconeKopie(PlikIni());
    RemovePorzuconeKopie(PlikEmotek());
  }
  std::vector<std::string> uwagi;
  const IniFile ini = LoadIni(Zrodlo(kPlikIni), uwagi);
  const Holders h = Obecne();
  RowLoader loader(ini, h, Utf8ToCp1250(PlikIni().filename().string()), DomyslnyDzwiek());
  // The window's state decides whether its bounds are read, so the rows that
  // depend on a condition come after the others of their phase.
  for (bool conditional : {false, true})
    for (const Setting& row : Schema()) {
      if (row.phase != *phase || (row.when != nullptr) != conditional || !Applies(row, h)) continue;
      if (IsEmoticonStep(row))
        LoadEmoticons(Zrodlo(kPlikEmotek), opcje_->ListBox_Emotki(), uwagi);
      else
        loader.Load(row);
    }
  for (std::string& ostrzezenie : loader.TakeWarnings()) uwagi.push_back(std::move(ostrzezenie));
  return uwagi;
}

// The settings file is edited in memory and replaced in one piece, so no
// moment leaves it half written. It is replaced once at the end; only when the
// emoticon file cannot be written is it replaced right then, with the values
// of the steps before, and the save ends there.
std::optional<BladZapisu> PlikUstawien::ZapiszUstawienia() noexcept {
  try {
    // A settings folder of the user's own is made at the first save.
    std::error_code brak;
    if (std::filesystem::symlink_status(katalog_, brak).type() == std::filesystem::file_type::not_found &&
        !std::filesystem::create_directories(katalog_, brak) && brak)
      return BladZapisu{PlikIni(), brak};
    const std::filesystem::path zrodlo = Zrodlo(kPlikIni);
    IniOnDisk plik(PlikIni(), zrodlo);
    if (!plik.Readable()) return BladZapisu{plik.Path(), plik.ReadError()};
    const Holders h = Obecne();
    for (const Setting& row : Schema()) {
      if (!Applies(row, h)) continue;
      if (!IsEmoticonStep(row)) {
        SaveRow(row, h, plik.Ini());
        continue;
      }
      std::error_code error;
      const std::optional<std::string> onDisk = ReadWholeFile(Zrodlo(kPlikEmotek), error);
      const EncodedFile file =
          EncodeFileText(FormatEmotki(opcje_->ListBox_Emotki().Items()), DecodeFileText(onDisk.value_or(""), true));
      if (!ReplaceFileIfDifferent(PlikEmotek(), file.bytes, error)) {
        std::error_code iniError;
        plik.Commit(iniError, komunikaty_);
        return BladZapisu{PlikEmotek(), error};
      }
      if (file.switchedToUtf8) komunikaty_.push_back(SwitchedToUtf8Message(PathUtf8(PlikEmotek())));
    }
    std::error_code error;
    if (!plik.Commit(error, komunikaty_)) return BladZapisu{PlikIni(), error};
    if (zrodlo != PlikIni())
      komunikaty_.push_back(Utf8ToCp1250("Ustawienia odczytano z pliku „" + PathUtf8(zrodlo) +
                                         "”, którego program nie może zmienić, więc zapisano je w „" +
                                         PathUtf8(PlikIni()) + "”. Odtąd program czyta je stamtąd."));
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return BladZapisu{PlikIni(), std::make_error_code(std::errc::not_enough_memory)};
  } catch (const std::system_error& e) {
    return BladZapisu{PlikIni(), e.code()};
  } catch (...) {
    return BladZapisu{PlikIni(), std::make_error_code(std::errc::io_error)};
  }
}

WygladOkna PlikUstawien::ZastosujUstawienia() const {
  WygladOkna wyglad;
  wyglad.pasekNarzedzi = form1_.PasekNarzedzi1().Checked();
  wyglad.pasekStanu = form1_.Pasekstanu1().Checked();
  wyglad.zawszeNaWierzchu = form1_.Zawszenawierzchu1().Checked();
  if (ustawienia_) {
    wyglad.czcionka = ustawienia_->Label_Czcionka().GetFont();
    wyglad.tlo = ustawienia_->Shape_Tlo().GetColour();
  }
  return wyglad;
}

}  // namespace klatwomat
