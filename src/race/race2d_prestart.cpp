/*
 * Builds the pre-race sound script as plain StartStep lists: DrawStartSequence draws a countdown
 * branch and then a start signal, StartSignalOnly trims such a list to its settings and everything
 * from the signal on, and DrawAmbientWave picks one wave name from a fixed table. Nothing here
 * plays sound; a caller walks the steps.
 */
#include "race/race2d_prestart.h"

#include "game/random.h"

namespace pastura {

namespace {

using K = StartStep::Kind;

StartStep Stop(std::string_view w) {
  return {K::Stop, w, 0};
}
StartStep Volume(std::string_view w, int v) {
  return {K::SetVolume, w, v};
}
StartStep Play(std::string_view w) {
  return {K::Play, w, 0};
}
StartStep PlayAndWait(std::string_view w) {
  return {K::PlayAndWait, w, 0};
}
StartStep Pause(int ms) {
  return {K::Pause, {}, ms};
}

}  // namespace

std::vector<StartStep> DrawStartSequence(RandomSource& source) {
  std::vector<StartStep> s;
  const int r = source.Uniform(0, 114);
  s.insert(s.end(), {Stop("queen"), Volume("crowd", -2000), Pause(300)});
  // The branches are tested in this order, so with r drawn from 0..114: 101..114 gives the beep,
  // 0..39 the organ, 40..89 the first countdown and 90..100 the second.
  if (r > 100) {
    s.insert(s.end(), {Pause(150), Volume("beepstart", -200), PlayAndWait("beepstart")});
  } else if (r < 40) {
    s.insert(s.end(),
             {PlayAndWait("standby"), Pause(300), Volume("organ", -400), PlayAndWait("organ")});
  } else if (r < 90) {
    s.insert(s.end(), {PlayAndWait("attent"), Pause(1000), PlayAndWait("ready"), Pause(1000),
                       Play("go"), Pause(800)});
  } else {
    s.insert(s.end(), {PlayAndWait("attent2"), Pause(1200), PlayAndWait("ready2"), Pause(1000),
                       Play("go2"), Pause(300)});
  }
  if (source.Uniform(0, 2) < 2) {
    s.push_back(Play("shot"));
  } else {
    s.insert(s.end(), {Play("buzzer"), Pause(300)});
  }
  s.push_back(Volume("crowd", -1200));
  return s;
}

std::vector<StartStep> StartSignalOnly(const std::vector<StartStep>& sequence) {
  std::size_t signal = sequence.size();
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    const StartStep& step = sequence[i];
    // The last matching signal wins. With no signal, `signal` stays at size() and only the Stop
    // and SetVolume steps are kept.
    if (step.kind == K::Play && (step.wave == "shot" || step.wave == "buzzer")) signal = i;
  }
  std::vector<StartStep> steps;
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    const StartStep& step = sequence[i];
    const bool setting = step.kind == K::Stop || step.kind == K::SetVolume;
    // Example: the beep branch with the shot keeps Stop, both crowd volumes, the beepstart volume
    // and the shot.
    if (i >= signal || setting) steps.push_back(step);
  }
  return steps;
}

std::string_view DrawAmbientWave(RandomSource& source) {
  static constexpr std::string_view kWaves[] = {"",     "hotdogs", "hotdogs", "hotdogs", "muh1",
                                                "muh2", "muh3",    "muh4",    "muh5",    "kicking",
                                                "",     "",        ""};
  // The draw's range must match the table's 13 entries.
  return kWaves[source.Uniform(0, 12)];
}

}  // namespace pastura
