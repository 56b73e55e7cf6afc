// What a server keeps per remote address so that no single address can
// guess without end or fill the server: failed joins with a wait that
// doubles, and a budget of events (rooms created) within a window. Both
// forget an address that has been quiet for a while and hold at most a
// bounded number of addresses, so a stream of new addresses cannot grow
// them without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace pastura {

// Failed joins of one address: the first `freeMisses` cost nothing; each
// one after shuts the address out for a wait that doubles from `firstWaitMs`
// up to `longestWaitMs`. An hour without a miss forgets them.
class JoinBackoff {
 public:
  struct Limits {
    int freeMisses = 5;
    std::int64_t firstWaitMs = 1000;
    std::int64_t longestWaitMs = 10 * 60 * 1000;
    std::int64_t forgetMs = 60 * 60 * 1000;
    std::size_t mostAddresses = 65536;
  };
  JoinBackoff() = default;
  explicit JoinBackoff(Limits limits) : limits_(limits) {}

  // How long the address must still wait before it may try; 0: it may.
  std::int64_t Wait(const std::string& address, std::int64_t nowMs) const;
  // A join from the address failed.
  void Missed(const std::string& address, std::int64_t nowMs);

 private:
  struct Entry {
    int misses = 0;
    std::int64_t lastMs = 0;
    std::int64_t untilMs = 0;
  };
  void Forget(std::int64_t nowMs);

  Limits limits_;
  std::map<std::string, Entry> entries_;
};

// At most `most` events of one address within any `windowMs`.
class AddressBudget {
 public:
  AddressBudget(int most, std::int64_t windowMs, std::size_t mostAddresses = 65536)
      : most_(most), windowMs_(windowMs), mostAddresses_(mostAddresses) {}
  // True, and the event counted, when the address has budget left at `nowMs`.
  bool Take(const std::string& address, std::int64_t nowMs);

 private:
  int most_;
  std::int64_t windowMs_;
  std::size_t mostAddresses_;
  std::map<std::string, std::deque<std::int64_t>> events_;
};

}  // namespace pastura
