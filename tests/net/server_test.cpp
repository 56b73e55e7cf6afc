// pastura3-server's rooms over real WebSockets on the loopback: scripted
// clients play a season, one is cut off and comes back with its token, and
// a connection that never says hello is closed. Every wait is bounded.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWebSocket>
#include <map>
#include <memory>
#include <set>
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
  // A wrong token closes the connection that tried it.
  ASSERT_TRUE(RunUntil([&stale] { return stale.closed; })) << Where();
  stale.aborted = true;  // its end was expected: the season goes on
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

// A connection that sends what the test says and keeps what it is sent.
class RawClient {
 public:
  explicit RawClient(quint16 port) {
    QObject::connect(&socket_, &QWebSocket::connected, [this] { open = true; });
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) {
      std::string error;
      std::optional<Message> m = ReadMessage(text.toStdString(), error, kMaxRoomMessageBytes);
      ASSERT_TRUE(m) << error;
      got.push_back(std::move(*m));
    });
    QObject::connect(&socket_, &QWebSocket::disconnected, [this] { closed = true; });
    socket_.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
  }
  void Send(const Message& m) { socket_.sendTextMessage(QString::fromStdString(WriteMessage(m))); }
  void Abort() { socket_.abort(); }
  // The last message of `type` that came, if one did.
  const Message* Last(MessageType type) const {
    for (auto it = got.rbegin(); it != got.rend(); ++it)
      if (it->type == type) return &*it;
    return nullptr;
  }
  bool Has(MessageType type) const { return Last(type) != nullptr; }

  bool open = false;
  bool closed = false;
  std::vector<Message> got;

 private:
  QWebSocket socket_;
};

Message Hello() {
  Message m;
  m.type = MessageType::Hello;
  m.version = kProtocolVersion;
  return m;
}

// A host opens its room on the server with its own new game and sits down at
// its two seats; a player joins the third seat; everyone sees who sits where,
// and a seat whose player drops is away. What cannot open a room opens none.
TEST(Server, AHostCreatesItsRoomAndOthersJoinIt) {
  ServerLimits limits;
  limits.floodMessages = 20;
  RoomServer server(limits, LogLevel::Quiet);
  ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
  RawClient host(server.Port());
  ASSERT_TRUE(RunUntil([&host] { return host.open; }));
  host.Send(Hello());

  // Refused: no seat of its own, a seat no human sits at, a damaged saved game.
  Message create;
  create.type = MessageType::Create;
  create.action = testing::SeasonStart();  // seats 1-4 human, 5 a computer player
  create.password = "hay bales";
  Message damaged = create;
  damaged.slot = Bytes(100, 7);
  damaged.held = {1};
  Message computerSeat = create;
  computerSeat.held = {1, 5};
  const struct {
    Message message;
    std::string error;
  } refused[] = {
      {create, "a new room needs at least one seat of its creator's"},
      {computerSeat, "seat 5 is no human player's seat"},
      {damaged, "the saved game is not one save slot"},
  };
  for (const auto& c : refused) {
    host.got.clear();
    host.Send(c.message);
    ASSERT_TRUE(RunUntil([&] { return host.Has(MessageType::Error) && server.Rooms() == 0; }));
    EXPECT_EQ(host.Last(MessageType::Error)->text, c.error);
  }

  host.got.clear();
  create.held = {2, 1};
  create.offers = false;  // the host's table plays without offers and news
  create.news = false;
  host.Send(create);
  ASSERT_TRUE(RunUntil([&host] { return host.Has(MessageType::Seats); }));
  ASSERT_EQ(server.Rooms(), 1);
  const std::string code = host.Last(MessageType::Created)->room;
  std::set<int> held;
  for (const Message& m : host.got)
    if (m.type == MessageType::Join) held.insert(m.seat);
  EXPECT_EQ(held, (std::set<int>{1, 2}));
  ASSERT_TRUE(host.Has(MessageType::Log));
  EXPECT_EQ(host.Last(MessageType::Log)->seq, 1) << "the new game is the log's first action";

  RawClient guest(server.Port());
  ASSERT_TRUE(RunUntil([&guest] { return guest.open; }));
  guest.Send(Hello());
  Message join;
  join.type = MessageType::Join;
  join.room = code;
  join.seat = 3;
  join.password = "hay bales";
  guest.Send(join);
  ASSERT_TRUE(RunUntil([&] { return guest.Has(MessageType::Seats) && host.got.size() > 6; }));
  const auto states = [](const Message* seats) {
    std::string s;
    for (const SeatInfo& seat : seats->seats) s += seat.state + " ";
    return s;
  };
  EXPECT_EQ(states(host.Last(MessageType::Seats)), "taken taken taken open computer ");
  EXPECT_EQ(host.Last(MessageType::Seats)->seats[2].name, "Player3");

  // The host starts the first heat: the guest is sent the action to follow.
  Message start;
  start.type = MessageType::Action;
  start.action = Act(ActionKind::StartHeat);
  host.Send(start);
  ASSERT_TRUE(RunUntil([&guest] { return guest.Has(MessageType::Applied); }));
  EXPECT_EQ(guest.Last(MessageType::Applied)->action.kind, ActionKind::StartHeat);
  EXPECT_EQ(guest.Last(MessageType::Applied)->seq, 2);
  bool offers = true;
  bool news = true;
  server.OnRoomThread(QString::fromStdString(code), [&](Room&) {
    offers = meeting.options.offers;
    news = meeting.options.news;
  });
  EXPECT_FALSE(offers);
  EXPECT_FALSE(news);

  // The server's flood limit holds in the rooms its hosts create: past it
  // the guest is closed, and its seat is away as after any drop.
  Message chat;
  chat.type = MessageType::Chat;
  chat.text = "moo";
  for (int i = 0; i < 25; ++i) guest.Send(chat);
  ASSERT_TRUE(RunUntil([&] { return guest.closed; }));
  EXPECT_TRUE(RunUntil([&] {
    return states(host.Last(MessageType::Seats)) == "taken taken away open computer ";
  })) << states(host.Last(MessageType::Seats));
}

