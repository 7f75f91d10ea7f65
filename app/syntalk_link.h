// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

class SsipConnection;
namespace klatwomat {
struct SpeechServerAddress;
}

// The main window's conversation with the speech program, which here is the
// system's speech server (speech-dispatcher). It holds at most one
// conversation. Texts and names are Windows-1250.
//
// The speech program's side of the conversation is played here, on top of
// the server: the item "text" holds the text to read; "[read]" reads it from
// its start, replacing whatever this program had being read; "[pause]" stops
// and keeps the sentence reached, and a second "[pause]" goes on from that
// sentence; "[break]" stops and forgets. Only this program's own messages
// are ever stopped, so a screen reader on the same server is left alone.
class SyntalkLink : public QObject {
  Q_OBJECT
 public:
  explicit SyntalkLink(QObject* parent = nullptr);
  ~SyntalkLink() override;

  // Closes any conversation, then starts to connect; when no server answers,
  // starts one once and connects once more. LinkFailed(), with service and
  // topic cleared, when that fails too.
  void SetLink(const std::string& service, const std::string& topic);
  // False, doing nothing, without a conversation or a link being opened. The
  // server's answers are never awaited.
  bool PokeData(const std::string& item, const std::string& data);
  bool ExecuteMacro(const std::string& command, bool waitFlg);
  // Also gives up a link being opened; a server being started goes on
  // starting, and no signal follows.
  void CloseLink();

  bool Connected() const { return connection_ != nullptr; }
  bool Linking() const { return state_ != State::Idle && state_ != State::Linked; }
  const std::string& Service() const { return service_; }
  const std::string& Topic() const { return topic_; }

 signals:
  void Linked();
  void LinkFailed();
  // The server, once linked, closed the conversation or refused a text
  // (once per reading).
  void ServerFailed();

 private:
  enum class Reading { Idle, Reading, Paused };
  enum class State { Idle, Connecting, StartingServer, Reconnecting, Linked };

  void Connect();
  void ConnectFailed();
  void Opened();
  void StartServer(const klatwomat::SpeechServerAddress& address);
  void ServerStarted();
  void Fail();
  void StopAttempt();
  void Read();
  void Pause();
  void Break();
  void SpeakFrom(size_t sentence);
  size_t SentenceReached() const;
  void ServerClosed();

  State state_ = State::Idle;
  SsipConnection* connection_ = nullptr;
  SsipConnection* pending_ = nullptr;                  // the connect under way
  QPointer<QObject> serverStart_;                      // the start attempt's process, while awaited
  std::vector<std::pair<bool, std::string>> waiting_;  // pokes (true) and commands handed over while linking
  std::string service_;
  std::string topic_;
  std::string text_;  // the item "text"

  Reading reading_ = Reading::Idle;
  std::vector<std::string> sentences_;
  size_t firstSent_ = 0;         // the sentence the current run of messages starts at
  std::vector<int> messageIds_;  // per sentence from firstSent_, -1 until the server says
  int lastBegun_ = -1;           // the newest message the server began to speak
  size_t pausedAt_ = 0;
  bool failureTold_ = false;  // ServerFailed was raised for this reading
};
