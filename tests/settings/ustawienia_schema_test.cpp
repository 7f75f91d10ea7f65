// SPDX-License-Identifier: GPL-3.0-or-later
// One row of the settings table at a time: a value away from its default is
// saved and loaded by a fresh run, and a missing key gives the default.

#include <gtest/gtest.h>

#include <cctype>

#include "settings/emotki.h"
#include "settings/ini_file.h"
#include "settings/schema.h"
#include "settings/ustawienia.h"
#include "settings/value_forms.h"
#include "tests/settings/ustawienia_fixture.h"

namespace klatwomat {
namespace {

using testing::ReadBytes;
using testing::SettingsFolder;
using testing::Windows;
using testing::WriteBytes;

Holders Of(Windows& w) { return {&w.form1, &w.okno, &w.opcje, &w.ustawienia}; }

bool IsEmoticonStep(const Setting& row) { return std::holds_alternative<EmoticonFileStep>(row.form); }

// What the row's holder holds, as the file holds it (the emoticon step: the
// bytes of "Emotki.txt"); "" when nothing is selected.
std::string Held(const Setting& row, const Holders& h) {
  return std::visit(Overloaded{
                        [&](const IntegerForm& f) { return std::to_string(f.get(h)); },
                        [&](const FlagForm& f) { return std::string(f.flag(h).Checked() ? "1" : "0"); },
                        [&](const TextForm& f) { return f.get(h); },
                        [&](const ColourForm& f) { return ColourText(f.get(h)); },
                        [&](const ChoiceForm& f) {
                          int i = f.selected(h);
                          return i < 0 ? std::string() : std::string(f.values[i]);
                        },
                        [&](const PairForm& f) {
                          return std::string(f.on(h).Checked() ? "1" : f.off(h).Checked() ? "0" : "");
                        },
                        [&](const SoundFileForm& f) { return f.holder(h).Text(); },
                        [&](const EmoticonFileStep&) { return FormatEmotki(h.opcje->ListBox_Emotki().Items()); },
                    },
                    row.form);
}

// What the row holds after a load without its key, in a folder without
// "sound.wav" and without "Emotki.txt", starting from fresh holders.
std::string Default(const Setting& row, const Holders& h) {
  return std::visit(Overloaded{
                        [&](const IntegerForm& f) { return std::to_string(f.fallback(h)); },
                        [&](const FlagForm& f) { return std::string(f.fallback ? "1" : "0"); },
                        [&](const TextForm& f) { return f.fallback; },
                        [&](const ColourForm& f) { return ColourText(f.fallback); },
                        [&](const ChoiceForm& f) { return std::string(f.values[f.fallback]); },
                        [&](const PairForm&) { return std::string("0"); },
                        [&](const SoundFileForm&) { return std::string(); },
                        [&](const EmoticonFileStep&) { return FormatEmotki(EmotkiDomyslne()); },
                    },
                    row.form);
}

// Puts a value other than the default into the row's holder.
void SetOther(const Setting& row, const Holders& h, const std::filesystem::path& folder) {
  std::visit(Overloaded{
                 [&](const IntegerForm& f) {
                   int fallback = f.fallback(h);
                   f.set(h, fallback < f.max ? fallback + 1 : fallback - 1);
                 },
                 [&](const FlagForm& f) { f.flag(h).SetChecked(!f.fallback); },
                 [&](const TextForm& f) { f.set(h, f.fallback + " \"inny\" \xB3"); },
                 [&](const ColourForm& f) { f.set(h, f.fallback == 0x0080FF00 ? 0xFF : 0x0080FF00); },
                 [&](const ChoiceForm& f) { f.select(h, (f.fallback + 1) % static_cast<int>(f.values.size())); },
                 [&](const PairForm& f) { f.on(h).SetChecked(true); },
                 [&](const SoundFileForm& f) {
                   WriteBytes(folder / "inny.wav", "RIFF");
                   f.holder(h).SetText((folder / "inny.wav").string());
                 },
                 [&](const EmoticonFileStep&) {
                   h.opcje->ListBox_Emotki().SetItems({"", " :D ", "\xB9"});
                 },
             },
             row.form);
}

class EveryRow : public SettingsFolder, public ::testing::WithParamInterface<std::size_t> {
 protected:
  const Setting& Row() const { return Schema()[GetParam()]; }
  void LoadBothPhases(Windows& w) {
    PlikUstawien plik = Plik(w);
    EXPECT_TRUE(plik.WczytajUstawienia("OnCreate").empty());
    EXPECT_TRUE(plik.WczytajUstawienia("Pozniej").empty());
  }
};

// The rows that are keys of the settings file (not the emoticon file's step).
class EveryKey : public EveryRow {};
// The rows an option window or the main window's menu holds (not the main
// window's geometry, read while it is created).
class EveryWindowRow : public EveryRow {};

template <class Keep>
std::vector<std::size_t> RowsWhere(Keep keep) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < Schema().size(); ++i)
    if (keep(Schema()[i])) rows.push_back(i);
  return rows;
}

