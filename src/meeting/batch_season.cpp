#include "meeting/batch_season.h"

#include <algorithm>

#include "game/invariants.h"
#include "game/random.h"
#include "game/state.h"
#include "meeting/betting.h"
#include "meeting/heat_cycle.h"
#include "meeting/info_pages.h"
#include "meeting/new_game.h"
#include "race/race_model.h"

namespace pastura {

namespace {
// Amounts a player might type: nothing, a negative stake, beyond the limits, no number.
constexpr const char* kFixedAmounts[6] = {"0", "-50", "", "", "200000", "abc"};
}  // namespace

void DefaultHumanTurn() {
  const int entries = Uniform(0, 3);
  for (int e = 0; e < entries; ++e) {
    const auto kind = static_cast<BetKind>(Uniform(1, 3));
    const int lane = Uniform(0, 11);
    const int second = Uniform(0, 11);
    const std::int32_t money = game.players[game.currentPlayer].money;
    const int choice = Uniform(0, 5);
    const std::string amount = choice == 2   ? std::to_string(std::max(money / 3, 0))
                               : choice == 3 ? std::to_string(money).append(".5")
                                             : std::string(kFixedAmounts[choice]);
    PlaceBet(kind, std::to_string(lane), std::to_string(second), amount);
  }
  if (Uniform(0, 4) == 0) BuyTip();
}

namespace {
std::string Which(const char* what, int number) {
  return std::string(what).append(std::to_string(number));
}
}  // namespace

namespace {

class SeasonRun {
 public:
  explicit SeasonRun(SeasonResult& result) : result_(result) {}
  // Checks after a step; false once something is broken.
  bool Check(const char* step, bool raceFinished = false) {
    ++result_.steps;
    const std::string v = CheckInvariants(raceFinished);
    if (!v.empty() && result_.violation.empty()) result_.violation = std::string(step) + ": " + v;
    return result_.violation.empty();
  }

 private:
  SeasonResult& result_;
};

NewGameForm FormFor(const SeasonShape& shape) {
  NewGameForm form = DefaultNewGameForm(shape.randomCow);
  for (int i = 0; i < 10; ++i) {
    PlayerSlot& slot = form.playerSlots[static_cast<std::size_t>(i)];
    slot.name = Which("Player", i + 1);
    slot.choice = i >= shape.players ? SlotChoice::None
                  : i < shape.humans ? SlotChoice::Human
                                     : SlotChoice::Computer;
  }
  form.heatsItem = std::to_string(shape.heats);
  return form;
}

}  // namespace

SeasonResult PlaySeason(const SeasonShape& shape, const HumanTurnScript& humanTurn,
                        const BetweenHeats& betweenHeats) {
  SeasonResult result;
  SeasonRun run(result);
  if (!Accept(FormFor(shape))) {
    result.violation = "Accept refused the season";
    return result;
  }
  if (!run.Check("new game")) return result;
  for (;;) {
    EnterMenuPage();
    StartHeat();
    if (!run.Check("start heat")) return result;
    DrawDoubleUpHeat();
    Page page = Page::BetPage;
    while (page == Page::BetPage) {
      humanTurn();
      if (!run.Check("human bets")) return result;
      page = PassTurn();
      if (!run.Check("pass turn")) return result;
    }
    EnterConditionsPage();
    StartRace();
    RunRaceToEnd();
    if (!run.Check("race", true)) return result;
    EnterResultsPage();
    if (!run.Check("results", true)) return result;
    ++result.heatsPlayed;
    const LeaveResultsData left = LeaveResults();
    if (!run.Check("leave results", true)) return result;
    if (left.next == Page::End) break;
    // The side pages change nothing; they must read any state safely.
    for (int p = 1; p <= game.playerCount; ++p) PlayerViewOf(p);
    TopTenGrid();
    LastHeatGrid();
    if (betweenHeats) {
      const std::string v = betweenHeats();
      if (!v.empty()) {
        result.violation = "between heats: " + v;
        return result;
      }
      if (!run.Check("between heats")) return result;
    }
  }
  EnterEndPage();
  LeaveEndPage();
  run.Check("end of game", true);
  return result;
}

}  // namespace pastura
