#include "meeting/help_texts.h"

#include "meeting/bet.h"

namespace pastura {

std::string BetKindTip(BetKind kind) {
  switch (kind) {
    case BetKind::Place:
      return "Place: your cow must finish first, second or third. It pays the stake times "
             "70% of the odds, or 1.1 times the stake when the odds are 1.5 or less. At most "
             "150000.";
    case BetKind::Win:
      return "Win: your cow must win. It pays the stake times the odds. At most 150000.";
    case BetKind::OneTwo:
      return "1, 2: the first cow you name must win and the second must come second. It pays "
             "the stake times twice the sum of both odds. At most 50000.";
  }
  return {};
}

std::string BookedBetText(BetKind kind) {
  if (meeting.betButtonShown[static_cast<int>(kind)]) return {};
  const int p = game.currentPlayer;
  if (!Table<TPlayerRecord, kPlayers>::valid(p)) return {};
  switch (kind) {
    case BetKind::Place:
      return BetSummary(game.placeBetCow[p], game.placeBetAmount[p]);
    case BetKind::Win:
      return BetSummary(game.winBetCow[p], game.winBetAmount[p]);
    case BetKind::OneTwo:
      return OneTwoSummary(game.oneTwoFirstCow[p], game.oneTwoSecondCow[p], game.oneTwoAmount[p]);
  }
  return {};
}

}  // namespace pastura
