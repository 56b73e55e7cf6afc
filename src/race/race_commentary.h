// What a screen reader says of a race while it runs: the start, the three
// cows in front as the leader passes each quarter of the track, and the
// finishing order once every cow is home. The race windows feed it the
// model's ticks and say what it returns.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/state.h"

namespace pastura {

class RaceCommentary {
 public:
  // How a lane is called: "3. Daisy" (the line-up's text); "lane 3" without one.
  using LaneName = std::function<std::string(int lane)>;

  explicit RaceCommentary(LaneName name = {});

  // The cows are off; the quarters and the places start afresh.
  std::string Start();
  // After a tick: the leaders, the first time the front cow is past a
  // quarter (a tick that passes two says the later one); empty otherwise.
  std::string AfterTick(const RaceState& race);
  // Lane `lane` came home `place`th.
  void Finished(int lane, int place);
  // The finishing order so far, a line a cow, best first ("1st 4. Daisy"),
  // under "Finishing order:"; empty before the first cow is home.
  std::string FinishingOrder() const;
  // Every lane, best placed first: the cows home by their places, then the
  // rest by how far they are (level cows by their lane). The race window's
  // board of the leaders reads it.
  std::array<int, kLanes> RunningOrder(const RaceState& race) const;
  // Every lane is home: the order has been said.
  bool AllHome() const { return home_ == kLanes; }

 private:
  std::string Name(int lane) const;

  LaneName name_;
  int quartersSaid_ = 0;
  int home_ = 0;
  std::array<int, kLanes> laneAt_{};  // index place - 1: the lane, 0 while open
};

}  // namespace pastura
