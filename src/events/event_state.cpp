#include "events/event_state.h"

#include "game/state.h"

namespace pastura {

thread_local std::uint8_t eventKind = 0;
thread_local std::int32_t eventAmount = 0;
thread_local std::vector<int> thiefRows;

std::string PlayerLabel() {
  const TPlayerRecord& p = game.players[game.currentPlayer];
  return "Player: " + p.name.str() + "   Money: " + std::to_string(p.money);
}

std::string EventPicture(const std::string& id) {
  return "data/" + id + ".jpg";
}

}  // namespace pastura
