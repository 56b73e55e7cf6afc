// Whole seasons played without a display, through the same routines the pages
// call, with the game's invariants checked after every step. Tests and
// benchmarks use it; the random source in use decides everything.
#pragma once

#include <functional>
#include <string>

#include "game/invariants.h"
#include "meeting/meeting_engine.h"

namespace pastura {

struct SeasonShape {
  int heats = 50;   // 5, 10, 20, 30 or 50
  int players = 4;  // 1..10
  int humans = 1;   // 1..players; humans take the first slots
  bool randomCow = true;
};

// One human turn on the bet page: whatever a player might type or press.
// The default draws a few entries (valid and invalid lanes, stakes from 0 to
// beyond the limits, sometimes a tip) from the random source.
using HumanTurnScript = std::function<void()>;
void DefaultHumanTurn();

// The invariants checked after every step: CheckInvariants (game/invariants.h).

struct SeasonResult {
  int heatsPlayed = 0;
  int steps = 0;
  std::string violation;  // "step: what" of the first broken invariant
};

// Called on the in-game menu between two heats (a save and a load, a visit
// to the market); returns a violation, or empty when all is well.
using BetweenHeats = std::function<std::string()>;

// Seasons nobody watches have no event offers and no news unless asked for.
inline MeetingOptions QuietSeason() {
  MeetingOptions options;
  options.offers = false;
  options.news = false;
  return options;
}

// Plays through the meeting engine, sending what a table of players would:
// `humanTurn` is called for each human turn (and, when the meeting has
// offers, while an offer waits for its answers); it sends its actions with Apply.
SeasonResult PlaySeason(const SeasonShape& shape,
                        const HumanTurnScript& humanTurn = DefaultHumanTurn,
                        const BetweenHeats& betweenHeats = {},
                        const MeetingOptions& options = QuietSeason(),
                        const std::function<void(const Outcome&)>& seen = {});

}  // namespace pastura
