// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A generator over a plain text, with word lists written into a temporary
// program folder. Test texts are UTF-8 and converted to Windows-1250.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "generator/generator.h"
#include "tests/support/files.h"
#include "tests/support/scripted_random.h"

namespace klatwomat {

inline std::string W(std::string_view utf8) { return Utf8ToCp1250(utf8); }

class RecordingStatus : public StatusText {
 public:
  void SetStatusText(const std::string& text) override { last = text; }
  std::string last;
};

// The generator's loops redraw until they get what they want, so a draw the
// script did not expect ends the call under test.
class Skrypt : public ScriptedRandom {
 public:
  Skrypt(std::initializer_list<std::pair<int, int>> draws = {}) : ScriptedRandom(draws, kStop) {}
};

// Draws written compactly: "9:0" is Random(9) returning 0, "3*9:0" three such
// draws, "w" a draw from a
// one-entry list, "W" a draw from a one-entry list whose entry the text
// already holds (200 rejected tries, accepted on the 201st).
inline void Script(Skrypt& random, const std::string& draws) {
  std::istringstream in(draws);
  std::string token;
  while (in >> token) {
    if (token == "w") {
      random.Add(1, 0);
    } else if (token == "W") {
      for (int i = 0; i < 201; ++i) random.Add(1, 0);
    } else {
      const auto star = token.find('*');
      const int times = star == std::string::npos ? 1 : std::stoi(token.substr(0, star));
      token = token.substr(star == std::string::npos ? 0 : star + 1);
      const auto colon = token.find(':');
      for (int i = 0; i < times; ++i) {
        random.Add(std::stoi(token.substr(0, colon)), std::stoi(token.substr(colon + 1)));
      }
    }
  }
}

class GeneratorTest : public ::testing::Test {
 protected:
  GeneratorTest() {
    std::filesystem::create_directories(dir_ / "Texty");
    opcje.TrackBar_JakCzesto_Wykrzykniki().SetPosition(0);
    opcje.TrackBar_JakCzesto_Emotki().SetPosition(0);
  }

  std::filesystem::path Plik(const std::string& folder, const std::string& kategoria) const {
    return dir_ / "Texty" / folder / (kategoria + ".txt");
  }

  // Writes the raw bytes as the list file.
  void ListaBajty(const std::string& folder, const std::string& kategoria, const std::string& bajty) {
    testing::WriteBytes(Plik(folder, kategoria), bajty);
  }

  // Writes the UTF-8 entries as a Windows-1250 list with CR LF line ends.
  void Lista(const std::string& folder, const std::string& kategoria, const std::vector<std::string>& wpisy) {
    std::string bajty;
    for (const auto& wpis : wpisy) bajty += W(wpis) + "\r\n";
    ListaBajty(folder, kategoria, bajty);
  }

  void Adresat(klatwomat::Adresat adresat) {
    form1.Mezczyzna().SetChecked(adresat == Adresat::Mezczyzna);
    form1.Kobieta().SetChecked(adresat == Adresat::Kobieta);
    form1.Grupa().SetChecked(adresat == Adresat::Grupa);
  }

  std::string Tekst() const { return Cp1250ToUtf8(memo.Text()); }

  testing::TempFolder katalog_{"klatwomat-generator"};
  std::filesystem::path dir_ = katalog_.Path();
  PlainMemo memo;
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  RecordingStatus status;
  Generator gen{memo, form1, opcje, status, dir_};
};

}  // namespace klatwomat
