// How long a test waits for a window to be shown or activated. Tests run side
// by side on a loaded machine can take seconds to get there; the wait ends as
// soon as the window is, so only a window that never shows costs the time.
#pragma once

namespace pastura::testing {

constexpr int kWindowWaitMs = 20000;

}  // namespace pastura::testing
