// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a piece of a test in a child process: as another user, or so that a
// call that would block for ever ends the child instead of the whole test run.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace klatwomat::testing {

// The user a root test run drops to; files of root's with mode 000 are
// unreadable to it.
inline constexpr uid_t kNobody = 65534;

struct ChildResult {
  bool finished = false;  // ended on its own, not killed by the alarm
  bool asUser = true;     // false: the user could not be changed (test skipped)
  std::string out;        // what the body returned
};

// The body runs in a child under `uid` (or the test's own user with -1) and
// may take at most `seconds`.
inline ChildResult InChild(const std::function<std::string()>& body, uid_t uid = static_cast<uid_t>(-1),
                           unsigned seconds = 10) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    if (uid != static_cast<uid_t>(-1) && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(3);
    ::alarm(seconds);
    const std::string out = body();
    for (std::size_t done = 0; done < out.size();) {
      const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  ChildResult result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
    result.out.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.asUser = !(WIFEXITED(status) && WEXITSTATUS(status) == 3);
  result.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

}  // namespace klatwomat::testing
