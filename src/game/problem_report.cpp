/*
 * Keeps a single report in a function-local static that starts empty; ReportProblem hands each
 * message to it, or writes it to standard error while none is installed.
 */
#include "game/problem_report.h"

#include <cstdio>

namespace pastura {

namespace {
ProblemReport& Installed() {
  static ProblemReport report;
  return report;
}
}  // namespace

void ReportProblem(const std::string& message) {
  if (Installed()) {
    Installed()(message);
  } else {
    std::fprintf(stderr, "pastura: %s\n", message.c_str());
  }
}

ProblemReport SetProblemReport(ProblemReport report) {
  ProblemReport old = std::move(Installed());
  Installed() = std::move(report);
  return old;
}

}  // namespace pastura
