#include "game/invariants.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/state.h"

namespace pastura {

namespace {
std::string Which(const char* what, int number) {
  return std::string(what).append(std::to_string(number));
}
}  // namespace

std::string CheckRegistry() {
  for (int i = 1; i <= kCows; ++i) {
    const TCowRecord& c = game.registry[i];
    const std::string cow = Which("cow ", i);
    if (c.number != i) return cow + " is numbered " + std::to_string(c.number);
    if (c.skill < 1 || c.skill > 6) return cow + " skill out of range";
    if (c.look < 1 || c.look > 9) return cow + " look out of range";
    if (c.name.length > 19 || c.name.str().size() != c.name.length) return cow + " name overflows";
    for (int place : c.recentPlaces) {
      if (place < 0 || place > kLanes) return cow + " recent place out of range";
    }
  }
  return {};
}

std::string CheckHighScores() {
  int row = 0;
  for (const auto& entry : game.highScores) {
    ++row;
    if (entry.name.length > 17) return Which("high-score row ", row) + " name overflows";
  }
  return {};
}

std::string CheckInvariants(bool raceFinished, bool inPlay) {
  for (int cow = 1; cow <= kCows; ++cow) {
    const TCowRecord& c = game.registry[cow];
    if (c.skill < 1 || c.skill > 6) return Which("cow ", cow) + " skill out of range";
    if (game.market[cow].value != c.skill * kValuePerSkill) {
      return Which("cow ", cow) + " value is not 5000 x skill";
    }
    const int owner = game.market[cow].owner;
    if (owner == 0) continue;
    if (owner > kPlayers) return Which("cow ", cow) + " owner out of range";
    const TPlayerRecord& p = game.players[owner];
    const int listed = static_cast<int>(std::count(
        p.cows.begin(), p.cows.begin() + std::min<int>(p.cowCount, kStableListSize), cow));
    if (listed != 1) return Which("cow ", cow) + " not listed once by its owner";
  }
  for (int pl = 1; pl <= kPlayers; ++pl) {
    const TPlayerRecord& p = game.players[pl];
    const std::string who = Which("player ", pl);
    if (inPlay && pl <= game.playerCount && p.cowCount > kStableLimit) {
      return who + " holds over ten cows";
    }
    if (p.cowCount > kStableListSize) return who + " cow list overflows";
    for (int j = 1; j <= p.cowCount; ++j) {
      const int cow = p.cows[j];
      if (!Table<TCowRecord, kCows>::valid(cow)) return who + " lists no cow";
      // A player out of play keeps the stable an earlier game left in the
      // record; only the players in play own what they list.
      if (pl <= game.playerCount && game.market[cow].owner != pl) {
        return who + " lists a cow it does not own";
      }
    }
    if (inPlay && (p.money == INT32_MAX || p.money == INT32_MIN)) {
      return who + " money hit the int32 bound";
    }
  }
  if (raceFinished) {
    std::array<bool, kLanes + 1> seen{};
    for (int lane = 1; lane <= kLanes; ++lane) {
      const int place = game.lanePlace[lane];
      if (place < 1 || place > kLanes || seen[place]) return "lanePlace is not a permutation";
      seen[place] = true;
    }
  }
  return {};
}

std::string CheckLoadedGame() {
  if (game.playerCount < 1 || game.playerCount > kPlayers) return "player count out of range";
  if (game.heatCount < 1 || game.heatCount > kHeatsMax) return "heat count out of range";
  if (game.currentHeat >= game.heatCount) return "the current heat is the last or beyond";
  bool human = false;
  Table<int, kCows> listedBy{};
  for (int p = 1; p <= kPlayers; ++p) {
    const TPlayerRecord& pl = game.players[p];
    const std::string who = Which("player ", p);
    if (pl.name.length > 16) return who + " name overflows";
    if (pl.cowCount > kStableListSize) return who + " cow list overflows";
    for (int j = 1; j <= pl.cowCount; ++j) {
      if (!Table<TCowRecord, kCows>::valid(pl.cows[j])) return who + " lists no cow";
      if (p > game.playerCount) continue;
      if (listedBy[pl.cows[j]] != 0) return who + " lists a cow another player lists";
      listedBy[pl.cows[j]] = p;
    }
    if (p <= game.playerCount) {
      if (pl.number != p) return who + " is numbered " + std::to_string(pl.number);
      human = human || pl.isComputer == 0;
    }
  }
  if (!human) return "no human player";
  for (int c = 1; c <= kCows; ++c) {
    if (game.market[c].owner != listedBy[c]) return Which("cow ", c) + " owner disagrees";
  }
  // A file may hold any money and any stable its 50-cow list can; only play
  // must never run into the int32 bounds or buy an eleventh cow.
  return CheckInvariants(false, false);
}

}  // namespace pastura
