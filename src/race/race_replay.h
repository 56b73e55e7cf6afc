// A heat's race, recorded so that it can be run again. The recording is the
// game as it stood when the race window opened and every draw made while the
// window ran the race (the start sequence, the bursts, the crowd's cues). A
// replay puts that game back, hands out the same draws in the same order, so
// the race window runs the same race by construction, and afterwards puts
// the game and its random source back as they were: a replay changes nothing.
//
//   race window opens for a heat:  BeginRaceRecording()
//   race window hands back:        EndRaceRecording()
//   "Replay race":                 BeginRaceReplay(), the same window again,
//                                  and EndRaceReplay() when it hands back
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/state.h"

namespace pastura {

struct RaceRecording {
  GameState start;
  std::vector<int> draws;
  bool in3d = false;      // which race window showed it
  bool complete = false;  // the window handed back after the race
};

// The last heat's recording; empty (not complete) before the first heat.
const RaceRecording& LastRace();
bool CanReplayRace();

// From here on every draw passes through to the game's source and is noted.
void BeginRaceRecording(bool in3d);
// The race is over: the game's own source is back in place.
void EndRaceRecording();

// Puts the recorded start in place of the game and serves the recorded
// draws. Should a replay ever ask for more draws than were recorded, it gets
// them from a generator of its own (and `ReplayDiverged` says so) rather than
// from the game's.
void BeginRaceReplay();
// Puts back the game and the source that were in place before the replay.
void EndRaceReplay();
bool ReplayRunning();
// A new meeting: no race of an earlier one can be replayed.
void ForgetRaces();
bool ReplayDiverged();

}  // namespace pastura
