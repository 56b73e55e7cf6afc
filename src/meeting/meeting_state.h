// State the race meeting keeps beside the game state: who has had a betting
// turn, the bet panel, the tip of the turn, and what the player view shows.
// None of it is saved with a game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
};

extern thread_local MeetingState meeting;

void ResetMeetingState();

// Text of a condition code, empty for a value that is no condition code (a
// lane whose condition was already turned into a race modifier).
std::string ConditionText(int code);

// Rows of a string grid as the page shows them; row 0 is the header.
struct GridText {
  std::vector<int> widths;
  std::vector<std::vector<std::string>> rows;
};

// The name of a player 1..10, empty for 0 or anything else.
std::string PlayerName(int player);

}  // namespace pastura
