// How fast the race windows show a heat's race. The race itself is run and
// settled by the meeting before any window shows it, so the pace changes
// only what is seen: the same ticks, draws, places and payouts at any pace.
//
//   Normal      one race tick per 10 ms, as the cows have always run
//   Fast        two ticks per 10 ms
//   ResultOnly  no race window: the finishing order, then the results
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "race/race_commentary.h"

namespace pastura {

enum class RacePace : std::uint8_t { Normal = 0, Fast = 1, ResultOnly = 2 };

// Race ticks shown in the time one tick takes at the normal pace.
inline int TicksPerStep(RacePace pace) {
  return pace == RacePace::Fast ? 2 : 1;
}

// The pace's name in the settings file and on the settings page.
std::string_view RacePaceName(RacePace pace);
std::optional<RacePace> RacePaceNamed(std::string_view name);

// What "result only" says before the results: the finishing order of the
// race just run (game.lanePlace), a line a cow, each lane called by `name`.
std::string ResultOnlyOrder(const RaceCommentary::LaneName& name);

}  // namespace pastura
