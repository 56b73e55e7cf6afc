// The meeting engine: actions as JSON lines, what it refuses, offers only to
// humans, and a played game's log that replays to its autosave byte for byte.
#include "meeting/meeting_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "events/answers.h"
#include "game/file_io.h"
#include "game/problem_report.h"
#include "game/random.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "meeting/batch_season.h"
#include "meeting/game_log.h"
#include "meeting/game_session.h"
#include "shell/scratch_dir.h"
#include "support/recorders.h"

namespace pastura {
namespace {

TEST(Actions, EveryKindSurvivesAJsonLine) {
  Action bet = Act(ActionKind::PlaceBet, 3);
  bet.number = 3;
  bet.text = "4";
  bet.text2 = "7";
  bet.text3 = "2.5";
  Action newGame = Act(ActionKind::NewGame);
  newGame.names = {"Zo\xEB", "Rorid", "", "", "", "", "", "", "", ""};  // in the game's code page
  newGame.choices = "HC--------";
  newGame.flag = true;
  newGame.text = "5";
  Action market = Act(ActionKind::Continue);
  market.reseeds = {1u, 4294967295u};
  std::vector<Action> all = {bet, newGame, market};
  for (int k = 0; k <= static_cast<int>(ActionKind::ComputerTurn); ++k) {
    all.push_back(Act(static_cast<ActionKind>(k), k % 11));
  }
  for (const Action& a : all) {
    const std::string line = ActionToJson(a);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    std::string error;
    const std::optional<Action> back = ActionFromJson(line, error);
    ASSERT_TRUE(back) << line << ": " << error;
    EXPECT_EQ(*back, a) << line;
  }
  EXPECT_NE(ActionToJson(newGame).find("Zo\xC3\xAB"), std::string::npos) << "UTF-8 in the line";
}

TEST(Actions, DamagedLinesSayWhatIsWrong) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "not a JSON object"},
      {"[1,2]", "not a JSON object"},
      {"{\"action\":\"fly\"}", "unknown action \"fly\""},
      {"{\"seat\":1}", "no \"action\""},
      {"{\"action\":\"done\",\"seat\":11}", "\"seat\" is not a whole number from 0 to 10"},
      {"{\"action\":\"done\",\"seat\":\"1\"}", "\"seat\" is not a whole number from 0 to 10"},
      {"{\"action\":\"place_bet\",\"text\":5}", "\"text\" is not a text"},
      {"{\"action\":\"place_bet\",\"text\":\"\xE2\x82\xAC\xE2\x9C\x93\"}",
       "\"text\" holds a character the game cannot write"},
      {"{\"action\":\"continue\",\"reseeds\":[-1]}",
       "\"reseeds\" holds something other than a 32-bit seed"},
      {"{\"action\":\"new_game\",\"names\":[\"a\"]}", "\"names\" is not a list of ten texts"},
      {"{\"action\":\"done\"", "not a JSON object"},
  };
  for (const auto& [line, expected] : cases) {
    std::string error;
    EXPECT_FALSE(ActionFromJson(line, error)) << line;
    EXPECT_EQ(error, expected) << line;
  }
}

// A two-player game (human Ann, computer Cid) at the start of its first heat's bets.
struct Meeting : testing::World {
  Meeting() {
    UseSeed(5);
    ResetMeetingState();
    MakeFreshRegistry();
    MeetingOptions quiet;
    quiet.offers = false;
    quiet.news = false;
    SetMeetingOptions(quiet);
    Action form = Act(ActionKind::NewGame);
    form.names = {"Ann", "Cid"};
    form.choices = "HC";
    form.text = "5";
    EXPECT_EQ(Apply(form).refusal, "");
    EXPECT_EQ(meeting.stage, Stage::Menu);
  }
};

