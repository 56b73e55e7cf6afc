// What the 2D race screen plays before the cows run: the ambient sounds while
// the players look at the line-up, and the start sequence, drawn at random.
// Plain data so that a window (or a test) can play the steps at its own pace.
#pragma once

#include <string_view>
#include <vector>

#include "game/random.h"

namespace pastura {

struct StartStep {
  enum class Kind {
    Stop,         // stop `wave`
    SetVolume,    // set `wave` to `value` hundredths of a decibel
    Play,         // start `wave` and go on at once
    PlayAndWait,  // start `wave` and go on when it has ended
    Pause,        // wait `value` ms
  };
  Kind kind;
  std::string_view wave;
  int value = 0;
  bool operator==(const StartStep&) const = default;
};

// Draws one of the start sequences (a uniform 0..114 picks the countdown, then
// a chance of two in three picks the shot over the buzzer) and returns its
// steps in order, from silencing the music to the crowd's roar.
std::vector<StartStep> DrawStartSequence(RandomSource& source = Random());

// The sequence for a player who turned it off: the same steps with every
// announcement, tune and pause before the start signal ("shot" or "buzzer")
// left out, so the race starts at once with the signal. The music still
// stops and the crowd's volume is set as in the whole sequence.
std::vector<StartStep> StartSignalOnly(const std::vector<StartStep>& sequence);

// Every five seconds before the start: one draw of 0..12 picks "hotdogs",
// "muh1".."muh5", "kicking" or nothing (empty). The window draws these from a
// source of its own: how long a player waits before Start must not change the
// draws of the game (a seeded game, a replayed race).
std::string_view DrawAmbientWave(RandomSource& source = Random());

}  // namespace pastura
