#include "shell/network_table_qt.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "game/table_seats.h"
#include "net/lan_discovery_qt.h"
#include "net/server_qt.h"
#include "net/table_client_qt.h"
#include "platform/command_line.h"
#include "shell/settings_qt.h"

namespace pastura {

namespace {
// How long a page waits for the room to answer what it sent before it draws
// itself anyway; the answer is shown whenever it comes.
constexpr int kAnswerWaitMs = 5000;
// This many errors from the room within the window close the connection.
constexpr std::size_t kRoomErrorsBeforeClosing = 5;
constexpr qint64 kRoomErrorWindowMs = 10000;
// A race whose start the room did not set starts after this.
constexpr int kRaceStartFallbackMs = 1000;
}  // namespace

NetworkTable::NetworkTable(Shows shows, QObject* parent)
    : QObject(parent), shows_(std::move(shows)) {
  clock_.start();
  raceTimer_.setSingleShot(true);
  raceFallback_.setSingleShot(true);
  connect(&raceTimer_, &QTimer::timeout, this, [this] {
    if (const std::function<void()> start = std::exchange(raceStart_, {})) start();
  });
  connect(&raceFallback_, &QTimer::timeout, this, [this] {
    raceAtMs_ = clock_.elapsed();
    StartRaceAt();
  });
}

void NetworkTable::WhenRaceStarts(std::function<void()> start) {
  raceStart_ = std::move(start);
  if (raceAtMs_ >= 0) {
    StartRaceAt();
  } else {
    raceFallback_.start(kRaceStartFallbackMs);
  }
}

void NetworkTable::RaceStartArrived(int inMs) {
  raceAtMs_ = clock_.elapsed() + inMs;
  if (raceStart_ && !raceTimer_.isActive()) StartRaceAt();
}

void NetworkTable::StartRaceAt() {
  raceFallback_.stop();
  const qint64 wait = std::max<qint64>(0, raceAtMs_ - clock_.elapsed());
  raceAtMs_ = -1;
  raceTimer_.start(static_cast<int>(wait));
}

NetworkTable::~NetworkTable() {
  client_.reset();
  server_.reset();
  PlayAtOneTable();
}

bool NetworkTable::connected() const {
  return client_ && client_->connected();
}

bool NetworkTable::following() const {
  return client_ && client_->follower().following();
}

const std::string& NetworkTable::room() const {
  static const std::string none;
  return client_ ? client_->follower().room() : none;
}

quint16 NetworkTable::port() const {
  return server_ ? server_->Port() : 0;
}

QStringList NetworkTable::Addresses() const {
  QStringList addresses;
  // On a server, others join where this game connected: its name and port,
  // or the whole address when it is not a plain WebSocket.
  if (!elsewhere_.isEmpty()) {
    addresses << (elsewhere_.scheme() == QStringLiteral("ws") ? elsewhere_.authority()
                                                              : elsewhere_.toString());
    return addresses;
  }
  if (!server_) return addresses;
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
    if (a.isLoopback() || a.isLinkLocal() || a.protocol() != QAbstractSocket::IPv4Protocol)
      continue;
    addresses << QStringLiteral("%1:%2").arg(a.toString()).arg(server_->Port());
  }
  // A computer with no network still plays on its own loopback.
  if (addresses.isEmpty()) addresses << QStringLiteral("127.0.0.1:%1").arg(server_->Port());
  return addresses;
}

std::vector<int> NetworkTable::OpenSeats() const {
  std::vector<int> open;
  for (const SeatInfo& s : seats_)
    if (s.human && s.state == "open") open.push_back(s.seat);
  return open;
}

bool NetworkTable::EveryOpenSeatTaken() const {
  if (seats_.empty()) return false;
  for (const SeatInfo& s : seats_)
    if (s.human && s.state == "open") return false;
  return true;
}

namespace {

// The machine's name as finders show it: the code page's printable ASCII.
std::string LanHostName() {
  std::string name;
  for (const QChar c : QHostInfo::localHostName())
    if (c.unicode() > 32 && c.unicode() < 127) name.push_back(static_cast<char>(c.unicode()));
  return name.empty() ? std::string("Pastura") : name;
}

}  // namespace

