// A wave list that plays nothing and keeps every call: plays, stops and
// volumes, in order, as readable lines ("play crowd", "stop queen",
// "volume crowd -1300", "stop all"). Waves "play" until stopped; durations come
// from a table the test fills (default 500 ms).
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wave_list.h"

namespace pastura::testing {

class RecordingWaveList : public WaveList {
 public:
  bool Has(std::string_view) const override { return true; }
  void Play(std::string_view name) override {
    events.push_back("play " + std::string(name));
    playing_.insert(std::string(name));
  }
  void Stop(std::string_view name) override {
    events.push_back("stop " + std::string(name));
    playing_.erase(std::string(name));
  }
  void StopAll() override {
    events.push_back("stop all");
    playing_.clear();
  }
  void SetVolume(std::string_view name, int hundredthsOfDecibel) override {
    events.push_back("volume " + std::string(name) + " " + std::to_string(hundredthsOfDecibel));
    volumes_[std::string(name)] = hundredthsOfDecibel;
    volumeLog[std::string(name)].push_back(hundredthsOfDecibel);
  }
  int Volume(std::string_view name) const override {
    const auto it = volumes_.find(std::string(name));
    return it == volumes_.end() ? 0 : it->second;
  }
  bool IsPlaying(std::string_view name) const override {
    return playing_.count(std::string(name)) != 0;
  }
  int DurationMs(std::string_view name) const override {
    const auto it = durations.find(std::string(name));
    return it == durations.end() ? kDefaultDurationMs : it->second;
  }

  // Events that start with `prefix` ("play ", "volume crowd ").
  std::vector<std::string> EventsStartingWith(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& e : events) {
      if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
    }
    return out;
  }
  void Clear() {
    events.clear();
    volumeLog.clear();
  }

  static constexpr int kDefaultDurationMs = 500;
  std::vector<std::string> events;
  std::map<std::string, std::vector<int>> volumeLog;  // every volume set, per wave
  std::map<std::string, int> durations;

 private:
  std::map<std::string, int> volumes_;
  std::set<std::string> playing_;
};

}  // namespace pastura::testing
