// State the race meeting keeps beside the game state: who has had a betting
// turn, the bet panel, the tip of the turn, and what the player view shows.
// None of it is saved with a game; the night record is kept in a side file
// of its own beside the game's files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/actions.h"
#include "game/grid_text.h"
#include "game/state.h"
#include "meeting/awards.h"
#include "meeting/night_record.h"

namespace pastura {

enum class BetKind : std::uint8_t { Place = 1, Win = 2, OneTwo = 3 };

// Where a meeting stands; the page each stage shows is the stage's own.
enum class Stage : std::uint8_t {
  NoGame,      // the main menu and its pages
  Menu,        // the in-game menu between heats
  Betting,     // game.currentPlayer places bets
  Offer,       // game.currentPlayer answers an event offer before betting
  Conditions,  // the bets are made, the conditions shown; the race is next
  Results,     // the race is run and settled: who won
  End,         // the final standings
};

// The pages the meeting turns to, numbered and named as the notebook's
// (PageSwitch::PageIndex).
enum class Page : int {
  HighScore = 1,
  InGameMenu = 5,
  Bet = 6,
  Conditions = 7,
  Results = 12,
  End = 13,
};

// What a meeting does besides its rules, set when it starts.
struct MeetingOptions {
  bool offers = true;        // event offers before the humans' bets
  bool news = true;          // the news and the computer players' market between heats
  bool recordRaces = false;  // keep each race's start and draws (replays, the windows)
  bool keepFiles = false;    // the autosave, its log and pastura.dat, as a played game has
  bool keepLog = false;      // the log in memory only (a networked meeting hands it to its screens)
  // What the pages and prompts show: grids, the hot-seat prompt, the news
  // items. Seasons nobody watches skip making them.
  bool shown = true;
};

// A played game's log: a header, then every action applied, one JSON line
// each. It is written beside the autosave whenever the autosave is.
struct GameLog {
  bool active = false;
  std::vector<std::string> lines;  // the header first
  std::optional<Action> applying;  // the action being applied, not yet a line
};

struct MeetingState {
  Table<bool, kPlayers> hadTurn{};
  std::int32_t turnsTaken = 0;
  bool tipBought = false;
  // The kind buttons "Place", "Win", "1, 2" of the bet page, indexed by BetKind.
  Table<bool, 3> betButtonShown{{true, true, true}};
  // The heat's conditions became race modifiers; they are converted only once.
  bool conditionsConverted = false;
  // A game has been set up, loaded or continued and has not ended or been
  // given up: losing it now needs the player's yes.
  bool gameInProgress = false;

  // What the pages show when they are entered, so that a page draws itself
  // from the state and never needs another page to prepare it.
  // The rows of "So did you win anything?": a heat's settlement writes the
  // rows of the players in play; a new, loaded or continued game empties them.
  std::vector<std::vector<std::string>> whoWonRows;

  Stage stage = Stage::NoGame;
  // The first turn of the heat waits for an event offer: the double-up draw
  // follows once the offer is closed.
  bool doubleUpDue = false;
  // "Pass to <name>" of the turn that just began, for the engine to hand on.
  std::string passTo;
  MeetingOptions options;
  // The conditions page's grids, taken while the conditions were still codes.
  GridText betsMade;
  GridText conditionsShown;
  // The end page's final standings.
  GridText finalStandings;
  GameLog log;
  // Each player's money and bets heat by heat, for the charts and awards.
  NightRecord night;
  // The awards of a finished game, shown on the end page.
  std::vector<Award> awards;
};

extern thread_local MeetingState meeting;

void ResetMeetingState();

}  // namespace pastura
