// Writes sound files per loader into the given folders, as the game itself
// would write them: the seeds the fuzz targets start from.
//   make_seeds REGISTRY_DIR SAVE_DIR NAME_DIR PICTURE_DIR MESH_DIR MP3_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/high_scores.h"
#include "game/name_file.h"
#include "game/random.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/state.h"

namespace {

using namespace pastura;
namespace fs = std::filesystem;

bool Write(const fs::path& path, const Bytes& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::perror(path.c_str());
    return false;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  return std::fclose(f) == 0;
}

// A game of `players` players (the last `computers` of them computers), each
// with `cows` cows as far as the 60 go round, at `heat` of `heats`.
void MakeGame(int players, int computers, int cows, int heat, int heats) {
  ResetGameState();
  MakeFreshRegistry();
  game.playerCount = players;
  game.heatCount = static_cast<std::uint8_t>(heats);
  game.currentHeat = static_cast<std::uint8_t>(heat);
  game.startedWithCow = cows > 0;
  for (int c = 1; c <= kCows; ++c) game.market[c].value = game.registry[c].skill * kValuePerSkill;
  int next = 1;
  for (int p = 1; p <= players; ++p) {
    game.players[p].number = static_cast<std::uint8_t>(p);
    game.players[p].name.set("Player " + std::to_string(p));
    game.players[p].money = 25000 * p;
    game.players[p].isComputer = p > players - computers ? 1 : 0;
    for (int k = 0; k < cows && next <= kCows; ++k) AddCowToStable(p, next++);
  }
}

// A save file with `slot` filled by the current game, the others empty,
// preceded by the byte the target reads the slot number from.
Bytes SaveSeed(int slot, bool filled) {
  Bytes file;
  Bytes empty(kSaveSlotSize, 0);
  {
    TSaveGameRecord none;
    none.name.set(kEmptySlotName);
    empty = EncodeSaveRecord(none);
  }
  const Bytes mine = filled ? EncodeSaveRecord(CurrentGameRecord("Seed game")) : empty;
  file.push_back(static_cast<std::uint8_t>(slot - 1));
  for (int n = 1; n <= kSaveSlots; ++n) {
    const Bytes& part = n == slot ? mine : empty;
    file.insert(file.end(), part.begin(), part.end());
  }
  return file;
}

Bytes Text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s REGISTRY_DIR SAVE_DIR NAME_DIR PICTURE_DIR MESH_DIR MP3_DIR\n",
                 argv[0]);
    return 2;
  }
  const fs::path registryDir = fs::absolute(argv[1]);
  const fs::path saveDir = fs::absolute(argv[2]);
  const fs::path nameDir = fs::absolute(argv[3]);
  const fs::path pictureDir = fs::absolute(argv[4]);
  const fs::path meshDir = fs::absolute(argv[5]);
  const fs::path mp3Dir = fs::absolute(argv[6]);
  SetRandomSource(std::make_unique<SeededRandom>(3));
  bool ok = true;

  // The registry with default and with played high scores.
  ResetGameState();
  MakeFreshRegistry();
  ok = ok && Write(registryDir / "fresh.dat", EncodeRegistryFile());
  for (int row = 1; row <= kHighScoreRows; ++row) {
    game.highScores[row].name.set("Winner " + std::to_string(row) + (row % 3 ? "*" : ""));
    game.highScores[row].score = 5000000 - row * 12345;
  }
  game.registry[7].races = 999;
  game.registry[7].recentPlaces.fill(3);
  ok = ok && Write(registryDir / "played.dat", EncodeRegistryFile());
  ok = ok && Write(nameDir / "played.cow", EncodeCowTable(game.registry));

  // Save files: all empty; three players at heat 4 of 10; ten players at heat
  // 49 of 50 with every cow in a stable (ten each as far as they go round).
  ok = ok && Write(saveDir / "empty.sav", SaveSeed(1, false));
  MakeGame(3, 1, 1, 4, 10);
  ok = ok && Write(saveDir / "three.sav", SaveSeed(2, true));
  MakeGame(10, 9, 10, 49, 50);
  ok = ok && Write(saveDir / "ten-full.sav", SaveSeed(5, true));

  // Picture headers: BMP (Windows and OS/2), PNG and JPEG.
  Bytes bmp(54 + 2 * 2 * 4, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  bmp[14] = 40;
  bmp[18] = 2;
  bmp[22] = 2;
  bmp[26] = 1;
  bmp[28] = 32;
  ok = ok && Write(pictureDir / "small.bmp", bmp);
  ok = ok && Write(pictureDir / "os2.bmp", {'B', 'M', 0, 0, 0, 0,  0, 0,  0, 0, 26, 0,  0,
                                            0,   12,  0, 0, 0, 33, 0, 19, 0, 1, 0,  24, 0});
  ok = ok && Write(pictureDir / "small.png",
                   {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0,   0, 0, 13, 'I', 'H', 'D',
                    'R',  0,   0,   1,   0,  0,  0,  0,  200, 8, 2, 0,  0,   0});
  ok = ok && Write(pictureDir / "small.jpg",
                   {0xFF, 0xD8, 0xFF, 0xE0, 0,    4, 'J', 'F',  0xFF, 0xC0, 0,   11,
                    8,    1,    0xE0, 2,    0x80, 1, 1,   0x11, 0,    0xFF, 0xD9});

  // Meshes: a triangle, and frames nested a few levels as the game's own are.
  ok = ok && Write(meshDir / "triangle.x",
                   Text("xof 0303txt 0032\nMesh Triangle {\n 3;\n 0.0;0.0;0.0;,\n 1.0;0.0;0.0;,\n"
                        " 0.0;1.0;0.0;;\n 1;\n 3;0,1,2;;\n}\n"));
  ok = ok && Write(meshDir / "frames.x",
                   Text("xof 0302txt 0064\n// frames\nFrame Body {\n FrameTransformMatrix {\n"
                        "  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;\n }\n"
                        " Frame Head { Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; } }\n}\n"));
  // MPEG-1 Layer III frames of silence: 128 kbit/s at 44100 Hz joint stereo,
  // and 32 kbit/s at 22050 Hz (MPEG-2) mono.
  auto frames = [](std::initializer_list<std::uint8_t> header, std::size_t length, int count) {
    Bytes bytes;
    for (int f = 0; f < count; ++f) {
      bytes.insert(bytes.end(), header.begin(), header.end());
      bytes.insert(bytes.end(), length - header.size(), 0);
    }
    return bytes;
  };
  ok = ok && Write(mp3Dir / "stereo.mp3", frames({0xFF, 0xFB, 0x90, 0x64}, 417, 4));
  ok = ok && Write(mp3Dir / "mono.mp3", frames({0xFF, 0xF3, 0x40, 0xC4}, 104, 6));
  return ok ? 0 : 1;
}
