// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/syntalk_link.h"

#include <unistd.h>

#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/ssip_connection.h"
#include "common/codepage.h"
#include "speech/ssip.h"

using namespace klatwomat;

namespace {

// How long one connect may take before the connection gives up and reports Closed().
constexpr int kConnectMs = 1000;
// How long a started server is waited for before connecting again anyway, even when the "--spawn"
// process has not finished.
constexpr int kServerStartMs = 5000;

// The server is started the way its own clients start it, with "--spawn":
// it declines when autospawn is disabled or another server runs. That one
// attempt is all; the client library's silent autospawn is never used.
QStringList SpawnArguments(const SpeechServerAddress& address) {
  if (address.kind == SpeechServerAddress::Kind::UnixSocket)
    return {"--spawn", "--communication-method", "unix_socket", "--socket-path", QString::fromStdString(address.path)};
  return {"--spawn", "--communication-method", "inet_socket", "--port", QString::number(address.port)};
}

// Only these three spellings count as this machine; any other host name means no server can be
// started for it.
bool IsLocalHost(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }

}  // namespace

SyntalkLink::SyntalkLink(QObject* parent) : QObject(parent) {}

SyntalkLink::~SyntalkLink() { CloseLink(); }

// CloseLink() first, so an earlier conversation or attempt under way sends nothing more here
// before the new one starts.
void SyntalkLink::SetLink(const std::string& service, const std::string& topic) {
  CloseLink();
  service_ = service;
  topic_ = topic;
  state_ = State::Connecting;
  Connect();
}

// While linking, only "text" is kept for replay; other items are accepted and dropped, as they are
// once linked.
bool SyntalkLink::PokeData(const std::string& item, const std::string& data) {
  if (Linking()) {
    if (item == "text") waiting_.emplace_back(true, data);
    return true;
  }
  if (!connection_) return false;
  if (item == "text") text_ = data;
  return true;
}

// Unknown commands are accepted and do nothing.
bool SyntalkLink::ExecuteMacro(const std::string& command, bool /*waitFlg: never waits*/) {
  if (Linking()) {
    waiting_.emplace_back(false, command);
    return true;
  }
  if (!connection_) return false;
  if (command == "[read]")
    Read();
  else if (command == "[pause]")
    Pause();
  else if (command == "[break]")
    Break();
  return true;
}

// Farewell() lets the connection delete itself, so only the pointer is dropped here.
void SyntalkLink::CloseLink() {
  StopAttempt();
  if (connection_) connection_->Farewell();
  connection_ = nullptr;
  state_ = State::Idle;
  service_.clear();
  topic_.clear();
  text_.clear();
  reading_ = Reading::Idle;
  sentences_.clear();
  messageIds_.clear();
}

// Forgets a connect or server start under way; their signals no longer come here.
void SyntalkLink::StopAttempt() {
  if (pending_) pending_->Farewell();
  pending_ = nullptr;
  if (serverStart_) serverStart_->disconnect(this);
  serverStart_ = nullptr;
  waiting_.clear();
}

// No address in the environment ends the attempt at once; a Closed() from the pending connection
// counts as a failed connect.
void SyntalkLink::Connect() {
  const auto address = SpeechServerAddressFromEnvironment();
  if (!address) return Fail();
  pending_ = SsipConnection::Open(*address, kConnectMs, this);
  connect(pending_, &SsipConnection::Opened, this, &SyntalkLink::Opened);
  connect(pending_, &SsipConnection::Closed, this, &SyntalkLink::ConnectFailed);
}

// Only a failure while still Connecting starts the server; the connect after a start is in
// Reconnecting, so its failure ends in Fail(). Connecting, then StartingServer, then Reconnecting,
// then Idle.
void SyntalkLink::ConnectFailed() {
  if (pending_) pending_->deleteLater();
  pending_ = nullptr;
  const auto address = SpeechServerAddressFromEnvironment();
  if (state_ != State::Connecting || !address) return Fail();
  StartServer(*address);
}

void SyntalkLink::Opened() {
  connection_ = pending_;
  pending_ = nullptr;
  state_ = State::Linked;
  // From here a close means the linked server went away, not a failed connect.
  disconnect(connection_, &SsipConnection::Closed, this, &SyntalkLink::ConnectFailed);
  connect(connection_, &SsipConnection::Closed, this, &SyntalkLink::ServerClosed);
  connect(connection_, &SsipConnection::Queued, this, [this](int tag, int messageId) {
    // The tag is the sentence's absolute index: with firstSent_ 3, tag 5 fills messageIds_[2], and
    // tags from an earlier run below firstSent_ are ignored.
    const auto index = static_cast<size_t>(tag);
    if (reading_ == Reading::Reading && index >= firstSent_ && index - firstSent_ < messageIds_.size())
      messageIds_[index - firstSent_] = messageId;
  });
  connect(connection_, &SsipConnection::Begun, this,
          [this](int messageId) { lastBegun_ = std::max(lastBegun_, messageId); });
  connect(connection_, &SsipConnection::SpeakRefused, this, [this](int) {
    reading_ = Reading::Idle;
    if (!std::exchange(failureTold_, true)) emit ServerFailed();
  });
  connect(connection_, &SsipConnection::Ended, this, [this](int messageId) {
    // A reading ends only when the message of its last sentence ends.
    if (reading_ == Reading::Reading && !messageIds_.empty() && messageIds_.back() == messageId)
      reading_ = Reading::Idle;
  });
  // These go out before any replayed text, since the connection sends commands in order.
  connection_->Send("SET self CLIENT_NAME user:klatwomat:main");
  connection_->Send("SET self LANGUAGE pl");
  connection_->Send("SET self NOTIFICATION begin on");
  connection_->Send("SET self NOTIFICATION end on");
  // Linking() is false now, so the replayed calls act at once instead of queueing again.
  const auto waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& [poke, value] : waiting) {
    // Stops replaying once the connection is gone.
    if (!connection_) break;
    if (poke)
      PokeData("text", value);
    else
      ExecuteMacro(value, false);
  }
  emit Linked();
}

