#include "game/table_seats.h"

namespace pastura {

namespace {
thread_local TableSeats seats;
}  // namespace

TableSeats& Seats() {
  return seats;
}

void PlayAtOneTable() {
  seats = TableSeats{};
}

bool PlaysHere(int seat) {
  if (!seats.network) return true;
  if (seat == 0) return seats.table;
  return seats.here.contains(seat);
}

void HearChat(int seat, const std::string& text) {
  seats.chat.push_back({seat, text});
  while (seats.chat.size() > kChatLinesKept) seats.chat.pop_front();
}

void HearSeatChange(int seat, TableSeats::ChatLine::Kind kind) {
  seats.chat.push_back({seat, std::string(), kind});
  while (seats.chat.size() > kChatLinesKept) seats.chat.pop_front();
}

bool SeatAway(int seat) {
  return seats.network && seat >= 1 && seat <= 10 &&
         seats.presence[static_cast<std::size_t>(seat)] == SeatPresence::Away;
}

}  // namespace pastura