TEST_P(EveryRow, SavedValueComesBack) {
  Windows a;
  SetOther(Row(), Of(a), Folder());
  const std::string value = Held(Row(), Of(a));
  Plik(a).ZapiszUstawienia();
  if (IsEmoticonStep(Row()))
    EXPECT_EQ(ReadBytes(Emotki()), value);
  else
    EXPECT_EQ(IniFile(ReadBytes(Ini())).Read(Row().section, Row().key), value);

  Windows b;
  LoadBothPhases(b);
  EXPECT_EQ(Held(Row(), Of(b)), value);
  EXPECT_NE(Held(Row(), Of(b)), Default(Row(), Of(b)));
}

// Every holder starts away from its default (the name choice excepted: a
// missing key keeps it), and nothing is in the folder.
TEST_P(EveryRow, MissingKeyGivesTheDefault) {
  Windows w;
  for (const Setting& row : Schema())
    if (!std::holds_alternative<PairForm>(row.form)) SetOther(row, Of(w), Folder());
  std::filesystem::remove(Folder() / "inny.wav");
  LoadBothPhases(w);
  EXPECT_EQ(Held(Row(), Of(w)), Default(Row(), Of(w)));
}

// The key as the load asks for it, in other letter case, finds the value the
// save wrote.
TEST_P(EveryKey, KeyIsReadWithoutRegardToCase) {
  Windows a;
  SetOther(Row(), Of(a), Folder());
  Plik(a).ZapiszUstawienia();
  std::string upper(Row().KeyToRead());
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(IniFile(ReadBytes(Ini())).Read(Row().section, upper), Held(Row(), Of(a)));
}

// What an option window takes when it opens puts back its own settings and
// leaves every other window's as they are now.
TEST_P(EveryWindowRow, SnapshotPutsBackOnlyItsOwnWindow) {
  for (const bool ofOptions : {true, false}) {
    Windows w;
    LoadBothPhases(w);
    const Holders window = ofOptions ? Holders{.opcje = &w.opcje} : Holders{.ustawienia = &w.ustawienia};
    const std::string atOpening = Held(Row(), Of(w));
    const HolderSnapshot snapshot = HolderSnapshot::Take(window);
    SetOther(Row(), Of(w), Folder());
    const std::string changed = Held(Row(), Of(w));
    ASSERT_NE(changed, atOpening);
    snapshot.Restore();
    EXPECT_EQ(Held(Row(), Of(w)), Row().present(window) ? atOpening : changed) << (ofOptions ? "opcje" : "ustawienia");
  }
}

std::string RowName(const ::testing::TestParamInfo<std::size_t>& info) {
  const Setting& row = Schema()[info.param];
  std::string name = std::to_string(info.param) + "_";
  for (char c : std::string(row.section) + "_" + std::string(row.key))
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') name += c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Schema, EveryRow, ::testing::Range<std::size_t>(0, Schema().size()), RowName);
INSTANTIATE_TEST_SUITE_P(Schema, EveryKey,
                         ::testing::ValuesIn(RowsWhere([](const Setting& row) { return !IsEmoticonStep(row); })),
                         RowName);
INSTANTIATE_TEST_SUITE_P(Schema, EveryWindowRow,
                         ::testing::ValuesIn(RowsWhere([](const Setting& row) { return row.phase == Phase::Pozniej; })),
                         RowName);

// No two rows name the same key.
TEST(SchemaTable, KeysAreUniqueInTheirSection) {
  for (std::size_t i = 0; i < Schema().size(); ++i)
    for (std::size_t j = i + 1; j < Schema().size(); ++j)
      EXPECT_FALSE(SameAsciiName(Schema()[i].section, Schema()[j].section) &&
                   SameAsciiName(Schema()[i].key, Schema()[j].key))
          << Schema()[i].key;
}

}  // namespace
}  // namespace klatwomat
