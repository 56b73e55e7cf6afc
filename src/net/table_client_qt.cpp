#include "net/table_client_qt.h"

#include <algorithm>

namespace pastura {

namespace {
constexpr int kRetryMs = 3000;
}  // namespace

TableClient::TableClient(QObject* parent) : QObject(parent) {
  clock_.start();
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  // The game's whole log may be well over one ordinary message.
  socket_.setMaxAllowedIncomingMessageSize(kMaxRoomMessageBytes);
  socket_.setMaxAllowedIncomingFrameSize(kMaxRoomMessageBytes);
  connect(&socket_, &QWebSocket::connected, this, [this] {
    roomClock_.Reset();
    socket_.sendTextMessage(QString::fromStdString(WriteMessage(TableFollower::Hello())));
  });
  // Read outside the socket's own signal: what a message brings up may be
  // modal (an offer, the news), and a socket does not signal new data again
  // while its signal is still being handled, so the answer to that offer
  // would never be read.
  connect(&socket_, &QWebSocket::textMessageReceived, this, &TableClient::Arrived,
          Qt::QueuedConnection);
  connect(&socket_, &QWebSocket::disconnected, this, &TableClient::Dropped);
  connect(&retry_, &QTimer::timeout, this, [this] {
    if (!leaving_) socket_.open(url_);
  });
}

TableClient::~TableClient() {
  leaving_ = true;
  socket_.disconnect(this);
  socket_.abort();
}

void TableClient::Open(const QUrl& url) {
  url_ = url;
  leaving_ = false;
  socket_.open(url_);
}

void TableClient::Close() {
  leaving_ = true;
  waiting_.clear();
  retry_.stop();
  greeted_ = false;
  socket_.close();
}

void TableClient::Send(const Message& m) {
  socket_.sendTextMessage(QString::fromStdString(WriteMessage(m)));
}

void TableClient::Release() {
  if (held_ > 0) --held_;
  if (held_ > 0 || waiting_.empty()) return;
  // Read once the caller has finished what it was doing.
  QTimer::singleShot(0, this, [this] {
    while (held_ == 0 && !waiting_.empty()) {
      const Message m = std::move(waiting_.front());
      waiting_.pop_front();
      Take(m);
    }
  });
}

void TableClient::Arrived(const QString& text) {
  std::string error;
  std::optional<Message> m = ReadMessage(text.toStdString(), error, kMaxRoomMessageBytes);
  if (!m) {
    FollowStep step;
    step.error = "the room sent what this game cannot read: " + error;
    if (held_ > 0) {
      // Told in its turn, after what came before it.
      Message unread;
      unread.type = MessageType::Error;
      unread.text = step.error;
      waiting_.push_back(std::move(unread));
    } else if (handleStep_) {
      handleStep_(step);
    }
    return;
  }
  if (m->type == MessageType::Clock) {
    // Answered at once, never held: the time it took is the measure.
    roomClock_.Answered(clock_.elapsed(), m->now);
    AskTheTime();
    return;
  }
  if (m->type == MessageType::RaceStart) {
    const std::int64_t in =
        roomClock_.WaitMs(clock_.elapsed(), m->now, m->startInMs, kMaxRaceStartInMs);
    if (handleRaceStart_) handleRaceStart_(static_cast<int>(in));
  }
  if (held_ > 0) {
    waiting_.push_back(std::move(*m));
    return;
  }
  Take(*m);
}

void TableClient::AskTheTime() {
  if (!roomClock_.WantsSample()) return;
  roomClock_.Asked(clock_.elapsed());
  Message ask;
  ask.type = MessageType::Clock;
  Send(ask);
}

void TableClient::Take(const Message& m) {
  if (m.type == MessageType::Hello) {
    greeted_ = true;
    if (wasUp_ && handleConnection_) handleConnection_(true, QString());
    wasUp_ = true;
  }
  // In the room (the server answers nothing else before): the clocks are set.
  if (m.type == MessageType::Log) AskTheTime();
  const FollowStep step = follower_.Take(m);
  for (const Message& reply : step.replies) Send(reply);
  if (handleStep_) handleStep_(step);
}

void TableClient::Dropped() {
  greeted_ = false;
  if (leaving_) return;
  // Over the limit the socket closes itself, and its own words are "Unknown
  // error".
  const QString why = socket_.closeCode() == QWebSocketProtocol::CloseCodeTooMuchData
                          ? QString::fromLatin1(kTooMuchFromTheRoom)
                          : socket_.errorString();
  if (handleConnection_) handleConnection_(false, why);
  retry_.start();
}

}  // namespace pastura