TEST(MeetingEngine, RefusesActionsOutOfTurnAndChangesNothing) {
  Meeting world;
  Action betOfCid = Act(ActionKind::PlaceBet, 2);
  betOfCid.number = 2;
  Action kindSeven = Act(ActionKind::PlaceBet, 1);
  kindSeven.number = 7;
  Action buyForCid = Act(ActionKind::BuyCow, 2);
  buyForCid.text = game.registry[1].name.str();
  const std::vector<std::pair<Action, std::string>> atMenu = {
      {Act(ActionKind::Done, 1), "done comes at the bets, not at the in-game menu"},
      {Act(ActionKind::RunRace), "run_race comes at the conditions, not at the in-game menu"},
      {Act(ActionKind::NewGame), "new_game comes at no game, not at the in-game menu"},
      {buyForCid, "seat 2 is no human player in this game"},
  };
  const std::vector<std::pair<Action, std::string>> atBets = {
      {betOfCid, "it is not seat 2's turn"},
      {kindSeven, "there is no bet kind 7"},
      {Act(ActionKind::CloseOffer, 1), "close_offer comes at an event offer, not at the bets"},
      {Act(ActionKind::Continue), "continue comes at the results, not at the bets"},
  };
  auto check = [](const std::vector<std::pair<Action, std::string>>& cases) {
    for (const auto& [action, why] : cases) {
      const Bytes before = EncodeSaveRecord(CurrentGameRecord("x"));
      const Stage stage = meeting.stage;
      EXPECT_EQ(Apply(action).refusal, why);
      EXPECT_EQ(EncodeSaveRecord(CurrentGameRecord("x")), before) << why;
      EXPECT_EQ(meeting.stage, stage) << why;
    }
  };
  check(atMenu);
  ASSERT_EQ(Apply(Act(ActionKind::StartHeat)).refusal, "");
  ASSERT_EQ(meeting.stage, Stage::Betting);
  ASSERT_EQ(game.currentPlayer, 1);
  check(atBets);
}

TEST(MeetingEngine, AStakeBeyondTheMoneyGetsTheRulesMessageForItsSeat) {
  Meeting world;
  Apply(Act(ActionKind::StartHeat));
  Action bet = Act(ActionKind::PlaceBet, 1);
  bet.number = static_cast<int>(BetKind::Win);
  bet.text = "3";
  bet.text3 = "999999";
  const Outcome out = Apply(bet);
  EXPECT_EQ(out.refusal, "");
  EXPECT_FALSE(out.bookedBet);
  ASSERT_FALSE(out.notices.empty());
  EXPECT_EQ(out.notices.front().seat, 1);
  EXPECT_EQ(world.dialogs->messages, std::vector<std::string>{}) << "the seat's screen shows it";
  EXPECT_EQ(game.players[1].money, 25000);
}

// Answers an open offer with its first answer and the first row or amount
// each step asks for, then closes it.
void AnswerFirstWay() {
  const int seat = game.currentPlayer;
  Action answer = Act(ActionKind::AnswerOffer, seat);
  answer.number = 1;
  ASSERT_EQ(Apply(answer).refusal, "");
  for (int tries = 0; offerInPlay.answer->step != AnswerStep::Result; ++tries) {
    ASSERT_LT(tries, 12);
    const AnswerStep step = offerInPlay.answer->step;
    Action next = Act(step == AnswerStep::ChooseCow      ? ActionKind::ChooseCow
                      : step == AnswerStep::ChoosePlayer ? ActionKind::ChoosePlayer
                                                         : ActionKind::Invest,
                      seat);
    next.number = tries;
    next.text = "1";
    ASSERT_EQ(Apply(next).refusal, "");
  }
  ASSERT_EQ(Apply(Act(ActionKind::CloseOffer, seat)).refusal, "");
}

SeasonShape Shape(int heats, int players, int humans) {
  SeasonShape shape;
  shape.heats = heats;
  shape.players = players;
  shape.humans = humans;
  return shape;
}

MeetingOptions Played() {
  MeetingOptions options;
  options.keepFiles = true;
  return options;
}

