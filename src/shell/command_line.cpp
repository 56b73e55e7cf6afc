#include "shell/command_line.h"

#include <algorithm>
#include <utility>

namespace pastura {

namespace {
CommandLine& Installed() {
  static CommandLine commandLine;
  return commandLine;
}

bool At(const std::vector<std::string>& params, std::size_t index, const char* text) {
  return index < params.size() && params[index] == text;
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& params, std::string programFolder) {
  CommandLine result;
  result.windowed = At(params, 0, "-window");
  result.ignoreIntro = std::find(params.begin(), params.end(), "-ignore") != params.end();
  result.noFlicker = At(params, 0, "-noflicker") || At(params, 1, "-noflicker");
  while (programFolder.size() > 1 && programFolder.back() == '/') programFolder.pop_back();
  result.programFolder = std::move(programFolder);
  return result;
}

const CommandLine& ProgramCommandLine() {
  return Installed();
}

void SetProgramCommandLine(CommandLine commandLine) {
  Installed() = std::move(commandLine);
}

std::string DataPath() {
  const std::string& folder = Installed().programFolder;
  if (folder.empty()) return "data/";
  if (folder == "/") return "/data/";
  return folder + "/data/";
}

}  // namespace pastura
