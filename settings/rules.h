// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules that tie settings to each other or to the disk, each stated once.
// The loader, the plain holders and the option windows all call these.

#include <optional>
#include <string>

namespace klatwomat {

// The range of a spin box (SpinEdit): the number of exclamation marks.
inline constexpr int kSpinMin = 1, kSpinMax = 1000;

// The two case effects ("Wszystkie litery WIELKIE", "Wszystkie litery małe")
// exclude each other: ticking one unticks the other. Found both ticked with
// neither of them just changed, neither stays ticked.
enum class CaseEffect { Wielkie, Male };
struct CaseEffects {
  bool wielkie = false, male = false;
  bool operator==(const CaseEffects&) const = default;
};
CaseEffects SettleCaseEffects(CaseEffects effects, std::optional<CaseEffect> changed);

// The random number of exclamation marks: the lowest (SpinEdit_Od) stays
// below the highest (SpinEdit_Do).
// After the lowest changed: when it is not below the highest it becomes the
// highest minus 1, but not less than kSpinMin. Nothing when in order.
std::optional<int> LoweredLowest(int lowest, int highest);
// After the highest changed: when it is not above the lowest it becomes the
// lowest plus 1, but not more than kSpinMax. Nothing when in order.
std::optional<int> RaisedHighest(int lowest, int highest);
struct ExclamationBounds {
  int lowest, highest;
  bool operator==(const ExclamationBounds&) const = default;
};
// A stored pair: both clamped into the spin boxes' range, then the lowest
// settled, then the highest. A pair in order comes back unchanged.
ExclamationBounds SettleBounds(int lowest, int highest);

// Whether a Windows-1250 path names a file (not a folder).
bool IsFile(const std::string& cp1250Path);
// The sound file: a path that names no file falls back to the program's
// "sound.wav", and to the empty text when that is missing too.
std::string SoundFileOrFallback(const std::string& path, const std::string& programSound);

}  // namespace klatwomat
