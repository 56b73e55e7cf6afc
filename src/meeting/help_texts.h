// What the bet kinds and the grid headers mean, as the tooltips say it. The
// wording follows the settlement and the market rules (payouts, limits, the
// fee the bank keeps of a sale), so a player can learn them in the game.
#pragma once

#include <string>

#include "meeting/meeting_state.h"

namespace pastura {

// The tooltip of a bet kind button ("Place", "Win", "1, 2").
std::string BetKindTip(BetKind kind);

// The bet of `kind` that currentPlayer has booked this turn, as "(4) 1000" or
// "(4,7) 500"; empty while the kind is still open.
std::string BookedBetText(BetKind kind);

}  // namespace pastura
