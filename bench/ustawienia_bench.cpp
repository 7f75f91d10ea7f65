// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the settings: a save runs at every click on a View or
// Edit check item, so it must stay far below what a user can notice.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "settings/ini_file.h"
#include "settings/ustawienia.h"

namespace klatwomat {
namespace {

struct Program {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("klatwomat-bench-" + std::to_string(::getpid()));
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  PlainProgramSettings ustawienia;
  PlainWindowGeometry okno;
  PlikUstawien plik{folder, form1, okno};

  Program() {
    std::filesystem::create_directories(folder);
    plik.SetOptionWindows(&opcje, &ustawienia);
    plik.WczytajUstawienia("Pozniej");
    plik.ZapiszUstawienia();
  }
  ~Program() { std::filesystem::remove_all(folder); }
};

void BM_LoadPozniej(benchmark::State& state) {
  Program program;
  for (auto _ : state) program.plik.WczytajUstawienia("Pozniej");
}
BENCHMARK(BM_LoadPozniej);

// A save that changes one value: both files are replaced and synced.
void BM_SaveChanged(benchmark::State& state) {
  Program program;
  bool on = false;
  for (auto _ : state) {
    program.form1.Pasekstanu1().SetChecked(on = !on);
    program.plik.ZapiszUstawienia();
  }
}
BENCHMARK(BM_SaveChanged)->Unit(benchmark::kMillisecond);

void BM_ParseAndWrite(benchmark::State& state) {
  Program program;
  std::ifstream in(program.plik.PlikIni(), std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (auto _ : state) {
    IniFile ini(bytes);
    ini.Write("Widok", "PasekStanu", "1");
    benchmark::DoNotOptimize(ini.Bytes());
  }
}
BENCHMARK(BM_ParseAndWrite);

}  // namespace
}  // namespace klatwomat
