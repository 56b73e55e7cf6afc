// The local network's query and answer: what a beacon and a finder accept,
// what they refuse, and how an answer stays small.
#include "net/lan_message.h"

#include <gtest/gtest.h>

#include <string>

namespace pastura {
namespace {

LanAnswer Barn() {
  LanAnswer a;
  a.host = "barn";
  a.port = 47319;
  a.rooms = {{"ABCDEF", "Zo\xEB", 4, 1, true}, {"QWERTY", "Bob", 2, 0, false}};
  return a;
}

TEST(LanMessage, QueryAndAnswerReadBackAsWritten) {
  std::string error;
  EXPECT_EQ(ReadLanQuery(WriteLanQuery(), error), kProtocolVersion) << error;
  const LanAnswer barn = Barn();
  const std::string text = WriteLanAnswer(barn);
  EXPECT_NE(text.find("\"Zo\xC3\xAB\""), std::string::npos) << "names travel as UTF-8";
  EXPECT_EQ(ReadLanAnswer(text, error), barn) << error;
  // A query of another version is still a query: the answer tells the
  // finder which version this game speaks.
  EXPECT_EQ(ReadLanQuery(R"({"magic":"pastura3-find","version":7})", error), 7);
}

// Whatever a datagram holds, reading it is a refusal in words.
TEST(LanMessage, HostileDatagramsAreRefused) {
  const std::string room = R"({"code":"ABCDEF","host":"Zoe","players":4,"open":1,"password":true})";
  const auto answer = [](const std::string& rooms, const std::string& host = "\"barn\"",
                         const std::string& port = "47319") {
    return R"({"magic":"pastura3-here","version":1,"host":)" + host + R"(,"port":)" + port +
           R"(,"rooms":)" + rooms + "}";
  };
  auto withRoom = [&](const std::string& from, const std::string& to) {
    std::string r = room;
    r.replace(r.find(from), from.size(), to);
    return answer("[" + r + "]");
  };
  std::string manyRooms = "[";
  for (std::size_t i = 0; i <= kMaxLanRooms; ++i) manyRooms += (i ? "," : "") + room;
  manyRooms += "]";
  struct Case {
    std::string datagram;
    std::string error;
  };
  const Case answers[] = {
      {"", "the datagram is not a JSON object"},
      {"{\"magic\":\"pastura3-here\"", "the datagram is not a JSON object"},
      {"[1,2]", "the datagram is not a JSON object"},
      {"\xFF\xFE{}", "the datagram is not a JSON object"},
      {std::string(kMaxLanDatagram + 1, ' '), "the datagram is over 4096 bytes"},
      {R"({"magic":"pastura3-find","version":1})", "the datagram is not from Pastura 3"},
      {R"({"magic":7})", "the datagram is not from Pastura 3"},
      {R"({"version":1})", "the datagram is not from Pastura 3"},
      {R"({"magic":"pastura3-here","version":1,"host":"barn","port":1})", "\"rooms\" is missing"},
      {answer("[]").replace(1, 0, R"("x":1,)"), "\"x\" does not belong here"},
      {answer("[]", "\"barn\"", "0"), "\"port\" is not a whole number from 1 to 65535"},
      {answer("[]", "\"barn\"", "65536"), "\"port\" is not a whole number from 1 to 65535"},
      {answer("[]", "\"barn\"", "\"47319\""), "\"port\" is not a whole number from 1 to 65535"},
      {answer("[]", "\"barn\"", "4.5"), "\"port\" is not a whole number from 1 to 65535"},
      {answer("[]", "null"), "\"host\" is not a text"},
      {answer("[]", "\"\xE2\x98\x83\""), "\"host\" holds a character the game cannot write"},
      {answer("[]", "\"\xC3\""), "the datagram is not a JSON object"},
      {answer("[]", "\"" + std::string(64, 'h') + "\""), "\"host\" is longer than 63 characters"},
      {answer("{}"), "\"rooms\" is not a list of up to 32 rooms"},
      {answer(manyRooms), "\"rooms\" is not a list of up to 32 rooms"},
      {answer("[1]"), "a room is not a JSON object"},
      {answer(std::string(2000, '[') + std::string(2000, ']')),
       "the datagram nests deeper than 8 levels"},
      {withRoom("\"ABCDEF\"", "\"abcdef\""), "\"code\" is not a code of six letters"},
      {withRoom("\"ABCDEF\"", "\"ABCDEFG\""), "\"code\" is not a code of six letters"},
      {withRoom("\"Zoe\"", "\"\xE4\xB8\xAD\""), "\"host\" holds a character the game cannot write"},
      // A newline would split the entry a finder lists; any control is refused.
      {withRoom("\"Zoe\"", R"("Zoe\nABCDEF")"), "\"host\" holds a control character"},
      {withRoom("\"Zoe\"", R"("Zoe\u0000")"), "\"host\" holds a control character"},
      {withRoom("\"Zoe\"", R"("\u008fZoe")"), "\"host\" holds a control character"},
      {answer("[]", R"("barn\r")"), "\"host\" holds a control character"},
      {withRoom("\"Zoe\"", "\"" + std::string(32, 'z') + "\""),
       "\"host\" is longer than 31 characters"},
      {withRoom("\"players\":4", "\"players\":0"),
       "\"players\" is not a whole number from 1 to 10"},
      {withRoom("\"players\":4", "\"players\":11"),
       "\"players\" is not a whole number from 1 to 10"},
      {withRoom("\"open\":1", "\"open\":5"), "\"open\" is not a whole number from 0 to 4"},
      {withRoom("\"open\":1", "\"open\":-1"), "\"open\" is not a whole number from 0 to 4"},
      {withRoom("\"password\":true", "\"password\":1"), "\"password\" is not true or false"},
      {withRoom("\"password\":true", "\"pass\":true"), "\"pass\" does not belong here"},
      {withRoom(",\"password\":true", ""), "\"password\" is missing"},
  };
  for (const Case& c : answers) {
    std::string error;
    EXPECT_FALSE(ReadLanAnswer(c.datagram, error)) << c.datagram.substr(0, 120);
    EXPECT_EQ(error, c.error) << c.datagram.substr(0, 120);
  }
  const Case queries[] = {
      {R"({"magic":"pastura3-find"})", "\"version\" is missing"},
      {R"({"magic":"pastura3-find","version":"1"})",
       "\"version\" is not a whole number from 0 to 1000000"},
      {R"({"magic":"pastura3-find","version":1,"rooms":[]})", "\"rooms\" does not belong here"},
      {answer("[]"), "the datagram is not from Pastura 3"},
      {"{\"magic\":\"pastura3-find\",\"version\":1}" + std::string(kMaxLanDatagram, ' '),
       "the datagram is over 4096 bytes"},
  };
  for (const Case& c : queries) {
    std::string error;
    EXPECT_FALSE(ReadLanQuery(c.datagram, error)) << c.datagram.substr(0, 120);
    EXPECT_EQ(error, c.error) << c.datagram.substr(0, 120);
  }
}

// A host with more rooms than a datagram holds answers with those a player
// can join first, and never beyond the size a finder reads.
TEST(LanMessage, AnAnswerKeepsToItsSizeAndPutsOpenRoomsFirst) {
  struct Case {
    std::string hostName;
    bool sizeBinds;  // names of two UTF-8 bytes a letter: the size binds, not the count
  };
  for (const Case& c : {Case{"Bo", false}, Case{std::string(31, '\xE9'), true}}) {
    LanAnswer big;
    big.host = std::string(63, 'h');
    big.port = 1;
    for (int i = 0; i < 40; ++i) {
      const std::string code = {
          'A', 'A', 'A', 'A', static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
      // Every third room has an open seat, the others are full.
      big.rooms.push_back({code, c.hostName, 10, i % 3 == 2 ? 1 : 0, false});
    }
    const std::string text = WriteLanAnswer(big);
    EXPECT_LE(text.size(), kMaxLanDatagram);
    std::string error;
    const std::optional<LanAnswer> read = ReadLanAnswer(text, error);
    ASSERT_TRUE(read) << error;
    ASSERT_FALSE(read->rooms.empty());
    if (c.sizeBinds) {
      EXPECT_LT(read->rooms.size(), kMaxLanRooms);
      EXPECT_GT(text.size(), kMaxLanDatagram - 200) << "as many rooms as fit";
    } else {
      EXPECT_EQ(read->rooms.size(), kMaxLanRooms);
    }
    // Every open room (13 of them) fits and comes before every full one.
    std::size_t open = 0;
    while (open < read->rooms.size() && read->rooms[open].open > 0) ++open;
    EXPECT_EQ(open, 13u) << c.hostName;
    for (std::size_t i = open; i < read->rooms.size(); ++i) EXPECT_EQ(read->rooms[i].open, 0);
    EXPECT_EQ(read->rooms[0].code, "AAAAAC");
  }
}

TEST(LanMessage, TheBudgetAnswersAtMostItsRateInAnySecond) {
  AnswerBudget budget(5);
  struct Step {
    std::int64_t at;
    bool answered;
  };
  // Five at once, then nothing until the first of them is a second old;
  // a quiet spell refills it.
  const Step steps[] = {{0, true},    {0, true},    {10, true},   {10, true},    {20, true},
                        {20, false},  {999, false}, {1000, true}, {1000, true},  {1000, false},
                        {1010, true}, {1011, true}, {1020, true}, {1020, false}, {5000, true},
                        {5000, true}, {5000, true}, {5000, true}, {5000, true},  {5000, false}};
  for (const Step& s : steps) EXPECT_EQ(budget.Take(s.at), s.answered) << "at " << s.at;
}

}  // namespace
}  // namespace pastura
