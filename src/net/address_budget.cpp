#include "net/address_budget.h"

#include <algorithm>

namespace pastura {

std::int64_t JoinBackoff::Wait(const std::string& address, std::int64_t nowMs) const {
  const auto it = entries_.find(address);
  if (it == entries_.end()) return 0;
  return std::max<std::int64_t>(0, it->second.untilMs - nowMs);
}

void JoinBackoff::Missed(const std::string& address, std::int64_t nowMs) {
  Forget(nowMs);
  Entry& e = entries_[address];
  if (e.misses > 0 && nowMs - e.lastMs >= limits_.forgetMs) e = Entry{};
  ++e.misses;
  e.lastMs = nowMs;
  const int over = e.misses - limits_.freeMisses;
  if (over <= 0) return;
  std::int64_t wait = limits_.firstWaitMs;
  for (int i = 1; i < over && wait < limits_.longestWaitMs; ++i) wait *= 2;
  e.untilMs = nowMs + std::min(wait, limits_.longestWaitMs);
}

void JoinBackoff::Forget(std::int64_t nowMs) {
  if (entries_.size() < limits_.mostAddresses) return;
  std::erase_if(entries_, [&](const auto& item) {
    return nowMs - item.second.lastMs >= limits_.forgetMs && item.second.untilMs <= nowMs;
  });
  // Still full: the address quiet the longest goes first.
  while (entries_.size() >= limits_.mostAddresses) {
    const auto oldest = std::min_element(
        entries_.begin(), entries_.end(),
        [](const auto& a, const auto& b) { return a.second.lastMs < b.second.lastMs; });
    entries_.erase(oldest);
  }
}

bool AddressBudget::Take(const std::string& address, std::int64_t nowMs) {
  if (events_.size() >= mostAddresses_ && !events_.contains(address)) {
    std::erase_if(events_, [&](const auto& item) {
      return item.second.empty() || item.second.back() <= nowMs - windowMs_;
    });
    if (events_.size() >= mostAddresses_) return false;  // every one of them busy: refuse
  }
  std::deque<std::int64_t>& times = events_[address];
  while (!times.empty() && times.front() <= nowMs - windowMs_) times.pop_front();
  if (static_cast<int>(times.size()) >= most_) return false;
  times.push_back(nowMs);
  return true;
}

}  // namespace pastura
