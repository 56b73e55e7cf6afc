// This computer's place in a game across machines: the room server it runs
// when it hosts, the connection to the room, and the seats held here. What
// the room applied is handed to the program to show, as a game at one table
// shows what it applied itself.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/protocol.h"
#include "net/table_follower.h"
#include "shell/settings_qt.h"

namespace pastura {

class LanBeacon;
class RoomServer;
class TableClient;

class NetworkTable : public QObject {
  Q_OBJECT
 public:
  // What the program does with what comes from the room.
  struct Shows {
    // An action the host applied, now applied here, and what came of it.
    std::function<void(const Action&, Stage before, const Outcome&)> outcome;
    // The whole game was taken from the host (on joining, and after a
    // game that went astray).
    std::function<void()> reloaded;
    // The room, its seats or the connection changed.
    std::function<void()> lobby;
    std::function<void(int seat, const std::string& text)> chat;
    // A message for the player (the room's, or about the connection).
    std::function<void(const std::string& text)> message;
    // The player leaves the game from its screens (a quit, a closed window).
    std::function<void()> leave;
  };

  explicit NetworkTable(Shows shows, QObject* parent = nullptr);
  ~NetworkTable() override;

  // Hosts the game `create` asks for: a room server on this computer on
  // `port` (every address), or, when `server` is set, a room on that
  // server. False with the reason when the server cannot listen.
  // A game hosted here again (`again` from its save) opens under the room's
  // old code, its other seats waiting for their players' tokens.
  bool Host(Message create, quint16 port, const QUrl& server, std::string& error,
            const HostedRoom& again = {});
  // The room of a game hosted here as it stands: its code and the tokens of
  // the seats not played here (empty when hosted elsewhere).
  HostedRoom KeptRoom() const;
  // Watches `room` at `url`, to see its seats; a seat held here before, whose
  // token the settings kept, is taken again at once.
  void Join(const QUrl& url, const std::string& room, const std::string& password);
  // Takes an open seat of the room being watched.
  void TakeSeat(int seat);
  // What a seat held here did; waits a little for the room's answer, so
  // that the page that sent it draws what came of it.
  void Send(const Action& action);
  void Chat(const std::string& text);
  // The host hands a seat's current turn to the computer player's rules.
  void Takeover(int seat);
  // Leaves the game: the connection closes and a hosted server stops.
  void Leave();
  // Holds what the room sends while the player reads or watches (see
  // TableClient::Hold).
  void Hold();
  void Release();
  // Runs `start` when the heat's race starts on every screen: at the moment
  // the room set (at once when it is past), or shortly when the room sets none.
  void WhenRaceStarts(std::function<void()> start);

  // Whether the screens follow the game (once the lobby is left).
  bool playing() const { return playing_; }
  void setPlaying(bool playing) { playing_ = playing; }
  bool hosting() const { return server_ != nullptr || !elsewhere_.isEmpty(); }
  bool connected() const;
  bool following() const;
  const std::string& room() const;
  // Where others join a game hosted here ("192.168.1.20:47319"), or on the
  // server it is held on.
  QStringList Addresses() const;
  quint16 port() const;
  const std::vector<SeatInfo>& seats() const { return seats_; }
  // The seats a joining player may take: humans' seats nobody holds.
  std::vector<int> OpenSeats() const;
  // Whether every human seat that is not played here is taken.
  bool EveryOpenSeatTaken() const;
  // What the connection is doing, for the lobby ("" when all is well;
  // "closed" once the room sent too many errors).
  const QString& status() const { return status_; }

  // The room server of a game hosted here (tests look into its rooms).
  RoomServer* server() const { return server_.get(); }

 private:
  void Took(const FollowStep& step);
  void Connection(bool up, const QString& why);
  // Shows the room's error; true when too many came too fast and the
  // connection was closed.
  bool RoomError(const std::string& text);
  void RaceStartArrived(int inMs);
  void StartRaceAt();

  Shows shows_;
  std::unique_ptr<RoomServer> server_;
  std::unique_ptr<LanBeacon> beacon_;  // answers games looking for this one
  std::unique_ptr<TableClient> client_;
  std::vector<SeatInfo> seats_;
  std::string password_;
  QString status_;
  QUrl elsewhere_;  // the server a game hosted elsewhere is held on (empty: hosted here or joined)
  bool playing_ = false;
  bool reached_ = false;  // the room answered once on this connection's address
  bool awaiting_ = false;
  std::function<void()> answered_;
  QElapsedTimer errorClock_;
  std::deque<qint64> errorTimes_;  // the room's recent errors, on errorClock_
  QElapsedTimer clock_;
  qint64 raceAtMs_ = -1;  // on clock_, once the room's race start came
  std::function<void()> raceStart_;
  QTimer raceTimer_;     // until the race starts
  QTimer raceFallback_;  // a room that sets no start
};

}  // namespace pastura
