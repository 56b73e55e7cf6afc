// Test doubles for the outside world the rules talk to: a dialog presenter
// that keeps every message and answers questions from a script, and a wave
// player that keeps every play, stop and reset.
#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/random.h"
#include "game/services.h"
#include "game/state.h"

namespace pastura::testing {

class RecordingPresenter : public DialogPresenter {
 public:
  void PresentMessage(const std::string& text) override { messages.push_back(text); }
  bool PresentQuestion(const std::string& text) override {
    questions.push_back(text);
    if (answers.empty()) throw std::logic_error("unexpected question: " + text);
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::deque<bool> answers;
};

class RecordingWavePlayer : public WavePlayer {
 public:
  void Play(const std::string& name) override { events.push_back("play " + name); }
  void Stop(const std::string& name) override { events.push_back("stop " + name); }
  void Reset() override { events.push_back("reset"); }
  std::vector<std::string> events;
};

// Installs fresh recorders, a scripted random source and a reset game state
// for the lifetime of a test; puts the previous ones back afterwards.
class World {
 public:
  World() {
    ResetGameState();
    auto presenter = std::make_unique<RecordingPresenter>();
    dialogs = presenter.get();
    oldPresenter_ = SetDialogPresenter(std::move(presenter));
    auto player = std::make_unique<RecordingWavePlayer>();
    sound = player.get();
    oldPlayer_ = SetWavePlayer(std::move(player));
    auto source = std::make_unique<ScriptedRandom>();
    random = source.get();
    oldRandom_ = SetRandomSource(std::move(source));
  }
  ~World() {
    SetDialogPresenter(std::move(oldPresenter_));
    SetWavePlayer(std::move(oldPlayer_));
    SetRandomSource(std::move(oldRandom_));
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Replaces the scripted source by a seeded one (statistics, soak tests).
  void UseSeed(std::uint32_t seed) {
    random = nullptr;
    SetRandomSource(std::make_unique<SeededRandom>(seed));
  }

  RecordingPresenter* dialogs = nullptr;
  RecordingWavePlayer* sound = nullptr;
  ScriptedRandom* random = nullptr;  // null after UseSeed

 private:
  std::unique_ptr<DialogPresenter> oldPresenter_;
  std::unique_ptr<WavePlayer> oldPlayer_;
  std::unique_ptr<RandomSource> oldRandom_;
};

}  // namespace pastura::testing
