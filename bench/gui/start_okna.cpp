// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and tells how long it took until its window was viewable
// on the X server (mapped with every window above it), and the program's
// peak resident memory one second after its start; then ends it.
//
//   start_okna PROGRAM [ARGS...]   prints "<ms> <peak KiB> <CPU ms>"
//
// The CPU time is the program's own (all threads) until its window was
// viewable.
//
// Needs DISPLAY; under Xvfb the window manager maps the window (bench/README.md).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long PidOf(Display* display, Window window, Atom netWmPid) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    if (count == 1 && format == 32) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

// A viewable window of the process, searched two levels down (the window
// manager's frame, then the program's window).
bool Viewable(Display* display, Window window, Atom netWmPid, pid_t pid, int depth) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned i = 0; i < count && !found; ++i) {
    if (PidOf(display, children[i], netWmPid) == pid) {
      XWindowAttributes attributes;
      found = XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable;
    } else if (depth > 0) {
      found = Viewable(display, children[i], netWmPid, pid, depth - 1);
    }
  }
  if (children) XFree(children);
  return found;
}

// CPU time of all the process's threads so far, those that have ended too,
// in ms: under a loaded machine the wall time mostly tells how long the
// process waited its turn.
double CpuMs(pid_t pid) {
  clockid_t clock;
  timespec time{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0) return -1;
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

long PeakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: start_okna PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "start_okna: no X display\n");
    return 2;
  }
  const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  double ms = -1, cpuMs = -1;
  while (Clock::now() - start < std::chrono::seconds(10)) {
    if (Viewable(display, DefaultRootWindow(display), netWmPid, pid, 2)) {
      ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      cpuMs = CpuMs(pid);
      break;
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_until(start + std::chrono::seconds(1));
  const long kib = PeakKiB(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  std::printf("%.1f %ld %.1f\n", ms, kib, cpuMs);
  return ms < 0 ? 1 : 0;
}
