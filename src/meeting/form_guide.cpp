#include "meeting/form_guide.h"

#include <array>

namespace pastura {

namespace {

constexpr int kFormRaces = 5;

std::string PlaceWord(int place) {
  static constexpr std::array<const char*, kLanes> kWords = {
      "won", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "last"};
  return kWords[static_cast<std::size_t>(place - 1)];
}

std::string Plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::vector<int> FormPlaces(const TCowRecord& cow) {
  std::vector<int> places;
  for (int i = 1; i <= kFormRaces; ++i) {
    const int place = cow.recentPlaces[i];
    if (place < 1 || place > kLanes) break;
    places.push_back(place);
  }
  return places;
}

std::string FormLine(const TCowRecord& cow) {
  const std::vector<int> places = FormPlaces(cow);
  if (places.empty()) return "-";
  std::string line;
  for (int place : places) {
    if (!line.empty()) line += '-';
    line += std::to_string(place);
  }
  return line;
}

std::string WinsStarts(const TCowRecord& cow) {
  return std::to_string(cow.firsts) + "/" + std::to_string(cow.races);
}

std::string FormWords(const TCowRecord& cow) {
  const std::vector<int> places = FormPlaces(cow);
  std::string words;
  if (places.empty()) {
    words = "No recent races.";
  } else {
    words = places.size() == 1 ? "Last race: "
                               : "Last " + std::to_string(places.size()) + " races, newest first: ";
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (i > 0) words += ", ";
      words += PlaceWord(places[i]);
    }
    words += ".";
  }
  if (cow.races <= 0) return places.empty() ? "No races yet." : words;
  return words + " " + Plural(cow.firsts, "win", "wins") + " from " +
         Plural(cow.races, "start.", "starts.");
}

std::vector<LaneForm> LaneForms() {
  std::vector<LaneForm> lanes(kLanes);
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int cow = game.lineup[lane];
    if (!Table<TCowRecord, kCows>::valid(cow)) continue;
    const TCowRecord& c = game.registry[cow];
    lanes[static_cast<std::size_t>(lane - 1)] = {FormLine(c), WinsStarts(c), FormWords(c)};
  }
  return lanes;
}

GridText WithFormColumns(GridText grid) {
  const std::vector<LaneForm> lanes = LaneForms();
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    if (r == 0) {
      grid.rows[r].insert(grid.rows[r].end(), {"Form", "W/S"});
    } else if (r <= lanes.size()) {
      grid.rows[r].insert(grid.rows[r].end(), {lanes[r - 1].form, lanes[r - 1].winsStarts});
    }
  }
  return grid;
}

}  // namespace pastura
