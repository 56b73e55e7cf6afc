// The cow market: players hold cows as stocks, bought from and sold back to
// the bank at the cow's listed value. Human players trade on the buy/sell page;
// computer players trade after every heat but the last, and their trades are
// told as market news.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/grid_text.h"
#include "game/state.h"

namespace pastura {

constexpr std::int32_t kSaleFee = 1000;  // the bank keeps this much of every human sale

// The first cow 1..60 whose name equals `name` cut to its first 19
// characters; 0 when there is none.
int FindCowByName(const std::string& name);

// The grid of the page: the title row "Owner", "Cow", "Races", "1st", "2nd",
// "3rd", "10th", "Price" and one row per cow, sorted by name in byte order
// (cows of equal names keep their registry order).
GridText MarketGrid();

// The human players offered on the page: "p. name" for the players in play
// up to the first computer player.
std::vector<std::string> MarketPlayerList();

// Label22 and Label23 for `player`.
std::string MarketPlayerLabel(int player);
std::string MarketMoneyLabel(int player);

// "Buy" and "Sell" for `player` on the cow named in the selected row. A refusal
// shows its message and changes nothing; true when the trade was made.
bool BuyCow(int player, const std::string& cowName);
bool SellCow(int player, const std::string& cowName);

// The computer players' trading after a heat: a forced sale when money is
// short, a chance sale of a cheap cow, a chance purchase of a dear free cow.
// Returns the market news ("- COW MARKET NEWS -" and one line per trade, in
// player order), or nothing when no computer player traded.
std::vector<std::string> RunComputerMarket();

}  // namespace pastura
