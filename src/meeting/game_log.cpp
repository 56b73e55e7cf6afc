#include "meeting/game_log.h"

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "game/file_error.h"
#include "game/file_io.h"
#include "game/json_limits.h"
#include "game/problem_report.h"
#include "game/random.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/scope_guard.h"
#include "game/services.h"
#include "game/state.h"
#include "meeting/game_session.h"
#include "meeting/meeting_engine.h"
#include "meeting/meeting_state.h"

namespace pastura {

namespace {

using Json = nlohmann::json;

std::string Hex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 15]);
  }
  return text;
}

std::optional<Bytes> FromHex(const std::string& text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes bytes;
  bytes.reserve(text.size() / 2);
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = digit(text[i]);
    const int lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return bytes;
}

LoggedRandom* GameRandom() {
  return dynamic_cast<LoggedRandom*>(&Random());
}

// The seeds the action drew so far join it.
void TakeSeeds(Action& action) {
  if (LoggedRandom* random = GameRandom()) {
    for (std::uint32_t seed : random->TakeNoted()) action.reseeds.push_back(seed);
  }
}

const char* ReseedName(LoggedRandom::Reseeds reseeds) {
  return reseeds == LoggedRandom::Reseeds::Ignored ? "ignored" : "clock";
}

}  // namespace

void StartGameLog(LogStart start) {
  // A game started with a fixed seed keeps ignoring the clock; any other
  // draws its re-seeds from it.
  LoggedRandom::Reseeds reseeds = LoggedRandom::Reseeds::Clock;
  if (LoggedRandom* current = GameRandom()) {
    if (current->reseeds() == LoggedRandom::Reseeds::Ignored) reseeds = current->reseeds();
  } else if (dynamic_cast<ClockRandom*>(&Random()) == nullptr) {
    reseeds = LoggedRandom::Reseeds::Ignored;  // a seeded or scripted source
  }
  // The game goes on drawing from the generator it had, now noted in the
  // header; a source without one (a test's script) gives a seed instead.
  std::mt19937 engine;
  if (const std::mt19937* current = Random().Engine()) {
    engine = *current;
  } else {
    engine.seed(static_cast<std::uint32_t>(Uniform(0, std::numeric_limits<int>::max())));
  }
  SetRandomSource(std::make_unique<LoggedRandom>(engine, reseeds));
  std::ostringstream state;
  state << engine;

  Json header = Json::object();
  header["log"] = "pastura3";
  header["format"] = kGameLogFormat;
  header["version"] = kGameVersion;
  header["generator"] = state.str();
  header["reseeds"] = ReseedName(reseeds);
  header["offers"] = meeting.options.offers;
  header["news"] = meeting.options.news;
  header["registry"] = Hex(EncodeRegistryFile());
  if (start == LogStart::LoadedGame) {
    header["slot"] = Hex(EncodeSaveRecord(CurrentGameRecord(kAutosaveName)));
    header["resume"] = game.currentHeat >= game.heatCount ? "end" : "menu";
  }
  GameLog log;
  log.active = true;
  log.lines.push_back(header.dump());
  // A new game's own action opens the log; a loaded game starts from its slot.
  if (start == LogStart::NewGame) log.applying = meeting.log.applying;
  meeting.log = std::move(log);
}

void NoteInGameLog(const Action& action) {
  // Only a game that keeps its files, or is followed elsewhere, keeps a log.
  if (!meeting.options.keepFiles && !meeting.options.keepLog) return;
  // Loading starts a log of its own; the action it came with is the slot.
  meeting.log.applying = action;
  if (LoggedRandom* random = GameRandom()) random->TakeNoted();
}

void CompleteInGameLog() {
  if (meeting.log.active && meeting.log.applying) {
    TakeSeeds(*meeting.log.applying);
    meeting.log.lines.push_back(ActionToJson(*meeting.log.applying));
  }
  meeting.log.applying.reset();
}

std::string GameLogText() {
  std::string text;
  for (const std::string& line : meeting.log.lines) text.append(line).push_back('\n');
  if (meeting.log.applying) {
    TakeSeeds(*meeting.log.applying);
    text.append(ActionToJson(*meeting.log.applying)).push_back('\n');
  }
  return text;
}

void WriteGameFiles() {
  if (WriteAutosaveIfDue() && meeting.log.active) {
    const std::string text = GameLogText();
    WriteFileAtomically(kGameLogFileName,
                        ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }
  // The night's money and bets beside it, for the charts of a continued game.
  if (meeting.gameInProgress) WriteNightFile(kAutosaveNightFile, meeting.night);
}

void KeepGameFiles() {
  try {
    WriteGameFiles();
  } catch (const FileError& error) {
    ReportProblem(error.what());
  }
}

std::uint64_t StateHash() {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint8_t b : EncodeSaveRecord(CurrentGameRecord(kAutosaveName)))
    h = (h ^ b) * 1099511628211ull;
  return h;
}

