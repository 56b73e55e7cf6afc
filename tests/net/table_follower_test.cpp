// The client's side of a meeting across machines without a socket: what it
// asks for after every hello (its seats again, with their tokens), and how a
// gap in the host's actions makes it take the whole game again.
#include "net/table_follower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "game/file_fixture.h"
#include "game/random.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/state.h"
#include "game/table_seats.h"
#include "meeting/batch_season.h"
#include "meeting/game_log.h"
#include "meeting/game_session.h"
#include "meeting/meeting_engine.h"
#include "meeting/night_record.h"
#include "support/recorders.h"

namespace pastura {
namespace {

const std::string kTokenA(32, 'a');
const std::string kTokenB(32, 'b');

Message Joined(int seat, const std::string& token) {
  Message m;
  m.type = MessageType::Join;
  m.room = "MEADOW";
  m.seat = seat;
  m.token = token;
  return m;
}

// A quiet five-heat season played here to its end, and its log.
std::string PlayedSeasonLog() {
  ResetMeetingState();
  MakeFreshRegistry();
  MeetingOptions options = QuietSeason();
  options.keepLog = true;
  std::string whole;
  PlaySeason({5, 3, 1, true}, DefaultHumanTurn, {}, options,
             [&whole](const Outcome&) { whole = GameLogText(); });
  return whole;
}

// The host's game: two humans of ten, five heats, its log kept as a room
// keeps it, at its in-game menu.
void StartHostsGame() {
  ResetGameState();
  ResetMeetingState();
  SetRandomSource(std::make_unique<SeededRandom>(77));
  MeetingOptions options;
  options.keepLog = true;
  options.offers = false;
  options.news = false;
  SetMeetingOptions(options);
  Action start = Act(ActionKind::NewGame);
  for (int i = 0; i < 10; ++i) {
    start.names.push_back("P" + std::to_string(i + 1));
    start.choices.push_back(i < 2 ? 'H' : '-');
  }
  start.text = "5";
  ASSERT_TRUE(Apply(start).refusal.empty());
}

TEST(TableFollower, AfterEveryHelloItAsksForItsSeatsAgainWithTheirNewestTokens) {
  PlayAtOneTable();
  Seats().network = true;
  TableFollower follower;
  follower.AskToJoin("MEADOW", {2, 4}, "Ruth", "hay");
  struct Case {
    const char* when;
    std::vector<Message> taken;
    std::vector<std::pair<int, std::string>> asks;  // seat, token ("" none)
  };
  const Case cases[] = {
      {"nothing held yet", {}, {{2, ""}, {4, ""}}},
      {"seat 2 taken", {Joined(2, kTokenA)}, {{2, kTokenA}, {4, ""}}},
      // A seat taken again comes with a new token: the old one opens nothing.
      {"seat 2 taken again", {Joined(2, kTokenB)}, {{2, kTokenB}, {4, ""}}},
      {"both held", {Joined(4, kTokenA)}, {{2, kTokenB}, {4, kTokenA}}},
  };
  for (const Case& c : cases) {
    for (const Message& m : c.taken) follower.Take(m);
    Message hello;
    hello.type = MessageType::Hello;
    hello.version = kProtocolVersion;
    const FollowStep step = follower.Take(hello);
    ASSERT_EQ(step.replies.size(), c.asks.size()) << c.when;
    for (std::size_t i = 0; i < c.asks.size(); ++i) {
      const Message& ask = step.replies[i];
      EXPECT_EQ(ask.type, MessageType::Join) << c.when;
      EXPECT_EQ(ask.room, "MEADOW") << c.when;
      EXPECT_EQ(ask.seat, c.asks[i].first) << c.when;
      EXPECT_EQ(ask.token, c.asks[i].second) << c.when;
      EXPECT_EQ(ask.password, "hay") << c.when;
    }
  }
  EXPECT_TRUE(PlaysHere(2));
  EXPECT_TRUE(PlaysHere(4));
  EXPECT_FALSE(PlaysHere(1));
  EXPECT_FALSE(PlaysHere(0)) << "the table is the host's";
  PlayAtOneTable();
}

// The host's whole log is caught up on without a sound or a dialog (each
// heat used to restart the sound device), and a log holds the room's one
// game: a log that goes on into another game is refused in words.
TEST(TableFollower, TheHostsLogIsReplayedSilentlyAndHoldsOneGame) {
  PlayAtOneTable();
  testing::World world;
  world.UseSeed(5);
  const std::string whole = PlayedSeasonLog();
  ASSERT_EQ(meeting.stage, Stage::NoGame) << "the season was played to its end";
  ASSERT_FALSE(world.sound->events.empty()) << "the season played here made its sounds";
  const std::size_t header = whole.find('\n') + 1;
  const std::string newGame = whole.substr(header, whole.find('\n', header) + 1 - header);
  ASSERT_NE(newGame.find("new_game"), std::string::npos) << newGame;

  struct Case {
    const char* what;
    std::string log;
    bool followed;
  };
  const std::string ended = whole + "{\"action\":\"end_game\"}\n";
  const Case cases[] = {
      {"one game, to its end", ended, true},
      {"a second game after the first", ended + newGame, false},
  };
  for (const Case& c : cases) {
    world.sound->events.clear();
    world.dialogs->messages.clear();
    TableFollower follower;
    follower.AskToWatch("MEADOW", "");
    Message log;
    log.type = MessageType::Log;
    log.text = c.log;
    const FollowStep step = follower.Take(log);
    EXPECT_EQ(step.reloaded, c.followed) << c.what << ": " << step.error;
    EXPECT_EQ(step.error.empty(), c.followed) << c.what;
    EXPECT_TRUE(world.sound->events.empty()) << c.what << ": " << world.sound->events.front();
    EXPECT_TRUE(world.dialogs->messages.empty()) << c.what;
  }
  PlayAtOneTable();
}

// A room may send 16 MB of small actions the rules take (a purchase of no
// cow, over and over): replaying them all would hold the window for seconds.
TEST(TableFollower, ALogWithMoreActionsThanAGameTakesIsRefusedInWords) {
  PlayAtOneTable();
  testing::World world;
  world.UseSeed(5);
  const std::string whole = PlayedSeasonLog();
  const int actions = static_cast<int>(std::count(whole.begin(), whole.end(), '\n')) - 1;
  // Purchases in the market after the first heat.
  const auto buying = [&whole](int times) {
    std::string log = whole;
    const std::size_t after = log.find('\n', log.find("\"continue\"")) + 1;
    std::string pad;
    for (int i = 0; i < times; ++i) pad += ActionToJson(Act(ActionKind::BuyCow, 1)) + "\n";
    return log.insert(after, pad);
  };
  const FollowLimits limits;
  struct Case {
    const char* what;
    std::string log;
    FollowLimits limits;
    std::string error;  // "" followed
  };
  const Case cases[] = {
      {"a long market between two heats", buying(limits.actionsPerHeat - 100), limits, ""},
      {"more between two heats than a game takes", buying(limits.actionsPerHeat + 1), limits,
       "holds more than 2000 actions between two heats, more than a game takes"},
      {"as many actions as the room may send", whole, {limits.actionsPerHeat, actions}, ""},
      {"one more than the room may send",
       whole,
       {limits.actionsPerHeat, actions - 1},
       "holds more than " + std::to_string(actions - 1) + " actions, more than a game takes"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.log);
    const ReplayResult replay = FollowGameLog(in, c.limits);
    EXPECT_EQ(replay.error, c.error) << c.what;
    EXPECT_EQ(replay.ok, c.error.empty()) << c.what;
  }
  // The room's log goes through the same bounds, and the window says why.
  TableFollower follower;
  Message log;
  log.type = MessageType::Log;
  log.text = buying(limits.actionsPerHeat + 1);
  const FollowStep step = follower.Take(log);
  EXPECT_FALSE(step.reloaded);
  EXPECT_FALSE(follower.following());
  EXPECT_EQ(step.error,
            "the host's game could not be followed: the log holds more than 2000 actions between "
            "two heats, more than a game takes");
  PlayAtOneTable();
}

TEST(TableFollower, AWatcherAsksToWatchAndAnActionOutOfStepTakesTheWholeGameAgain) {
  PlayAtOneTable();
  TableFollower follower;
  follower.AskToWatch("MEADOW", "");
  const std::vector<Message> asks = follower.Asks();
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0].type, MessageType::Spectate);

