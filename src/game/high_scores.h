// The high-score table "- Greatest Cattlers In History - ": the 20 best final
// cash amounts of human players, kept with the registry in pastura.dat.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace pastura {

// The 20 default initials, each dealt to one row by ClearHighScores.
extern const std::array<const char*, 20> kDefaultInitials;

// Re-seeds, deals the default initials to the rows in a random order and gives
// row k the score (21 - k) x 100000.
void ClearHighScores();

// Enters every human player 1..playerCount whose money beats at least one
// row, then sorts the table on score, highest first. A player entered from a
// game that started with free cows gets a "*" after the name in the player
// table too, as long as the name stays within 16 characters.
void EnterHighScores();

// Sorts the table for showing without entering anyone: playerCount := 1,
// player 1's money := 0, heatCount := 10, then EnterHighScores.
void ShowHighScores();

// The page 1 grid: a header row "nr.", "name", "score", then one row per
// table row with its number, name and score as a plain integer.
std::vector<std::array<std::string, 3>> HighScoreGridRows();

}  // namespace pastura
