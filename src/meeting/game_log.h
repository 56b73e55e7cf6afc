// Every played game keeps a log beside its autosave, pastura.log: a header
// (the log's format, the game's version, the generator's state, how the game re-seeds, the
// registry the game started from, and for a loaded game the slot it started
// from), then every action applied, one JSON line each. It is written
// whenever the autosave is (whole, through a temporary file) and removed
// with it, so the log and the autosave always describe the same game.
//
// A log replayed with the same engine plays the same game: every draw comes
// from the generator noted in the header, and where the game re-seeds from the clock the log holds
// the seed it drew.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>

#include "game/actions.h"
#include "game/record_codec.h"
#include "meeting/meeting_engine.h"

namespace pastura {

inline constexpr const char* kGameLogFileName = "pastura.log";
inline constexpr int kGameLogFormat = 1;
inline constexpr const char* kGameVersion = "3.0";

enum class LogStart : std::uint8_t { NewGame, LoadedGame };

// Starts the log of a game on this thread: the header, and the game's
// generator as it stands (-seed games stay the same game click for click).
void StartGameLog(LogStart start);
// The action being applied goes into the log of a game that keeps its files.
void NoteInGameLog(const Action& action);
// The action is applied: the seeds it drew complete its line.
void CompleteInGameLog();
// The autosave, the log that leads to it and the night's record, each
// written whole; a write that fails throws FileError.
void WriteGameFiles();
// The same, but a write that fails is reported and the game goes on.
void KeepGameFiles();
// The log's lines as they would be written now.
std::string GameLogText();

// The state a replay reports after each heat: FNV-1a of the game as a save slot.
std::uint64_t StateHash();

struct ReplayResult {
  bool ok = false;
  int line = 0;       // the line that stopped the replay (1 is the header)
  std::string error;  // what stopped it
  Bytes slot;         // the game at the end, as one save slot
};

// Replays a log on this thread's game state (which it replaces). `heatEnded`
// is told the heat number and StateHash at the end of each heat. A damaged
// log, one from another version, or an action the rules refuse stops the
// replay at that line.
ReplayResult ReplayGameLog(std::istream& log,
                           const std::function<void(int heat, std::uint64_t hash)>& heatEnded);

// What a followed log may hold. The busiest game of ten players who trade
// all they can between heats came to about 31,000 actions and at most 650
// between two heats; a room that sends far more only holds the window.
struct FollowLimits {
  int actionsPerHeat = 2000;  // from one heat's end to the next
  int actions = 100000;       // in all
};

// A game played at another table and followed here: the host's log replayed
// on this thread's state, with its races recorded so that they can be shown
// and no file written. The game then follows the host action by action.
ReplayResult FollowGameLog(std::istream& log, const FollowLimits& limits = {});
// Applies an action the host applied, with the seeds it drew. `error` says
// why it does not fit this game (refused, or other seeds drawn); the game
// here has then gone another way and must take the host's log again.
Outcome FollowAction(const Action& action, std::string& error);

}  // namespace pastura
