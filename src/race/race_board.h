// What the race windows write beside the track: the line-up panel before the
// start, the bets, and the result grid's rows as the cows come home. The
// texts are the meeting's (meeting/race_rows.h); the program hands them to
// the windows, so the race layer needs no rule of the meeting. A window
// without them shows empty texts.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace pastura {

inline constexpr std::array<const char*, 5> kRaceFinishHeaders = {"Owner", "Pos.", "Num.", "Cow",
                                                                  "Odds"};
inline constexpr std::size_t kFinishOddsColumn = 4;
inline constexpr std::array<const char*, 4> kBetGridHeaders = {"Player", "Place", "Win", "1,2"};

struct RaceBoardTexts {
  std::function<std::string(int lane)> lineup;
  std::function<std::array<std::string, 5>(int lane, int place)> finishRow;
  std::function<std::array<std::string, 4>(int player)> betRow;

  std::string Lineup(int lane) const { return lineup ? lineup(lane) : std::string(); }
  std::array<std::string, 5> FinishRow(int lane, int place) const {
    return finishRow ? finishRow(lane, place) : std::array<std::string, 5>{};
  }
  std::array<std::string, 4> BetRow(int player) const {
    return betRow ? betRow(player) : std::array<std::string, 4>{};
  }
};

}  // namespace pastura
