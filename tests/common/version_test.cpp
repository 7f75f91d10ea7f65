// SPDX-License-Identifier: GPL-3.0-or-later
// The name, version and web address every window and the command line show
// come from project() in CMakeLists.txt; a new release changes them here too.

#include "common/version.h"

#include <gtest/gtest.h>

namespace klatwomat {
namespace {

TEST(Version, NameVersionAndAddressComeFromTheProject) {
  EXPECT_STREQ(NazwaProgramu, "Klatwomat");
  EXPECT_STREQ(WersjaProgramu, "1.4");
  EXPECT_STREQ(StronaProgramu, "https://klatwomat.pl");
  EXPECT_STREQ(ForumProgramu, "https://klatwomat.pl/forum");
}

}  // namespace
}  // namespace klatwomat
