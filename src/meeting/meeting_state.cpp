#include "meeting/meeting_state.h"

namespace pastura {

thread_local MeetingState meeting;

void ResetMeetingState() {
  meeting = MeetingState{};
}

std::string ConditionText(int code) {
  return Table<std::string, kConditions>::valid(code) ? game.conditionTexts[code] : std::string();
}

std::string PlayerName(int player) {
  return Table<TPlayerRecord, kPlayers>::valid(player) ? game.players[player].name.str()
                                                       : std::string();
}

}  // namespace pastura
