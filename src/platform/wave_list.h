// A window's list of named waves, as the race windows and the main window use
// it. Volumes are in hundredths of a decibel: 0 is full, -10000 silent. The
// program's lists play through SDL2_mixer; tests use a recording list.
#pragma once

#include <string_view>

namespace pastura {

class WaveList {
 public:
  virtual ~WaveList() = default;
  virtual bool Has(std::string_view name) const = 0;
  // Starts the wave from its beginning; a looped wave plays until stopped.
  virtual void Play(std::string_view name) = 0;
  virtual void Stop(std::string_view name) = 0;
  virtual void StopAll() = 0;
  virtual void SetVolume(std::string_view name, int hundredthsOfDecibel) = 0;
  virtual int Volume(std::string_view name) const = 0;
  virtual bool IsPlaying(std::string_view name) const = 0;
  // Length of one play of the wave, for sequences that wait for a wave's end.
  virtual int DurationMs(std::string_view name) const = 0;
};

}  // namespace pastura
