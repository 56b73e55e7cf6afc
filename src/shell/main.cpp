// Pastura 3: betting on cow races.
#include <memory>
#include <string>
#include <vector>

#include "game/random.h"
#include "shell/command_line.h"
#include "shell/error_report.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  pastura::PasturaApplication app(argc, argv);
  // Qt has taken its own options out of argv by now.
  const std::vector<std::string> params(argv + 1, argv + argc);
  pastura::SetProgramCommandLine(pastura::ParseCommandLine(
      params, pastura::PasturaApplication::applicationDirPath().toStdString()));
  if (const auto seed = pastura::ProgramCommandLine().seed) {
    pastura::SetRandomSource(std::make_unique<pastura::SeededRandom>(*seed));
  }
  pastura::Program program(pastura::ProgramCommandLine());
  program.Start();
  return app.exec();
}
