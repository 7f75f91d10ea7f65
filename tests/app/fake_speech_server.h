// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A speech server of the tests' own: it speaks enough of the protocol for the
// program and records every command and every text it receives, one list per
// conversation. Texts are recorded as "text:" followed by the text with the
// protocol's line doubling undone.

#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

class FakeSpeechServer : public QObject {
 public:
  // What each command line gets: Answers speaks the protocol, Hangs never replies, Garbage replies
  // with a line outside the protocol, and Closes disconnects at the first command. Only Answers
  // ever starts receiving text after SPEAK.
  enum class Behaviour { Answers, Hangs, Garbage, Closes };

  // The socket lies in a fresh temporary folder, and UserAccessOption lets only the current user
  // connect to it.
  explicit FakeSpeechServer(Behaviour behaviour = Behaviour::Answers) : behaviour_(behaviour) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(dir_.filePath("speechd.sock"));
    connect(&server_, &QLocalServer::newConnection, this, &FakeSpeechServer::Accept);
  }

  QString Path() const { return server_.fullServerName(); }
  QString Address() const { return "unix_socket:" + Path(); }

  // Input keeps bytes not yet ended by CR LF. ReceivingText holds from SPEAK until a line of a
  // lone dot, and textLines gathers that message's lines until then.
  struct Conversation {
    QLocalSocket* socket;
    QStringList log;
    QByteArray input;
    bool receivingText = false;
    QStringList textLines;
  };
  const std::vector<Conversation>& Conversations() const { return conversations_; }
  QStringList Log(size_t conversation) const {
    return conversation < conversations_.size() ? conversations_[conversation].log : QStringList();
  }
  QStringList Texts(size_t conversation) const {
    QStringList texts;
    for (const QString& entry : Log(conversation))
      if (entry.startsWith("text:")) texts << entry.mid(5);
    return texts;
  }

  // The events the real server sends while it speaks a message.
  void Begin(int messageId) { SendEvent(messageId, "701", "BEGIN"); }
  void End(int messageId) { SendEvent(messageId, "702", "END"); }

 private:
  void Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      conversations_.push_back({socket, {}, {}, false, {}});
      const size_t index = conversations_.size() - 1;
      // The lambda captures the index, not a reference, because a later push_back can reallocate
      // the vector and move earlier conversations.
      connect(socket, &QLocalSocket::readyRead, this, [this, index] { Read(index); });
    }
  }

  void Read(size_t index) {
    Conversation& c = conversations_[index];
    c.input += c.socket->readAll();
    qsizetype end;
    // Only whole CR LF lines are taken, so a command split across reads waits: "SET\r\nSPE" takes
    // "SET" and keeps "SPE" for the next read.
    while ((end = c.input.indexOf("\r\n")) >= 0) {
      const QByteArray line = c.input.left(end);
      c.input.remove(0, end + 2);
      // After Closes or QUIT the socket is disconnecting, so lines still buffered are left unread.
      if (!TakeLine(c, line)) return;
    }
  }

  bool TakeLine(Conversation& c, const QByteArray& line) {
    if (c.receivingText) {
      if (line != ".") {
        // A leading dot arrives doubled, so "..x" is recorded as ".x".
        c.textLines << QString::fromUtf8(line.startsWith("..") ? line.mid(1) : line);
        return true;
      }
      c.receivingText = false;
      c.log << "text:" + c.textLines.join("\r\n");
      c.textLines.clear();
      // Message ids count across all conversations from 1; the id goes in a 225- line before the
      // final 225 line.
      ++lastMessageId_;
      return Reply(c, "225-" + QByteArray::number(lastMessageId_) + "\r\n225 OK MESSAGE QUEUED");
    }
    c.log << QString::fromUtf8(line);
    switch (behaviour_) {
      case Behaviour::Hangs:
        return true;
      case Behaviour::Garbage:
        return Reply(c, "Hello, this is not the protocol");
      case Behaviour::Closes:
        c.socket->disconnectFromServer();
        return false;
      case Behaviour::Answers:
        break;
    }
    if (line == "SPEAK") {
      c.receivingText = true;
      return Reply(c, "230 OK RECEIVING DATA");
    }
    if (line == "QUIT") {
      Reply(c, "231 HAPPY HACKING");
      c.socket->disconnectFromServer();
      return false;
    }
    return Reply(c, "200 OK");
  }

  bool Reply(Conversation& c, const QByteArray& answer) {
    c.socket->write(answer + "\r\n");
    return true;
  }

  // The event goes only to the newest conversation, as three lines: code-id, code-1, then code and
  // name.
  void SendEvent(int messageId, const QByteArray& code, const QByteArray& name) {
    if (conversations_.empty()) return;
    const QByteArray id = QByteArray::number(messageId);
    conversations_.back().socket->write(code + "-" + id + "\r\n" + code + "-1\r\n" + code + " " + name + "\r\n");
  }

  Behaviour behaviour_;
  QTemporaryDir dir_;
  QLocalServer server_;
  std::vector<Conversation> conversations_;
  int lastMessageId_ = 0;
};
