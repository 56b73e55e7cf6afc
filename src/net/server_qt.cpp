#include "net/server_qt.h"

#include <dirent.h>
#include <sys/resource.h>

#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <utility>

#include "game/random.h"
#include "game/registry_file.h"
#include "game/state.h"
#include "meeting/meeting_state.h"

namespace pastura {

namespace {

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string ErrorText(const std::string& text) {
  Message m;
  m.type = MessageType::Error;
  m.text = text;
  return WriteMessage(m);
}

// Codes of six capital letters, from the system's generator.
QString NewRoomCode() {
  std::random_device device;
  QString code;
  for (int i = 0; i < 6; ++i) code.append(QChar(u'A' + static_cast<char16_t>(device() % 26)));
  return code;
}

// How many messages a connection may send before it joins a room.
constexpr int kUnroutedMessages = 20;
// Lines the log takes in a second: a stream of guesses or connections
// cannot fill the disk or drown the lines that matter.
constexpr int kLogLinesPerSecond = 20;
// Descriptors kept free (at most a quarter of the limit): below this many
// the server stops accepting, and it accepts again at twice as many. Qt's
// server, out of descriptors, tries to accept again at once, over and over.
constexpr int kSpareDescriptors = 32;
// A pong is at least two bytes: counting its bytes by two counts every ping
// that asked for it, and never fewer.
constexpr qint64 kLeastPongBytes = 2;

// Descriptors the process may still open, and how many it may hold; -1
// free when it cannot tell.
int FreeDescriptors(int& limit) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return -1;
  limit = static_cast<int>(std::min<rlim_t>(files.rlim_cur, 1 << 30));
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return errno == EMFILE || errno == ENFILE ? 0 : -1;  // none left to look with
  long open = -1;                                                // the directory's own descriptor
  while (const dirent* entry = readdir(dir))
    if (entry->d_name[0] != '.') ++open;
  closedir(dir);
  return static_cast<int>(std::min<long>(static_cast<long>(files.rlim_cur) - open, 1 << 30));
}

}  // namespace

// The bytes a text message of `n` bytes takes on the wire from a server:
// each frame of at most `frameSize` bytes has a header of 2, 4 or 10 bytes
// (a server's frames carry no mask).
qint64 FrameBytes(qint64 n, qint64 frameSize) {
  qint64 total = 0;
  qint64 left = n;
  do {
    const qint64 part = std::min(left, std::max<qint64>(frameSize, 1));
    total += part + (part < 126 ? 2 : part < 65536 ? 4 : 10);
    left -= part;
  } while (left > 0);
  return total;
}

std::string AddressKey(const QHostAddress& address) {
  bool isV4 = false;
  const quint32 v4 = address.toIPv4Address(&isV4);
  if (isV4) return QHostAddress(v4).toString().toStdString();
  Q_IPV6ADDR v6 = address.toIPv6Address();
  for (int i = 8; i < 16; ++i) v6[i] = 0;
  return QHostAddress(v6).toString().toStdString() + "/64";
}

// A room and the thread it runs on. The Room object is made, used and
// destroyed on that thread only.
class RoomWorker {
 public:
  RoomWorker() {
    thread_.start();
    context_.moveToThread(&thread_);
  }
  ~RoomWorker() {
    RunAndWait([this] { room_.reset(); });
    thread_.quit();
    thread_.wait();
  }
  RoomWorker(const RoomWorker&) = delete;
  RoomWorker& operator=(const RoomWorker&) = delete;

  void Post(std::function<void()> what) {
    QMetaObject::invokeMethod(&context_, std::move(what), Qt::QueuedConnection);
  }
  void RunAndWait(const std::function<void()>& what) {
    QMetaObject::invokeMethod(&context_, what, Qt::BlockingQueuedConnection);
  }

