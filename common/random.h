// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one random generator. Random(n) is a uniform integer 0..n-1.
// Tests install a source of their own to script every draw.

namespace klatwomat {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Called only with n >= 1.
  virtual int Next(int n) = 0;
};

// A uniform draw from the installed source. For n <= 0 it draws nothing and
// returns 0.
int Random(int n);

// The same as `ile` calls of Random(n) whose results are not needed, at a
// fraction of the cost with the program's own generator.
void RandomPomin(int n, int ile);

// Seeds the program's own generator afresh (for reproducible runs).
void SeedRandom(unsigned long long seed);

// Installs a source for the lifetime of the guard. Without one, draws come
// from the program's own generator, seeded once from the clock at first use.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(RandomSource& source);
  ~ScopedRandomSource();
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

 private:
  RandomSource* previous_;
};

}  // namespace klatwomat
