#include "net/protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pastura {
namespace {

// Every type survives a write and a read, texts in the code page included.
TEST(Protocol, EveryTypeReadsBackAsWritten) {
  std::vector<Message> all;
  Message m;
  m.type = MessageType::Hello;
  m.version = kProtocolVersion;
  m.room = "QWERTY";
  all.push_back(m);
  m = {};
  m.type = MessageType::Join;
  m.room = "ABCDEF";
  m.seat = 4;
  m.token = std::string(32, 'a');
  m.password = "p\xc3\xa4ss";
  m.name = "Zo\xeb";  // Zoë in the code page
  all.push_back(m);
  m = {};
  m.type = MessageType::Spectate;
  m.room = "ZZZZZZ";
  all.push_back(m);
  m = {};
  m.type = MessageType::Action;
  m.action = Act(ActionKind::PlaceBet, 3);
  m.action.number = 2;
  m.action.text = "7";
  m.action.text3 = "150";
  all.push_back(m);
  m = {};
  m.type = MessageType::State;
  m.slot = {0, 1, 2, 250, 255};
  m.stage = 3;
  m.currentPlayer = 2;
  m.heat = 4;
  m.step = "offer";
  m.choices = {"Yes", "No"};
  all.push_back(m);
  m.type = MessageType::Resync;
  all.push_back(m);
  m = {};
  m.type = MessageType::RaceStart;
  m.slot = {9, 8, 7, 6};
  m.draws = {1, -5, 300000};
  m.in3d = true;
  m.startInMs = kRaceStartInMs;
  all.push_back(m);
  m = {};
  m.type = MessageType::HeatHash;
  m.heat = 5;
  m.hash = 0xfedcba9876543210ull;
  all.push_back(m);
  m = {};
  m.type = MessageType::Chat;
  m.seat = 2;
  m.text = "caf\xe9!";
  all.push_back(m);
  m.type = MessageType::Notice;
  all.push_back(m);
  m = {};
  m.type = MessageType::Error;
  m.text = "no";
  all.push_back(m);
  m = {};
  m.type = MessageType::Create;
  m.action = Act(ActionKind::NewGame);
  m.action.names = {"Zo\xeb", "", "", "", "", "", "", "", "", ""};
  m.action.choices = "HH--------";
  m.registry = {1, 2, 3};
  m.password = "secret";
  m.held = {2, 1};
  all.push_back(m);
  m.action = {};
  m.slot = {4, 5, 6};
  m.offers = false;
  m.news = false;
  all.push_back(m);
  m = {};
  m.type = MessageType::Created;
  m.room = "HAYBAL";
  all.push_back(m);
  m = {};
  m.type = MessageType::Log;
  m.text = "{\"log\":\"pastura3\"}\n{\"action\":\"new_game\"}\n";
  m.seq = 1;
  all.push_back(m);
  m = {};
  m.type = MessageType::Applied;
  m.action = Act(ActionKind::Continue);
  m.action.reseeds = {7u, 4000000000u};
  m.seq = 42;
  all.push_back(m);
  m = {};
  m.type = MessageType::Seats;
  m.seats = {{1, "Zo\xeb", true, "taken"}, {2, "Moo", false, "computer"}, {3, "", true, "away"}};
  all.push_back(m);
  m = {};
  m.type = MessageType::Takeover;
  m.seat = 3;
  all.push_back(m);
  m = {};
  m.type = MessageType::WantLog;
  all.push_back(m);
  for (const Message& one : all) {
    std::string error;
    const std::optional<Message> back = ReadMessage(WriteMessage(one), error);
    ASSERT_TRUE(back) << MessageTypeName(one.type) << ": " << error;
    EXPECT_EQ(*back, one) << WriteMessage(one);
  }
}

TEST(Protocol, HostileTextIsRefusedInWords) {
  const std::string big = R"({"type":"chat","text":")" + std::string(kMaxMessageBytes, 'a') + "\"}";
  const std::string nested = std::string(30000, '[') + std::string(30000, ']');
  // Within the 64 kB, as deep as a stack under ASan once could not go.
  const std::string deepAction = R"({"type":"action","action":{"action":"done","names":)" +
                                 std::string(32000, '[') + std::string(32000, ']') + "}}";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {big, "the message is over 64 kB"},
      {"", "the message is not a JSON object"},
      {"{\"type\":\"hello\",", "the message is not a JSON object"},
      {"\xff\xfe", "the message is not a JSON object"},
      {nested, "the message nests deeper than 16 levels"},
      {deepAction, "the message nests deeper than 16 levels"},
      {"[1,2]", "the message is not a JSON object"},
      {R"({"version":1})", "the message has no \"type\""},
      {R"({"type":7})", "the message has no \"type\""},
      {R"({"type":"launch"})", "unknown message type \"launch\""},
      {R"({"type":"hello"})", "a hello needs \"version\""},
      {R"({"type":"hello","version":"1"})", "\"version\" is not a whole number from 0 to 1000000"},
      {R"({"type":"hello","version":1,"admin":true})", "\"admin\" does not belong in a hello"},
      {R"({"type":"join","room":"ABCDEF","seat":11})",
       "\"seat\" is not a whole number from 1 to 10"},
      {R"({"type":"join","room":"abcdef","seat":1})", "\"room\" is not a code of six letters"},
      {R"({"type":"race_start","slot":"AAAA","draws":[],"start_in":9000})",
       "\"start_in\" is not a whole number from 0 to 5000"},
      {R"({"type":"join","room":"ABCDEF","seat":1,"token":"xyz"})",
       "\"token\" is not 32 hex digits"},
      {R"({"type":"join","room":"ABCDEF","seat":1,"name":"Zo\u0119"})",
       "\"name\" holds a character the game cannot write"},
      {R"({"type":"join","room":"ABCDEF","seat":1,"name":")" + std::string(32, 'n') + "\"}",
       "\"name\" is longer than 31 characters"},
      {R"({"type":"chat","text":"\u4e2d"})", "\"text\" holds a character the game cannot write"},
      {R"({"type":"chat","text":")" + std::string(201, 'c') + "\"}",
       "\"text\" is longer than 200 characters"},
      // A chat line or a name is one line: no control character of any kind.
      {R"({"type":"chat","text":"hi\nBob: fake line"})", "\"text\" holds a control character"},
      {R"({"type":"chat","text":"hi\r"})", "\"text\" holds a control character"},
      {R"({"type":"chat","text":"a\u0000b"})", "\"text\" holds a control character"},
      {R"({"type":"chat","text":"\u001b[2J"})", "\"text\" holds a control character"},
      {R"({"type":"chat","text":"tab\t"})", "\"text\" holds a control character"},
      {R"({"type":"chat","text":"del\u007f"})", "\"text\" holds a control character"},
      {R"({"type":"chat","text":"c1\u0081"})", "\"text\" holds a control character"},
      {R"({"type":"chat","text":"c1\u009d"})", "\"text\" holds a control character"},
      {R"({"type":"join","room":"ABCDEF","seat":1,"name":"Zoe\nBob"})",
       "\"name\" holds a control character"},
      {R"({"type":"seats","seats":[{"seat":1,"name":"A\u001bB","state":"open"}]})",
       "\"name\" holds a control character"},
      {R"({"type":"action","action":{"action":"fly"}})", "the action: unknown action \"fly\""},
      {R"({"type":"action","action":5})", "the action: not a JSON object"},
      {R"({"type":"heat_hash","heat":1,"hash":"12"})", "\"hash\" is not 16 hex digits"},
      {R"({"type":"state","slot":"@@@@","stage":1,"player":1,"heat":0})", "\"slot\" is not base64"},
      {R"({"type":"create","held":[1]})",
       "a create needs a new game's \"action\" or a saved game's \"slot\""},
      {R"({"type":"create","slot":"AAAA","action":{"action":"new_game"},"held":[1]})",
       "a create needs a new game's \"action\" or a saved game's \"slot\""},
      {R"({"type":"create","slot":"AAAA","held":[1,1]})", "\"held\" is not a list of seats"},
      {R"({"type":"create","slot":"AAAA","held":[0]})", "\"held\" is not a list of seats"},
      {R"({"type":"create","slot":"AAAA","registry":"A"})", "\"registry\" is not base64"},
      {R"({"type":"create","slot":"AAAA","offers":"no"})", "\"offers\" is not true or false"},
      {R"({"type":"seats","seats":[{"seat":1,"state":"king"}]})",
       "a seat's \"state\" is not open, taken, silent, away or computer"},
      {R"({"type":"seats","seats":[{"seat":1,"state":"open","token":"x"}]})",
       "\"token\" does not belong in a seat"},
      {R"({"type":"seats","seats":[3]})", "\"seats\" holds something other than a seat"},
      {R"({"type":"applied","action":{"action":"done"},"seq":0})",
       "\"seq\" is not a whole number from 1 to 1000000000"},
      {R"({"type":"takeover"})", "a takeover needs \"seat\""},
      {R"({"type":"want_log","seq":3})", "\"seq\" does not belong in a want_log"},
      {R"({"type":"created","room":"ab"})", "\"room\" is not a code of six letters"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadMessage(c.text, error)) << c.text.substr(0, 80);
    EXPECT_EQ(error, c.error) << c.text.substr(0, 80);
  }
  // A room's log may pass 64 kB; a client reads it with the room's limit.
  Message log;
  log.type = MessageType::Log;
  log.text = std::string(100 * 1024, 'x');
  std::string error;
  EXPECT_FALSE(ReadMessage(WriteMessage(log), error));
  EXPECT_TRUE(ReadMessage(WriteMessage(log), error, kMaxRoomMessageBytes)) << error;
}

