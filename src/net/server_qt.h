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
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/address_budget.h"
#include "net/lan_message.h"
#include "net/room.h"

class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace pastura {

enum class LogLevel : std::uint8_t { Quiet, Error, Info, Debug };

struct ServerLimits {
  int maxRooms = 100;
  // Connections at once, and from one address. A connection past either
  // takes the place of the oldest one that is in no room; when every one is
  // in a room, it is refused.
  int maxClients = 1000;
  int maxPerAddress = 32;
  int helloTimeoutMs = 10000;  // a connection that never says hello is closed
  // A connection that has not joined, watched or created a room this long
  // after it came is closed.
  int lobbyTimeoutMs = 30000;
  // A room nobody is connected to waits this long for its players to come
  // back with their tokens, then closes; one in which no heat was run yet
  // waits only `unplayedRoomMs`.
  int emptyRoomMs = 30 * 60 * 1000;
  int unplayedRoomMs = 60 * 1000;
  // Rooms one address may create within an hour.
  int roomsPerAddress = 10;
  // A hosting game's own server: the one room its game creates from this
  // computer, and no other.
  bool ownRoomOnly = false;
  // A connection with more than this many bytes still waiting to go out when
  // more is sent (a client that does not read) is dropped. Checked before a
  // reply's messages, so one long log and the state after it always go.
  qint64 maxQueuedBytes = 4 * 1024 * 1024;
  JoinBackoff::Limits failedJoins;
  // A client sending more messages than this within a second is closed. A
  // player never comes near it; a scripted client may need it raised.
  int floodMessages = 60;
};

class RoomWorker;

// The address budgets count a connection under: an IPv4 address as it is
// (an IPv4 address written as IPv6 too), an IPv6 address by its first 64
// bits, since one machine commonly holds a whole /64.
std::string AddressKey(const QHostAddress& address);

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
  // False while descriptors are short and new connections wait.
  bool Accepting() const { return !paused_; }

  // Runs `what` on the room's thread and waits for it (tests and tools read
  // a room's state this way).
  void OnRoomThread(const QString& code, const std::function<void(Room&)>& what);

 private:
  struct Connection {
    QWebSocket* socket = nullptr;
    std::string address;  // as budgets count it (AddressKey)
    std::int64_t sinceMs = 0;
    bool loopback = false;
    QString room;  // empty until it joins or watches
    bool greeted = false;
    int unrouted = 0;  // messages before it joined a room
    // Bytes our messages added to the socket, and bytes the socket wrote:
    // what it wrote beyond ours are its answers to pings.
    qint64 ours = 0;
    qint64 written = 0;
    qint64 pongBytesCounted = 0;
    std::deque<std::pair<std::int64_t, int>> recent;  // messages and pings, by time
  };

  void Accept();
  // Room for a connection from `address`: the oldest connection in no room
  // goes when a limit is reached; false when none can.
  bool MakeRoomFor(const std::string& address);
  // Counts `n` messages or pings; true (and the connection closed) past the
  // flood limit.
  bool Flooding(int id, int n);
  void CountPongs(int id);
  void Tick();
  void Close(int id, const std::string& why);
  void Arrived(int id, const QString& text);
  void Create(int id, const Message& m);
  void CloseRoom(const QString& code);
  // Closes the room after limits_.emptyRoomMs unless someone is in it then.
  void CloseIfStillEmpty(const QString& code, int ms);
  int ConnectionsIn(const QString& code) const;
  void Gone(int id);
  void Deliver(const RoomReply& reply);
  void SendTo(int id, const std::string& text);
  // True (and the connection dropped) when more than the limit waits to go
  // out to it.
  bool Overfull(int id);
  void Write(int id, const std::string& text);
  void Log(LogLevel level, const QString& line) const;

  ServerLimits limits_;
  LogLevel level_;
  JoinBackoff failedJoins_;
  AddressBudget created_;
  int roomsCreated_ = 0;
  bool paused_ = false;  // not accepting: descriptors are short
  QTimer* tick_ = nullptr;
  // Lines logged in the current second, and lines left out.
  mutable std::int64_t logSecond_ = 0;
  mutable int logLines_ = 0;
  mutable int logSkipped_ = 0;
  std::optional<std::uint32_t> createdRoomSeed_;
  std::string againCode_;
  std::map<int, std::string> againTokens_;
  QWebSocketServer* server_ = nullptr;
  std::map<int, Connection> sockets_;
  std::map<QString, std::unique_ptr<RoomWorker>> rooms_;
  int nextId_ = 1;
};

}  // namespace pastura
