// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud through a real speech-dispatcher with espeak-ng, when they
// are installed: a private server with its own configuration, writing its
// sound into a file, so it runs headless and leaves the user's server alone.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "app/syntalk_link.h"
#include "common/codepage.h"
#include "tests/support/qt_files.h"

namespace {

// The espeak-ng module for speech-dispatcher; if this file is missing, the test is skipped.
constexpr const char* kModule = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng";

using klatwomat::testing::ReadFile;
using klatwomat::testing::WriteFile;

// Runs its own speech-dispatcher with every file inside one temporary directory. The module's
// debug log and the raw sound file are what the test reads back.
class PrivateSpeechServer {
 public:
  // The .asoundrc sends ALSA's default output into SoundFile(). speechd.conf selects ALSA, Polish
  // and the espeak-ng module, and "Debug 1" makes the module write the log that ModuleLog() reads.
  void Start(const QString& program) {
    const QString home = dir_.filePath("home");
    WriteFile(home + "/.asoundrc", "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" +
                                       SoundFile().toUtf8() + "\"\n  format \"raw\"\n}\n");
    WriteFile(dir_.filePath("conf/speechd.conf"),
              "AudioOutputMethod \"alsa\"\nDefaultLanguage \"pl\"\n"
              "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\nDefaultModule espeak-ng\n");
    WriteFile(dir_.filePath("conf/modules/espeak-ng.conf"), "Debug 1\n");
    QDir().mkpath(dir_.filePath("log"));
    QDir().mkpath(dir_.filePath("run"));

    // HOME points at the private home, so the .asoundrc written above is the one used.
    // PULSE_SERVER is removed from the environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("XDG_RUNTIME_DIR", dir_.filePath("run"));
    environment.remove("PULSE_SERVER");
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(dir_.filePath("log/stderr.log"));
    // Its own process group, so that its output module ends with it.
    process_.setChildProcessModifier([] { setpgid(0, 0); });
    // The configuration directory, the socket path and the log directory given here all lie inside
    // the temporary directory.
    process_.start(program, {"-s", "-C", dir_.filePath("conf"), "-S", SocketPath(), "-c", "unix_socket", "-t", "0",
                             "-L", dir_.filePath("log")});
  }

  // Because of setpgid(0, 0) the server leads its own group, so killing -pid also ends its module.
  // SIGKILL follows if the group has not ended within 2 s.
  ~PrivateSpeechServer() {
    if (process_.state() == QProcess::NotRunning) return;
    const pid_t group = static_cast<pid_t>(process_.processId());
    ::kill(-group, SIGTERM);
    if (!process_.waitForFinished(2000)) ::kill(-group, SIGKILL);
    process_.waitForFinished(2000);
  }

  bool Running() const { return process_.state() != QProcess::NotRunning; }
  QString SocketPath() const { return dir_.filePath("speechd.sock"); }
  QString SoundFile() const { return dir_.filePath("sound.raw"); }
  QByteArray ModuleLog() const { return ReadFile(dir_.filePath("log/espeak-ng.log")); }

 private:
  QTemporaryDir dir_;
  QProcess process_;
};

}  // namespace

class SyntalkSpeechdTest : public QObject {
  Q_OBJECT
 private slots:
  void readsThePolishTextWithThePolishVoice();
};

// Waits up to 10 s for the socket to appear or the server to end, then points SPEECHD_ADDRESS at
// it for the rest of the process.
void SyntalkSpeechdTest::readsThePolishTextWithThePolishVoice() {
  const QString program = QStandardPaths::findExecutable("speech-dispatcher");
  if (program.isEmpty() || !QFile::exists(kModule)) QSKIP("speech-dispatcher with espeak-ng is not installed");
  PrivateSpeechServer server;
  server.Start(program);
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(server.SocketPath()) || !server.Running(), 10000);
  QVERIFY2(server.Running(), "the speech server ended at start");
  qputenv("SPEECHD_ADDRESS", "unix_socket:" + server.SocketPath().toUtf8());

  SyntalkLink link;
  QSignalSpy linked(&link, &SyntalkLink::Linked);
  link.SetLink("Syntalk", "System");
  QVERIFY(linked.wait(10000));
  // The text is handed over in CP1250. The module log shows it in UTF-8, and "set voice to \"pl\""
  // in that log confirms the Polish voice.
  QVERIFY(link.PokeData("text", klatwomat::Utf8ToCp1250("Zażółć gęślą jaźń. Ty stary łosiu!")));
  QVERIFY(link.ExecuteMacro("[read]", false));

  QTRY_VERIFY_WITH_TIMEOUT(server.ModuleLog().contains("Ty stary łosiu!"), 10000);
  QVERIFY(server.ModuleLog().contains("Zażółć gęślą jaźń."));
  QVERIFY(server.ModuleLog().contains("set voice to \"pl\""));
  // A non-empty sound file shows that speech was actually produced.
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(server.SoundFile()).size() > 0, 10000);
  link.CloseLink();
}

QTEST_MAIN(SyntalkSpeechdTest)
#include "syntalk_speechd_test.moc"
