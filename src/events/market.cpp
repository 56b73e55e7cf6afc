#include "events/market.h"

#include <algorithm>

#include "game/random.h"
#include "game/services.h"
#include "game/state.h"

namespace pastura {

namespace {

constexpr int kNameCut = 19;
constexpr std::int32_t kForcedSaleMoney = 6000;  // at or below: a computer must sell
constexpr std::int32_t kChanceSaleMoney = 10000;
constexpr std::int32_t kChanceSaleBelow = 20000;
constexpr std::int32_t kPurchaseMoney = 80000;
constexpr int kSearchDraws = 19;

bool ValidCow(int cow) {
  return Table<TCowMarketRecord, kCows>::valid(cow);
}
bool ValidPlayer(int player) {
  return player >= 1 && player <= std::min<int>(game.playerCount, kPlayers);
}

// The entry 1..cowCount of the player's list holding the cheapest cow; ties
// keep the earlier entry. 0 when the list holds no cow.
int CheapestEntry(const TPlayerRecord& p) {
  int best = 0;
  for (int k = 1; k <= std::min<int>(p.cowCount, kStableListSize); ++k) {
    const int cow = p.cows[k];
    if (!ValidCow(cow)) continue;  // a damaged entry is never offered for sale
    if (best == 0 || game.market[cow].value < game.market[p.cows[best]].value) best = k;
  }
  return best;
}

// A free cow of exactly `value`, looked for by up to 19 draws; 0 when none.
int DrawFreeCowOfValue(std::int32_t value) {
  for (int i = 0; i < kSearchDraws; ++i) {
    const int cow = Uniform(1, kCows);
    if (game.market[cow].value == value && game.market[cow].owner == 0) return cow;
  }
  return 0;
}

class MarketNews {
 public:
  void Sold(int player, int cow) { Add(player, " sold the cow, ", cow); }
  void Bought(int player, int cow) { Add(player, " bought the cow, ", cow); }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  void Add(int player, const char* verb, int cow) {
    if (lines_.empty()) lines_.emplace_back("- COW MARKET NEWS -");
    lines_.push_back(game.players[player].name.str() + verb + game.registry[cow].name.str());
  }
  std::vector<std::string> lines_;
};

// Sells entry k of the computer player's list to the bank, without fee.
void ComputerSale(int player, int entry, MarketNews& news) {
  TPlayerRecord& p = game.players[player];
  const int cow = p.cows[entry];
  p.money += game.market[cow].value;
  RemoveCowFromStable(player, entry);
  news.Sold(player, cow);
}

void ComputerTrades(int player, MarketNews& news) {
  TPlayerRecord& p = game.players[player];
  if (p.cowCount > 0 && p.money <= kForcedSaleMoney) {
    if (const int k = CheapestEntry(p)) ComputerSale(player, k, news);
  }
  if (p.cowCount > 0 && p.money > kChanceSaleMoney) {
    const int r = Uniform(1, 10);
    const int k = CheapestEntry(p);
    if (k != 0 && game.market[p.cows[k]].value < kChanceSaleBelow && r >= 9) {
      ComputerSale(player, k, news);
    }
  }
  // The chance draw is made only when the stable has room and the money is there.
  if (p.cowCount < kStableLimit && p.money > kPurchaseMoney && Uniform(1, 10) >= 8) {
    int cow = 0;
    for (std::int32_t value : {30000, 25000, 20000}) {
      cow = DrawFreeCowOfValue(value);
      if (cow != 0) break;
    }
    if (cow != 0) {
      AddCowToStable(player, cow);
      p.money -= game.market[cow].value;
      news.Bought(player, cow);
    }
  }
}

}  // namespace

int FindCowByName(const std::string& name) {
  const std::string wanted = name.substr(0, kNameCut);
  for (int c = 1; c <= kCows; ++c) {
    if (game.registry[c].name.str() == wanted) return c;
  }
  return 0;
}

GridText MarketGrid() {
  std::vector<int> view(kCows);
  for (int c = 1; c <= kCows; ++c) view[static_cast<std::size_t>(c - 1)] = c;
  // Stable: cows of equal names stay in registry order.
  std::stable_sort(view.begin(), view.end(), [](int a, int b) {
    return game.registry[a].name.str() < game.registry[b].name.str();
  });
  GridText grid;
  grid.rows.push_back({"Owner", "Cow", "Races", "1st", "2nd", "3rd", "10th", "Price"});
  for (int c : view) {
    const TCowRecord& cow = game.registry[c];
    const TCowMarketRecord& m = game.market[c];
    grid.rows.push_back({PlayerName(m.owner), cow.name.str(), std::to_string(cow.races),
                         std::to_string(cow.firsts), std::to_string(cow.seconds),
                         std::to_string(cow.thirds), std::to_string(cow.lasts),
                         std::to_string(m.value)});
  }
  return grid;
}

std::vector<std::string> MarketPlayerList() {
  std::vector<std::string> items;
  for (int p = 1; ValidPlayer(p); ++p) {
    if (game.players[p].isComputer != 0) break;
    items.push_back(std::to_string(p) + ". " + game.players[p].name.str());
  }
  return items;
}

std::string MarketPlayerLabel(int player) {
  return "Player: " + (ValidPlayer(player) ? game.players[player].name.str() : std::string());
}

std::string MarketMoneyLabel(int player) {
  return "Money: " + (ValidPlayer(player) ? std::to_string(game.players[player].money) : "");
}

bool BuyCow(int player, const std::string& cowName) {
  if (!ValidPlayer(player)) return false;
  TPlayerRecord& p = game.players[player];
  if (p.cowCount == kStableLimit) {
    ShowMessage("your cow stable is full!!");
    return false;
  }
  if (p.cowCount > kStableLimit) return false;
  const int cow = FindCowByName(cowName);
  if (cow == 0) return false;  // no row chosen: nothing to buy
  if (game.market[cow].owner != 0) {
    ShowMessage("This cow is already owned by someone else");
    return false;
  }
  if (p.money < game.market[cow].value) {
    ShowMessage("You do not have the money for it");
    return false;
  }
  AddCowToStable(player, cow);
  p.money -= game.market[cow].value;
  return true;
}

bool SellCow(int player, const std::string& cowName) {
  if (!ValidPlayer(player)) return false;
  TPlayerRecord& p = game.players[player];
  const int cow = FindCowByName(cowName);
  // Every owned entry counts (events may fill a stable beyond the ten the
  // market allows), and only those: the tail of the list holds no cow.
  int entry = 0;
  for (int k = 1; k <= std::min<int>(p.cowCount, kStableListSize); ++k) {
    if (cow != 0 && p.cows[k] == cow) {
      entry = k;
      break;
    }
  }
  if (entry == 0) {
    ShowMessage("You don't own that cow!");
    return false;
  }
  p.money += game.market[cow].value - kSaleFee;
  RemoveCowFromStable(player, entry);
  return true;
}

std::vector<std::string> RunComputerMarket() {
  Reseed();
  MarketNews news;
  for (int p = 1; ValidPlayer(p); ++p) {
    if (game.players[p].isComputer != 0) ComputerTrades(p, news);
  }
  return news.Take();
}

}  // namespace pastura
