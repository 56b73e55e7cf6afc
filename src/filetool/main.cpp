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
#include "game/json_limits.h"
#include "game/text_mark.h"
#include "meeting/game_log.h"
#if PASTURA_TOOL_LANGUAGES
#include "platform/tool_text_qt.h"
#endif

namespace {

#if PASTURA_TOOL_LANGUAGES
using pastura::tool::LoadSystemLanguage;
using pastura::tool::Tr;
#else
// Built without the windows: English only.
void LoadSystemLanguage() {}
std::string Tr(const char* /*context*/, const char* english) {
  return english;
}
#endif

using pastura::Bytes;
using namespace pastura::files;

// A log of many seasons' worth of actions is far below this.
constexpr std::size_t kLogSizeLimit = 64u << 20;
// What show prints nests five deep (a slot's player's name's text).
constexpr pastura::JsonLimits kJsonLimits{.maxBytes = kLogSizeLimit, .maxDepth = 32};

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
  std::istringstream in([&log] {
    const Bytes bytes = pastura::ReadWholeFile(log, 1, kLogSizeLimit);
    return std::string(bytes.begin(), bytes.end());
  }());
  const pastura::ReplayResult result = pastura::ReplayGameLog(in, [](int heat, std::uint64_t hash) {
    std::ostringstream line;
    line << "heat " << heat << ": " << std::hex << std::setw(16) << std::setfill('0') << hash;
    std::cout << line.str() << '\n';
  });
  if (!result.ok) {
    std::cerr << "pastura3-files: "
              << pastura::FillPlaces(Tr("Files", "%1: line %2: the log %3"),
                                     {Shown(log), std::to_string(result.line), result.error})
              << '\n';
    return 2;
  }
  pastura::WriteFileAtomically(output, result.slot);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  LoadSystemLanguage();
  CLI::App app{Tr("Files", "Shows, checks, repairs and builds Pastura 3's files"),
               "pastura3-files"};
  // Set before the subcommands are made: each takes them over.
  app.option_defaults()->group(Tr("Files", "Options"));
  app.set_help_flag("-h,--help", Tr("Files", "Print this help message and exit"));
  app.get_formatter()->label("Usage", Tr("Files", "Usage"));
  app.get_formatter()->label("OPTIONS", Tr("Files", "OPTIONS"));
  app.get_formatter()->label("SUBCOMMAND", Tr("Files", "SUBCOMMAND"));
  app.get_formatter()->label("Positionals", Tr("Files", "Positionals"));
  app.get_formatter()->label("REQUIRED", Tr("Files", "REQUIRED"));
  app.require_subcommand(1);
  const std::vector<std::string> kinds = {"registry", "save", "names", "autosave"};

  std::string input;
  std::string output;
  std::string kind;
  bool force = false;
  auto* show = app.add_subcommand("show", Tr("Files", "Print the file as JSON"));
  auto* check = app.add_subcommand(
      "check", Tr("Files", "List every field out of range and broken invariant"));
  auto* repair =
      app.add_subcommand("repair", Tr("Files", "Write the file as the game makes it on reading"));
  auto* build =
      app.add_subcommand("build", Tr("Files", "Turn JSON made by show back into the file"));
  for (auto* sub : {show, check, repair}) {
    sub->add_option("FILE", input,
                    Tr("Files", "pastura.dat, pastura.sav, pastura.auto or a *.cow name file"))
        ->required();
    sub->add_option("--kind", kind,
                    Tr("Files", "registry, save, names or autosave (else found from the file)"))
        ->check(CLI::IsMember(kinds));
  }
  build->add_option("JSON", input, Tr("Files", "JSON as show prints it"))->required();
  build->add_flag("--force", force,
                  Tr("Files", "Write the file even when check would find problems in it"));
  auto* replay = app.add_subcommand(
      "replay", Tr("Files", "Play a game's log (pastura.log) again and write the game"));
  replay->add_option("LOG", input, Tr("Files", "pastura.log as the game wrote it"))->required();
  for (auto* sub : {repair, build, replay}) {
    sub->add_option("-o,--output", output, Tr("Files", "the file to write"))->required();
  }
  for (auto* sub : {show, check, repair, build, replay}) {
    sub->group(Tr("Files", "Subcommands"));
    // A subcommand's own help flag is made with CLI11's group.
    sub->get_help_ptr()->group(Tr("Files", "Options"));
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
      if (!std::ifstream(input)) throw pastura::FileError(input, Tr("Files", "cannot be opened"));
      const Bytes text = pastura::ReadWholeFile(input, 0, kLogSizeLimit);
      nlohmann::ordered_json doc;
      const pastura::JsonRefusal refusal = pastura::ParseJsonWithin(
          std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), kJsonLimits,
          doc);
      // Text that is not JSON stops the library's parser where it stopped ours,
      // within the limits, and it says where.
      if (refusal == pastura::JsonRefusal::notJson)
        doc = nlohmann::ordered_json::parse(text.begin(), text.end());
      if (refusal != pastura::JsonRefusal::none)
        throw pastura::FileError(input, pastura::JsonRefusalText(refusal, kJsonLimits));
      Warnings warnings;
      const Bytes bytes = Build(doc, &warnings);
      for (const auto& line : warnings)
        std::cerr << "pastura3-files: "
                  << pastura::FillPlaces(Tr("Files", "warning: %1"), {Shown(line)}) << '\n';
      // What the game would refuse is not made unless asked for.
      const auto problems = Check(bytes, *KindFromName(doc["kind"].get<std::string>()));
      for (const auto& line : problems) std::cerr << Shown(line) << '\n';
      if (!problems.empty() && !force) {
        std::cerr << "pastura3-files: "
                  << pastura::FillPlaces(
                         Tr("Files",
                            "%1 not written: %2 problem(s) the game would refuse; --force "
                            "writes it all the same"),
                         {Shown(output), std::to_string(problems.size())})
                  << '\n';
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
                << (problems.empty() ? Tr("Files", "clean")
                                     : pastura::FillPlaces(Tr("Files", "%1 problem(s)"),
                                                           {std::to_string(problems.size())}))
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
