#include "game/state.h"

#include <algorithm>

#include "game/random.h"

namespace pastura {

thread_local GameState game;

void FillConditionTexts() {
  static constexpr const char* kTexts[kConditions] = {
      "top form",        "got a real moohve on", "this cow is in a wierd mood",
      "totally stoned",  "going to the butcher", "average",
      "mental hangover", "looks sick",           "needs a miracle to win"};
  for (int code = 1; code <= kConditions; ++code) game.conditionTexts[code] = kTexts[code - 1];
}

void ResetGameState() {
  game = GameState{};
  FillConditionTexts();
}

void AddCowToStable(int player, int cow) {
  TPlayerRecord& p = game.players[player];
  if (p.cowCount >= kStableListSize) return;  // the list has no room left
  p.cowCount = static_cast<std::uint8_t>(p.cowCount + 1);
  p.cows[p.cowCount] = static_cast<std::uint8_t>(cow);
  game.market[cow].owner = static_cast<std::uint8_t>(player);
}

void RemoveCowFromStable(int player, int listIndex) {
  TPlayerRecord& p = game.players[player];
  if (listIndex < 1 || listIndex > p.cowCount) return;
  const int cow = p.cows[listIndex];
  if (Table<TCowMarketRecord, kCows>::valid(cow)) game.market[cow].owner = 0;
  p.cows[listIndex] = 0;
  p.cowCount = static_cast<std::uint8_t>(p.cowCount - 1);
  // One pass moves the gap to the end; the other cows keep their order.
  for (int j = 1; j <= p.cowCount; ++j) {
    if (p.cows[j] == 0) {
      p.cows[j] = p.cows[j + 1];
      p.cows[j + 1] = 0;
    }
  }
}

void RaiseSkill(int cow, int steps) {
  TCowRecord& c = game.registry[cow];
  c.skill = static_cast<std::int8_t>(std::min(c.skill + steps, 6));
  game.market[cow].value = c.skill * kValuePerSkill;
}

void LowerSkill(int cow, int steps) {
  TCowRecord& c = game.registry[cow];
  c.skill = static_cast<std::int8_t>(std::max(c.skill - steps, 1));
  game.market[cow].value = c.skill * kValuePerSkill;
}

int FindPlayerByName(const std::string& name) {
  for (int p = 1; p <= kPlayers; ++p) {
    if (game.players[p].name.str() == name) return p;
  }
  return 0;
}

std::string CapitaliseFirst(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

bool AnyCowWithoutOwner() {
  for (const auto& m : game.market) {
    if (m.owner == 0) return true;
  }
  return false;
}

int LaneOfCow(int cow) {
  for (int lane = 1; lane <= kLanes; ++lane) {
    if (game.lineup[lane] == cow) return lane;
  }
  return 11;
}

std::int32_t FortuneOf(int player) {
  if (!Table<TPlayerRecord, kPlayers>::valid(player)) return 0;
  const TPlayerRecord& pl = game.players[player];
  std::int64_t fortune = pl.money;
  for (int j = 1; j <= std::min<int>(pl.cowCount, kStableListSize); ++j) {
    const int cow = pl.cows[j];
    if (Table<TCowMarketRecord, kCows>::valid(cow)) fortune += game.market[cow].value;
  }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(fortune, INT32_MIN, INT32_MAX));
}

void ComputeStandings() {
  for (int k = 1; k <= kPlayers; ++k) game.standings[k] = k;
  for (int p = 1; p <= kPlayers; ++p) game.fortunes[p] = FortuneOf(p);
  const int n = std::clamp(game.playerCount, 0, kPlayers);
  for (int pass = n - 1; pass >= 1; --pass) {
    for (int k = 1; k <= pass; ++k) {
      if (game.fortunes[k + 1] > game.fortunes[k]) {
        std::swap(game.fortunes[k], game.fortunes[k + 1]);
        std::swap(game.standings[k], game.standings[k + 1]);
      }
    }
  }
}

void RecordHeatRanks() {
  ComputeStandings();
  if (!Table<std::uint8_t, kHeatsMax>::valid(game.currentHeat)) return;
  const int n = std::clamp(game.playerCount, 0, kPlayers);
  for (int p = 1; p <= n; ++p) {
    for (int k = 1; k <= kPlayers; ++k) {
      if (game.standings[k] == p) {
        game.players[p].rankByHeat[game.currentHeat] = static_cast<std::uint8_t>(n - k + 1);
        break;
      }
    }
  }
}

void DriftSkills() {
  for (int cow = 1; cow <= kCows; ++cow) {
    const int r = Uniform(1, 27);
    const int skill = game.registry[cow].skill;
    if (skill == 6 && r == 1) LowerSkill(cow, 1);
    const int s2 = game.registry[cow].skill;
    if (s2 >= 2 && s2 <= 5) {
      if (r == 1) LowerSkill(cow, 1);
      if (r == 2) RaiseSkill(cow, 1);
    }
    if (game.registry[cow].skill == 1 && r == 1) RaiseSkill(cow, 1);
  }
}

std::string ConditionText(int code) {
  return Table<std::string, kConditions>::valid(code) ? game.conditionTexts[code] : std::string();
}

std::string PlayerName(int player) {
  return Table<TPlayerRecord, kPlayers>::valid(player) ? game.players[player].name.str()
                                                       : std::string();
}

std::string CowName(int cow) {
  return Table<TCowRecord, kCows>::valid(cow) ? game.registry[cow].name.str() : std::string();
}

std::string CowOwnerName(int cow) {
  return Table<TCowRecord, kCows>::valid(cow) ? PlayerName(game.market[cow].owner) : std::string();
}

int PlayersInPlay() {
  return std::clamp(game.playerCount, 0, kPlayers);
}

}  // namespace pastura
