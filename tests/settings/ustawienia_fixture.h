#pragma once
// A program folder of its own, the plain holders of the three windows and a
// window geometry, wired to a PlikUstawien.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "settings/ustawienia.h"

namespace klatwomat::testing {

// Tests set the fields directly.
struct FakeGeometry : PlainWindowGeometry {
  FakeGeometry() { width = 100, height = 50; }
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The holders of one run of the program.
struct Windows {
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  PlainProgramSettings ustawienia;
  FakeGeometry okno;
};

class SettingsFolder : public ::testing::Test {
 protected:
  SettingsFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "klatwomat-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    folder_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~SettingsFolder() override {
    std::error_code error;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(folder_, error);
  }

  PlikUstawien Plik(Windows& w) {
    PlikUstawien plik(folder_, w.form1, w.okno);
    plik.SetOptionWindows(&w.opcje, &w.ustawienia);
    return plik;
  }
  std::filesystem::path Ini() const { return folder_ / "Ustawienia.ini"; }
  std::filesystem::path Emotki() const { return folder_ / "Emotki.txt"; }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace klatwomat::testing
