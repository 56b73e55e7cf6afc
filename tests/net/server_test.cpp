// pastura3-server's rooms over real WebSockets on the loopback: scripted
// clients play a season, one is cut off and comes back with its token, and
// a connection that never says hello is closed. Every wait is bounded.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "net/season_script.h"
#include "net/server_qt.h"
#include "net/socket_client_qt.h"
#include "net/table_client_qt.h"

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

// A room that sends more than a message may hold is cut off, and the player
// is told so in words, not with the socket's "Unknown error".
TEST(TableClient, AMessageOverTheRoomsLimitIsToldInWords) {
  QWebSocketServer room(QStringLiteral("room"), QWebSocketServer::NonSecureMode);
  ASSERT_TRUE(room.listen(QHostAddress::LocalHost, 0));
  std::unique_ptr<QWebSocket> joined;  // the room's end is the test's to delete
  QObject::connect(&room, &QWebSocketServer::newConnection, [&room, &joined] {
    joined.reset(room.nextPendingConnection());
    joined->sendTextMessage(
        QString(static_cast<qsizetype>(kMaxRoomMessageBytes) + 1, QLatin1Char('x')));
  });
  TableClient client;
  client.setRetryMs(600000);
  std::optional<QString> why;
  client.setConnectionHandler([&why](bool up, const QString& reason) {
    if (!up) why = reason;
  });
  client.Open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(room.serverPort())));
  ASSERT_TRUE(RunUntil([&why] { return why.has_value(); }));
  client.Close();
  EXPECT_EQ(why->toStdString(), kTooMuchFromTheRoom);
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