  // What the local network is told of the room: made on the room's
  // thread, read on any.
  void Summarize() {
    LanRoom r;
    r.code = room_->Code();
    r.password = password;
    if (meeting.stage != Stage::NoGame) {  // a finished game takes nobody in
      r.players = PlayersInPlay();
      for (int seat = 1; seat <= r.players; ++seat) {
        if (game.players[seat].isComputer != 0) continue;
        if (r.host.empty()) r.host = PlayerName(seat);
        if (room_->HolderOf(seat) < 0) ++r.open;
      }
    }
    const std::lock_guard lock(summaryMutex_);
    summary_ = std::move(r);
  }
  LanRoom Summary() const {
    const std::lock_guard lock(summaryMutex_);
    return summary_;
  }

  std::unique_ptr<Room> room_;  // touched on the room's thread only
  bool password = false;        // set before the room is shown to anyone
  int floodMessages = 60;       // the room's own limit, which the server keeps too

 private:
  QThread thread_;
  QObject context_;
  mutable std::mutex summaryMutex_;
  LanRoom summary_;
};

RoomServer::RoomServer(ServerLimits limits, LogLevel level, QObject* parent)
    : QObject(parent),
      limits_(limits),
      level_(level),
      failedJoins_(limits.failedJoins),
      created_(limits.roomsPerAddress, 60 * 60 * 1000),
      server_(new QWebSocketServer(QStringLiteral("pastura3-server"),
                                   QWebSocketServer::NonSecureMode, this)) {
  connect(server_, &QWebSocketServer::newConnection, this, &RoomServer::Accept);
  // Out of descriptors (or any other failure to accept): the server stops
  // accepting for a second instead of trying again at once, and serves its
  // connections meanwhile.
  connect(server_, &QWebSocketServer::acceptError, this, [this](QAbstractSocket::SocketError) {
    Log(LogLevel::Error, QStringLiteral("cannot accept a connection (%1): waiting a second")
                             .arg(server_->errorString()));
    server_->pauseAccepting();
    paused_ = true;
  });
  tick_ = new QTimer(this);
  connect(tick_, &QTimer::timeout, this, &RoomServer::Tick);
  tick_->start(1000);
}

RoomServer::~RoomServer() {
  for (auto& [id, c] : sockets_) c.socket->disconnect(this);
  // The rooms' threads end before the sockets they answer go.
  rooms_.clear();
}

bool RoomServer::Listen(const QHostAddress& address, quint16 port) {
  if (!server_->listen(address, port)) {
    Log(LogLevel::Error, QStringLiteral("cannot listen on %1 port %2: %3")
                             .arg(address.toString())
                             .arg(port)
                             .arg(server_->errorString()));
    return false;
  }
  Log(LogLevel::Info, QStringLiteral("listening on %1 port %2")
                          .arg(server_->serverAddress().toString())
                          .arg(server_->serverPort()));
  return true;
}

quint16 RoomServer::Port() const {
  return server_->serverPort();
}

QString RoomServer::OpenRoom(RoomSetup setup, std::optional<std::uint32_t> seed, QString& error) {
  if (Rooms() >= limits_.maxRooms) {
    error = QStringLiteral("the server holds its most rooms already");
    return {};
  }
  QString code = QString::fromStdString(setup.code);
  if (code.isEmpty()) {
    do code = NewRoomCode();
    while (rooms_.contains(code));
  } else if (rooms_.contains(code)) {
    error = QStringLiteral("room %1 is open already").arg(code);
    return {};
  }
  setup.code = code.toStdString();
  auto worker = std::make_unique<RoomWorker>();
  std::string refused;
  RoomWorker* w = worker.get();
  w->RunAndWait([w, &setup, seed, &refused] {
    if (seed) SetRandomSource(std::make_unique<SeededRandom>(*seed));
    ResetGameState();
    ResetMeetingState();
    MakeFreshRegistry();
    w->room_ = std::make_unique<Room>(setup);
    refused = w->room_->Open();
  });
  if (!refused.empty()) {
    error = QString::fromStdString(refused);
    return {};
  }
  w->password = !setup.password.empty();
  w->floodMessages = setup.floodMessages;
  w->RunAndWait([w] { w->Summarize(); });
  rooms_.emplace(code, std::move(worker));
  Log(LogLevel::Info, QStringLiteral("room %1 opened").arg(code));
  return code;
}

