// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/rules.h"

#include <algorithm>
#include <filesystem>

#include "common/codepage.h"

namespace klatwomat {

CaseEffects SettleCaseEffects(CaseEffects effects, std::optional<CaseEffect> changed) {
  // With both ticked and Wielkie just changed, male is unticked: {true, true} becomes {true,
  // false}. With no change named, both ticked becomes {false, false}.
  if (changed == CaseEffect::Wielkie && effects.wielkie) effects.male = false;
  if (changed == CaseEffect::Male && effects.male) effects.wielkie = false;
  if (effects.wielkie && effects.male) effects = {};
  return effects;
}

std::optional<int> LoweredLowest(int lowest, int highest) {
  // For example, lowest 5 and highest 5 give 4. Lowest 1 and highest 1 give max(0, 1) = 1, which
  // is still not below the highest.
  if (lowest < highest) return std::nullopt;
  return std::max(highest - 1, kSpinMin);
}

std::optional<int> RaisedHighest(int lowest, int highest) {
  if (highest > lowest) return std::nullopt;
  return std::min(lowest + 1, kSpinMax);
}

ExclamationBounds SettleBounds(int lowest, int highest) {
  // A stored pair (0, 2000) clamps to (1, 1000) and is then in order. The pair (1, 1) cannot lower
  // the lowest, so RaisedHighest lifts the highest instead, giving (1, 2).
  ExclamationBounds bounds{std::clamp(lowest, kSpinMin, kSpinMax), std::clamp(highest, kSpinMin, kSpinMax)};
  bounds.lowest = LoweredLowest(bounds.lowest, bounds.highest).value_or(bounds.lowest);
  bounds.highest = RaisedHighest(bounds.lowest, bounds.highest).value_or(bounds.highest);
  return bounds;
}

bool IsFile(const std::string& cp1250Path) {
  if (cp1250Path.empty()) return false;
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(Cp1250ToUtf8(cp1250Path), error);
  // A failed status query, for example on a missing path, counts as no file.
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string SoundFileOrFallback(const std::string& path, const std::string& programSound) {
  if (IsFile(path)) return path;
  if (IsFile(programSound)) return programSound;
  return std::string();
}

}  // namespace klatwomat
