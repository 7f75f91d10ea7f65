// Fuzz target for the text effects: any bytes in, and what comes out keeps
// the rules every effect promises.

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
  Check(upper.size() == text.size() && lower.size() == text.size());
  Check(EfektWielkoscLiter(upper, kWszystkieNaWielkie) == upper);
  Check(EfektWielkoscLiter(lower, kWszystkieNaMale) == lower);
  Check(EfektWielkoscLiter(upper, kWszystkieNaMale) == EfektWielkoscLiter(lower, kWszystkieNaMale));
  Check(EfektWielkoscLiter(text, "inna nazwa") == text);

  const std::string dmdm = EfektFala(text, kFalaDmDm), mdmd = EfektFala(text, kFalaMdMd);
  Check(dmdm.size() == text.size() && mdmd.size() == text.size());
  Check(EfektWielkoscLiter(dmdm, kWszystkieNaMale) == lower);
  Check(EfektWielkoscLiter(mdmd, kWszystkieNaWielkie) == upper);
  SeedRandom(size);
  Check(EfektWielkoscLiter(EfektFala(text, kFalaLosowo), kWszystkieNaMale) == lower);

  const std::string first = EfektPierwszeNaWielkie(text);
  Check(first.size() == text.size());
  Check(EfektWielkoscLiter(first, kWszystkieNaMale) == lower);

  const std::string plain = EfektUsunPLlitery(text);
  Check(plain.size() == text.size());
  Check(EfektUsunPLlitery(plain) == plain);

  EfektJezykBlogowy(text);
  return 0;
}
