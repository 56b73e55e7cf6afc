/*
 * Converts race paces to and from the names used in settings. It also builds the finishing order
 * said at the result-only pace.
 */
#include "race/race_pace.h"

namespace pastura {

std::string_view RacePaceName(RacePace pace) {
  switch (pace) {
    case RacePace::Normal:
      return "normal";
    case RacePace::Fast:
      return "fast";
    case RacePace::ResultOnly:
      return "result only";
  }
  // This is reached only by a value outside the three enumerators.
  return "normal";
}

std::optional<RacePace> RacePaceNamed(std::string_view name) {
  for (RacePace pace : {RacePace::Normal, RacePace::Fast, RacePace::ResultOnly}) {
    // Names must match exactly. Anything else, including different case, gives nullopt.
    if (RacePaceName(pace) == name) return pace;
  }
  return std::nullopt;
}

std::string ResultOnlyOrder(const RaceCommentary::LaneName& name) {
  RaceCommentary order(name);
  // Every lane's place from game.lanePlace is fed through a fresh commentary. A place outside
  // 1..kLanes is dropped by Finished.
  for (int lane = 1; lane <= kLanes; ++lane) order.Finished(lane, game.lanePlace[lane]);
  return order.FinishingOrder();
}

}  // namespace pastura
