// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace klatwomat {
namespace {

// What Random(n) has always drawn: rejection sampling on std::mt19937_64.
class Wzorzec {
 public:
  explicit Wzorzec(std::uint64_t ziarno) : engine_(ziarno) {}
  int Random(int n) {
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

constexpr int kZakresy[] = {1, 2, 3, 7, 9, 100, 1 << 20, 2147483647};

// A seed gives the text it always gave: the same draws, well past the first
// block of the generator's state.
TEST(Random, ASeedGivesTheDrawsItAlwaysGave) {
  for (const std::uint64_t ziarno : {0ULL, 1ULL, 5489ULL, 20261217ULL, ~0ULL}) {
    SCOPED_TRACE(ziarno);
    SeedRandom(ziarno);
    Wzorzec wzorzec(ziarno);
    for (int i = 0; i < 5000; ++i) {
      const int n = kZakresy[static_cast<std::size_t>(i) % std::size(kZakresy)];
      ASSERT_EQ(Random(n), wzorzec.Random(n)) << "draw " << i << " of Random(" << n << ")";
    }
  }
}

// Passing over draws leaves the program's generator where the draws
// themselves would have: what follows is the same, for any range, across the
// ends of the generator's blocks.
TEST(Random, PassingOverDrawsLeavesTheSameStream) {
  for (const int n : kZakresy) {
    for (const int ile : {0, 1, 200, 311, 312, 313, 1000}) {
      SCOPED_TRACE(::testing::Message() << "Random(" << n << ") x " << ile);
      SeedRandom(20261217);
      Random(3);
      RandomPomin(n, ile);
      std::vector<int> pominiete;
      for (int i = 0; i < 50; ++i) pominiete.push_back(Random(i % 2 ? n : 9));
      Wzorzec wzorzec(20261217);
      wzorzec.Random(3);
      for (int i = 0; i < ile; ++i) wzorzec.Random(n);
      std::vector<int> wylosowane;
      for (int i = 0; i < 50; ++i) wylosowane.push_back(wzorzec.Random(i % 2 ? n : 9));
      EXPECT_EQ(pominiete, wylosowane);
    }
  }
}

}  // namespace
}  // namespace klatwomat
