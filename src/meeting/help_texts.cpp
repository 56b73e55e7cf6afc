#include "meeting/help_texts.h"

#include <map>

#include "meeting/betting.h"

namespace pastura {

namespace {
const std::string kOdds =
    "Odds turn a stake into a payout: a winning stake of 1000 at odds 4.5 pays 4500.";
}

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

std::string GridHeaderTip(const std::string& header) {
  static const std::map<std::string, std::string> tips = {
      {"Num.", "The lane of the cow in this heat, or its number in the herd"},
      {"Owner", "The number of the player who owns the cow; empty when nobody does"},
      {"Cow", "The cow's name"},
      {"Races", "Races the cow has run"},
      {"1st", "Races the cow has won"},
      {"2nd", "Races the cow finished second"},
      {"3rd", "Races the cow finished third"},
      {"10th", "Races the cow finished last"},
      {"Odds", kOdds},
      {"Condition", "How the cow feels today; only its owner sees it before the bets"},
      {"Player", "The player's name"},
      {"Place", "Place bet: first, second or third pays. " + kOdds},
      {"Win", "Win bet: only a win pays. " + kOdds},
      {"1,2", "One-two bet: the first cow must win and the second come second"},
      {"Won", "What the heat paid the player: winning bets and prizes for owned cows"},
      {"Pos.", "Position"},
      {"Name", "The player's name"},
      {"Fortune", "Cash plus the market value of the player's cows"},
      {"Cash", "The player's money"},
      {"Price",
       "What the cow costs. A player who sells gets its value less the 1000 market "
       "fee the bank keeps"},
  };
  const auto it = tips.find(header);
  if (it != tips.end()) return it->second;
  // The last-results columns "1" (the latest race) to "10".
  if (header == "1") return "Place in the cow's latest race; 0 when it has not run yet";
  if (!header.empty() && header.size() <= 2 &&
      header.find_first_not_of("0123456789") == std::string::npos) {
    return "Place in the cow's race " + header + " races back; 0 when it has run fewer";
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
