#include "meeting/game_session.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "game/damaged_file.h"
#include "game/file_io.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/services.h"
#include "game/table_seats.h"
#include "meeting/game_log.h"
#include "meeting/meeting_engine.h"
#include "meeting/meeting_state.h"

namespace pastura {

bool GameInProgress() {
  return meeting.gameInProgress;
}

void BeginGame() {
  meeting.gameInProgress = true;
}

// From the moment the game is set up: a game that ends in its first heat can
// be taken up again from the start.
bool WriteAutosaveIfDue() {
  if (!meeting.gameInProgress) return false;
  WriteFileAtomically(kAutosaveFileName, EncodeSaveRecord(CurrentGameRecord(kAutosaveName)));
  return true;
}

bool AutosaveExists() {
  return FileExists(kAutosaveFileName);
}

void RemoveAutosave() {
  std::error_code ignored;
  std::filesystem::remove(kAutosaveFileName, ignored);
  // The log goes with the game it describes.
  std::filesystem::remove(kGameLogFileName, ignored);
  RemoveNightFile(kAutosaveNightFile);
  meeting.log = GameLog{};
}

namespace {
// The slot's heat counters as written (the slot decoder pulls a finished
// game back to its last heat, which a save slot never holds but an autosave
// kept after the last heat does).
constexpr std::size_t kCurrentHeatOffset = 7684;
constexpr std::size_t kHeatCountOffset = 7688;

std::int32_t Int32At(ByteView bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{bytes[offset + i]} << (8 * i);
  return static_cast<std::int32_t>(value);
}
}  // namespace

namespace {
// Reads the autosave and checks it whole; nothing is committed here.
TSaveGameRecord ReadAutosave() {
  // Exactly one slot: anything shorter or longer is refused before a byte of
  // it is taken for a game.
  const Bytes bytes = ReadWholeFile(kAutosaveFileName, kSaveSlotSize, kSaveSlotSize);
  const std::int32_t currentHeat = Int32At(bytes, kCurrentHeatOffset);
  const std::int32_t heatCount = Int32At(bytes, kHeatCountOffset);
  auto record = ParseSaveSlot(bytes, 1, kAutosaveFileName);
  if (!record) throw FileError(kAutosaveFileName, "is damaged: it holds no game");
  if (heatCount < 1 || heatCount > kHeatsMax || currentHeat < 0 || currentHeat > heatCount) {
    throw FileError(kAutosaveFileName, "is damaged: heat " + std::to_string(currentHeat) + " of " +
                                           std::to_string(heatCount));
  }
  record->currentHeat = currentHeat;
  return *record;
}
}  // namespace

Page ContinueAutosave() {
  TSaveGameRecord record;
  try {
    record = ReadAutosave();
  } catch (const FileError& error) {
    // The next heat's autosave would replace it: move it aside first, where
    // the player can still find it, and say so.
    const SetAside aside = SetDamagedFileAside(kAutosaveFileName, error, std::time(nullptr));
    throw GameError(aside.message);
  }
  CommitLoadedGame(record);
  BeginGame();
  return game.currentHeat >= game.heatCount ? Page::End : Page::InGameMenu;
}

void RecordFinishedGame() {
  meeting.gameInProgress = false;
  RemoveAutosave();
  SaveRegistry();
}

void AbandonGame() {
  meeting.gameInProgress = false;
  RemoveAutosave();
}

void SetSavedGameAside() {
  meeting.gameInProgress = false;
  RemoveAutosave();
}

bool LeaveGameAsked(const std::string& question) {
  // Across machines the game is the host's: this screen leaves the room and
  // gives up nothing of the game there, nor touches this player's files.
  if (Seats().network) {
    if (meeting.gameInProgress && !Ask(question)) return false;
    // Leaving puts the seats back to one table, this function with them.
    if (const std::function<void()> leave = Seats().leave) leave();
    return true;
  }
  if (!meeting.gameInProgress) return true;
  if (!Ask(question)) return false;
  if (!Apply(Act(ActionKind::Abandon)).refusal.empty()) AbandonGame();
  return true;
}

}  // namespace pastura