  // The host's game: two humans, its log kept as a room keeps it.
  ASSERT_NO_FATAL_FAILURE(StartHostsGame());
  Message log;
  log.type = MessageType::Log;
  log.text = GameLogText();
  log.seq = 0;
  const FollowStep took = follower.Take(log);
  ASSERT_TRUE(took.reloaded) << took.error;
  ASSERT_EQ(meeting.stage, Stage::Menu);

  struct Case {
    const char* what;
    int seq;
    Action action;
    bool asksForLog;
  };
  const Case cases[] = {
      // A number skipped: something was missed.
      {"a gap", 2, Act(ActionKind::StartHeat), true},
      // Not following any more: the log asked for is on its way.
      {"while the log comes", 1, Act(ActionKind::StartHeat), false},
  };
  for (const Case& c : cases) {
    Message applied;
    applied.type = MessageType::Applied;
    applied.seq = c.seq;
    applied.action = c.action;
    const FollowStep step = follower.Take(applied);
    EXPECT_FALSE(step.applied) << c.what;
    EXPECT_EQ(meeting.stage, Stage::Menu) << c.what;
    EXPECT_EQ(!step.replies.empty() && step.replies[0].type == MessageType::WantLog, c.asksForLog)
        << c.what;
  }
  // The log again, then an action the game here refuses (a bet at the menu):
  // the game went another way and is taken again.
  ASSERT_TRUE(follower.Take(log).reloaded);
  Message wrong;
  wrong.type = MessageType::Applied;
  wrong.seq = 1;
  wrong.action = Act(ActionKind::Done, 1);
  const FollowStep refused = follower.Take(wrong);
  EXPECT_FALSE(refused.applied);
  ASSERT_EQ(refused.replies.size(), 1u);
  EXPECT_EQ(refused.replies[0].type, MessageType::WantLog);
  SetRandomSource(std::make_unique<ClockRandom>());
}

