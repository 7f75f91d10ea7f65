// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <deque>
#include <string>
#include <vector>

#include "speech/ssip.h"

class QSocketNotifier;
class QTimer;

// One conversation with the speech server over its line protocol, on a
// non-blocking socket of the system's own (no network library to load at
// start): nothing here waits for the server, the connect and a host name's
// lookup included. Commands go out one at a time, each after the answer to the one
// before, so the text of a message is sent only once the server has agreed to
// take text. A connect that fails or takes too long, a server that closes the
// connection, or one that answers something that is not the protocol ends the
// conversation: Closed().
class SsipConnection : public QObject {
  Q_OBJECT
 public:
  // Starts connecting once the event loop runs again, so the caller can
  // connect to the signals first: Opened() when the server accepted, else
  // Closed() (at the latest after timeoutMs). Commands sent meanwhile wait.
  static SsipConnection* Open(const klatwomat::SpeechServerAddress& address, int timeoutMs, QObject* parent);
  bool IsOpen() const { return open_; }
  ~SsipConnection() override;

  void Send(const std::string& command);
  // SPEAK with this UTF-8 text; Queued(tag, id) reports the server's
  // message id once it has taken the message.
  void Speak(const std::string& utf8, int tag);
  // CANCEL self, and the messages not yet handed over are dropped. An
  // answer still awaited for a message is not reported.
  void CancelOwnSpeech();
  // Cancels this conversation's speech, says goodbye and deletes itself when
  // the server has closed its side, or after a bounded time at the latest.
  // No further signals are sent.
  void Farewell();

 signals:
  void Opened();
  void Queued(int tag, int messageId);
  void Begun(int messageId);
  void Ended(int messageId);
  // The server answered a SPEAK with a refusal (a code other than 2xx).
  void SpeakRefused(int code);
  void Closed();

 private:
  struct Command {
    std::string line;
    std::string data;  // the text block of a SPEAK, empty for other commands
    int tag = -1;
    bool dataSent = false;
  };

  explicit SsipConnection(QObject* parent);
  void ConnectUnix(const std::string& path);
  void Lookup(const std::string& host, int port);
  void LookedUp();
  void ConnectNext();
  void Connecting();
  void Accepted();
  void Enqueue(Command command);
  void SendNext();
  void Write(const std::string& bytes);
  void Flush();
  void ReadAnswers();
  bool TakeLine(const std::string& line);
  bool Answer(int code, const std::vector<std::string>& lines);
  void Event(int code, const std::vector<std::string>& lines);
  void CloseSocket();
  void Break();

  int socket_ = -1;
  bool ended_ = false;  // broken: no socket any more, nothing more is sent
  QSocketNotifier* readable_ = nullptr;
  QSocketNotifier* writable_ = nullptr;
  std::string output_;  // written, not yet taken by the system
  // A host name being looked up, and the addresses still to try.
  struct HostLookup;
  HostLookup* lookup_ = nullptr;
  QTimer* lookupPoll_ = nullptr;
  std::vector<std::vector<unsigned char>> addresses_;
  std::deque<Command> commands_;  // the front one is in flight when inFlight_
  bool open_ = false;
  bool inFlight_ = false;
  bool leaving_ = false;
  std::string input_;
  std::vector<std::string> answerLines_;
};
