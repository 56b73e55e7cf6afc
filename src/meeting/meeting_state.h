// State the race meeting keeps beside the game state: who has had a betting
// turn, the bet panel, the tip of the turn, and what the player view shows.
// None of it is saved with a game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/grid_text.h"
#include "game/state.h"

namespace pastura {

enum class BetKind : std::uint8_t { Place = 1, Win = 2, OneTwo = 3 };

struct MeetingState {
  Table<bool, kPlayers> hadTurn{};
  std::int32_t turnsTaken = 0;
  BetKind betKind = BetKind::Place;
  bool tipBought = false;
  // The kind buttons "Place", "Win", "1, 2" of the bet page, indexed by BetKind.
  Table<bool, 3> betButtonShown{{true, true, true}};
  // The heat's conditions became race modifiers; they are converted only once.
  bool conditionsConverted = false;
  std::int32_t viewedPlayer = 0;
  bool openedFromStandings = false;
  // A game has been set up, loaded or continued and has not ended or been
  // given up: losing it now needs the player's yes.
  bool gameInProgress = false;

  // What the pages show when they are entered, so that a page draws itself
  // from the state and never needs another page to prepare it.
  // The bet page's runner grid: statistics and odds, or the last results.
  enum class RunnerGrid : std::uint8_t { StatsAndOdds, LastResults };
  RunnerGrid runnerGrid = RunnerGrid::StatsAndOdds;
  // The page "Back" on the rules and the settings pages turns to.
  std::int32_t sidePageReturn = 0;
  // The rows of "So did you win anything?": a heat's settlement writes the
  // rows of the players in play; the rows after them keep what an earlier
  // game wrote until a loaded game empties them.
  std::vector<std::vector<std::string>> whoWonRows;
};

extern thread_local MeetingState meeting;

void ResetMeetingState();

// Text of a condition code, empty for a value that is no condition code (a
// lane whose condition was already turned into a race modifier).
std::string ConditionText(int code);

// The name of a player 1..10, empty for 0 or anything else.
std::string PlayerName(int player);

}  // namespace pastura
