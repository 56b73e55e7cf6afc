#include "game/record_codec.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pastura {

namespace {

template <typename Rec>
Bytes Encode(const Rec& record) {
  Bytes out(wire::kSize<Rec>);
  wire::Put(out.data(), record);
  return out;
}

template <typename Rec>
Rec DecodeRaw(ByteView bytes) {
  if (bytes.size() < wire::kSize<Rec>) {
    // Callers check the length against the file first; this guards the rest.
    throw std::length_error("record needs " + std::to_string(wire::kSize<Rec>) + " bytes, got " +
                            std::to_string(bytes.size()));
  }
  Rec record{};
  wire::Get(bytes.data(), record);
  return record;
}

}  // namespace

Bytes EncodeCowTable(const CowTable& cows) {
  return Encode(cows);
}

Bytes EncodeHighScores(const Table<THighScoreEntry, kHighScoreRows>& rows) {
  THighScoreBlock block;
  for (int k = 1; k <= kHighScoreRows; ++k) {
    block.names[k] = rows[k].name;
    block.scores[k] = rows[k].score;
  }
  return Encode(block);
}

Bytes EncodeSaveRecord(const TSaveGameRecord& record) {
  return Encode(record);
}

CowTable DecodeCowTable(ByteView bytes) {
  auto cows = DecodeRaw<CowTable>(bytes);
  SanitiseCows(cows);
  return cows;
}

Table<THighScoreEntry, kHighScoreRows> DecodeHighScores(ByteView bytes) {
  const auto block = DecodeRaw<THighScoreBlock>(bytes);
  Table<THighScoreEntry, kHighScoreRows> rows;
  for (int k = 1; k <= kHighScoreRows; ++k) {
    rows[k].name = block.names[k];  // the length byte was cut to 17 on reading
    rows[k].score = block.scores[k];
  }
  return rows;
}

TSaveGameRecord DecodeSaveRecord(ByteView bytes) {
  auto record = DecodeRaw<TSaveGameRecord>(bytes);
  SanitiseCows(record.cows);
  SanitiseGame(record.players, record.market, record.cows, record.playerCount);
  if (record.playerCount != 0) {
    // A game lasts 1..50 heats, and a game that can be saved has a heat left
    // to run: the heat counter indexes the players' rank tables.
    record.heatCount = std::clamp(record.heatCount, 1, kHeatsMax);
    record.currentHeat = std::clamp(record.currentHeat, 0, record.heatCount - 1);
  }
  return record;
}

void SanitiseCows(CowTable& cows) {
  for (int i = 1; i <= kCows; ++i) {
    TCowRecord& c = cows[i];
    c.number = static_cast<std::uint8_t>(i);
    c.skill = std::clamp<std::int8_t>(c.skill, 1, 6);
    c.look = std::clamp(c.look, 1, 9);
    for (auto& place : c.recentPlaces) {
      if (place < 0 || place > kLanes) place = 0;
    }
    // A cow cannot have run fewer than no races; the statistics pages divide
    // and add these.
    for (std::int32_t* counter : {&c.races, &c.firsts, &c.seconds, &c.thirds, &c.lasts})
      *counter = std::max(*counter, 0);
  }
}

void SanitiseGame(Table<TPlayerRecord, kPlayers>& players, Table<TCowMarketRecord, kCows>& market,
                  const CowTable& cows, int playerCount) {
  const int inPlay = std::clamp(playerCount, 0, kPlayers);
  Table<bool, kCows> kept{};
  for (int p = 1; p <= kPlayers; ++p) {
    TPlayerRecord& pl = players[p];
    if (p <= inPlay) {
      // Players out of play keep whatever an earlier game left in their records.
      pl.number = static_cast<std::uint8_t>(p);
      if (pl.isComputer != 0) pl.isComputer = 1;
    }
    const int count = std::min<int>(pl.cowCount, kStableListSize);
    int n = 0;
    for (int j = 1; j <= count; ++j) {
      const int cow = pl.cows[j];
      if (!CowTable::valid(cow)) continue;
      if (p <= inPlay) {
        if (kept[cow]) continue;
        kept[cow] = true;
      }
      pl.cows[++n] = static_cast<std::uint8_t>(cow);
    }
    // Entries dropped above leave their places empty; a sound list keeps its
    // bytes as they were.
    for (int j = n + 1; j <= count; ++j) pl.cows[j] = 0;
    pl.cowCount = static_cast<std::uint8_t>(n);
  }
  for (int c = 1; c <= kCows; ++c) {
    market[c].owner = 0;
    market[c].value = cows[c].skill * kValuePerSkill;
  }
  for (int p = 1; p <= inPlay; ++p) {
    const TPlayerRecord& pl = players[p];
    for (int j = 1; j <= pl.cowCount; ++j) market[pl.cows[j]].owner = static_cast<std::uint8_t>(p);
  }
}

}  // namespace pastura
