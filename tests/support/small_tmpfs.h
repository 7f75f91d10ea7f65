// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small filesystem of its own for a test: a tmpfs of a few kilobytes,
// mounted on a fresh folder and unmounted again. Mounting needs root; without
// it Mounted() is false and the test skips.

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace klatwomat::testing {

class SmallTmpfs {
 public:
  explicit SmallTmpfs(const std::string& size = "64k") {
    folder_ = std::filesystem::temp_directory_path() /
              ("klatwomat-tmpfs-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(folder_);
    const std::string options = "size=" + size + ",mode=0777";
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallTmpfs() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool Mounted() const { return mounted_; }
  bool MakeReadOnly() { return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
  const std::filesystem::path& Folder() const { return folder_; }

  std::uintmax_t FreeBytes() const {
    struct statvfs info {};
    ::statvfs(folder_.c_str(), &info);
    return static_cast<std::uintmax_t>(info.f_bavail) * info.f_frsize;
  }
  // Fills the filesystem with a file of its own until `left` bytes are free.
  void LeaveFree(std::uintmax_t left) {
    const std::uintmax_t free = FreeBytes();
    if (free > left) std::ofstream(folder_ / ".filler", std::ios::binary) << std::string(free - left, 'x');
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace klatwomat::testing
