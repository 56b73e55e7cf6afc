#include "game/high_scores.h"

#include <algorithm>
#include <utility>

#include "game/random.h"
#include "game/state.h"

namespace pastura {

const std::array<const char*, 20> kDefaultInitials = {"JD", "MK", "TR", "AL", "BW", "CS", "DH",
                                                      "EF", "GP", "HN", "IK", "JM", "LB", "MO",
                                                      "NR", "PT", "RG", "SV", "TW", "VC"};

void ClearHighScores() {
  Reseed();
  std::vector<const char*> left(kDefaultInitials.begin(), kDefaultInitials.end());
  for (int k = 1; k <= kHighScoreRows; ++k) {
    // Draw one of the initials not dealt yet; the last one needs no draw.
    const int pick = left.size() > 1 ? Uniform(1, static_cast<int>(left.size())) : 1;
    game.highScores[k].name.set(left[static_cast<std::size_t>(pick - 1)]);
    left.erase(left.begin() + (pick - 1));
    game.highScores[k].score = (21 - k) * 100000;
  }
}

namespace {

// Bubble sort on score, highest first; equal scores never swap.
void SortHighScores() {
  auto& rows = game.highScores;
  for (int pass = 1; pass <= kHighScoreRows - 1; ++pass) {
    for (int i = 1; i <= kHighScoreRows - pass; ++i) {
      if (rows[i + 1].score > rows[i].score) std::swap(rows[i], rows[i + 1]);
    }
  }
}

void EnterPlayer(TPlayerRecord& player) {
  auto& rows = game.highScores;
  int k = 0;
  for (const auto& row : rows) k += row.score < player.money ? 1 : 0;
  if (k == 0) return;
  // One row above the first row it beats: the sort then moves it past higher
  // scores but never past an equal one.
  const int r = std::max(1, kHighScoreRows - k);
  for (int i = kHighScoreRows - 1; i >= r; --i) rows[i + 1] = rows[i];
  if (game.startedWithCow && player.name.length < ShortString<16>::capacity()) {
    player.name.set(player.name.str() + "*");
  }
  rows[r].name.set(player.name.str());
  rows[r].score = player.money;
}

}  // namespace

void EnterHighScores() {
  const int n = std::clamp(game.playerCount, 0, kPlayers);
  bool sorted = false;
  for (int p = 1; p <= n; ++p) {
    if (game.players[p].isComputer != 0) continue;
    EnterPlayer(game.players[p]);
    SortHighScores();  // the next player is compared with the updated table
    sorted = true;
  }
  // The table is always shown in order, even when no human was in play.
  if (!sorted) SortHighScores();
}

void ShowHighScores() {
  game.playerCount = 1;
  game.players[1].money = 0;
  game.heatCount = 10;
  EnterHighScores();
}

std::vector<std::array<std::string, 3>> HighScoreGridRows() {
  std::vector<std::array<std::string, 3>> grid;
  grid.push_back({"nr.", "name", "score"});
  for (int k = 1; k <= kHighScoreRows; ++k) {
    grid.push_back({std::to_string(k), game.highScores[k].name.str(),
                    std::to_string(game.highScores[k].score)});
  }
  return grid;
}

}  // namespace pastura
