// Messages from clients, line by line, into a room with three seated
// clients: the first byte of a line picks the client, the rest is its
// message. Whatever comes, every reply must be a message the room can read
// back, a refused message must change nothing, and nobody but its sender
// hears of it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/invariants.h"
#include "game/random.h"
#include "game/registry_file.h"
#include "game/state.h"
#include "invariants.h"
#include "meeting/meeting_state.h"
#include "net/protocol.h"
#include "net/room.h"

namespace {

using namespace pastura;

Action NewGame() {
  Action a = Act(ActionKind::NewGame);
  for (int i = 0; i < 10; ++i) {
    a.names.push_back("P" + std::to_string(i + 1));
    a.choices.push_back(i >= 4 ? '-' : i < 3 ? 'H' : 'C');
  }
  a.text = "5";
  return a;
}

void Say(Room& room, int client, const std::string& text, std::int64_t now) {
  room.Receive(client, text, now);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  if (const std::optional<Message> m = ReadMessage(whole, error)) {
    std::string again;
    PASTURA_REQUIRE(ReadMessage(WriteMessage(*m), again).has_value());
  }

  SetRandomSource(std::make_unique<SeededRandom>(1));
  ResetGameState();
  ResetMeetingState();
  MakeFreshRegistry();
  RoomSetup setup;
  setup.code = "FUZZER";
  setup.password = "pw";
  setup.newGame = NewGame();
  setup.options.offers = true;
  setup.options.shown = false;
  Room room(setup);
  PASTURA_REQUIRE(room.Open().empty());
  std::int64_t now = 0;
  const std::string hello = R"({"type":"hello","version":1})";
  for (int client = 1; client <= 3; ++client) Say(room, client, hello, now += 100);
  Say(room, 1, R"({"type":"join","room":"FUZZER","seat":1,"password":"pw"})", now += 100);
  Say(room, 1, R"({"type":"join","room":"FUZZER","seat":2,"password":"pw"})", now += 100);
  Say(room, 2, R"({"type":"join","room":"FUZZER","seat":3,"password":"pw"})", now += 100);
  Say(room, 3, R"({"type":"spectate","room":"FUZZER","password":"pw"})", now += 100);

  std::size_t start = 0;
  int lines = 0;
  while (start < size && lines++ < 200) {
    std::size_t end = whole.find('\n', start);
    if (end == std::string_view::npos) end = size;
    const std::string_view line = whole.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    const int client = 1 + static_cast<unsigned char>(line[0]) % 4;  // 4: never said hello
    const Bytes before = room.Slot();
    const RoomReply reply = room.Receive(client, line.substr(1), now += 7);
    bool refused = false;
    for (const Outgoing& out : reply.messages) {
      std::string why;
      const std::optional<Message> m = ReadMessage(out.text, why, kMaxRoomMessageBytes);
      PASTURA_REQUIRE(m.has_value());
      if (m->type == MessageType::Error) {
        PASTURA_REQUIRE(out.client == client);
        refused = true;
      }
    }
    if (refused) {
      PASTURA_REQUIRE(reply.messages.size() == 1);
      PASTURA_REQUIRE(room.Slot() == before);
    }
    PASTURA_REQUIRE(CheckInvariants(meeting.stage == Stage::Results).empty());
  }
  return 0;
}
