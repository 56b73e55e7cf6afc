// pastura3-server: race meetings for players on other machines, without a
// display or sound. It runs in the foreground and logs to standard error.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <cstdio>
#include <memory>

#include "game/cp1252.h"
#include "net/lan_discovery_qt.h"
#include "net/server_qt.h"

namespace {

// Reads option `name` as a whole number within lo..hi. On text that is not a number, or on a value
// out of range, it prints the range and leaves `out` unchanged.
bool ReadCount(const QCommandLineParser& args, const QString& name, int lo, int hi, int& out) {
  bool ok = false;
  const int value = args.value(name).toInt(&ok);
  if (!ok || value < lo || value > hi) {
    std::fprintf(stderr, "pastura3-server: --%s must be a number from %d to %d\n",
                 name.toLocal8Bit().constData(), lo, hi);
    return false;
  }
  out = value;
  return true;
}

}  // namespace

// Reads and checks every option, opens the room server, then, unless --no-discovery is given, a
// LAN beacon that answers with the server's room list. It then runs Qt's event loop. Bad options
// end the program with 2, and a socket that cannot be bound ends it with 1.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("pastura3-server"));
  QCoreApplication::setApplicationVersion(QStringLiteral("3.0"));
  QCommandLineParser args;
  args.setApplicationDescription(QStringLiteral("Race meetings of Pastura 3 across the network."));
  args.addHelpOption();
  args.addVersionOption();
  args.addOptions({
      {{QStringLiteral("p"), QStringLiteral("port")},
       QStringLiteral("port to listen on"),
       QStringLiteral("port"),
       QString::number(pastura::kDefaultPort)},
      {{QStringLiteral("l"), QStringLiteral("listen")},
       QStringLiteral("address to listen on"),
       QStringLiteral("address"),
       QStringLiteral("0.0.0.0")},
      {QStringLiteral("max-rooms"), QStringLiteral("rooms open at once"), QStringLiteral("n"),
       QStringLiteral("100")},
      {QStringLiteral("max-clients"), QStringLiteral("connections at once"), QStringLiteral("n"),
       QStringLiteral("1000")},
      {QStringLiteral("max-per-address"),
       QStringLiteral("connections at once from one address (IPv6: one /64)"), QStringLiteral("n"),
       QStringLiteral("32")},
      {QStringLiteral("rooms-per-address"),
       QStringLiteral("rooms one address may create within an hour"), QStringLiteral("n"),
       QStringLiteral("10")},
      {QStringLiteral("flood-limit"),
       QStringLiteral("messages a second after which a connection is closed"), QStringLiteral("n"),
       QStringLiteral("60")},
      {QStringLiteral("log-level"), QStringLiteral("quiet, error, info or debug"),
       QStringLiteral("level"), QStringLiteral("info")},
      {QStringLiteral("discovery-port"),
       QStringLiteral("UDP port on which games on the local network are answered"),
       QStringLiteral("port"), QString::number(pastura::kDiscoveryPort)},
      {QStringLiteral("no-discovery"),
       QStringLiteral("do not answer games looking for rooms on the local network")},
  });
  // Handles --help, --version and unknown options itself, ending the program for them.
  args.process(app);

  pastura::ServerLimits limits;
  int port = 0;
  int discoveryPort = 0;
  // The checks run in order and stop at the first bad value. Both ports accept 0, and the beacon
  // is given server.Port() rather than the typed value. --flood-limit may not go below 10.
  if (!ReadCount(args, QStringLiteral("port"), 0, 65535, port) ||
      !ReadCount(args, QStringLiteral("discovery-port"), 0, 65535, discoveryPort) ||
      !ReadCount(args, QStringLiteral("max-rooms"), 1, 100000, limits.maxRooms) ||
      !ReadCount(args, QStringLiteral("max-clients"), 1, 1000000, limits.maxClients) ||
      !ReadCount(args, QStringLiteral("max-per-address"), 1, 1000000, limits.maxPerAddress) ||
      !ReadCount(args, QStringLiteral("rooms-per-address"), 1, 100000, limits.roomsPerAddress) ||
      !ReadCount(args, QStringLiteral("flood-limit"), 10, 1000000, limits.floodMessages))
    return 2;
  // The option's default is "info", so leaving it out keeps LogLevel::Info.
  const QString levelName = args.value(QStringLiteral("log-level"));
  pastura::LogLevel level = pastura::LogLevel::Info;
  if (levelName == QStringLiteral("quiet")) {
    level = pastura::LogLevel::Quiet;
  } else if (levelName == QStringLiteral("error")) {
    level = pastura::LogLevel::Error;
  } else if (levelName == QStringLiteral("debug")) {
    level = pastura::LogLevel::Debug;
  } else if (levelName != QStringLiteral("info")) {
    std::fprintf(stderr, "pastura3-server: --log-level must be quiet, error, info or debug\n");
    return 2;
  }
  QHostAddress address;
  // QHostAddress parses numeric addresses only, so a host name given to --listen ends the program
  // here.
  if (!address.setAddress(args.value(QStringLiteral("listen")))) {
    std::fprintf(stderr, "pastura3-server: --listen is not an address: %s\n",
                 args.value(QStringLiteral("listen")).toLocal8Bit().constData());
    return 2;
  }
  pastura::RoomServer server(limits, level);
  // Listen writes its own error line to the log, so nothing more is printed before returning 1.
  if (!server.Listen(address, static_cast<quint16>(port))) return 1;

  // Broadcasts reach only a socket bound to every address; a server held to
  // one address answers on that one alone.
  std::unique_ptr<pastura::LanBeacon> beacon;
  if (!args.isSet(QStringLiteral("no-discovery"))) {
    // These three wildcards count as listening everywhere. Even the IPv6 wildcard then binds the
    // beacon to the IPv4 wildcard, where broadcasts arrive.
    const bool everywhere = address == QHostAddress::Any || address == QHostAddress::AnyIPv4 ||
                            address == QHostAddress::AnyIPv6;
    // The host name is sent as Windows-1252 bytes. The lambda holds `server` by reference, which
    // holds because `beacon` is declared after `server` and so is destroyed first.
    beacon = std::make_unique<pastura::LanBeacon>(
        pastura::Utf8ToCp1252(QHostInfo::localHostName().toStdString()).bytes, server.Port(),
        [&server] { return server.RoomList(); });
    if (!beacon->Listen(everywhere ? QHostAddress(QHostAddress::AnyIPv4) : address,
                        static_cast<quint16>(discoveryPort))) {
      std::fprintf(stderr,
                   "pastura3-server: cannot answer on UDP port %d: %s (--no-discovery runs "
                   "without)\n",
                   discoveryPort, beacon->ErrorText().toLocal8Bit().constData());
      return 1;
    }
    // Printed only at Info or Debug, so quiet and error runs say nothing once discovery is up.
    if (level >= pastura::LogLevel::Info)
      std::fprintf(stderr, "pastura3-server: answering games on the local network on UDP port %d\n",
                   beacon->Port());
  }
  // Runs until the application quits, and its result becomes the exit code.
  return QCoreApplication::exec();
}