// A room everyone has left waits a while for its players to come back with
// their tokens, then closes; one in which no heat was run, at once.
TEST(Server, ARoomNobodyComesBackToCloses) {
  ServerLimits limits;
  limits.emptyRoomMs = 10 * 60 * 1000;
  limits.unplayedRoomMs = 200;
  RoomServer server(limits, LogLevel::Quiet);
  ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
  RawClient host(server.Port());
  ASSERT_TRUE(RunUntil([&host] { return host.open; }));
  host.Send(Hello());
  Message create;
  create.type = MessageType::Create;
  create.action = testing::SeasonStart();
  create.held = {1, 2, 3, 4};
  host.Send(create);
  ASSERT_TRUE(RunUntil([&host] { return host.Has(MessageType::Seats); }));
  ASSERT_EQ(server.Rooms(), 1);
  host.Abort();
  ASSERT_TRUE(RunUntil([&server] { return server.Rooms() == 0; }, 5000));
}

// A game hosted with "-seed N" runs its server with that seed: the room its
// host creates there draws the new game and the first heat from it, exactly
// as a room opened with the seed does, so the same clicks give the same game.
TEST(Server, ARoomCreatedOnASeededServerDrawsFromTheSeed) {
  std::map<std::uint32_t, std::uint64_t> hashes;
  for (const std::uint32_t seed : {5u, 77u}) {
    RoomServer server(ServerLimits{}, LogLevel::Quiet);
    server.SetCreatedRoomSeed(seed);
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
    RoomSetup setup;
    setup.code = "SEEDED";
    setup.newGame = testing::SeasonStart();
    QString error;
    ASSERT_EQ(server.OpenRoom(setup, seed, error), QStringLiteral("SEEDED")) << error.toStdString();

    // The host creates its room; a player takes the opened room's table.
    RawClient host(server.Port());
    RawClient player(server.Port());
    ASSERT_TRUE(RunUntil([&] { return host.open && player.open; }));
    host.Send(Hello());
    player.Send(Hello());
    Message create;
    create.type = MessageType::Create;
    create.action = testing::SeasonStart();
    create.held = {1};
    host.Send(create);
    Message join;
    join.type = MessageType::Join;
    join.room = "SEEDED";
    join.seat = 1;
    player.Send(join);
    ASSERT_TRUE(
        RunUntil([&] { return host.Has(MessageType::Created) && player.Has(MessageType::Seats); }));
    const QString code = QString::fromStdString(host.Last(MessageType::Created)->room);

    Message start;
    start.type = MessageType::Action;
    start.action = Act(ActionKind::StartHeat);
    host.Send(start);
    player.Send(start);
    ASSERT_TRUE(RunUntil(
        [&] { return host.Has(MessageType::Applied) && player.Has(MessageType::Applied); }));
    std::uint64_t created = 0;
    std::uint64_t opened = 0;
    server.OnRoomThread(code, [&created](Room& room) { created = room.Hash(); });
    server.OnRoomThread(QStringLiteral("SEEDED"), [&opened](Room& room) { opened = room.Hash(); });
    EXPECT_EQ(created, opened) << "seed " << seed;
    hashes[seed] = created;
  }
  EXPECT_NE(hashes[5], hashes[77]) << "the draws come from the seed";
}

}  // namespace
}  // namespace pastura

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
