// Runs an action when the scope ends, however it ends: the way a window that
// has been handed the screen gives it back even when the work it called
// throws. The failure then goes on to be reported, after the hand-back.
//
//   ScopeGuard handBack([&] { ShowHost(false); handBack_(HandBack::MainMenu); });
//   RunAutoruns(count);  // may throw: the screen is handed back all the same
#pragma once

#include <exception>
#include <utility>

namespace pastura {

template <typename Action>
class ScopeGuard {
 public:
  explicit ScopeGuard(Action action) : action_(std::move(action)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (!armed_) return;
    if (std::uncaught_exceptions() > exceptions_) {
      // Already unwinding: a second exception would end the program, and the
      // first one is the failure to report.
      try {
        action_();
      } catch (...) {
      }
    } else {
      action_();
    }
  }
  // The action is not run after all (the hand-over succeeded).
  void Dismiss() { armed_ = false; }

 private:
  Action action_;
  int exceptions_ = std::uncaught_exceptions();
  bool armed_ = true;
};

}  // namespace pastura
