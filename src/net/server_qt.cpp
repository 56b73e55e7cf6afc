#include "net/server_qt.h"

#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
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

}  // namespace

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
      server_(new QWebSocketServer(QStringLiteral("pastura3-server"),
                                   QWebSocketServer::NonSecureMode, this)) {
  connect(server_, &QWebSocketServer::newConnection, this, &RoomServer::Accept);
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
    if (Clients() >= limits_.maxClients) {
      Log(LogLevel::Info, QStringLiteral("refused a connection: the server is full"));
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
    sockets_[id].socket = socket;
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, id](const QString& text) { Arrived(id, text); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id](const QByteArray&) {
      SendTo(id, ErrorText("the message is not a JSON object"));
    });
    connect(socket, &QWebSocket::disconnected, this, [this, id] { Gone(id); });
    QTimer::singleShot(limits_.helloTimeoutMs, this, [this, id] {
      const auto it = sockets_.find(id);
      if (it == sockets_.end() || it->second.greeted) return;
      Log(LogLevel::Debug, QStringLiteral("connection %1 said no hello: closed").arg(id));
      SendTo(id, ErrorText("no hello came: the connection is closed"));
      it->second.socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
    });
    Log(LogLevel::Debug,
        QStringLiteral("connection %1 from %2").arg(id).arg(socket->peerAddress().toString()));
  }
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
    SendTo(id, ErrorText("too many messages: the connection is closed"));
    c.socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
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
  const QString code = QString::fromStdString(m->room);
  if (!rooms_.contains(code)) {
    SendTo(id, ErrorText("there is no room " + m->room + " here"));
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
  const std::int64_t now = NowMs();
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

void RoomServer::CloseIfStillEmpty(const QString& code) {
  QTimer::singleShot(limits_.emptyRoomMs, this, [this, code] {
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
    QMetaObject::invokeMethod(
        this,
        [this, reply, done, code] {
          Deliver(reply);
          if (done) {
            CloseRoom(code);
          } else if (ConnectionsIn(code) == 0) {
            CloseIfStillEmpty(code);
          }
        },
        Qt::QueuedConnection);
  });
}

void RoomServer::Deliver(const RoomReply& reply) {
  for (const Outgoing& out : reply.messages) SendTo(out.client, out.text);
  for (int id : reply.disconnect) {
    const auto it = sockets_.find(id);
    if (it == sockets_.end()) continue;
    Log(LogLevel::Info, QStringLiteral("connection %1 cut off").arg(id));
    it->second.socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
  }
}

void RoomServer::SendTo(int id, const std::string& text) {
  const auto it = sockets_.find(id);
  if (it == sockets_.end()) return;
  it->second.socket->sendTextMessage(QString::fromStdString(text));
}

void RoomServer::Log(LogLevel level, const QString& line) const {
  if (level > level_ || level == LogLevel::Quiet) return;
  std::fprintf(stderr, "pastura3-server: %s\n", line.toLocal8Bit().constData());
}

}  // namespace pastura