HostedRoom NetworkTable::KeptRoom() const {
  HostedRoom kept;
  if (!server_ || room().empty()) return kept;
  kept.code = room();
  server_->OnRoomThread(QString::fromStdString(kept.code),
                        [&kept](Room& r) { kept.tokens = r.SeatTokens(); });
  for (int seat : Seats().here) kept.tokens.erase(seat);
  return kept;
}

bool NetworkTable::Host(Message create, quint16 port, const QUrl& server, std::string& error,
                        const HostedRoom& again) {
  Leave();
  QUrl url = server;
  if (server.isEmpty()) {
    // The game's own server holds its own room; strangers join it, they
    // open none of theirs here.
    ServerLimits limits;
    limits.ownRoomOnly = true;
    server_ = std::make_unique<RoomServer>(limits, LogLevel::Quiet);
    server_->SetCreatedRoomSeed(ProgramCommandLine().seed);
    if (!again.code.empty()) server_->SetCreatedRoomAgain(again.code, again.tokens);
    if (!server_->Listen(QHostAddress::Any, port)) {
      server_.reset();
      error = "The game cannot be hosted on port " + std::to_string(port) +
              ": another program may use it. Choose another port in the settings.";
      return false;
    }
    url = QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server_->Port()));
    // Players on the local network find the game; when another game here
    // answers already, they type the address instead.
    RoomServer* rooms = server_.get();
    beacon_ = std::make_unique<LanBeacon>(LanHostName(), server_->Port(),
                                          [rooms] { return rooms->RoomList(); });
    if (!beacon_->Listen(QHostAddress::Any)) beacon_.reset();
  } else {
    elsewhere_ = server;
  }
  Seats() = TableSeats{};
  Seats().network = true;
  Seats().table = true;
  Seats().takeover = [this](int seat) { Takeover(seat); };
  Seats().say = [this](const std::string& text) { Chat(text); };
  Seats().leave = shows_.leave;
  password_ = create.password;
  client_ = std::make_unique<TableClient>();
  client_->follower().AskToCreate(std::move(create));
  client_->follower().KeepFiles(true);
  client_->setStepHandler([this](const FollowStep& step) { Took(step); });
  client_->setConnectionHandler([this](bool up, const QString& why) { Connection(up, why); });
  client_->setRaceStartHandler([this](int inMs) { RaceStartArrived(inMs); });
  status_ = QStringLiteral("connecting");
  client_->Open(url);
  return true;
}

void NetworkTable::Join(const QUrl& url, const std::string& room, const std::string& password) {
  Leave();
  Seats() = TableSeats{};
  Seats().network = true;
  Seats().say = [this](const std::string& text) { Chat(text); };
  Seats().leave = shows_.leave;
  password_ = password;
  client_ = std::make_unique<TableClient>();
  TableFollower& follower = client_->follower();
  follower.AskToWatch(room, password);
  for (const auto& [seat, token] : StoredSeatTokens(room)) follower.KeepToken(seat, token);
  client_->setStepHandler([this](const FollowStep& step) { Took(step); });
  client_->setConnectionHandler([this](bool up, const QString& why) { Connection(up, why); });
  client_->setRaceStartHandler([this](int inMs) { RaceStartArrived(inMs); });
  status_ = QStringLiteral("connecting");
  client_->Open(url);
}

void NetworkTable::TakeSeat(int seat) {
  if (!client_) return;
  TableFollower& follower = client_->follower();
  std::string name;
  for (const SeatInfo& s : seats_)
    if (s.seat == seat) name = s.name;
  follower.AskToJoin(follower.room(), {seat}, name, password_);
  for (const Message& ask : follower.Asks())
    if (ask.type == MessageType::Join && ask.seat == seat) client_->Send(ask);
}

void NetworkTable::Send(const Action& action) {
  if (!connected()) {
    shows_.message("The connection to the game is lost. The game tries to reach it again.");
    return;
  }
  client_->Send(client_->follower().ActionMessage(action));
  // The page that sent it draws what came of it once the room answered.
  QEventLoop wait;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
  // A wait may begin inside another (an offer answered while the page that
  // started the turn still waits): each ends its own and gives back the one
  // it was inside.
  const std::function<void()> outer = answered_;
  const bool outerAwaiting = awaiting_;
  answered_ = [&wait] { wait.quit(); };
  awaiting_ = true;
  limit.start(kAnswerWaitMs);
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  awaiting_ = outerAwaiting;
  answered_ = outer;
}