namespace {

struct Header {
  std::mt19937 engine;
  LoggedRandom::Reseeds reseeds = LoggedRandom::Reseeds::Clock;
  MeetingOptions options;
  Bytes registry;
  std::optional<Bytes> slot;
  bool resumeAtEnd = false;
};

// The header is the longest line (the registry and a slot in hex, about 35 kB);
// an action's line is a few hundred bytes. Nothing longer is read into memory.
constexpr std::size_t kMaxLogLineBytes = 256 * 1024;

enum class LineRead : std::uint8_t { line, end, tooLong };

LineRead ReadLogLine(std::istream& log, std::string& line) {
  line.clear();
  std::streambuf& bytes = *log.rdbuf();
  for (auto c = bytes.sbumpc(); c != std::char_traits<char>::eof(); c = bytes.sbumpc()) {
    if (c == '\n') return LineRead::line;
    if (line.size() == kMaxLogLineBytes) return LineRead::tooLong;
    line.push_back(std::char_traits<char>::to_char_type(c));
  }
  return line.empty() ? LineRead::end : LineRead::line;
}

std::optional<Header> ReadHeader(const std::string& line, std::string& error) {
  Json j;
  if (ParseJsonWithin(line, {.maxBytes = kMaxLogLineBytes, .maxDepth = 4}, j) !=
          JsonRefusal::none ||
      !j.is_object() || !j.contains("log") || j["log"] != "pastura3") {
    error = "is not a game log of Pastura 3";
    return std::nullopt;
  }
  if (!j.contains("format") || j["format"] != kGameLogFormat || !j.contains("version") ||
      j["version"] != kGameVersion) {
    error = "was made by another version of the game (this is version " +
            std::string(kGameVersion) + ")";
    return std::nullopt;
  }
  Header h;
  const bool fields = j.contains("generator") && j["generator"].is_string() &&
                      j.contains("reseeds") && j["reseeds"].is_string() && j.contains("registry") &&
                      j["registry"].is_string() && j.value("offers", Json()).is_boolean() &&
                      j.value("news", Json()).is_boolean();
  if (!fields) {
    error = "has a damaged header";
    return std::nullopt;
  }
  std::istringstream state(j["generator"].get<std::string>());
  state >> h.engine;
  if (state.fail()) {
    error = "has a damaged generator in its header";
    return std::nullopt;
  }
  h.reseeds =
      j["reseeds"] == "ignored" ? LoggedRandom::Reseeds::Ignored : LoggedRandom::Reseeds::Replayed;
  h.options.offers = j["offers"].get<bool>();
  h.options.news = j["news"].get<bool>();
  auto registry = FromHex(j["registry"].get<std::string>());
  if (!registry || registry->size() != kRegistryFileSize) {
    error = "has a damaged registry in its header";
    return std::nullopt;
  }
  h.registry = std::move(*registry);
  if (j.contains("slot")) {
    auto slot = j["slot"].is_string() ? FromHex(j["slot"].get<std::string>()) : std::nullopt;
    if (!slot || slot->size() != kSaveSlotSize) {
      error = "has a damaged game in its header";
      return std::nullopt;
    }
    h.slot = std::move(*slot);
    h.resumeAtEnd = j.value("resume", "") == "end";
  }
  return h;
}

}  // namespace

