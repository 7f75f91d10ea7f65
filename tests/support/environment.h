// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets an environment variable for the lifetime of the guard, then puts back
// what was there before (or unsets it again).

#include <cstdlib>
#include <optional>
#include <string>

namespace klatwomat::testing {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_.c_str(), old_->c_str(), 1) : ::unsetenv(name_.c_str()); }
  // Any byte array with toStdString(), e.g. QByteArray.
  template <typename Bytes>
  requires requires(const Bytes& bytes) { bytes.toStdString(); }
  ScopedEnv(const char* name, const Bytes& value) : ScopedEnv(name, value.toStdString()) {}
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace klatwomat::testing
