#pragma once
// Whether entries occur in the text, as plain byte substrings, remembered
// between draws. The generators only append to the text, so an entry found
// once stays found, and an entry missing from the first k bytes need only be
// looked for in what came after them. Any other change of the text (an edit,
// a cut, a new document) is noticed by comparing the text with a copy, and
// everything is forgotten then.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace klatwomat {

class ObecnoscWTekscie {
 public:
  // Brings the copy up to the text; call it before the lookups of a draw.
  void Uzgodnij(const std::string& tekst);
  // Whether the entry occurs in the text given to the last Uzgodnij.
  bool Zawiera(std::string_view wpis);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void Zapomnij();

  std::string kopia_;
  std::unordered_set<std::string, Hash, std::equal_to<>> obecne_;
  // Entry → length of the text it was found missing from.
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> brak_;
};

}  // namespace klatwomat
