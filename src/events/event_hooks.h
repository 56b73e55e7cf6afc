// The heat cycle's event offers and news, shown through a presenter (the
// event window in the program, a recorder in tests).
#pragma once

#include "events/news.h"
#include "events/offers.h"
#include "meeting/heat_cycle.h"

namespace pastura {

class EventPresenter {
 public:
  virtual ~EventPresenter() = default;
  // Shows the offer modally; the answers run while it is open. Returns once
  // the result has been confirmed.
  virtual void PresentOffer(const EventOffer& offer) = 0;
  // Shows one news item modally; returns on its OK.
  virtual void PresentNews(const NewsItem& item) = 0;
};

// Offers, news and the computer players' market of the heat cycle.
class EventHooks : public HeatCycleHooks {
 public:
  explicit EventHooks(EventPresenter& presenter) : presenter_(presenter) {}
  void OfferEvent() override;
  void RunNews() override;
  std::vector<std::string> RunComputerMarket() override;

 private:
  EventPresenter& presenter_;
};

}  // namespace pastura
