/*
 * Carries out the options panel's questions, the autorun prompt, the cow grids and cow renaming on
 * the shared game state. Each question acts only when Ask returns true and then writes the file it
 * changed. The grid builders read game.registry into a header row and then one row per cow.
 * FinishRenaming edits one registry record in place and writes no file.
 */
#include "game/registry_care.h"

#include "game/high_scores.h"
#include "game/numeric.h"
#include "game/random.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/services.h"
#include "game/state.h"

namespace pastura {

bool ClearHighScoresAsked() {
  if (!Ask("Are you sure you wanna clear highscore?")) return false;
  ClearHighScores();
  SaveRegistry();
  return true;
}

bool ResetCowStatsAsked() {
  if (!Ask("Are you sure you wanna reset and randomize all cow skills?")) return false;
  ResetCowStats();
  SaveRegistry();
  return true;
}

bool RestoreCowNamesAsked() {
  if (!Ask("Are you sure you wanna restore original cow names?")) return false;
  RestoreCowNames();
  SaveRegistry();
  return true;
}

bool ClearSaveGamesAsked() {
  if (!Ask("Are you sure you wanna clear save games?")) return false;
  // Only the save file is rebuilt here; the registry is left as it was, so no SaveRegistry
  // follows.
  CreateSaveFile();
  return true;
}

int AutorunCount(const std::string& fieldText) {
  // Only the first line counts: "12\nabc" gives 12 and "x5" gives 0, which BeginAutoruns turns
  // away.
  return ReadLeadingInt(FirstLine(fieldText));
}

bool BeginAutoruns(int count) {
  if (count <= 0) return false;
  game.autorunMode = true;
  return true;
}

GridText CowStatsGridText() {
  GridText text{{{"Num.", "Cow", "Races", "1st", "2nd", "3rd", "10th"}}};
  for (int i = 1; i <= kCows; ++i) {
    const TCowRecord& c = game.registry[i];
    text.rows.push_back({std::to_string(i), c.name.str(), std::to_string(c.races),
                         std::to_string(c.firsts), std::to_string(c.seconds),
                         std::to_string(c.thirds), std::to_string(c.lasts)});
  }
  return text;
}

GridText CowResultsGridText() {
  GridText text{{{"Num.", "Cow"}}};
  // Ten place columns follow, matching the loop below that reads recentPlaces[1..10].
  for (int k = 1; k <= 10; ++k) text.rows[0].push_back(std::to_string(k));
  for (int i = 1; i <= kCows; ++i) {
    const TCowRecord& c = game.registry[i];
    std::vector<std::string> row{std::to_string(i), c.name.str()};
    for (int k = 1; k <= 10; ++k) row.push_back(std::to_string(c.recentPlaces[k]));
    text.rows.push_back(std::move(row));
  }
  return text;
}

GridText CowNameGridText() {
  GridText text{{{"Num.", "Cow"}}};
  for (int i = 1; i <= kCows; ++i) {
    text.rows.push_back({std::to_string(i), game.registry[i].name.str()});
  }
  return text;
}

std::string FinishRenaming(int row, const std::string& text, bool clearStats) {
  // A row outside 1..60, such as 0 or 61, falls back to cow 1 rather than indexing past the table.
  const int cow = Table<TCowRecord, kCows>::valid(row) ? row : 1;
  TCowRecord& c = game.registry[cow];
  // "Done" with nothing (or only blanks) typed is a slip, not a wish for a
  // nameless cow: the old name stays, so no file ever gets an empty name
  // from here.
  const bool blank = text.find_first_not_of(" \t") == std::string::npos;
  const std::string shown = blank ? c.name.str() : CapitaliseFirst(text);
  c.name.set(shown);
  if (clearStats) {
    c.races = c.firsts = c.seconds = c.thirds = c.lasts = 0;
    // Skill and look come from the shared random source, so a scripted test must queue two values:
    // first one in 1..6, then one in 1..9.
    c.skill = static_cast<std::int8_t>(Uniform(1, 6));
    c.look = Uniform(1, 9);
    c.recentPlaces.fill(0);
  }
  return shown;
}

}  // namespace pastura