void RoomServer::OnRoomThread(const QString& code, const std::function<void(Room&)>& what) {
  const auto it = rooms_.find(code);
  if (it == rooms_.end()) return;
  RoomWorker* w = it->second.get();
  w->RunAndWait([w, &what] { what(*w->room_); });
}

std::vector<LanRoom> RoomServer::RoomList() const {
  // Every room sums itself up on its own thread at once. The server's
  // thread waits for them a fifth of a second at most: a room busier than
  // that is told as it last stood, and no connection waits on it.
  struct Pending {
    std::mutex mutex;
    std::condition_variable done;
    std::size_t left = 0;
  };
  auto pending = std::make_shared<Pending>();
  pending->left = rooms_.size();
  for (const auto& [code, worker] : rooms_) {
    RoomWorker* w = worker.get();
    w->Post([w, pending] {
      w->Summarize();
      const std::lock_guard lock(pending->mutex);
      if (--pending->left == 0) pending->done.notify_one();
    });
  }
  {
    std::unique_lock lock(pending->mutex);
    pending->done.wait_for(lock, std::chrono::milliseconds(200),
                           [&pending] { return pending->left == 0; });
  }
  std::vector<LanRoom> list;
  for (const auto& [code, worker] : rooms_) {
    LanRoom r = worker->Summary();
    if (r.players >= 1) list.push_back(std::move(r));
  }
  return list;
}

