// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/random.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace klatwomat {
namespace {

// The 64-bit Mersenne Twister, value for value std::mt19937_64 (the same
// seeding, the same stream), made a block at a time: the 312 words of state
// are renewed and tempered together, in loops the compiler runs on vector
// registers, and each draw takes the next word of the block.
class MersenneTwister64 {
 public:
  static constexpr std::uint64_t kMax = ~std::uint64_t{0};

  explicit MersenneTwister64(std::uint64_t seed) { Seed(seed); }

  void Seed(std::uint64_t seed) {
    stan_[0] = seed;
    for (std::size_t i = 1; i < kN; ++i) stan_[i] = 6364136223846793005ULL * (stan_[i - 1] ^ (stan_[i - 1] >> 62)) + i;
    nastepny_ = kN;
  }

  std::uint64_t operator()() {
    if (nastepny_ == kN) Odnow();
    return blok_[nastepny_++];
  }

  // Passes over `ile` draws of values below `limit`, redrawing the others
  // as the draws would.
  void Pomin(std::uint64_t limit, int ile) {
    while (ile > 0) {
      if (nastepny_ == kN) Odnow();
      const std::uint64_t* w = blok_ + nastepny_;
      const std::size_t dostepne = kN - nastepny_;
      std::size_t i = 0;
      for (; i < dostepne && ile > 0; ++i) ile -= w[i] < limit;
      nastepny_ += i;
    }
  }

 private:
  static constexpr std::size_t kN = 312, kM = 156;
  static constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
  static constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31, kLower = ~kUpper;

  static std::uint64_t Skret(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    const std::uint64_t y = (a & kUpper) | (b & kLower);
    return c ^ (y >> 1) ^ ((0 - (y & 1)) & kMatrix);
  }

  void Odnow() {
    for (std::size_t i = 0; i < kN - kM; ++i) stan_[i] = Skret(stan_[i], stan_[i + 1], stan_[i + kM]);
    for (std::size_t i = kN - kM; i < kN - 1; ++i) stan_[i] = Skret(stan_[i], stan_[i + 1], stan_[i + kM - kN]);
    stan_[kN - 1] = Skret(stan_[kN - 1], stan_[0], stan_[kM - 1]);
    for (std::size_t i = 0; i < kN; ++i) {
      std::uint64_t z = stan_[i];
      z ^= (z >> 29) & 0x5555555555555555ULL;
      z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
      z ^= (z << 37) & 0xFFF7EEE000000000ULL;
      z ^= z >> 43;
      blok_[i] = z;
    }
    nastepny_ = 0;
  }

  std::uint64_t stan_[kN];
  std::uint64_t blok_[kN];
  std::size_t nastepny_ = kN;
};

class ClockSeededSource final : public RandomSource {
 public:
  ClockSeededSource()
      : engine_(static_cast<unsigned long long>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {
  }
  void Seed(unsigned long long seed) { engine_.Seed(seed); }
  int Next(int n) override {
    // Rejection sampling: no modulo bias, and the same stream on every platform.
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = Limit(range);
    std::uint64_t value;
    do value = engine_();
    while (value >= limit);
    return static_cast<int>(value % range);
  }
  void Skip(int n, int count) { engine_.Pomin(Limit(static_cast<std::uint64_t>(n)), count); }

 private:
  // The values at and above it are redrawn. Kept for the last range asked:
  // a division costs more than the draw.
  std::uint64_t Limit(std::uint64_t range) {
    if (range != range_) {
      range_ = range;
      limit_ = MersenneTwister64::kMax - MersenneTwister64::kMax % range;
    }
    return limit_;
  }

  MersenneTwister64 engine_;
  std::uint64_t range_ = 0;
  std::uint64_t limit_ = 0;
};

ClockSeededSource& ProgramSource() {
  static ClockSeededSource source;
  return source;
}

RandomSource* installed = nullptr;

}  // namespace

int Random(int n) {
  if (n <= 0) return 0;
  if (installed) return installed->Next(n);
  return ProgramSource().Next(n);
}

void RandomPomin(int n, int ile) {
  if (n <= 0) return;
  if (installed) {
    for (int i = 0; i < ile; ++i) installed->Next(n);
    return;
  }
  ProgramSource().Skip(n, ile);
}

void SeedRandom(unsigned long long seed) { ProgramSource().Seed(seed); }

ScopedRandomSource::ScopedRandomSource(RandomSource& source) : previous_(installed) { installed = &source; }

ScopedRandomSource::~ScopedRandomSource() { installed = previous_; }

}  // namespace klatwomat
