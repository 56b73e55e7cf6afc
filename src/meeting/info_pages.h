// What the information pages show, as data: the standings, the cow
// conditions and bets before the race, the player view with its position
// curve, the top ten cows and the last heat. None of it changes the game.
#pragma once

#include <string>
#include <vector>

#include "meeting/meeting_state.h"

namespace pastura {

// "Heat " + (currentHeat + 1) + " of " + heatCount, the in-game menu's label.
std::string MenuHeatLabel();
// The standings as ComputeStandings left them: "Pos.", "Name", "Fortune",
// "Cash", "Win", "Place", "1,2" and one row per player in play.
GridText StandingsGrid();
// Entering page 5: the label and the standings, recomputed.
struct MenuPageData {
  std::string heatLabel;
  GridText standings;
};
MenuPageData EnterMenuPage();

// Page 7: the bets made and every lane's condition text (read them while the
// conditions are still codes).
GridText BetsMadeGrid();
GridText ConditionsGrid();

// Page 9. The player list lines "1. Name".
std::vector<std::string> PlayerListLines();
// The player of a clicked standings row, 0 when the row holds nobody in play.
int PlayerOfStandingsRow(int row);

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};
struct Line {
  Point from;
  Point to;
  bool operator==(const Line&) const = default;
};
// The position curve, on a black 257 x 97 picture: green grid lines and the
// cyan curve through one point per heat (no curve before the second heat).
struct PositionCurve {
  static constexpr int kWidth = 257;
  static constexpr int kHeight = 97;
  std::vector<Line> grid;
  std::vector<Point> points;
  std::vector<Line> curve;  // consecutive points joined
};
PositionCurve PositionCurveOf(int player);

struct PlayerView {
  std::string name;
  std::string cash;
  GridText cows;  // "Cow", "Races", "1st", "2nd", "3rd", "10th", "Value"; ten rows
  std::string totalCowValue;
  std::string total;
  bool showCurve = false;  // only with more than one player
  PositionCurve curve;
};
PlayerView PlayerViewOf(int player);

// Page 10: the ten cows with the lowest sum of recent places minus skill.
struct TopTenEntry {
  int cow = 0;
  int score = 201;
};
std::vector<TopTenEntry> TopTenCows();
GridText TopTenGrid();

// Page 11: the finishing order of the last heat, or nothing when no heat of
// this game has finished. WarnNoLastHeat shows "no record of last heat" then.
bool LastHeatKnown();
GridText LastHeatGrid();
void WarnNoLastHeat();

}  // namespace pastura
