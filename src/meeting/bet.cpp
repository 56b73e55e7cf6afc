#include "meeting/bet.h"

#include <algorithm>

#include "game/numeric.h"
#include "game/random.h"
#include "game/services.h"
#include "meeting/results.h"

namespace pastura {

namespace {

constexpr const char* kNoMoney = "You don't have that kinda money";

// "nr. 4  looks sick": a lane and a condition, as the tip and the own-cow click say it.
std::string LaneConditionText(int lane, int code) {
  std::string text = "nr. ";
  text += std::to_string(lane);
  text += "  ";
  text += ConditionText(code);
  return text;
}

TPlayerRecord& Current() {
  return game.players[game.currentPlayer];
}

bool LaneNumber(int n) {
  return n >= 1 && n <= kLanes;
}

// Books a stake when the player can pay it and it is within the limit;
// otherwise shows the refusals and leaves a stake of 0. What is booked is
// what is taken: a typed fraction is rounded, and the bet is paid on the
// money that left the player's purse (a stake that rounds to 0 is no stake).
bool StakeAccepted(double stake, int limit) {
  return stake <= Current().money && stake >= 0 && stake < limit + 1;
}

bool BookStake(double stake, int limit, const char* limitText, double& amount) {
  TPlayerRecord& p = Current();
  if (StakeAccepted(stake, limit)) {
    const std::int32_t taken = RoundMoney(stake);
    p.money -= taken;
    amount = taken;
    return true;
  }
  if (stake > p.money) ShowMessage(kNoMoney);
  if (stake > limit) ShowMessage(limitText);
  amount = 0;
  return false;
}

}  // namespace

std::string BetKindLabel(BetKind kind) {
  switch (kind) {
    case BetKind::Place:
      return "place:";
    case BetKind::Win:
      return "Win:";
    case BetKind::OneTwo:
      return "1, 2:";
  }
  return {};
}

std::string MoneyLabel() {
  return std::string("Money: ").append(std::to_string(Current().money));
}

std::string WhoLabel() {
  return (Current().name.str() + ", enter your bets").substr(0, 33);
}

bool PlaceBet(BetKind kind, const std::string& cowField, const std::string& secondCowField,
              const std::string& amountField) {
  const int kindIndex = static_cast<int>(kind);
  if (!meeting.betButtonShown[kindIndex]) return false;
  const int p = game.currentPlayer;
  const int n = ReadLeadingInt(cowField);
  bool booked = false;
  switch (kind) {
    case BetKind::Place:
      game.placeBetCow[p] = n;
      if (LaneNumber(n)) {
        game.placeBetCow[p] = game.lineup[n];
        booked = BookStake(ReadLeadingReal(amountField), kPlaceBetLimit,
                           "Maximum bet on place is 150000", game.placeBetAmount[p]);
      }
      break;
    case BetKind::Win:
      game.winBetCow[p] = n;
      if (LaneNumber(n)) {
        game.winBetCow[p] = game.lineup[n];
        booked = BookStake(ReadLeadingReal(amountField), kWinBetLimit,
                           "Maximum bet on win is 150000", game.winBetAmount[p]);
      }
      break;
    case BetKind::OneTwo:
      game.oneTwoFirstCow[p] = n;
      if (LaneNumber(n)) {
        game.oneTwoFirstCow[p] = game.lineup[n];
        const int m = ReadLeadingInt(secondCowField);
        game.oneTwoSecondCow[p] = m;
        if (LaneNumber(m) && m != n) {
          game.oneTwoSecondCow[p] = game.lineup[m];
          booked = BookStake(ReadLeadingReal(amountField), kOneTwoBetLimit,
                             "Maximum bet on 1,2 is 50000 ", game.oneTwoAmount[p]);
        }
      }
      break;
  }
  if (!LaneNumber(n)) ShowMessage("Incorrect cow number, must be 1 to 10.");
  if (booked) meeting.betButtonShown[kindIndex] = false;
  return booked;
}

std::optional<std::int32_t> PreviewPayout(BetKind kind, const std::string& cowField,
                                          const std::string& secondCowField,
                                          const std::string& amountField) {
  if (!meeting.betButtonShown[static_cast<int>(kind)]) return std::nullopt;
  const int n = ReadLeadingInt(cowField);
  if (!LaneNumber(n)) return std::nullopt;
  PayRatio ratio;
  int limit = 0;
  switch (kind) {
    case BetKind::Place:
      ratio = PlaceRatio(game.laneOdds[n]);
      limit = kPlaceBetLimit;
      break;
    case BetKind::Win:
      ratio = WinRatio(game.laneOdds[n]);
      limit = kWinBetLimit;
      break;
    case BetKind::OneTwo: {
      const int m = ReadLeadingInt(secondCowField);
      if (!LaneNumber(m) || m == n) return std::nullopt;
      ratio = OneTwoRatio(game.laneOdds[n], game.laneOdds[m]);
      limit = kOneTwoBetLimit;
      break;
    }
  }
  const double stake = ReadLeadingReal(amountField);
  if (!StakeAccepted(stake, limit)) return std::nullopt;
  // Paid on what the booking takes from the purse, as the settlement pays.
  const std::int32_t taken = RoundMoney(stake);
  if (taken <= 0) return std::nullopt;
  return Pays(taken, ratio);
}

void BuyTip() {
  TPlayerRecord& p = Current();
  if (p.money < kTipPrice || meeting.tipBought) return;
  p.money -= kTipPrice;
  for (int draw = 1; draw <= 25; ++draw) {
    const int lane = Uniform(1, kLanes);
    const int code = game.laneCondition[lane];
    if (code >= 7 || code <= 3) {
      meeting.tipBought = true;
      ShowMessage(LaneConditionText(lane, code));
      return;
    }
  }
  meeting.tipBought = true;
  ShowMessage("here is your tip, you wasted your money hahahaha  ");
}

void OwnCowClick(int lane, const std::string& ownerCell) {
  if (!LaneNumber(lane)) return;
  if (ReadLeadingInt(ownerCell) != game.currentPlayer) return;
  ShowMessage(LaneConditionText(lane, game.laneCondition[lane]));
}

std::array<int, kLanes> AssessRunners(int player) {
  // Every computer player weighs the runners each heat: one look-up of the
  // per-thread game state, not one per field.
  const GameState& g = game;
  std::array<int, kLanes> ranking{};
  std::array<int, kLanes> score{};
  int tellingLane = 0;
  for (int draw = 1; draw <= 20; ++draw) {
    tellingLane = Uniform(1, kLanes);
    const int code = g.laneCondition[tellingLane];
    if (code != 5 && code != 6) break;
  }
  for (int lane = 1; lane <= kLanes; ++lane) {
    const int cow = g.lineup[lane];
    const bool valid = Table<TCowRecord, kCows>::valid(cow);
    ranking[lane - 1] = cow;
    int s = valid ? g.registry[cow].skill : 0;
    if (lane == tellingLane || (valid && g.market[cow].owner == player)) {
      switch (g.laneCondition[lane]) {
        case 1:
          s += 4;
          break;
        case 2:
          s += 2;
          break;
        case 7:
          s -= 1;
          break;
        case 8:
          s -= 2;
          break;
        case 9:
          s -= 3;
          break;
        default:
          break;
      }
    }
    score[lane - 1] = s;
  }
  for (int len = kLanes; len >= 2; --len) {
    for (int i = 0; i + 1 < len; ++i) {
      if (score[i + 1] > score[i]) {
        std::swap(score[i], score[i + 1]);
        std::swap(ranking[i], ranking[i + 1]);
      }
    }
  }
  return ranking;
}

std::int32_t StakeFromPercent(std::int32_t money, int percent, std::int32_t cap) {
  std::int64_t s = RoundMoney(money * static_cast<double>(percent) / 100.0);
  if (s > cap) s = cap;
  if (std::int64_t{money} - s < 1000) s = money;
  // A player in debt has nothing to stake; a negative stake would pay the
  // player for betting and charge a winning bet.
  return static_cast<std::int32_t>(std::max<std::int64_t>(s, 0));
}

namespace {

// Draws the share of the player's money for one bet and takes it from the money.
double TakeStake(TPlayerRecord& p, int lo, int hi, std::int32_t cap) {
  const std::int32_t s = StakeFromPercent(p.money, Uniform(lo, hi), cap);
  p.money -= s;
  return s;
}

void ComputerWinBet(int player, const std::array<int, kLanes>& rank, int lo, int hi) {
  TPlayerRecord& p = game.players[player];
  const double s = TakeStake(p, lo, hi, kWinBetLimit);
  const int h = Uniform(1, 11);
  game.winBetCow[player] = h <= 6 ? rank[0] : h <= 9 ? rank[1] : rank[2];
  game.winBetAmount[player] = s;
}

void ComputerOneTwoBet(int player, const std::array<int, kLanes>& rank, int lo, int hi) {
  TPlayerRecord& p = game.players[player];
  const double s = TakeStake(p, lo, hi, kOneTwoBetLimit);
  const int h = Uniform(1, 11);
  const int first = h <= 5 ? 0 : h <= 8 ? 1 : h <= 10 ? 0 : 1;
  const int second = h <= 5 ? 1 : h <= 8 ? 0 : 2;
  game.oneTwoFirstCow[player] = rank[first];
  game.oneTwoSecondCow[player] = rank[second];
  game.oneTwoAmount[player] = s;
}

}  // namespace

void PlaceComputerBets(int player) {
  TPlayerRecord& p = game.players[player];
  const std::array<int, kLanes> rank = AssessRunners(player);
  const int pct1 = Uniform(16, 70);
  const int d = Uniform(1, 10);
  if (d <= 7) {
    const int f = Uniform(1, 11);
    const int cow = f <= 5 ? rank[0] : f <= 8 ? rank[1] : f <= 10 ? rank[2] : rank[3];
    const std::int32_t s1 = StakeFromPercent(p.money, pct1, kPlaceBetLimit);
    game.placeBetCow[player] = cow;
    game.placeBetAmount[player] = s1;
    p.money -= s1;
    const int g = Uniform(1, 11);
    if (g == 8 || g == 9 || g == 11) ComputerWinBet(player, rank, 10, 44);
    if (g == 10 || g == 11) ComputerOneTwoBet(player, rank, 10, 29);
  } else if (d <= 9) {
    ComputerWinBet(player, rank, 11, 50);
  } else {
    ComputerOneTwoBet(player, rank, 11, 30);
  }
}

std::string BetSummary(int cow, double stake) {
  if (cow <= 0) return {};
  std::string text = "(";
  text += std::to_string(LaneOfCow(cow));
  text += ") ";
  text += std::to_string(RoundMoney(stake));
  return text;
}

std::string OneTwoSummary(int firstCow, int secondCow, double stake) {
  if (firstCow <= 0) return {};
  std::string text = "(";
  text += std::to_string(LaneOfCow(firstCow));
  text += ",";
  text += std::to_string(LaneOfCow(secondCow));
  text += ") ";
  text += std::to_string(RoundMoney(stake));
  return text;
}

}  // namespace pastura
