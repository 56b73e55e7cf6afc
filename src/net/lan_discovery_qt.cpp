#include "net/lan_discovery_qt.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

namespace pastura {

namespace {

// Datagrams one read looks at before the event loop runs again: a flood
// cannot hold the thread the beacon shares with the game.
constexpr int kReadsAtOnce = 64;
// How long the beacon trusts its list of this machine's networks.
constexpr qint64 kNetworksMs = 10000;

}  // namespace

bool InAnyNetwork(const QHostAddress& sender, const QList<QNetworkAddressEntry>& entries) {
  QHostAddress from = sender;
  bool isV4 = false;
  if (const quint32 v4 = from.toIPv4Address(&isV4); isV4) from = QHostAddress(v4);
  for (const QNetworkAddressEntry& entry : entries) {
    if (entry.ip().isNull() || entry.prefixLength() < 0) continue;
    if (from.isInSubnet(entry.ip(), entry.prefixLength())) return true;
  }
  return false;
}

bool OnLocalNetwork(const QHostAddress& sender, const QList<QNetworkAddressEntry>& entries) {
  bool isV4 = false;
  const quint32 v4 = sender.toIPv4Address(&isV4);
  return (isV4 ? QHostAddress(v4) : sender).isLoopback() || InAnyNetwork(sender, entries);
}

LanBeacon::LanBeacon(std::string host, quint16 gamePort, RoomList rooms, int perSecond,
                     QObject* parent)
    : QObject(parent), rooms_(std::move(rooms)), budget_(perSecond) {
  if (host.size() > kMaxHostNameBytes) host.resize(kMaxHostNameBytes);
  answer_.host = std::move(host);
  answer_.port = gamePort;
  clock_.start();
}

LanBeacon::~LanBeacon() = default;

bool LanBeacon::Listen(const QHostAddress& address, quint16 port) {
  delete socket_;
  socket_ = new QUdpSocket(this);
  // Shared, so that a hosting game and a server on one machine both hear a
  // broadcast.
  if (!socket_->bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
    error_ = socket_->errorString();
    delete socket_;
    socket_ = nullptr;
    return false;
  }
  connect(socket_, &QUdpSocket::readyRead, this, &LanBeacon::Read);
  return true;
}

quint16 LanBeacon::Port() const {
  return socket_ ? socket_->localPort() : 0;
}

void LanBeacon::Read() {
  if (!socket_) return;
  for (int i = 0; i < kReadsAtOnce && socket_->hasPendingDatagrams(); ++i) {
    // Reading at most one byte past the limit tells an oversized datagram
    // without taking it all in.
    const QNetworkDatagram d = socket_->receiveDatagram(kMaxLanDatagram + 1);
    const QByteArray& bytes = d.data();
    std::string ignored;
    if (!ReadLanQuery(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                      ignored))
      continue;
    if (d.senderPort() <= 0) continue;
    if (networksAtMs_ < 0 || clock_.elapsed() - networksAtMs_ > kNetworksMs) {
      networks_.clear();
      for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces())
        networks_.append(nic.addressEntries());
      networksAtMs_ = clock_.elapsed();
    }
    if (!OnLocalNetwork(d.senderAddress(), networks_) || !budget_.Take(clock_.elapsed())) continue;
    answer_.rooms = rooms_ ? rooms_() : std::vector<LanRoom>();
    const std::string text = WriteLanAnswer(answer_);
    socket_->writeDatagram(text.data(), static_cast<qint64>(text.size()), d.senderAddress(),
                           static_cast<quint16>(d.senderPort()));
  }
  // What is left waits for the next turn of the event loop.
  if (socket_->hasPendingDatagrams()) QTimer::singleShot(0, this, &LanBeacon::Read);
}

LanFinder::LanFinder(QObject* parent)
    : QObject(parent), again_(new QTimer(this)), end_(new QTimer(this)) {
  end_->setSingleShot(true);
  connect(again_, &QTimer::timeout, this, &LanFinder::Ask);
  connect(end_, &QTimer::timeout, this, [this] {
    Stop();
    emit Finished();
  });
}

LanFinder::~LanFinder() = default;

bool LanFinder::Start(int forMs) {
  Stop();
  seen_.clear();
  socket_ = new QUdpSocket(this);
  // Asking the loopback alone, it listens there alone.
  const bool loopbackOnly = !broadcast_ && target_.isLoopback();
  if (!socket_->bind(loopbackOnly ? QHostAddress(QHostAddress::LocalHost)
                                  : QHostAddress(QHostAddress::AnyIPv4),
                     0)) {
    delete socket_;
    socket_ = nullptr;
    return false;
  }
  connect(socket_, &QUdpSocket::readyRead, this, &LanFinder::Read);
  asked_ = 0;
  Ask();
  again_->start(std::max(1, forMs / 3));
  end_->start(forMs);
  return true;
}

void LanFinder::Stop() {
  again_->stop();
  end_->stop();
  if (socket_) {
    socket_->disconnect(this);
    socket_->deleteLater();
    socket_ = nullptr;
  }
}

bool LanFinder::Searching() const {
  return socket_ != nullptr;
}

void LanFinder::Ask() {
  if (!socket_ || asked_ >= 3) return;
  ++asked_;
  const QByteArray query = QByteArray::fromStdString(WriteLanQuery());
  if (!target_.isNull()) socket_->writeDatagram(query, target_, port_);
  if (!broadcast_) return;
  for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
    const auto flags = nic.flags();
    if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
        !(flags & QNetworkInterface::CanBroadcast) || (flags & QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry& entry : nic.addressEntries())
      if (!entry.broadcast().isNull()) socket_->writeDatagram(query, entry.broadcast(), port_);
  }
}

void LanFinder::Read() {
  for (int i = 0; i < kReadsAtOnce && socket_ && socket_->hasPendingDatagrams(); ++i) {
    const QNetworkDatagram d = socket_->receiveDatagram(kMaxLanDatagram + 1);
    const QByteArray& bytes = d.data();
    std::string ignored;
    std::optional<LanAnswer> answer = ReadLanAnswer(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), ignored);
    if (!answer) continue;
    // The same game heard twice (asked again, or on two interfaces) is one.
    QHostAddress from = d.senderAddress();
    bool isV4 = false;
    if (const quint32 v4 = from.toIPv4Address(&isV4); isV4) from = QHostAddress(v4);
    if (seen_.size() >= kMaxLanGames || !seen_.insert({from.toString(), answer->port}).second)
      continue;
    emit Found(LanGame{from, std::move(*answer)});
  }
  if (socket_ && socket_->hasPendingDatagrams()) QTimer::singleShot(0, this, &LanFinder::Read);
}

}  // namespace pastura
