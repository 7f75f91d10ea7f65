// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Wayland compositor of the test's own: weston with its headless backend
// (no screen, no input devices), on a socket in a private runtime folder.
// Start it before the application object exists; it points the process's
// WAYLAND_DISPLAY and QT_QPA_PLATFORM at itself.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace klatwomat::testing {

class Weston {
 public:
  Weston() {
    char folder[] = "/tmp/klatwomat-wayland-XXXXXX";
    if (!::mkdtemp(folder)) {
      error_ = "no runtime folder for weston";
      return;
    }
    runtime_ = folder;
    const std::string socket = "klatwomat-" + std::to_string(::getpid());
    const std::string log = (runtime_ / "weston.log").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
      const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out >= 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
      }
      ::execlp("weston", "weston", "--backend=headless-backend.so", ("--socket=" + socket).c_str(), "--idle-time=0",
               "--width=1024", "--height=768", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (pid_ < 0) {
      error_ = "fork failed";
      return;
    }
    // Up when its socket is there; given up when it ends or takes ten seconds.
    for (int i = 0; i < 1000; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        error_ = WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "weston is not installed (Debian package weston)"
                                                                 : "weston ended at once: " + Log();
        return;
      }
      if (std::filesystem::exists(runtime_ / socket)) {
        ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        ::setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "wayland", 1);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    error_ = "weston did not open its socket within ten seconds: " + Log();
  }

  ~Weston() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    if (!runtime_.empty()) std::filesystem::remove_all(runtime_, ignored);
  }

  Weston(const Weston&) = delete;
  Weston& operator=(const Weston&) = delete;

  bool Running() const { return error_.empty(); }
  // Why weston could not start, for a skip message.
  const std::string& Error() const { return error_; }

 private:
  std::string Log() const {
    std::ifstream in(runtime_ / "weston.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path runtime_;
  pid_t pid_ = -1;
  std::string error_;
};

}  // namespace klatwomat::testing
