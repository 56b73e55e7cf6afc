// The form guide beside the runners: how a cow has run lately, read from its
// recent places, as racing papers print it.
//
//   FormLine     "3-1-7-2-5"  the last five places, newest first
//   WinsStarts   "2/14"       wins from starts
//   FormWords    the same in words, for a tooltip
#pragma once

#include <string>
#include <vector>

#include "game/grid_text.h"
#include "game/state.h"

namespace pastura {

// The cow's last (up to five) places, newest first. A place outside 1..10
// (a damaged registry) ends the form where it stands.
std::vector<int> FormPlaces(const TCowRecord& cow);
// The cow's last (up to five) places, newest first, joined by "-"; "-" alone
// for a cow that has not run. A place outside 1..10 (a damaged registry) ends
// the form where it stands.
std::string FormLine(const TCowRecord& cow);
// Wins and starts, "2/14".
std::string WinsStarts(const TCowRecord& cow);
// "Last five races, newest first: third, won, seventh, second, fifth. 2 wins
// from 14 starts." A cow that has not run: "No races yet."
std::string FormWords(const TCowRecord& cow);

// The form of the cow running in each lane, 1..10 (index lane - 1); empty
// texts for a lane without a valid cow.
struct LaneForm {
  std::string form;
  std::string winsStarts;
  std::string words;
};
std::vector<LaneForm> LaneForms();
// A runner grid (header, then lanes 1..10) with "Form" and "W/S" added to
// each row.
GridText WithFormColumns(GridText grid);

}  // namespace pastura
