// Rooms on the loopback: how long a bet takes to reach every client of a
// room of ten as the new state, and how far apart the clients get a race's
// start. Ten WebSocket clients in this process, the server's room on its
// own thread, as pastura3-server runs it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWebSocket>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "net/room_clock.h"
#include "net/server_qt.h"

namespace {

using namespace pastura;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 10;
constexpr const char* kRoom = "BENCHX";

Action TenHumans() {
  Action a = Act(ActionKind::NewGame);
  for (int i = 0; i < 10; ++i) {
    a.names.push_back("Player" + std::to_string(i + 1));
    a.choices.push_back('H');
  }
  a.text = "50";
  return a;
}

struct BenchClient {
  QWebSocket socket;
  int seat = 0;
  Message state;
  int states = 0;
  Clock::time_point lastState, lastRace;
  Clock::time_point startAt;  // when the client starts the race, as the room set it
  // The client's own clock, as far off the room's as another computer's.
  std::chrono::milliseconds skew{0};
  std::int64_t LocalMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch() -
                                                                 skew)
        .count();
  }
  RoomClock roomClock;
  int races = 0;
};

bool RunUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(30000);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

class Table {
 public:
  Table() : server_(ServerLimits{}, LogLevel::Error) {
    server_.Listen(QHostAddress::LocalHost, 0);
    RoomSetup setup;
    setup.code = kRoom;
    setup.newGame = TenHumans();
    setup.options.offers = false;
    setup.options.shown = false;
    setup.floodMessages = 1000000;
    QString error;
    server_.OpenRoom(setup, 1, error);
    for (int seat = 1; seat <= kClients; ++seat) {
      auto c = std::make_unique<BenchClient>();
      c->seat = seat;
      c->skew = std::chrono::milliseconds(seat * 7919);
      BenchClient* raw = c.get();
      QObject::connect(&raw->socket, &QWebSocket::connected, [raw] {
        Message hello;
        hello.type = MessageType::Hello;
        hello.version = kProtocolVersion;
        raw->socket.sendTextMessage(QString::fromStdString(WriteMessage(hello)));
        Message join;
        join.type = MessageType::Join;
        join.room = kRoom;
        join.seat = raw->seat;
        raw->socket.sendTextMessage(QString::fromStdString(WriteMessage(join)));
      });
      auto askTheTime = [raw] {
        if (!raw->roomClock.WantsSample()) return;
        raw->roomClock.Asked(raw->LocalMs());
        Message clock;
        clock.type = MessageType::Clock;
        raw->socket.sendTextMessage(QString::fromStdString(WriteMessage(clock)));
      };
      QObject::connect(
          &raw->socket, &QWebSocket::textMessageReceived, [raw, askTheTime](const QString& t) {
            std::string why;
            std::optional<Message> m = ReadMessage(t.toStdString(), why);
            if (!m) return;
            if (m->type == MessageType::Log) askTheTime();
            if (m->type == MessageType::Clock) {
              raw->roomClock.Answered(raw->LocalMs(), m->now);
              askTheTime();
            }
            if (m->type == MessageType::State) {
              raw->state = std::move(*m);
              ++raw->states;
              raw->lastState = Clock::now();
            } else if (m->type == MessageType::RaceStart) {
              ++raw->races;
              raw->lastRace = Clock::now();
              // As the game does: at the room's time it set, by this client's clock.
              raw->startAt =
                  raw->lastRace + std::chrono::milliseconds(raw->roomClock.WaitMs(
                                      raw->LocalMs(), m->now, m->startInMs, kMaxRaceStartInMs));
            }
          });
      raw->socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server_.Port())));
      clients_.push_back(std::move(c));
    }
    RunUntil([this] {
      return std::all_of(clients_.begin(), clients_.end(),
                         [](const auto& c) { return c->states > 0; });
    });
  }

  // Sends an action from a seat's client and waits until every client has a newer state.
  void Act(int seat, const Action& a) {
    std::vector<int> before;
    for (const auto& c : clients_) before.push_back(c->states);
    Message m;
    m.type = MessageType::Action;
    m.action = a;
    clients_[static_cast<std::size_t>(seat - 1)]->socket.sendTextMessage(
        QString::fromStdString(WriteMessage(m)));
    RunUntil([&] {
      for (std::size_t i = 0; i < clients_.size(); ++i)
        if (clients_[i]->states == before[i]) return false;
      return true;
    });
  }
  const Message& State() const { return clients_.front()->state; }
  std::vector<std::unique_ptr<BenchClient>>& Clients() { return clients_; }

 private:
  RoomServer server_;
  std::vector<std::unique_ptr<BenchClient>> clients_;
};

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// A bet (one unit on a lane) from the seat whose turn it is, until the new
// state is at all ten clients.
void BM_BetToAllClients(benchmark::State& state) {
  Table table;
  table.Act(1, Act(ActionKind::StartHeat));
  std::vector<double> ms;
  int n = 0;
  for (auto _ : state) {
    const int seat = table.State().currentPlayer;
    Action bet = Act(ActionKind::PlaceBet, seat);
    bet.number = 2;
    bet.text = std::to_string(n++ % 8 + 1);
    bet.text3 = "1";
    const auto start = Clock::now();
    table.Act(seat, bet);
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    ms.push_back(took);
    state.SetIterationTime(took / 1000.0);
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
}
BENCHMARK(BM_BetToAllClients)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);

// One heat a round: every seat passes, the race runs; the spread is between
// the first and the last client to get the race's start, and between the
// first and the last to start it at the moment the room set.
void BM_RaceStartSpread(benchmark::State& state) {
  Table table;
  std::vector<double> spread;
  std::vector<double> startSpread;
  for (auto _ : state) {
    table.Act(1, Act(ActionKind::StartHeat));
    while (static_cast<Stage>(table.State().stage) == Stage::Betting)
      table.Act(table.State().currentPlayer, Act(ActionKind::Done, table.State().currentPlayer));
    table.Act(1, Act(ActionKind::RunRace));
    Clock::time_point first = Clock::time_point::max(), last = Clock::time_point::min();
    for (const auto& c : table.Clients()) {
      first = std::min(first, c->lastRace);
      last = std::max(last, c->lastRace);
    }
    spread.push_back(std::chrono::duration<double, std::milli>(last - first).count());
    Clock::time_point earliest = Clock::time_point::max(), latest = Clock::time_point::min();
    for (const auto& c : table.Clients()) {
      earliest = std::min(earliest, c->startAt);
      latest = std::max(latest, c->startAt);
    }
    startSpread.push_back(std::chrono::duration<double, std::milli>(latest - earliest).count());
    table.Act(1, Act(ActionKind::Continue));
  }
  state.counters["spread_median_ms"] = Percentile(spread, 0.5);
  state.counters["spread_max_ms"] = Percentile(spread, 1.0);
  state.counters["start_spread_median_ms"] = Percentile(startSpread, 0.5);
  state.counters["start_spread_max_ms"] = Percentile(startSpread, 1.0);
}
BENCHMARK(BM_RaceStartSpread)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
