// The budgets a server keeps per remote address.
#include "net/address_budget.h"

#include <gtest/gtest.h>

#include <string>

namespace pastura {
namespace {

// Five misses are free; then each shuts the address out for twice as long,
// up to the longest wait; other addresses are untouched, and an hour
// without a miss forgets them.
TEST(JoinBackoff, EachMissPastTheFreeOnesDoublesTheWait) {
  JoinBackoff backoff({.freeMisses = 5,
                       .firstWaitMs = 1000,
                       .longestWaitMs = 8000,
                       .forgetMs = 3600000,
                       .mostAddresses = 100});
  const struct {
    std::int64_t atMs;
    std::int64_t wait;  // after the miss at `atMs`
  } misses[] = {
      {0, 0},       {10, 0},      {20, 0},      {30, 0},       {40, 0},       {50, 1000},
      {1050, 2000}, {3050, 4000}, {7050, 8000}, {15050, 8000}, {23050, 8000}, {23050 + 3600000, 0},
  };
  for (const auto& m : misses) {
    backoff.Missed("127.0.0.2", m.atMs);
    EXPECT_EQ(backoff.Wait("127.0.0.2", m.atMs), m.wait) << m.atMs;
    EXPECT_EQ(backoff.Wait("127.0.0.3", m.atMs), 0) << m.atMs;
  }
}

// A stream of new addresses cannot grow the list past its bound; the
// address quiet the longest is forgotten first.
TEST(JoinBackoff, HoldsAtMostItsAddresses) {
  JoinBackoff backoff({.freeMisses = 0,
                       .firstWaitMs = 1000000,
                       .longestWaitMs = 1000000,
                       .forgetMs = 3600000,
                       .mostAddresses = 3});
  for (int i = 0; i < 5; ++i) backoff.Missed("a" + std::to_string(i), i);
  EXPECT_EQ(backoff.Wait("a0", 10), 0);
  EXPECT_EQ(backoff.Wait("a1", 10), 0);
  EXPECT_GT(backoff.Wait("a2", 10), 0);
  EXPECT_GT(backoff.Wait("a4", 10), 0);
}

TEST(AddressBudget, AtMostSoManyWithinTheWindow) {
  AddressBudget budget(2, 1000, 3);
  const struct {
    std::string address;
    std::int64_t atMs;
    bool taken;
  } events[] = {
      {"a", 0, true},    {"a", 10, true},    {"a", 20, false},   {"b", 20, true},
      {"a", 999, false}, {"a", 1000, true},  {"a", 1001, false}, {"a", 1010, true},
      {"c", 1010, true}, {"d", 1010, false},  // three addresses busy: a fourth waits
      {"d", 2100, true},
  };
  for (const auto& e : events)
    EXPECT_EQ(budget.Take(e.address, e.atMs), e.taken) << e.address << " at " << e.atMs;
}

}  // namespace
}  // namespace pastura
