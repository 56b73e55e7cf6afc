// Entering the players of a finished game into the 20-row table.
#include "game/high_scores.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/state.h"
#include "support/recorders.h"

namespace pastura {
namespace {

// Rows compare with == and print as name:score, so a whole table mismatch shows every row in the
// failure.
struct Row {
  std::string name;
  int score;
  bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << r.name << ':' << r.score;
}

// A table of rows "R1".."R20" with scores 2000..100 (100 per row) unless given.
void SetTable(const std::vector<int>& scores = {}) {
  // Rows are indexed from 1. By default, row k gets (21 - k) × 100, giving 2000 for row 1 down to
  // 100 for row 20. Given scores are read as scores[k - 1], so they need one entry per row.
  for (int k = 1; k <= kHighScoreRows; ++k) {
    game.highScores[k].name.set("R" + std::to_string(k));
    game.highScores[k].score = scores.empty() ? (21 - k) * 100 : scores[k - 1];
  }
}

std::vector<Row> Table() {
  std::vector<Row> rows;
  for (const auto& e : game.highScores) rows.push_back({e.name.str(), e.score});
  return rows;
}

void AddPlayer(const std::string& name, int money, bool computer = false) {
  // The pre-increment numbers players from 1. In a fresh World, the first call fills players[1],
  // which the mark test reads.
  const int p = ++game.playerCount;
  game.players[p].name.set(name);
  game.players[p].money = money;
  game.players[p].isComputer = computer ? 1 : 0;
}

// Where the new row lands and which row is dropped.
TEST(EnterHighScores, PlacesTheNewRowAndDropsTheLowest) {
  struct Case {
    const char* what;
    int money;
    int expectedRow;  // 0: not entered
  };
  const Case cases[] = {
      {"equal to the lowest score: not entered", 100, 0},
      {"one above the lowest", 101, 20},
      {"equal to row 10: goes right above it", 1100, 10},
      {"between rows 10 and 11", 1050, 11},
      {"equal to the top score", 2000, 1},
      {"above every score", 5000, 1},
  };
  // Each case builds a fresh World so that no table or player carries over from the previous case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::World world;
    SetTable();
    AddPlayer("Ann", c.money);
    EnterHighScores();
    std::vector<Row> expected = [] {
      std::vector<Row> rows;
      for (int k = 1; k <= 20; ++k) rows.push_back({"R" + std::to_string(k), (21 - k) * 100});
      return rows;
    }();
    // The expected table is the default one with Ann inserted at her row and the last row dropped,
    // keeping 20 rows.
    if (c.expectedRow != 0) {
      expected.insert(expected.begin() + (c.expectedRow - 1), Row{"Ann", c.money});
      expected.pop_back();
    }
    EXPECT_EQ(Table(), expected);
  }
}

// Ann's 500 lands at index 18, directly above R19's 500 and below R18's 500. R19 moves to the last
// row and R20's 100 falls off.
TEST(EnterHighScores, NewScoreEqualToSeveralGoesAboveTheLowestOfThem) {
  testing::World world;
  std::vector<int> scores(20, 500);
  scores[0] = 900;
  scores[19] = 100;  // rows 2..19 hold 500
  SetTable(scores);
  AddPlayer("Ann", 500);
  EnterHighScores();
  const auto rows = Table();
  EXPECT_EQ(rows[18], (Row{"Ann", 500})) << "directly above the last of the equal rows";
  EXPECT_EQ(rows[17], (Row{"R18", 500}));
  EXPECT_EQ(rows[19], (Row{"R19", 500}));
  for (const Row& r : rows) EXPECT_NE(r.name, "R20") << "the lowest row is dropped";
}

// The computer player is skipped however much money it has. Both humans enter in score order, so
// two rows fall off and R18 ends up last.
TEST(EnterHighScores, TwoHumansAndAComputer) {
  testing::World world;
  SetTable();
  AddPlayer("First", 3000);
  AddPlayer("Robot", 9999999, /*computer=*/true);
  AddPlayer("Second", 4000);
  EnterHighScores();
  const auto rows = Table();
  EXPECT_EQ(rows[0], (Row{"Second", 4000}));
  EXPECT_EQ(rows[1], (Row{"First", 3000}));
  EXPECT_EQ(rows[2], (Row{"R1", 2000}));
  EXPECT_EQ(rows[19], (Row{"R18", 300}));
  for (const Row& r : rows) EXPECT_NE(r.name, "Robot");
}

// The '*' is added only while the name stays within 16 characters: the 15-character name gets it,
// the 16-character one does not. "Poor" with 0 money is not entered, because it is below the
// lowest score.
TEST(EnterHighScores, FreeCowGamesMarkTheNameWhileItFits) {
  struct Case {
    std::string name;
    bool startedWithCow;
    std::string shown;
  };
  const Case cases[] = {
      {"Ann", true, "Ann*"},
      {"Fifteen chars..", true, "Fifteen chars..*"},
      {"Sixteen chars...", true, "Sixteen chars..."},
      {"Ann", false, "Ann"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::World world;
    SetTable();
    game.startedWithCow = c.startedWithCow;
    AddPlayer(c.name, 5000);
    AddPlayer("Poor", 0);
    EnterHighScores();
    EXPECT_EQ(Table()[0].name, c.shown);
    EXPECT_EQ(game.players[1].name.str(), c.shown) << "the player table carries the mark too";
    EXPECT_EQ(game.players[2].name.str(), "Poor") << "only entered players are marked";
  }
}

// The table is sorted high to low, and the two 100 rows keep R1 before R2. The grid has a header
// row plus 20 rows, with rank and score turned into text.
TEST(ShowHighScores, SortsWithoutEnteringAndOverwritesThreeSettings) {
  testing::World world;
  std::vector<int> scores;
  for (int k = 1; k <= 20; ++k) scores.push_back(k * 100);  // lowest first
  scores[0] = scores[1] = 100;                              // ties keep their order
  SetTable(scores);
  game.playerCount = 4;
  game.heatCount = 50;
  game.players[1].name.set("Ann");
  game.players[1].money = 999999;
  ShowHighScores();
  EXPECT_EQ(game.playerCount, 1);
  EXPECT_EQ(game.players[1].money, 0);
  EXPECT_EQ(game.heatCount, 10);
  const auto rows = Table();
  EXPECT_EQ(rows.front(), (Row{"R20", 2000}));
  EXPECT_EQ(rows[18], (Row{"R1", 100}));
  EXPECT_EQ(rows[19], (Row{"R2", 100}));

  const auto grid = HighScoreGridRows();
  ASSERT_EQ(grid.size(), 21u);
  EXPECT_EQ(grid[0], (std::array<std::string, 3>{"nr.", "name", "score"}));
  EXPECT_EQ(grid[1], (std::array<std::string, 3>{"1", "R20", "2000"}));
  EXPECT_EQ(grid[20], (std::array<std::string, 3>{"20", "R2", "100"}));
}

// 19 values are pushed for 20 rows: one draw per row while more than one initial is left. The last
// row takes the remaining initial without a draw, so nothing is left afterwards. Scores run (21 -
// k) × 100000, from 2,000,000 down to 100,000.
TEST(ClearHighScores, DealsEveryInitialOnceAfterAReseed) {
  testing::World world;
  // Always take the last initial left: the list is dealt back to front.
  for (int left = 20; left >= 2; --left) world.random->Push(left);
  ClearHighScores();
  EXPECT_EQ(world.random->reseeds(), 1);
  EXPECT_EQ(world.random->remaining(), 0u);
  std::set<std::string> names;
  for (int k = 1; k <= kHighScoreRows; ++k) {
    const std::string name = game.highScores[k].name.str();
    EXPECT_EQ(name, kDefaultInitials[static_cast<std::size_t>(20 - k)]);
    ASSERT_EQ(name.size(), 2u);
    EXPECT_TRUE(std::isupper(name[0]) && std::isupper(name[1])) << name;
    names.insert(name);
    EXPECT_EQ(game.highScores[k].score, (21 - k) * 100000);
  }
  EXPECT_EQ(names.size(), 20u);
  EXPECT_EQ(HighScoreGridRows()[1][2], "2000000");
  EXPECT_EQ(HighScoreGridRows()[20][2], "100000");
}

}  // namespace
}  // namespace pastura
