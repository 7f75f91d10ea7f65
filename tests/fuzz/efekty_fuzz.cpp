// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the text effects: any bytes in, and what comes out keeps
// the rules every effect promises. (Lengths may change: a character without
// a Windows-1250 form travels as an escape whose capital may be longer.)

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/random.h"
#include "effects/efekty.h"

namespace {

using namespace klatwomat;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const std::string upper = EfektWielkoscLiter(text, kWszystkieNaWielkie);
  const std::string lower = EfektWielkoscLiter(text, kWszystkieNaMale);
  Check(EfektWielkoscLiter(upper, kWszystkieNaWielkie) == upper);
  Check(EfektWielkoscLiter(lower, kWszystkieNaMale) == lower);
  Check(EfektWielkoscLiter(text, "inna nazwa") == text);

  EfektFala(text, kFalaDmDm);
  EfektFala(text, kFalaMdMd);
  SeedRandom(size);
  EfektFala(text, kFalaLosowo);

  EfektPierwszeNaWielkie(text);

  const std::string plain = EfektUsunPLlitery(text);
  Check(EfektUsunPLlitery(plain) == plain);

  EfektJezykBlogowy(text);
  return 0;
}