// Saving, loading, continuing and giving up a game are this computer's own:
// whether a room sends them in its log or one by one, they are refused, the
// room is no longer followed, and the game's folder here stays byte for byte.
class FollowerFolder : public testing::FileTest {};

TEST_F(FollowerFolder, ActionsOnThePlayersOwnFilesAreNeverTakenFromTheRoom) {
  PlayAtOneTable();
  // The player's own files: a saved game in slot 1, and an autosave that is
  // damaged (continuing it would move it aside).
  world.UseSeed(5);
  MakeFreshRegistry();
  CreateSaveFile();
  SaveGame(1, "Mine");
  Spill(kAutosaveFileName, Bytes(10, 7));
  Spill(kGameLogFileName, Bytes{'{', '}', '\n'});
  Spill(kAutosaveNightFile, Bytes{'{', '}'});
  Spill(SlotNightFile(1), Bytes{'{', '}'});
  Spill(kRegistryFileName, Bytes(kRegistryFileSize, 1));
  const auto kept = Folder();

  // The host's game at its in-game menu, its log kept as a room keeps it.
  ASSERT_NO_FATAL_FAILURE(StartHostsGame());
  const std::string hostLog = GameLogText();

  Action saveAndPlayOn = Act(ActionKind::SaveGame, 1);
  saveAndPlayOn.number = 1;
  saveAndPlayOn.text = "Theirs";
  saveAndPlayOn.flag = true;
  Action saveAndLeave = saveAndPlayOn;
  saveAndLeave.flag = false;
  Action load = Act(ActionKind::LoadGame);
  load.number = 1;
  const Action abandon = Act(ActionKind::Abandon);
  const Action resume = Act(ActionKind::ContinueGame);
  const std::string fromLog = "the host's game could not be followed: the log holds ";
  const std::string fromRoom = "the room sent ";
  const struct {
    const char* what;
    bool inLog;  // in the room's log, else one by one after it
    std::vector<Action> actions;
    std::string error;
  } cases[] = {
      {"a save, played on, in the log",
       true,
       {saveAndPlayOn},
       fromLog + "save_game, which is never taken from another table"},
      {"a save, then a load, in the log",
       true,
       {saveAndLeave, load},
       fromLog + "save_game, which is never taken from another table"},
      {"the game given up, then continued, in the log",
       true,
       {abandon, resume},
       fromLog + "abandon, which is never taken from another table"},
      {"a save, played on",
       false,
       {saveAndPlayOn},
       fromRoom + "save_game, which is never taken from a room"},
      {"a save that leaves",
       false,
       {saveAndLeave},
       fromRoom + "save_game, which is never taken from a room"},
      {"the game given up, then continued",
       false,
       {abandon, resume},
       fromRoom + "abandon, which is never taken from a room"},
      {"the game given up, then loaded",
       false,
       {abandon, load},
       fromRoom + "abandon, which is never taken from a room"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TableFollower follower;
    follower.AskToWatch("MEADOW", "");
    Message log;
    log.type = MessageType::Log;
    log.text = hostLog;
    if (c.inLog)
      for (const Action& a : c.actions) log.text += ActionToJson(a) + "\n";
    std::vector<std::string> errors;
    FollowStep step = follower.Take(log);
    if (!step.error.empty()) errors.push_back(step.error);
    for (std::size_t i = 0; !c.inLog && i < c.actions.size(); ++i) {
      Message applied;
      applied.type = MessageType::Applied;
      applied.seq = static_cast<int>(i) + 1;
      applied.action = c.actions[i];
      step = follower.Take(applied);
      EXPECT_FALSE(step.applied);
      EXPECT_TRUE(step.replies.empty()) << "a room that sends them is not asked again";
      if (!step.error.empty()) errors.push_back(step.error);
    }
    EXPECT_EQ(errors, std::vector<std::string>{c.error});
    EXPECT_FALSE(follower.following());
    EXPECT_EQ(ChangedSince(kept), std::vector<std::string>{});
  }
  SetRandomSource(std::make_unique<ClockRandom>());
}

}  // namespace
}  // namespace pastura
