// Files the game goes on without (a mesh, a custom picture): the windows that
// load them report the problem here, and the program shows it in its error
// box. Without a report installed the text goes to standard error.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "game/file_error.h"

namespace pastura {

using ProblemReport = std::function<void(const std::string& message)>;

void ReportProblem(const std::string& message);
// Installs a report; returns the old one.
ProblemReport SetProblemReport(ProblemReport report);

// Runs `work` as a window's handler runs it: an exception ends the work and is
// reported here, once every scope guard on the way has handed the screen
// back. It never unwinds through the toolkit's own frames.
template <typename Work>
void ReportingFailures(Work&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    ReportProblem(MessageForPlayer(e));
  } catch (...) {
    ReportProblem("An unexpected error ended the operation.");
  }
}

}  // namespace pastura
