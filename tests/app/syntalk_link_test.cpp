// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/syntalk_link.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/codepage.h"
#include "tests/app/fake_speech_server.h"
#include "tests/support/environment.h"
#include "tests/support/gate.h"

using klatwomat::Utf8ToCp1250;

// Lets Behaviour be used as a QTest data column in aMisbehavingServerCannotStopTheProgram_data.
Q_DECLARE_METATYPE(FakeSpeechServer::Behaviour)

namespace {

// The four commands that begin every conversation, in this order. The tests check them as a prefix
// of the server's log.
const QStringList kGreeting = {"SET self CLIENT_NAME user:klatwomat:main", "SET self LANGUAGE pl",
                               "SET self NOTIFICATION begin on", "SET self NOTIFICATION end on"};

using klatwomat::testing::ScopedEnv;

// A folder on PATH holding, if asked, a "speech-dispatcher" that notes its
// arguments and runs the given shell lines.
class FakeServerProgram {
 public:
  // A null body writes no script, so PATH holds only an empty directory; an empty but non-null
  // body would still write one. dir_ is declared before path_, so the directory exists when PATH
  // is set to it.
  explicit FakeServerProgram(const QString& body = {}) : path_("PATH", dir_.path().toUtf8()) {
    if (body.isNull()) return;
    QFile script(dir_.filePath("speech-dispatcher"));
    script.open(QIODevice::WriteOnly);
    script.write(("#!/bin/sh\necho \"$@\" >> '" + dir_.filePath("started") + "'\n" + body + "\n").toUtf8());
    script.close();
    // Execute permission for the owner is added to the file's existing permissions.
    script.setPermissions(script.permissions() | QFile::ExeOwner);
  }
  // Returns one line per run of the script, holding that run's arguments. A missing file means the
  // script never ran, and the list is empty.
  QStringList Starts() const {
    QFile file(dir_.filePath("started"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }

 private:
  QTemporaryDir dir_;
  ScopedEnv path_;
};

// Longer than the link waits for a connect to be accepted.
constexpr int kConnectWaitMs = 1200;

// Converts a UTF-8 literal into the CP1250 bytes the tests hand to the link.
std::string Cp(const char* utf8) { return Utf8ToCp1250(utf8); }

// Opens the link and waits for the outcome: true when linked.
bool Link(SyntalkLink& link) {
  // The spies are made before SetLink, so a signal emitted during SetLink is not missed.
  QSignalSpy linked(&link, &SyntalkLink::Linked), failed(&link, &SyntalkLink::LinkFailed);
  link.SetLink("Syntalk", "System");
  if (!QTest::qWaitFor([&] { return !linked.isEmpty() || !failed.isEmpty(); }, 20000)) return false;
  // The result is true only for exactly one Linked and no LinkFailed; a timeout after 20 s gives
  // false.
  return linked.size() == 1 && failed.isEmpty();
}

// Hands the text over at once, as the main window does, while the link opens.
bool Read(SyntalkLink& link, const std::string& text) {
  // Unlike Link(), the text is poked and the read is started straight after SetLink, before any
  // outcome, so the link must hold them until it is linked.
  QSignalSpy linked(&link, &SyntalkLink::Linked), failed(&link, &SyntalkLink::LinkFailed);
  link.SetLink("Syntalk", "System");
  link.PokeData("text", text);
  link.ExecuteMacro("[read]", false);
  if (!QTest::qWaitFor([&] { return !linked.isEmpty() || !failed.isEmpty(); }, 20000)) return false;
  return linked.size() == 1 && failed.isEmpty();
}

// A speech server program on PATH that the link may start: `program` runs
// with $SERVER (a fake server's socket) and $LINK (the address the link
// tries) in its environment, and may link one to the other.
struct StartableServer {
  explicit StartableServer(const QString& program) : fake(program) {}
  FakeSpeechServer server;
  QTemporaryDir dir;
  // The address the link tries. Nothing listens there until the script symlinks the fake server's
  // socket to this path.
  QString linkPath = dir.filePath("speechd.sock");
  ScopedEnv address{"SPEECHD_ADDRESS", ("unix_socket:" + linkPath).toUtf8()};
  ScopedEnv serverPath{"SERVER", server.Path().toUtf8()};
  ScopedEnv link{"LINK", linkPath.toUtf8()};
  // Declared last, so the script is written only after SERVER and LINK are already set.
  FakeServerProgram fake;
};

// One that comes up once the test opens its gate; `done` exists from then on.
struct SlowServer {
  // The members used here (gate, doneDir, done) are declared before `start`, so they are built
  // before this initialiser reads them. The script waits on the gate, then links the socket and
  // touches `done`.
  SlowServer()
      : start(gate.WaitCommand() + QStringLiteral("; /bin/ln -s \"$SERVER\" \"$LINK\"; /usr/bin/touch '") + done +
              "'") {}
  klatwomat::testing::Gate gate;
  QTemporaryDir doneDir;
  QString done = doneDir.filePath("done");
  StartableServer start;
};

}  // namespace

class SyntalkLinkTest : public QObject {
  Q_OBJECT
 private slots:
  void readSpeaksTheTextSentenceBySentence_data();
  void readSpeaksTheTextSentenceBySentence();
  void readAgainReplacesTheReading();
  void pauseTwiceGoesOnFromTheSentenceReached_data();
  void pauseTwiceGoesOnFromTheSentenceReached();
  void stopForgetsWhereReadingGotTo();
  void nothingIsSentWithoutAConversation();
  void theServerIsStartedOnceWhenNoneAnswers_data();
  void theServerIsStartedOnceWhenNoneAnswers();
  void aMisbehavingServerCannotStopTheProgram_data();
  void aMisbehavingServerCannotStopTheProgram();
  void theEventLoopRunsWhileAServerStarts();
  void closingGivesUpTheAttempt();
};

// Each row maps the text handed to the link to the SPEAK texts the server must receive.
void SyntalkLinkTest::readSpeaksTheTextSentenceBySentence_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("spoken");
  // clang-format off
  QTest::newRow("sentences")                                   << "Ty łosiu! Ty głąbie? Spadaj."               << QStringList{"Ty łosiu! ", "Ty głąbie? ", "Spadaj."};
  QTest::newRow("line breaks end sentences")                   << "Pierwsza linia\r\ndruga... trzecia\r\n\r\n" << QStringList{"Pierwsza linia\r\n", "druga... ", "trzecia\r\n\r\n"};
  QTest::newRow("dots inside words stay")                      << "Wersja 1.4 i www.google.pl."                << QStringList{"Wersja 1.4 i www.google.pl."};
  QTest::newRow("a lone dot line stays text")                  << "Ala\r\n.\r\nkot"                            << QStringList{"Ala\r\n", ".\r\n", "kot"};
  QTest::newRow("a line starting with a dot")                  << ".QUIT\r\n..\r\n"                            << QStringList{".QUIT\r\n", "..\r\n"};
  QTest::newRow("commands stay text")                          << "a\r\nQUIT\r\nCANCEL all"                    << QStringList{"a\r\n", "QUIT\r\n", "CANCEL all"};
  // A bare '\n' and a bare '\r' both reach the server as "\r\n": "a\n.\rQUIT" gives "a\r\n",
  // ".\r\n" and "QUIT".
  QTest::newRow("bare line breaks arrive as the protocol's")   << "a\n.\rQUIT"                                 << QStringList{"a\r\n", ".\r\n", "QUIT"};
  QTest::newRow("leading blank lines join the first sentence") << "\r\n\r\n  Hej."                             << QStringList{"\r\n\r\n  Hej."};
  // Text that is only whitespace sends no SPEAK at all.
  QTest::newRow("nothing to say")                              << " \r\n\t"                                    << QStringList{};
  // clang-format on
}

// The log must start with the greeting and "CANCEL self", followed by two lines per sentence
// ("SPEAK" and its text) and nothing else. For three sentences that is 4 + 1 + 3 × 2 = 11 lines.
void SyntalkLinkTest::readSpeaksTheTextSentenceBySentence() {
  QFETCH(QString, text);
  QFETCH(QStringList, spoken);
  FakeSpeechServer server;
  ScopedEnv address("SPEECHD_ADDRESS", server.Address().toUtf8());
  SyntalkLink link;
  QVERIFY(Read(link, Cp(text.toUtf8())));
  const QStringList expected = kGreeting + QStringList{"CANCEL self"};
  QTRY_COMPARE(server.Log(0).mid(0, expected.size()), expected);
  QTRY_COMPARE(server.Texts(0), spoken);
  QCOMPARE(server.Log(0).size(), expected.size() + 2 * spoken.size());
}

// A second Read opens a second conversation: the text goes to conversation 1, while conversation 0
// ends with "CANCEL self" and "QUIT".
void SyntalkLinkTest::readAgainReplacesTheReading() {
  FakeSpeechServer server;
  ScopedEnv address("SPEECHD_ADDRESS", server.Address().toUtf8());
  SyntalkLink link;
  QVERIFY(Read(link, Cp("Pierwszy tekst.")));
  QTRY_COMPARE(server.Texts(0), QStringList{"Pierwszy tekst."});
  QVERIFY(Read(link, Cp("Drugi tekst.")));
  QTRY_COMPARE(server.Texts(1), QStringList{"Drugi tekst."});
  QCOMPARE(server.Log(0).mid(server.Log(0).size() - 2), (QStringList{"CANCEL self", "QUIT"}));
}

// `begun` and `ended` list the 1-based message ids whose begin and end notifications the server
// sends. After two pauses, reading resumes from the first sentence not ended. In "during the
// second", ids 1 and 2 began and only 1 ended, so the resent texts start at "Dwa. ".
void SyntalkLinkTest::pauseTwiceGoesOnFromTheSentenceReached_data() {
  QTest::addColumn<QList<int>>("begun");
  QTest::addColumn<QList<int>>("ended");
  QTest::addColumn<QStringList>("resumed");
  const QStringList all{"Raz. ", "Dwa. ", "Trzy. ", "Cztery."};
  // clang-format off
  QTest::newRow("before the first began") << QList<int>{}           << QList<int>{}           << all;
  QTest::newRow("during the second")      << QList<int>{1, 2}       << QList<int>{1}          << all.mid(1);
  QTest::newRow("during the last")        << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3}    << all.mid(3);
  // Once every sentence has ended, the two pauses send nothing, not even "CANCEL self".
  QTest::newRow("after the end")          << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4} << QStringList{};
  // clang-format on
}