// A WebSocket client written by hand on a plain TCP socket: it frames what
// the test says (masked or not, pings too) and reads nothing unless asked,
// as a hostile client may.
class HandClient {
 public:
  explicit HandClient(quint16 port, qint64 readBuffer = 0) {
    socket_.setReadBufferSize(readBuffer);
    if (readBuffer > 0) {
      // A small window: the loopback fills up after little.
      socket_.bind(QHostAddress::LocalHost, 0);
      socket_.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    }
    QObject::connect(&socket_, &QTcpSocket::disconnected, [this] { closed = true; });
    socket_.connectToHost(QHostAddress::LocalHost, port);
    socket_.write(
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  }
  // One frame of `opcode` (1 text, 9 ping) with `payload`, masked by a key
  // of its own unless `masked` is false.
  void Frame(int opcode, const std::string& payload, bool masked = true) {
    QByteArray f;
    f.append(static_cast<char>(0x80 | opcode));
    const auto n = static_cast<qsizetype>(payload.size());
    const char maskBit = masked ? static_cast<char>(0x80) : 0;
    if (n < 126) {
      f.append(static_cast<char>(maskBit | static_cast<char>(n)));
    } else {
      f.append(static_cast<char>(maskBit | 126));
      f.append(static_cast<char>(n >> 8));
      f.append(static_cast<char>(n & 0xFF));
    }
    const char key[4] = {0x12, 0x34, 0x56, 0x78};
    if (masked) f.append(key, 4);
    for (qsizetype i = 0; i < n; ++i)
      f.append(masked ? static_cast<char>(payload[static_cast<std::size_t>(i)] ^ key[i % 4])
                      : payload[static_cast<std::size_t>(i)]);
    socket_.write(f);
  }
  void Send(const Message& m, bool masked = true) { Frame(1, WriteMessage(m), masked); }
  // Everything the server sent so far, frames and all.
  QByteArray ReadAll() { return socket_.readAll(); }

  bool closed = false;

 private:
  QTcpSocket socket_;
};

// The room's log as a watcher asks for it.
Message WantLog() {
  Message m;
  m.type = MessageType::WantLog;
  return m;
}

Message Watch(const std::string& room, const std::string& password) {
  Message m;
  m.type = MessageType::Spectate;
  m.room = room;
  m.password = password;
  return m;
}

// A room on a fresh server for the tests below: its code is kCode, its
// password "hay bales", and it answers any number of messages a second.
QString OpenQuietRoom(RoomServer& server) {
  RoomSetup setup;
  setup.code = kCode;
  setup.password = "hay bales";
  setup.newGame = testing::SeasonStart();
  setup.floodMessages = 1000000;
  QString error;
  const QString code = server.OpenRoom(setup, 1, error);
  EXPECT_EQ(code, QString(kCode)) << error.toStdString();
  return code;
}

// A watcher that asks for the log again and again and reads nothing: once
// more than the limit waits to go out to it, it is dropped, and the server
// stops holding what it was owed.
TEST(Server, AWatcherThatReadsNothingIsDropped) {
  ServerLimits limits;
  limits.maxQueuedBytes = 256 * 1024;
  RoomServer server(limits, LogLevel::Quiet);
  ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
  OpenQuietRoom(server);
  HandClient sink(server.Port(), 1);  // Qt takes in one byte at most
  ASSERT_TRUE(RunUntil([&server] { return server.Clients() == 1; }));
  sink.Send(Hello());
  sink.Send(Watch(kCode, "hay bales"));
  // Each answer is the log and the state: some kilobytes. The loopback's
  // buffers fill after some megabytes; then the server's own would grow.
  for (int round = 0; round < 200 && !sink.closed && server.Clients() == 1; ++round) {
    for (int i = 0; i < 50; ++i) sink.Send(WantLog());
    RunUntil([] { return false; }, 50);
  }
  EXPECT_TRUE(RunUntil([&server] { return server.Clients() == 0; }, 5000))
      << "the watcher was never dropped";
}

// Pings are messages too: a stream of them closes the connection as a
// stream of messages does.
TEST(Server, AFloodOfPingsClosesTheConnection) {
  ServerLimits limits;
  limits.floodMessages = 30;
  RoomServer server(limits, LogLevel::Quiet);
  ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
  HandClient pinger(server.Port());
  ASSERT_TRUE(RunUntil([&server] { return server.Clients() == 1; }));
  pinger.Send(Hello());
  for (int i = 0; i < 200; ++i) pinger.Frame(9, "");
  EXPECT_TRUE(RunUntil([&pinger] { return pinger.closed; }, 5000));
  EXPECT_NE(pinger.ReadAll().indexOf("too many messages"), -1);
}

// Guesses at a room's code or password: each one that misses closes its
// connection; after the free ones the address waits, whatever it sends.
TEST(Server, FailedJoinsCloseTheConnectionAndMakeTheAddressWait) {
  ServerLimits limits;
  limits.failedJoins.freeMisses = 3;
  limits.failedJoins.firstWaitMs = 60000;
  RoomServer server(limits, LogLevel::Quiet);
  ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
  OpenQuietRoom(server);
  const struct {
    Message message;
    std::string error;
  } guesses[] = {
      {Watch("OTHERS", "hay bales"), "there is no room OTHERS here"},
      {Watch(kCode, "straw"), "wrong password"},
      {Watch("GUESSS", "hay bales"), "there is no room GUESSS here"},
      {Watch("GUESST", "hay bales"), "there is no room GUESST here"},
      // The address has missed four times: even the right password waits.
      {Watch(kCode, "hay bales"),
       "too many failed joins from your address: try again in 60 seconds"},
  };
  for (const auto& g : guesses) {
    RawClient guesser(server.Port());
    ASSERT_TRUE(RunUntil([&guesser] { return guesser.open; }));
    guesser.Send(Hello());
    guesser.Send(g.message);
    ASSERT_TRUE(RunUntil([&guesser] { return guesser.closed; }, 5000)) << g.error;
    ASSERT_TRUE(guesser.Has(MessageType::Error)) << g.error;
    EXPECT_EQ(guesser.Last(MessageType::Error)->text, g.error);
  }
}

// A thousand connections that say hello and nothing more. Every test
// connection comes from 127.0.0.1, so the per-address cap stands in for a
// thousand machines when it is as high as the server's; set low, the
// connections past it make way for one another. Either way the player who
// comes next sits down.
TEST(ServerLoad, IdleConnectionsLockNobodyOut) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < 4096 && files.rlim_max >= 4096) {
    files.rlim_cur = 4096;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < 2200) GTEST_SKIP() << "too few descriptors for both ends";
  const struct {
    int perAddress;
    int idle;
    int held;  // connections the server holds before the player comes
  } cases[] = {
      {1000, 1000, 1000},
      {20, 60, 20},
  };
  for (const auto& c : cases) {
    ServerLimits limits;
    limits.maxClients = 1000;
    limits.maxPerAddress = c.perAddress;
    RoomServer server(limits, LogLevel::Quiet);
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
    OpenQuietRoom(server);
    std::vector<std::unique_ptr<QWebSocket>> idle;
    int answered = 0;
    for (int i = 0; i < c.idle; ++i) {
      auto socket = std::make_unique<QWebSocket>();
      QWebSocket* s = socket.get();
      QObject::connect(s, &QWebSocket::connected,
                       [s] { s->sendTextMessage(QString::fromStdString(WriteMessage(Hello()))); });
      QObject::connect(s, &QWebSocket::textMessageReceived,
                       [&answered](const QString&) { ++answered; });
      QObject::connect(s, &QWebSocket::disconnected, [&answered] { ++answered; });
      s->open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.Port())));
      idle.push_back(std::move(socket));
    }
    ASSERT_TRUE(RunUntil([&] { return answered >= c.idle && server.Clients() == c.held; }))
        << c.perAddress << ": " << answered << " answered, " << server.Clients() << " held";
    testing::SocketClient player(1, server.Port(), {1});
    ASSERT_TRUE(RunUntil([&player] { return player.haveState || player.closed; })) << c.perAddress;
    EXPECT_TRUE(player.haveState) << c.perAddress;
    EXPECT_TRUE(player.errors.empty()) << c.perAddress << ": " << player.errors.front().text;
    EXPECT_EQ(server.Clients(), c.held) << c.perAddress;
  }
}

