// CPU time and memory of a race on screen, as a player sees it: the real race
// windows, their real timers and the SDL wave lists, shown on the X display
// (run under xvfb-run). Both fill the screen through their scaled hosts, as
// in the game.
//
//   race_cpu_bench 2d|3d [races] [normal|fast|both]
//
// For each race it prints the wall time of the running race (Start pressed,
// start sequence over, to the last cow home), the CPU time of the whole
// process over it (every thread: Qt, Mesa's, SDL's mixer) from getrusage, and
// CPU time per second of race; then the resident memory in play. For the 2D
// race also: the share over the steady middle of the race (10 to 85 % of
// its time, without the start and the finish), the paints of the screen's
// view a second and the device pixels each covered, and each thread's share
// (the kernel's accounting). "both" runs normal and fast races by turns in
// the one process, `races` of each, so that both meet the same machine.
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/random.h"
#include "game/state.h"
#include "meeting/race_rows.h"
#include "platform/asset_catalog.h"
#include "platform/command_line.h"
#include "platform/process_setup.h"
#include "platform/scaled_host_view.h"
#include "platform/scene3d_view.h"
#include "platform/sdl_sound_qt.h"
#include "race/race2d_host_view.h"
#include "race/race2d_window.h"
#include "race/race3d_window.h"
#include "race/race_pace.h"

namespace {

using namespace pastura;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU nanoseconds of each of the process's threads so far, by thread name
// (the kernel's own accounting, /proc/self/task/N/schedstat).
std::map<std::string, double> ThreadSeconds() {
  std::map<std::string, double> seconds;
  for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs)) {
    if (task.startsWith(QLatin1Char('.'))) continue;
    const std::string dir = "/proc/self/task/" + task.toStdString();
    std::ifstream comm(dir + "/comm");
    std::ifstream schedstat(dir + "/schedstat");
    std::string name;
    double ns = 0;
    if (std::getline(comm, name) && schedstat >> ns) seconds[name] += ns / 1e9;
  }
  return seconds;
}

// Counts the paints a widget gets and the area they cover, in its own pixels.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* watched) : QObject(watched) { watched->installEventFilter(this); }
  void Reset() { paints = 0, area = 0; }
  int paints = 0;
  double area = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
        area += static_cast<double>(r.width()) * r.height();
    }
    return false;
  }
};

// "VmRSS" or "VmHWM" from /proc/self/status, in MB.
double StatusMegabytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::strlen(key) + 1)) / 1024.0;
  }
  return 0;
}

void PrepareLineup() {
  ResetGameState();
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int cow = 20 + lane;
    game.lineup[lane] = cow;
    game.registry[cow].name.set("Bench cow " + std::to_string(lane));
    game.registry[cow].skill = static_cast<std::int8_t>(1 + lane % 6);
    game.laneOdds[lane] = 1.5 + lane;
  }
}

// Runs the event loop, as the game's own, until `done` holds; it is looked
// at ten times a second, which costs next to nothing.
template <typename Pred>
void RunUntil(Pred done) {
  if (done()) return;
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  poll.start(100);
  loop.exec();
}

struct Figures {
  RacePace pace = RacePace::Normal;
  double wall = 0, cpu = 0;
  double middle = 0;                      // 2D: CPU share over 10 to 85 % of the race
  int frames = 0;                         // 3D frames drawn
  std::map<std::string, double> threads;  // CPU seconds over the race, by thread
  int paints = 0;                         // 2D: paints of the screen's view
  double area = 0;                        // ... and the device pixels they covered
};

// CPU seconds of each thread between two readings.
std::map<std::string, double> ThreadsSince(const std::map<std::string, double>& before) {
  std::map<std::string, double> spent = ThreadSeconds();
  for (auto& [name, seconds] : spent) {
    if (const auto it = before.find(name); it != before.end()) seconds -= it->second;
  }
  return spent;
}

Figures Race2d(TForm3& form, PaintCounter& screen) {
  PrepareLineup();
  form.PrepareForRace();
  form.Open();
  RunUntil([&] { return form.startbutton->isVisible(); });
  form.startbutton->click();
  RunUntil([&] { return form.ticking(); });
  QElapsedTimer wall;
  wall.start();
  const double cpu = CpuSeconds();
  const auto threads = ThreadSeconds();
  screen.Reset();
  std::vector<std::pair<double, double>> series;
  RunUntil([&] {
    series.emplace_back(static_cast<double>(wall.nsecsElapsed()) / 1e9, CpuSeconds() - cpu);
    return !form.ticking();
  });
  Figures f;
  f.wall = static_cast<double>(wall.nsecsElapsed()) / 1e9;
  f.cpu = CpuSeconds() - cpu;
  const auto at = [&](double share) {
    return *std::lower_bound(series.begin(), series.end(), std::pair{share * f.wall, 0.0});
  };
  const auto from = at(0.1), to = at(0.85);
  if (to.first > from.first) f.middle = 100 * (to.second - from.second) / (to.first - from.first);
  f.threads = ThreadsSince(threads);
  f.paints = screen.paints;
  f.area = screen.area;
  form.donebutton->click();
  return f;
}

