// pastura3-server's rooms over real WebSockets on the loopback: scripted
// clients play a season, one is cut off and comes back with its token, and
// a connection that never says hello is closed. Every wait is bounded.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWebSocket>
#include <memory>
#include <vector>

#include "net/season_script.h"
#include "net/server_qt.h"
#include "net/socket_client_qt.h"

namespace pastura {
namespace {

using testing::kCode;
using testing::kHeats;
using testing::RunUntil;
using testing::SocketClient;

class ServerSeason : public ::testing::Test {
 protected:
  void Open(std::uint32_t seed) {
    local_ = testing::PlayLocally(seed);
    ASSERT_TRUE(server_.Listen(QHostAddress::LocalHost, 0));
    RoomSetup setup;
    setup.code = kCode;
    setup.password = "hay bales";
    setup.newGame = testing::SeasonStart();
    setup.options = testing::Lively();
    // The scripted clients answer every state at once, far faster than
    // anyone types: on a fast machine the table's client sends more than
    // the room lets a player send in a second, and was cut off with the
    // season half played. The flood rule has its own case in the room's
    // hostile table.
    setup.floodMessages = 1000000;
    QString error;
    ASSERT_EQ(server_.OpenRoom(setup, seed, error), QString(kCode)) << error.toStdString();
  }
  SocketClient& Add(int clientId, std::vector<int> seats) {
    clients_.push_back(std::make_unique<SocketClient>(clientId, server_.Port(), std::move(seats)));
    return *clients_.back();
  }
  // A client the server closed that the test did not cut off itself: the
  // season cannot end, so a wait stops at once and says where it stood.
  bool CutOff() const {
    for (const auto& c : clients_)
      if (c->closed && !c->aborted) return true;
    return false;
  }
  bool Over() {
    bool over = false;
    server_.OnRoomThread(QString(kCode), [&over](Room&) { over = meeting.stage == Stage::NoGame; });
    return over;
  }
  // Where the room and every client stand: what a stalled wait prints.
  std::string Where() {
    std::string out;
    server_.OnRoomThread(QString(kCode), [&out](Room& room) {
      out += "room: stage " + std::to_string(static_cast<int>(meeting.stage)) + ", player " +
             std::to_string(game.currentPlayer) + ", heats " + std::to_string(room.HeatsRun()) +
             "\n";
    });
    for (const auto& c : clients_) {
      out += "client " + std::to_string(c->id) + (c->closed ? " (closed)" : "") + ": stage " +
             std::to_string(c->state.stage) + ", player " + std::to_string(c->state.currentPlayer) +
             ", heat " + std::to_string(c->state.heat) + ", step \"" + c->state.step +
             "\", hashed " + std::to_string(c->hashedHeat) + ", traded " +
             std::to_string(c->tradedHeat);
      for (const Message& e : c->errors) out += "; error: " + e.text;
      out += "\n";
    }
    return out;
  }
  // The room's slot, registry and heat hashes, read on its thread.
  void ExpectTheLocalSeason() {
    Bytes slot, registry;
    std::map<int, std::uint64_t> hashes;
    server_.OnRoomThread(QString(kCode), [&](Room& room) {
      slot = room.Slot();
      registry = EncodeRegistryFile();
      hashes = room.HeatHashes();
    });
    EXPECT_EQ(slot, local_.slot);
    EXPECT_EQ(registry, local_.registry);
    ASSERT_EQ(hashes.size(), static_cast<std::size_t>(kHeats));
    for (const auto& c : clients_) {
      if (c->closed) continue;
      EXPECT_TRUE(c->errors.empty()) << c->id << ": " << c->errors.front().text;
      EXPECT_EQ(c->resyncs, 0) << c->id;
      for (const auto& [heat, hash] : c->sentHashes)
        EXPECT_EQ(hash, hashes[heat]) << "client " << c->id << " heat " << heat;
    }
  }

  testing::LocalSeason local_;
  RoomServer server_{ServerLimits{}, LogLevel::Quiet};
  std::vector<std::unique_ptr<SocketClient>> clients_;
};

TEST_F(ServerSeason, ThreeClientsPlayASeasonOverWebSockets) {
  Open(3);
  SocketClient& a = Add(1, {1, 2});
  a.table = true;
  Add(2, {3});
  Add(3, {4});
  // The room ends the game before the last states reach the clients: wait for
  // every client's last hash too.
  const auto allHashed = [this] {
    for (const auto& c : clients_) {
      if (c->sentHashes.size() < static_cast<std::size_t>(kHeats)) return false;
    }
    return true;
  };
  ASSERT_TRUE(RunUntil([&] { return CutOff() || (Over() && allHashed()); }) && !CutOff())
      << Where();
  for (const auto& c : clients_)
    EXPECT_EQ(c->sentHashes.size(), static_cast<std::size_t>(kHeats)) << c->id;
  ExpectTheLocalSeason();
  EXPECT_EQ(server_.Rooms(), 1);
}

// Client 3 is cut off in heat 2 with its seat's turn to come; a new
// connection with its token finishes the season; a stale token opens nothing.
TEST_F(ServerSeason, ACutOffClientComesBackWithItsToken) {
  Open(7);
  SocketClient& a = Add(1, {1, 2});
  a.table = true;
  Add(2, {3});
  SocketClient& c = Add(3, {4});
  c.pauseAtHeat = 1;  // it never takes its turn in heat 2
  const auto seat4sTurn = [&c] {
    return c.haveState && c.state.heat == 1 && c.state.currentPlayer == 4 &&
           static_cast<Stage>(c.state.stage) == Stage::Betting;
  };
  ASSERT_TRUE(RunUntil([&] { return CutOff() || seat4sTurn(); }) && !CutOff()) << Where();
  const std::string token = c.tokens[4];
  c.Abort();
  ASSERT_TRUE(RunUntil([this] { return server_.Clients() == 2; })) << Where();

  SocketClient& back = Add(4, {4});
  back.rejoinToken = token;
  back.hashedHeat = 1;
  ASSERT_TRUE(RunUntil([&back] { return back.haveState; })) << Where();
  EXPECT_NE(back.tokens[4], token) << "the seat gets a new token";

  SocketClient& stale = Add(5, {4});
  stale.rejoinToken = token;
  ASSERT_TRUE(RunUntil([&stale] { return !stale.errors.empty(); })) << Where();
  EXPECT_EQ(stale.errors.front().text, "wrong token for seat 4");
  EXPECT_FALSE(stale.haveState);
  stale.errors.clear();

  ASSERT_TRUE(RunUntil([this] { return CutOff() || Over(); }) && !CutOff()) << Where();
  ExpectTheLocalSeason();
}

TEST(Server, AConnectionWithoutHelloIsClosed) {
  ServerLimits limits;
  limits.helloTimeoutMs = 150;
  RoomServer server(limits, LogLevel::Quiet);
  ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
  QWebSocket silent;
  QString said;
  bool closed = false;
  QObject::connect(&silent, &QWebSocket::textMessageReceived,
                   [&said](const QString& t) { said = t; });
  QObject::connect(&silent, &QWebSocket::disconnected, [&closed] { closed = true; });
  silent.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.Port())));
  ASSERT_TRUE(RunUntil([&closed] { return closed; }));
  EXPECT_EQ(said.toStdString(),
            R"({"text":"no hello came: the connection is closed","type":"error"})");
  ASSERT_TRUE(RunUntil([&server] { return server.Clients() == 0; }));
}

}  // namespace
}  // namespace pastura

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