void NetworkTable::Chat(const std::string& text) {
  if (!connected() || text.empty()) return;
  Message chat;
  chat.type = MessageType::Chat;
  chat.text = text;
  client_->Send(chat);
}

void NetworkTable::Takeover(int seat) {
  if (!connected() || !hosting()) return;
  Message takeover;
  takeover.type = MessageType::Takeover;
  takeover.seat = seat;
  client_->Send(takeover);
}

void NetworkTable::Hold() {
  if (client_) client_->Hold();
}

void NetworkTable::Release() {
  if (client_) client_->Release();
}

void NetworkTable::Leave() {
  // The connection may be what called here: it goes once its call is over.
  if (client_) {
    client_->Close();
    client_.release()->deleteLater();
  }
  beacon_.reset();
  server_.reset();
  seats_.clear();
  status_.clear();
  elsewhere_.clear();
  playing_ = false;
  reached_ = false;
  errorTimes_.clear();
  raceAtMs_ = -1;
  raceStart_ = {};
  raceTimer_.stop();
  raceFallback_.stop();
  PlayAtOneTable();
}

void NetworkTable::Took(const FollowStep& step) {
  // What the room still had on its way once it was left is not read.
  if (status_ == QStringLiteral("closed")) return;
  reached_ = true;
  // A race start belongs to the heat's race: whatever follows it ends its time.
  if (step.applied && step.applied->kind != ActionKind::RunRace) raceAtMs_ = -1;
  const std::string room = client_->follower().room();
  for (const auto& [seat, token] : step.tokens) StoreSeatToken(room, seat, token);
  if (!step.created.empty()) status_.clear();
  // A seat taken or a room opened answers what was refused before.
  if (!step.created.empty() || !step.tokens.empty()) Seats().roomError.clear();
  if (step.seatsChanged) seats_ = client_->follower().seats();
  // The page waiting for this answer goes on once what it brings is shown
  // (the loop it waits in ends when control comes back to it, after any
  // window shown here has closed).
  if ((step.applied || !step.error.empty()) && awaiting_ && answered_) answered_();
  if (!step.error.empty() && RoomError(step.error)) return;
  if (step.reloaded) {
    status_.clear();
    shows_.reloaded();
  }
  if (step.applied) shows_.outcome(*step.applied, step.before, step.outcome);
  if (step.chatSeat >= 0) shows_.chat(step.chatSeat, step.chatText);
  if (step.seatsChanged || !step.tokens.empty() || !step.created.empty()) shows_.lobby();
}

bool NetworkTable::RoomError(const std::string& text) {
  // Shown in one line, each replacing the last: a stream of them never
  // stands between the player and the way out.
  Seats().roomError = text;
  if (!errorClock_.isValid()) errorClock_.start();
  const qint64 now = errorClock_.elapsed();
  errorTimes_.push_back(now);
  while (!errorTimes_.empty() && errorTimes_.front() < now - kRoomErrorWindowMs)
    errorTimes_.pop_front();
  if (errorTimes_.size() < kRoomErrorsBeforeClosing) {
    shows_.lobby();
    return false;
  }
  // A room that does nothing but refuse is left for good; the connection
  // goes once the call that brought the error is over.
  client_->Close();
  client_.release()->deleteLater();
  status_ = QStringLiteral("closed");
  Seats().roomError = "The game stopped listening to the room: it sent one error after another.";
  shows_.lobby();
  return true;
}

void NetworkTable::Connection(bool up, const QString& why) {
  if (up) {
    status_.clear();
  } else {
    const bool first = status_ != QStringLiteral("lost");
    status_ = QStringLiteral("lost");
    if (first && reached_) {
      shows_.message("The connection to the game is lost (" + why.toStdString() +
                     "). The game tries to reach it again.");
    } else if (first) {
      shows_.message("The game cannot be reached (" + why.toStdString() +
                     "). Check the address; the game tries again.");
    }
  }
  shows_.lobby();
}

}  // namespace pastura
