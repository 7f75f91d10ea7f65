// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A gate a helper program waits at until the test opens it: a named pipe the
// program reads one line from. The test decides when the program goes on,
// rather than guessing how long to wait.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace klatwomat::testing {

class Gate {
 public:
  Gate() { QVERIFY(::mkfifo(Path().toLocal8Bit().constData(), 0600) == 0); }
  QString Path() const { return dir_.filePath("gate"); }
  // The shell command that waits at the gate.
  QString WaitCommand() const { return QStringLiteral("read _ < '%1'").arg(Path()); }
  // Lets the waiting program go on; true when one was waiting (or came to
  // the gate within the timeout).
  bool Open(int timeoutMs = 10000) const {
    int fd = -1;
    const bool waiting = QTest::qWaitFor(
        [&] {
          fd = ::open(Path().toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
          return fd >= 0;
        },
        timeoutMs);
    if (!waiting) return false;
    const bool written = ::write(fd, "\n", 1) == 1;
    ::close(fd);
    return written;
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace klatwomat::testing
