// SPDX-License-Identifier: GPL-3.0-or-later
// The reading commands of the main window against a speech server of the
// tests' own.

#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "tests/app/fake_speech_server.h"
#include "tests/app/mainwindow_fixture.h"
#include "tests/support/environment.h"
#include "tests/support/gate.h"

namespace {

// The message names the server, and its hint fits the cause.
const QString kBrakPakietu =
    "Musisz najpierw uruchomić serwer mowy (speech-dispatcher). "
    "Nie ma go na tym komputerze: zainstaluj pakiet speech-dispatcher.";
// This message is shown when a speech-dispatcher program exists but starting it fails. The message
// in kBrakPakietu is for the case where no such program is found.
const QString kSerwerNieOdpowiada =
    "Musisz najpierw uruchomić serwer mowy (speech-dispatcher). "
    "Jest zainstalowany, ale nie odpowiada: sprawdź go w terminalu poleceniem „spd-say test”.";

using klatwomat::testing::ScopedEnv;

// No speech server and no program to start one.
struct NoSpeechServer {
  // Declared before the other two members, because both of their initialisers use this directory's
  // paths.
  QTemporaryDir dir;
  // The address points at a socket file in the empty directory, so connecting to it fails.
  ScopedEnv address{"SPEECHD_ADDRESS", ("unix_socket:" + dir.filePath("none.sock")).toUtf8()};
  // PATH holds only the temporary directory, so the only "speech-dispatcher" that can be found is
  // one a test writes there.
  ScopedEnv path{"PATH", dir.path().toUtf8()};
};

// No speech server, and a "speech-dispatcher" that fails once the test opens
// its gate.
struct SlowFailingServerProgram : NoSpeechServer {
  // The script uses /usr/bin/touch by its full path because PATH holds only the temporary
  // directory. It marks its start, blocks until the gate opens, marks its end and exits with 1.
  SlowFailingServerProgram() {
    fixture::WriteFile(dir.filePath("speech-dispatcher"),
                       ("#!/bin/sh\n/usr/bin/touch '" + Started() + "'\n" + gate.WaitCommand() + "\n/usr/bin/touch '" +
                        Done() + "'\nexit 1\n")
                           .toUtf8());
    // This sets exactly read and execute for the owner, replacing the file's previous permissions.
    QFile::setPermissions(dir.filePath("speech-dispatcher"), QFile::ReadOwner | QFile::ExeOwner);
  }
  // The file exists once the script has begun running.
  QString Started() const { return dir.filePath("started"); }
  QString Done() const { return dir.filePath("done"); }
  // The gate is fully built before the constructor body calls gate.WaitCommand().
  klatwomat::testing::Gate gate;
};

}  // namespace

class SyntalkCzytajTest : public QObject {
  Q_OBJECT
 private slots:
  void readsTheSelectionOrTheWholeText_data();
  void readsTheSelectionOrTheWholeText();
  void pauseAndStopBeforeAReadDoNothing();
  void withoutTheServerTheMessageShowsAndNothingIsSent();
  void closingTheWindowEndsTheConversation();
  void theWindowStaysLiveWhileAServerStarts_data();
  void theWindowStaysLiveWhileAServerStarts();
};

// With from == to there is no selection, and the whole text is read. In the second row, "Raz.
// Dwa\nTrzy. Cztery." has 'D' at 5 and the space after "Trzy." at 14, so positions 5 to 14 select
// "Dwa\nTrzy.".
void SyntalkCzytajTest::readsTheSelectionOrTheWholeText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<QStringList>("spoken");
  // clang-format off
  QTest::newRow("whole text, line breaks kept") << "Ty łosiu!\nSpadaj."      << 0 << 0  << QStringList{"Ty łosiu!\r\n", "Spadaj."};
  QTest::newRow("the selection only")           << "Raz. Dwa\nTrzy. Cztery." << 5 << 14 << QStringList{"Dwa\r\n", "Trzy."};
  QTest::newRow("empty text sends nothing")     << ""                        << 0 << 0  << QStringList{};
  // clang-format on
}

// Sets the text and the selection, then triggers Czytaj1. The fake server must see the client name
// first and then exactly the expected texts, and no box may appear.
void SyntalkCzytajTest::readsTheSelectionOrTheWholeText() {
  QFETCH(QString, text);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(QStringList, spoken);
  FakeSpeechServer server;
  ScopedEnv address("SPEECHD_ADDRESS", server.Address().toUtf8());
  fixture::Program program;
  program.Start();
  fixture::ModalWatcher messages(fixture::CloseModal);
  program.Memo()->setPlainText(text);
  QTextCursor cursor = program.Memo()->textCursor();
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  program.Memo()->setTextCursor(cursor);

  program.Action("Czytaj1")->trigger();
  // The first line of the first conversation is the client's name.
  QTRY_COMPARE(server.Log(0).value(0), QString("SET self CLIENT_NAME user:klatwomat:main"));
  QTRY_COMPARE(server.Texts(0), spoken);
  // The 50 ms wait gives a late SPEAK time to arrive before the log is checked.
  QTest::qWait(50);
  QCOMPARE(server.Log(0).contains("SPEAK"), !spoken.isEmpty());
  QCOMPARE(messages.seen, 0);
}

