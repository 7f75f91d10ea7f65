// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/schema.h"

#include <utility>

#include "settings/rules.h"

namespace klatwomat {
namespace {

using namespace section;

// ---- Holders ---------------------------------------------------------------

template <class W>
W* Window(const Holders& h);
// Window<W> picks the Holders member for each window type. Present tests it, so a row whose window
// was not passed is skipped by the loops.
template <>
MainWindowSettings* Window(const Holders& h) {
  return h.form1;
}
template <>
WindowGeometry* Window(const Holders& h) {
  return h.okno;
}
template <>
GenerationOptions* Window(const Holders& h) {
  return h.opcje;
}
template <>
ProgramSettings* Window(const Holders& h) {
  return h.ustawienia;
}

template <class W>
bool Present(const Holders& h) {
  return Window<W>(h) != nullptr;
}

template <class W>
Setting Row(std::string_view section, std::string_view key, Form form) {
  // Row ties each setting to the window type that must be present for the row to be read, written
  // or given its default.
  return Setting{section, key, {}, std::move(form), Present<W>};
}

template <class W>
std::function<Flag&(const Holders&)> FlagOf(Flag& (W::*holder)()) {
  // The member pointer is bound now and the window is looked up at each call. The same row
  // therefore serves a real window as well as a plain holder.
  return [holder](const Holders& h) -> Flag& { return (Window<W>(h)->*holder)(); };
}

std::function<int(const Holders&)> Constant(int value) {
  return [value](const Holders&) { return value; };
}

// ---- Rows --------------------------------------------------------------------

template <class W>
Setting FlagRow(std::string_view section, std::string_view key, bool fallback, Flag& (W::*holder)()) {
  return Row<W>(section, key, FlagForm{fallback, FlagOf(holder)});
}

Setting TrackBarRow(std::string_view section, int fallback, TrackBar& (GenerationOptions::*holder)()) {
  // Both track bars use the key "JakCzestoStawiac"; only their sections tell them apart.
  return Row<GenerationOptions>(
      section, "JakCzestoStawiac",
      IntegerForm{Constant(fallback), TrackBar::kMin, TrackBar::kMax,
                  [holder](const Holders& h) { return (h.opcje->*holder)().Position(); },
                  [holder](const Holders& h, int v) { (h.opcje->*holder)().SetPosition(v); }});
}

Setting SpinRow(std::string_view key, int fallback, SpinEdit& (GenerationOptions::*holder)()) {
  return Row<GenerationOptions>(kWykrzykniki, key,
                                IntegerForm{Constant(fallback), SpinEdit::kMin, SpinEdit::kMax,
                                            [holder](const Holders& h) { return (h.opcje->*holder)().Value(); },
                                            [holder](const Holders& h, int v) { (h.opcje->*holder)().SetValue(v); }});
}

template <class W>
Setting ChoiceRow(std::string_view section, std::string_view key,
                  std::vector<std::pair<std::string_view, Flag& (W::*)()>> members, int fallback,
                  std::optional<int> beforeLoad, std::optional<std::string_view> whenNone = std::nullopt) {
  ChoiceForm form;
  form.fallback = fallback;
  form.beforeLoad = beforeLoad;
  form.whenNone = whenNone;
  std::vector<std::function<Flag&(const Holders&)>> flags;
  for (const auto& [value, holder] : members) {
    form.values.push_back(value);
    flags.push_back(FlagOf(holder));
  }
  // selected gives the index of the first ticked member, or -1 when none is ticked. select ticks
  // only the chosen member and unticks no other itself.
  form.selected = [flags](const Holders& h) {
    for (std::size_t i = 0; i < flags.size(); ++i)
      if (flags[i](h).Checked()) return static_cast<int>(i);
    return -1;
  };
  form.select = [flags](const Holders& h, int i) { flags[i](h).SetChecked(true); };
  return Row<W>(section, key, std::move(form));
}

// The window's bounds: read in phase "OnCreate", and only while the window is
// in its normal state (a maximised window keeps the stored bounds).
bool WindowIsNormal(const Holders& h) { return h.okno->GetState() == WindowGeometry::State::Normal; }

Setting BoundsRow(std::string_view key, std::function<int(const Holders&)> fallback, int (WindowGeometry::*get)() const,
                  void (WindowGeometry::*set)(int)) {
  // INT_MIN..INT_MAX lets any stored number through for the window bounds.
  Setting row = Row<WindowGeometry>(
      kProgram, key,
      IntegerForm{std::move(fallback), INT_MIN, INT_MAX, [get](const Holders& h) { return (h.okno->*get)(); },
                  [set](const Holders& h, int v) { (h.okno->*set)(v); }});
  // Phase OnCreate keeps these rows out of ApplyDefaults and HolderSnapshot, which take only
  // Pozniej rows.
  row.phase = Phase::OnCreate;
  row.when = WindowIsNormal;
  return row;
}

// Centred on the primary screen by the width and height just read; integer
// division truncates toward zero.
int CentredLeft(const Holders& h) { return h.okno->ScreenWidth() / 2 - h.okno->Width() / 2; }
int CentredTop(const Holders& h) { return h.okno->ScreenHeight() / 2 - h.okno->Height() / 2; }

Setting WindowStateRow() {
  Setting row = Row<WindowGeometry>(
      kProgram, "okno",
      ChoiceForm{{"normalne", "zmaksymalizowane"},
                 0,
                 std::nullopt,
                 std::nullopt,
                 [](const Holders& h) {
                   switch (h.okno->GetState()) {
                     case WindowGeometry::State::Normal:
                       return 0;
                     case WindowGeometry::State::Maximized:
                       return 1;
                     default:
                       return -1;  // minimised: neither the state nor the bounds are written
                   }
                 },
                 [](const Holders& h, int i) {
                   // Any index other than 0 maximises the window.
                   h.okno->SetState(i == 0 ? WindowGeometry::State::Normal : WindowGeometry::State::Maximized);
                 }});
  row.phase = Phase::OnCreate;
  return row;
}

template <class T>
std::function<T(const Holders&)> FontPart(T Font::*part) {
  return [part](const Holders& h) { return h.ustawienia->Label_Czcionka().GetFont().*part; };
}

template <class T>
std::function<void(const Holders&, T)> SetFontPart(T Font::*part) {
  return [part](const Holders& h, T value) {
    FontHolder& label = h.ustawienia->Label_Czcionka();
    // The whole font is copied, one member is changed and the font is set back, so its other
    // members stay as they were.
    Font font = label.GetFont();
    font.*part = std::move(value);
    label.SetFont(font);
  };
}

void KeepCaseEffectsApart(const Holders& h) {
  Flag& wielkie = h.opcje->CheckBox_Efekt_WszystkeLiteryWielkie();
  Flag& male = h.opcje->CheckBox_Efekt_WszystkeLiteryMale();
  // Both are set in file order, so the lower case is the one ticked last.
  CaseEffects settled = SettleCaseEffects({wielkie.Checked(), male.Checked()}, CaseEffect::Male);
  // Both flags are written back even when nothing changed. When the file ticks both, male stays
  // ticked and wielkie is unticked.
  wielkie.SetChecked(settled.wielkie);
  male.SetChecked(settled.male);
}

void KeepBoundsInOrder(const Holders& h) {
  // For example, a stored LosowoOd 5 with LosowoDo 3 becomes (2, 3): the lowest drops to max(3 -
  // 1, 1) and the highest is then above it. SetValue raises no changed() for either.
  ExclamationBounds settled = SettleBounds(h.opcje->SpinEdit_Od().Value(), h.opcje->SpinEdit_Do().Value());
  h.opcje->SpinEdit_Od().SetValue(settled.lowest);
  h.opcje->SpinEdit_Do().SetValue(settled.highest);
}

Setting ReadAs(std::string_view readKey, Setting row) {
  row.readKey = readKey;
  return row;
}

Setting After(Setting row, void (*rule)(const Holders&)) {
  row.afterLoad = rule;
  return row;
}

// The table order is the file and load order. Each After rule sits on the later row of its pair,
// so both values are already read when it runs.
std::vector<Setting> Table() {
  using M = MainWindowSettings;
  using G = GenerationOptions;
  using P = ProgramSettings;
  // A default-constructed Font supplies the fallbacks for all the font rows.
  const Font font;
  std::vector<Setting> rows{
      BoundsRow("szerokosc", Constant(WindowGeometry::kDefaultWidth), &WindowGeometry::Width,
                &WindowGeometry::SetWidth),
      BoundsRow("wysokosc", Constant(WindowGeometry::kDefaultHeight), &WindowGeometry::Height,
                &WindowGeometry::SetHeight),
      BoundsRow("x", CentredLeft, &WindowGeometry::Left, &WindowGeometry::SetLeft),
      BoundsRow("y", CentredTop, &WindowGeometry::Top, &WindowGeometry::SetTop),
      WindowStateRow(),
      // The load asks for "PoNacisnieciuEsc"; names match without regard to case.
      ReadAs("PoNacisnieciuEsc",
             Row<P>(kProgram, "PoNacisnieciuESC",
                    IntegerForm{Constant(0), -1, 2,  // -1: no item selected
                                [](const Holders& h) { return h.ustawienia->ComboBox_PoESC().ItemIndex(); },
                                [](const Holders& h, int v) { h.ustawienia->ComboBox_PoESC().SetItemIndex(v); }})),
      FlagRow<P>(kProgram, "GrajDzwiek", false, &P::CheckBox_GrajDzwiek),
      Row<P>(kProgram, "LokalizacjaDzwieku",
             SoundFileForm{[](const Holders& h) -> TextHolder& { return h.ustawienia->Edit_LokalizacjaDzwieku(); }}),

      ChoiceRow<M>(kAdresat, "plec", {{"mezczyzna", &M::Mezczyzna}, {"kobieta", &M::Kobieta}, {"grupa", &M::Grupa}}, 0,
                   0),
      Row<M>(kAdresat, "CzyZImieniem", PairForm{FlagOf(&M::Imie), FlagOf(&M::Bezimienia1)}),
      Row<M>(kAdresat, "imie",
             TextForm{kImieDomyslne, [](const Holders& h) { return h.form1->ImieCaption().Text(); },
                      [](const Holders& h, const std::string& v) { h.form1->ImieCaption().SetText(v); }}),

      FlagRow<G>(kOpcje, "RozpoczynajZdaniaWielkimiLiterami", false, &G::CheckBox_RozpZdWielkimiLit),
      FlagRow<G>(kOpcje, "CzyscPrzedWygenerowaniemZdania", false, &G::CheckBox_CzyscPrzedWygZd),
      FlagRow<G>(kOpcje, "GenerujZdaniaOdNowejLinijki", false, &G::CheckBox_GenZdOnNowejLin),
      FlagRow<G>(kOpcje, "WszystkieLiteryWielkie", false, &G::CheckBox_Efekt_WszystkeLiteryWielkie),
      After(FlagRow<G>(kOpcje, "WszystkieLiteryMale", false, &G::CheckBox_Efekt_WszystkeLiteryMale),
            KeepCaseEffectsApart),
      FlagRow<G>(kOpcje, "Fala", false, &G::CheckBox_Efekt_Fala),
      ChoiceRow<G>(kOpcje, "TypFali",
                   {{"DmDm", &G::RadioButton_Efekt_DmDm},
                    {"mDmD", &G::RadioButton_Efekt_mDmD},
                    {"Losowo", &G::RadioButton_Efekt_Losowo}},
                   0, 0),
      FlagRow<G>(kOpcje, "JezykBlogowy", false, &G::CheckBox_Efekt_JezykBlogowy),
      FlagRow<G>(kOpcje, "UsunPolskieLitery", false, &G::CheckBox_Efekt_UsunPLlitery),

      TrackBarRow(kWykrzykniki, 1, &G::TrackBar_JakCzesto_Wykrzykniki),
      // Before any load neither is selected; the file's default selects "tyle".
      ChoiceRow<G>(kWykrzykniki, "jak", {{"tyle", &G::RadioButton_Tyle}, {"losowo", &G::RadioButton_Losowo}}, 0,
                   std::nullopt, ""),
      SpinRow("tyle", 1, &G::SpinEdit_Tyle),
      SpinRow("LosowoOd", 1, &G::SpinEdit_Od),
      After(SpinRow("LosowoDo", 3, &G::SpinEdit_Do), KeepBoundsInOrder),

      TrackBarRow(kEmotki, 0, &G::TrackBar_JakCzesto_Emotki),
      Row<G>({}, "Emotki.txt", EmoticonFileStep{}),

      Row<P>(kCzcionka, "nazwa", TextForm{font.name, FontPart(&Font::name), SetFontPart(&Font::name)}),
      Row<P>(kCzcionka, "wielkosc",
             IntegerForm{Constant(font.size), INT_MIN, INT_MAX, FontPart(&Font::size), SetFontPart(&Font::size)}),
      Row<P>(kCzcionka, "kolor", ColourForm{font.colour, FontPart(&Font::colour), SetFontPart(&Font::colour)}),
      Row<P>(kCzcionka, "styl",
             IntegerForm{Constant(font.style), 0, 0xFF, FontPart(&Font::style), SetFontPart(&Font::style), true}),
      Row<P>(kTlo, "kolor",
             ColourForm{clWindow, [](const Holders& h) { return h.ustawienia->Shape_Tlo().GetColour(); },
                        [](const Holders& h, Colour v) { h.ustawienia->Shape_Tlo().SetColour(v); }}),

      FlagRow<M>(kEdycja, "AutoKopiowanie", false, &M::AutoKopiowanie),
      FlagRow<M>(kWidok, "PasekNarzedzi", true, &M::PasekNarzedzi1),
      FlagRow<M>(kWidok, "PasekStanu", true, &M::Pasekstanu1),
      FlagRow<M>(kWidok, "ZawszeNaWierzchu", false, &M::Zawszenawierzchu1),
      ChoiceRow<M>(kZapis, "kodowanie", {{"UTF-8", &M::TekstUtf8}, {"Windows-1250", &M::TekstWindows1250}}, 0, 0),
  };
  return rows;
}

}  // namespace

const std::vector<std::string>& EmotkiDomyslne() {
  // These are the emoticons that ApplyDefaults puts in the list.
  static const std::vector<std::string> emotki{":]", ":>"};
  return emotki;
}

std::optional<Phase> PhaseNamed(std::string_view faza) {
  // Names must match exactly; any other name gives nullopt.
  if (faza == "OnCreate") return Phase::OnCreate;
  if (faza == "Pozniej") return Phase::Pozniej;
  return std::nullopt;
}

const std::vector<Setting>& Schema() {
  // The table is built once, on the first call, and lives for the rest of the run.
  // HolderSnapshot's lambdas keep references to its rows, which stay valid for that reason.
  static const std::vector<Setting> table = Table();
  return table;
}

void ApplyDefaults(const Holders& h, std::string_view section) {
  for (const Setting& row : Schema()) {
    // The loop skips OnCreate rows, rows whose window is absent, and, when a section is given,
    // rows of other sections. An empty section resets every section.
    if (row.phase != Phase::Pozniej || !row.present(h) || (!section.empty() && row.section != section)) continue;
    std::visit(Overloaded{
                   [&](const IntegerForm& f) { f.set(h, f.fallback(h)); },
                   [&](const FlagForm& f) { f.flag(h).SetChecked(f.fallback); },
                   [&](const TextForm& f) { f.set(h, f.fallback); },
                   [&](const ColourForm& f) { f.set(h, f.fallback); },
                   [&](const ChoiceForm& f) {
                     // A choice with no beforeLoad value, such as "jak", is left with nothing
                     // selected.
                     if (f.beforeLoad) f.select(h, *f.beforeLoad);
                   },
                   [&](const PairForm& f) { f.off(h).SetChecked(true); },
                   [&](const SoundFileForm&) {},
                   [&](const EmoticonFileStep&) { h.opcje->ListBox_Emotki().SetItems(EmotkiDomyslne()); },
               },
               row.form);
  }
}

// The plain holders start where the windows' controls do.
void PlainMainWindowSettings::Start() {
  // The groups follow the table's choice and pair rows: the three addressees, with or without a
  // name, and the two encodings. They are made before the defaults are set.
  PlainFlag::Group({&values_.mezczyzna, &values_.kobieta, &values_.grupa});
  PlainFlag::Group({&values_.imie, &values_.bezimienia1});
  PlainFlag::Group({&values_.tekstUtf8, &values_.tekstWindows1250});
  ApplyDefaults({.form1 = this});
}

void PlainGenerationOptions::Start() {
  PlainFlag::Group({&values_.dmDm, &values_.mDmD, &values_.falaLosowo});
  PlainFlag::Group({&values_.tyle, &values_.losowo});
  ApplyDefaults({.opcje = this});
}

void PlainProgramSettings::Start() { ApplyDefaults({.ustawienia = this}); }

HolderSnapshot HolderSnapshot::Take(const Holders& h) {
  HolderSnapshot snapshot;
  for (const Setting& row : Schema()) {
    // Rows whose when test fails are also skipped here, as are the OnCreate rows.
    if (row.phase != Phase::Pozniej || !row.present(h) || (row.when && !row.when(h))) continue;
    snapshot.restore_.push_back(std::visit(
        Overloaded{
            [&](const IntegerForm& f) -> std::function<void()> {
              // Each value is taken now and h is copied into the lambda, so Restore sets the
              // values as they were when Take ran.
              return [&f, h, value = f.get(h)] { f.set(h, value); };
            },
            [&](const FlagForm& f) -> std::function<void()> {
              return [&f, h, checked = f.flag(h).Checked()] { f.flag(h).SetChecked(checked); };
            },
            [&](const TextForm& f) -> std::function<void()> { return [&f, h, text = f.get(h)] { f.set(h, text); }; },
            [&](const ColourForm& f) -> std::function<void()> {
              return [&f, h, colour = f.get(h)] { f.set(h, colour); };
            },
            [&](const ChoiceForm& f) -> std::function<void()> {
              return [&f, h, selected = f.selected(h)] {
                // A choice with nothing selected at Take time is not cleared on Restore; whatever
                // is selected by then stays selected.
                if (selected >= 0) f.select(h, selected);
              };
            },
            [&](const PairForm& f) -> std::function<void()> {
              // Only the flags that were ticked are ticked again. If neither was ticked, Restore
              // does nothing for this row.
              return [&f, h, on = f.on(h).Checked(), off = f.off(h).Checked()] {
                if (on) f.on(h).SetChecked(true);
                if (off) f.off(h).SetChecked(true);
              };
            },
            [&](const SoundFileForm& f) -> std::function<void()> {
              return [&f, h, text = f.holder(h).Text()] { f.holder(h).SetText(text); };
            },
            [&](const EmoticonFileStep&) -> std::function<void()> {
              // The whole emoticon list is copied and later put back as one list.
              return [h, items = h.opcje->ListBox_Emotki().Items()] { h.opcje->ListBox_Emotki().SetItems(items); };
            },
        },
        row.form));
  }
  return snapshot;
}

void HolderSnapshot::Restore() const {
  // Restore runs in schema order and runs no After rules; the values it puts back were already
  // settled when taken.
  for (const std::function<void()>& restore : restore_) restore();
}

}  // namespace klatwomat
