// The game's connection to a room: a WebSocket to the host or a server, the
// hello, and every message from the room handed to the follower on this
// thread. A connection that drops is opened again every few seconds, and the
// follower asks for its seats again with their tokens.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <deque>
#include <functional>

#include "net/room_clock.h"
#include "net/table_follower.h"

namespace pastura {

// Why the connection went when the room sent more than a message may hold
// (the windows translate it as one of the rules' texts).
inline constexpr const char* kTooMuchFromTheRoom =
    "the room sent a message over 16 MB, more than a game takes";
static_assert(kMaxRoomMessageBytes == 16 * 1024 * 1024);

class TableClient : public QObject {
  Q_OBJECT
 public:
  explicit TableClient(QObject* parent = nullptr);
  ~TableClient() override;

  TableFollower& follower() { return follower_; }

  // Connects to the room's URL; what the follower asks for goes once the
  // room has said hello.
  void Open(const QUrl& url);
  // Leaves the room for good: no more tries to connect.
  void Close();
  void Send(const Message& m);
  bool connected() const { return greeted_; }

  // What came of each message from the room.
  void setStepHandler(std::function<void(const FollowStep&)> handle) {
    handleStep_ = std::move(handle);
  }
  // The connection went (with the reason) or came back.
  void setConnectionHandler(std::function<void(bool up, const QString& why)> handle) {
    handleConnection_ = std::move(handle);
  }
  // A race's start, as the room set it: how many milliseconds from now
  // (never below 0) it starts on every screen. It is told as it arrives,
  // held or not, so that a screen still reading starts the race in time.
  void setRaceStartHandler(std::function<void(int inMs)> handle) {
    handleRaceStart_ = std::move(handle);
  }
  // While held, what the room sends waits in order, unread: the player
  // finishes reading the news or watching the race before the game moves
  // on. Holds nest; the last release reads what waited.
  void Hold() { ++held_; }
  void Release();

  // How long to wait before trying again after a drop.
  void setRetryMs(int ms) { retry_.setInterval(ms); }

 private:
  void Arrived(const QString& text);
  void Take(const Message& m);
  void Dropped();

  TableFollower follower_;
  QWebSocket socket_;
  QTimer retry_;
  QUrl url_;
  bool leaving_ = false;
  bool greeted_ = false;
  bool wasUp_ = false;
  int held_ = 0;
  std::deque<Message> waiting_;
  void AskTheTime();
  QElapsedTimer clock_;
  RoomClock roomClock_;  // for the race's start
  std::function<void(const FollowStep&)> handleStep_;
  std::function<void(bool, const QString&)> handleConnection_;
  std::function<void(int)> handleRaceStart_;
};

}  // namespace pastura
