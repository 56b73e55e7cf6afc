// The player's settings: sound levels, full screen, the 3D race, the start
// sequence, the race's pace, the hot-seat message and the language. They are kept with QSettings in
// the user's configuration folder (pastura3/pastura3.conf there), never in the game's own files,
// and the program reads them once at start-up.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/protocol.h"
#include "race/race_pace.h"

namespace pastura {

struct GameSettings {
  int effectsVolume = 100;  // percent of each wave's own volume
  int musicVolume = 100;
  bool effectsMuted = false;
  bool musicMuted = false;
  bool fullScreen = true;  // "-window" on the command line still starts in a window
  bool use3dRace = false;  // "Use 3d race engine"
  bool startSequence = true;
  bool passMessage = true;  // "Pass to <name>" before each human's turn
  // The language of the texts: "en", "de", "es", or empty for the system's.
  std::string language;
  // The lanes' cloths in colours safe for colour-blind players.
  bool colourSafeLanes = false;
  int textPercent = 100;  // the pages' and dialogs' text: 100, 125 or 150
  RacePace racePace = RacePace::Normal;
  int networkPort = kDefaultPort;  // where a game hosted here listens
  // Hosting on a server instead of this computer, and its address as typed.
  bool hostOnServer = false;
  std::string hostServer;
  bool operator==(const GameSettings&) const = default;

  int EffectsLevel() const { return effectsMuted ? 0 : effectsVolume; }
  int MusicLevel() const { return musicMuted ? 0 : musicVolume; }
};

// The settings file: pastura3/pastura3.conf in the user's configuration
// folder, or in `folder` once set (tests keep theirs apart; empty: back to
// the user's).
std::string SettingsFilePath();
void SetSettingsFolder(const std::string& folder);

// Reads the stored settings; what is missing or out of range takes its
// default. The file must be a regular file of a sane size: anything else is
// set aside (or, when it cannot be, left alone and not used this run), all
// settings take their defaults and `problem` says what was wrong.
GameSettings ReadGameSettings(std::string* problem = nullptr);
// Stores the settings; false when they could not be saved, which the first
// time in a run is also reported (ReportProblem).
bool WriteGameSettings(const GameSettings& settings);

// The settings of this run: read at start-up, changed by the settings page.
GameSettings& CurrentSettings();

// What makes a change take effect at once (sound levels, full screen); the
// program installs it. ChangeSettings stores the new settings, keeps them as
// the current ones and runs it.
using SettingsApplier = std::function<void(const GameSettings&)>;
void SetSettingsApplier(SettingsApplier apply);
void ChangeSettings(const GameSettings& settings);

// The tokens of the seats this computer held in a game across machines, by
// the room's code: a player whose connection dropped, or whose game closed,
// takes the same seats again with them. An empty token forgets the seat.
std::map<int, std::string> StoredSeatTokens(const std::string& room);
void StoreSeatToken(const std::string& room, int seat, const std::string& token);

// The seats a saved game across machines was played at this computer, by
// its save slot: hosting it again opens the others. Empty for a game saved
// at one table.
std::vector<int> StoredHostedSeats(int slot);
void StoreHostedSeats(int slot, const std::vector<int>& seats);

// The room a saved game hosted here was played in, by its save slot: hosting
// it again opens the same room, and its other players' seats wait for the
// tokens they held, so their games come back to them. Empty: none.
struct HostedRoom {
  std::string code;
  std::map<int, std::string> tokens;
};
HostedRoom StoredHostedRoom(int slot);
void StoreHostedRoom(int slot, const HostedRoom& room);

}  // namespace pastura
