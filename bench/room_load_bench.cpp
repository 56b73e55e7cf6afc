// pastura3-server under load, on the loopback: 100 rooms, each a 5-heat
// season with event offers and market trades played by the network tests'
// scripted clients (one holding two seats, two holding one, and a
// spectator: four connections a room).
//
// The server runs in a child process forked before anything else starts, so
// that what is measured is the server alone: its CPU time (user and system,
// from /proc) over the seasons, per heat of a room; its peak resident
// memory (VmHWM); and how far apart a room's clients get the same news: the
// state that ends a heat, and a race's start. The clients all run on this
// process's one thread, so the spread includes the time they take to read.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "net/season_script.h"
#include "net/server_qt.h"
#include "net/socket_client_qt.h"

namespace {

using namespace pastura;
using Clock = std::chrono::steady_clock;

constexpr int kRooms = 100;

pid_t serverPid = 0;
quint16 serverPort = 0;

std::string RoomCode(int i) {
  return {'L', 'O', 'A', 'D', static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
}

// The child: a RoomServer with the rooms open, until it is stopped.
[[noreturn]] void Serve(int portPipe, int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ServerLimits limits;
  limits.maxRooms = kRooms;
  // Every scripted client comes from 127.0.0.1: they stand for many machines.
  limits.maxPerAddress = limits.maxClients;
  RoomServer server(limits, LogLevel::Error);
  if (!server.Listen(QHostAddress::LocalHost, 0)) std::_Exit(1);
  for (int i = 0; i < kRooms; ++i) {
    RoomSetup setup;
    setup.code = RoomCode(i);
    setup.password = "hay bales";
    setup.newGame = pastura::testing::SeasonStart();
    setup.options = pastura::testing::Lively();
    setup.floodMessages = 1000000;  // scripted clients answer faster than anyone types
    QString error;
    if (server.OpenRoom(setup, static_cast<std::uint32_t>(i + 1), error).isEmpty()) {
      std::fprintf(stderr, "room %d: %s\n", i, error.toLocal8Bit().constData());
      std::_Exit(1);
    }
  }
  const quint16 port = server.Port();
  if (write(portPipe, &port, sizeof port) != sizeof port) std::_Exit(1);
  close(portPipe);
  QCoreApplication::exec();
  std::_Exit(0);
}

// The server's CPU time so far (user and system), in seconds.
double ServerCpuSeconds() {
  std::ifstream in("/proc/" + std::to_string(serverPid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Fields after the command's closing parenthesis; utime and stime are the
  // 14th and 15th of the whole line.
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i)
    if (i >= 14) ticks += std::stod(field);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A line of /proc/<server>/status in MB (VmHWM: the peak resident memory).
double ServerStatusMb(const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(serverPid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  return 0;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

struct RoomClients {
  std::vector<std::unique_ptr<pastura::testing::SocketClient>> clients;
  // When each client first heard of heat N's end, and of race N's start.
  std::map<int, std::vector<Clock::time_point>> heatEnds, raceStarts;
};

void BM_HundredRooms(benchmark::State& state) {
  std::vector<double> heatSpread, raceSpread;
  double cpuPerHeatMs = 0;
  double seconds = 0;
  int unfinished = 0;
  int refused = 0;
  int resyncs = 0;
  for (auto _ : state) {
    std::vector<RoomClients> rooms(kRooms);
    const double cpuBefore = ServerCpuSeconds();
    const auto start = Clock::now();
    for (int r = 0; r < kRooms; ++r) {
      RoomClients& room = rooms[static_cast<std::size_t>(r)];
      const std::vector<std::vector<int>> seats = {{1, 2}, {3}, {4}, {}};
      for (std::size_t k = 0; k < seats.size(); ++k) {
        auto c = std::make_unique<pastura::testing::SocketClient>(
            static_cast<int>(k + 1), serverPort, seats[k], RoomCode(r));
        c->table = k == 0;
        pastura::testing::SocketClient* raw = c.get();
        c->heard = [&room, raw](const Message& m) {
          if (m.type == MessageType::RaceStart) {
            room.raceStarts[raw->state.heat + 1].push_back(
                Clock::now());  // heats run, and this one
          } else if ((m.type == MessageType::State) && m.heat > 0 &&
                     (!raw->haveState || raw->state.heat < m.heat)) {
            room.heatEnds[m.heat].push_back(Clock::now());
          }
        };
        room.clients.push_back(std::move(c));
      }
    }
    const auto over = [&rooms] {
      for (const RoomClients& room : rooms)
        for (const auto& c : room.clients)
          if (!c->closed && (!c->haveState || static_cast<Stage>(c->state.stage) != Stage::NoGame))
            return false;
      return true;
    };
    if (!pastura::testing::RunUntil(over, 30 * 60 * 1000)) ++unfinished;
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    cpuPerHeatMs = (ServerCpuSeconds() - cpuBefore) * 1000.0 / (kRooms * pastura::testing::kHeats);
    const auto spread = [](const std::vector<Clock::time_point>& times) {
      const auto [lo, hi] = std::minmax_element(times.begin(), times.end());
      return std::chrono::duration<double, std::milli>(*hi - *lo).count();
    };
    for (const RoomClients& room : rooms) {
      for (const auto& [heat, times] : room.heatEnds)
        if (times.size() == room.clients.size()) heatSpread.push_back(spread(times));
      for (const auto& [race, times] : room.raceStarts)
        if (times.size() == room.clients.size()) raceSpread.push_back(spread(times));
      for (const auto& c : room.clients) {
        refused += static_cast<int>(c->errors.size());
        resyncs += c->resyncs;
        for (const Message& e : c->errors)
          std::fprintf(stderr, "DBG %d: %s\n", c->id, e.text.c_str());
        if (c->closed) ++unfinished;
      }
    }
  }
  double load[3] = {0, 0, 0};
  getloadavg(load, 3);
  state.counters["rooms"] = kRooms;
  state.counters["unfinished"] = unfinished;
  state.counters["client_errors"] = refused;
  state.counters["resyncs"] = resyncs;
  state.counters["server_cpu_ms_per_heat_room"] = cpuPerHeatMs;
  state.counters["server_peak_rss_MB"] = ServerStatusMb("VmHWM");
  state.counters["heat_end_spread_p50_ms"] = Percentile(heatSpread, 0.5);
  state.counters["heat_end_spread_p99_ms"] = Percentile(heatSpread, 0.99);
  state.counters["race_start_spread_p50_ms"] = Percentile(raceSpread, 0.5);
  state.counters["race_start_spread_p99_ms"] = Percentile(raceSpread, 0.99);
  state.counters["race_start_spread_max_ms"] = Percentile(raceSpread, 1.0);
  state.counters["load_avg_1min"] = load[0];
  state.counters["run_s"] = seconds;
  if (unfinished > 0) state.SkipWithError("some rooms did not finish their season");
}
BENCHMARK(BM_HundredRooms)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // Fork before any thread exists: the child is the server.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return 1;
  serverPid = fork();
  if (serverPid < 0) return 1;
  if (serverPid == 0) {
    close(pipeEnds[0]);
    Serve(pipeEnds[1], argc, argv);
  }
  close(pipeEnds[1]);
  if (read(pipeEnds[0], &serverPort, sizeof serverPort) != sizeof serverPort) {
    std::fprintf(stderr, "room_load_bench: the server did not start\n");
    waitpid(serverPid, nullptr, 0);
    return 1;
  }
  close(pipeEnds[0]);

  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  kill(serverPid, SIGTERM);
  waitpid(serverPid, nullptr, 0);
  return 0;
}
