// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ssip_connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>

using namespace klatwomat;

namespace {

// Answers of the server are short; anything longer is not the protocol.
constexpr size_t kMaxLine = 64 * 1024;
// The most lines one answer may gather before its closing line; TakeLine refuses more.
constexpr size_t kMaxAnswerLines = 64;
// How long Farewell gives CANCEL and QUIT to go out before breaking anyway.
constexpr int kFarewellMs = 2000;
// How often LookedUp checks whether the background lookup has finished.
constexpr int kLookupPollMs = 20;
// 230 asks for a command's data block; the 7xx codes are events, of which only speech begun and
// ended are passed on.
constexpr int kReceivingData = 230;
constexpr int kSpeechBegun = 701;
constexpr int kSpeechEnded = 702;

// Non-blocking, so connect returns EINPROGRESS and the socket notifiers drive the rest.
int NewSocket(int family) { return ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// Deleted once the event loop is back: it may be the one whose signal runs.
void Drop(QSocketNotifier*& notifier) {
  if (notifier == nullptr) return;
  notifier->setEnabled(false);
  notifier->deleteLater();
  notifier = nullptr;
}

}  // namespace

// A host name's lookup by the system's resolver on a thread of its own; the
// request lives as long as the lookup, even past the connection.
struct SsipConnection::HostLookup {
  // The request's name and service point into host and port, so all four live together until the
  // lookup is done with them.
  gaicb request{};
  addrinfo hints{};
  std::string host;
  std::string port;
};

// The connect and the timeout both start from the event loop, so the caller can connect to the
// signals before any is emitted; the timeout breaks only a connection that has not been opened.
SsipConnection* SsipConnection::Open(const SpeechServerAddress& address, int timeoutMs, QObject* parent) {
  auto* connection = new SsipConnection(parent);
  if (address.kind == SpeechServerAddress::Kind::UnixSocket) {
    const std::string path = address.path;
    QTimer::singleShot(0, connection, [connection, path] { connection->ConnectUnix(path); });
  } else {
    const std::string host = address.host;
    const int port = address.port;
    QTimer::singleShot(0, connection, [connection, host, port] { connection->Lookup(host, port); });
  }
  QTimer::singleShot(timeoutMs, connection, [connection] {
    if (!connection->open_) connection->Break();
  });
  return connection;
}

SsipConnection::SsipConnection(QObject* parent) : QObject(parent) {}

void SsipConnection::ConnectUnix(const std::string& path) {
  if (ended_) return;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address is zeroed, so a path shorter than sun_path keeps its terminating zero; an empty or
  // longer path breaks at once.
  if (path.empty() || path.size() >= sizeof address.sun_path) return Break();
  std::memcpy(address.sun_path, path.data(), path.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(&address);
  // Kept as raw bytes like resolved addresses, so ConnectNext treats both kinds alike.
  addresses_.assign(1, std::vector<unsigned char>(bytes, bytes + sizeof address));
  ConnectNext();
}

void SsipConnection::Lookup(const std::string& host, int port) {
  if (ended_) return;
  auto* lookup = new HostLookup;
  lookup->host = host;
  lookup->port = std::to_string(port);
  lookup->hints.ai_socktype = SOCK_STREAM;
  lookup->request.ar_name = lookup->host.c_str();
  lookup->request.ar_service = lookup->port.c_str();
  lookup->request.ar_request = &lookup->hints;
  gaicb* list[] = {&lookup->request};
  // GAI_NOWAIT returns at once; the answer is picked up by LookedUp on the poll timer.
  if (getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) {
    delete lookup;
    return Break();
  }
  lookup_ = lookup;
  lookupPoll_ = new QTimer(this);
  connect(lookupPoll_, &QTimer::timeout, this, &SsipConnection::LookedUp);
  lookupPoll_->start(kLookupPollMs);
}

void SsipConnection::LookedUp() {
  if (lookup_ == nullptr || gai_error(&lookup_->request) == EAI_INPROGRESS) return;
  HostLookup* lookup = lookup_;
  lookup_ = nullptr;
  delete lookupPoll_;
  lookupPoll_ = nullptr;
  addresses_.clear();
  // A failed lookup leaves addresses_ empty, and the connection breaks below.
  if (gai_error(&lookup->request) == 0) {
    for (const addrinfo* a = lookup->request.ar_result; a != nullptr; a = a->ai_next) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(a->ai_addr);
      addresses_.emplace_back(bytes, bytes + a->ai_addrlen);
    }
    freeaddrinfo(lookup->request.ar_result);
  }
  delete lookup;
  if (addresses_.empty()) return Break();
  ConnectNext();
}

// Tries the next address; one that refuses at once gives way to the next.
void SsipConnection::ConnectNext() {
  while (!addresses_.empty()) {
    // Taken off the list before it is tried, so that ConnectNext called from Connecting goes on
    // with the following address.
    const std::vector<unsigned char> address = std::move(addresses_.front());
    addresses_.erase(addresses_.begin());
    const auto* sockaddr = reinterpret_cast<const struct sockaddr*>(address.data());
    socket_ = NewSocket(sockaddr->sa_family);
    if (socket_ < 0) continue;
    if (::connect(socket_, sockaddr, static_cast<socklen_t>(address.size())) == 0) return Accepted();
    if (errno == EINPROGRESS) {
      writable_ = new QSocketNotifier(socket_, QSocketNotifier::Write, this);
      connect(writable_, &QSocketNotifier::activated, this, &SsipConnection::Connecting);
      return;
    }
    CloseSocket();
  }
  Break();
}

void SsipConnection::Connecting() {
  int error = 0;
  socklen_t length = sizeof error;
  // Once the socket becomes writable, SO_ERROR tells whether the non-blocking connect succeeded.
  if (::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
  Drop(writable_);
  if (error == 0) return Accepted();
  CloseSocket();
  ConnectNext();
}

void SsipConnection::Accepted() {
  if (open_ || ended_) return;
  open_ = true;
  addresses_.clear();
  readable_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
  connect(readable_, &QSocketNotifier::activated, this, &SsipConnection::ReadAnswers);
  // After Farewell no Opened is emitted, but the queued CANCEL and QUIT are still sent.
  if (!leaving_) emit Opened();
  SendNext();
}

SsipConnection::~SsipConnection() {
  CloseSocket();
  // A lookup that cannot be called off finishes into its own request, which
  // then stays (a few bytes, once).
  if (lookup_ != nullptr && gai_cancel(&lookup_->request) == EAI_CANCELED) delete lookup_;
}

void SsipConnection::CloseSocket() {
  Drop(readable_);
  Drop(writable_);
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
}

void SsipConnection::Send(const std::string& command) { Enqueue({command, {}, -1, false}); }

void SsipConnection::Speak(const std::string& utf8, int tag) { Enqueue({"SPEAK", SsipDataBlock(utf8), tag, false}); }

// Drops the SPEAK commands not yet sent while keeping data-free commands and the one on the wire,
// whose answer must still be matched; its tag is cleared so it emits neither Queued nor
// SpeakRefused. CANCEL self then stops what the server already holds.
void SsipConnection::CancelOwnSpeech() {
  std::deque<Command> kept;
  for (size_t i = 0; i < commands_.size(); ++i)
    if ((i == 0 && inFlight_) || commands_[i].data.empty()) kept.push_back(std::move(commands_[i]));
  commands_ = std::move(kept);
  if (inFlight_) commands_.front().tag = -1;
  Send("CANCEL self");
}

void SsipConnection::Farewell() {
  disconnect(this, nullptr, nullptr, nullptr);
  leaving_ = true;
  if (ended_) {
    deleteLater();
    return;
  }
  if (!open_) return Break();  // nothing was said yet: nothing to take back
  // Only the command waiting for its answer stays, so the server's answer to it still pairs with a
  // command.
  commands_.resize(inFlight_ ? 1 : 0);
  Send("CANCEL self");
  Send("QUIT");
  // With leaving_ set, Break deletes the connection.
  QTimer::singleShot(kFarewellMs, this, &SsipConnection::Break);
}

void SsipConnection::Enqueue(Command command) {
  commands_.push_back(std::move(command));
  SendNext();
}

void SsipConnection::SendNext() {
  if (!open_ || inFlight_ || commands_.empty() || ended_) return;
  inFlight_ = true;
  // One command at a time: the next is written only after Answer has taken this one off the queue.
  Write(commands_.front().line + "\r\n");
}

// Hands the bytes to the system now, without waiting: the program may be
// about to end. What the system does not take yet goes when it can.
void SsipConnection::Write(const std::string& bytes) {
  output_ += bytes;
  Flush();
}

void SsipConnection::Flush() {
  while (!output_.empty() && socket_ >= 0) {
    const ssize_t sent = ::send(socket_, output_.data(), output_.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    // The system's buffer is full; the rest waits for the write notifier.
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (sent <= 0) return Break();
    output_.erase(0, static_cast<size_t>(sent));
  }
  if (socket_ < 0) return;
  // The write notifier exists only while bytes are waiting, so an idle writable socket does not
  // keep waking the loop.
  if (!output_.empty() && writable_ == nullptr) {
    writable_ = new QSocketNotifier(socket_, QSocketNotifier::Write, this);
    connect(writable_, &QSocketNotifier::activated, this, &SsipConnection::Flush);
  } else if (output_.empty()) {
    Drop(writable_);
  }
}

void SsipConnection::ReadAnswers() {
  bool closed = false;
  char buffer[4096];
  while (socket_ >= 0) {
    const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
    if (got > 0) {
      input_.append(buffer, static_cast<size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    // Zero from recv is the server closing; any error other than would-block counts the same.
    // Lines already received are still handled before Break.
    closed = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  size_t end;
  while (!ended_ && (end = input_.find('\n')) != std::string::npos) {
    std::string line = input_.substr(0, end);
    input_.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!TakeLine(line)) return Break();
  }
  // Without a line break after kMaxLine bytes, the input cannot be an answer.
  if (closed || input_.size() > kMaxLine) Break();
}

bool SsipConnection::TakeLine(const std::string& line) {
  const auto parsed = ParseSsipLine(line);
  // A line that does not parse, or an answer longer than kMaxAnswerLines lines, ends the
  // connection.
  if (!parsed || answerLines_.size() >= kMaxAnswerLines) return false;
  if (!parsed->last) {
    answerLines_.push_back(parsed->text);
    return true;
  }
  const std::vector<std::string> lines = std::move(answerLines_);
  answerLines_.clear();
  // Events come unasked, so they leave the command in flight waiting for its own answer.
  if (parsed->code / 100 == 7) {
    Event(parsed->code, lines);
    return true;
  }
  return Answer(parsed->code, lines);
}

bool SsipConnection::Answer(int code, const std::vector<std::string>& lines) {
  // An answer with no command waiting is outside the protocol.
  if (!inFlight_) return false;
  Command& command = commands_.front();
  // For SPEAK, a 230 answer sends the data block; the command stays in flight until the answer
  // that follows the data.
  if (!command.data.empty() && !command.dataSent && code == kReceivingData) {
    command.dataSent = true;
    Write(command.data);
    return true;
  }
  // The tag is reported only after the data went out and a 2xx answer came with at least one line,
  // whose number is taken as the message id.
  const int tag = command.dataSent && code / 100 == 2 && !lines.empty() ? command.tag : -1;
  // Any non-2xx answer to a tagged data command counts as refused, whether it came before or after
  // the data.
  const bool refused = !command.data.empty() && code / 100 != 2 && command.tag >= 0;
  commands_.pop_front();
  inFlight_ = false;
  if (tag >= 0 && !leaving_) emit Queued(tag, std::atoi(lines.front().c_str()));
  if (refused && !leaving_) emit SpeakRefused(code);
  SendNext();
  return true;
}

void SsipConnection::Event(int code, const std::vector<std::string>& lines) {
  // An event without lines carries no message id and is dropped.
  if (lines.empty() || leaving_) return;
  const int messageId = std::atoi(lines.front().c_str());
  if (code == kSpeechBegun) emit Begun(messageId);
  if (code == kSpeechEnded) emit Ended(messageId);
}

// Runs at most once; clears every queue and, after Farewell, deletes the connection, otherwise
// emits Closed for the owner.
void SsipConnection::Break() {
  if (ended_) return;
  ended_ = true;
  CloseSocket();
  addresses_.clear();
  output_.clear();
  commands_.clear();
  inFlight_ = false;
  if (leaving_)
    deleteLater();
  else
    emit Closed();
}
