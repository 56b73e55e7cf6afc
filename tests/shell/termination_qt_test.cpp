// SIGTERM and SIGHUP, as a desktop session logging out sends them: the game
// in progress goes into its autosave, the event loop ends and the program
// exits normally, letting go of pastura.lock.
#include "shell/termination_qt.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/file_io.h"
#include "game/record_codec.h"
#include "game/registry_file.h"
#include "meeting/game_log.h"
#include "meeting/game_session.h"
#include "meeting/meeting_engine.h"
#include "meeting/meeting_fixture.h"
#include "scratch_dir.h"
#include "shell/game_folder_qt.h"

namespace pastura {
namespace {

namespace fs = std::filesystem;

TEST(Termination, EachSignalRunsTheEndOnTheEventLoop) {
  for (const int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    int ended = 0;
    const TerminationSignals handlers([&ended] {
      ++ended;
      QCoreApplication::exit(7);
    });
    ::raise(sig);
    EXPECT_EQ(ended, 0) << "nothing runs inside the handler";
    // Gives up after a minute rather than hang.
    QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 7);
    EXPECT_EQ(ended, 1);
  }
}

// The game in progress goes into the autosave when it is this table's own;
// a game followed from another computer (no files of its own) leaves the
// player's own autosave as it was.
TEST(Termination, TheGameInProgressGoesIntoTheAutosaveOnlyWhenItKeepsItsFiles) {
  for (const bool keepsFiles : {true, false}) {
    testing::ScratchDir dir;
    testing::Heat heat;
    testing::SetUpRegistry();
    testing::SetUpPlayers(3, 2, 40000);
    game.heatCount = 5;
    game.currentHeat = 2;
    MeetingOptions options = meeting.options;
    options.keepFiles = keepsFiles;
    SetMeetingOptions(options);
    BeginGame();
    const std::string own = "the player's own game";
    {
      std::ofstream file(kAutosaveFileName, std::ios::binary);
      file << own;
    }
    QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
    QTimer::singleShot(0, EndOnSignal);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(EndRequested());
    std::ifstream file(kAutosaveFileName, std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_EQ(kept == own, !keepsFiles) << "keeps files: " << keepsFiles;
    EXPECT_EQ(kept.size() == kSaveSlotSize, keepsFiles) << "keeps files: " << keepsFiles;
  }
}

// A game ended in the middle of a heat (started, a bet booked): its log,
// replayed, gives the autosave written at the signal byte for byte.
TEST(Termination, AGameEndedMidHeatReplaysToItsAutosave) {
  testing::ScratchDir dir;
  testing::World world;
  world.UseSeed(5);
  ResetMeetingState();
  MakeFreshRegistry();
  MeetingOptions options;
  options.keepFiles = true;
  options.offers = false;
  options.news = false;
  SetMeetingOptions(options);
  Action form = Act(ActionKind::NewGame);
  form.names = {"Ann"};
  form.choices = "H";
  form.text = "5";
  ASSERT_EQ(Apply(form).refusal, "");
  ASSERT_EQ(Apply(Act(ActionKind::StartHeat)).refusal, "");
  Action bet = Act(ActionKind::PlaceBet, 1);
  bet.number = static_cast<int>(BetKind::Win);
  bet.text = "3";
  bet.text3 = "500";
  ASSERT_EQ(Apply(bet).refusal, "");
  QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
  QTimer::singleShot(0, EndOnSignal);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  const Bytes autosave = ReadWholeFile(kAutosaveFileName, kSaveSlotSize, kSaveSlotSize);
  std::ifstream log(kGameLogFileName);
  const ReplayResult replayed = ReplayGameLog(log, {});
  ASSERT_TRUE(replayed.ok) << "line " << replayed.line << ": " << replayed.error;
  EXPECT_EQ(game.currentHeat, 1);
  EXPECT_EQ(replayed.slot, autosave);
}

// Whether the process has handlers for SIGTERM and SIGHUP (its caught
// signals as the system lists them).
bool CatchesEndSignals(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) != 0) continue;
    const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
    const unsigned long long both = (1ull << (SIGTERM - 1)) | (1ull << (SIGHUP - 1));
    return (caught & both) == both;
  }
  return false;
}

// The program itself, started in a folder of its own and sent the signal
// once its main window is made: it exits normally with 0, and no lock is left.
TEST(Termination, TheProgramEndsCleanlyAndLetsGoOfTheFolder) {
  testing::ScratchDir dir;
  for (const int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir.path() / "config"));
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(PASTURA3_GAME),
               {QStringLiteral("-window"), QStringLiteral("-ignore")});
    ASSERT_TRUE(game.waitForStarted(60000));
    QElapsedTimer waited;
    waited.start();
    // Ready once it catches both signals.
    while (!CatchesEndSignals(game.processId()) && waited.elapsed() < 120000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_TRUE(CatchesEndSignals(game.processId()));
    ASSERT_TRUE(fs::exists(kGameLockFileName));
    ::kill(static_cast<pid_t>(game.processId()), sig);
    ASSERT_TRUE(game.waitForFinished(120000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_FALSE(fs::exists(kGameLockFileName));
  }
}

}  // namespace
}  // namespace pastura
