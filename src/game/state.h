// The one game state of a running Pastura: the cow registry, the market, the
// players, the settings of the game in progress, the tables of the heat being
// run and the high scores. Every window and every rule reads and writes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/tables.h"

namespace pastura {

constexpr int kCows = 60;
constexpr int kPlayers = 10;
constexpr int kLanes = 10;
constexpr int kHeatsMax = 50;
constexpr int kStableListSize = 50;  // room in a player's `cows` list
constexpr int kStableLimit = 10;     // cows a stable may hold in play
constexpr int kHighScoreRows = 20;
constexpr int kConditions = 9;
constexpr std::int32_t kValuePerSkill = 5000;

// One cow of the registry (96 bytes on disk).
struct TCowRecord {
  std::int32_t races = 0;
  std::int32_t firsts = 0;
  std::int32_t seconds = 0;
  std::int32_t thirds = 0;
  std::int32_t lasts = 0;
  std::array<std::uint8_t, 4> reserved20{};
  Table<std::int8_t, 10> recentPlaces{};  // newest first; 0 = no race
  std::uint8_t number = 0;
  std::int8_t skill = 1;
  ShortString<19> name{};
  std::array<std::uint8_t, 36> reserved56{};
  std::int32_t look = 1;
  bool operator==(const TCowRecord&) const = default;
};

// Price and owner of a cow while a game runs (8 bytes on disk).
struct TCowMarketRecord {
  std::int32_t value = 0;
  std::uint8_t owner = 0;  // player 1..10, 0 = nobody
  std::array<std::uint8_t, 3> padding{};
  bool operator==(const TCowMarketRecord&) const = default;
};

// One player (144 bytes on disk).
struct TPlayerRecord {
  std::int32_t reserved0 = 0;
  std::int32_t winBetsWon = 0;
  std::int32_t placeBetsWon = 0;
  std::int32_t oneTwoBetsWon = 0;
  std::int32_t reserved16 = 0;
  std::int32_t money = 0;
  std::uint8_t number = 0;
  ShortString<16> name{};
  Table<std::uint8_t, kStableListSize> cows{};  // first cowCount entries are owned
  std::uint8_t isComputer = 0;
  std::uint8_t cowCount = 0;
  Table<std::uint8_t, kHeatsMax> rankByHeat{};
  bool operator==(const TPlayerRecord&) const = default;
};

struct THighScoreEntry {
  ShortString<17> name{};
  std::int32_t score = 0;
  bool operator==(const THighScoreEntry&) const = default;
};

// What the 3D window shows.
inline constexpr std::int32_t kSceneRace = 1;
inline constexpr std::int32_t kSceneIntro = 2;
inline constexpr std::int32_t kSceneCredits = 5;

// The race model's state, shared by the model and the screen that drives it.
struct RaceState {
  Table<std::int32_t, kLanes> lanePosition{};
  Table<std::int32_t, kLanes> laneSteps{};
  std::int32_t spentLanes = 0;
  std::int32_t nextPlace = 1;
  std::int32_t raceState = 1;  // 2 running, 1 over
};

struct GameState {
  // Kept across games (pastura.dat).
  Table<TCowRecord, kCows> registry{};
  Table<THighScoreEntry, kHighScoreRows> highScores{};

  // The game in progress (pastura.sav).
  Table<TCowMarketRecord, kCows> market{};
  Table<TPlayerRecord, kPlayers> players{};
  std::uint8_t heatCount = 0;
  std::uint8_t currentHeat = 0;
  std::int32_t playerCount = 0;
  std::int32_t currentPlayer = 0;
  bool startedWithCow = false;
  bool doubleUpHeat = false;
  bool lastHeatKnown = false;
  bool gameLoaded = false;
  bool autorunMode = false;

  // The heat being run.
  Table<std::int32_t, kLanes> lineup{};
  Table<std::int32_t, kLanes> laneCondition{};
  Table<std::int32_t, kLanes> lanePlace{};
  Table<double, kLanes> laneOdds{};
  Table<std::int32_t, kPlayers> winBetCow{};
  Table<double, kPlayers> winBetAmount{};
  Table<std::int32_t, kPlayers> placeBetCow{};
  Table<double, kPlayers> placeBetAmount{};
  Table<std::int32_t, kPlayers> oneTwoFirstCow{};
  Table<std::int32_t, kPlayers> oneTwoSecondCow{};
  Table<double, kPlayers> oneTwoAmount{};

  // Rebuilt by ComputeStandings.
  Table<std::int32_t, kPlayers> standings{};
  Table<std::int32_t, kPlayers> fortunes{};

  Table<std::string, kConditions> conditionTexts{};

  RaceState race{};

  // What the rules and the windows hand each other between calls. None of it
  // is saved; it lives here so that one reset clears it with the rest.
  std::string currentSoundName;  // the wave last started through PlayWave
  // The event offer on screen: its kind and amount (price, fee, the cow at
  // stake, or the invested sum), and the players the thief's list shows,
  // row 0 first.
  std::uint8_t eventKind = 0;
  std::int32_t eventAmount = 0;
  std::vector<int> thiefRows;
  // What the 3D window shows; set by whoever opens it.
  std::int32_t sceneMode = kSceneRace;
  // The working directory at start-up; file dialogs return to it.
  std::string startDirectory;
};

// The single game state of a thread of play. The program plays on one thread;
// the balance simulator plays a season on each of its workers, so this and
// every other global of the rules (meeting, event and market state, the random
// source, the dialog presenter, the heat-cycle hooks) is one per thread.
extern thread_local GameState game;

// Puts the state back to what the program holds before the registry is loaded:
// every table zeroed, flags cleared, condition texts filled. Tests call it
// before each case.
void ResetGameState();

// Text of a condition code, empty for a value that is no condition code (a
// lane whose condition was already turned into a race modifier).
std::string ConditionText(int code);

// The name of a player 1..10, empty for 0 or anything else.
std::string PlayerName(int player);
// The name of a cow 1..60, and the name of its owner; empty for anything else.
std::string CowName(int cow);
std::string CowOwnerName(int cow);
// The players of the game, playerCount held to 0..10.
int PlayersInPlay();

void FillConditionTexts();

// --- State operations -------------------------------------------------------

void AddCowToStable(int player, int cow);
void RemoveCowFromStable(int player, int listIndex);
void RaiseSkill(int cow, int steps);
void LowerSkill(int cow, int steps);
int FindPlayerByName(const std::string& name);
std::string CapitaliseFirst(std::string text);
bool AnyCowWithoutOwner();
int LaneOfCow(int cow);
// Player p's fortune, by which the standings rank: cash plus the market
// value of the player's cows.
std::int32_t FortuneOf(int player);
void ComputeStandings();
void RecordHeatRanks();
void DriftSkills();

}  // namespace pastura