void RoomServer::Accept() {
  while (QWebSocket* socket = server_->nextPendingConnection()) {
    socket->setParent(this);  // gone with the server, whatever its state
    const std::string address = AddressKey(socket->peerAddress());
    if (!MakeRoomFor(address)) {
      Log(LogLevel::Info, QStringLiteral("refused a connection from %1: the server is full")
                              .arg(QString::fromStdString(address)));
      socket->sendTextMessage(QString::fromStdString(ErrorText("the server is full")));
      socket->close(QWebSocketProtocol::CloseCodeGoingAway);
      socket->deleteLater();
      continue;
    }
    // Frames beyond four times the message limit close the connection;
    // up to there the room answers an oversized message in words.
    socket->setMaxAllowedIncomingMessageSize(4 * kMaxMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(4 * kMaxMessageBytes);
    const int id = nextId_++;
    Connection& c = sockets_[id];
    c.socket = socket;
    c.address = address;
    c.sinceMs = NowMs();
    c.loopback = socket->peerAddress().isLoopback();
    // The handshake's answer may still wait to go out: not a pong.
    c.ours = socket->bytesToWrite();
    connect(socket, &QWebSocket::textMessageReceived, this, [this, id](const QString& text) {
      if (!Flooding(id, 1)) Arrived(id, text);
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id](const QByteArray&) {
      if (!Flooding(id, 1)) SendTo(id, ErrorText("the message is not a JSON object"));
    });
    connect(socket, &QWebSocket::bytesWritten, this, [this, id](qint64 bytes) {
      const auto it = sockets_.find(id);
      if (it == sockets_.end()) return;
      it->second.written += bytes;
      CountPongs(id);
    });
    connect(socket, &QWebSocket::disconnected, this, [this, id] { Gone(id); });
    QTimer::singleShot(limits_.helloTimeoutMs, this, [this, id] {
      const auto it = sockets_.find(id);
      if (it == sockets_.end() || it->second.greeted) return;
      Log(LogLevel::Debug, QStringLiteral("connection %1 said no hello: closed").arg(id));
      Close(id, "no hello came: the connection is closed");
    });
    QTimer::singleShot(limits_.lobbyTimeoutMs, this, [this, id] {
      const auto it = sockets_.find(id);
      if (it == sockets_.end() || !it->second.room.isEmpty()) return;
      Log(LogLevel::Debug, QStringLiteral("connection %1 joined no room: closed").arg(id));
      Close(id, "no room was joined in time: the connection is closed");
    });
    Log(LogLevel::Debug,
        QStringLiteral("connection %1 from %2").arg(id).arg(socket->peerAddress().toString()));
  }
}

bool RoomServer::MakeRoomFor(const std::string& address) {
  const auto oldestInNoRoom = [this](const std::string* only) {
    int found = -1;
    std::int64_t since = 0;
    for (const auto& [id, c] : sockets_) {
      if (!c.room.isEmpty() || (only && c.address != *only)) continue;
      if (found < 0 || c.sinceMs < since) {
        found = id;
        since = c.sinceMs;
      }
    }
    return found;
  };
  const auto drop = [this](int id) {
    Log(LogLevel::Debug, QStringLiteral("connection %1 makes way for a new one").arg(id));
    const auto it = sockets_.find(id);
    it->second.socket->disconnect(this);
    it->second.socket->abort();
    it->second.socket->deleteLater();
    sockets_.erase(it);
  };
  const int fromThere =
      static_cast<int>(std::count_if(sockets_.begin(), sockets_.end(), [&](const auto& item) {
        return item.second.address == address;
      }));
  if (fromThere >= limits_.maxPerAddress) {
    const int id = oldestInNoRoom(&address);
    if (id < 0) return false;
    drop(id);
  }
  if (Clients() >= limits_.maxClients) {
    const int id = oldestInNoRoom(nullptr);
    if (id < 0) return false;
    drop(id);
  }
  return true;
}

bool RoomServer::Flooding(int id, int n) {
  const auto it = sockets_.find(id);
  if (it == sockets_.end()) return true;
  Connection& c = it->second;
  const std::int64_t now = NowMs();
  c.recent.emplace_back(now, n);
  while (!c.recent.empty() && c.recent.front().first <= now - 1000) c.recent.pop_front();
  int count = 0;
  for (const auto& [at, k] : c.recent) count += k;
  int limit = limits_.floodMessages;
  if (const auto room = rooms_.find(c.room); room != rooms_.end())
    limit = room->second->floodMessages;
  if (count <= limit) return false;
  Log(LogLevel::Info, QStringLiteral("connection %1 cut off: too many messages").arg(id));
  Close(id, "too many messages: the connection is closed");
  return true;
}

// Qt answers pings itself and says nothing of them; what the socket wrote
// beyond our own messages are its pongs, and they count as messages.
void RoomServer::CountPongs(int id) {
  const auto it = sockets_.find(id);
  if (it == sockets_.end()) return;
  Connection& c = it->second;
  const qint64 pongBytes = c.written + c.socket->bytesToWrite() - c.ours;
  const qint64 pings = (pongBytes - c.pongBytesCounted) / kLeastPongBytes;
  if (pings <= 0) return;
  c.pongBytesCounted += pings * kLeastPongBytes;
  Flooding(id, static_cast<int>(std::min<qint64>(pings, 1000000)));
}

void RoomServer::Tick() {
  // Accepting waits while descriptors are short, and goes on once enough are
  // free again (or a second later, when the system does not say).
  int limit = 0;
  const int free = FreeDescriptors(limit);
  const int spare = std::min(kSpareDescriptors, limit / 4);
  if (!paused_ && free >= 0 && free < spare) {
    Log(LogLevel::Error, QStringLiteral("%1 descriptors left: not accepting").arg(free));
    server_->pauseAccepting();
    paused_ = true;
  } else if (paused_ && (free < 0 || free >= 2 * spare)) {
    Log(LogLevel::Error, QStringLiteral("accepting again"));
    server_->resumeAccepting();
    paused_ = false;
  }
  std::vector<int> ids;
  for (const auto& [id, c] : sockets_) ids.push_back(id);
  for (int id : ids) {
    const auto it = sockets_.find(id);
    if (it == sockets_.end()) continue;
    CountPongs(id);
  }
  // Seats whose players have gone silent are told as time passes.
  const std::int64_t now = NowMs();
  for (const auto& [code, worker] : rooms_) {
    RoomWorker* w = worker.get();
    w->Post([this, w, now] {
      RoomReply reply = w->room_->Tick(now);
      if (reply.messages.empty()) return;
      QMetaObject::invokeMethod(
          this, [this, reply] { Deliver(reply); }, Qt::QueuedConnection);
    });
  }
}

void RoomServer::Close(int id, const std::string& why) {
  const auto it = sockets_.find(id);
  if (it == sockets_.end()) return;
  SendTo(id, ErrorText(why));
  if (const auto again = sockets_.find(id); again != sockets_.end())
    again->second.socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
}

void RoomServer::Arrived(int id, const QString& qtext) {
  const auto it = sockets_.find(id);
  if (it == sockets_.end()) return;
  Connection& c = it->second;
  const std::string text = qtext.toStdString();
  if (!c.room.isEmpty()) {
    const auto room = rooms_.find(c.room);
    if (room == rooms_.end()) return;
    RoomWorker* w = room->second.get();
    const std::int64_t now = NowMs();
    w->Post([this, w, id, text, now] {
      const RoomReply reply = w->room_->Receive(id, text, now);
      QMetaObject::invokeMethod(
          this, [this, reply] { Deliver(reply); }, Qt::QueuedConnection);
    });
    return;
  }
  // Not in a room yet: the server reads hello, join and spectate itself.
  if (++c.unrouted > kUnroutedMessages) {
    Close(id, "too many messages: the connection is closed");
    return;
  }
  std::string error;
  const std::optional<Message> m = ReadMessage(text, error);
  if (!m) {
    SendTo(id, ErrorText(error));
    return;
  }
  if (m->type == MessageType::Hello) {
    if (m->version != kProtocolVersion) {
      SendTo(id, ErrorText("this game speaks protocol " + std::to_string(kProtocolVersion) +
                           ", yours speaks protocol " + std::to_string(m->version) +
                           ": both need the same version of Pastura 3"));
      c.socket->close(QWebSocketProtocol::CloseCodeNormal);
      return;
    }
    c.greeted = true;
    Message hello;
    hello.type = MessageType::Hello;
    hello.version = kProtocolVersion;
    SendTo(id, WriteMessage(hello));
    return;
  }
  if (!c.greeted) {
    SendTo(id, ErrorText("say hello first"));
    return;
  }
  if (m->type == MessageType::Create) {
    Create(id, *m);
    return;
  }
  if (m->type != MessageType::Join && m->type != MessageType::Spectate) {
    SendTo(id, ErrorText("join a seat or watch a room first"));
    return;
  }
  // An address that has guessed wrong too often waits before it may guess
  // again; every guess that misses closes its connection.
  const std::int64_t now = NowMs();
  if (const std::int64_t wait = failedJoins_.Wait(c.address, now); wait > 0) {
    Log(LogLevel::Info, QStringLiteral("connection %1 refused: too many failed joins from %2")
                            .arg(id)
                            .arg(QString::fromStdString(c.address)));
    Close(id, "too many failed joins from your address: try again in " +
                  std::to_string((wait + 999) / 1000) + " seconds");
    return;
  }
  const QString code = QString::fromStdString(m->room);
  if (!rooms_.contains(code)) {
    failedJoins_.Missed(c.address, now);
    Log(LogLevel::Info, QStringLiteral("connection %1 asked for an unknown room").arg(id));
    Close(id, "there is no room " + m->room + " here");
    return;
  }
  c.room = code;
  Log(LogLevel::Info,
      QStringLiteral("connection %1 %2 room %3")
          .arg(id)
          .arg(m->type == MessageType::Join ? QStringLiteral("asks for seat %1 in").arg(m->seat)
                                            : QStringLiteral("watches"))
          .arg(code));
  Message hello;
  hello.type = MessageType::Hello;
  hello.version = kProtocolVersion;
  const std::string helloText = WriteMessage(hello);
  RoomWorker* w = rooms_[code].get();
  w->Post([this, w, id, helloText, text, now] {
    w->room_->Receive(id, helloText, now);  // its answer was given here already
    const RoomReply reply = w->room_->Receive(id, text, now);
    QMetaObject::invokeMethod(
        this, [this, reply] { Deliver(reply); }, Qt::QueuedConnection);
  });
}

// A host opens its meeting here: the room starts from the host's new game
// or saved game, and the host's connection sits down at its own seats.
void RoomServer::Create(int id, const Message& m) {
  const Connection& c = sockets_[id];
  if (limits_.ownRoomOnly && (roomsCreated_ > 0 || !c.loopback)) {
    Log(LogLevel::Info, QStringLiteral("connection %1 may not create a room here").arg(id));
    Close(id, "this game hosts its own room only");
    return;
  }
  if (!created_.Take(c.address, NowMs())) {
    Log(LogLevel::Info, QStringLiteral("connection %1 refused: too many rooms from %2")
                            .arg(id)
                            .arg(QString::fromStdString(c.address)));
    SendTo(id, ErrorText("too many rooms from your address: try again later"));
    return;
  }
  RoomSetup setup;
  setup.password = m.password;
  setup.newGame = m.action;
  setup.savedGame = m.slot;
  setup.registry = m.registry;
  setup.options.offers = m.offers;
  setup.options.news = m.news;
  setup.floodMessages = limits_.floodMessages;
  setup.tableSeat = m.held.empty() ? 0 : *std::min_element(m.held.begin(), m.held.end());
  setup.code = std::exchange(againCode_, {});
  setup.tokens = std::exchange(againTokens_, {});
  for (int seat : m.held) setup.tokens.erase(seat);
  if (setup.tableSeat == 0) {
    SendTo(id, ErrorText("a new room needs at least one seat of its creator's"));
    return;
  }
  QString error;
  const QString code = OpenRoom(std::move(setup), createdRoomSeed_, error);
  if (code.isEmpty()) {
    SendTo(id, ErrorText(error.toStdString()));
    return;
  }
  sockets_[id].room = code;
  ++roomsCreated_;
  Log(LogLevel::Info, QStringLiteral("connection %1 created room %2").arg(id).arg(code));
  RoomWorker* w = rooms_[code].get();
  const std::vector<int> held = m.held;
  w->Post([this, w, id, held, code] {
    RoomReply reply = w->room_->Claim(id, held);
    const bool refused = w->room_->Clients() == 0;
    QMetaObject::invokeMethod(
        this,
        [this, reply, refused, code] {
          Deliver(reply);
          // A room its creator could not sit down in has no one to run it.
          if (refused) CloseRoom(code);
        },
        Qt::QueuedConnection);
  });
}

void RoomServer::CloseRoom(const QString& code) {
  const auto room = rooms_.find(code);
  if (room == rooms_.end()) return;
  for (auto& [id, c] : sockets_)
    if (c.room == code) c.room.clear();
  rooms_.erase(room);
  Log(LogLevel::Info, QStringLiteral("room %1 closed").arg(code));
}

int RoomServer::ConnectionsIn(const QString& code) const {
  int n = 0;
  for (const auto& [id, c] : sockets_)
    if (c.room == code) ++n;
  return n;
}

void RoomServer::CloseIfStillEmpty(const QString& code, int ms) {
  QTimer::singleShot(ms, this, [this, code] {
    if (rooms_.contains(code) && ConnectionsIn(code) == 0) {
      Log(LogLevel::Info, QStringLiteral("room %1 stood empty").arg(code));
      CloseRoom(code);
    }
  });
}

void RoomServer::Gone(int id) {
  const auto it = sockets_.find(id);
  if (it == sockets_.end()) return;
  const QString code = it->second.room;
  it->second.socket->deleteLater();
  sockets_.erase(it);
  Log(LogLevel::Debug, QStringLiteral("connection %1 closed").arg(id));
  const auto room = rooms_.find(code);
  if (room == rooms_.end()) return;
  RoomWorker* w = room->second.get();
  w->Post([this, w, id, code] {
    const RoomReply reply = w->room_->Leave(id);
    // A finished game's room goes with its last connection.
    const bool done = w->room_->Clients() == 0 && w->room_->Over();
    // A room in which no heat was run holds nothing worth waiting long for.
    const bool played = w->room_->HeatsRun() > 0;
    QMetaObject::invokeMethod(
        this,
        [this, reply, done, played, code] {
          Deliver(reply);
          if (done) {
            CloseRoom(code);
          } else if (ConnectionsIn(code) == 0) {
            CloseIfStillEmpty(code, played ? limits_.emptyRoomMs : limits_.unplayedRoomMs);
          }
        },
        Qt::QueuedConnection);
  });
}

void RoomServer::Deliver(const RoomReply& reply) {
  for (int id : reply.failedJoins) {
    const auto it = sockets_.find(id);
    if (it == sockets_.end()) continue;
    failedJoins_.Missed(it->second.address, NowMs());
    Log(LogLevel::Info, QStringLiteral("connection %1 failed to join").arg(id));
  }
  // A reply's messages go together (a log and the state after it): the
  // limit is looked at once, before them.
  std::set<int> to;
  for (const Outgoing& out : reply.messages) to.insert(out.client);
  for (int id : to) Overfull(id);
  for (const Outgoing& out : reply.messages) Write(out.client, out.text);
  for (int id : reply.disconnect) {
    const auto it = sockets_.find(id);
    if (it == sockets_.end()) continue;
    Log(LogLevel::Info, QStringLiteral("connection %1 cut off").arg(id));
    it->second.socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
  }
}

void RoomServer::SendTo(int id, const std::string& text) {
  if (!Overfull(id)) Write(id, text);
}

// A client that does not read cannot make the server hold its messages:
// when more is to be sent while more than the limit still waits, the
// connection goes, and what it was owed with it.
bool RoomServer::Overfull(int id) {
  const auto it = sockets_.find(id);
  if (it == sockets_.end()) return true;
  if (it->second.socket->bytesToWrite() <= limits_.maxQueuedBytes) return false;
  Log(LogLevel::Info, QStringLiteral("connection %1 dropped: it reads nothing").arg(id));
  it->second.socket->abort();
  return true;
}

void RoomServer::Write(int id, const std::string& text) {
  const auto it = sockets_.find(id);
  if (it == sockets_.end()) return;
  QWebSocket* socket = it->second.socket;
  socket->sendTextMessage(QString::fromStdString(text));
  it->second.ours += FrameBytes(static_cast<qint64>(text.size()),
                                static_cast<qint64>(socket->outgoingFrameSize()));
}

void RoomServer::Log(LogLevel level, const QString& line) const {
  if (level > level_ || level == LogLevel::Quiet) return;
  const std::int64_t second = NowMs() / 1000;
  if (second != logSecond_) {
    if (logSkipped_ > 0)
      std::fprintf(stderr, "pastura3-server: %d more lines left out of the log\n", logSkipped_);
    logSecond_ = second;
    logLines_ = 0;
    logSkipped_ = 0;
  }
  if (++logLines_ > kLogLinesPerSecond) {
    ++logSkipped_;
    return;
  }
  std::fprintf(stderr, "pastura3-server: %s\n", line.toLocal8Bit().constData());
}

}  // namespace pastura