TEST(MeetingEngine, OffersComeOnlyToHumansAndHoldTheTurnUntilClosed) {
  testing::World world;
  int offers = 0;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    world.UseSeed(seed);
    ResetMeetingState();
    MakeFreshRegistry();
    MeetingOptions options;
    const SeasonResult result = PlaySeason(
        Shape(10, 5, 2),
        [&] {
          if (meeting.stage != Stage::Offer) return DefaultHumanTurn();
          ++offers;
          EXPECT_EQ(game.players[game.currentPlayer].isComputer, 0);
          EXPECT_EQ(Apply(Act(ActionKind::Done, game.currentPlayer)).refusal,
                    "done comes at the bets, not at an event offer");
          AnswerFirstWay();
          EXPECT_EQ(meeting.stage, Stage::Betting);
        },
        {}, options);
    EXPECT_EQ(result.violation, "") << seed;
  }
  EXPECT_GT(offers, 3);
}

// The end of a played game whose pastura.dat cannot be written: the failure
// is reported and the game is over all the same, not left half ended.
TEST(MeetingEngine, AFailedRegistryWriteAtTheEndIsReportedAndTheGameEnds) {
  testing::ScratchDir dir;
  Meeting world;
  MeetingOptions played;
  played.offers = false;
  played.news = false;
  played.keepFiles = true;
  SetMeetingOptions(played);
  meeting.stage = Stage::End;
  meeting.gameInProgress = true;
  std::vector<std::string> problems;
  const ProblemReport old =
      SetProblemReport([&problems](const std::string& message) { problems.push_back(message); });
  InjectWriteFault(WriteStep::Write);
  const Outcome out = Apply(Act(ActionKind::EndGame));
  InjectWriteFault(std::nullopt);
  SetProblemReport(old);
  EXPECT_EQ(out.refusal, "");
  EXPECT_EQ(meeting.stage, Stage::NoGame);
  EXPECT_FALSE(GameInProgress());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find("pastura.dat"), std::string::npos) << problems.front();
}

// A game played with the clock's re-seeds, its files copied at heat 3: the
// log replays to the autosave's bytes, and a log that is damaged or refused
// stops at its line.
class GameLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto old = SetRandomSource(std::make_unique<ClockRandom>());
    ResetGameState();
    ResetMeetingState();
    MakeFreshRegistry();
    // The players' choices come from a generator of the test's own: what
    // people type takes nothing from the game's draws.
    std::mt19937 typing(3);
    const SeasonResult result = PlaySeason(
        Shape(5, 4, 2),
        [&typing] {
          if (meeting.stage == Stage::Offer) return AnswerFirstWay();
          Action bet = Act(ActionKind::PlaceBet, game.currentPlayer);
          bet.number = UniformFromEngine(typing, 1, 3);
          bet.text = std::to_string(UniformFromEngine(typing, 0, 11));
          bet.text2 = std::to_string(UniformFromEngine(typing, 0, 11));
          bet.text3 = std::to_string(UniformFromEngine(typing, 0, 3000));
          Apply(bet);
          if (UniformFromEngine(typing, 0, 4) == 0)
            Apply(Act(ActionKind::BuyTip, game.currentPlayer));
        },
        [this] {
          if (game.currentHeat == 3) {
            log_ = ReadText(kGameLogFileName);
            autosave_ = ReadWholeFile(kAutosaveFileName, kSaveSlotSize, kSaveSlotSize);
          }
          return std::string();
        },
        Played());
    ASSERT_EQ(result.violation, "");
    EXPECT_FALSE(FileExists(kGameLogFileName)) << "the log goes with the finished game";
    SetRandomSource(std::move(old));
  }

  static std::string ReadText(const char* file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  ReplayResult Replay(const std::string& text) {
    std::istringstream in(text);
    return ReplayGameLog(in, [this](int heat, std::uint64_t) { heats_.push_back(heat); });
  }

  testing::ScratchDir dir_;
  testing::World world_;
  std::string log_;
  Bytes autosave_;
  std::vector<int> heats_;
};

