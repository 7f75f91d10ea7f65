// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing entries and writing sentences against texts of growing size.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/random.h"
#include "generator/generator.h"
#include "generator/lista_slow.h"

namespace fs = std::filesystem;
using namespace klatwomat;

namespace {

class BenchMemo : public Memo {
 public:
  const std::string& Text() const override { return text_; }
  void Append(std::string_view piece) override { text_.append(piece); }
  std::uint64_t Rewizja() const override { return rewizja_; }
  void Set(const std::string& text) {
    text_ = text;
    ++rewizja_;
  }
  void Truncate(std::size_t size) {
    text_.resize(size);
    ++rewizja_;
  }

 private:
  std::string text_;
  std::uint64_t rewizja_ = 0;
};

class NoStatus : public StatusText {
 public:
  void SetStatusText(const std::string&) override {}
};

std::string Slowo(std::mt19937& rng) {
  static const char* const sylaby[] = {"ba",
                                       "ra",
                                       "ni",
                                       "e",
                                       "g\xB3u",
                                       "pi",
                                       "kr",
                                       "zy",
                                       "we",
                                       "no",
                                       "gi",
                                       "\xBF"
                                       "a",
                                       "bo",
                                       "\x9C"
                                       "mie",
                                       "dzi",
                                       "ca"};
  std::string s;
  for (int n = 2 + static_cast<int>(rng() % 3); n > 0; --n) s += sylaby[rng() % std::size(sylaby)];
  return s;
}

// A few hundred entries of one to three made-up words.
std::vector<std::string> Wpisy(std::mt19937& rng, int ile) {
  std::vector<std::string> wpisy;
  for (int i = 0; i < ile; ++i) {
    std::string w = Slowo(rng);
    for (int n = static_cast<int>(rng() % 3); n > 0; --n) w += " " + Slowo(rng);
    wpisy.push_back(w);
  }
  return wpisy;
}

void Save(const fs::path& plik, const std::vector<std::string>& wpisy) {
  fs::create_directories(plik.parent_path());
  std::ofstream out(plik, std::ios::binary);
  for (const auto& w : wpisy) out << w << "\r\n";
}

struct Fixture {
  fs::path dir = fs::temp_directory_path() / "klatwomat_generator_bench";
  std::vector<std::string> lista;  // the list drawn from in the single-draw benchmarks
  fs::path katalogZdan;            // the folder that holds the Texty used for sentences
  Fixture() {
    std::mt19937 rng(1);
    fs::remove_all(dir);
    lista = Wpisy(rng, 300);
    Save(dir / "Texty" / "Meskie" / "Rzeczownik_wolacz.txt", lista);
    const fs::path dane = KLATWOMAT_DATA_DIR;
    if (fs::exists(dane / "Texty" / "Neutrealne")) {
      katalogZdan = dane;
    } else {
      katalogZdan = dir / "zdania";
      for (std::string_view k : kKategorie)
        Save(katalogZdan / "Texty" / "Neutrealne" / (std::string(k) + ".txt"), Wpisy(rng, 300));
    }
  }
  ~Fixture() { fs::remove_all(dir); }
};

Fixture& F() {
  static Fixture f;
  return f;
}

// A text of the list's own entries, so most draws meet entries it holds.
std::string TekstZListy(std::size_t rozmiar) {
  std::mt19937 rng(2);
  std::string t;
  while (t.size() < rozmiar) t += F().lista[rng() % F().lista.size()] + " ";
  t.resize(rozmiar);
  return t;
}

// Text without the list's entries, with all of them at its very end: each
// search for an entry the text holds runs through nearly the whole text.
std::string TekstObcy(std::size_t rozmiar) {
  std::string t;
  while (t.size() < rozmiar) t += "Lorem ipsum dolor sit amet, consectetur adipiscing elit. ";
  t.resize(rozmiar);
  for (const auto& w : F().lista) t += w + " ";
  return t;
}

std::string TekstZdan(std::size_t rozmiar) {
  BenchMemo memo;
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  NoStatus status;
  Generator gen(memo, form1, opcje, status, F().katalogZdan);
  SeedRandom(3);
  while (memo.Text().size() < rozmiar) gen.GenerujZdanie();
  return memo.Text();
}

// arg: 0 = 1 KB of entries, 1 = 1 MB of entries, 2 = 1 MB of other text with
// every entry at its end.
std::string TekstDlaLosowania(int rodzaj) {
  if (rodzaj == 0) return TekstZListy(1 << 10);
  if (rodzaj == 1) return TekstZListy(1 << 20);
  return TekstObcy(1 << 20);
}

void BM_LosujSlowo(benchmark::State& state) {
  BenchMemo memo;
  memo.Set(TekstDlaLosowania(static_cast<int>(state.range(0))));
  const std::size_t rozmiar = memo.Text().size();
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  NoStatus status;
  Generator gen(memo, form1, opcje, status, F().dir);
  SeedRandom(4);
  for (auto _ : state) {
    gen.LosujSlowo("Rzeczownik_wolacz");
    memo.Truncate(rozmiar);
  }
}
BENCHMARK(BM_LosujSlowo)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PrzygotujSlowo(benchmark::State& state) {
  BenchMemo memo;
  memo.Set(TekstZListy(1 << 20));
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  opcje.CheckBox_RozpZdWielkimiLit().SetChecked(true);
  NoStatus status;
  Generator gen(memo, form1, opcje, status, F().dir);
  for (auto _ : state) benchmark::DoNotOptimize(gen.PrzygotujSlowo(" wyglądasz "));
}
BENCHMARK(BM_PrzygotujSlowo);

// arg: 0 = empty text, 1 = after 1 MB of sentences, 2 = after 1 MB of other
// text.
void BM_200Zdan(benchmark::State& state) {
  BenchMemo memo;
  const int rodzaj = static_cast<int>(state.range(0));
  if (rodzaj == 1) memo.Set(TekstZdan(1 << 20));
  if (rodzaj == 2) memo.Set(TekstObcy(1 << 20));
  const std::size_t rozmiar = memo.Text().size();
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  NoStatus status;
  Generator gen(memo, form1, opcje, status, F().katalogZdan);
  SeedRandom(5);
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) gen.GenerujZdanie();
    memo.Truncate(rozmiar);
  }
}
BENCHMARK(BM_200Zdan)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One draw of each category in turn at the end of a text that keeps growing,
// after 0, 100 KB or 1 MB of sentences: the cost of a draw must not depend on
// the text before it. The first draw of each list after the text was set
// (a search of the whole text, once) is left out.
void BM_LosujNaKoncu(benchmark::State& state) {
  BenchMemo memo;
  memo.Set(state.range(0) == 0 ? std::string() : TekstZdan(static_cast<std::size_t>(state.range(0))));
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  NoStatus status;
  Generator gen(memo, form1, opcje, status, F().katalogZdan);
  SeedRandom(6);
  for (int i = 0; i < 4; ++i)
    for (std::string_view k : kKategorie) gen.LosujSlowo(k);
  const std::size_t przed = memo.Text().size();
  std::size_t k = 0;
  for (auto _ : state) {
    gen.LosujSlowo(kKategorie[k]);
    if (++k == std::size(kKategorie)) k = 0;
  }
  state.counters["KB_before"] = static_cast<double>(przed) / 1024;
  state.counters["KB_after"] = static_cast<double>(memo.Text().size()) / 1024;
}
BENCHMARK(BM_LosujNaKoncu)->Arg(0)->Arg(100 << 10)->Arg(1 << 20)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// One draw from a list of 100 MB.
void BM_OgromnaLista(benchmark::State& state) {
  const fs::path plik = F().dir / "ogromna" / "Texty" / "Meskie" / "Masz.txt";
  {
    fs::create_directories(plik.parent_path());
    std::ofstream out(plik, std::ios::binary);
    std::string blok;
    for (const auto& w : F().lista) blok += w + "\r\n";
    for (std::size_t zapisane = 0; zapisane < (100u << 20); zapisane += blok.size()) out << blok;
  }
  BenchMemo memo;
  memo.Set(TekstZListy(1 << 20));
  const std::size_t rozmiar = memo.Text().size();
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  NoStatus status;
  Generator gen(memo, form1, opcje, status, F().dir / "ogromna");
  for (auto _ : state) {
    gen.LosujSlowo("Masz");
    memo.Truncate(rozmiar);
  }
  fs::remove(plik);
}
BENCHMARK(BM_OgromnaLista)->Iterations(3)->Unit(benchmark::kMillisecond);

// The substring search alone, for an entry the 1 MB text does not hold.
void BM_Szukaj(benchmark::State& state) {
  const std::string tekst = TekstZListy(1 << 20);
  const std::string wpis =
      "gi\xBF"
      "abo kry";
  const int metoda = static_cast<int>(state.range(0));
  for (auto _ : state) {
    bool jest = false;
    if (metoda == 0) jest = tekst.find(wpis) != std::string::npos;
    if (metoda == 1) {
      jest = std::search(tekst.begin(), tekst.end(), std::boyer_moore_horspool_searcher(wpis.begin(), wpis.end())) !=
             tekst.end();
    }
    if (metoda == 2) jest = memmem(tekst.data(), tekst.size(), wpis.data(), wpis.size()) != nullptr;
    benchmark::DoNotOptimize(jest);
  }
}
BENCHMARK(BM_Szukaj)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
