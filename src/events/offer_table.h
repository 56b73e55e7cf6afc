// Every event offer as one row: its picture and wave, the price it is weighed
// at, whether it may be made, its lines, its buttons and what its first answer
// does. Adding an offer is adding its kind and its row; the draw, the offer
// window, the answers and the asset test all read this table.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "events/offers.h"

namespace pastura {

struct EventAnswer;

// The amounts the offer draw makes, in the order it makes them. All four are
// drawn whichever kind comes up, so a row names one of them rather than a
// range of its own: a new draw would shift every later one.
enum class OfferPrice {
  Pimp,     // 100000..159999
  Mobster,  // 10001..40000
  Odd1,     // an odd number 1..99999
  Odd2,     // another one
};

struct OfferRow {
  EventKindId kind;
  std::string_view picture;  // data/<picture>.jpg
  std::string_view wave;     // of the main wave list
  OfferPrice price;          // game.eventAmount while holds() is asked
  // Once the offer is made, game.eventAmount becomes a drawn index into the
  // player's stable: the cow the offer is about.
  bool stakesCow;
  // Whether the offer may be made to the current player.
  bool (*holds)();
  // The offer's text, from game.eventAmount and the state.
  std::vector<std::string> (*lines)();
  // Button captions, first answer first; two or three, the rest empty.
  std::array<std::string_view, 3> choices;
  // Button `choice` (1..3): applies its outcome and fills the result or the
  // next step of `answer`.
  void (*answer)(int choice, EventAnswer& answer);
};

// The rows in kind order, the first being kind 1.
std::span<const OfferRow> OfferTable();

// The row of `kind`, or nullptr for a number that is no offer.
const OfferRow* FindOfferRow(int kind);

}  // namespace pastura
