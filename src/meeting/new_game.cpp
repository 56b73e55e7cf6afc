#include "meeting/new_game.h"

#include <algorithm>

#include "game/cp1252.h"
#include "game/numeric.h"
#include "game/random.h"
#include "game/services.h"
#include "game/state.h"
#include "meeting/game_session.h"

namespace pastura {

const std::array<const char*, 5> kHeatItems = {"50 (Full season)", "30", "20", "10", "5"};

NewGameForm DefaultNewGameForm(bool randomCow) {
  static constexpr const char* kNames[10] = {"",     "Rorid",  "Duzadaza", "Roza",   "Rezedova",
                                             "Viro", "Rudodi", "Rizu",     "Ruvuza", "Viveri"};
  NewGameForm form;
  for (int i = 0; i < 10; ++i) {
    form.playerSlots[i] = {i == 0 ? SlotChoice::Human : SlotChoice::Computer, kNames[i]};
  }
  form.randomCow = randomCow;
  form.heatsItem = kHeatItems[0];
  return form;
}

namespace {

void FillPlayer(int index, const std::string& boxText, bool computer) {
  TPlayerRecord& p = game.players[index];
  p.name.set(CapitaliseFirst(FirstLine(boxText)));
  p.winBetsWon = 0;
  p.placeBetsWon = 0;
  p.oneTwoBetsWon = 0;
  p.reserved0 = 0;
  p.reserved16 = 0;
  p.money = kStartMoney;
  p.number = static_cast<std::uint8_t>(index);
  p.isComputer = computer ? 1 : 0;
  p.cowCount = 0;
  if (!computer && p.name.str() == "XQJ WINS") p.money = kRichStartMoney;
}

// A game set up after another in the same run must not carry the earlier
// players' records, stakes or standings: seats beyond the new player count
// would otherwise show in the results and be written into the autosave,
// which the game's log, replayed from a fresh state, would not give.
void ClearPlayers() {
  game.players = {};
  game.winBetCow = {};
  game.winBetAmount = {};
  game.placeBetCow = {};
  game.placeBetAmount = {};
  game.oneTwoFirstCow = {};
  game.oneTwoSecondCow = {};
  game.oneTwoAmount = {};
  game.standings = {};
  game.fortunes = {};
}

}  // namespace

bool Accept(const NewGameForm& form) {
  game.gameLoaded = false;
  ClearPlayers();
  // The number in the item's first two characters; the list offers 5..50.
  game.heatCount = static_cast<std::uint8_t>(
      std::clamp(ReadLeadingInt(form.heatsItem.substr(0, 2)), 1, kHeatsMax));
  int filled = 0;
  for (const PlayerSlot& slot : form.playerSlots) {
    if (slot.choice == SlotChoice::Human) FillPlayer(++filled, slot.name, false);
  }
  const int humans = filled;
  for (const PlayerSlot& slot : form.playerSlots) {
    if (slot.choice == SlotChoice::Computer) FillPlayer(++filled, slot.name, true);
  }
  game.playerCount = filled;
  if (humans == 0) {
    ShowMessage("Atleast one player has to be human.");
    return false;
  }
  for (int p = 1; p <= filled; ++p) {
    if (game.players[p].name.length == 0) {
      ShowMessage("One or more names are empty.");
      return false;
    }
    // Names reach every screen of a game across machines, as chat does.
    if (HasControlCharacter(game.players[p].name.str())) {
      ShowMessage("A name holds a character that cannot be shown.");
      return false;
    }
  }
  SetupNewGame(form.randomCow);
  return true;
}

void SetupNewGame(bool randomCow) {
  Reseed();
  const int n = std::clamp(game.playerCount, 0, kPlayers);
  for (int p = 1; p <= n; ++p) game.players[p].rankByHeat.fill(0);
  for (int cow = 1; cow <= kCows; ++cow) {
    game.market[cow].value = game.registry[cow].skill * kValuePerSkill;
    game.market[cow].owner = 0;
  }
  game.startedWithCow = false;
  if (randomCow && n > 0) {
    game.startedWithCow = true;
    Reseed();
    for (int p = 1; p <= n; ++p) {
      int cow = 0;
      do {
        cow = Uniform(1, kCows);
      } while (game.market[cow].owner != 0);
      AddCowToStable(p, cow);
    }
  }
  game.autorunMode = false;
  game.doubleUpHeat = false;
  game.lastHeatKnown = false;
  game.currentHeat = 0;
  BeginGame();
}

}  // namespace pastura
