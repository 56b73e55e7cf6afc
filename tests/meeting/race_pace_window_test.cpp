// One seed, every race pace, the same game: a five-heat game played through
// the windows at the normal pace, at the fast pace, with "Skip to finish" in
// the middle of each race, and with "result only" ends in the same save slot,
// with the same finishing orders, photo snapshots and payouts on the way.
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <map>

#include "game/file_io.h"
#include "game/save_file.h"
#include "game_window_fixture.h"
#include "meeting/bet_page.h"
#include "meeting/conditions_page.h"
#include "meeting/game_session.h"
#include "meeting/race_rows.h"
#include "meeting/results_page.h"
#include "shell/new_game_page.h"

namespace pastura {
namespace {

using testing::Click;

enum class Shown { Normal, Fast, SkipMidRace, ResultOnly };

const char* NameOf(Shown shown) {
  switch (shown) {
    case Shown::Normal:
      return "normal";
    case Shown::Fast:
      return "fast";
    case Shown::SkipMidRace:
      return "skip mid-race";
    case Shown::ResultOnly:
      return "result only";
  }
  return "?";
}

// What a game shows and ends with.
struct Night {
  std::vector<std::vector<int>> places;       // each heat: the place of each lane
  std::vector<std::vector<int>> photos;       // each heat: the sprites of photo 1 (when shown)
  std::vector<std::vector<std::string>> won;  // each heat: the who-won grid's "Won" column
  std::vector<int> steps;                     // each heat: race clock steps until the finish
  Bytes finalSlot;                            // the autosave at the final standings
};

class RacePace : public testing::GameWindow {
 protected:
  // Plays the whole game in a folder wiped clean, from the same seed.
  Night Play(Shown shown) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      if (entry.path().filename() != "data") std::filesystem::remove_all(entry.path());
    }
    SetRandomSource(std::make_unique<SeededRandom>(7));
    Restart();
    CurrentSettings().racePace = shown == Shown::Fast         ? pastura::RacePace::Fast
                                 : shown == Shown::ResultOnly ? pastura::RacePace::ResultOnly
                                                              : pastura::RacePace::Normal;

    Night night;
    EXPECT_TRUE(Click(form().mainMenu().startnewgamebutton));
    auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
    Type(setup.playername[0], QStringLiteral("Pacer"));
    for (std::size_t slot = 3; slot < 10; ++slot)
      EXPECT_TRUE(Click(setup.playerkind[slot]->button(2)));
    setup.heatsbox->setCurrentIndex(setup.heatsbox->findText(QStringLiteral("5")));
    EXPECT_TRUE(Click(setup.startgamedonebutton));
    if (page() != TForm1::InGameMenu) {
      ADD_FAILURE() << "no game: " << ::testing::PrintToString(dialogs->messages);
      return night;
    }
    auto& bet = PageAt<BetPage>(TForm1::Bet);
    auto& conditions = PageAt<ConditionsPage>(TForm1::Conditions);
    auto& results = PageAt<ResultsPage>(TForm1::Results);
    for (int heat = 1; heat <= 5; ++heat) {
      SCOPED_TRACE(std::string(NameOf(shown)) + ", heat " + std::to_string(heat));
      EXPECT_TRUE(Click(ingame().menustartbutton));
      EXPECT_EQ(page(), TForm1::Bet);
      EXPECT_TRUE(Click(bet.winbutton));
      Type(bet.Memo11, QString::number(heat));
      Type(bet.Memo23, QStringLiteral("1000"));
      EXPECT_TRUE(Click(bet.betokbutton));
      EXPECT_TRUE(Click(bet.betdonebutton));
      const std::size_t soundsBefore = sound->events.size();
      EXPECT_TRUE(Click(conditions.ColorButton1));
      if (shown == Shown::ResultOnly) {
        EXPECT_FALSE(race->isVisible()) << "no race window";
        EXPECT_EQ(page(), TForm1::Results) << "the results straight after Ok";
        EXPECT_EQ(std::vector<std::string>(sound->events.begin() + static_cast<long>(soundsBefore),
                                           sound->events.end()),
                  std::vector<std::string>{"play finishbell"});
        // The finishing order was said before the results: every lane, the
        // winner first.
        const std::string order = dialogs->messages.empty() ? "" : dialogs->messages.back();
        EXPECT_EQ(std::count(order.begin(), order.end(), '\n'), kLanes) << order;
        for (int lane = 1; lane <= kLanes; ++lane) {
          if (game.lanePlace[lane] != 1) continue;
          EXPECT_EQ(order.rfind("Finishing order:\n1st " + LineupPanelText(lane) + "\n", 0), 0u)
              << order;
        }
        night.steps.push_back(0);
        if (heat == 1) ReplayTheRace(results);
      } else {
        EXPECT_TRUE(race->isVisible());
        night.steps.push_back(ShowTheRace(shown));
        if (::testing::Test::HasFatalFailure()) return night;
        EXPECT_TRUE(Click(race->photo1button));
        std::vector<int> photo;
        for (int lane = 1; lane <= kLanes; ++lane) photo.push_back(race->spriteX(lane));
        night.photos.push_back(photo);
        EXPECT_TRUE(Click(race->donebutton));
      }
      std::vector<int> places;
      for (int lane = 1; lane <= kLanes; ++lane) places.push_back(game.lanePlace[lane]);
      night.places.push_back(places);
      std::vector<std::string> won;
      for (int row = 1; row <= 4; ++row) won.push_back(Cell(results.whowon, row, 1));
      night.won.push_back(won);
      EXPECT_TRUE(Click(results.ColorButton9));
    }
    EXPECT_EQ(page(), TForm1::End);
    night.finalSlot = ReadWholeFile(kAutosaveFileName, kSaveSlotSize, kSaveSlotSize);
    return night;
  }

