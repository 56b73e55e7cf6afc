#include "events/answers.h"

#include <cctype>
#include <cstdio>

#include "events/event_state.h"
#include "events/offers.h"
#include "game/numeric.h"
#include "game/random.h"
#include "game/services.h"
#include "game/state.h"

namespace pastura {

thread_local OfferInPlay offerInPlay;

namespace {

TPlayerRecord& Me() {
  return game.players[game.currentPlayer];
}
std::string Num(std::int64_t v) {
  return std::to_string(v);
}

// Each cow of the player's list, in list order.
template <typename Fn>
void ForEachCow(Fn fn) {
  for (int i = 1; i <= Me().cowCount; ++i) fn(static_cast<int>(Me().cows[i]));
}
void RaiseAllBelowSix() {
  ForEachCow([](int c) {
    if (game.registry[c].skill < 6) RaiseSkill(c, 1);
  });
}
void LowerAllAboveOne() {
  ForEachCow([](int c) {
    if (game.registry[c].skill > 1) LowerSkill(c, 1);
  });
}

// A free cow by repeated draws; the offers that use it are only made while
// one exists. Returns 0 when there is none, rather than drawing forever.
int DrawFreeCow() {
  if (!AnyCowWithoutOwner()) return 0;
  for (;;) {
    const int c = Uniform(1, kCows);
    if (game.market[c].owner == 0) return c;
  }
}

std::string CowName(int cow) {
  return game.registry[cow].name.str();
}

EventAnswer Begin() {
  EventAnswer a;
  a.picture = EventPicture(OfferPictureId(game.eventKind));
  return a;
}
EventAnswer& Finish(EventAnswer& a) {
  a.label = PlayerLabel();
  return a;
}

void Pimp(int choice, EventAnswer& a) {
  const std::string amount = Num(game.eventAmount);
  if (choice == 1) {
    Me().money -= game.eventAmount;
    a.lines = {"You pay the sleezy pimp " + amount +
               ". He smiles at you and says \"I'll be seeing you around\"."};
  } else if (choice == 2) {
    if (Uniform(1, 2) == 1) {
      a.lines = {
          "You ignore the sleezy pimp and nothing happens, a good thing you didn't pay "
          "that lowlife punk\"."};
    } else {
      Me().money -= 250000;
      a.lines = {
          "You ignore the sleezy pimp and an hour later you get a nasty visit from the tax "
          "office, which costs you 250000\"."};
    }
  } else if (Uniform(1, 2) == 1) {
    Me().money -= 300000;
    a.lines = {
        "Unfortunatly the pimp had some backup, so your stable boys got beat up. It will "
        "cost you 50000 in medical help and a tax bill at 250000."};
  } else {
    const int n = Uniform(5000, 74999);
    Me().money += n;
    a.lines = {"You stable boys return home after teaching that no good punk some manners.",
               "They scared him stright and looted " + Num(n) + " from him."};
  }
}

void Mobster(int choice, EventAnswer& a) {
  if (choice == 1) {
    a.step = AnswerStep::ChooseCow;
    a.prompt = "Choose cow";
    for (int lane = 1; lane <= kLanes; ++lane) {
      char odds[32];
      std::snprintf(odds, sizeof odds, "%.1f", game.laneOdds[lane]);
      const int cow = game.lineup[lane];
      a.rows.rows.push_back(
          {Table<TCowRecord, kCows>::valid(cow) ? CowName(cow) : std::string(), odds});
    }
  } else if (choice == 2) {
    a.lines = {"\"Not many dare to turn down my offers\"."};
  } else if (Uniform(0, 1) == 0) {
    Me().money += 30000;
    a.lines = {"You get a reward of 30000."};
  } else if (Me().cowCount == 0) {
    const std::int32_t n = RoundMoney(Me().money * 0.2);
    Me().money -= n;
    a.lines = {"Don is still free and you have to pay him " + Num(n) +
               " to prevent him from hurting you."};
  } else {
    ForEachCow([](int c) { LowerSkill(c, 1); });
    a.lines = {Me().cowCount == 1
                   ? "Bad news, your cow have been beaten up and Don is still free."
                   : "Bad news, your cows have been beaten up and Don is still free."};
  }
}

void Doctor(int choice, EventAnswer& a) {
  if (choice != 1) {
    a.lines = {"The doctor takes a zip of the medicine and",
               "says \"You don't know what your missing *hic* \"."};
    return;
  }
  Me().money -= game.eventAmount;
  const int r = Uniform(1, 3);
  if (r == 1) {
    RaiseAllBelowSix();
    a.lines = {"Whoa! the new wonder medicine seem to have improved all of you cows!."};
  } else if (r == 2) {
    LowerAllAboveOne();
    a.lines = {"Arrgh! the new wonder medicine seem to have made all of you cows worse!."};
  } else {
    a.lines = {"Hmm! the wonder midicine doesn't seem have an effect."};
  }
}

void Coder(int choice, EventAnswer& a) {
  if (choice != 1) {
    a.lines = {"Good choice else he'll never get anything ", "finished."};
    return;
  }
  int r = Uniform(1, 5);
  if (r == 1 && Me().cowCount == 0) r = 2;
  int freeCow = 0;
  if (r == 5) {
    freeCow = DrawFreeCow();
    if (freeCow == 0 || Me().cowCount >= kStableLimit) r = 2;
  }
  switch (r) {
    case 1: {
      const int i = Uniform(1, Me().cowCount);
      Me().money += 50000;
      a.lines = {"He gives you 50000 and takes your cow " + CowName(Me().cows[i]) + "."};
      RemoveCowFromStable(game.currentPlayer, i);
      break;
    }
    case 2:
      a.lines = {"He's too lazy."};
      break;
    case 3:
      Me().money = DivMoney(Me().money, 2);
      a.lines = {"He gets angry at the suggestion and take half you money! OUCH"};
      break;
    case 4:
      Me().money += 40000;
      a.lines = {"He gives you 40000."};
      break;
    default:
      AddCowToStable(game.currentPlayer, freeCow);
      a.lines = {"He gives you the cow, " + CowName(freeCow) + "."};
  }
}

void Farmer(int choice, EventAnswer& a) {
  if (choice != 1) {
    a.lines = {"You conclude that the farmer's credibility", "is probably none existing."};
    return;
  }
  const int r = Uniform(1, 6);
  if (r <= 2) {
    const int gain = 40000 + 10000 * Uniform(0, 3);
    Me().money += gain - 11000;
    a.lines = {"That money was well spend, you earn " + Num(gain) + "."};
  } else if (r <= 4) {
    Me().money -= 36000;
    a.lines = {"Oops, apparently the authorities wasn't sleeping today, you get fined 25000."};
  } else if (r == 5) {
    Me().money -= 11000;
    a.lines = {"Now that was a waste of money."};
  } else {
    a.lines = {"The farmer chickened out before he even got the money."};
  }
}

void CowRoulette(int choice, EventAnswer& a) {
  if (choice != 1) {
    a.lines = {"\"What a shame\" the man says."};
    return;
  }
  if (Uniform(1, 2) == 1) {
    const int c = DrawFreeCow();
    a.waves.push_back(Uniform(1, 2) == 1 ? "muh1" : "muh2");
    if (c != 0 && Me().cowCount < kStableLimit) AddCowToStable(game.currentPlayer, c);
    a.lines = {"You win the cow, " + (c != 0 ? CowName(c) : std::string()) + "!"};
  } else {
    a.waves.push_back("polsk2");
    const std::string cow = CowName(Me().cows[game.eventAmount]);
    RemoveCowFromStable(game.currentPlayer, game.eventAmount);
    a.lines = {"You lose your cow, " + cow + "!"};
  }
}

void Accountant(int choice, EventAnswer& a) {
  if (choice != 1) {
    a.lines = {"\"You decline his offer and leave his office."};
    return;
  }
  const int r = Uniform(1, 3);
  const std::int32_t t = DivMoney(Me().money, 4);
  if (r == 1) {
    a.lines = {"You don't earn or lose anything!"};
  } else if (r == 2) {
    Me().money -= t;
    a.lines = {"Whoops! it seems the tax trick wasn't a good idea... you have to pay " + Num(t) +
               " to the government in penalty tax!"};
  } else {
    Me().money += t;
    a.lines = {"You \"earn\" " + Num(t)};
  }
}

void Kidnapping(int choice, EventAnswer& a) {
  const int cow = Me().cows[game.eventAmount];
  const std::string name = CowName(cow);
  if (choice == 1) {
    Me().money -= 15000;
    const int r = Uniform(1, 6);
    if (r <= 3) {
      a.lines = {"You get your cow back."};
    } else if (r == 4) {
      LowerSkill(cow, 1);
      a.lines = {"You get your cow back but it seems to be in worse shape now."};
    } else if (r == 5) {
      RaiseSkill(cow, 1);
      a.lines = {"You get your cow back and it seems to be faster now after resting!"};
    } else {
      RemoveCowFromStable(game.currentPlayer, game.eventAmount);
      a.lines = {"You lose both your money and " + name + "!"};
    }
    return;
  }
  const int r = Uniform(1, 5);
  if (r <= 3) {
    RemoveCowFromStable(game.currentPlayer, game.eventAmount);
    a.lines = {"They got away with it and sold your cow at the black market."};
  } else if (r == 4) {
    a.lines = {"They got scared and gave you your cow back."};
  } else {
    Me().money += 5000;
    a.lines = {"The police busted them and you got your cow back and a reward of 5000."};
  }
}

void Trainer(int choice, EventAnswer& a) {
  if (choice != 1) {
    a.lines = {"Oh well."};
    return;
  }
  Me().money -= game.eventAmount;
  const int r = Uniform(1, 4);
  if (r == 1) {
    RaiseAllBelowSix();
    a.lines = {"The training program was a success!"};
  } else if (r == 2) {
    LowerAllAboveOne();
    a.lines = {"Disaster! his training program really sucked and made things worse."};
  } else if (r == 3) {
    a.lines = {"The training program doesn't seem to improve anything."};
  } else {
    ForEachCow([](int c) {
      if (game.registry[c].skill < 6 && Uniform(0, 1) == 0) RaiseSkill(c, 1);
    });
    a.lines = {"The training program seems to have helped."};
  }
}

void Investment(int choice, EventAnswer& a) {
  if (choice == 1) {
    a.step = AnswerStep::EnterAmount;
    a.prompt = "How much money do you want to invest??";
  } else {
    a.lines = {"As he leaves your office you swear you hear someone imitate a chicken sound."};
  }
}

void Thief(int choice, EventAnswer& a) {
  if (choice != 1) {
    a.lines = {"\"Ok no problem, nice office you got here.\""};
    return;
  }
  a.step = AnswerStep::ChoosePlayer;
  a.prompt = "Choose player";
  game.thiefRows.clear();
  for (int p = 1; p <= game.playerCount; ++p) {
    if (p == game.currentPlayer) continue;
    game.thiefRows.push_back(p);
    a.rows.rows.push_back({game.players[p].name.str(), Num(game.players[p].money)});
  }
}

}  // namespace

EventAnswer AnswerOffer(int choice) {
  EventAnswer a = Begin();
  switch (game.eventKind) {
    case kPimp:
      Pimp(choice, a);
      break;
    case kMobster:
      Mobster(choice, a);
      break;
    case kDoctor:
      Doctor(choice, a);
      break;
    case kCoder:
      Coder(choice, a);
      break;
    case kFarmer:
      Farmer(choice, a);
      break;
    case kCowRoulette:
      CowRoulette(choice, a);
      break;
    case kAccountant:
      Accountant(choice, a);
      break;
    case kKidnapping:
      Kidnapping(choice, a);
      break;
    case kTrainer:
      Trainer(choice, a);
      break;
    case kInvestment:
      Investment(choice, a);
      break;
    case kThief:
      Thief(choice, a);
      break;
    default:
      break;
  }
  return Finish(a);
}

std::optional<EventAnswer> AnswerCowChoice(int row) {
  if (row < 0 || row >= kLanes) return std::nullopt;
  const int lane = row + 1;
  EventAnswer a = Begin();
  Me().money -= game.eventAmount;
  if (Uniform(1, 3) <= 2) {
    if (game.laneCondition[lane] < 7) game.laneCondition[lane] += 2;
    a.lines = {"\"Everything went smooth\"."};
  } else {
    a.lines = {"\"The attempt failed\"."};
  }
  return Finish(a);
}

std::optional<EventAnswer> AnswerPlayerChoice(int row) {
  if (row < 0 || row >= static_cast<int>(game.thiefRows.size())) return std::nullopt;
  TPlayerRecord& victim = game.players[game.thiefRows[row]];
  EventAnswer a = Begin();
  const int r = Uniform(1, 3);
  if (r == 3) {
    const std::int32_t s = RoundMoney(victim.money * 0.2);
    a.lines = {"You stole " + Num(s) + " from " + victim.name.str() + "."};
    victim.money -= s;
    Me().money += s - 7000;
    return Finish(a);
  }
  Me().money -= 7000;
  const std::int32_t fine = r == 1 ? RoundMoney(Me().money * 0.2) : 0;
  if (fine <= 0) {
    a.lines = {"You never hear anything from the thief."};
  } else {
    a.lines = {victim.name.str() + " caught your thief and you have to pay a fine of " + Num(fine) +
               "."};
    Me().money -= fine;
  }
  return Finish(a);
}

std::int64_t ReadInvestmentAmount(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  constexpr std::int64_t kCap = std::int64_t{1} << 40;  // far above any money
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int digit = -1;
    if (std::isdigit(c))
      digit = c - '0';
    else if (hex && std::isxdigit(c))
      digit = std::tolower(c) - 'a' + 10;
    if (digit < 0) break;
    value = std::min(value * (hex ? 16 : 10) + digit, kCap);
  }
  return negative && i == text.size() ? -value : value;
}

std::optional<EventAnswer> AnswerInvestment(const std::string& text) {
  const std::int64_t amount = ReadInvestmentAmount(text);
  if (amount < 1 || amount > Me().money) {
    ShowMessage("What kind of investment is that!");
    return std::nullopt;
  }
  game.eventAmount = static_cast<std::int32_t>(amount);
  EventAnswer a = Begin();
  const int r = Uniform(1, 6);
  std::int32_t back = game.eventAmount;
  if (r <= 2) {
    a.lines = {"The investment didn't pay off anything."};
  } else if (r == 3) {
    back = RoundMoney(game.eventAmount * 0.8);
    a.lines = {"The investment wasn't that good, you end up with " + Num(back) + "."};
  } else if (r == 4) {
    back = 0;
    a.lines = {"The company was declared bankrupt, you lost your investment!"};
  } else if (r == 5) {
    back = RoundMoney(game.eventAmount * 1.3);
    a.lines = {"The investment earned you a little extra, you end up with " + Num(back) + "."};
  } else {
    back = game.eventAmount * 3;
    a.lines = {"The investment was a major success!!, you end up with " + Num(back) + "."};
  }
  Me().money += back - game.eventAmount;
  return Finish(a);
}

}  // namespace pastura
