// A game from its start to its end, beside the heat cycle: whether one is in
// progress, the autosave that keeps it through a crash, and the ways it ends.
//
//   new game / loaded game / Continue   -> in progress
//   in-game menu or end page entered    -> WriteAutosaveIfDue
//   "OK" on the end page                -> LeaveEndPage, then RecordFinishedGame
//   abandoned after the player said yes -> AbandonGame
//
// The autosave pastura.auto is one slot of the save-file layout (7728 bytes),
// written whole through a temporary file, so a crash leaves either the old
// or the new game behind, never half of one.
#pragma once

#include <string>

#include "meeting/heat_cycle.h"

namespace pastura {

inline constexpr const char* kAutosaveFileName = "pastura.auto";
inline constexpr const char* kAutosaveName = "Autosave";

// The questions asked before a game in progress would be lost.
inline constexpr const char* kQuitGameQuestion =
    "Quit Pastura now? The game in progress will be lost.";
inline constexpr const char* kQuitSeasonQuestion =
    "Give up this season and go to the main menu? The game in progress will be lost.";

bool GameInProgress();
// A new or loaded game starts.
void BeginGame();

// A game in progress, from its set-up on: the game as a save slot into
// pastura.auto. Returns whether it was written.
bool WriteAutosaveIfDue();
bool AutosaveExists();
// Removes pastura.auto when it is there.
void RemoveAutosave();

// "Continue game": reads pastura.auto whole and, only when it holds a sound
// game, replaces the game state with it. A damaged file (wrong size, no
// players, no human, heat counters out of range) is a FileError naming it;
// the state and the file are left as they were. Returns the page the game
// resumes on: the in-game menu, or the end page when every heat was run.
Page ContinueAutosave();

// After LeaveEndPage entered the high scores: the game is over (no longer in
// progress, its autosave removed) and pastura.dat is written at once, so the
// entries and the cow statistics of the game outlast a quit. Headless seasons
// call LeaveEndPage alone and write nothing.
void RecordFinishedGame();
// The player gave the game up (after saying yes): the same, without a write.
void AbandonGame();
// The game was saved into a slot and the program ends: it is no longer in
// progress and its autosave goes (the slot holds it).
void SetSavedGameAside();

// When a game is in progress, asks `question` with the yes/no dialog; "Yes"
// abandons the game and returns true, "No" keeps it and returns false. With
// no game in progress nothing is asked and the answer is true.
bool LeaveGameAsked(const std::string& question);

}  // namespace pastura
