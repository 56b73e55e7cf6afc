// The news between heats: one personal item may hit each player in turn,
// then one general item may hit everybody. An item changes the state when
// it is drawn; the caller shows it before the next draw.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pastura {

struct NewsItem {
  std::string picture;  // file in the data directory
  std::string wave;     // of the main wave list
  std::vector<std::string> lines;
};

// Draws k in 1..63 for `player` and carries out the item it names when its
// condition holds.
std::optional<NewsItem> DrawPersonalNews(int player);
// Draws g in 1..24 and carries out the general item it names.
std::optional<NewsItem> DrawGeneralNews();

// The whole news: marks the heat as known, each player's item, the general
// item, then the players' ranks of the heat. `show` gets every item that
// happened, right after it happened, and returns once it has been seen.
void RunNewsItems(const std::function<void(const NewsItem&)>& show);

}  // namespace pastura