// Pause and Stop before any read open no conversation with the server and show no box.
void SyntalkCzytajTest::pauseAndStopBeforeAReadDoNothing() {
  FakeSpeechServer server;
  ScopedEnv address("SPEECHD_ADDRESS", server.Address().toUtf8());
  fixture::Program program;
  program.Start();
  fixture::ModalWatcher messages(fixture::CloseModal);
  program.Memo()->setPlainText("Raz. Dwa.");
  program.Action("Pauza1")->trigger();
  program.Action("Stop1")->trigger();
  QTest::qWait(50);
  QVERIFY(server.Conversations().empty());
  QCOMPARE(messages.seen, 0);
}

// With no server and no program to start one, Czytaj shows the missing-package message once. Pause
// and Stop afterwards add no second box, and the window stays open.
void SyntalkCzytajTest::withoutTheServerTheMessageShowsAndNothingIsSent() {
  NoSpeechServer none;
  fixture::Program program;
  program.Start();
  fixture::ModalWatcher messages(fixture::CloseModal);
  program.Memo()->setPlainText("Raz. Dwa.");
  program.Action("Czytaj1")->trigger();
  QTRY_COMPARE(messages.texts, QStringList{kBrakPakietu});
  program.Action("Pauza1")->trigger();
  program.Action("Stop1")->trigger();
  QTest::qWait(50);
  QCOMPARE(messages.seen, 1);
  QVERIFY(program.window->isVisible());
}

// After both sentences have arrived, closing the window must end the conversation with "CANCEL
// self" followed by "QUIT" as its last two lines.
void SyntalkCzytajTest::closingTheWindowEndsTheConversation() {
  FakeSpeechServer server;
  ScopedEnv address("SPEECHD_ADDRESS", server.Address().toUtf8());
  fixture::Program program;
  program.Start();
  program.Memo()->setPlainText("Raz. Dwa.");
  program.Action("Czytaj1")->trigger();
  QTRY_COMPARE(server.Texts(0).size(), 2);
  program.window->close();
  QTRY_COMPARE(server.Log(0).mid(server.Log(0).size() - 2), (QStringList{"CANCEL self", "QUIT"}));
}

void SyntalkCzytajTest::theWindowStaysLiveWhileAServerStarts_data() {
  QTest::addColumn<bool>("closeMeanwhile");
  // clang-format off
  QTest::newRow("the message follows the failed start")    << false;
  QTest::newRow("closing the window gives up the attempt") << true;
  // clang-format on
}

// "Czytaj" returns at once while a server is being started; the message
// comes only when the start has failed, and never after the window closed.
void SyntalkCzytajTest::theWindowStaysLiveWhileAServerStarts() {
  QFETCH(bool, closeMeanwhile);
  SlowFailingServerProgram slow;
  fixture::Program program;
  program.Start();
  fixture::ModalWatcher messages(fixture::CloseModal);
  program.Memo()->setPlainText("Raz. Dwa.");
  program.Action("Czytaj1")->trigger();
  // The script has started but still waits on its gate, so Done must not exist and no box has
  // appeared yet.
  QTRY_VERIFY(QFile::exists(slow.Started()));  // the event loop runs while the start goes on
  QVERIFY(!QFile::exists(slow.Done()));
  QCOMPARE(messages.seen, 0);
  // Text inserted now shows that the window still takes input while the start is pending.
  program.Memo()->insertPlainText("Trzy.");  // the window takes input meanwhile
  QVERIFY(program.Memo()->toPlainText().contains("Trzy."));
  if (closeMeanwhile) {
    program.window->close();
    QVERIFY(!program.window->isVisible());
    // Opening the gate lets the script exit with 1. The 1.5 s wait after Done appears gives a late
    // message time to show before the count is checked.
    QVERIFY(slow.gate.Open());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(slow.Done()), 10000);
    QTest::qWait(1500);
    QCOMPARE(messages.seen, 0);
  } else {
    QVERIFY(slow.gate.Open());
    // With the window still open, the failed start must produce the not-responding message, which
    // may take up to 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(messages.texts, QStringList{kSerwerNieOdpowiada}, 10000);
    QVERIFY(QFile::exists(slow.Done()));
  }
}

QTEST_MAIN(SyntalkCzytajTest)
#include "syntalk_czytaj_test.moc"
