#include "meeting/new_game.h"

#include <gtest/gtest.h>

#include "meeting_fixture.h"

namespace pastura {
namespace {

NewGameForm Form(std::initializer_list<std::pair<SlotChoice, const char*>> slots) {
  NewGameForm form = DefaultNewGameForm(false);
  std::size_t i = 0;
  for (PlayerSlot& slot : form.playerSlots) slot = {SlotChoice::None, ""};
  for (const auto& [choice, name] : slots) form.playerSlots[i++] = {choice, name};
  return form;
}

TEST(NewGamePage, Defaults) {
  const NewGameForm form = DefaultNewGameForm(true);
  EXPECT_EQ(form.playerSlots[0].choice, SlotChoice::Human);
  EXPECT_EQ(form.playerSlots[0].name, "");
  EXPECT_EQ(form.playerSlots[1].name, "Rorid");
  EXPECT_EQ(form.playerSlots[9].name, "Viveri");
  EXPECT_EQ(form.playerSlots[9].choice, SlotChoice::Computer);
  EXPECT_EQ(form.heatsItem, "50 (Full season)");
  EXPECT_TRUE(form.randomCow);
}

TEST(Accept, RefusalsInTheirOrder) {
  const auto H = SlotChoice::Human;
  const auto C = SlotChoice::Computer;
  struct Case {
    const char* what;
    NewGameForm form;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"nobody", Form({}), {"Atleast one player has to be human."}},
      {"computers only, one without a name",
       Form({{C, "Rorid"}, {C, ""}}),
       {"Atleast one player has to be human."}},
      {"a human without a name", Form({{H, ""}, {C, "Rorid"}}), {"One or more names are empty."}},
      {"a computer without a name", Form({{H, "Ann"}, {C, ""}}), {"One or more names are empty."}},
      {"only the second line has text", Form({{H, "\nAnn"}}), {"One or more names are empty."}},
      {"an escape in a name",
       Form({{H, "Ann\x1b[31m"}, {C, "Rorid"}}),
       {"A name holds a character that cannot be shown."}},
      {"a tab in a computer's name",
       Form({{H, "Ann"}, {C, "Ro\trid"}}),
       {"A name holds a character that cannot be shown."}},
      {"a C1 control the code page keeps",
       Form({{H, "Ann\x9d"}}),
       {"A name holds a character that cannot be shown."}},
  };
  for (const Case& c : cases) {
    testing::Heat heat;
    game.currentHeat = 7;
    EXPECT_FALSE(Accept(c.form)) << c.what;
    EXPECT_EQ(heat.dialogs->messages, c.messages) << c.what;
    EXPECT_EQ(game.currentHeat, 7) << c.what << ": no game was set up";
  }
}

TEST(Accept, HumansFirstNamesMoneyAndHeats) {
  testing::Heat heat;
  const auto H = SlotChoice::Human;
  const auto C = SlotChoice::Computer;
  NewGameForm form = Form({{C, "rorid"},
                           {H, "XQJ WINS"},
                           {C, "XQJ WINS"},
                           {SlotChoice::None, "Nobody"},
                           {H, "xqj wins"},
                           {H, "a very long name indeed\nsecond"}});
  form.heatsItem = "5";
  game.players[1].cowCount = 3;
  game.market[7].owner = 1;
  game.lastHeatKnown = true;
  game.gameLoaded = true;
  game.players[2].rankByHeat[4] = 9;
  heat.random->Push(0);
  EXPECT_TRUE(Accept(form));
  EXPECT_EQ(game.heatCount, 5);
  EXPECT_EQ(game.playerCount, 5);
  const std::vector<std::tuple<std::string, std::int32_t, int>> expected = {
      {"XQJ WINS", 500000, 0},
      {"Xqj wins", 25000, 0},
      {"A very long name", 25000, 0},
      {"Rorid", 25000, 1},
      {"XQJ WINS", 25000, 1}};
  for (int p = 1; p <= 5; ++p) {
    const auto& [name, money, computer] = expected[static_cast<std::size_t>(p - 1)];
    EXPECT_EQ(game.players[p].name.str(), name) << p;
    EXPECT_EQ(game.players[p].money, money) << p;
    EXPECT_EQ(game.players[p].isComputer, computer) << p;
    EXPECT_EQ(game.players[p].number, p);
    EXPECT_EQ(game.players[p].cowCount, 0);
  }
  EXPECT_EQ(game.market[7].owner, 0);
  EXPECT_EQ(game.market[7].value, 5000);
  EXPECT_EQ(game.players[2].rankByHeat[4], 0);
  EXPECT_FALSE(game.lastHeatKnown);
  EXPECT_FALSE(game.gameLoaded);
  EXPECT_FALSE(game.startedWithCow);
  EXPECT_EQ(heat.random->reseeds(), 1);
  EXPECT_EQ(heat.random->remaining(), 1u) << "no free cows: no draw";
}

TEST(SetupNewGame, FreeCowsGoToCowsWithoutOwner) {
  testing::Heat heat;
  testing::SetUpPlayers(10, 1, 25000);
  // Players 1..10 draw in order; a drawn cow that already has an owner is drawn again.
  heat.random->PushAll(std::vector<int>{5, 5, 60, 1, 5, 60, 2, 3, 4, 6, 7, 8, 9});
  SetupNewGame(true);
  EXPECT_TRUE(game.startedWithCow);
  EXPECT_EQ(heat.random->reseeds(), 2);
  EXPECT_EQ(heat.random->remaining(), 0u);
  const std::vector<int> cows = {5, 60, 1, 2, 3, 4, 6, 7, 8, 9};
  for (int p = 1; p <= 10; ++p) {
    EXPECT_EQ(game.players[p].cowCount, 1) << p;
    EXPECT_EQ(game.players[p].cows[1], cows[static_cast<std::size_t>(p - 1)]) << p;
    EXPECT_EQ(game.market[cows[static_cast<std::size_t>(p - 1)]].owner, p) << p;
  }
}

}  // namespace
}  // namespace pastura
