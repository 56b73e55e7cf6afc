// The client's side of a meeting across machines without a socket: what it
// asks for after every hello (its seats again, with their tokens), and how a
// gap in the host's actions makes it take the whole game again.
#include "net/table_follower.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "game/table_seats.h"

namespace pastura {
namespace {

const std::string kTokenA(32, 'a');
const std::string kTokenB(32, 'b');

Message Joined(int seat, const std::string& token) {
  Message m;
  m.type = MessageType::Join;
  m.room = "MEADOW";
  m.seat = seat;
  m.token = token;
  return m;
}

TEST(TableFollower, AfterEveryHelloItAsksForItsSeatsAgainWithTheirNewestTokens) {
  PlayAtOneTable();
  Seats().network = true;
  TableFollower follower;
  follower.AskToJoin("MEADOW", {2, 4}, "Ruth", "hay");
  struct Case {
    const char* when;
    std::vector<Message> taken;
    std::vector<std::pair<int, std::string>> asks;  // seat, token ("" none)
  };
  const Case cases[] = {
      {"nothing held yet", {}, {{2, ""}, {4, ""}}},
      {"seat 2 taken", {Joined(2, kTokenA)}, {{2, kTokenA}, {4, ""}}},
      // A seat taken again comes with a new token: the old one opens nothing.
      {"seat 2 taken again", {Joined(2, kTokenB)}, {{2, kTokenB}, {4, ""}}},
      {"both held", {Joined(4, kTokenA)}, {{2, kTokenB}, {4, kTokenA}}},
  };
  for (const Case& c : cases) {
    for (const Message& m : c.taken) follower.Take(m);
    Message hello;
    hello.type = MessageType::Hello;
    hello.version = kProtocolVersion;
    const FollowStep step = follower.Take(hello);
    ASSERT_EQ(step.replies.size(), c.asks.size()) << c.when;
    for (std::size_t i = 0; i < c.asks.size(); ++i) {
      const Message& ask = step.replies[i];
      EXPECT_EQ(ask.type, MessageType::Join) << c.when;
      EXPECT_EQ(ask.room, "MEADOW") << c.when;
      EXPECT_EQ(ask.seat, c.asks[i].first) << c.when;
      EXPECT_EQ(ask.token, c.asks[i].second) << c.when;
      EXPECT_EQ(ask.password, "hay") << c.when;
    }
  }
  EXPECT_TRUE(PlaysHere(2));
  EXPECT_TRUE(PlaysHere(4));
  EXPECT_FALSE(PlaysHere(1));
  EXPECT_FALSE(PlaysHere(0)) << "the table is the host's";
  PlayAtOneTable();
}

TEST(TableFollower, AWatcherAsksToWatchAndAnActionOutOfStepAsksForTheWholeGame) {
  PlayAtOneTable();
  TableFollower follower;
  follower.AskToWatch("MEADOW", "");
  const std::vector<Message> asks = follower.Asks();
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0].type, MessageType::Spectate);

  ResetGameState();
  const std::int32_t money = game.players[1].money;
  // An action before any log, and one that skips a number: neither is
  // applied, and each asks for the whole game again.
  for (int seq : {1, 3}) {
    Message applied;
    applied.type = MessageType::Applied;
    applied.seq = seq;
    applied.action = Act(ActionKind::BuyTip, 1);
    const FollowStep step = follower.Take(applied);
    EXPECT_FALSE(step.applied) << seq;
    ASSERT_EQ(step.replies.size(), 1u) << seq;
    EXPECT_EQ(step.replies[0].type, MessageType::Resync) << seq;
  }
  EXPECT_EQ(game.players[1].money, money);
}

}  // namespace
}  // namespace pastura
