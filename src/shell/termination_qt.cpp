#include "shell/termination_qt.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "game/file_error.h"
#include "meeting/game_log.h"
#include "meeting/game_session.h"
#include "meeting/meeting_state.h"

namespace pastura {

namespace {

int wakeUp[2] = {-1, -1};
bool endRequested = false;

extern "C" void OnTerminationSignal(int) {
  const int saved = errno;
  const char byte = 1;
  // Nothing to do when the pipe is full: a byte is already waiting.
  [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &byte, 1);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> end) : end_(std::move(end)) {
  if (::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
    }
    if (end_) end_();
  });
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);
  delete notifier_;
  for (int& fd : wakeUp) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

bool EndRequested() {
  return endRequested;
}

void EndOnSignal() {
  endRequested = true;
  try {
    // Only a game of this table's own: a game followed from another
    // computer is its host's, and must not replace this player's autosave.
    // The log goes with it, so that it always leads to the autosave.
    if (meeting.options.keepFiles) WriteGameFiles();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pastura3: %s\n", MessageForPlayer(e).c_str());
  }
  QCoreApplication::exit(0);
}

}  // namespace pastura
