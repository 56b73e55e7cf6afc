// The file tool: show and build give back every byte, kinds are found from
// size and content, check names what is wrong (and its exit codes say so),
// repair gives what the game makes of a file.
#include "filetool/file_json.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

#include "game/file_fixture.h"
#include "game/high_scores.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "meeting/batch_season.h"
#include "meeting/game_log.h"
#include "meeting/game_session.h"
#include "meeting/new_game.h"
#include "meeting/night_record.h"

namespace pastura::files {
namespace {

using testing::FileTest;

constexpr std::size_t kPlayerAt(int p) {
  return static_cast<std::size_t>(p - 1) * 144;
}
constexpr std::size_t kCowAt(int c) {
  return 1440 + static_cast<std::size_t>(c - 1) * 96;
}
constexpr std::size_t kMarketAt(int c) {
  return 7200 + static_cast<std::size_t>(c - 1) * 8;
}

Bytes ThroughText(const Bytes& bytes, FileKind kind) {
  const std::string text = Show(bytes, kind).dump(2);
  return Build(nlohmann::ordered_json::parse(text));
}

// Files as the game writes them: a registry after a short season, the next
// game saved into slot 2 as it starts, and the slot alone as the autosave
// keeps it.
class GameFiles : public FileTest {
 protected:
  GameFiles() {
    world.UseSeed(7);
    MakeFreshRegistry();
    const auto result = PlaySeason({.heats = 5, .players = 4, .humans = 2, .randomCow = true});
    EXPECT_EQ(result.violation, "");
    NewGameForm form = DefaultNewGameForm(true);
    const SlotChoice choices[] = {SlotChoice::Human, SlotChoice::Computer, SlotChoice::Human,
                                  SlotChoice::Computer};
    for (std::size_t i = 0; i < 10; ++i) {
      form.playerSlots[i] = {i < 4 ? choices[i] : SlotChoice::None,
                             "Player " + std::to_string(i + 1)};
    }
    EXPECT_TRUE(Accept(form));
    registry = EncodeRegistryFile();
    names = EncodeCowTable(game.registry);
    CreateSaveFile();
    SaveGame(2, "Tuesday \xE9t\xE9 \x80 night");
    save = Slurp(kSaveFileName);
    slot = Bytes(save.begin() + kSaveSlotSize, save.begin() + 2 * kSaveSlotSize);
  }
  Bytes registry, names, save, slot;
};

TEST_F(GameFiles, ShowThenBuildGivesBackEveryByteOfEveryKind) {
  const std::pair<const Bytes*, FileKind> files[] = {{&registry, FileKind::registry},
                                                     {&save, FileKind::save},
                                                     {&names, FileKind::names},
                                                     {&slot, FileKind::autosave}};
  for (const auto& [bytes, kind] : files) {
    SCOPED_TRACE(KindName(kind));
    EXPECT_EQ(DetectKind(*bytes), kind);
    EXPECT_EQ(ThroughText(*bytes, kind), *bytes);
  }
  const auto doc = Show(slot, FileKind::autosave);
  EXPECT_EQ(doc["slot"]["name"]["text"], "Tuesday \u00e9t\u00e9 \u20ac night");
  EXPECT_EQ(doc["slot"]["playerCount"], 4);
  EXPECT_EQ(doc["slot"]["players"][0]["name"]["text"], game.players[1].name.str());
}

// Every byte pattern, not only what the game writes: random bytes of each
// kind's size (lengths beyond their fields, bytes the code page lacks, junk
// in reserved bytes) and a file with bytes after its kind's size.
TEST(FileJson, RandomBytesComeBackWhole) {
  std::mt19937 engine(12);
  for (FileKind kind : {FileKind::registry, FileKind::save, FileKind::names, FileKind::autosave}) {
    for (int round = 0; round < 5; ++round) {
      Bytes bytes(KindSize(kind) + (round == 0 ? 5 : 0));
      for (auto& b : bytes) b = static_cast<std::uint8_t>(engine());
      ASSERT_EQ(ThroughText(bytes, kind), bytes) << KindName(kind) << " round " << round;
      // What the game makes of any bytes has no counter below 0.
      for (const auto& left : Check(Repair(bytes, kind), kind))
        EXPECT_EQ(left.find("negative"), std::string::npos) << left;
    }
  }
}

TEST(FileJson, Cp1252AndUtf8MapEveryByteBothWays) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
  EXPECT_EQ(Cp1252ToUtf8("\x80\xE9"), "\u20ac\u00e9");
  EXPECT_THROW(Utf8ToCp1252("\u4e2d"), FormatError);
  // Malformed UTF-8 is refused, not read as some other character.
  for (const char* broken : {"\xC0\xAF", "\xED\xA0\x80", "\xC3", "a\x80",
                             "\xE2\x82"
                             "A"}) {
    EXPECT_THROW(Utf8ToCp1252(broken), FormatError) << broken;
  }
}

TEST(FileJson, KindsFromContentWhenTheSizeDoesNotTell) {
  Bytes cows = testing::CowTableBytes();
  Bytes longNames = cows;
  longNames.resize(6000, 0);  // a name file with a tail the game ignores
  Bytes longRegistry = cows;
  longRegistry.resize(6300, 0);
  Bytes longSlot(1440, 0);
  longSlot.insert(longSlot.end(), cows.begin(), cows.end());
  longSlot.resize(8000, 0);
  EXPECT_EQ(DetectKind(longNames), FileKind::names);
  EXPECT_EQ(DetectKind(longRegistry), FileKind::registry);
  EXPECT_EQ(DetectKind(longSlot), FileKind::autosave);
  EXPECT_THROW(DetectKind(Bytes(100, 0)), FormatError);
  EXPECT_THROW(DetectKind(Bytes(7000, 0)), FormatError);
  EXPECT_THROW(Show(Bytes(100, 0), FileKind::registry), FormatError);
}

TEST_F(GameFiles, BuildNamesTheFieldThatIsWrong) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::ordered_json&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"skill beyond a byte", [](auto& d) { d["cows"][2]["skill"] = 300; }, "cows[2].skill"},
      {"a name longer than its field",
       [](auto& d) {
         d["cows"][0]["name"] = {{"text", "A name of more than nineteen"}};
       },
       "cows[0].name"},
      {"a missing field", [](auto& d) { d["cows"][5].erase("look"); }, "missing \"look\""},
      {"reserved bytes cut short", [](auto& d) { d["cows"][1]["reserved56"] = "00"; },
       "cows[1].reserved56"},
      {"a name's unused bytes beyond its field",
       [](auto& d) { d["cows"][0]["name"]["unused"] = std::string(2 * 40, '0'); },
       "cows[0].name.unused"},
      {"59 cows", [](auto& d) { d["cows"].erase(59); }, "array of 60"},
      {"an unknown kind", [](auto& d) { d["kind"] = "pasture"; }, "unknown kind"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = Show(registry, FileKind::registry);
    c.spoil(doc);
    try {
      Build(doc);
      ADD_FAILURE() << "built";
    } catch (const FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// A hand-edited name needs only its text: the length follows it, and a
// length left as it was (or any other that disagrees) is warned about, not
// refused.
TEST_F(GameFiles, BuildTakesANamesLengthFromItsText) {
  struct Case {
    const char* what;
    std::optional<int> length;
    bool warned;
  };
  const Case cases[] = {
      {"no length", std::nullopt, false},
      {"the length that was there", -1, true},
      {"the text's length", 3, false},
      {"255", 255, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = Show(registry, FileKind::registry);
    auto& name = doc["cows"][0]["name"];
    const int old = name["length"];
    ASSERT_NE(old, 3);
    name["text"] = "Ada";
    name.erase("unused");
    if (!c.length) name.erase("length");
    if (c.length) name["length"] = *c.length < 0 ? old : *c.length;
    Warnings warnings;
    const Bytes built = Build(doc, &warnings);
    EXPECT_EQ(built[36], 3);
    EXPECT_EQ(std::string(built.begin() + 37, built.begin() + 40), "Ada");
    EXPECT_EQ(built[40], 0);
    ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(warnings[0].rfind("cows[0].name: length ", 0), 0u) << warnings[0];
    }
  }
}

// A name edited as show prints it, text changed and the rest left as it was:
// the unused bytes stay where they were in the field, those the new text
// covers are dropped, and a dropped byte that held something is warned about.
TEST_F(GameFiles, BuildKeepsTheUnusedBytesOfANameThatStillFit) {
  struct Case {
    const char* what;
    const char* oldText;
    std::string unusedHead;  // the first unused bytes; zeros follow
    const char* newText;
    std::string fieldAfterText;  // the bytes after the new text; zeros follow
    bool warned;
  };
  const Case cases[] = {
      {"an empty name typed in", "", "", "Ann", "", false},
      {"a name made shorter", "Rosalind", "\xAB", "Ada", std::string(5, '\0') + "\xAB", false},
      {"a name made longer", "Ada", std::string("\0\0\xAB", 3), "Rosalind", "", true},
      {"a longer name over zeros only", "Ada", std::string(5, '\0') + "\xAB", "Rosalind", "\xAB",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = Show(registry, FileKind::registry);
    auto& name = doc["cows"][0]["name"];
    const std::size_t cap =
        name["text"].get<std::string>().size() + name["unused"].get<std::string>().size() / 2;
    std::string unused = c.unusedHead;
    unused.resize(cap - std::strlen(c.oldText), '\0');
    name["length"] = std::strlen(c.oldText);
    std::string hex;
    for (const char ch : unused) {
      hex += "0123456789abcdef"[static_cast<std::uint8_t>(ch) >> 4];
      hex += "0123456789abcdef"[static_cast<std::uint8_t>(ch) & 15];
    }
    name["unused"] = hex;
    name["text"] = c.newText;
    Warnings warnings;
    const Bytes built = Build(doc, &warnings);
    const std::size_t n = std::strlen(c.newText);
    std::string after = c.fieldAfterText;
    after.resize(cap - n, '\0');
    EXPECT_EQ(built[36], n);
    EXPECT_EQ(std::string(built.begin() + 37, built.begin() + 37 + static_cast<std::ptrdiff_t>(n)),
              c.newText);
    EXPECT_EQ(std::string(built.begin() + 37 + static_cast<std::ptrdiff_t>(n),
                          built.begin() + 37 + static_cast<std::ptrdiff_t>(cap)),
              after);
    const auto unusedWarnings = std::count_if(warnings.begin(), warnings.end(), [](auto& w) {
      return w.rfind("cows[0].name.unused: ", 0) == 0;
    });
    EXPECT_EQ(unusedWarnings, c.warned ? 1 : 0);
  }
}

// Hostile files of the kinds the loaders meet, what check says of them, and
// that repair makes of each the file the game's own reading makes.
struct Hostile {
  const char* what;
  FileKind kind;
  std::function<void(Bytes&)> spoil;
  const char* problem;
};

TEST_F(GameFiles, CheckNamesEveryBrokenRuleAndRepairMendsIt) {
  ASSERT_EQ(game.players[1].cowCount, 1);
  const int cow1 = game.players[1].cows[1];
  std::vector<Hostile> cases = {
      {"skill out of range", FileKind::names, [](Bytes& b) { b[35] = 9; }, "cow 1: skill 9"},
      {"look out of range", FileKind::registry, [](Bytes& b) { b[96 + 92] = 0; }, "cow 2: look 0"},
      {"cow number", FileKind::registry, [](Bytes& b) { b[96 * 4 + 34] = 77; }, "cow 5: number 77"},
      {"name length", FileKind::names, [](Bytes& b) { b[36] = 200; }, "length 200"},
      {"recent place", FileKind::names, [](Bytes& b) { b[24] = 11; }, "recent place 1 is 11"},
      {"counters", FileKind::names, [](Bytes& b) { testing::PutI32(b, 4, 1000); },
       "firsts, seconds, thirds and lasts in"},
      {"high-score name length", FileKind::registry, [](Bytes& b) { b[5760 + 18] = 18; },
       "high score 2 name"},
      {"player count", FileKind::autosave, [](Bytes& b) { testing::PutI32(b, 7680, 11); },
       "player count 11"},
      {"heat count", FileKind::autosave, [](Bytes& b) { testing::PutI32(b, 7688, 51); },
       "heat count 51"},
      {"current heat", FileKind::autosave, [](Bytes& b) { testing::PutI32(b, 7684, 50); },
       "current heat 50"},
      {"no human", FileKind::autosave,
       [](Bytes& b) { b[kPlayerAt(1) + 92] = 1, b[kPlayerAt(2) + 92] = 1; }, "no human"},
      {"owner against stable", FileKind::autosave, [cow1](Bytes& b) { b[kMarketAt(cow1) + 4] = 3; },
       "owner 3, but player 1 keeps it"},
      {"cow in two stables", FileKind::autosave,
       [cow1](Bytes& b) {
         b[kPlayerAt(2) + 42 + b[kPlayerAt(2) + 93]] = static_cast<std::uint8_t>(cow1);
         ++b[kPlayerAt(2) + 93];
       },
       "also kept by player 1"},
      {"stable entry names no cow", FileKind::autosave, [](Bytes& b) { b[kPlayerAt(1) + 42] = 61; },
       "names cow 61"},
      {"value against skill", FileKind::autosave,
       [](Bytes& b) { testing::PutI32(b, kMarketAt(4), 1); }, "value 1"},
      {"more than ten cows", FileKind::autosave,
       [](Bytes& b) {
         int n = 0;
         for (int c = 1; c <= kCows && n < 11; ++c) {
           if (b[kMarketAt(c) + 4] != 0) continue;
           b[kPlayerAt(3) + 42 + b[kPlayerAt(3) + 93]] = static_cast<std::uint8_t>(c);
           ++b[kPlayerAt(3) + 93];
           b[kMarketAt(c) + 4] = 3;
           ++n;
         }
       },
       "more than 10"},
      {"free-cow flag", FileKind::autosave, [](Bytes& b) { b[7724] = 2; }, "free-cow flag 2"},
      {"slot 4 of a save file", FileKind::save,
       [](Bytes& b) {
         std::copy(b.begin() + kSaveSlotSize, b.begin() + 2 * kSaveSlotSize,
                   b.begin() + 3 * kSaveSlotSize);
         b[3 * kSaveSlotSize + kCowAt(8) + 35] = 0;
       },
       "slot 4: cow 8: skill 0"},
  };
  cases.push_back({"a negative race counter", FileKind::names,
                   [](Bytes& b) { testing::PutI32(b, 96 * 2 + 8, -5); },
                   "cow 3: a negative race counter"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes* const base = c.kind == FileKind::registry ? &registry
                              : c.kind == FileKind::names  ? &names
                              : c.kind == FileKind::save   ? &save
                                                           : &slot;
    EXPECT_EQ(Check(*base, c.kind), std::vector<std::string>{});
    EXPECT_EQ(Repair(*base, c.kind), *base);
    Bytes bytes = *base;
    c.spoil(bytes);
    const auto problems = Check(bytes, c.kind);
    ASSERT_FALSE(problems.empty());
    const bool named = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.find(c.problem) != std::string::npos;
    });
    EXPECT_TRUE(named) << ::testing::PrintToString(problems);

    // Repair is the game's reading: what check still finds in a repaired file
    // is only what the game keeps as it stands (stables of up to 50 listed
    // cows, race counters).
    const Bytes repaired = Repair(bytes, c.kind);
    ASSERT_EQ(repaired.size(), KindSize(c.kind));
    for (const auto& left : Check(repaired, c.kind)) {
      const bool kept = left.find("more than 10") != std::string::npos ||
                        left.find("firsts, seconds, thirds and lasts") != std::string::npos;
      EXPECT_TRUE(kept) << left;
    }
  }
}

TEST(FileJson, RepairEmptiesASlotTheGameCannotResume) {
  testing::World world;
  Bytes slot(kSaveSlotSize, 0);
  testing::PutI32(slot, 7680, 2);  // two computer players only
  slot[kPlayerAt(1) + 92] = 1;
  slot[kPlayerAt(2) + 92] = 1;
  const Bytes repaired = Repair(slot, FileKind::autosave);
  EXPECT_FALSE(ParseSaveSlot(repaired, 1).has_value());
  EXPECT_EQ(Show(repaired, FileKind::autosave)["slot"]["name"]["text"], "Empty");
}

// The program itself: exit codes 0 clean, 1 not clean, 2 unreadable, and a
// build of a show that gives back the file.
int RunTool(const std::string& args) {
  const int status =
      std::system((std::string(PASTURA3_FILES) + " " + args + " >out.txt 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(GameFiles, TheProgramsExitCodes) {
  Spill("pastura.dat", registry);
  Bytes spoilt = slot;
  spoilt[kCowAt(1) + 35] = 7;
  Spill("pastura.auto", spoilt);
  Spill("short.sav", Bytes(save.begin(), save.begin() + 20000));
  Spill("odd.bin", Bytes(1234, 1));
  struct Case {
    std::string args;
    int code;
  };
  const Case cases[] = {
      {"check pastura.dat", 0},
      {"check pastura.auto", 1},
      {"check missing.dat", 2},
      {"check odd.bin", 2},
      {"check --kind save short.sav", 2},
      {"check --kind names pastura.dat", 0},  // a registry read as a name file
      {"repair pastura.auto -o fixed.auto", 0},
      {"check fixed.auto", 0},
      // Mistakes in the command line are failures too.
      {"check --kind pasture pastura.dat", 2},
      {"", 2},
      {"show", 2},
      {"repair pastura.dat", 2},
      {"frobnicate pastura.dat", 2},
      {"--help", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RunTool(c.args), c.code) << c.args;

  Spill("pastura.sav", save);
  ASSERT_EQ(RunTool("show pastura.sav"), 0);
  std::rename("out.txt", "save.json");
  ASSERT_EQ(RunTool("build save.json -o rebuilt.sav"), 0);
  EXPECT_EQ(Slurp("rebuilt.sav"), save);
}

// Build makes only what check would pass, unless --force is given: each
// hand edit below is one the game would refuse or mend.
TEST_F(GameFiles, BuildRefusesWhatCheckFlagsUnlessForced) {
  const struct {
    const char* what;
    std::function<void(nlohmann::ordered_json&)> spoil;
    const char* problem;
  } cases[] = {
      {"negative races", [](auto& d) { d["cows"][0]["races"] = -4; }, "negative race counter"},
      {"skill 100", [](auto& d) { d["cows"][1]["skill"] = 100; }, "skill 100"},
      {"look 0", [](auto& d) { d["cows"][2]["look"] = 0; }, "look 0"},
      {"a 2 MB trailing field", [](auto& d) { d["trailing"] = std::string(4u << 20, '0'); },
       "bytes the game reads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = Show(registry, FileKind::registry);
    c.spoil(doc);
    std::ofstream("edited.json") << doc.dump();
    std::remove("built.dat");
    EXPECT_EQ(RunTool("build edited.json -o built.dat"), 1);
    EXPECT_FALSE(std::filesystem::exists("built.dat"));
    const Bytes said = Slurp("out.txt");
    EXPECT_NE(std::string(said.begin(), said.end()).find(c.problem), std::string::npos);
    EXPECT_EQ(RunTool("build --force edited.json -o built.dat"), 0);
    EXPECT_EQ(Slurp("built.dat"), Build(doc));
  }
  // A slot with 100 players, in the autosave.
  auto doc = Show(slot, FileKind::autosave);
  doc["slot"]["playerCount"] = 100;
  std::ofstream("slot.json") << doc.dump();
  EXPECT_EQ(RunTool("build slot.json -o built.auto"), 1);
  EXPECT_FALSE(std::filesystem::exists("built.auto"));
}

// Bytes that are not UTF-8, and controls, never reach the terminal raw: a
// JSON name with a broken sequence and file paths holding one are echoed as
// \xNN.
TEST_F(GameFiles, BrokenUtf8IsEscapedInWhatTheToolSays) {
  std::string json = Show(names, FileKind::names).dump();
  const std::string text = "\"text\":\"";
  json.insert(json.find(text) + text.size(), "\xFF");
  Spill("names.json", Bytes(json.begin(), json.end()));
  Spill("bad\xFF.cow", names);
  const struct {
    std::string args;
    int code;
    char raw;
    const char* escaped;
  } cases[] = {
      {"build names.json -o out.cow", 2, '\xFF', "\\xff"},
      {"check 'bad\xFF.cow'", 0, '\xFF', "bad\\xff.cow (names): clean"},
      {"check 'gone\x1b[2J.cow'", 2, '\x1b', "gone\\x1b[2J.cow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(RunTool(c.args), c.code);
    const Bytes said = Slurp("out.txt");
    const std::string out(said.begin(), said.end());
    EXPECT_EQ(out.find(c.raw), std::string::npos) << out;
    EXPECT_NE(out.find(c.escaped), std::string::npos) << out;
  }
}

// A replayed log writes its -o file and nothing else, in a folder of the
// player's game files, whatever the log holds; what it cannot replay, and JSON
// too deep to build from, it names in words (with the log's line).
TEST_F(GameFiles, ReplayWritesOnlyItsOutputAmongTheGamesFiles) {
  // The log of a game at its in-game menu after two heats.
  world.UseSeed(9);
  ResetMeetingState();
  MakeFreshRegistry();
  MeetingOptions played = QuietSeason();
  played.keepFiles = true;
  std::string log;
  const auto season = PlaySeason(
      // The players pass: a replay draws what the game drew, never what they typed.
      {.heats = 5, .players = 2, .humans = 2}, [] {},
      [&log] {
        if (game.currentHeat == 2) {
          const Bytes bytes = Slurp(kGameLogFileName);
          log.assign(bytes.begin(), bytes.end());
        }
        return std::string();
      },
      played);
  ASSERT_EQ(season.violation, "");
  ASSERT_FALSE(log.empty());
  // The player's own game in every file the game keeps.
  Spill(kSaveFileName, save);
  Spill(kAutosaveFileName, slot);
  Spill(kGameLogFileName, Bytes(log.begin(), log.end()));
  Spill(kAutosaveNightFile, Bytes{'{', '}'});
  Spill(SlotNightFile(1), Bytes{'{', '}'});
  Spill(kRegistryFileName, registry);
  const auto kept = Folder();

  const auto nested = [](std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  const std::string deepAction = R"({"action":"start_heat","names":)";
  const std::string saveAndLeave = R"({"action":"save_game","number":1,"text":"Theirs"})";
  // The log's lines so far, then the line that stops it.
  const int lines = static_cast<int>(std::count(log.begin(), log.end(), '\n'));
  const auto line = [lines](int more) {
    return "their.log: line " + std::to_string(lines + more) + ": the log ";
  };
  const struct {
    const char* what;
    std::string args;
    std::string input;
    int code;
    std::string said;
  } cases[] = {
      {"saved and played on", "replay",
       log + R"({"action":"save_game","number":1,"text":"Theirs","flag":true})", 0, ""},
      {"saved and left", "replay", log + saveAndLeave, 0, ""},
      {"saved, then continued", "replay", log + saveAndLeave + "\n{\"action\":\"continue_game\"}",
       2, line(2) + "holds continue_game, which reads the files of this computer"},
      {"saved, then loaded", "replay",
       log + saveAndLeave + "\n{\"action\":\"load_game\",\"number\":2}", 2,
       line(2) + "holds load_game, which reads the files of this computer"},
      {"a line nested 30,000 deep", "replay", log + deepAction + nested(30000) + "}", 2,
       line(1) + "is damaged: it nests deeper than 8 levels"},
      {"a line nested 100,000 deep", "replay", log + deepAction + nested(100000) + "}", 2,
       line(1) + "is damaged: it is over 65536 bytes"},
      {"a line of 300 kB", "replay", log + std::string(300 << 10, '['), 2,
       line(1) + "has a line over 256 kB"},
      {"JSON nested 100,000 deep", "build", nested(100000), 2,
       "their.log: nests deeper than 32 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string input = c.input + "\n";
    Spill("their.log", Bytes(input.begin(), input.end()));
    EXPECT_EQ(RunTool(c.args + " their.log -o their.sav"), c.code);
    const Bytes said = Slurp("out.txt");
    const std::string out(said.begin(), said.end());
    EXPECT_EQ(std::filesystem::exists("their.sav"), c.code == 0);
    EXPECT_NE(out.find(c.said), std::string::npos) << out;
    EXPECT_EQ(ChangedSince(kept, {"their.log", "their.sav", "out.txt"}),
              std::vector<std::string>{});
    std::filesystem::remove("their.sav");
  }
}

}  // namespace
}  // namespace pastura::files
