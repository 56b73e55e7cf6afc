#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace pastura {
namespace {

struct Case {
  std::vector<std::string> params;
  bool windowed;
  bool ignoreIntro;
  bool noFlicker;
};

TEST(CommandLine, SwitchesCountOnlyWhereTheyAreLookedFor) {
  const Case cases[] = {
      {{}, false, false, false},
      {{"-window"}, true, false, false},
      {{"-ignore", "-window"}, false, true, false},  // "-window" counts first only
      {{"-window", "-noflicker"}, true, false, true},
      {{"-noflicker"}, false, false, true},
      {{"-x", "-y", "-noflicker"}, false, false, false},             // third is too late
      {{"-x", "-y", "-z", "-ignore"}, false, true, false},           // "-ignore" anywhere
      {{"-Window", "-IGNORE", "-noflicker "}, false, false, false},  // whole, exact texts
      {{"-windowed"}, false, false, false},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.params, "/opt/pastura");
    std::string shown;
    for (const auto& p : c.params) shown += "'" + p + "' ";
    EXPECT_EQ(line.windowed, c.windowed) << shown;
    EXPECT_EQ(line.ignoreIntro, c.ignoreIntro) << shown;
    EXPECT_EQ(line.noFlicker, c.noFlicker) << shown;
  }
}

TEST(CommandLine, SeedIsAWholeNumberAfterTheSwitch) {
  const std::pair<std::vector<std::string>, std::optional<std::uint32_t>> cases[] = {
      {{}, std::nullopt},
      {{"-seed", "42"}, 42u},
      {{"-window", "-seed", "0"}, 0u},
      {{"-seed", "4294967295"}, 4294967295u},
      {{"-Seed", "5"}, std::nullopt},
  };
  for (const auto& [params, seed] : cases) {
    const CommandLine line = ParseCommandLine(params, "/opt");
    EXPECT_EQ(line.seed, seed) << ::testing::PrintToString(params);
    EXPECT_EQ(line.seedProblem, "") << ::testing::PrintToString(params);
  }
  // Anything else after the switch is refused with what was given.
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"-seed", "4294967296"}, "\"4294967296\""},  // beyond 32 bits
      {{"-seed", "18446744073709551616"}, "\"18446744073709551616\""},
      {{"-seed", "-1"}, "\"-1\""},
      {{"-seed", "abc"}, "\"abc\""},
      {{"-seed", "12abc"}, "\"12abc\""},
      {{"-seed", ""}, "\"\""},
      {{"-window", "-seed"}, "nothing"},
  };
  for (const auto& [params, given] : refused) {
    const CommandLine line = ParseCommandLine(params, "/opt");
    EXPECT_EQ(line.seed, std::nullopt) << ::testing::PrintToString(params);
    EXPECT_EQ(line.seedProblem,
              "-seed takes a whole number from 0 to 4294967295, not " + given + ".");
  }
  // The other switches still count where they are looked for.
  const CommandLine line = ParseCommandLine({"-window", "-seed", "7", "-ignore"}, "/opt");
  EXPECT_TRUE(line.windowed);
  EXPECT_TRUE(line.ignoreIntro);
}

TEST(CommandLine, DataPathIsTheProgramFolderFollowedByData) {
  const std::pair<std::string, std::string> cases[] = {
      {"/opt/pastura", "/opt/pastura/data/"},
      {"/opt/pastura/", "/opt/pastura/data/"},
      {"/", "/data/"},
  };
  for (const auto& [folder, expected] : cases) {
    SetProgramCommandLine(ParseCommandLine({}, folder));
    EXPECT_EQ(DataPath(), expected) << folder;
  }
  SetProgramCommandLine({});
}

}  // namespace
}  // namespace pastura
