// Names as the files hold them: one byte a character in Windows-1252, through
// the codec and through all three of the game's files.
#include "game/cp1252.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "file_fixture.h"
#include "game/name_file.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/state.h"

namespace pastura {
namespace {

TEST(Cp1252, EveryByteIsOneCharacterAndBack) {
  struct Case {
    unsigned char byte;
    char32_t c;
  };
  const std::vector<Case> cases = {
      {0x41, U'A'},
      {0x80, U'€'},
      {0x8A, U'Š'},
      {0x96, U'–'},
      {0x9F, U'Ÿ'},
      {0xA0, 0xA0},
      {0xDF, U'ß'},
      {0xE9, U'é'},
      {0xF1, U'ñ'},
      {0xFC, U'ü'},
      {0xFF, U'ÿ'},
      // The five bytes the code page leaves undefined stand for their own C1 controls.
      {0x81, 0x81},
      {0x8D, 0x8D},
      {0x8F, 0x8F},
      {0x90, 0x90},
      {0x9D, 0x9D},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Cp1252Char(k.byte), k.c) << int{k.byte};
    EXPECT_EQ(Cp1252Byte(k.c), static_cast<char>(k.byte)) << int{k.byte};
  }
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    const char32_t c = Cp1252Char(static_cast<unsigned char>(b));
    seen.insert(c);
    EXPECT_EQ(Cp1252Byte(c), static_cast<char>(b)) << b;
  }
  EXPECT_EQ(seen.size(), 256u);
  // The C1 control whose byte holds "€", and characters of other code pages.
  for (const char32_t missing : {char32_t{0x80}, U'ł', U'Ł', U'ź', U'中', U'🐄'}) {
    EXPECT_FALSE(Cp1252Byte(missing)) << static_cast<unsigned>(missing);
  }
}

TEST(Cp1252, TypedNamesKeepPrintableCharactersOfTheCodePageOnly) {
  for (const char32_t kept : {U' ', U'a', U'~', U'é', U'ß', U'€', U'Ÿ', char32_t{0xA0}}) {
    EXPECT_EQ(TypedNameByte(kept), Cp1252Byte(kept)) << static_cast<unsigned>(kept);
  }
  for (const char32_t dropped :
       {U'\t', U'\n', char32_t{0x7F}, char32_t{0x81}, char32_t{0x9D}, U'ł', U'🐄'}) {
    EXPECT_FALSE(TypedNameByte(dropped)) << static_cast<unsigned>(dropped);
  }
}

TEST(Cp1252, Utf8ConversionKeepsWhatTheCodePageHoldsAndSaysWhatItDropped) {
  struct Case {
    std::string utf8;
    std::string bytes;
    bool wellFormed;
    std::optional<char32_t> firstMissing;
  };
  const std::vector<Case> cases = {
      {"Señor Müller", "Se\xF1or M\xFCller", true, {}},
      {"Łódź ł €5",
       "\xF3"
       "d  \x80"
       "5",
       true, U'Ł'},
      {"Moo \U0001F404", "Moo ", true, U'🐄'},
      {"\xC3", "", false, {}},  // cut short
      {"a\x80"
       "b",
       "ab",
       false,
       {}},                                 // a stray continuation byte
      {"\xC0\xAF", "", false, {}},          // an overlong "/"
      {"\xED\xA0\x80", "", false, {}},      // a surrogate
      {"\xF4\x90\x80\x80", "", false, {}},  // past U+10FFFF
      {"\xE2\x82"
       "A",
       "A",
       false,
       {}},  // a sequence broken off by a letter
  };
  for (const Case& k : cases) {
    const Cp1252FromUtf8 got = Utf8ToCp1252(k.utf8);
    EXPECT_EQ(got.bytes, k.bytes) << k.utf8;
    EXPECT_EQ(got.wellFormed, k.wellFormed) << k.utf8;
    EXPECT_EQ(got.firstMissing, k.firstMissing) << k.utf8;
  }
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const Cp1252FromUtf8 back = Utf8ToCp1252(Cp1252ToUtf8(all));
  EXPECT_EQ(back.bytes, all);
  EXPECT_TRUE(back.wellFormed);
  EXPECT_FALSE(back.firstMissing);
}

// What reaches a terminal: characters stay, broken sequences and controls
// (an escape sequence, a C1 control in UTF-8) become \xNN byte by byte.
TEST(Cp1252, TerminalTextEscapesBrokenBytesAndControls) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"Daisy \u00e9t\u00e9 \u20ac\ttab", "Daisy \u00e9t\u00e9 \u20ac\ttab"},
      {"a\xFF"
       "b",
       "a\\xffb"},
      {"\xC3", "\\xc3"},
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
      {"\x1b[2J", "\\x1b[2J"},
      {"\u0085", "\\xc2\\x85"},
      {"line\n", "line\\x0a"},
  };
  for (const auto& c : cases) EXPECT_EQ(TerminalText(c.in), c.out) << c.in;
}