void SyntalkLink::StartServer(const SpeechServerAddress& address) {
  // A server can only be started on this machine; a remote address fails at once.
  if (address.kind == SpeechServerAddress::Kind::InetSocket && !IsLocalHost(address.host)) return Fail();
  state_ = State::StartingServer;
  // Not a child of the link: the server outlives the program and serves
  // other programs, and a start still going on is never killed.
  auto* server = new QProcess;
  server->setStandardInputFile(QProcess::nullDevice());
  server->setStandardOutputFile(QProcess::nullDevice());
  server->setStandardErrorFile(QProcess::nullDevice());
  // It must not share the program's session either (a Ctrl+C in the
  // program's terminal).
  server->setChildProcessModifier([] { ::setsid(); });
  // Having no parent, the process deletes itself when it finishes or fails to start.
  connect(server, &QProcess::finished, server, &QObject::deleteLater);
  connect(server, &QProcess::errorOccurred, server, [server](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) server->deleteLater();
  });
  // "--spawn" returns once the server listens; one that takes longer is
  // tried all the same after a while.
  connect(server, &QProcess::finished, this, &SyntalkLink::ServerStarted);
  connect(server, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) Fail();
  });
  QTimer::singleShot(kServerStartMs, this, [this, server] {
    // Runs only if this start is still the one awaited: ServerStarted() or Fail() clear
    // serverStart_, and the QPointer turns null once the process is deleted.
    if (serverStart_ == server) ServerStarted();
  });
  serverStart_ = server;
  server->start("speech-dispatcher", SpawnArguments(address));
}

void SyntalkLink::ServerStarted() {
  // Disconnecting keeps a late finished() from connecting a second time after the timer did.
  if (serverStart_) serverStart_->disconnect(this);
  serverStart_ = nullptr;
  state_ = State::Reconnecting;
  Connect();
}

void SyntalkLink::Fail() {
  if (serverStart_) serverStart_->disconnect(this);
  serverStart_ = nullptr;
  waiting_.clear();
  state_ = State::Idle;
  service_.clear();
  topic_.clear();
  emit LinkFailed();
}

void SyntalkLink::Read() {
  // Each reading may raise ServerFailed() once again.
  failureTold_ = false;
  connection_->CancelOwnSpeech();
  sentences_ = SplitSentences(text_);
  SpeakFrom(0);
}

void SyntalkLink::Pause() {
  // In Idle, a pause does nothing.
  if (reading_ == Reading::Reading) {
    pausedAt_ = SentenceReached();
    connection_->CancelOwnSpeech();
    reading_ = Reading::Paused;
  } else if (reading_ == Reading::Paused) {
    SpeakFrom(pausedAt_);
  }
}

void SyntalkLink::Break() {
  connection_->CancelOwnSpeech();
  reading_ = Reading::Idle;
}

void SyntalkLink::SpeakFrom(size_t sentence) {
  firstSent_ = sentence;
  // One slot per sentence from the start: 5 sentences from 2 gives 3 slots; a start at or past the
  // end gives none, and the reading stays Idle.
  messageIds_.assign(sentences_.size() - std::min(sentence, sentences_.size()), -1);
  lastBegun_ = -1;
  reading_ = messageIds_.empty() ? Reading::Idle : Reading::Reading;
  for (size_t i = sentence; i < sentences_.size(); ++i)
    connection_->Speak(Cp1250ToUtf8(sentences_[i]), static_cast<int>(i));
}

// The sentence being spoken: the last one whose message the server began.
size_t SyntalkLink::SentenceReached() const {
  // Counts the known messages whose id is not above the newest begun one: firstSent_ 2, ids {10,
  // 11, 12}, lastBegun_ 11 gives 2 begun, so sentence 3. With none begun, firstSent_ itself.
  size_t begun = 0;
  for (int id : messageIds_)
    if (id >= 0 && id <= lastBegun_) ++begun;
  return firstSent_ + (begun > 0 ? begun - 1 : 0);
}

void SyntalkLink::ServerClosed() {
  if (!std::exchange(failureTold_, true)) emit ServerFailed();
  // deleteLater(), since this runs inside the connection's own Closed() signal.
  if (connection_) connection_->deleteLater();
  connection_ = nullptr;
  text_.clear();
  reading_ = Reading::Idle;
  sentences_.clear();
  messageIds_.clear();
}