void SyntalkLinkTest::pauseTwiceGoesOnFromTheSentenceReached() {
  QFETCH(QList<int>, begun);
  QFETCH(QList<int>, ended);
  QFETCH(QStringList, resumed);
  FakeSpeechServer server;
  ScopedEnv address("SPEECHD_ADDRESS", server.Address().toUtf8());
  SyntalkLink link;
  QVERIFY(Read(link, "Raz. Dwa. Trzy. Cztery."));
  QTRY_COMPARE(server.Texts(0).size(), 4);
  for (int id : begun) {
    server.Begin(id);
    if (ended.contains(id)) server.End(id);
  }
  // The 50 ms wait lets the notifications reach the link before the pauses. `before` marks where
  // the lines under test begin.
  QTest::qWait(50);
  const qsizetype before = server.Log(0).size();
  QVERIFY(link.ExecuteMacro("[pause]", false));
  QVERIFY(link.ExecuteMacro("[pause]", false));
  // A resumed reading is "CANCEL self" followed by a SPEAK and text pair for each remaining
  // sentence.
  QStringList expected = resumed.isEmpty() ? QStringList{} : QStringList{"CANCEL self"};
  for (const QString& sentence : resumed)
    expected << "SPEAK"
             << "text:" + sentence;
  QTRY_COMPARE(server.Log(0).mid(before), expected);
}

