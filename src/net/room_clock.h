// This screen's idea of the room's clock, so that a race starts on every
// screen at the instant the room set. A screen asks the room for its time a
// few times; of the answers, the one that came back soonest is the one whose
// travel time is best known (half its round trip each way), and sets the
// offset between the two clocks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace pastura {

class RoomClock {
 public:
  // How many answers are asked for on each connection.
  static constexpr int kSamples = 5;

  // A new connection: the room may be another, with another clock.
  void Reset() { *this = RoomClock(); }
  bool WantsSample() const { return !asked_ && samples_ < kSamples; }
  // The question left at `localMs` (this screen's milliseconds).
  void Asked(std::int64_t localMs) {
    asked_ = true;
    askedAt_ = localMs;
  }
  // The room answered at `localMs` with its time `roomMs`. An answer not
  // asked for is not taken.
  void Answered(std::int64_t localMs, std::int64_t roomMs) {
    if (!asked_ || localMs < askedAt_) return;
    asked_ = false;
    ++samples_;
    const std::int64_t roundTrip = localMs - askedAt_;
    if (best_ && roundTrip >= bestRoundTrip_) return;
    bestRoundTrip_ = roundTrip;
    best_ = roomMs - (askedAt_ + roundTrip / 2);
  }
  bool known() const { return best_.has_value(); }
  std::int64_t roundTripMs() const { return bestRoundTrip_; }

  // How long from `localMs` until the room's time `roomMs + inMs`: 0 when it
  // has passed, at most `maxMs`. Without the room's time (or an answer to
  // set the clocks by) it is `inMs` less half the best round trip.
  std::int64_t WaitMs(std::int64_t localMs, std::int64_t roomMs, int inMs, int maxMs) const {
    const std::int64_t wait =
        best_ && roomMs > 0 ? roomMs + inMs - *best_ - localMs : inMs - bestRoundTrip_ / 2;
    return std::clamp<std::int64_t>(wait, 0, maxMs);
  }

 private:
  bool asked_ = false;
  std::int64_t askedAt_ = 0;
  int samples_ = 0;
  std::int64_t bestRoundTrip_ = 0;
  std::optional<std::int64_t> best_;  // the room's time less this screen's
};

}  // namespace pastura
