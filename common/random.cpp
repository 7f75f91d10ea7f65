#include "common/random.h"

#include <chrono>
#include <random>

namespace klatwomat {
namespace {

class ClockSeededSource : public RandomSource {
 public:
  ClockSeededSource()
      : engine_(static_cast<unsigned long long>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {
  }
  void Seed(unsigned long long seed) { engine_.seed(seed); }
  int Next(int n) override {
    // Rejection sampling: no modulo bias, and the same stream on every platform.
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = engine_.max() - engine_.max() % range;
    std::uint64_t value;
    do value = engine_();
    while (value >= limit);
    return static_cast<int>(value % range);
  }

 private:
  std::mt19937_64 engine_;
};

ClockSeededSource& ProgramSource() {
  static ClockSeededSource source;
  return source;
}

RandomSource* installed = nullptr;

}  // namespace

int Random(int n) {
  if (n <= 0) return 0;
  return (installed ? *installed : static_cast<RandomSource&>(ProgramSource())).Next(n);
}

void SeedRandom(unsigned long long seed) { ProgramSource().Seed(seed); }

ScopedRandomSource::ScopedRandomSource(RandomSource& source) : previous_(installed) { installed = &source; }

ScopedRandomSource::~ScopedRandomSource() { installed = previous_; }

}  // namespace klatwomat