Figures Race3d(TForm6& form) {
  PrepareLineup();
  game.sceneMode = kSceneRace;
  form.Open();
  // A few frames before Start, as a player looks at the field.
  QElapsedTimer settle;
  settle.start();
  RunUntil([&] { return settle.elapsed() > 500; });
  form.start3dbutton->click();
  int frames = 0;
  const auto counter =
      QObject::connect(form.DXDraw3d, &SceneView::frameShown, [&frames] { ++frames; });
  QElapsedTimer wall;
  wall.start();
  const double cpu = CpuSeconds();
  RunUntil([&] { return form.run().over(); });
  Figures f;
  f.wall = static_cast<double>(wall.nsecsElapsed()) / 1e9;
  f.cpu = CpuSeconds() - cpu;
  f.frames = frames;
  QObject::disconnect(counter);
  form.done3dbutton->click();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "2d";
  const int races = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const std::string paceName = argc > 3 ? argv[3] : "normal";
  const bool both = paceName == "both";
  const RacePace firstPace = RacePaceNamed(paceName).value_or(RacePace::Normal);
  // The pace of race `i`: by turns with "both".
  const auto paceOf = [&](int i) {
    return both ? (i % 2 == 0 ? RacePace::Normal : RacePace::Fast) : firstPace;
  };
  const int runs = both ? 2 * races : races;
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  PrepareGameProcess();  // as the game does
  QApplication app(argc, argv);
  SetRandomSource(std::make_unique<SeededRandom>(13));
  SoundDevice::Instance().Open();

  std::vector<Figures> figures;
  double rss = 0, peak = 0;
  const QSize screen = QGuiApplication::primaryScreen()->size();
  if (what == "3d") {
    // Hosted as the game hosts it: full screen, scaled, shown and hidden as
    // the window shows and hides itself.
    auto* form = new TForm6;
    form->setBoardTexts(MeetingRaceBoard());
    form->setDataDirectory(QStringLiteral(PASTURA_SOURCE_DIR "/data/"));
    form->setHandBack([] {});
    auto host = std::make_unique<ScaledHost>(form, form->size(), DisplayMode::FullScreen);
    host->setFollowContent(true);
    for (int i = 0; i < runs; ++i) {
      form->setPace(paceOf(i));
      figures.push_back(Race3d(*form));
      figures.back().pace = paceOf(i);
      if (i == 0) rss = StatusMegabytes("VmRSS:");
    }
  } else {
    SdlWaveList waves(kRaceWaveFolder, RaceWaveList());
    auto* form = new TForm3(waves, [](TForm3::HandBack) {});
    form->setBoardTexts(MeetingRaceBoard());
    std::unique_ptr<ScaledHost> host(HostRaceWindow(*form, CommandLine{}));
    PaintCounter screenPaints(host->view()->viewport());
    for (int i = 0; i < runs; ++i) {
      form->setPace(paceOf(i));
      figures.push_back(Race2d(*form, screenPaints));
      figures.back().pace = paceOf(i);
      if (i == 0) rss = StatusMegabytes("VmRSS:");
    }
  }
  peak = StatusMegabytes("VmHWM:");
  std::map<RacePace, std::vector<double>> shares, middles;
  for (const Figures& f : figures) {
    std::printf("%s %s race on a %dx%d screen: %.2f s of race, %.3f s CPU, %.1f %% of one core",
                what.c_str(), RacePaceName(f.pace).data(), screen.width(), screen.height(), f.wall,
                f.cpu, 100.0 * f.cpu / f.wall);
    if (f.frames > 0) {
      std::printf(", %d frames (%.1f a second, %.2f ms CPU each)", f.frames, f.frames / f.wall,
                  1000.0 * f.cpu / f.frames);
    }
    if (f.paints > 0) {
      std::printf(" (%.1f %% in the middle), %.1f paints a second of %.0f device pixels each",
                  f.middle, f.paints / f.wall, f.area / f.paints);
      middles[f.pace].push_back(f.middle);
    }
    std::printf("\n ");
    for (const auto& [name, seconds] : f.threads) {
      if (seconds >= 0.0005) std::printf(" %s %.1f %%", name.c_str(), 100.0 * seconds / f.wall);
    }
    std::printf("\n");
    shares[f.pace].push_back(100.0 * f.cpu / f.wall);
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty()      ? 0.0
           : v.size() % 2 ? v[v.size() / 2]
                          : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  };
  for (const auto& [pace, share] : shares) {
    std::printf("%s %s race median of %zu: %.1f %% of one core", what.c_str(),
                RacePaceName(pace).data(), share.size(), median(share));
    if (!middles[pace].empty()) std::printf(", %.1f %% in the middle", median(middles[pace]));
    std::printf("\n");
  }
  std::printf("%s resident memory after the first race: %.1f MB (peak %.1f MB)\n", what.c_str(),
              rss, peak);
  SoundDevice::Instance().Close();
  return 0;
}
