// The rules, pinned: seeds 1..200 over many shapes of game, each season's
// save slot between every two heats, its registry and high scores at the end,
// hashed. Moving a rule, a draw or a byte of the files changes a hash. A
// deliberate change of the rules records the table again with
//   PASTURA_RECORD_SEASON_HASHES=<file> test_meeting --gtest_filter='SeasonHashes.*'
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/random.h"
#include "game/record_codec.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/state.h"
#include "meeting/batch_season.h"
#include "meeting/meeting_state.h"
#include "support/recorders.h"

namespace pastura {
namespace {

struct Fnv {
  std::uint64_t h = 1469598103934665603ull;
  void Add(const Bytes& bytes) {
    for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  }
};

std::uint64_t SeasonHash(std::uint32_t seed, const SeasonShape& shape) {
  testing::World world;
  world.UseSeed(seed);
  ResetMeetingState();
  MakeFreshRegistry();
  Fnv fnv;
  const SeasonResult result = PlaySeason(shape, DefaultHumanTurn, [&] {
    fnv.Add(EncodeSaveRecord(CurrentGameRecord("Heat")));
    return std::string();
  });
  EXPECT_EQ(result.violation, "") << "seed " << seed;
  fnv.Add(EncodeSaveRecord(CurrentGameRecord("End")));
  fnv.Add(EncodeRegistryFile());
  return fnv.h;
}

std::vector<std::uint64_t> AllHashes() {
  static constexpr int kHeatChoices[5] = {5, 10, 20, 30, 50};
  std::mt19937 shapes(18);
  std::vector<std::uint64_t> hashes;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SeasonShape shape;
    shape.heats = kHeatChoices[UniformFromEngine(shapes, 0, 4)];
    shape.players = UniformFromEngine(shapes, 1, 10);
    shape.humans = UniformFromEngine(shapes, 1, shape.players);
    shape.randomCow = UniformFromEngine(shapes, 0, 1) == 1;
    hashes.push_back(SeasonHash(seed, shape));
  }
  return hashes;
}

TEST(SeasonHashes, SeedsOneToTwoHundredPlayTheRecordedGames) {
  const std::vector<std::uint64_t> hashes = AllHashes();
  if (const char* out = std::getenv("PASTURA_RECORD_SEASON_HASHES")) {
    std::ofstream file(out);
    for (std::uint64_t h : hashes) file << std::hex << h << '\n';
    GTEST_SKIP() << "recorded into " << out;
  }
  std::ifstream file(PASTURA_SOURCE_DIR "/tests/meeting/season_hashes.txt");
  ASSERT_TRUE(file) << "the recorded hashes are missing";
  std::vector<std::uint64_t> recorded;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty()) recorded.push_back(std::stoull(line, nullptr, 16));
  }
  ASSERT_EQ(recorded.size(), hashes.size());
  for (std::size_t i = 0; i < hashes.size(); ++i) {
    ASSERT_EQ(hashes[i], recorded[i]) << "seed " << i + 1 << " plays another game";
  }
}

}  // namespace
}  // namespace pastura
