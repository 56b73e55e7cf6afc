#include "platform/command_line.h"

#include <algorithm>
#include <cstdint>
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

std::optional<std::uint32_t> SeedOf(const std::string& text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (v > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(v);
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& params, std::string programFolder) {
  CommandLine result;
  result.windowed = At(params, 0, "-window");
  result.ignoreIntro = std::find(params.begin(), params.end(), "-ignore") != params.end();
  result.noFlicker = At(params, 0, "-noflicker") || At(params, 1, "-noflicker");
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (params[i] != "-seed") continue;
    result.seed = i + 1 < params.size() ? SeedOf(params[i + 1]) : std::nullopt;
    result.seedProblem.clear();
    if (!result.seed) {
      const std::string given = i + 1 < params.size() ? "\"" + params[i + 1] + "\"" : "nothing";
      result.seedProblem = "-seed takes a whole number from 0 to 4294967295, not " + given + ".";
    }
  }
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
  if (!Installed().dataFolder.empty()) return Installed().dataFolder;
  const std::string& folder = Installed().programFolder;
  if (folder.empty()) return "data/";
  if (folder == "/") return "/data/";
  return folder + "/data/";
}

}  // namespace pastura