// What a room sends may be 16 MB: nested that deep, a joining game's reader,
// its copy of the action and its writer must all refuse it in words.
TEST(Protocol, ARoomsHostileMessagesAreRefusedInWords) {
  const auto nested = [](std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {R"({"type":"applied","seq":1,"action":{"action":"new_game","names":)" + nested(4000000) +
           "}}",
       "the message nests deeper than 16 levels"},
      {R"({"type":"state","slot":"","stage":1,"player":1,"heat":0,"step":"x","choices":)" +
           nested(4000000) + "}",
       "the message nests deeper than 16 levels"},
      {R"({"type":"seats","seats":)" + nested(4000000) + "}",
       "the message nests deeper than 16 levels"},
      {R"({"type":"applied","seq":1,"action":{"action":"new_game","names":)" + nested(10) + "}}",
       "the action: it nests deeper than 8 levels"},
      {R"({"type":"applied","seq":1,"action":{"action":"done","text":")" + std::string(70000, 'a') +
           "\"}}",
       "the action: it is over 65536 bytes"},
      {R"({"type":"log","seq":1,"text":")" + std::string(kMaxRoomMessageBytes, 'a') + "\"}",
       "the message is over 16384 kB"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadMessage(c.text, error, kMaxRoomMessageBytes)) << c.text.substr(0, 80);
    EXPECT_EQ(error, c.error) << c.text.substr(0, 80);
  }
}

TEST(Protocol, Base64RoundTripsEveryLengthAndRefusesDamage) {
  Bytes bytes;
  for (int n = 0; n < 70; ++n) {
    const std::optional<Bytes> back = Base64Decode(Base64Encode(bytes));
    ASSERT_TRUE(back) << n;
    EXPECT_EQ(*back, bytes) << n;
    bytes.push_back(static_cast<std::uint8_t>(n * 37 + 11));
  }
  EXPECT_EQ(Base64Encode({'M', 'a', 'n'}), "TWFu");
  EXPECT_EQ(Base64Encode({'M'}), "TQ==");
  for (const char* bad : {"TQ=", "T===", "TQ==TWFu", "TW!u", "=AAA"})
    EXPECT_FALSE(Base64Decode(bad)) << bad;
}

}  // namespace
}  // namespace pastura
