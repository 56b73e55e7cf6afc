// A scripted network client on a real WebSocket, and a bounded wait that
// runs the event loop: what the loopback tests and the load benchmark share.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWebSocket>
#include <functional>
#include <string>
#include <vector>

#include "net/season_script.h"

namespace pastura::testing {

// A scripted client on its own WebSocket.
class SocketClient : public testing::ScriptedClient {
 public:
  SocketClient(int clientId, quint16 port, std::vector<int> wanted, std::string room = kCode)
      : wanted_(std::move(wanted)), room_(std::move(room)) {
    id = clientId;
    QObject::connect(&socket_, &QWebSocket::connected, [this] {
      Message hello;
      hello.type = MessageType::Hello;
      hello.version = kProtocolVersion;
      Send(hello);
    });
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) {
      std::string error;
      std::optional<Message> m = ReadMessage(text.toStdString(), error, kMaxRoomMessageBytes);
      ASSERT_TRUE(m) << error;
      if (heard) heard(*m);
      if (m->type == MessageType::Hello) {
        if (wanted_.empty()) {  // no seat: it watches
          Message watch;
          watch.type = MessageType::Spectate;
          watch.room = room_;
          watch.password = "hay bales";
          Send(watch);
        }
        for (int seat : wanted_) {
          Message join;
          join.type = MessageType::Join;
          join.room = room_;
          join.seat = seat;
          join.password = "hay bales";
          join.token = rejoinToken;
          Send(join);
        }
        return;
      }
      const bool stateCame = m->type == MessageType::State || m->type == MessageType::Resync;
      Take(std::move(*m));
      // Moves follow from the state; the messages before it (the action
      // applied, the race) would make them from the state before.
      if (!stateCame) return;
      // A matching hash draws no answer: the next move follows at once.
      for (bool more = true; more && (!haveState || state.heat < pauseAtHeat);) {
        const std::vector<Message> moves = Moves();
        for (const Message& move : moves) Send(move);
        more = moves.size() == 1 && moves[0].type == MessageType::HeatHash;
      }
    });
    QObject::connect(&socket_, &QWebSocket::disconnected, [this] { closed = true; });
    socket_.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
  }

  void Send(const Message& m) { socket_.sendTextMessage(QString::fromStdString(WriteMessage(m))); }
  void Abort() {
    aborted = true;
    socket_.abort();
  }

  std::function<void(const Message&)> heard;  // told of every message first
  std::string rejoinToken;
  int pauseAtHeat = 1000;  // from this many heats run it reads, but makes no move
  bool closed = false;
  bool aborted = false;  // closed by the test itself

 private:
  QWebSocket socket_;
  std::vector<int> wanted_;
  std::string room_;
};

// Runs the event loop until `done`, for at most `ms` (60 s).
inline bool RunUntil(const std::function<bool()>& done, int ms = 60000) {
  QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

}  // namespace pastura::testing
