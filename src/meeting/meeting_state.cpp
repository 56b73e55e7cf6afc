/*
 * Keeps each thread's meeting state and clears it together with the offer in play and the recorded
 * races.
 */
#include "meeting/meeting_state.h"

#include "events/answers.h"
#include "race/race_replay.h"

namespace pastura {

thread_local MeetingState meeting;

void ResetMeetingState() {
  meeting = MeetingState{};
  offerInPlay = {};
  ForgetRaces();
}

}  // namespace pastura
