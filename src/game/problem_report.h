// Files the game goes on without (a mesh, a custom picture): the windows that
// load them report the problem here, and the program shows it in its error
// box. Without a report installed the text goes to standard error.
#pragma once

#include <functional>
#include <string>

namespace pastura {

using ProblemReport = std::function<void(const std::string& message)>;

void ReportProblem(const std::string& message);
// Installs a report; returns the old one.
ProblemReport SetProblemReport(ProblemReport report);

}  // namespace pastura
