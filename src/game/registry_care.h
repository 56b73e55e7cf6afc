// What the options panel, the cow statistics page and the cow-name editor do
// to the registry, the high scores and the save file. The windows only show
// what these return and call them from their buttons.
#pragma once

#include <string>

#include "game/grid_text.h"

namespace pastura {

// The four questions of the options panel. Each asks its question and, on
// "Yes" only, changes the state and writes the file; it returns the answer.
bool ClearHighScoresAsked();  // ClearHighScores, SaveRegistry
bool ResetCowStatsAsked();    // ResetCowStats, SaveRegistry
bool RestoreCowNamesAsked();  // RestoreCowNames, SaveRegistry
bool ClearSaveGamesAsked();   // CreateSaveFile

// The autorun count typed into the prompt: the first line read as a whole
// number, 0 when it does not start with one.
int AutorunCount(const std::string& fieldText);
// Starts a batch when the count is positive: autorunMode is set and true
// returned. A count of 0 or less changes nothing.
bool BeginAutoruns(int count);

// The two grids of the cow statistics page: header row, then row i = cow i.
GridText CowStatsGridText();    // "Num.", "Cow", "Races", "1st", "2nd", "3rd", "10th"
GridText CowResultsGridText();  // "Num.", "Cow", "1" .. "10" (recent places, newest first)

// The name editor's grid: "Num.", "Cow", then the number and name of each cow.
GridText CowNameGridText();

// Renames cow `row` (1..60; anything else means cow 1): the text with its
// first letter capitalised, cut to the record's 19 characters. With
// `clearStats` that cow's statistics and recent places are emptied and its
// skill (1..6) and look (1..9) drawn anew. Returns the capitalised text whole,
// which the grid row shows until the page is refilled. An empty or blank text
// keeps the cow's old name (and returns it); `clearStats` still applies.
std::string FinishRenaming(int row, const std::string& text, bool clearStats);

}  // namespace pastura