// The names below fill their fields exactly: as UTF-8 they are longer than
// the fields, which is how a name used to lose half a character.
class NameFiles : public testing::FileTest {
 protected:
  static std::string Stored(std::string_view utf8) {
    const Cp1252FromUtf8 b = Utf8ToCp1252(utf8);
    EXPECT_TRUE(b.wellFormed && !b.firstMissing) << utf8;
    return b.bytes;
  }
  // The length byte and the characters of a name field at `offset`.
  static std::string FieldAt(const Bytes& file, std::size_t offset) {
    return std::string(file.begin() + static_cast<std::ptrdiff_t>(offset) + 1,
                       file.begin() + static_cast<std::ptrdiff_t>(offset) + 1 + file[offset]);
  }

  const std::string player = Stored("Señor Müller-üna");  // 16, the player name field
  const std::string cow = Stored("Straße Ærøskøbing ß");  // 19, the cow name field
  const std::string score = Stored("Señor Müller-üna*");  // 17, the high-score name field
  const std::string slot = Stored("Partie à Zürich – 50 € la tête!");  // 31
};

TEST_F(NameFiles, TheRegistryKeepsCowAndHighScoreNamesOneByteACharacter) {
  ASSERT_EQ(cow.size(), 19u);
  ASSERT_EQ(score.size(), 17u);
  game.registry[7].name.set(cow);
  game.highScores[1].name.set(score);
  SaveRegistry();
  const Bytes file = Slurp(kRegistryFileName);
  EXPECT_EQ(FieldAt(file, 6 * 96 + 36), cow);
  EXPECT_EQ(FieldAt(file, 5760), score);

  ResetGameState();
  LoadRegistry();
  EXPECT_EQ(Cp1252ToUtf8(game.registry[7].name.str()), "Straße Ærøskøbing ß");
  EXPECT_EQ(Cp1252ToUtf8(game.highScores[1].name.str()), "Señor Müller-üna*");
}

TEST_F(NameFiles, ASaveSlotKeepsPlayerCowAndSlotNames) {
  ASSERT_EQ(player.size(), 16u);
  ASSERT_EQ(slot.size(), 31u);
  CreateSaveFile();
  game.playerCount = 1;
  game.heatCount = 5;
  game.players[1].number = 1;
  game.players[1].name.set(player);
  game.registry[60].name.set(cow);
  SaveGame(2, slot + " and what is cut");
  const Bytes file = Slurp(kSaveFileName);
  EXPECT_EQ(FieldAt(file, 7728 + 25), player);
  EXPECT_EQ(FieldAt(file, 7728 + 1440 + 59 * 96 + 36), cow);
  EXPECT_EQ(FieldAt(file, 7728 + 7692), slot);

  ResetGameState();
  EXPECT_EQ(Cp1252ToUtf8(ReadSlotNames()[1]), "Partie à Zürich – 50 € la tête!");
  ASSERT_TRUE(LoadGame(2));
  EXPECT_EQ(Cp1252ToUtf8(game.players[1].name.str()), "Señor Müller-üna");
  EXPECT_EQ(Cp1252ToUtf8(game.registry[60].name.str()), "Straße Ærøskøbing ß");
}

TEST_F(NameFiles, ANameFileKeepsCowNamesAndATypedNameLosesOnlyWhatItCannotHold) {
  game.registry[1].name.set(cow);
  // "ł" has no byte in the code page: typed, it is left out and the rest stays.
  const Cp1252FromUtf8 typed = Utf8ToCp1252("Małgorzata Müller");
  EXPECT_EQ(typed.firstMissing, U'ł');
  game.registry[2].name.set(typed.bytes);
  WriteNameFile("herd.cow");
  const Bytes file = Slurp("herd.cow");
  EXPECT_EQ(FieldAt(file, 36), cow);
  EXPECT_EQ(FieldAt(file, 96 + 36), "Magorzata M\xFCller");

  ResetGameState();
  ReadNameFile("herd.cow");
  EXPECT_EQ(Cp1252ToUtf8(game.registry[1].name.str()), "Straße Ærøskøbing ß");
  EXPECT_EQ(Cp1252ToUtf8(game.registry[2].name.str()), "Magorzata Müller");
}

}  // namespace
}  // namespace pastura
