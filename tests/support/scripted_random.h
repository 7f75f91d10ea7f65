// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random source that returns scripted values and fails the test on any draw
// it did not expect: the order and the range of every draw are checked. With
// kStop it also ends the call under test at such a draw: a loop that redraws
// until it gets a different value would otherwise spin on the fallback value
// for ever.

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <utility>

#include "common/random.h"

namespace klatwomat {

class ScriptedRandom : public RandomSource {
 public:
  enum Unexpected { kFail, kStop };
  // Each pair: the n that Random(n) must be called with, and the value to return.
  explicit ScriptedRandom(std::initializer_list<std::pair<int, int>> draws = {}, Unexpected unexpected = kFail)
      : draws_(draws), unexpected_(unexpected) {}

  void Add(int n, int value) { draws_.emplace_back(n, value); }

  int Next(int n) override {
    ++made_;
    if (draws_.empty()) {
      ADD_FAILURE() << "unexpected draw #" << made_ << ": Random(" << n << ")";
      if (unexpected_ == kStop) throw std::logic_error("unexpected draw");
      return 0;
    }
    auto [expected, value] = draws_.front();
    draws_.pop_front();
    EXPECT_EQ(n, expected) << "draw #" << made_ << " has the wrong range";
    return value;
  }

  void ExpectDone() const { EXPECT_TRUE(draws_.empty()) << draws_.size() << " scripted draws were not made"; }
  int Made() const { return made_; }

 private:
  std::deque<std::pair<int, int>> draws_;
  Unexpected unexpected_;
  int made_ = 0;
};

}  // namespace klatwomat
