// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program folder of its own, the plain holders of the three windows and a
// window geometry, wired to a PlikUstawien.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/ustawienia.h"
#include "tests/support/files.h"

namespace klatwomat::testing {

// Tests set the fields directly.
struct FakeGeometry : PlainWindowGeometry {
  FakeGeometry() { width = 100, height = 50; }
};

// The holders of one run of the program.
struct Windows {
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  PlainProgramSettings ustawienia;
  FakeGeometry okno;
};

class SettingsFolder : public ::testing::Test {
 protected:
  PlikUstawien Plik(Windows& w) {
    PlikUstawien plik(folder_, w.form1, w.okno);
    plik.SetOptionWindows(&w.opcje, &w.ustawienia);
    return plik;
  }
  std::filesystem::path Ini() const { return folder_ / "Ustawienia.ini"; }
  std::filesystem::path Emotki() const { return folder_ / "Emotki.txt"; }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  TempFolder temp_{"klatwomat-settings"};
  const std::filesystem::path& folder_ = temp_.Path();
};

}  // namespace klatwomat::testing
