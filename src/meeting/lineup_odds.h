// The ten runners of a heat: who runs, how each feels today, and the price.
// Everything follows from the cows' skills and the random source.
#pragma once

#include "meeting/meeting_state.h"

namespace pastura {

// Ten different cows, lane by lane; a cow already in an earlier lane is drawn again.
void DrawLineup();
// A condition code for every lane, by the cow's skill.
void DrawConditions();
// Odds for every lane from the cow's skill band.
void ComputeOdds();
// Odds given in whole hundredths, cut (not rounded) to one decimal: 269 -> 2.6.
double TrimOdds(int hundredths);

// Odds as the runner grid writes them: two decimals, "1.20".
std::string OddsText2(double odds);
// Odds as the last heat page writes them: one decimal, "2.6".
std::string OddsText1(double odds);

// The bet page's two runner grids, header row and one row per lane:
// cgrid1 "stats and odds" and cgrid2 "last results".
GridText StatsAndOddsGrid();
GridText LastResultsGrid();

// Skill of the cow in a lane, kept within 1..6 for the band tables.
int LaneSkill(int lane);

}  // namespace pastura
