#include "events/offers.h"

#include "events/event_state.h"
#include "events/offer_table.h"
#include "game/random.h"
#include "game/state.h"

namespace pastura {

namespace {

int DrawPrice(OfferPrice price) {
  switch (price) {
    case OfferPrice::Pimp:
      return Uniform(100000, 159999);
    case OfferPrice::Mobster:
      return Uniform(10001, 40000);
    case OfferPrice::Odd1:
    case OfferPrice::Odd2:
      break;
  }
  return 2 * Uniform(0, 49999) + 1;
}

}  // namespace

std::string OfferPictureId(int kind) {
  const OfferRow* row = FindOfferRow(kind);
  return row ? std::string(row->picture) : std::string();
}
std::string OfferWave(int kind) {
  const OfferRow* row = FindOfferRow(kind);
  return row ? std::string(row->wave) : std::string();
}

EventOffer DescribeOffer(int kind) {
  EventOffer offer;
  offer.kind = kind;
  offer.picture = EventPicture(OfferPictureId(kind));
  offer.wave = OfferWave(kind);
  offer.label = PlayerLabel();
  if (const OfferRow* row = FindOfferRow(kind)) {
    offer.lines = row->lines();
    for (std::string_view choice : row->choices)
      if (!choice.empty()) offer.choices.emplace_back(choice);
  }
  offer.page = offer.choices.size() == 3 ? 2 : 1;
  return offer;
}

std::optional<EventOffer> DrawOffer() {
  const int k = Uniform(1, 36);
  const OfferRow* drawn = FindOfferRow(k);
  const OfferRow* chosen = nullptr;
  // Every price is drawn, in this order, whichever kind comes up; once an
  // offer is chosen its amount is kept, so the later draws cannot change the
  // price the player is shown and pays.
  for (OfferPrice price :
       {OfferPrice::Pimp, OfferPrice::Mobster, OfferPrice::Odd1, OfferPrice::Odd2}) {
    const int amount = DrawPrice(price);
    if (chosen) continue;
    game.eventAmount = amount;
    if (drawn && drawn->price == price && drawn->holds()) {
      chosen = drawn;
      if (chosen->stakesCow)
        game.eventAmount = Uniform(1, game.players[game.currentPlayer].cowCount);
    }
  }
  if (!chosen) return std::nullopt;
  game.eventKind = static_cast<std::uint8_t>(chosen->kind);
  return DescribeOffer(chosen->kind);
}

}  // namespace pastura