// The process runs short of descriptors while connections arrive: the
// server stops accepting instead of trying again at once, and accepts again
// by itself once descriptors are free.
TEST(Server, OutOfDescriptorsItPausesAndAcceptsAgain) {
  RoomServer server(ServerLimits{}, LogLevel::Quiet);
  ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  const rlimit before = files;
  const auto open = static_cast<rlim_t>(std::distance(
      std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
  files.rlim_cur = open + 4;  // the clients' own sockets take them all
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
  std::vector<std::unique_ptr<HandClient>> crowd;
  for (int i = 0; i < 8; ++i) crowd.push_back(std::make_unique<HandClient>(server.Port()));
  // It stops trying (Qt's server would try again at once, spinning).
  const bool paused = RunUntil([&server] { return !server.Accepting(); }, 5000);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
  EXPECT_TRUE(paused);
  crowd.clear();
  RawClient late(server.Port());
  ASSERT_TRUE(RunUntil([&late] { return late.open; }, 10000));
  late.Send(Hello());
  EXPECT_TRUE(RunUntil([&late] { return late.Has(MessageType::Hello); }, 10000));
}

// A connection that says hello and joins nothing is closed after a while.
TEST(Server, AConnectionInNoRoomIsClosed) {
  ServerLimits limits;
  limits.lobbyTimeoutMs = 300;
  RoomServer server(limits, LogLevel::Quiet);
  ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
  RawClient idle(server.Port());
  ASSERT_TRUE(RunUntil([&idle] { return idle.open; }));
  idle.Send(Hello());
  ASSERT_TRUE(RunUntil([&idle] { return idle.closed; }, 5000));
  ASSERT_TRUE(idle.Has(MessageType::Error));
  EXPECT_EQ(idle.Last(MessageType::Error)->text,
            "no room was joined in time: the connection is closed");
}

// A hosting game's own server creates its game's room and no other; a
// server for everyone lets one address create only so many.
TEST(Server, RoomsAreCreatedWithinTheirLimits) {
  const struct {
    bool ownRoomOnly;
    int perAddress;
    std::string refused;  // what the third create is told
  } cases[] = {
      {true, 10, "this game hosts its own room only"},
      {false, 2, "too many rooms from your address: try again later"},
  };
  for (const auto& c : cases) {
    ServerLimits limits;
    limits.ownRoomOnly = c.ownRoomOnly;
    limits.roomsPerAddress = c.perAddress;
    RoomServer server(limits, LogLevel::Quiet);
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
    Message create;
    create.type = MessageType::Create;
    create.action = testing::SeasonStart();
    create.held = {1};
    std::vector<std::unique_ptr<RawClient>> hosts;
    for (int i = 0; i < 3; ++i) {
      hosts.push_back(std::make_unique<RawClient>(server.Port()));
      RawClient& host = *hosts.back();
      ASSERT_TRUE(RunUntil([&host] { return host.open; }));
      host.Send(Hello());
      host.Send(create);
      ASSERT_TRUE(RunUntil(
          [&host] { return host.Has(MessageType::Error) || host.Has(MessageType::Seats); }));
    }
    const int allowed = c.ownRoomOnly ? 1 : c.perAddress;
    EXPECT_EQ(server.Rooms(), allowed) << c.refused;
    ASSERT_TRUE(hosts.back()->Has(MessageType::Error)) << c.refused;
    EXPECT_EQ(hosts.back()->Last(MessageType::Error)->text, c.refused);
  }
}

}  // namespace
}  // namespace pastura

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
