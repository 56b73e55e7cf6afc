// Finding games on the local network, on the loopback only: a finder
// directed at 127.0.0.1 finds a beacon's rooms and pastura3-server's; a
// beacon ignores datagrams that are not queries and keeps answering; a flood
// of queries draws no more answers than the beacon's rate. Every wait is
// bounded.
#include "net/lan_discovery_qt.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QNetworkAddressEntry>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <vector>

#include "net/season_script.h"
#include "net/server_qt.h"
#include "net/socket_client_qt.h"

namespace pastura {
namespace {

using testing::RunUntil;

// Everything a finder hears on the loopback until it finishes.
std::vector<LanGame> Find(quint16 port, int forMs = 600) {
  LanFinder finder;
  finder.SetBroadcast(false);
  finder.SetTarget(QHostAddress::LocalHost);
  finder.SetPort(port);
  std::vector<LanGame> games;
  bool finished = false;
  QObject::connect(&finder, &LanFinder::Found, [&games](const LanGame& g) { games.push_back(g); });
  QObject::connect(&finder, &LanFinder::Finished, [&finished] { finished = true; });
  EXPECT_TRUE(finder.Start(forMs));
  EXPECT_TRUE(RunUntil([&finished] { return finished; }));
  return games;
}

// Answers that come back to a plain socket within `forMs`.
std::vector<QByteArray> Answers(QUdpSocket& socket, int forMs) {
  std::vector<QByteArray> got;
  QElapsedTimer clock;
  clock.start();
  RunUntil([&] {
    while (socket.hasPendingDatagrams()) got.push_back(socket.receiveDatagram().data());
    return clock.elapsed() >= forMs;
  });
  return got;
}

TEST(LanDiscovery, AFinderFindsABeaconsRoomsOnce) {
  const std::vector<LanRoom> rooms = {{"ABCDEF", "Zo\xEB", 4, 1, true},
                                      {"QWERTY", "Bob", 2, 0, false}};
  LanBeacon beacon("barn", 4321, [&rooms] { return rooms; });
  ASSERT_TRUE(beacon.Listen(QHostAddress::LocalHost, 0)) << beacon.ErrorText().toStdString();
  // Asked three times, it is found once.
  const std::vector<LanGame> games = Find(beacon.Port());
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].address, QHostAddress(QHostAddress::LocalHost));
  EXPECT_EQ(games[0].answer.host, "barn");
  EXPECT_EQ(games[0].answer.port, 4321);
  EXPECT_EQ(games[0].answer.version, kProtocolVersion);
  EXPECT_EQ(games[0].answer.rooms, rooms);
  // Nobody listening: nothing found, and the search still ends.
  QUdpSocket closed;
  ASSERT_TRUE(closed.bind(QHostAddress::LocalHost, 0));
  const quint16 nobody = closed.localPort();
  closed.close();
  EXPECT_TRUE(Find(nobody, 300).empty());
}

// pastura3-server's rooms as a finder sees them: its players, the seats
// nobody holds, whether a password is asked.
TEST(LanDiscovery, AServerAnnouncesItsRooms) {
  RoomServer server(ServerLimits{}, LogLevel::Quiet);
  ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
  struct Room {
    const char* code;
    const char* password;
    std::vector<char> choices;  // H human, C computer
  };
  const Room opened[] = {{"AAAAAA", "hay bales", {'H', 'H', 'H', 'H', 'C'}},
                         {"BBBBBB", "", {'C', 'H', 'C'}}};
  for (const Room& r : opened) {
    RoomSetup setup;
    setup.code = r.code;
    setup.password = r.password;
    setup.newGame = testing::SeasonStart();
    for (std::size_t i = 0; i < setup.newGame.choices.size(); ++i)
      setup.newGame.choices[i] = i < r.choices.size() ? r.choices[i] : '-';
    setup.options = testing::Lively();
    QString error;
    ASSERT_EQ(server.OpenRoom(setup, 1, error), QString(r.code)) << error.toStdString();
  }
  // Somebody sits down at seat 1 of the first room.
  testing::SocketClient seated(1, server.Port(), {1}, "AAAAAA");
  ASSERT_TRUE(RunUntil([&seated] { return seated.haveState; }));
  LanBeacon beacon("server", server.Port(), [&server] { return server.RoomList(); });
  ASSERT_TRUE(beacon.Listen(QHostAddress::LocalHost, 0));
  const std::vector<LanGame> games = Find(beacon.Port());
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].answer.port, server.Port());
  const std::vector<LanRoom> expected = {{"AAAAAA", "Player1", 5, 3, true},
                                         {"BBBBBB", "Player2", 3, 1, false}};
  EXPECT_EQ(games[0].answer.rooms, expected);
}

