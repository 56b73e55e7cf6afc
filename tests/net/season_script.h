// The season the network tests play: what each seat does, decided from
// what a client is sent, and the same season played at one table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "events/answers.h"
#include "game/record_codec.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/state.h"
#include "meeting/batch_season.h"
#include "meeting/game_log.h"
#include "meeting/game_session.h"
#include "meeting/meeting_engine.h"
#include "meeting/meeting_state.h"
#include "net/protocol.h"
#include "support/recorders.h"

namespace pastura::testing {

inline constexpr int kHeats = 5;
inline constexpr const char* kCode = "PASTUR";

// Five players, the first four human.
inline Action SeasonStart() {
  Action a = Act(ActionKind::NewGame);
  a.flag = true;
  for (int i = 0; i < 10; ++i) {
    a.names.push_back("Player" + std::to_string(i + 1));
    a.choices.push_back(i >= 5 ? '-' : i < 4 ? 'H' : 'C');
  }
  a.text = std::to_string(kHeats);
  return a;
}

inline MeetingOptions Lively() {
  MeetingOptions options;  // event offers, news and the market
  options.shown = false;
  return options;
}

// What the players do, decided from what a client can see: the stage, whose
// turn, the heats run, the offer's step, and the game's slot bytes.
inline std::vector<Action> BetsOf(int seat, int heat) {
  std::vector<Action> bets;
  Action bet = Act(ActionKind::PlaceBet, seat);
  bet.number = (heat + seat) % 3 + 1;
  bet.text = std::to_string((heat * 3 + seat) % 8 + 1);
  bet.text2 = std::to_string((heat + seat + 1) % 8 + 1);
  bet.text3 = std::to_string(100 + 50 * seat);
  bets.push_back(bet);
  if (heat == 1) {  // a stake beyond the player's money: the rule's message
    bet.text3 = "900000";
    bets.push_back(bet);
  }
  if ((heat + seat) % 4 == 0) bets.push_back(Act(ActionKind::BuyTip, seat));
  return bets;
}

inline Action OfferStep(const std::string& step, int seat, int tries) {
  if (step == "offer") {
    Action a = Act(ActionKind::AnswerOffer, seat);
    a.number = 1;
    return a;
  }
  if (step == "result") return Act(ActionKind::CloseOffer, seat);
  Action a = Act(step == "cow"      ? ActionKind::ChooseCow
                 : step == "player" ? ActionKind::ChoosePlayer
                                    : ActionKind::Invest,
                 seat);
  a.number = tries;
  a.text = "1";
  return a;
}

// Between heats seat 1 sells the cow it bought a heat before and buys
// another, and seat 2 buys one (a trade the rules refuse is their message,
// and changes nothing). Both seats sit at the table's client.
inline std::vector<Action> TradesOf(const Bytes& slot, int heat) {
  const std::optional<TSaveGameRecord> record = ParseSlotRecord(slot, 1);
  std::vector<Action> trades;
  if (!record) return trades;
  auto trade = [&](ActionKind kind, int seat, int cow) {
    Action a = Act(kind, seat);
    a.text = record->cows[cow % 8 + 1].name.str();
    trades.push_back(a);
  };
  trade(ActionKind::SellCow, 1, heat - 1);
  trade(ActionKind::BuyCow, 1, heat);
  trade(ActionKind::BuyCow, 2, heat + 4);
  return trades;
}

inline std::string OfferStepNow() {
  return offerInPlay.answer ? AnswerStepName(offerInPlay.answer->step) : "offer";
}

struct LocalSeason {
  Bytes slot;
  Bytes registry;
  int offers = 0;
  int trades = 0;  // trades the market made (no message came back)
};

// The same season at one table.
inline LocalSeason PlayLocally(std::uint32_t seed) {
  testing::World world;
  world.UseSeed(seed);
  ResetMeetingState();
  MakeFreshRegistry();
  LocalSeason local;
  int heats = 0;
  int tries = 0;
  SeasonShape shape;
  shape.heats = kHeats;
  shape.players = 5;
  shape.humans = 4;
  const SeasonResult result = PlaySeason(
      shape,
      [&] {
        if (meeting.stage == Stage::Offer) {
          const std::string step = OfferStepNow();
          if (step == "offer") {
            tries = 0;
            ++local.offers;
          }
          Apply(OfferStep(step, game.currentPlayer, tries++));
          return;
        }
        for (const Action& a : BetsOf(game.currentPlayer, heats)) Apply(a);
      },
      [&] {
        for (const Action& a : TradesOf(EncodeSaveRecord(CurrentGameRecord(kAutosaveName)), heats))
          if (Apply(a).notices.empty()) ++local.trades;
        return std::string();
      },
      Lively(), [&](const Outcome&) { ++heats; });
  EXPECT_EQ(result.violation, "");
  EXPECT_EQ(result.heatsPlayed, kHeats);
  local.slot = EncodeSaveRecord(CurrentGameRecord(kAutosaveName));
  local.registry = EncodeRegistryFile();
  return local;
}

// A client as a game across the network would be: it knows only what it
// was sent, and sends the actions of its own seats.
struct ScriptedClient {
  int id = 0;
  std::set<int> seats;
  bool table = false;  // drives the table: starts heats, runs races, goes on
  std::map<int, std::string> tokens;
  std::vector<Message> errors, notices, races;
  std::vector<Message> followed;  // the logs and the actions applied, as they came
  std::vector<Message> seatLists;
  Message state;
  bool haveState = false;
  int hashedHeat = 0;
  int tradedHeat = 0;
  std::string turnDone;   // "heat/seat" of the last betting turn sent
  std::string tableDone;  // "stage/heat" of the last table action sent
  int tries = 0;
  int resyncs = 0;
  bool spoilNextHash = false;
  std::map<int, std::uint64_t> sentHashes;  // heat -> the hash sent