TEST_F(GameLogTest, AReplayedLogGivesTheAutosaveBytes) {
  ASSERT_FALSE(log_.empty());
  EXPECT_NE(log_.find("\"reseeds\":\"clock\""), std::string::npos);
  EXPECT_NE(log_.find("\"reseeds\":["), std::string::npos) << "the clock seeds drawn are kept";
  const ReplayResult result = Replay(log_);
  ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.error;
  EXPECT_EQ(result.slot, autosave_);
  EXPECT_EQ(heats_, (std::vector<int>{1, 2, 3}));
}

TEST_F(GameLogTest, ADamagedOrForeignOrRefusedLogStopsAtItsLine) {
  const std::size_t headerEnd = log_.find('\n');
  const std::string header = log_.substr(0, headerEnd + 1);
  std::string otherVersion = log_;
  otherVersion.replace(otherVersion.find("\"version\":\"3.0\""), 15, "\"version\":\"2.9\"");
  const int lines = static_cast<int>(std::count(log_.begin(), log_.end(), '\n'));
  const auto deep = [](std::size_t depth) {
    return R"({"action":"start_heat","names":)" + std::string(depth, '[') +
           std::string(depth, ']') + "}\n";
  };
  struct Case {
    std::string log;
    int line;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"", 1, "is empty"},
      {"garbage\n", 1, "is not a game log of Pastura 3"},
      {otherVersion, 1, "was made by another version of the game (this is version 3.0)"},
      {header + "{\"action\":\"new_game\"\n", 2, "is damaged: not a JSON object"},
      {log_ + "{\"action\":\"done\",\"seat\":1}\n", lines + 1,
       "holds an action the rules refuse: done comes at the bets, not at the in-game menu"},
      // Hostile lines: deep, long, or a whole file of brackets on one line,
      // refused before more than a line's worth is read.
      {header + deep(30000), 2, "is damaged: it nests deeper than 8 levels"},
      {header + deep(100000), 2, "is damaged: it is over 65536 bytes"},
      {header + std::string(300 << 10, '{') + "\n", 2, "has a line over 256 kB"},
      {std::string(62 << 20, '['), 1, "has a line over 256 kB"},
  };
  for (const Case& c : cases) {
    const ReplayResult result = Replay(c.log);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, c.line) << c.error;
    EXPECT_EQ(result.error, c.error);
  }
}

// A ten-player game played to its end, then a two-player one in the same
// process: the second game's autosave and its "So did you win anything?"
// rows are those its log gives in a fresh state, with nothing of the first
// game's players in them.
TEST(MeetingEngine, ASecondGameInTheSameRunStartsFromCleanPlayers) {
  testing::ScratchDir dir;
  testing::World world;
  world.UseSeed(11);
  ResetMeetingState();
  MakeFreshRegistry();
  // The human turns bet and answer no offer: the seasons bring none.
  MeetingOptions kept = QuietSeason();
  kept.keepFiles = true;
  ASSERT_EQ(PlaySeason(Shape(5, 10, 2), DefaultHumanTurn, {}, kept).violation, "");
  std::string log;
  Bytes autosave;
  std::vector<std::vector<std::string>> whoWon;
  const SeasonResult second = PlaySeason(
      Shape(5, 2, 1), DefaultHumanTurn,
      [&] {
        if (game.currentHeat == 1) {
          std::ifstream in(kGameLogFileName);
          log.assign(std::istreambuf_iterator<char>(in), {});
          autosave = ReadWholeFile(kAutosaveFileName, kSaveSlotSize, kSaveSlotSize);
          whoWon = meeting.whoWonRows;
        }
        return std::string();
      },
      kept);
  ASSERT_EQ(second.violation, "");
  ASSERT_FALSE(log.empty());
  std::istringstream in(log);
  const ReplayResult replayed = ReplayGameLog(in, {});
  ASSERT_TRUE(replayed.ok) << "line " << replayed.line << ": " << replayed.error;
  EXPECT_EQ(replayed.slot, autosave);
  EXPECT_EQ(meeting.whoWonRows, whoWon);
}

}  // namespace
}  // namespace pastura
