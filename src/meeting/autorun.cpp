#include "meeting/autorun.h"

#include "game/registry_file.h"
#include "game/state.h"
#include "meeting/lineup_odds.h"
#include "meeting/results.h"
#include "race/race_model.h"

namespace pastura {

void RunAutorunRaces(int count) {
  for (int run = 1; run <= count; ++run) {
    DrawLineup();
    DrawConditions();
    ConvertConditions();
    StartRace();
    RunRaceToEnd();
    CountHeatResults();
    RecordRecentPlaces();
  }
}

void FinishAutoruns() {
  game.autorunMode = false;
  SaveRegistry();
}

void RunAutoruns(int count) {
  RunAutorunRaces(count);
  FinishAutoruns();
}

}  // namespace pastura
