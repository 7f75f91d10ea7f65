// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every setting of "Ustawienia.ini" described once, in the order in which a
// save lays out a new file: section, key, form in the file, default, range
// and holder. Loading, saving and the holders' values before any load all
// follow this table; the rules that tie settings together are named
// functions (settings/rules.h) that the rows call.

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/holders.h"

namespace klatwomat {

// The sections of "Ustawienia.ini".
namespace section {
inline constexpr std::string_view kProgram = "Ustawienia programu";
inline constexpr std::string_view kAdresat = "Adresat";
inline constexpr std::string_view kOpcje = "Opcje generowania";
inline constexpr std::string_view kWykrzykniki = "Opcje generowania (wykrzykniki)";
inline constexpr std::string_view kEmotki = "Opcje generowania (emotki)";
inline constexpr std::string_view kCzcionka = "Ustawienia (czcionka)";
inline constexpr std::string_view kTlo = "Ustawienia (tlo)";
inline constexpr std::string_view kEdycja = "Edycja";
inline constexpr std::string_view kWidok = "Widok";
inline constexpr std::string_view kZapis = "Zapis";
}  // namespace section

// The first name's caption before anything is loaded: "Tu wpisz imię ...".
inline const std::string kImieDomyslne = "Tu wpisz imi\xEA ...";
// The emoticon list when "Emotki.txt" is missing.
const std::vector<std::string>& EmotkiDomyslne();

// The holders of one run; a window that does not exist (yet) is null.
struct Holders {
  MainWindowSettings* form1 = nullptr;
  WindowGeometry* okno = nullptr;
  GenerationOptions* opcje = nullptr;
  ProgramSettings* ustawienia = nullptr;
};

// The two loading phases: "OnCreate" reads the main window's geometry while
// that window is created, before the option windows exist; "Pozniej" reads
// everything else once they do.
enum class Phase { OnCreate, Pozniej };
// The phase a text names exactly; any other text names none.
std::optional<Phase> PhaseNamed(std::string_view faza);

// ---- Forms of a value in the file, each with its holder --------------------

// Decimal when written; read as ParseInteger reads it.
struct IntegerForm {
  std::function<int(const Holders&)> fallback;
  int min = INT_MIN, max = INT_MAX;  // what the holder keeps; it clamps the rest
  std::function<int(const Holders&)> get;
  std::function<void(const Holders&, int)> set;
  bool lowByte = false;  // a font style: only the low eight bits are taken
};

// "1" or "0"; read as an integer, any non-zero number is on.
struct FlagForm {
  bool fallback;
  std::function<Flag&(const Holders&)> flag;
};

struct TextForm {
  std::string fallback;
  std::function<std::string(const Holders&)> get;
  std::function<void(const Holders&, const std::string&)> set;
};

// A colour name of the table, else "$" and eight hex digits.
struct ColourForm {
  Colour fallback;
  std::function<Colour(const Holders&)> get;
  std::function<void(const Holders&, Colour)> set;
};

// One of a group by the exact text of its value. A text that names none
// keeps what is selected.
struct ChoiceForm {
  std::vector<std::string_view> values;
  int fallback;                                 // index of the value read when the key is missing
  std::optional<int> beforeLoad;                // selected before any load; nothing: none is
  std::optional<std::string_view> whenNone;     // written when none is selected; nothing: no write
  std::function<int(const Holders&)> selected;  // -1 when none is
  std::function<void(const Holders&, int)> select;
};

// A flag that selects one of two: non-zero selects `on`, zero `off`; a value
// that is missing or not a number keeps the selection. Before any load `off`
// is selected.
struct PairForm {
  std::function<Flag&(const Holders&)> on, off;
};

// The sound file's path; the file's default is the program's "sound.wav",
// and SoundFileOrFallback settles what is loaded. Its window is given its
// value before any load when it is created.
struct SoundFileForm {
  std::function<TextHolder&(const Holders&)> holder;
};

// Not a key: the emoticon file "Emotki.txt" is loaded and saved at this step.
struct EmoticonFileStep {};

using Form =
    std::variant<IntegerForm, FlagForm, TextForm, ColourForm, ChoiceForm, PairForm, SoundFileForm, EmoticonFileStep>;

struct Setting {
  std::string_view section;
  std::string_view key;      // as the save writes it
  std::string_view readKey;  // as the load asks for it, where that is spelt otherwise
  Form form;
  std::function<bool(const Holders&)> present;  // the window that holds it exists
  Phase phase = Phase::Pozniej;
  // Read and written only while this holds; such rows are read after the
  // others of their phase.
  bool (*when)(const Holders&) = nullptr;
  // A rule that ties this setting to an earlier one, run after it is loaded.
  void (*afterLoad)(const Holders&) = nullptr;

  std::string_view KeyToRead() const { return readKey.empty() ? key : readKey; }
};

const std::vector<Setting>& Schema();

// For std::visit over the forms.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

// Sets the holders of the windows given to their values before any load:
// every setting, or with a section only that section's.
void ApplyDefaults(const Holders& holders, std::string_view section = {});

// The values held by the windows given, one per row of phase "Pozniej" that
// they hold: an option window takes them when it opens and puts them back
// when it is cancelled. The windows not given are neither read nor set, and
// no file is read or written. A choice with nothing selected (before the
// first load only) keeps what is selected when it is put back.
class HolderSnapshot {
 public:
  static HolderSnapshot Take(const Holders& holders);
  // Sets every holder back, in the order of the table.
  void Restore() const;

 private:
  std::vector<std::function<void()>> restore_;
};

}  // namespace klatwomat