  // Start, the start sequence, and the race's clock until the cows are in;
  // "Skip to finish" halfway through the race at that pace. Returns the
  // clock's steps.
  int ShowTheRace(Shown shown) {
    EXPECT_TRUE(Click(race->startbutton));
    EXPECT_TRUE(race->skipbutton->isVisible()) << "the skip is offered from the start";
    for (int waits = 0; race->startSequencePending(); ++waits) {
      if (waits >= 20) {
        ADD_FAILURE() << "the start sequence does not end";
        return 0;
      }
      race->advanceStartSequence();
    }
    int steps = 0;
    for (; race->ticking(); ++steps) {
      if (shown == Shown::SkipMidRace && steps == 300) {
        // The button on even heats, the S key on odd ones.
        if (game.currentHeat % 2 == 0) {
          EXPECT_TRUE(Click(race->skipbutton));
        } else {
          QTest::keyClick(race->skipbutton, Qt::Key_S);
        }
        EXPECT_FALSE(race->ticking()) << "the cows are in at once";
        break;
      }
      if (steps >= 100000) {
        ADD_FAILURE() << "the race does not end";
        return steps;
      }
      race->MMTimerTimer();
    }
    EXPECT_FALSE(race->skipbutton->isVisible());
    return steps;
  }

  void ReplayTheRace(ResultsPage& results) {
    EXPECT_TRUE(Click(results.replayracebutton)) << "\"Replay race\" at result only too";
    EXPECT_TRUE(race->isVisible());
    EXPECT_EQ(race->ticksPerStep(), 1) << "a replay asked for is shown at the normal pace";
    RunTheRace();
    EXPECT_TRUE(Click(race->donebutton));
    EXPECT_EQ(page(), TForm1::Results);
  }
};

TEST_F(RacePace, EveryPaceGivesTheSameGame) {
  ASSERT_NE(race, nullptr);
  std::map<Shown, Night> nights;
  for (Shown shown : {Shown::Normal, Shown::Fast, Shown::SkipMidRace, Shown::ResultOnly}) {
    nights[shown] = Play(shown);
    ASSERT_FALSE(HasFatalFailure()) << NameOf(shown);
  }
  const Night& normal = nights[Shown::Normal];
  ASSERT_EQ(normal.places.size(), 5u);
  ASSERT_EQ(normal.finalSlot.size(), kSaveSlotSize);
  for (const auto& [shown, night] : nights) {
    SCOPED_TRACE(NameOf(shown));
    EXPECT_EQ(night.places, normal.places);
    EXPECT_EQ(night.won, normal.won);
    EXPECT_TRUE(night.finalSlot == normal.finalSlot) << "the same final save slot";
    if (shown != Shown::ResultOnly) {
      EXPECT_EQ(night.photos, normal.photos);
    }
  }
  for (std::size_t heat = 0; heat < 5; ++heat) {
    // Twice the ticks a step: half the steps, the last one maybe half used.
    EXPECT_EQ(nights[Shown::Fast].steps[heat], (normal.steps[heat] + 1) / 2) << "heat " << heat + 1;
    EXPECT_LT(nights[Shown::SkipMidRace].steps[heat], normal.steps[heat]);
  }
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace pastura
