// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped word lists serve every sentence and wish for every addressee.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/codepage.h"
#include "common/random.h"
#include "generator/generator.h"

namespace klatwomat {
namespace {

class NoStatus : public StatusText {
 public:
  void SetStatusText(const std::string&) override {}
};

class ShippedLists : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLists, GenerateWithoutAnError) {
  SeedRandom(20261217);
  PlainMainWindowSettings form1;
  PlainGenerationOptions opcje;
  opcje.TrackBar_JakCzesto_Emotki().SetPosition(3);
  Flag* adresat[] = {&form1.Mezczyzna(), &form1.Kobieta(), &form1.Grupa()};
  adresat[GetParam()]->SetChecked(true);
  PlainMemo memo;
  NoStatus status;
  Generator generator(memo, form1, opcje, status, KLATWOMAT_DATA_DIR);
  // Runs of 200, each into a fresh text, as F12 with clearing first does.
  for (int run = 0; run < 50; ++run) {
    memo.SetText({});
    for (int i = 0; i < 200; ++i) ASSERT_NO_THROW(generator.GenerujZdanie()) << Cp1250ToUtf8(memo.Text());
  }
  for (int i = 0; i < 1000; ++i) {
    memo.SetText({});
    ASSERT_NO_THROW(generator.GenerujZyczenia());
    ASSERT_EQ(memo.Text().find("  "), std::string::npos) << Cp1250ToUtf8(memo.Text());
  }
}

std::string AddresseeName(const ::testing::TestParamInfo<int>& info) {
  constexpr const char* kNames[] = {"Mezczyzna", "Kobieta", "Grupa"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryAddressee, ShippedLists, ::testing::Values(0, 1, 2), AddresseeName);

}  // namespace
}  // namespace klatwomat
