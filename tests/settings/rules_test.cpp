// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/rules.h"

#include <gtest/gtest.h>

namespace klatwomat {
namespace {

// changed is the box the user just ticked or unticked, or nullopt when the stored ticks are being
// settled without a click.
struct CaseEffectsCase {
  const char* name;
  CaseEffects before;
  std::optional<CaseEffect> changed;
  CaseEffects after;
};

// Lets gtest print a case by its name.
void PrintTo(const CaseEffectsCase& c, std::ostream* os) { *os << c.name; }

class CaseEffectRule : public ::testing::TestWithParam<CaseEffectsCase> {};

// The upper and lower boxes are never both ticked: ticking one unticks the other, unticking leaves
// the other alone, and if both are found ticked with nothing changed, neither stays.
TEST_P(CaseEffectRule, KeepsTheTwoApart) {
  EXPECT_EQ(SettleCaseEffects(GetParam().before, GetParam().changed), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaseEffectRule,
    ::testing::Values(CaseEffectsCase{"TickingUpperUnticksLower", {true, true}, CaseEffect::Wielkie, {true, false}},
                      CaseEffectsCase{"TickingLowerUnticksUpper", {true, true}, CaseEffect::Male, {false, true}},
                      CaseEffectsCase{"UntickingLeavesTheOther", {false, true}, CaseEffect::Wielkie, {false, true}},
                      CaseEffectsCase{"BothFoundTickedNeitherStays", {true, true}, std::nullopt, {false, false}},
                      CaseEffectsCase{"OneAloneStays", {true, false}, std::nullopt, {true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each call returns nullopt when lowest < highest and a moved value otherwise; lowest cannot go
// below 1 and highest cannot go above 1000, so SettleBounds(1, 1) raises highest to 2 instead.
TEST(BoundsRule, EachSideMovesOnlyWhenOutOfOrder) {
  EXPECT_EQ(LoweredLowest(4, 9), std::nullopt);
  EXPECT_EQ(LoweredLowest(9, 4), 3);
  EXPECT_EQ(LoweredLowest(1, 1), 1);  // cannot go below the range
  EXPECT_EQ(RaisedHighest(4, 9), std::nullopt);
  EXPECT_EQ(RaisedHighest(9, 4), 10);
  EXPECT_EQ(RaisedHighest(1000, 1000), 1000);  // cannot go above the range
  EXPECT_EQ(SettleBounds(9, 4), (ExclamationBounds{3, 4}));
  EXPECT_EQ(SettleBounds(1, 1), (ExclamationBounds{1, 2}));
}

}  // namespace
}  // namespace klatwomat
