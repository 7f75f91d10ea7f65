// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells, at the cost of one system call and no path lookup, whether anything
// may have changed in the folders and files that hold the word lists.
//
// The kernel reports every change of a watched folder's entries and of a
// watched file's content or attributes (inotify), and every change of the
// mounts (/proc/self/mountinfo). A folder is watched together with every
// folder above it, both as named and as its links resolve, so that a folder
// made, renamed, removed or linked elsewhere anywhere on the way shows too.
// Where the kernel cannot tell (no inotify, too many watches, a file system
// whose files may change on another machine), the sensor says so and the
// caller looks at the files itself every time.

#include <filesystem>
#include <string>
#include <unordered_set>

namespace klatwomat {

class CzujkaZmian {
 public:
  CzujkaZmian() = default;
  ~CzujkaZmian();
  CzujkaZmian(const CzujkaZmian&) = delete;
  CzujkaZmian& operator=(const CzujkaZmian&) = delete;

  // True while nothing watched has changed since the watches were set. False
  // after a change, and always where changes cannot be told: the caller then
  // looks at its files again and watches them anew (the watches of the files
  // looked at so far are forgotten).
  bool BezZmian();

  // Watch before looking: a change made after the call is reported.
  void WatchKatalog(const std::filesystem::path& katalog);
  // The file's content and attributes, wherever its links lead.
  void WatchPlik(const std::filesystem::path& plik);

 private:
  void Uzbroj();
  void WatchDroga(const std::filesystem::path& katalog, bool lisc);
  void Watch(const std::filesystem::path& sciezka, unsigned maska);

  int zdarzenia_ = -1;  // epoll: the two below
  int inotify_ = -1;
  int montowania_ = -1;
  bool uzbrojona_ = false;
  bool polaczona_ = false;  // all three opened
  bool dziala_ = false;
  std::unordered_set<std::string> obserwowane_;
};

}  // namespace klatwomat