  void Take(Message m) {
    switch (m.type) {
      case MessageType::Join:
        seats.insert(m.seat);
        tokens[m.seat] = m.token;
        break;
      case MessageType::State:
      case MessageType::Resync:
        if (m.type == MessageType::Resync) ++resyncs;
        state = std::move(m);
        haveState = true;
        break;
      case MessageType::Error:
        errors.push_back(m);
        break;
      case MessageType::Notice:
        notices.push_back(m);
        break;
      case MessageType::RaceStart:
        races.push_back(m);
        break;
      case MessageType::Log:
      case MessageType::Applied:
        followed.push_back(std::move(m));
        break;
      case MessageType::Seats:
        seatLists.push_back(std::move(m));
        break;
      default:
        break;
    }
  }

  static Message ActionMessage(const Action& a) {
    Message m;
    m.type = MessageType::Action;
    m.action = a;
    return m;
  }

  // What the latest state asks of this client; nothing when it waits.
  std::vector<Message> Moves() {
    std::vector<Message> out;
    if (!haveState) return out;
    const Message& s = state;
    const auto stage = static_cast<Stage>(s.stage);
    if (s.heat > hashedHeat && (stage == Stage::Menu || stage == Stage::End)) {
      hashedHeat = s.heat;
      Message hash;
      hash.type = MessageType::HeatHash;
      hash.heat = s.heat;
      hash.hash = SlotHash(s.slot) ^ (spoilNextHash ? 1 : 0);
      spoilNextHash = false;
      sentHashes[s.heat] = hash.hash;
      out.push_back(hash);
      return out;
    }
    if ((stage == Stage::Betting || stage == Stage::Offer) && seats.contains(s.currentPlayer)) {
      if (stage == Stage::Offer) {
        if (s.step == "offer") tries = 0;
        out.push_back(ActionMessage(OfferStep(s.step, s.currentPlayer, tries++)));
        return out;
      }
      const std::string turn = std::to_string(s.heat) + "/" + std::to_string(s.currentPlayer);
      if (turnDone == turn) return out;
      turnDone = turn;
      for (const Action& a : BetsOf(s.currentPlayer, s.heat)) out.push_back(ActionMessage(a));
      out.push_back(ActionMessage(Act(ActionKind::Done, s.currentPlayer)));
      return out;
    }
    if (!table) return out;
    if (stage == Stage::Menu && s.heat > 0 && tradedHeat < s.heat) {
      tradedHeat = s.heat;
      for (const Action& a : TradesOf(s.slot, s.heat)) out.push_back(ActionMessage(a));
      return out;
    }
    const std::string key = std::to_string(s.stage) + "/" + std::to_string(s.heat);
    if (tableDone == key) return out;
    const ActionKind kind = stage == Stage::Menu         ? ActionKind::StartHeat
                            : stage == Stage::Conditions ? ActionKind::RunRace
                            : stage == Stage::Results    ? ActionKind::Continue
                            : stage == Stage::End        ? ActionKind::EndGame
                                                         : ActionKind::Abandon;
    if (kind == ActionKind::Abandon) return out;
    tableDone = key;
    out.push_back(ActionMessage(Act(kind)));
    return out;
  }
};

// A screen at another computer, following the game from what it was sent:
// each log replayed, then each action applied in turn. It runs on a thread of
// its own, since the game's state is the thread's.
struct Followed {
  std::string error;
  std::map<int, std::uint64_t> heatHashes;  // heats run -> the state hash then
  Bytes slot;                               // the game at the end
  Bytes registry;
  std::vector<Outcome> outcomes;  // of each action applied
};

inline Followed FollowOnOwnThread(const std::vector<Message>& received) {
  Followed f;
  std::thread screen([&] {
    int seq = -1;
    int heats = 0;
    for (const Message& m : received) {
      if (m.type == MessageType::Log) {
        std::istringstream log(m.text);
        const ReplayResult replay = FollowGameLog(log);
        if (!replay.ok) {
          f.error = "the log " + replay.error;
          return;
        }
        seq = m.seq;
        heats = 0;
        for (std::size_t at = m.text.find("\"continue\""); at != std::string::npos;
             at = m.text.find("\"continue\"", at + 1))
          ++heats;
        continue;
      }
      if (seq < 0 || m.seq != seq + 1) {
        f.error = "action " + std::to_string(m.seq) + " came after " + std::to_string(seq);
        return;
      }
      seq = m.seq;
      std::string why;
      f.outcomes.push_back(FollowAction(m.action, why));
      if (!why.empty()) {
        f.error = "action " + std::to_string(m.seq) + ": " + why;
        return;
      }
      if (m.action.kind == ActionKind::Continue) f.heatHashes[++heats] = StateHash();
    }
    f.slot = EncodeSaveRecord(CurrentGameRecord(kAutosaveName));
    f.registry = EncodeRegistryFile();
  });
  screen.join();
  return f;
}

}  // namespace pastura::testing
