#include "events/event_hooks.h"

#include "events/market.h"
#include "game/services.h"

namespace pastura {

void EventHooks::OfferEvent() {
  const auto offer = DrawOffer();
  if (!offer) return;
  PlayWave(offer->wave);
  presenter_.PresentOffer(*offer);
}

void EventHooks::RunNews() {
  RunNewsItems([this](const NewsItem& item) {
    PlayWave(item.wave);
    presenter_.PresentNews(item);
  });
}

std::vector<std::string> EventHooks::RunComputerMarket() {
  return pastura::RunComputerMarket();
}

}  // namespace pastura