// After [break], a [pause] must not resume the reading. The log gains exactly one "CANCEL self",
// and the second comparison 50 ms later shows that nothing more follows.
void SyntalkLinkTest::stopForgetsWhereReadingGotTo() {
  FakeSpeechServer server;
  ScopedEnv address("SPEECHD_ADDRESS", server.Address().toUtf8());
  SyntalkLink link;
  QVERIFY(Read(link, "Raz. Dwa."));
  QTRY_COMPARE(server.Texts(0).size(), 2);
  server.Begin(1);
  const qsizetype before = server.Log(0).size();
  QVERIFY(link.ExecuteMacro("[break]", false));
  QVERIFY(link.ExecuteMacro("[pause]", false));
  QTRY_COMPARE(server.Log(0).mid(before), QStringList{"CANCEL self"});
  QTest::qWait(50);
  QCOMPARE(server.Log(0).mid(before), QStringList{"CANCEL self"});
}

// Every command returns false before SetLink and again after CloseLink. CloseLink clears
// Connected, Service and Topic and ends the conversation with "CANCEL self" and "QUIT", while no
// SPEAK is ever sent.
void SyntalkLinkTest::nothingIsSentWithoutAConversation() {
  FakeSpeechServer server;
  ScopedEnv address("SPEECHD_ADDRESS", server.Address().toUtf8());
  SyntalkLink link;
  QVERIFY(!link.PokeData("text", "Raz."));
  QVERIFY(!link.ExecuteMacro("[read]", false));
  QVERIFY(!link.ExecuteMacro("[pause]", false));
  QVERIFY(!link.ExecuteMacro("[break]", false));
  QVERIFY(Link(link));
  link.CloseLink();
  QVERIFY(!link.Connected());
  QVERIFY(link.Service().empty() && link.Topic().empty());
  QVERIFY(!link.ExecuteMacro("[read]", false));
  QTRY_COMPARE(server.Log(0).mid(server.Log(0).size() - 2), (QStringList{"CANCEL self", "QUIT"}));
  QVERIFY(!server.Log(0).contains("SPEAK"));
}

