// Finding games on the local network over UDP (the datagrams are in
// net/lan_message.h).
//
// LanBeacon sits beside a game that hosts rooms (the game's host page, or
// pastura3-server): it listens on the discovery port and answers each query
// with the machine's name, the WebSocket port and the rooms it gets from its
// callback at that moment. It answers only a query it can read, only to its
// sender, no larger than kMaxLanDatagram and at most `perSecond` times in
// any second, so it cannot be used to flood somebody else.
//
// LanFinder asks: it broadcasts the query on every network interface that
// has a broadcast address (and to one more address of the caller's choice),
// repeats it a few times while it listens, and reports each game that
// answers once.
//
// How the join page uses it: it owns one LanFinder, connects `Found` to a
// slot that adds a row to its list of games (the game's address and port,
// the machine's name and each room's code, host, players, open seats and
// whether a password is needed; a game of another protocol version shown
// greyed with the version it speaks) and `Finished` to one that enables its
// "search again" button; it calls `Start()` when it is entered and again
// when that button is pressed, and `Stop()` when it is left. Picking a row
// fills the address field with `ws://<address>:<port>` and the room's code,
// so joining goes the same way as a typed address.
#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "net/lan_message.h"

class QTimer;
class QUdpSocket;

namespace pastura {

// Games a finder lists in one search: a flood of answers cannot grow the
// join list without end.
inline constexpr std::size_t kMaxLanGames = 32;

// Whether `sender` is on one of the networks `entries` (this machine's
// interfaces) reach directly, or is this machine: only those are told the
// rooms, so that their codes are not handed to anyone on the internet who
// asks.
bool OnLocalNetwork(const QHostAddress& sender, const QList<QNetworkAddressEntry>& entries);
// Whether `sender` (an IPv4 address mapped into IPv6 taken as IPv4) lies in
// one of the networks of `entries`.
bool InAnyNetwork(const QHostAddress& sender, const QList<QNetworkAddressEntry>& entries);

class LanBeacon : public QObject {
  Q_OBJECT
 public:
  using RoomList = std::function<std::vector<LanRoom>()>;

  // `host` is the machine's name as shown to finders (code page bytes, cut
  // to kMaxHostNameBytes), `gamePort` the WebSocket port players join on.
  LanBeacon(std::string host, quint16 gamePort, RoomList rooms, int perSecond = 10,
            QObject* parent = nullptr);
  ~LanBeacon() override;

  // Port 0 picks a free one (tests).
  bool Listen(const QHostAddress& address, quint16 port = kDiscoveryPort);
  quint16 Port() const;
  QString ErrorText() const { return error_; }

 private:
  void Read();

  LanAnswer answer_;
  RoomList rooms_;
  AnswerBudget budget_;
  QElapsedTimer clock_;  // the budget's time
  QUdpSocket* socket_ = nullptr;
  QString error_;
  QList<QNetworkAddressEntry> networks_;  // this machine's, looked up now and then
  qint64 networksAtMs_ = -1;
};

// A game that answered: where to join it, and what it holds.
struct LanGame {
  QHostAddress address;
  LanAnswer answer;  // answer.port is the WebSocket port
};

class LanFinder : public QObject {
  Q_OBJECT
 public:
  explicit LanFinder(QObject* parent = nullptr);
  ~LanFinder() override;

  // The beacons' port (kDiscoveryPort unless a setting changed it).
  void SetPort(quint16 port) { port_ = port; }
  // Also ask this address directly (a host the broadcast does not reach, or
  // the loopback in tests); none by default.
  void SetTarget(const QHostAddress& address) { target_ = address; }
  // Broadcast on the network interfaces (on by default; tests turn it off so
  // that nothing leaves the loopback).
  void SetBroadcast(bool on) { broadcast_ = on; }

  // Asks now and listens for `forMs`, asking again twice on the way (a
  // datagram may be lost). Forgets the games of an earlier search.
  bool Start(int forMs = 1500);
  void Stop();
  bool Searching() const;

 signals:
  void Found(const pastura::LanGame& game);  // once per game (address and port)
  void Finished();

 private:
  void Ask();
  void Read();

  quint16 port_ = kDiscoveryPort;
  QHostAddress target_;
  bool broadcast_ = true;
  QUdpSocket* socket_ = nullptr;
  QTimer* again_ = nullptr;
  QTimer* end_ = nullptr;
  int asked_ = 0;
  std::set<std::pair<QString, int>> seen_;
};

}  // namespace pastura