namespace {

std::string TooLongLine() {
  return "has a line over " + std::to_string(kMaxLogLineBytes / 1024) + " kB";
}

// Loading and continuing read this computer's own files, and a log never
// holds them (a loaded game starts a log of its own). A game followed from
// another table takes nothing from it that saves, loads or gives up a game.
std::string NeverReplayed(ActionKind kind, bool follow) {
  if (kind == ActionKind::LoadGame || kind == ActionKind::ContinueGame)
    return "holds " + std::string(ActionName(kind)) + ", which reads the files of this computer";
  if (follow && TouchesOwnFiles(kind))
    return "holds " + std::string(ActionName(kind)) + ", which is never taken from another table";
  return {};
}

class SilentDialogs : public DialogPresenter {
 public:
  void PresentMessage(const std::string&) override {}
  bool PresentQuestion(const std::string&) override { return false; }
};

ReplayResult Replay(std::istream& log,
                    const std::function<void(int heat, std::uint64_t hash)>& heatEnded,
                    const std::optional<FollowLimits>& follow) {
  ReplayResult result;
  std::string line;
  result.line = 1;
  LineRead read = ReadLogLine(log, line);
  if (read == LineRead::end) {
    result.error = "is empty";
    return result;
  }
  if (read == LineRead::tooLong) {
    result.error = TooLongLine();
    return result;
  }
  const std::optional<Header> header = ReadHeader(line, result.error);
  if (!header) return result;

  // A replay catches up on a game seen and heard where it was played: it
  // shows nothing and makes no sound (restarting the sound device at every
  // heat alone made a long game take many seconds).
  std::unique_ptr<WavePlayer> sound = SetWavePlayer(nullptr);
  std::unique_ptr<DialogPresenter> dialogs = SetDialogPresenter(std::make_unique<SilentDialogs>());
  const ScopeGuard restore([&sound, &dialogs] {
    SetWavePlayer(std::move(sound));
    SetDialogPresenter(std::move(dialogs));
  });

  ResetGameState();
  ResetMeetingState();
  try {
    CommitRegistryFile(header->registry, kGameLogFileName);
  } catch (const FileError&) {
    result.error = "has a registry the game cannot use";
    return result;
  }
  auto random = std::make_unique<LoggedRandom>(header->engine, header->reseeds);
  LoggedRandom* seeds = random.get();
  SetRandomSource(std::move(random));
  MeetingOptions options = header->options;
  // A followed game shows its races, and keeps no files here: they are the host's.
  options.recordRaces = follow.has_value();
  SetMeetingOptions(options);
  if (header->slot) {
    const auto record = ParseSlotRecord(*header->slot, 1, kGameLogFileName);
    if (!record) {
      result.error = "starts from an empty game";
      return result;
    }
    CommitLoadedGame(*record);
    BeginGame();
    EnterLoadedGame(header->resumeAtEnd);
  }

  // A room's log holds its one game: nothing before the game starts but its
  // new game, nothing after it ended.
  bool started = header->slot.has_value();
  int actions = 0;
  int inHeat = 0;
  while ((read = ReadLogLine(log, line)) != LineRead::end) {
    ++result.line;
    if (read == LineRead::tooLong) {
      result.error = TooLongLine();
      return result;
    }
    if (line.empty()) continue;
    std::string why;
    const std::optional<Action> action = ActionFromJson(line, why);
    if (!action) {
      result.error = "is damaged: " + why;
      return result;
    }
    if (const std::string held = NeverReplayed(action->kind, follow.has_value()); !held.empty()) {
      result.error = held;
      return result;
    }
    if (follow && started && meeting.stage == Stage::NoGame) {
      result.error = "goes on after its game ended";
      return result;
    }
    if (follow && !started && action->kind != ActionKind::NewGame) {
      result.error = "holds no game";
      return result;
    }
    if (follow && ++inHeat > follow->actionsPerHeat) {
      result.error = "holds more than " + std::to_string(follow->actionsPerHeat) +
                     " actions between two heats, more than a game takes";
      return result;
    }
    if (follow && ++actions > follow->actions) {
      result.error =
          "holds more than " + std::to_string(follow->actions) + " actions, more than a game takes";
      return result;
    }
    if (action->kind == ActionKind::Continue) inHeat = 0;
    started = true;
    seeds->Queue(action->reseeds);
    const Outcome out = Apply(*action);
    if (!out.refusal.empty()) {
      result.error = "holds an action the rules refuse: " + out.refusal;
      return result;
    }
    if (seeds->queueMismatch()) {
      result.error = "does not match the game: its re-seeds differ";
      return result;
    }
    if (action->kind == ActionKind::Continue && heatEnded) heatEnded(game.currentHeat, StateHash());
  }
  result.ok = true;
  result.slot = EncodeSaveRecord(CurrentGameRecord(kAutosaveName));
  return result;
}

}  // namespace

ReplayResult ReplayGameLog(std::istream& log,
                           const std::function<void(int heat, std::uint64_t hash)>& heatEnded) {
  return Replay(log, heatEnded, std::nullopt);
}

ReplayResult FollowGameLog(std::istream& log, const FollowLimits& limits) {
  return Replay(log, nullptr, limits);
}

Outcome FollowAction(const Action& action, std::string& error) {
  LoggedRandom* seeds = GameRandom();
  if (seeds == nullptr) {
    error = "no game is being followed here";
    return {};
  }
  seeds->Queue(action.reseeds);
  Outcome out = Apply(action);
  if (!out.refusal.empty()) {
    error = "the game here refuses it: " + out.refusal;
  } else if (seeds->queueMismatch()) {
    error = "its re-seeds do not match the game here";
  }
  return out;
}

}  // namespace pastura
