#include "app/ssip_connection.h"

#include <QLocalSocket>
#include <QTcpSocket>
#include <QTimer>
#include <cstdlib>

namespace klatwomat {
namespace {

// Answers of the server are short; anything longer is not the protocol.
constexpr size_t kMaxLine = 64 * 1024;
constexpr size_t kMaxAnswerLines = 64;
constexpr int kFarewellMs = 2000;
constexpr int kReceivingData = 230;
constexpr int kSpeechBegun = 701;
constexpr int kSpeechEnded = 702;

}  // namespace

SsipConnection* SsipConnection::Open(const SpeechServerAddress& address, int timeoutMs, QObject* parent) {
  SsipConnection* connection = nullptr;
  if (address.kind == SpeechServerAddress::Kind::UnixSocket) {
    auto* socket = new QLocalSocket;
    connection = new SsipConnection(socket, parent);
    connect(socket, &QLocalSocket::connected, connection, &SsipConnection::Accepted);
    const QString path = QString::fromStdString(address.path);
    QTimer::singleShot(0, socket, [socket, path] { socket->connectToServer(path); });
  } else {
    auto* socket = new QTcpSocket;
    connection = new SsipConnection(socket, parent);
    connect(socket, &QTcpSocket::connected, connection, &SsipConnection::Accepted);
    const QString host = QString::fromStdString(address.host);
    const auto port = static_cast<quint16>(address.port);
    QTimer::singleShot(0, socket, [socket, host, port] { socket->connectToHost(host, port); });
  }
  QTimer::singleShot(timeoutMs, connection, [connection] {
    if (!connection->open_) connection->Break();
  });
  return connection;
}

SsipConnection::SsipConnection(QIODevice* socket, QObject* parent) : QObject(parent), socket_(socket) {
  socket_->setParent(this);
  connect(socket_, &QIODevice::readyRead, this, &SsipConnection::ReadAnswers);
  if (auto* local = qobject_cast<QLocalSocket*>(socket_)) {
    connect(local, &QLocalSocket::disconnected, this, &SsipConnection::Break);
    connect(local, &QLocalSocket::errorOccurred, this, &SsipConnection::Break);
  } else if (auto* tcp = qobject_cast<QAbstractSocket*>(socket_)) {
    connect(tcp, &QAbstractSocket::disconnected, this, &SsipConnection::Break);
    connect(tcp, &QAbstractSocket::errorOccurred, this, &SsipConnection::Break);
  }
}

void SsipConnection::Accepted() {
  if (open_ || !socket_) return;
  open_ = true;
  if (!leaving_) emit Opened();
  SendNext();
}

SsipConnection::~SsipConnection() = default;

void SsipConnection::Send(const std::string& command) { Enqueue({command, {}, -1, false}); }

void SsipConnection::Speak(const std::string& utf8, int tag) { Enqueue({"SPEAK", SsipDataBlock(utf8), tag, false}); }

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
  if (!socket_) {
    deleteLater();
    return;
  }
  if (!open_) return Break();  // nothing was said yet: nothing to take back
  commands_.resize(inFlight_ ? 1 : 0);
  Send("CANCEL self");
  Send("QUIT");
  QTimer::singleShot(kFarewellMs, this, &SsipConnection::Break);
}

void SsipConnection::Enqueue(Command command) {
  commands_.push_back(std::move(command));
  SendNext();
}

void SsipConnection::SendNext() {
  if (!open_ || inFlight_ || commands_.empty() || !socket_) return;
  inFlight_ = true;
  Write(commands_.front().line + "\r\n");
}

void SsipConnection::Write(const std::string& bytes) {
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  // Hands the bytes to the system now, without waiting: the program may be
  // about to end.
  if (auto* local = qobject_cast<QLocalSocket*>(socket_))
    local->flush();
  else if (auto* tcp = qobject_cast<QAbstractSocket*>(socket_))
    tcp->flush();
}

void SsipConnection::ReadAnswers() {
  if (!socket_) return;
  input_ += socket_->readAll().toStdString();
  size_t end;
  while (socket_ && (end = input_.find('\n')) != std::string::npos) {
    std::string line = input_.substr(0, end);
    input_.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!TakeLine(line)) return Break();
  }
  if (input_.size() > kMaxLine) Break();
}

bool SsipConnection::TakeLine(const std::string& line) {
  const auto parsed = ParseSsipLine(line);
  if (!parsed || answerLines_.size() >= kMaxAnswerLines) return false;
  if (!parsed->last) {
    answerLines_.push_back(parsed->text);
    return true;
  }
  const std::vector<std::string> lines = std::move(answerLines_);
  answerLines_.clear();
  if (parsed->code / 100 == 7) {
    Event(parsed->code, lines);
    return true;
  }
  return Answer(parsed->code, lines);
}

bool SsipConnection::Answer(int code, const std::vector<std::string>& lines) {
  if (!inFlight_) return false;
  Command& command = commands_.front();
  if (!command.data.empty() && !command.dataSent && code == kReceivingData) {
    command.dataSent = true;
    Write(command.data);
    return true;
  }
  const int tag = command.dataSent && code / 100 == 2 && !lines.empty() ? command.tag : -1;
  const bool refused = !command.data.empty() && code / 100 != 2 && command.tag >= 0;
  commands_.pop_front();
  inFlight_ = false;
  if (tag >= 0 && !leaving_) emit Queued(tag, std::atoi(lines.front().c_str()));
  if (refused && !leaving_) emit SpeakRefused(code);
  SendNext();
  return true;
}

void SsipConnection::Event(int code, const std::vector<std::string>& lines) {
  if (lines.empty() || leaving_) return;
  const int messageId = std::atoi(lines.front().c_str());
  if (code == kSpeechBegun) emit Begun(messageId);
  if (code == kSpeechEnded) emit Ended(messageId);
}

void SsipConnection::Break() {
  if (!socket_) return;
  QIODevice* socket = socket_;
  socket_ = nullptr;
  socket->disconnect(this);
  if (auto* local = qobject_cast<QLocalSocket*>(socket))
    local->abort();
  else if (auto* tcp = qobject_cast<QAbstractSocket*>(socket))
    tcp->abort();
  socket->deleteLater();
  commands_.clear();
  inFlight_ = false;
  if (leaving_)
    deleteLater();
  else
    emit Closed();
}

}  // namespace klatwomat
