#include "events/event_state.h"

#include "game/state.h"

namespace pastura {

std::string PlayerLabel() {
  const TPlayerRecord& p = game.players[game.currentPlayer];
  return "Player: " + p.name.str() + "   Money: " + std::to_string(p.money);
}

std::string EventPicture(const std::string& id) {
  return "data/" + id + ".jpg";
}

}  // namespace pastura
