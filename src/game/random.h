// Every random draw of the game goes through one source so that tests can
// script the exact sequence of draws or fix a seed.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace pastura {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in lo..hi, both included (lo <= hi).
  virtual int Uniform(int lo, int hi) = 0;
  // `count` draws of Uniform(lo, hi) into `out`, in order. The race draws a
  // burst for every lane at once; a fast source can skip a call per draw.
  virtual void UniformMany(int lo, int hi, int* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = Uniform(lo, hi);
  }
  // The game re-seeds from the clock at fixed points (new registry, new game,
  // free cows, default high scores, the double-up draw, the computer market).
  virtual void Reseed() = 0;
  // The generator behind the draws, where there is one (a log takes its state).
  virtual const std::mt19937* Engine() const { return nullptr; }
};

// The game's own generator: a Mersenne twister mapped onto ranges without
// bias, seeded from the clock. `Reseed` draws a fresh clock seed.
class ClockRandom : public RandomSource {
 public:
  ClockRandom();
  int Uniform(int lo, int hi) override;
  void Reseed() override;
  const std::mt19937* Engine() const override { return &engine_; }

 private:
  std::mt19937 engine_;
};

// A fixed seed and no clock: the same game every run (statistics, soak tests,
// benchmarks). `Reseed` is ignored so that runs stay reproducible.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int Uniform(int lo, int hi) override;
  void Reseed() override { ++reseeds_; }
  int reseeds() const { return reseeds_; }
  const std::mt19937* Engine() const override { return &engine_; }

 private:
  std::mt19937 engine_;
  int reseeds_ = 0;
};

// A logged game's generator: one seed, and at each re-seed point either a
// fresh clock seed that is noted (so that the game's log can say which), the
// next noted seed of a replayed log, or nothing at all (a game started with
// "-seed", which stays the same game whatever the clock says).
class LoggedRandom : public RandomSource {
 public:
  enum class Reseeds : std::uint8_t { Clock, Ignored, Replayed };
  LoggedRandom(const std::mt19937& engine, Reseeds reseeds) : engine_(engine), reseeds_(reseeds) {}
  int Uniform(int lo, int hi) override;
  void Reseed() override;
  Reseeds reseeds() const { return reseeds_; }
  const std::mt19937* Engine() const override { return &engine_; }
  // The clock seeds drawn since the last call.
  std::vector<std::uint32_t> TakeNoted();
  // Seeds a replay hands out at its next re-seed points.
  void Queue(const std::vector<std::uint32_t>& seeds);
  // A replay reached a re-seed point its log noted no seed for, or left
  // noted seeds unused.
  bool queueMismatch() const { return mismatch_ || !queue_.empty(); }

 private:
  std::mt19937 engine_;
  Reseeds reseeds_;
  std::vector<std::uint32_t> noted_;
  std::deque<std::uint32_t> queue_;
  bool mismatch_ = false;
};

// A queue of values handed out one by one. A draw whose range does not hold the
// next value, or a draw after the queue ran dry, throws ScriptError, so a test
// notices at once when the rules draw in another order than it expects.
class ScriptError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<int> values) : queue_(values) {}
  void Push(int value) { queue_.push_back(value); }
  template <typename Range>
  void PushAll(const Range& values) {
    for (int v : values) queue_.push_back(v);
  }
  int Uniform(int lo, int hi) override;
  void Reseed() override { ++reseeds_; }
  std::size_t remaining() const { return queue_.size(); }
  int draws() const { return draws_; }
  int reseeds() const { return reseeds_; }

 private:
  std::deque<int> queue_;
  int draws_ = 0;
  int reseeds_ = 0;
};

// The source in use. The program starts with a ClockRandom.
RandomSource& Random();
// Installs a source (tests); returns the one it replaces.
std::unique_ptr<RandomSource> SetRandomSource(std::unique_ptr<RandomSource> source);

inline int Uniform(int lo, int hi) {
  return Random().Uniform(lo, hi);
}
inline void Reseed() {
  Random().Reseed();
}

// Maps a 32-bit engine onto lo..hi by rejection, the same on every platform.
int UniformFromEngine(std::mt19937& engine, int lo, int hi);

}  // namespace pastura
