#include "race/race_replay.h"

#include <utility>

#include "game/random.h"

namespace pastura {

namespace {

// Passes every draw through to the source it replaced and notes it.
class RecordingRandom : public RandomSource {
 public:
  explicit RecordingRandom(std::vector<int>& draws) : draws_(draws) {}
  void SetInner(std::unique_ptr<RandomSource> inner) { inner_ = std::move(inner); }
  int Uniform(int lo, int hi) override {
    const int v = inner_->Uniform(lo, hi);
    draws_.push_back(v);
    return v;
  }
  void Reseed() override { inner_->Reseed(); }
  std::unique_ptr<RandomSource> Release() { return std::move(inner_); }

 private:
  std::unique_ptr<RandomSource> inner_;
  std::vector<int>& draws_;
};

// Hands out recorded draws in order; past their end, or should a draw not fit
// its range, its own generator answers instead.
class ReplayRandom : public RandomSource {
 public:
  explicit ReplayRandom(const std::vector<int>& draws) : draws_(draws), spare_(20061) {}
  int Uniform(int lo, int hi) override {
    if (next_ < draws_.size()) {
      const int v = draws_[next_++];
      if (v >= lo && v <= hi) return v;
    }
    diverged_ = true;
    return UniformFromEngine(spare_, lo, hi);
  }
  void Reseed() override {}
  bool diverged() const { return diverged_; }

 private:
  const std::vector<int>& draws_;
  std::size_t next_ = 0;
  std::mt19937 spare_;
  bool diverged_ = false;
};

struct ReplayState {
  RaceRecording last;
  RaceRecording recording;  // being made
  RecordingRandom* recorder = nullptr;
  ReplayRandom* replayer = nullptr;
  std::unique_ptr<RandomSource> gameSource;  // held while a replay runs
  GameState before;                          // the game the replay interrupted
  bool diverged = false;
};

// One per thread, as the game state it records is: a season played on a
// worker never sees another thread's recording.
ReplayState& State() {
  thread_local ReplayState state;
  return state;
}

}  // namespace

const RaceRecording& LastRace() {
  return State().last;
}

bool CanReplayRace() {
  return State().last.complete && !ReplayRunning();
}

void BeginRaceRecording(bool in3d) {
  ReplayState& s = State();
  if (s.recorder) EndRaceRecording();
  s.recording = RaceRecording{};
  s.recording.start = game;
  s.recording.in3d = in3d;
  auto recorder = std::make_unique<RecordingRandom>(s.recording.draws);
  RecordingRandom* raw = recorder.get();
  raw->SetInner(SetRandomSource(std::move(recorder)));
  s.recorder = raw;
}

void EndRaceRecording() {
  ReplayState& s = State();
  if (!s.recorder) return;
  // Put the game's source back only if ours is still the one in use.
  if (&Random() == s.recorder) SetRandomSource(s.recorder->Release());
  s.recorder = nullptr;
  s.recording.complete = true;
  s.last = std::move(s.recording);
  s.recording = RaceRecording{};
}

void BeginRaceReplay() {
  ReplayState& s = State();
  if (!s.last.complete || s.replayer) return;
  s.before = game;
  game = s.last.start;
  auto replayer = std::make_unique<ReplayRandom>(s.last.draws);
  s.replayer = replayer.get();
  s.gameSource = SetRandomSource(std::move(replayer));
  s.diverged = false;
}

void EndRaceReplay() {
  ReplayState& s = State();
  if (!s.replayer) return;
  s.diverged = s.replayer->diverged();
  if (&Random() == s.replayer) {
    SetRandomSource(std::move(s.gameSource));
  }
  s.gameSource.reset();
  s.replayer = nullptr;
  game = s.before;
}

void ForgetRaces() {
  ReplayState& s = State();
  if (s.replayer) EndRaceReplay();
  if (s.recorder) EndRaceRecording();
  s.last = RaceRecording{};
}

bool ReplayRunning() {
  return State().replayer != nullptr;
}

bool ReplayDiverged() {
  ReplayState& s = State();
  return s.replayer ? s.replayer->diverged() : s.diverged;
}

}  // namespace pastura
