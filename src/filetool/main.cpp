// pastura3-files: shows, checks, repairs and builds the game's files.
//
//   pastura3-files show FILE            the file as JSON on standard output
//   pastura3-files check FILE           every problem, one a line; exit 0 clean,
//                                       1 not clean, 2 cannot be read
//   pastura3-files repair FILE -o OUT   the file as the game makes it on reading
//   pastura3-files build JSON -o OUT    JSON made by show back into bytes
//   pastura3-files replay LOG -o OUT    a game's log played again, the game at
//                                       its end written as one save slot
#include <CLI/CLI.hpp>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>

#include "filetool/file_json.h"
#include "game/file_io.h"
#include "meeting/game_log.h"

namespace {

using pastura::Bytes;
using namespace pastura::files;

// A log of many seasons' worth of actions is far below this.
constexpr std::size_t kLogSizeLimit = 64u << 20;

FileKind KindOf(const std::string& given, const Bytes& bytes) {
  if (given.empty()) return DetectKind(bytes);
  return *KindFromName(given);
}

// Replays the log, printing the state's hash at the end of each heat; a log
// that is damaged, from another version or refused by the rules stops with
// the line that stopped it and exit code 2.
int ReplayLog(const std::string& log, const std::string& output) {
  const Bytes bytes = pastura::ReadWholeFile(log, 1, kLogSizeLimit);
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  const pastura::ReplayResult result = pastura::ReplayGameLog(in, [](int heat, std::uint64_t hash) {
    std::ostringstream line;
    line << "heat " << heat << ": " << std::hex << std::setw(16) << std::setfill('0') << hash;
    std::cout << line.str() << '\n';
  });
  if (!result.ok) {
    std::cerr << "pastura3-files: " << log << ": line " << result.line << ": " << log << ' '
              << result.error << '\n';
    return 2;
  }
  pastura::WriteFileAtomically(output, result.slot);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Shows, checks, repairs and builds Pastura 3's files", "pastura3-files"};
  app.require_subcommand(1);
  const std::vector<std::string> kinds = {"registry", "save", "names", "autosave"};

  std::string input;
  std::string output;
  std::string kind;
  auto* show = app.add_subcommand("show", "Print the file as JSON");
  auto* check = app.add_subcommand("check", "List every field out of range and broken invariant");
  auto* repair = app.add_subcommand("repair", "Write the file as the game makes it on reading");
  auto* build = app.add_subcommand("build", "Turn JSON made by show back into the file");
  for (auto* sub : {show, check, repair}) {
    sub->add_option("FILE", input, "pastura.dat, pastura.sav, pastura.auto or a *.cow name file")
        ->required();
    sub->add_option("--kind", kind, "registry, save, names or autosave (else found from the file)")
        ->check(CLI::IsMember(kinds));
  }
  build->add_option("JSON", input, "JSON as show prints it")->required();
  auto* replay =
      app.add_subcommand("replay", "Play a game's log (pastura.log) again and write the game");
  replay->add_option("LOG", input, "pastura.log as the game wrote it")->required();
  for (auto* sub : {repair, build, replay}) {
    sub->add_option("-o,--output", output, "the file to write")->required();
  }
  CLI11_PARSE(app, argc, argv);

  try {
    if (*replay) return ReplayLog(input, output);
    if (*build) {
      std::ifstream in(input);
      if (!in) throw pastura::FileError(input, "cannot be opened");
      const auto doc = nlohmann::ordered_json::parse(in);
      pastura::WriteFileAtomically(output, Build(doc));
      return 0;
    }
    const Bytes bytes = pastura::ReadWholeFile(input, 0);
    const FileKind k = KindOf(kind, bytes);
    if (*show) {
      std::cout << Show(bytes, k).dump(2) << '\n';
    } else if (*check) {
      const auto problems = Check(bytes, k);
      for (const auto& line : problems) std::cout << line << '\n';
      std::cout << input << " (" << KindName(k) << "): "
                << (problems.empty() ? "clean" : std::to_string(problems.size()) + " problem(s)")
                << '\n';
      return problems.empty() ? 0 : 1;
    } else if (*repair) {
      pastura::WriteFileAtomically(output, Repair(bytes, k));
    }
    return 0;
  } catch (const nlohmann::json::exception& e) {
    std::cerr << "pastura3-files: " << input << ": " << e.what() << '\n';
  } catch (const std::exception& e) {
    std::cerr << "pastura3-files: " << e.what() << '\n';
  }
  return 2;
}
