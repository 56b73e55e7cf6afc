// The race meeting as one engine: players' actions in, state out.
//
// While a meeting runs, Apply is the only thing that changes `game` and
// `meeting`. It checks an action against the rules exactly as the pages
// checked what was typed (the same messages for the same mistakes), applies
// it, and moves the meeting from stage to stage:
//
//   NoGame --new/load/continue--> Menu --start_heat--> Betting (the first
//   human's turn; an event offer first puts the seat in Offer until its
//   close_offer) --done--> the next turn ... --done--> Conditions
//   --run_race--> Results (the race run and recorded, the bets settled)
//   --continue--> Menu (news and market first) or End --end_game--> NoGame
//
// Random draws happen in the order the game has always made them: line-up,
// conditions, odds, the first human's turn with its offer and answers, the
// re-seed and the double-up draw; further turns inside each "done"; the
// conditions' conversion when the last turn ends; the race, the skills'
// drift; news and market on "continue".
//
// The engine's output is the state itself (`meeting.stage`, whose turn it is
// in game.currentPlayer, the offer in `offerInPlay`, the grids the pages
// show) and what Apply returns: messages for the seats, news to show, a race
// to run from its recording.
#pragma once

#include <string>
#include <vector>

#include "events/news.h"
#include "game/actions.h"
#include "game/record_codec.h"
#include "meeting/meeting_state.h"
#include "meeting/new_game.h"

namespace pastura {

struct Notice {
  enum class Kind : std::uint8_t {
    Message,  // a rule's message, shown to the seat that acted
    PassTo,   // "Pass to <name>": the hot-seat prompt before a human's turn
  };
  Kind kind = Kind::Message;
  std::string text;
  int seat = 0;
};

struct Outcome {
  // Empty when the action was taken; otherwise why not (it came at the wrong
  // stage, from a seat whose turn it is not, or named nothing there is). A
  // refused action changes nothing.
  std::string refusal;
  std::vector<Notice> notices;
  std::vector<NewsItem> news;           // after "continue": shown one by one
  std::vector<std::string> marketNews;  // after the news: the computer players' trades
  bool raceRun = false;                 // the heat's race is recorded, ready to show
  bool bookedBet = false;               // place_bet booked its kind
};

// Sets the options of the meeting that runs on this thread.
void SetMeetingOptions(const MeetingOptions& options);

// The new-game page's form as the action that starts the game.
Action NewGameAction(const NewGameForm& form);

// Applies one action of the meeting on this thread.
Outcome Apply(const Action& action);

// Saving, loading, continuing and giving up a game: the actions that read,
// write or remove this computer's own files (the save slots, the autosave and
// what goes with it). A game followed from another table never takes them
// from there, and a meeting that keeps no files saves into no slot.
bool TouchesOwnFiles(ActionKind kind);

// A game just loaded or continued (from a save slot or a replayed log's
// header) takes its place at the in-game menu, or at the final standings
// when every heat was run.
void EnterLoadedGame(bool atEnd);

// Starts a game from a save slot's bytes (a saved game its host hands over)
// at the in-game menu, or at the final standings when every heat was run.
// Empty, or why it did not start: another game is running, or the bytes
// hold no game.
std::string EnterGameFromSlot(ByteView slot);

// Whether the stage and seat allow the action, without applying it: empty,
// or the refusal Apply would give.
std::string Refusal(const Action& action);

}  // namespace pastura
