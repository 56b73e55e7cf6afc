// The rooms' WebSocket server. Connections arrive on the server's thread;
// each room runs on a worker thread of its own, since the game's state is
// per thread. A connection says hello, then joins a seat or watches a room
// by its code; from then on its messages go to that room's thread and the
// room's replies come back here to be sent.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QThread>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/lan_message.h"
#include "net/room.h"

class QWebSocket;
class QWebSocketServer;

namespace pastura {

enum class LogLevel : std::uint8_t { Quiet, Error, Info, Debug };

struct ServerLimits {
  int maxRooms = 100;
  int maxClients = 1000;
  int helloTimeoutMs = 10000;  // a connection that never says hello is closed
  // A room nobody is connected to waits this long for its players to come
  // back with their tokens, then closes.
  int emptyRoomMs = 30 * 60 * 1000;
  // A client sending more messages than this within a second is closed. A
  // player never comes near it; a scripted client may need it raised.
  int floodMessages = 60;
};

class RoomWorker;

class RoomServer : public QObject {
  Q_OBJECT
 public:
  explicit RoomServer(ServerLimits limits, LogLevel level = LogLevel::Info,
                      QObject* parent = nullptr);
  ~RoomServer() override;

  bool Listen(const QHostAddress& address, quint16 port);
  quint16 Port() const;

  // Opens a room under a new six-letter code (the setup's own code when it
  // has one) and starts its meeting on the room's thread; `seed` makes the
  // meeting's draws repeatable. Empty when refused, with the reason in `error`.
  QString OpenRoom(RoomSetup setup, std::optional<std::uint32_t> seed, QString& error);
  int Rooms() const { return static_cast<int>(rooms_.size()); }
  // The seed of the rooms hosts open here with `create` (a game hosted with
  // "-seed N" runs its own server): the same clicks then give the same game,
  // as they do at one table. Without one each room draws from the clock.
  void SetCreatedRoomSeed(std::optional<std::uint32_t> seed) { createdRoomSeed_ = seed; }
  // The next room created here opens under `code`, its other seats waiting
  // for `tokens` (a hosted game saved and opened again).
  void SetCreatedRoomAgain(std::string code, std::map<int, std::string> tokens) {
    againCode_ = std::move(code);
    againTokens_ = std::move(tokens);
  }
  // The rooms still playing, as the local network's finders are told of
  // them; asks each room's thread in turn.
  std::vector<LanRoom> RoomList() const;
  int Clients() const { return static_cast<int>(sockets_.size()); }

  // Runs `what` on the room's thread and waits for it (tests and tools read
  // a room's state this way).
  void OnRoomThread(const QString& code, const std::function<void(Room&)>& what);

 private:
  struct Connection {
    QWebSocket* socket = nullptr;
    QString room;  // empty until it joins or watches
    bool greeted = false;
    int unrouted = 0;  // messages before it joined a room
  };

  void Accept();
  void Arrived(int id, const QString& text);
  void Create(int id, const Message& m);
  void CloseRoom(const QString& code);
  // Closes the room after limits_.emptyRoomMs unless someone is in it then.
  void CloseIfStillEmpty(const QString& code);
  int ConnectionsIn(const QString& code) const;
  void Gone(int id);
  void Deliver(const RoomReply& reply);
  void SendTo(int id, const std::string& text);
  void Log(LogLevel level, const QString& line) const;

  ServerLimits limits_;
  LogLevel level_;
  std::optional<std::uint32_t> createdRoomSeed_;
  std::string againCode_;
  std::map<int, std::string> againTokens_;
  QWebSocketServer* server_ = nullptr;
  std::map<int, Connection> sockets_;
  std::map<QString, std::unique_ptr<RoomWorker>> rooms_;
  int nextId_ = 1;
};

}  // namespace pastura
