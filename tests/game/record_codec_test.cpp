// The byte layouts against hand-made bytes, and what reading makes of bytes
// that no game would have written.
#include "game/record_codec.h"

#include <gtest/gtest.h>

#include <functional>

#include "file_fixture.h"

namespace pastura {
namespace {

using testing::PutI32;
using testing::PutText;

// Player p's 144-byte record; the ten players fill bytes 0 to 1439.
constexpr std::size_t kPlayer(int p) {
  return static_cast<std::size_t>(p - 1) * 144;
}
// Cow records are 96 bytes each from 1440, so the 60 cows end at 1440 + 5760 = 7200.
constexpr std::size_t kCow(int c) {
  return 1440 + static_cast<std::size_t>(c - 1) * 96;
}
// Market entries are 8 bytes from 7200, with the value at +0 and the owner byte at +4. The 60
// entries end at 7680, where the slot-wide fields begin.
constexpr std::size_t kMarket(int c) {
  return 7200 + static_cast<std::size_t>(c - 1) * 8;
}

// A slot as the game would write it: player 1 (human) owns cows 5 and 7,
// player 2 (computer) owns cow 9, player 3 is out of play with an old list.
Bytes SoundSlot() {
  Bytes b(kSaveSlotSize);
  for (int c = 1; c <= kCows; ++c) {
    // Skills cycle through 1..6 and looks through 1..9, so every valid value occurs. The price is
    // skill x 5000, the rule the mended-skill case below also expects.
    const int skill = (c - 1) % 6 + 1;
    testing::PutCow(b, kCow(c), c, skill, (c - 1) % 9 + 1);
    PutI32(b, kMarket(c), skill * 5000);
    b[kMarket(c) + 5] = 0xEE;  // padding, kept as read
  }
  for (int p = 1; p <= 10; ++p) {
    PutI32(b, kPlayer(p) + 0, 0x01020304);  // reserved words, kept as read
    PutI32(b, kPlayer(p) + 4, p);
    PutI32(b, kPlayer(p) + 8, 2 * p);
    PutI32(b, kPlayer(p) + 12, 3 * p);
    PutI32(b, kPlayer(p) + 20, -1000 * p);
    b[kPlayer(p) + 24] = static_cast<std::uint8_t>(p);
    PutText(b, kPlayer(p) + 25, "Player " + std::to_string(p));
    // rankByHeat[h] sits at +93+h, right after the cowCount byte at +93, so the 50 heats fill the
    // record to its last byte.
    for (int h = 1; h <= 50; ++h) b[kPlayer(p) + 93 + h] = static_cast<std::uint8_t>(h % 11);
  }
  // Writes the stable list from +42 and its count. The market owner is set only for a player in
  // play, as a game would.
  auto stable = [&](int p, std::initializer_list<int> cows, bool inPlay) {
    int j = 0;
    for (int c : cows) {
      b[kPlayer(p) + 42 + j++] = static_cast<std::uint8_t>(c);
      if (inPlay) b[kMarket(c) + 4] = static_cast<std::uint8_t>(p);
    }
    b[kPlayer(p) + 93] = static_cast<std::uint8_t>(cows.size());
  };
  stable(1, {5, 7}, true);
  stable(2, {9}, true);
  stable(3, {5, 12}, false);
  b[kPlayer(2) + 92] = 1;
  b[kPlayer(1) + 42 + 2] = 44;  // a stale entry past cowCount, kept as read
  // Slot fields: playerCount at 7680, currentHeat at 7684 and heatCount at 7688. With two players
  // in play, player 3's list is kept but gives cows 5 and 12 no owner.
  PutI32(b, 7680, 2);
  PutI32(b, 7684, 7);
  PutI32(b, 7688, 30);
  // 31 characters fill the slot name's field, so its length byte is at its top value.
  PutText(b, 7692, "A slot name of exactly 31 chars");
  // startedWithCow at 7724. The nonzero bytes after it check that the encoder carries the slot's
  // last bytes through.
  b[7724] = 1;
  b[7725] = 0x11;
  b[7727] = 0x33;
  return b;
}

TEST(SaveRecordCodec, FieldsSitAtTheirOffsetsAndWriteBackByteForByte) {
  const Bytes bytes = SoundSlot();
  const TSaveGameRecord r = DecodeSaveRecord(bytes);

  const TPlayerRecord& p2 = r.players[2];
  EXPECT_EQ(p2.reserved0, 0x01020304);
  EXPECT_EQ(p2.winBetsWon, 2);
  EXPECT_EQ(p2.placeBetsWon, 4);
  EXPECT_EQ(p2.oneTwoBetsWon, 6);
  EXPECT_EQ(p2.money, -2000);
  EXPECT_EQ(p2.number, 2);
  EXPECT_EQ(p2.name.str(), "Player 2");
  EXPECT_EQ(p2.isComputer, 1);
  EXPECT_EQ(p2.cowCount, 1);
  EXPECT_EQ(p2.cows[1], 9);
  EXPECT_EQ(p2.rankByHeat[10], 10);
  // Entry 3 of player 1's list lies past cowCount 2, yet it is decoded as written.
  EXPECT_EQ(r.players[1].cows[3], 44);

  const TCowRecord& c60 = r.cows[60];
  EXPECT_EQ(c60.races, 160);
  EXPECT_EQ(c60.firsts, 70);
  EXPECT_EQ(c60.seconds, 80);
  EXPECT_EQ(c60.thirds, 90);
  EXPECT_EQ(c60.lasts, 100);
  EXPECT_EQ(c60.reserved20[3], 0xA3);
  EXPECT_EQ(c60.recentPlaces[1], 0);
  EXPECT_EQ(c60.recentPlaces[10], 9);
  EXPECT_EQ(c60.number, 60);
  // Skill and look are the cycled values: (60 - 1) % 6 + 1 = 6 and (60 - 1) % 9 + 1 = 6.
  EXPECT_EQ(c60.skill, 6);
  EXPECT_EQ(c60.name.str(), "Cow 60");
  EXPECT_EQ(c60.reserved56[35], 0xC0 + 35);
  EXPECT_EQ(c60.look, 6);

  EXPECT_EQ(r.market[7].owner, 1);
  EXPECT_EQ(r.market[9].owner, 2);
  // Cow 12 is listed by player 3, who is out of play, so it has no owner. Its value 30000 is skill
  // 6 x 5000.
  EXPECT_EQ(r.market[12].owner, 0);
  EXPECT_EQ(r.market[12].value, 30000);
  EXPECT_EQ(r.playerCount, 2);
  EXPECT_EQ(r.currentHeat, 7);
  EXPECT_EQ(r.heatCount, 30);
  EXPECT_EQ(r.name.str(), "A slot name of exactly 31 chars");
  EXPECT_EQ(r.startedWithCow, 1);

  // Decode then encode gives back every byte, including the reserved words, the padding and the
  // stale list entry.
  EXPECT_EQ(EncodeSaveRecord(r), bytes);
}

TEST(SaveRecordCodec, IntegersAreLittleEndianAndSigned) {
  Bytes bytes = SoundSlot();
  // Read little-endian, these bytes are 0x80FFFFFE. The high bit is set, so money must come back
  // negative.
  const std::uint8_t money[4] = {0xFE, 0xFF, 0xFF, 0x80};  // lowest byte first
  std::copy(money, money + 4, bytes.begin() + kPlayer(1) + 20);
  const TSaveGameRecord r = DecodeSaveRecord(bytes);
  EXPECT_EQ(r.players[1].money, static_cast<std::int32_t>(0x80FFFFFEu));
  EXPECT_EQ(EncodeSaveRecord(r), bytes);
}

// Bytes no game would write, and what reading makes of them.
struct BadSlot {
  const char* what;
  std::function<void(Bytes&)> spoil;
  std::function<void(const TSaveGameRecord&)> check;
};

TEST(SaveRecordCodec, UnsoundFieldsAreMadeSafe) {
  const BadSlot cases[] = {
      {"name length beyond the field", [](Bytes& b) { b[kCow(4) + 36] = 200; },
       [](const TSaveGameRecord& r) {
         // A length byte of 200 is cut to the field's 19 characters, and the text read keeps its
         // first characters.
         EXPECT_EQ(r.cows[4].name.length, 19);
         EXPECT_EQ(r.cows[4].name.str().substr(0, 5), "Cow 4");
       }},
      {"player and slot name lengths beyond their fields",
       [](Bytes& b) { b[kPlayer(1) + 25] = 17, b[7692] = 255; },
       [](const TSaveGameRecord& r) {
         // The player name is held to 16 characters and the slot name to 31.
         EXPECT_EQ(r.players[1].name.str().size(), 16u);
         EXPECT_EQ(r.name.str().size(), 31u);
       }},
      {"skills below 1 and above 6",
       [](Bytes& b) {
         b[kCow(1) + 35] = 0, b[kCow(2) + 35] = 0x80, b[kCow(3) + 35] = 7, b[kCow(4) + 35] = 127;
       },
       [](const TSaveGameRecord& r) {
         // 0x80 is -128 as a signed byte and becomes 1, like 0; 7 and 127 become 6. Cow 3's price
         // follows its skill: 3 x 5000 becomes 6 x 5000 = 30000.
         EXPECT_EQ(r.cows[1].skill, 1);
         EXPECT_EQ(r.cows[2].skill, 1);
         EXPECT_EQ(r.cows[3].skill, 6);
         EXPECT_EQ(r.cows[4].skill, 6);
         EXPECT_EQ(r.market[3].value, 30000) << "the price follows the mended skill";
       }},
      {"looks outside 1..9",
       [](Bytes& b) {
         PutI32(b, kCow(1) + 92, 0), PutI32(b, kCow(2) + 92, 10),
             PutI32(b, kCow(3) + 92, INT32_MIN);
       },
       [](const TSaveGameRecord& r) {
         // INT32_MIN is clamped to 1 like 0, and 10 is clamped down to 9.
         EXPECT_EQ(r.cows[1].look, 1);
         EXPECT_EQ(r.cows[2].look, 9);
         EXPECT_EQ(r.cows[3].look, 1);
       }},
      {"cow number not its index and recent places outside 0..10",
       [](Bytes& b) { b[kCow(8) + 34] = 3, b[kCow(8) + 24] = 11, b[kCow(8) + 25] = 0xFF; },
       [](const TSaveGameRecord& r) {
         // recentPlaces[k] sits at +23+k. The place 11 and the byte 0xFF (-1 as a signed byte)
         // both become 0, and the in-range place 2 is kept. The number is reset to the index, 8.
         EXPECT_EQ(r.cows[8].number, 8);
         EXPECT_EQ(r.cows[8].recentPlaces[1], 0);
         EXPECT_EQ(r.cows[8].recentPlaces[2], 0);
         EXPECT_EQ(r.cows[8].recentPlaces[3], 2);
       }},
      {"race counters below 0",
       [](Bytes& b) { PutI32(b, kCow(9), -3), PutI32(b, kCow(9) + 4, INT32_MIN); },
       [](const TSaveGameRecord& r) {
         // Any negative counter, INT32_MIN included, becomes 0.
         EXPECT_EQ(r.cows[9].races, 0);
         EXPECT_EQ(r.cows[9].firsts, 0);
       }},
      {"cowCount beyond the list, entries naming no cow",
       [](Bytes& b) {
         b[kPlayer(1) + 93] = 255;
         for (int j = 0; j < 50; ++j)
           b[kPlayer(1) + 42 + j] = static_cast<std::uint8_t>(j % 2 ? 61 : 0);
         b[kPlayer(1) + 42 + 10] = 20;
         b[kPlayer(1) + 42 + 49] = 21;
       },
       [](const TSaveGameRecord& r) {
         // With the count past 50, all 50 entries are scanned. The entries 0 and 61 name no cow
         // and drop out, 20 and 21 close up to the front, and the rest become 0. The market
         // follows the mended list, so cow 20 gains owner 1 and cow 5 loses it.
         EXPECT_EQ(r.players[1].cowCount, 2);
         EXPECT_EQ(r.players[1].cows[1], 20);
         EXPECT_EQ(r.players[1].cows[2], 21);
         EXPECT_EQ(r.players[1].cows[3], 0);
         EXPECT_EQ(r.market[20].owner, 1);
         EXPECT_EQ(r.market[5].owner, 0) << "no longer in the stable";
       }},
      {"a cow in two stables stays with the first",
       [](Bytes& b) { b[kPlayer(2) + 42 + 1] = 5, b[kPlayer(2) + 93] = 2; },
       [](const TSaveGameRecord& r) {
         // Cow 5 is already in player 1's list, so player 2's second entry is dropped and its
         // count falls back to 1.
         EXPECT_EQ(r.players[2].cowCount, 1);
         EXPECT_EQ(r.players[2].cows[1], 9);
         EXPECT_EQ(r.market[5].owner, 1);
       }},
      {"owners that no stable backs, and owners outside 0..10",
       [](Bytes& b) { b[kMarket(9) + 4] = 1, b[kMarket(30) + 4] = 2, b[kMarket(31) + 4] = 200; },
       [](const TSaveGameRecord& r) {
         // Owners come from the stables, not from the market byte. Cow 9 stays with player 2
         // despite the 1 written. Cow 30, claimed by no list, and the owner 200 both become 0.
         EXPECT_EQ(r.market[9].owner, 2);
         EXPECT_EQ(r.market[30].owner, 0);
         EXPECT_EQ(r.market[31].owner, 0);
       }},
      {"a stable out of play claims nothing", [](Bytes& b) { b[kMarket(12) + 4] = 3; },
       [](const TSaveGameRecord& r) {
         EXPECT_EQ(r.market[12].owner, 0);
         EXPECT_EQ(r.players[3].cowCount, 2) << "its bytes are kept";
       }},
      {"player numbers and computer flags of players in play",
       [](Bytes& b) { b[kPlayer(2) + 24] = 0, b[kPlayer(2) + 92] = 9, b[kPlayer(4) + 24] = 0; },
       [](const TSaveGameRecord& r) {
         // For a player in play, a number of 0 is reset to the index and a computer flag of 9
         // becomes 1. Player 4 is out of play and keeps its bytes.
         EXPECT_EQ(r.players[2].number, 2);
         EXPECT_EQ(r.players[2].isComputer, 1);
         EXPECT_EQ(r.players[4].number, 0) << "out of play: kept as read";
       }},
      {"heat counters outside the game", [](Bytes& b) { PutI32(b, 7688, 0), PutI32(b, 7684, 3); },
       [](const TSaveGameRecord& r) {
         // A heat count of 0 is raised to 1 and 300 is lowered to 50. The current heat is then
         // held below the count: 3 becomes 0 and 299 becomes 49.
         EXPECT_EQ(r.heatCount, 1);
         EXPECT_EQ(r.currentHeat, 0);
       }},
      {"heat count above 50, heat already past it",
       [](Bytes& b) { PutI32(b, 7688, 300), PutI32(b, 7684, 299); },
       [](const TSaveGameRecord& r) {
         EXPECT_EQ(r.heatCount, 50);
         EXPECT_EQ(r.currentHeat, 49);
       }},
      {"negative heat", [](Bytes& b) { PutI32(b, 7684, -4); },
       [](const TSaveGameRecord& r) { EXPECT_EQ(r.currentHeat, 0); }},
  };
  for (const BadSlot& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh sound slot, so spoils never add up.
    Bytes bytes = SoundSlot();
    c.spoil(bytes);
    c.check(DecodeSaveRecord(bytes));
  }
}

TEST(HighScoreCodec, NamesFirstThenScores) {
  // 20 names of 18 bytes (a length byte and 17 characters) fill bytes 0 to 359. Then 20 four-byte
  // scores follow from 360, making 440 bytes.
  Bytes b(440);
  PutText(b, 0, "JD");
  PutText(b, 19 * 18, "Seventeen chars!*");
  PutI32(b, 360, 2000000);
  PutI32(b, 360 + 19 * 4, -5);
  b[5] = 0x77;  // an unused byte of row 1's name, kept as read
  const auto rows = DecodeHighScores(b);
  EXPECT_EQ(rows[1].name.str(), "JD");
  EXPECT_EQ(rows[1].score, 2000000);
  EXPECT_EQ(rows[20].name.str(), "Seventeen chars!*");
  EXPECT_EQ(rows[20].score, -5);
  // The round trip also keeps the unused name byte set above.
  EXPECT_EQ(EncodeHighScores(rows), b);
}

}  // namespace
}  // namespace pastura
