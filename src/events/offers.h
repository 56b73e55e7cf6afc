// Event offers: before a human bets, a character may propose a deal. The
// draw decides whether and which; the window shows what the offer describes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pastura {

enum EventKindId : int {
  kPimp = 1,
  kMobster,
  kDoctor,
  kCoder,
  kFarmer,
  kCowRoulette,
  kAccountant,
  kKidnapping,
  kTrainer,
  kInvestment,
  kThief,
};

struct EventOffer {
  int kind = 0;
  int page = 1;         // 1: two answers, 2: three answers
  std::string picture;  // file in the data directory
  std::string wave;     // of the main wave list
  std::string label;    // the player label
  std::vector<std::string> lines;
  std::vector<std::string> choices;  // button captions, first answer first
};

// Draws an offer for currentPlayer (every draw is made in the game's order,
// whichever kind comes up); sets game.eventKind and game.eventAmount when one is made.
std::optional<EventOffer> DrawOffer();

// The offer of `kind` as it is shown, from game.eventAmount and the state.
EventOffer DescribeOffer(int kind);

// Picture and wave id of a kind (its row of the offer table); empty for a
// number that is no offer.
std::string OfferPictureId(int kind);
std::string OfferWave(int kind);

}  // namespace pastura
