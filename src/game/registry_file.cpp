#include "game/registry_file.h"

#include <ctime>

#include "game/damaged_file.h"
#include "game/file_io.h"
#include "game/high_scores.h"
#include "game/random.h"

namespace pastura {

const std::array<const char*, kCows> kDefaultCowNames = {"Billy The Cow",
                                                         "Daisy Dawdle",
                                                         "Molly Meadow",
                                                         "Clara Clover",
                                                         "The Butcher",
                                                         "Handi Hall",
                                                         "Brian Blind",
                                                         "Lenny Loser",
                                                         "Timmy Turtle",
                                                         "Simon Sleep",
                                                         "Casper Crackdown",
                                                         "Ryan Rolf",
                                                         "The Pig",
                                                         "Thunder Cow",
                                                         "The Walker",
                                                         "Oldie But Goldie",
                                                         "Ulric Unfair",
                                                         "Peter Pervert",
                                                         "Poul Pony",
                                                         "Freddy Foul",
                                                         "Pete Puke",
                                                         "Benny Backwards",
                                                         "Gus Grassnibbler",
                                                         "The Mutant",
                                                         "Harry Hemp",
                                                         "Wooden Cow",
                                                         "Bo Blockhead",
                                                         "Hattie Hayloft",
                                                         "Lizzy Lost",
                                                         "Wendy Woodleg",
                                                         "Bella Buttercup",
                                                         "Dead Dick",
                                                         "Percy Puddle",
                                                         "The Lawnmover",
                                                         "Maisie Moonbeam",
                                                         "Noah Milkcow",
                                                         "Rosie Rambler",
                                                         "Bill Bastard",
                                                         "Dotty Dandelion",
                                                         "Winnie Windmill",
                                                         "Barney Barnstorm",
                                                         "Nellie Nibbles",
                                                         "Ollie Oatcake",
                                                         "Tilly Thistle",
                                                         "Fergus Fencepost",
                                                         "Mabel Marigold",
                                                         "Beach Bum",
                                                         "Cuthbert Curds",
                                                         "Roza",
                                                         "Hazel Hoofbeat",
                                                         "Bad Breath",
                                                         "Sammy Sunflower",
                                                         "Gertie Galumph",
                                                         "Wally Wagtail",
                                                         "Polly Pasture",
                                                         "Doris Dewdrop",
                                                         "Rufus Rumble",
                                                         "Lulu Lazybones",
                                                         "Bertie Buttermilk",
                                                         "Tessa Trotter"};

void ResetCowStats() {
  for (int i = 1; i <= kCows; ++i) {
    TCowRecord& c = game.registry[i];
    c.number = static_cast<std::uint8_t>(i);
    c.races = c.firsts = c.seconds = c.thirds = c.lasts = 0;
    c.skill = static_cast<std::int8_t>(Uniform(1, 6));
    c.look = Uniform(1, 9);
    c.recentPlaces.fill(0);
  }
}

void RestoreCowNames() {
  for (int i = 1; i <= kCows; ++i) game.registry[i].name.set(kDefaultCowNames[i - 1]);
}

void MakeFreshRegistry() {
  Reseed();
  ResetCowStats();
  RestoreCowNames();
  ClearHighScores();
}

Bytes EncodeRegistryFile() {
  Bytes bytes = EncodeCowTable(game.registry);
  const Bytes scores = EncodeHighScores(game.highScores);
  bytes.insert(bytes.end(), scores.begin(), scores.end());
  return bytes;
}

void CommitRegistryFile(ByteView bytes, const std::string& file) {
  RequireSize(file, bytes, kRegistryFileSize);
  // Parse both parts before touching the state.
  auto cows = DecodeCowTable(bytes.first(kCowTableSize));
  auto scores = DecodeHighScores(bytes.subspan(kCowTableSize, kRegistryFileSize - kCowTableSize));
  game.registry = cows;
  game.highScores = scores;
}

void LoadRegistry() {
  // Only a name that leads nowhere is a first start: a folder, a device or a
  // dangling link in its place is reported like any file that cannot be read.
  if (!PathTaken(kRegistryFileName)) {
    MakeFreshRegistry();
    return;
  }
  CommitRegistryFile(ReadFileRecord(kRegistryFileName, 0, kRegistryFileSize));
}

std::optional<std::string> StartUpRegistry() {
  try {
    LoadRegistry();
    return std::nullopt;
  } catch (const FileError& error) {
    // The fresh registry will be written at the next save: the damaged file
    // goes aside first, so that the player's statistics are never lost.
    const SetAside aside = SetDamagedFileAside(kRegistryFileName, error, std::time(nullptr));
    MakeFreshRegistry();
    return aside.message + " The game goes on with a fresh registry.";
  }
}

void SaveRegistry() {
  WriteFileAtomically(kRegistryFileName, EncodeRegistryFile());
}

}  // namespace pastura