// With QString() no script exists, so the program is not run. "exit 1" runs once and fails; the
// symlink run puts the fake server where the link looks.
void SyntalkLinkTest::theServerIsStartedOnceWhenNoneAnswers_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<int>("starts");
  QTest::addColumn<bool>("linked");
  // clang-format off
  QTest::newRow("no server program")           << QString()                          << 0 << false;
  QTest::newRow("the program fails")           << "exit 1"                           << 1 << false;
  QTest::newRow("the program starts a server") << "/bin/ln -s \"$SERVER\" \"$LINK\"" << 1 << true;
  // clang-format on
}

// The link runs the program at most once, and the arguments of the first run begin with "--spawn
// ". PokeData after the outcome succeeds only when linked. "Dwa." is poked without [read], so only
// "Raz." is spoken.
void SyntalkLinkTest::theServerIsStartedOnceWhenNoneAnswers() {
  QFETCH(QString, program);
  QFETCH(int, starts);
  QFETCH(bool, linked);
  StartableServer start(program);
  const FakeServerProgram& fake = start.fake;

  SyntalkLink link;
  QCOMPARE(Read(link, "Raz."), linked);
  QCOMPARE(fake.Starts().size(), starts);
  if (starts) QVERIFY(fake.Starts().front().startsWith("--spawn "));
  QCOMPARE(link.Connected(), linked);
  QCOMPARE(link.Service(), linked ? std::string("Syntalk") : std::string());
  QCOMPARE(link.Topic(), linked ? std::string("System") : std::string());
  QCOMPARE(link.PokeData("text", "Dwa."), linked);
  if (linked) {
    QTRY_COMPARE(start.server.Texts(0), QStringList{"Raz."});
  } else {
    QVERIFY(start.server.Conversations().empty());
  }
}

// Only a server that hangs keeps the link connected; garbage or a closed socket ends the link.
void SyntalkLinkTest::aMisbehavingServerCannotStopTheProgram_data() {
  QTest::addColumn<FakeSpeechServer::Behaviour>("behaviour");
  QTest::addColumn<bool>("staysLinked");
  // clang-format off
  QTest::newRow("hangs")           << FakeSpeechServer::Behaviour::Hangs   << true;
  QTest::newRow("answers garbage") << FakeSpeechServer::Behaviour::Garbage << false;
  QTest::newRow("closes")          << FakeSpeechServer::Behaviour::Closes  << false;
  // clang-format on
}

