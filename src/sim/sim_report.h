// The simulator's results as text: the terminal table and the CSV.
#pragma once

#include <string>

#include "sim/season_sim.h"

namespace pastura::sim {

std::string ReportTable(const SeasonStats& stats);

// One row per figure: section, key, sub-key, value columns.
std::string ReportCsv(const SeasonStats& stats);

const char* BetKindName(int kind);

}  // namespace pastura::sim
