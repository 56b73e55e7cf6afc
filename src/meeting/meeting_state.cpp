#include "meeting/meeting_state.h"

namespace pastura {

thread_local MeetingState meeting;

void ResetMeetingState() {
  meeting = MeetingState{};
}

}  // namespace pastura