// An empty PATH directory means the link cannot start a server after losing this one. Read must
// link again in every row, and afterwards the event loop must still run.
void SyntalkLinkTest::aMisbehavingServerCannotStopTheProgram() {
  QFETCH(FakeSpeechServer::Behaviour, behaviour);
  QFETCH(bool, staysLinked);
  FakeSpeechServer server(behaviour);
  ScopedEnv address("SPEECHD_ADDRESS", server.Address().toUtf8());
  FakeServerProgram noServerProgram;
  SyntalkLink link;
  QVERIFY(Read(link, std::string(100000, 'a') + ". Koniec."));
  QTRY_COMPARE(server.Log(0).value(0), kGreeting.front());
  QTRY_COMPARE(link.Connected(), staysLinked);
  QCOMPARE(link.ExecuteMacro("[pause]", false), staysLinked);
  QCOMPARE(link.ExecuteMacro("[break]", false), staysLinked);
  QVERIFY(Read(link, "Jeszcze raz."));
  link.CloseLink();

  bool eventLoopRuns = false;
  // The timer fires only when control returns to the event loop, so it proves the link blocks
  // nothing.
  QTimer::singleShot(0, [&] { eventLoopRuns = true; });
  QTRY_VERIFY(eventLoopRuns);
  // A hung server sees only the first command: nothing goes out unanswered.
  if (behaviour == FakeSpeechServer::Behaviour::Hangs) QCOMPARE(server.Log(0), QStringList{kGreeting.front()});
}

// SetLink returns at once; the text handed over meanwhile is read once the
// started server answers.
void SyntalkLinkTest::theEventLoopRunsWhileAServerStarts() {
  // Right after SetLink the link is still linking and not connected. The poked text is read only
  // once the gate opens and the server answers, which may take up to 10 s.
  SlowServer slow;
  const FakeServerProgram& fake = slow.start.fake;
  const QString& done = slow.done;

  SyntalkLink link;
  QSignalSpy linked(&link, &SyntalkLink::Linked);
  link.SetLink("Syntalk", "System");
  link.PokeData("text", "Raz.");
  link.ExecuteMacro("[read]", false);
  QVERIFY(link.Linking());
  QVERIFY(!link.Connected());
  QTRY_COMPARE(fake.Starts().size(), 1);  // the event loop ran on while the server starts
  QVERIFY(!QFile::exists(done));
  QVERIFY(link.Linking());
  QVERIFY(slow.gate.Open());
  QTRY_COMPARE_WITH_TIMEOUT(linked.size(), 1, 10000);
  QVERIFY(QFile::exists(done));
  QTRY_COMPARE(slow.start.server.Texts(0), QStringList{"Raz."});
}

// CloseLink during the start stops the linking at once and refuses further text. Even after the
// script has linked the socket and kConnectWaitMs has passed, neither signal fires and the server
// sees no conversation.
void SyntalkLinkTest::closingGivesUpTheAttempt() {
  SlowServer slow;
  const FakeServerProgram& fake = slow.start.fake;
  const QString& done = slow.done;

  SyntalkLink link;
  QSignalSpy linked(&link, &SyntalkLink::Linked), failed(&link, &SyntalkLink::LinkFailed);
  link.SetLink("Syntalk", "System");
  link.PokeData("text", "Raz.");
  link.ExecuteMacro("[read]", false);
  QTRY_COMPARE(fake.Starts().size(), 1);
  link.CloseLink();
  QVERIFY(!link.Linking());
  QVERIFY(!link.PokeData("text", "Dwa."));
  QVERIFY(slow.gate.Open());
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(done), 10000);
  QTest::qWait(kConnectWaitMs);
  QCOMPARE(linked.size() + failed.size(), 0);
  QVERIFY(slow.start.server.Conversations().empty());
}

QTEST_MAIN(SyntalkLinkTest)
#include "syntalk_link_test.moc"
