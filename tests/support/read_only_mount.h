// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder made really read-only, as on a read-only medium or a system
// folder: bind-mounted read-only onto itself. Permission bits would not do,
// as the tests may run as root. Mounting needs privileges; a test that cannot
// mount skips.

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace klatwomat::testing {

class ReadOnlyMount {
 public:
  explicit ReadOnlyMount(std::filesystem::path folder) : folder_(std::move(folder)) {
    const char* path = folder_.c_str();
    if (::mount(path, path, nullptr, MS_BIND, nullptr) != 0) {
      why_ = std::strerror(errno);
      return;
    }
    mounted_ = true;
    if (::mount(nullptr, path, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      why_ = std::strerror(errno);
      return;
    }
    readOnly_ = true;
  }
  ~ReadOnlyMount() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  ReadOnlyMount(const ReadOnlyMount&) = delete;
  ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

  bool Ok() const { return readOnly_; }
  // Why mounting failed, for the skip message.
  const std::string& Why() const { return why_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  bool readOnly_ = false;
  std::string why_;
};

}  // namespace klatwomat::testing
