/*
 * Maps Mersenne twister output onto ranges by rejection and gives each source its Uniform and
 * Reseed. LoggedRandom notes clock seeds, replays queued ones or ignores re-seeds, and
 * ScriptedRandom checks every scripted value against its range. The current source is held per
 * thread, starts as a ClockRandom and can be swapped.
 */
#include "game/random.h"

#include <chrono>
#include <utility>

namespace pastura {

int UniformFromEngine(std::mt19937& engine, int lo, int hi) {
  if (lo > hi) throw std::invalid_argument("Uniform: empty range");
  // The span is computed in 64 bits, so lo = INT_MIN and hi = INT_MAX give 2^32 without overflow
  // and nothing is rejected.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  // limit is the largest multiple of span not above 2^32, so every residue is equally likely; with
  // span 6, 2^32 mod 6 is 4, so the top four engine values are drawn again.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t x;
  do {
    x = engine();
  } while (x >= limit);
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(x % span));
}

namespace {
std::uint32_t ClockSeed() {
  return static_cast<std::uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

ClockRandom::ClockRandom() : engine_(ClockSeed()) {}
int ClockRandom::Uniform(int lo, int hi) {
  return UniformFromEngine(engine_, lo, hi);
}
void ClockRandom::Reseed() {
  engine_.seed(ClockSeed());
}

int SeededRandom::Uniform(int lo, int hi) {
  return UniformFromEngine(engine_, lo, hi);
}

int LoggedRandom::Uniform(int lo, int hi) {
  return UniformFromEngine(engine_, lo, hi);
}

void LoggedRandom::Reseed() {
  switch (reseeds_) {
    case Reseeds::Clock: {
      const std::uint32_t seed = ClockSeed();
      noted_.push_back(seed);
      engine_.seed(seed);
      break;
    }
    case Reseeds::Replayed:
      // An empty queue only marks the mismatch and leaves the engine as it stands, so the replay
      // keeps drawing.
      if (queue_.empty()) {
        mismatch_ = true;
        break;
      }
      engine_.seed(queue_.front());
      queue_.pop_front();
      break;
    case Reseeds::Ignored:
      break;
  }
}

std::vector<std::uint32_t> LoggedRandom::TakeNoted() {
  return std::exchange(noted_, {});
}

void LoggedRandom::Queue(const std::vector<std::uint32_t>& seeds) {
  if (!queue_.empty()) mismatch_ = true;
  queue_.assign(seeds.begin(), seeds.end());
}

int ScriptedRandom::Uniform(int lo, int hi) {
  ++draws_;
  if (queue_.empty()) {
    throw ScriptError("scripted random source ran dry at draw " + std::to_string(draws_) +
                      " (range " + std::to_string(lo) + ".." + std::to_string(hi) + ")");
  }
  const int v = queue_.front();
  if (v < lo || v > hi) {
    throw ScriptError("scripted value " + std::to_string(v) + " outside " + std::to_string(lo) +
                      ".." + std::to_string(hi) + " at draw " + std::to_string(draws_));
  }
  queue_.pop_front();
  return v;
}

namespace {
std::unique_ptr<RandomSource>& Current() {
  thread_local std::unique_ptr<RandomSource> source = std::make_unique<ClockRandom>();
  return source;
}
}  // namespace

RandomSource& Random() {
  return *Current();
}

std::unique_ptr<RandomSource> SetRandomSource(std::unique_ptr<RandomSource> source) {
  auto old = std::move(Current());
  Current() = std::move(source);
  return old;
}

}  // namespace pastura