TEST(LanDiscovery, HostileDatagramsAreIgnoredAndTheBeaconKeepsAnswering) {
  int asked = 0;
  LanBeacon beacon("barn", 4321, [&asked] {
    ++asked;
    return std::vector<LanRoom>{};
  });
  ASSERT_TRUE(beacon.Listen(QHostAddress::LocalHost, 0));
  QUdpSocket socket;
  ASSERT_TRUE(socket.bind(QHostAddress::LocalHost, 0));
  const QByteArray query = QByteArray::fromStdString(WriteLanQuery());
  const QByteArray hostile[] = {
      QByteArray(),
      QByteArray(60000, '{'),
      query + QByteArray(kMaxLanDatagram, ' '),
      QByteArray("\xFF\x00\x01garbage", 10),
      QByteArray(R"({"magic":"pastura3-find","version":"one"})"),
      QByteArray(R"({"magic":"pastura3-find","version":1,"rooms":[]})"),
      QByteArray::fromStdString(WriteLanAnswer(LanAnswer{1, "me", 1, {}})),
  };
  for (const QByteArray& d : hostile)
    socket.writeDatagram(d, QHostAddress::LocalHost, beacon.Port());
  socket.writeDatagram(query, QHostAddress::LocalHost, beacon.Port());
  const std::vector<QByteArray> got = Answers(socket, 400);
  ASSERT_EQ(got.size(), 1u) << "one answer, to the one query";
  std::string error;
  const std::optional<LanAnswer> answer = ReadLanAnswer(got[0].toStdString(), error);
  ASSERT_TRUE(answer) << error;
  EXPECT_EQ(answer->port, 4321);
  EXPECT_EQ(asked, 1) << "only a query reads the rooms";
}

TEST(LanDiscovery, AFloodOfQueriesIsAnsweredAtMostAtTheRate) {
  constexpr int kRate = 5;
  LanBeacon beacon(
      "barn", 4321, [] { return std::vector<LanRoom>{}; }, kRate);
  ASSERT_TRUE(beacon.Listen(QHostAddress::LocalHost, 0));
  QUdpSocket socket;
  ASSERT_TRUE(socket.bind(QHostAddress::LocalHost, 0));
  const QByteArray query = QByteArray::fromStdString(WriteLanQuery());
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 100; ++i) socket.writeDatagram(query, QHostAddress::LocalHost, beacon.Port());
  const std::vector<QByteArray> got = Answers(socket, 500);
  // However slow the machine, no second held more than the rate.
  const qint64 seconds = clock.elapsed() / 1000 + 1;
  EXPECT_GE(got.size(), static_cast<std::size_t>(kRate));
  EXPECT_LE(got.size(), static_cast<std::size_t>(kRate * seconds));
}

// A flood of answers, each a game of its own: the finder lists only so many.
TEST(LanDiscovery, AFinderListsAtMostItsGames) {
  QUdpSocket fake;
  ASSERT_TRUE(fake.bind(QHostAddress::LocalHost, 0));
  int answered = 0;
  QObject::connect(&fake, &QUdpSocket::readyRead, [&] {
    while (fake.hasPendingDatagrams()) {
      const QNetworkDatagram query = fake.receiveDatagram();
      for (int i = 0; i < 100; ++i, ++answered)
        fake.writeDatagram(
            QByteArray::fromStdString(WriteLanAnswer(LanAnswer{1, "barn", 10000 + answered, {}})),
            query.senderAddress(), static_cast<quint16>(query.senderPort()));
    }
  });
  const std::vector<LanGame> games = Find(fake.localPort());
  EXPECT_GT(answered, static_cast<int>(kMaxLanGames));
  EXPECT_EQ(games.size(), kMaxLanGames);
}

// Only the networks this machine reaches directly are told the rooms: this
// machine itself always, others when an interface's network holds them. The
// networks here are cut from the loopback range, so the test names no
// address beyond this machine.
TEST(LanDiscovery, OnlyTheLocalNetworkIsAnswered) {
  for (const char* self : {"127.0.0.1", "::1", "::ffff:127.0.0.1"})
    EXPECT_TRUE(OnLocalNetwork(QHostAddress(QString::fromLatin1(self)), {})) << self;

  QList<QNetworkAddressEntry> entries;
  for (const auto& [ip, prefix] : {std::pair{"127.1.0.10", 16}, std::pair{"::1", 128}}) {
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QString::fromLatin1(ip)));
    entry.setPrefixLength(prefix);
    entries.append(entry);
  }
  const struct {
    const char* sender;
    bool inside;
  } cases[] = {
      {"127.1.5.77", true}, {"::ffff:127.1.0.5", true},  {"::1", true},
      {"127.2.0.1", false}, {"::ffff:127.2.0.1", false}, {"127.0.255.255", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InAnyNetwork(QHostAddress(QString::fromLatin1(c.sender)), entries), c.inside)
        << c.sender;
}

}  // namespace
}  // namespace pastura
