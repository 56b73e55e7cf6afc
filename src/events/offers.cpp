#include "events/offers.h"

#include "events/event_state.h"
#include "game/random.h"
#include "game/state.h"

namespace pastura {

namespace {

struct KindLook {
  const char* picture;
  const char* wave;
};

constexpr KindLook kLooks[] = {
    {"pimp", "pimp"},     {"mobster", "mobster"}, {"doctor", "doctor"},   {"coder", "coder"},
    {"farmer", "farmer"}, {"polen", "polsk1"},    {"revisor", "revisor"}, {"kidnap", "kidnap"},
    {"hulk", "hulk"},     {"cowbell", "cowbell"}, {"steal", "steal"},
};

bool Holds(int kind) {
  const TPlayerRecord& p = game.players[game.currentPlayer];
  const std::int32_t money = p.money;
  const int cows = p.cowCount;
  switch (kind) {
    case kPimp:
      return money > 400000;
    case kMobster:
      return game.eventAmount < money && money < 1500000;
    case kDoctor:
      return game.eventAmount < money && cows > 0;
    case kCoder:
      return AnyCowWithoutOwner() && money < 250000 && cows < kStableLimit;
    case kFarmer:
      return money >= 36000;
    case kCowRoulette:
      return cows > 0 && cows < kStableLimit && AnyCowWithoutOwner();
    case kAccountant:
      return money >= 20000;
    case kKidnapping:
      return cows > 0 && money >= 20000;
    case kTrainer:
      return game.eventAmount < money && cows > 0;
    case kInvestment:
      return money > 0 && money < 7000000;
    case kThief:
      return money >= 7000 && money < 7000000 && game.playerCount > 1;
    default:
      return false;
  }
}

std::string StakeCowName() {
  const TPlayerRecord& p = game.players[game.currentPlayer];
  return game.registry[p.cows[game.eventAmount]].name.str();
}

std::vector<std::string> Lines(int kind) {
  const std::string amount = std::to_string(game.eventAmount);
  switch (kind) {
    case kPimp:
      return {"A sleezy pimp type guy tells you:",
              "\"I know you've been cheating with your taxes and I have proof, but " + amount +
                  " will make me forget all about it.\""};
    case kMobster:
      return {"Don Divezede the local mobster tells you:",
              "\"I have a special offer for you my son, we can fix up one of the cows with a very "
              "bad stomach this race, it will cost you " +
                  amount + " are you interested?\""};
    case kDoctor:
      return {"Doctor S. Duvovez, A german scientist tells you:",
              "\"I have developed a new wonder medicine for cows which make them faster and is "
              "fully legal,",
              "I will sell it to you for " + amount + "\"."};
    case kCoder:
      return {
          "You get the chance to bribe the programmer of this game, to get a little extra "
          "something."};
    case kFarmer:
      return {
          "A farmer offers his help to abuse the new government rules for cow stables. For "
          "this he wants 11000."};
    case kCowRoulette:
      return {
          "A man in a worn out suit offers you to join a game of Polish cow-roulette. He wants "
          "you to bring your cow, " +
          StakeCowName()};
    case kAccountant:
      return {
          "Your accountant says he has found a new way to avoid paying full tax. Do you want "
          "to try this?"};
    case kKidnapping:
      return {"Two wierdos has kidnapped your cow " + StakeCowName() + " and want ransom for 15000",
              ""};
    case kTrainer:
      return {
          "Gromwald offers to train your cows with his own new unique cow training program. It "
          "will cost you: " +
          amount};
    case kInvestment:
      return {
          "A salesman offers you to invest in a new promising company, which is developing "
          "state of the art cowbells."};
    case kThief:
      return {
          "A thief offers you to \"borrow\" some money from one of the other players for 7000, "
          "interested?"};
    default:
      return {};
  }
}

std::vector<std::string> Choices(int kind) {
  switch (kind) {
    case kPimp:
      return {"Pay the little sleezy punk", "Ignore him", "Send your stable boys to kick his ass"};
    case kMobster:
      return {"Yes I'm interested", "No, but thanks for the offer", "Report him to the police"};
    case kDoctor:
      return {"Buy it", "Don't buy"};
    case kCoder:
      return {"Do it!", "No I'm a wuss"};
    case kFarmer:
      return {"Take his offer", "Ignore his offer"};
    case kCowRoulette:
      return {"Join", "No way!"};
    case kAccountant:
      return {"Yes", "No"};
    case kKidnapping:
      return {"Pay them", "Report them"};
    case kTrainer:
      return {"Do it!", "Not interested"};
    case kInvestment:
      return {"Lets invest!", "Not interested"};
    case kThief:
      return {"Yes!", "No!"};
    default:
      return {};
  }
}

int OddAmount() {
  return 2 * Uniform(0, 49999) + 1;
}

}  // namespace

std::string OfferPictureId(int kind) {
  return kLooks[kind - 1].picture;
}
std::string OfferWave(int kind) {
  return kLooks[kind - 1].wave;
}

EventOffer DescribeOffer(int kind) {
  EventOffer offer;
  offer.kind = kind;
  offer.page = kind <= kMobster ? 2 : 1;
  offer.picture = EventPicture(OfferPictureId(kind));
  offer.wave = OfferWave(kind);
  offer.label = PlayerLabel();
  offer.lines = Lines(kind);
  offer.choices = Choices(kind);
  return offer;
}

std::optional<EventOffer> DrawOffer() {
  const int k = Uniform(1, 36);
  int chosen = 0;
  // Every amount is drawn, in this order, whichever kind comes up; once an
  // offer is chosen its amount is kept, so the later draws cannot change the
  // price the player is shown and pays.
  const auto step = [&](int amount, int first, int last) {
    if (chosen != 0) return;
    game.eventAmount = amount;
    if (k >= first && k <= last && Holds(k)) chosen = k;
    if (chosen == kCowRoulette || chosen == kKidnapping)
      game.eventAmount = Uniform(1, game.players[game.currentPlayer].cowCount);
  };
  step(Uniform(100000, 159999), kPimp, kPimp);
  step(Uniform(10001, 40000), kMobster, kMobster);
  step(OddAmount(), kDoctor, kKidnapping);
  step(OddAmount(), kTrainer, kThief);
  if (chosen == 0) return std::nullopt;
  game.eventKind = static_cast<std::uint8_t>(chosen);
  return DescribeOffer(chosen);
}

}  // namespace pastura
