// The program's only configuration: its command line. Parameters are compared
// as whole, case-sensitive texts, and where they count depends on the switch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pastura {

struct CommandLine {
  bool windowed = false;      // "-window" as the first parameter
  bool ignoreIntro = false;   // "-ignore" anywhere
  bool noFlicker = false;     // "-noflicker" as the first or second parameter
  std::string programFolder;  // folder of the program file, without a trailing '/'
  // "-seed N" anywhere (N a whole number 0..4294967295): every draw comes from
  // a generator seeded with N, and the re-seed points draw no clock, so the
  // same clicks give the same game.
  std::optional<std::uint32_t> seed;
  // Why "-seed" was refused (it was not followed by such a number), empty
  // when it was not: the program says so and does not start, rather than
  // playing an unseeded game the player believes reproducible.
  std::string seedProblem;
  // The 3D files' folder with its trailing '/', when not data/ beside the
  // program (an installed game reads them from share/pastura3/data/).
  std::string dataFolder;
};

// `params` are the parameters after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& params, std::string programFolder);

// The command line of the running program; main() installs it, tests may too.
const CommandLine& ProgramCommandLine();
void SetProgramCommandLine(CommandLine commandLine);

// The folder of the 3D files: `dataFolder` when set, else the program's own
// folder followed by "data/".
std::string DataPath();

}  // namespace pastura
