// pastura3-files: shows, checks, repairs and builds the game's files.
//
//   pastura3-files show FILE            the file as JSON on standard output
//   pastura3-files check FILE           every problem, one a line; exit 0 clean,
//                                       1 not clean, 2 cannot be read
//   pastura3-files repair FILE -o OUT   the file as the game makes it on reading
//   pastura3-files build JSON -o OUT    JSON made by show back into bytes;
//                                       refused (exit 1) when check would
//                                       find problems, unless --force
//   pastura3-files replay LOG -o OUT    a game's log played again, the game at
//                                       its end written as one save slot
//
// A mistake in the command itself exits 2, as a failure does.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>

#include "filetool/file_json.h"
#include "game/cp1252.h"
#include "game/file_io.h"
#include "meeting/game_log.h"

namespace {

using pastura::Bytes;
using namespace pastura::files;

// A log of many seasons' worth of actions is far below this.
constexpr std::size_t kLogSizeLimit = 64u << 20;

// A file's bytes or a path may be anything: only characters reach the
// terminal.
std::string Shown(std::string_view text) {
  return pastura::TerminalText(text);
}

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
    std::cerr << "pastura3-files: " << Shown(log) << ": line " << result.line << ": the log "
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
  bool force = false;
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
  build->add_flag("--force", force, "Write the file even when check would find problems in it");
  auto* replay =
      app.add_subcommand("replay", "Play a game's log (pastura.log) again and write the game");
  replay->add_option("LOG", input, "pastura.log as the game wrote it")->required();
  for (auto* sub : {repair, build, replay}) {
    sub->add_option("-o,--output", output, "the file to write")->required();
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help is a success; every other mistake in the command is the
    // documented failure, whichever of CLI11's own codes it carries.
    app.exit(e);
    return e.get_exit_code() == 0 ? 0 : 2;
  }

  try {
    if (*replay) return ReplayLog(input, output);
    if (*build) {
      std::ifstream in(input);
      if (!in) throw pastura::FileError(input, "cannot be opened");
      const auto doc = nlohmann::ordered_json::parse(in);
      Warnings warnings;
      const Bytes bytes = Build(doc, &warnings);
      for (const auto& line : warnings)
        std::cerr << "pastura3-files: warning: " << Shown(line) << '\n';
      // What the game would refuse is not made unless asked for.
      const auto problems = Check(bytes, *KindFromName(doc["kind"].get<std::string>()));
      for (const auto& line : problems) std::cerr << Shown(line) << '\n';
      if (!problems.empty() && !force) {
        std::cerr << "pastura3-files: " << Shown(output) << " not written: " << problems.size()
                  << " problem(s) the game would refuse; --force writes it all the same\n";
        return 1;
      }
      pastura::WriteFileAtomically(output, bytes);
      return 0;
    }
    const Bytes bytes = pastura::ReadWholeFile(input, 0);
    const FileKind k = KindOf(kind, bytes);
    if (*show) {
      std::cout << Show(bytes, k).dump(2) << '\n';
    } else if (*check) {
      const auto problems = Check(bytes, k);
      for (const auto& line : problems) std::cout << Shown(line) << '\n';
      std::cout << Shown(input) << " (" << KindName(k) << "): "
                << (problems.empty() ? "clean" : std::to_string(problems.size()) + " problem(s)")
                << '\n';
      return problems.empty() ? 0 : 1;
    } else if (*repair) {
      pastura::WriteFileAtomically(output, Repair(bytes, k));
    }
    return 0;
  } catch (const nlohmann::json::exception& e) {
    std::cerr << "pastura3-files: " << Shown(input) << ": " << Shown(e.what()) << '\n';
  } catch (const std::exception& e) {
    std::cerr << "pastura3-files: " << Shown(e.what()) << '\n';
  }
  return 2;
}
