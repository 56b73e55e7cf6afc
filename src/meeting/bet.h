// Bets of a heat: the human players' bet panel, the race tip, the own-cow
// condition, and the computer players' rule. Refusals go through ShowMessage.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "meeting/meeting_state.h"

namespace pastura {

constexpr int kPlaceBetLimit = 150000;
constexpr int kWinBetLimit = 150000;
constexpr int kOneTwoBetLimit = 50000;
constexpr int kTipPrice = 3000;

// The bet panel's kind label: "place:", "Win:", "1, 2:".
std::string BetKindLabel(BetKind kind);
// "Money: " and the current player's money.
std::string MoneyLabel();
// The current player's name + ", enter your bets", at most 33 characters.
std::string WhoLabel();

// "OK" on the bet panel for the current player, with the texts of the cow
// field, the second cow field (one-two only) and the amount field. Shows the
// refusals in their order and books at most one bet. Returns true when the
// kind was booked, so its button is to be hidden; the panel closes either way.
// A kind whose button is already hidden books nothing.
bool PlaceBet(BetKind kind, const std::string& cowField, const std::string& secondCowField,
              const std::string& amountField);

// What the bet typed into the panel for the current player would pay if it
// comes in, by the settlement's own rule: nothing while the entry is
// incomplete or would be refused, or the stake rounds to nothing.
std::optional<std::int32_t> PreviewPayout(BetKind kind, const std::string& cowField,
                                          const std::string& secondCowField,
                                          const std::string& amountField);

// "By a race tip (3000)" for the current player.
void BuyTip();

// A click on lane `lane` of a runner grid whose "Owner" cell reads `ownerCell`:
// the current player's own cow shows its condition.
void OwnCowClick(int lane, const std::string& ownerCell);

// The heat's cows from strongest to weakest as computer player p judges them.
std::array<int, kLanes> AssessRunners(int player);
// A computer player's stake: `percent` of `money` rounded, at most `cap`, and
// all the money when less than 1000 would remain; never below 0.
std::int32_t StakeFromPercent(std::int32_t money, int percent, std::int32_t cap);
// A computer player's bets, placed at once.
void PlaceComputerBets(int player);

// "(4) 1000" for a win or place bet, "(4,7) 500" for a one-two bet; empty when
// there is no bet of that kind.
std::string BetSummary(int cow, double stake);
std::string OneTwoSummary(int firstCow, int secondCow, double stake);

}  // namespace pastura
