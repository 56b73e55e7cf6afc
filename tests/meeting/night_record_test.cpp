// The night's record beside the game: the form guide's texts, the money chart
// as the ledger has it across a save and a load, side files that cannot be
// trusted, and the awards read from a small hand-made night.
#include "meeting/night_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/file_io.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "meeting/awards.h"
#include "meeting/batch_season.h"
#include "meeting/charts.h"
#include "meeting/form_guide.h"
#include "meeting/game_session.h"
#include "meeting_fixture.h"
#include "shell/scratch_dir.h"

namespace pastura {
namespace {

TEST(FormGuide, LastFivePlacesNewestFirstWinsStartsAndWords) {
  struct Case {
    std::vector<int> recent;  // recentPlaces[1..]
    int races, firsts;
    std::string line, winsStarts, words;
  };
  const std::vector<Case> cases = {
      {{3, 1, 7, 2, 5, 4, 9},
       14,
       2,
       "3-1-7-2-5",
       "2/14",
       "Last 5 races, newest first: third, won, seventh, second, fifth. 2 wins from 14 starts."},
      {{10, 1}, 2, 1, "10-1", "1/2", "Last 2 races, newest first: last, won. 1 win from 2 starts."},
      {{6}, 1, 0, "6", "0/1", "Last race: sixth. 0 wins from 1 start."},
      {{}, 0, 0, "-", "0/0", "No races yet."},
      // A place the track cannot give (a damaged registry) ends the form there.
      {{2, 11, 1}, 3, 1, "2", "1/3", "Last race: second. 1 win from 3 starts."},
      {{0, 4}, 5, 0, "-", "0/5", "No recent races. 0 wins from 5 starts."},
  };
  for (const Case& c : cases) {
    TCowRecord cow;
    for (std::size_t i = 0; i < c.recent.size(); ++i)
      cow.recentPlaces[static_cast<int>(i) + 1] = static_cast<std::int8_t>(c.recent[i]);
    cow.races = c.races;
    cow.firsts = c.firsts;
    EXPECT_EQ(FormLine(cow), c.line);
    EXPECT_EQ(WinsStarts(cow), c.winsStarts) << c.line;
    EXPECT_EQ(FormWords(cow), c.words) << c.line;
  }
}

TEST(FormGuide, EveryLaneShowsItsOwnCow) {
  testing::Heat heat;
  game.registry[13].recentPlaces[1] = 4;
  game.registry[13].recentPlaces[2] = 8;
  game.lineup[5] = 0;  // an empty lane
  const std::vector<LaneForm> lanes = LaneForms();
  ASSERT_EQ(lanes.size(), 10u);
  EXPECT_EQ(lanes[2].form, "4-8");
  EXPECT_EQ(lanes[0].form, "-");
  EXPECT_EQ(lanes[4].form, "");
  EXPECT_EQ(lanes[4].words, "");
}

TEST(Charts, TicksCoverTheRangeInRoundSteps) {
  const std::vector<std::tuple<double, double, int>> ranges = {
      {0, 500000, 6},  {-2500, 37100, 6}, {25000, 25000, 6}, {0, 7, 5},
      {123, 98765, 4}, {0, 174550, 6}};  // past the last half step: the top tick still covers it
  for (const auto& [lo, hi, most] : ranges) {
    const std::vector<double> ticks = NiceTicks(lo, hi, most);
    ASSERT_GE(ticks.size(), 2u) << lo << ".." << hi;
    EXPECT_LE(static_cast<int>(ticks.size()), most + 1) << lo << ".." << hi;
    EXPECT_LE(ticks.front(), lo);
    EXPECT_GE(ticks.back(), hi);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GT(ticks[i], ticks[i - 1]);
  }
  EXPECT_EQ(HeatTicks(0, 5, 8), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(HeatTicks(0, 50, 8), (std::vector<int>{0, 10, 20, 30, 40, 50}));
  // Every player is told apart by its marker as well as its colour.
  for (int p = 1; p <= kPlayers; ++p) {
    for (int q = p + 1; q <= kPlayers; ++q) {
      EXPECT_NE(PlayerMarker(p), PlayerMarker(q)) << p << " " << q;
      EXPECT_NE(PlayerColour(p), PlayerColour(q)) << p << " " << q;
    }
  }
}

TEST(Charts, ACowsPlacesRunOldestToNewest) {
  testing::Heat heat;
  TCowRecord& cow = game.registry[7];
  cow.recentPlaces[1] = 2;  // the last race
  cow.recentPlaces[2] = 9;
  cow.recentPlaces[4] = 1;  // no race three races ago
  const LineChart chart = CowPlacesChart(7);
  ASSERT_EQ(chart.lines.size(), 1u);
  EXPECT_EQ(chart.lines[0].points, (std::vector<ChartPoint>{{-4, 1.0}, {-2, 9.0}, {-1, 2.0}}));
  EXPECT_TRUE(chart.yDownward) << "first place on top";
  EXPECT_TRUE(CowPlacesChart(8).lines.empty());
  EXPECT_TRUE(CowPlacesChart(0).lines.empty());
}

// Each player's points on the money chart: (heat, money) from the record.
std::vector<std::vector<ChartPoint>> Points() {
  std::vector<std::vector<ChartPoint>> points;
  for (const ChartLine& line : MoneyChart(meeting.night).lines) points.push_back(line.points);
  return points;
}

void Copy(const std::string& from, const std::string& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

// A played five-heat game of four players that keeps its files.
class NightOfAGame : public ::testing::Test {
 protected:
  NightOfAGame() {
    world_.UseSeed(11);
    ResetMeetingState();
    MakeFreshRegistry();
    CreateSaveFile();
  }

  SeasonResult Play(const BetweenHeats& between) {
    MeetingOptions options = QuietSeason();
    options.keepFiles = true;
    SeasonShape shape;
    shape.heats = 5;
    shape.players = 4;
    shape.humans = 2;
    return PlaySeason(shape, DefaultHumanTurn, between, options);
  }

  testing::ScratchDir dir_;
  testing::World world_;
};

TEST_F(NightOfAGame, TheChartIsTheLedgerAfterEachHeatAcrossASaveAndALoad) {
  std::vector<std::vector<ChartPoint>> atSave, atHeat3;
  std::vector<std::int32_t> ledger;  // every player's money after each heat, in turn
  const SeasonResult result = Play([&]() -> std::string {
    // A quiet night: between heats the money is as the settlement left it.
    for (int p = 1; p <= game.playerCount; ++p) ledger.push_back(FortuneOf(p));
    const auto points = Points();
    if (points.size() != 4) return "no line per player";
    for (int p = 1; p <= 4; ++p) {
      const auto& line = points[static_cast<std::size_t>(p - 1)];
      if (line.size() != static_cast<std::size_t>(game.currentHeat) + 1) return "a heat is missing";
      if (line.back().x != game.currentHeat || line.back().y != FortuneOf(p))
        return "the last point is not the fortune the standings rank by";
    }
    if (game.currentHeat == 2) {
      Action save = Act(ActionKind::SaveGame);
      save.number = 2;
      save.text = "Night";
      save.flag = true;  // saved, and played on
      if (!Apply(save).refusal.empty()) return "the save was refused";
      atSave = points;
    }
    if (game.currentHeat == 3) {
      atHeat3 = points;
      Copy(kAutosaveFileName, "kept.auto");
      Copy(kAutosaveNightFile, "kept.auto.night");
    }
    return {};
  });
  ASSERT_EQ(result.violation, "");
  ASSERT_EQ(atSave.size(), 4u);
  for (int p = 1; p <= 4; ++p) {
    const auto& line = atSave[static_cast<std::size_t>(p - 1)];
    // The purse the game started with and the cows each player was given.
    EXPECT_EQ(line.front().x, 0);
    EXPECT_GT(line.front().y, 25000.0);
    for (int heat = 1; heat <= 2; ++heat) {
      EXPECT_EQ(line[static_cast<std::size_t>(heat)].y,
                ledger[static_cast<std::size_t>((heat - 1) * 4 + p - 1)]);
    }
  }
  EXPECT_FALSE(FileExists(kAutosaveNightFile)) << "it goes with the finished game's autosave";

  ASSERT_EQ(Apply([] {
              Action load = Act(ActionKind::LoadGame);
              load.number = 2;
              return load;
            }())
                .refusal,
            "");
  EXPECT_EQ(Points(), atSave) << "the loaded game's chart goes back to its first heat";

  // A continued game reads the record beside its autosave.
  Apply(Act(ActionKind::Abandon));
  Copy("kept.auto", kAutosaveFileName);
  Copy("kept.auto.night", kAutosaveNightFile);
  ASSERT_EQ(Apply(Act(ActionKind::ContinueGame)).refusal, "");
  EXPECT_EQ(Points(), atHeat3);

  // A game loaded without its record starts its chart at the load.
  Apply(Act(ActionKind::Abandon));
  std::filesystem::remove(SlotNightFile(2));
  Action load = Act(ActionKind::LoadGame);
  load.number = 2;
  ASSERT_EQ(Apply(load).refusal, "");
  const auto fresh = Points();
  ASSERT_EQ(fresh.size(), 4u);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(fresh[static_cast<std::size_t>(p - 1)],
              (std::vector<ChartPoint>{{2, double(FortuneOf(p))}}));
  }
}

TEST_F(NightOfAGame, AGarbledSideFileMeansTheChartStartsAtTheLoad) {
  std::string sound;
  const SeasonResult result = Play([&]() -> std::string {
    if (game.currentHeat == 2) {
      Action save = Act(ActionKind::SaveGame);
      save.number = 1;
      save.text = "Night";
      save.flag = true;
      Apply(save);
      const Bytes bytes = ReadWholeFile(SlotNightFile(1), 0);
      sound.assign(bytes.begin(), bytes.end());
    }
    return {};
  });
  ASSERT_EQ(result.violation, "");
  ASSERT_FALSE(sound.empty());
  auto replaced = [&sound](const std::string& from, const std::string& to) {
    std::string text = sound;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  const std::vector<std::pair<std::string, std::string>> files = {
      {"sound", sound},
      {"empty", ""},
      {"cut short", sound.substr(0, sound.size() / 2)},
      {"binary", std::string("\x00\xff\xfe{\"night\"", 12)},
      {"not an object", "[1,2,3]"},
      {"another game", replaced("\"game\":\"", "\"game\":\"0")},
      {"another format", replaced("\"format\":1", "\"format\":2")},
      {"a player too many", replaced("\"startMoney\":[", "\"startMoney\":[1,")},
      {"a heat twice", replaced("\"heat\":2", "\"heat\":1")},
      {"a heat beyond the game", replaced("\"heat\":2", "\"heat\":7")},
      {"money beyond 32 bits", replaced("\"startMoney\":[", "\"startMoney\":[9999999999,")},
      {"a text for money", replaced("\"startMoney\":[", "\"startMoney\":[\"x\",")},
      {"a fortune too many", replaced("\"startFortune\":[", "\"startFortune\":[1,")},
      {"a text for a fortune", replaced("\"fortune\":[", "\"fortune\":[\"x\",")},
      {"a cow out of range", replaced("\"cow\":", "\"cow\":9")},
      {"a player out of range", replaced("\"player\":", "\"player\":9")},
  };
  for (const auto& [what, text] : files) {
    Apply(Act(ActionKind::Abandon));
    {
      std::ofstream out(SlotNightFile(1), std::ios::binary | std::ios::trunc);
      out << text;
    }
    Action load = Act(ActionKind::LoadGame);
    load.number = 1;
    ASSERT_EQ(Apply(load).refusal, "") << what;
    const auto points = Points();
    ASSERT_EQ(points.size(), 4u) << what;
    if (what == "sound") {
      EXPECT_EQ(points[0].size(), 3u) << "heats 0, 1 and 2";
    } else {
      EXPECT_EQ(points[0], (std::vector<ChartPoint>{{2, double(FortuneOf(1))}})) << what;
    }
  }
  // A folder in the side file's place reads as no file.
  Apply(Act(ActionKind::Abandon));
  std::filesystem::remove(SlotNightFile(1));
  std::filesystem::create_directory(SlotNightFile(1));
  Action load = Act(ActionKind::LoadGame);
  load.number = 1;
  ASSERT_EQ(Apply(load).refusal, "");
  EXPECT_EQ(Points()[0].size(), 1u);
}

// A small night of two heats: Ann and Bob, cows 11..20 named Cow11..Cow20.
NightRecord HandMadeNight() {
  NightRecord r;
  r.active = true;
  r.startMoney = {10000, 10000};
  HeatNight h1;
  h1.heat = 1;
  h1.moneyBefore = {10000, 10000};
  h1.moneyAfter = {8000, 16000};
  h1.bets = {{1, PaidKind::Win, 12, 0, 2000, 3.0},
             {2, PaidKind::Place, 15, 0, 1000, 4.0},
             {2, PaidKind::Win, 15, 0, 1000, 4.0}};
  h1.paid = {{2, PaidKind::Place, 15, 4.0, 2800}, {2, PaidKind::Win, 15, 4.0, 4000}};
  HeatNight h2;
  h2.heat = 2;
  h2.moneyBefore = {8000, 16000};
  h2.moneyAfter = {29000, 12000};
  h2.bets = {{1, PaidKind::Win, 12, 0, 1000, 2.1},
             {2, PaidKind::OneTwo, 14, 12, 3000, 9.5},
             {2, PaidKind::Place, 16, 0, 1000, 1.3}};
  h2.paid = {{1, PaidKind::Win, 12, 2.1, 2100}, {1, PaidKind::Prize, 13, 6.0, 20000}};
  r.heats = {h1, h2};
  return r;
}

// The money chart plots what the standings rank by, cash and cows, and goes
// over to powers of ten when one player is far ahead of all the others.
TEST(Charts, TheMoneyChartPlotsTheFortuneAndKeepsTheOthersApart) {
  using Money = std::vector<std::int32_t>;
  struct Case {
    const char* what;
    Money start, after1, after2;  // fortunes; none for a record without them
    std::vector<ChartPoint> ann;
    bool log;
    std::vector<double> ticks;
  };
  const std::vector<Case> cases = {
      {"fortunes",
       {30000, 10000},
       {28000, 16000},
       {49000, 12000},
       {{0, 30000}, {1, 28000}, {2, 49000}},
       false,
       {0, 10000, 20000, 30000, 40000, 50000}},
      {"a record without fortunes plots the cash",
       {},
       {},
       {},
       {{0, 10000}, {1, 8000}, {2, 29000}},
       false,
       {0, 10000, 20000, 30000}},
      {"one far ahead",
       {10000, 10000},
       {90000, 8000},
       {400000, 9000},
       {{0, 10000}, {1, 90000}, {2, 400000}},
       true,
       {0, 1e3, 1e4, 1e5, 1e6}},
      {"far ahead of a player in debt",
       {10000, 10000},
       {200000, -5000},
       {300000, -20000},
       {{0, 10000}, {1, 200000}, {2, 300000}},
       true,
       {-1e5, -1e4, -1e3, 0, 1e3, 1e4, 1e5, 1e6}},
  };
  for (const Case& c : cases) {
    testing::Heat heat;
    testing::SetUpPlayers(2, 2, 0);
    NightRecord night = HandMadeNight();
    night.startFortune = c.start;
    night.heats[0].fortuneAfter = c.after1;
    night.heats[1].fortuneAfter = c.after2;
    const LineChart chart = MoneyChart(night);
    ASSERT_EQ(chart.lines.size(), 2u) << c.what;
    EXPECT_EQ(chart.lines[0].points, c.ann) << c.what;
    EXPECT_EQ(chart.yLog, c.log) << c.what;
    EXPECT_EQ(chart.yTicks, c.ticks) << c.what;
  }
}

TEST(Awards, EachNamesThePlayerTheHeatAndTheCow) {
  testing::Heat heat;
  testing::SetUpPlayers(2, 2, 0);
  game.players[1].name.set("Ann");
  game.players[2].name.set("Bob");
  const std::vector<Award> awards = NightAwards(HandMadeNight());
  const std::vector<Award> expected = {
      {"Biggest single payout", "Ann: 20000 from Cow13 (owner's prize) in heat 2", 1, 2, 13},
      {"Longest odds that won", "Bob: Cow15 at 4.0 (Place) in heat 1", 2, 1, 15},
      {"Best heat", "Ann: +21000 in heat 2, paid by Cow13", 1, 2, 13},
      {"Worst heat", "Bob: -4000 in heat 2, backing Cow14", 2, 2, 14},
      {"Most loyal backer", "Ann backed Cow12 in 2 heats (1, 2)", 1, 2, 12},
  };
  EXPECT_EQ(awards, expected);

  const std::vector<Award> none = NightAwards(StartNightRecord());
  ASSERT_EQ(none.size(), 5u);
  for (const Award& a : none) EXPECT_EQ(a.player, 0) << a.title << ": " << a.text;
  EXPECT_EQ(none[4].text, "Nobody backed one cow twice.");
}

}  // namespace
}  // namespace pastura
