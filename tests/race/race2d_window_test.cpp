// The 2D race window driven as the player and the timers would drive it, with
// a recording wave list, the manual clock and a scripted or seeded chance.
#include "race/race2d_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/problem_report.h"
#include "meeting/lineup_odds.h"
#include "meeting/race_rows.h"
#include "platform/command_line.h"
#include "platform/scaled_host_view.h"
#include "race/race2d_host_view.h"
#include "race/race2d_pictures_qt.h"
#include "support/content_on_screen.h"
#include "support/race_commentary_checks.h"
#include "support/recorders.h"
#include "support/recording_wave_list.h"
#include "support/window_wait.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"

namespace pastura {
namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kCyan = 0xFF00FFFF;

std::string Cell(const QTableWidget* grid, int row, int col) {
  return grid->item(row, col)->text().toStdString();
}

// Clicks as a player could: only a button that is shown and enabled.
void Click(QPushButton* button) {
  ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString() << " is hidden";
  ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString() << " is disabled";
  QTest::mouseClick(button, Qt::LeftButton);
}

QImage Filled(int w, int h, QRgb background, QRect body = {}, QRgb bodyColour = 0) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(background);
  for (int y = body.top(); y <= body.bottom() && body.isValid(); ++y) {
    for (int x = body.left(); x <= body.right(); ++x) image.setPixel(x, y, bodyColour);
  }
  return image;
}

class Race2dWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir("data"));
    dataDir = root.filePath("data");
    for (int lane = 1; lane <= kLanes; ++lane) {
      const int cow = 20 + lane;
      game.lineup[lane] = cow;
      game.registry[cow].name.set("Cow" + std::to_string(cow));
      game.registry[cow].skill = 3;
      game.registry[cow].look = 40 + lane;  // no picture for these looks
      game.laneOdds[lane] = 1.5 + lane;
      game.laneCondition[lane] = 0;
    }
    game.market[23].owner = 2;
    game.playerCount = 2;
    game.players[1].name.set("Rorid");
    game.players[2].name.set("Zelda");
    game.winBetCow[1] = 24;
    game.winBetAmount[1] = 1000;
    game.placeBetCow[2] = 29;
    game.placeBetAmount[2] = 250.4;
    game.oneTwoFirstCow[2] = 22;
    game.oneTwoSecondCow[2] = 27;
    game.oneTwoAmount[2] = 500;

    form = std::make_unique<TForm3>(waves, [this](TForm3::HandBack h) { handBacks.push_back(h); });
    // These tests script every draw, the crowd's and the start signal's too.
    form->setCosmeticsFromGame(true);
    form->setManualClock(true);
    form->setDataDirectory(dataDir);
    form->setBoardTexts(MeetingRaceBoard());
  }

  void OpenForRace() {
    form->PrepareForRace();
    form->Open();
  }

  // Plays the start sequence through its waits; nothing but the sequence may
  // be offered to the player meanwhile.
  void RunStartSequence() {
    for (int waits = 0; form->startSequencePending(); ++waits) {
      ASSERT_LT(waits, 20);
      for (QPushButton* b : {form->startbutton, form->photo1button, form->photo2button,
                             form->photo3button, form->donebutton, form->autorunbutton}) {
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
      }
      form->advanceStartSequence();
    }
  }

  int RunRace() {
    int ticks = 0;
    while (form->ticking()) {
      form->MMTimerTimer();
      if (++ticks > 100000) ADD_FAILURE() << "the race does not end";
      if (ticks > 100000) break;
    }
    return ticks;
  }

  void SaveImage(const QImage& image, const QString& name) {
    ASSERT_TRUE(image.save(QDir(dataDir).filePath(name), "BMP"));
  }

  testing::World world;
  testing::RecordingWaveList waves;
  QTemporaryDir root;
  QString dataDir;
  std::vector<TForm3::HandBack> handBacks;
  std::unique_ptr<TForm3> form;
};

TEST_F(Race2dWindow, WholeRaceFillsTheResultsInPlaceOrderAndHandsBack) {
  world.UseSeed(2024);
  OpenForRace();

  EXPECT_EQ(Cell(form->racefinish, 0, 0), "Owner");
  EXPECT_EQ(Cell(form->racefinish, 0, 4), "Odds");
  EXPECT_EQ(Cell(form->betgrid, 0, 1), "Place");
  EXPECT_EQ(Cell(form->betgrid, 1, 0), "Rorid");
  EXPECT_EQ(Cell(form->betgrid, 1, 2), "(4) 1000");
  EXPECT_EQ(Cell(form->betgrid, 2, 1), "(9) 250");
  EXPECT_EQ(Cell(form->betgrid, 2, 2), "");
  EXPECT_EQ(Cell(form->betgrid, 2, 3), "(2,7) 500");
  EXPECT_EQ(form->Panel[2]->text().toStdString(), "3. Cow23");
  EXPECT_TRUE(form->whopanel->isVisible());
  EXPECT_TRUE(waves.IsPlaying("queen") && waves.IsPlaying("crowd"));
  EXPECT_EQ(waves.Volume("crowd"), -1300);
  EXPECT_TRUE(form->ambientRunning());

  Click(form->startbutton);
  RunStartSequence();
  EXPECT_TRUE(form->ticking());
  EXPECT_FALSE(form->ambientRunning());
  EXPECT_FALSE(form->whopanel->isVisible());
  EXPECT_FALSE(waves.IsPlaying("queen"));
  EXPECT_TRUE(waves.IsPlaying("galop"));

  const int ticks = RunRace();
  EXPECT_GT(ticks, 580);
  for (int place = 1; place <= kLanes; ++place) {
    const int lane =
        static_cast<int>(std::find(game.lanePlace.begin(), game.lanePlace.end(), place) -
                         game.lanePlace.begin() + 1);
    ASSERT_LE(lane, kLanes) << "nobody got place " << place;
    auto expected = RaceFinishRow(lane, place);
    // Odds read as the last heat's grid writes them, with one decimal.
    expected[kFinishOddsColumn] = OddsText1(game.laneOdds[lane]);
    for (int col = 0; col < 5; ++col) EXPECT_EQ(Cell(form->racefinish, place, col), expected[col]);
    EXPECT_EQ(Cell(form->racefinish, place, 1), std::to_string(place));
  }
  for (int lane = 1; lane <= kLanes; ++lane) EXPECT_EQ(form->spriteX(lane), 584);
  EXPECT_FALSE(waves.IsPlaying("galop"));
  EXPECT_EQ(form->focusWidget(), form->donebutton);

  Click(form->photo1button);  // shows the photo, stays on the race
  EXPECT_TRUE(handBacks.empty());
  Click(form->donebutton);
  EXPECT_EQ(handBacks, std::vector<TForm3::HandBack>{TForm3::HandBack::ResultsPage});
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->photo1button->isVisibleTo(form.get()));
  EXPECT_FALSE(form->donebutton->isVisibleTo(form.get()));
  EXPECT_FALSE(waves.IsPlaying("crowd"));
}

// While the cows run a board over the track names the three in front, the
// first of them the cow furthest on; once the winner is home it is called
// out in large type in the board's place. The next race starts clear.
TEST_F(Race2dWindow, TheBoardNamesTheLeadersAndTheWinnerIsCalledOut) {
  world.UseSeed(2024);
  OpenForRace();
  EXPECT_FALSE(form->orderboard->isVisible());
  EXPECT_FALSE(form->finishcall->isVisible());
  Click(form->startbutton);
  RunStartSequence();
  EXPECT_TRUE(form->orderboard->isVisible());
  const QString prefix = QStringLiteral("Leading: ");
  QString shown;
  int changes = 0;
  for (int ticks = 0; form->ticking() && !form->finishcall->isVisible() && ticks < 100000;
       ++ticks) {
    form->MMTimerTimer();
    const QString text = form->orderboard->text();
    if (text == shown || form->finishcall->isVisible()) continue;
    shown = text;
    ++changes;
    ASSERT_TRUE(text.startsWith(prefix)) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral(". Cow")), 3) << text.toStdString();
    const int first = text.mid(prefix.size()).section(QLatin1Char('.'), 0, 0).toInt();
    ASSERT_TRUE((Table<int, kLanes>::valid(first))) << text.toStdString();
    for (int lane = 1; lane <= kLanes; ++lane)
      EXPECT_GE(game.race.lanePosition[first], game.race.lanePosition[lane]) << text.toStdString();
  }
  EXPECT_GT(changes, 3);
  ASSERT_TRUE(form->finishcall->isVisible());
  EXPECT_FALSE(form->orderboard->isVisible());
  const int winner = static_cast<int>(std::find(game.lanePlace.begin(), game.lanePlace.end(), 1) -
                                      game.lanePlace.begin() + 1);
  EXPECT_EQ(form->finishcall->text().toStdString(),
            "Winner: " + std::to_string(winner) + ". Cow" + std::to_string(20 + winner));
  form->finishcall->ensurePolished();
  form->orderboard->ensurePolished();
  EXPECT_GE(2 * form->finishcall->font().pixelSize(), 3 * form->orderboard->font().pixelSize());
  RunRace();
  EXPECT_TRUE(form->finishcall->isVisible());
  Click(form->donebutton);
  OpenForRace();
  EXPECT_FALSE(form->orderboard->isVisible());
  EXPECT_FALSE(form->finishcall->isVisible());
}

// A screen reader following the track hears the start, the leaders at each
// quarter (the cow it names first is in front as it is said), and the order
// the cows came home in.
TEST_F(Race2dWindow, TheTrackAnnouncesTheStartTheQuartersAndTheFinishingOrder) {
  world.UseSeed(77);
  OpenForRace();
  using testing::Said;
  // What the reader is told is the track's accessible name as it changes
  // (setting it sends QAccessible::NameChanged); heard after every tick.
  std::vector<Said> said;
  const auto listen = [&] {
    const QString name =
        QAccessible::queryAccessibleInterface(form->DXDraw)->text(QAccessible::Name);
    if (!said.empty() && said.back().text == name) return;
    Said s{name, {}};
    for (int lane = 1; lane <= kLanes; ++lane)
      s.positions[static_cast<std::size_t>(lane - 1)] = game.race.lanePosition[lane];
    said.push_back(s);
  };
  Click(form->startbutton);
  RunStartSequence();
  EXPECT_EQ(form->focusWidget(), form->DXDraw);
  for (int ticks = 0; form->ticking() && ticks < 100000; ++ticks) {
    listen();
    form->MMTimerTimer();
  }
  listen();

  ASSERT_EQ(said.size(), 5u);
  EXPECT_EQ(said[0].text, "They're off!");
  for (int q = 1; q <= 3; ++q) testing::ExpectQuarterLeader(said[static_cast<std::size_t>(q)], q);
  EXPECT_EQ(said[4].text.toStdString(), testing::ExpectedFinishingOrder());
}

// With the colour-safe cloths every cow wears its lane's colour, and its
// number in the ink that reads on it; no two lanes' numbers look alike.
TEST_F(Race2dWindow, ColourSafeClothsCarryTheLaneNumbers) {
  form->setLanePalette(LanePalette::ColourSafe);
  std::set<std::vector<bool>> inks;
  for (int lane = 1; lane <= kLanes; ++lane) {
    SCOPED_TRACE(lane);
    const QImage cow = form->builtInPictures().cow(lane).toImage();
    const LaneCloth cloth = LaneClothOf(LanePalette::ColourSafe, lane);
    std::vector<bool> ink;
    for (int y = kClothTop + 1; y < kClothTop + kClothSize - 1; ++y) {
      for (int x = kClothLeft + 1; x < kClothLeft + kClothSize - 1; ++x) {
        const QRgb pixel = cow.pixel(x, y);
        const bool digit = pixel == qRgb(cloth.digit.r, cloth.digit.g, cloth.digit.b);
        EXPECT_TRUE(digit || pixel == qRgb(cloth.face.r, cloth.face.g, cloth.face.b))
            << x << "," << y;
        ink.push_back(digit);
      }
    }
    inks.insert(ink);
    // The race draws the dressed cow.
    EXPECT_EQ(form->pictures().cow(lane).toImage(), cow);
  }
  EXPECT_EQ(inks.size(), static_cast<std::size_t>(kLanes));

  // A picture of the player's own (a red cow for lane 2) wears the cloth too.
  SaveImage(Filled(33, 19, 0xFFFFFFFF, QRect(5, 5, 20, 8), kRed), "cow3.bmp");
  game.registry[game.lineup[2]].look = 3;
  OpenForRace();
  ASSERT_TRUE(form->customPictures());
  const QImage custom = form->pictures().cow(2).toImage();
  const LaneCloth two = LaneClothOf(LanePalette::ColourSafe, 2);
  EXPECT_EQ(custom.pixel(10, 10), kRed);
  EXPECT_EQ(custom.pixel(kClothLeft + 1, kClothTop + 2), qRgb(two.face.r, two.face.g, two.face.b));
  EXPECT_EQ(custom.pixel(14, 8), qRgb(two.digit.r, two.digit.g, two.digit.b));  // the "2"

  // Back to the racecourse colours: the pictures as they were made.
  form->setLanePalette(LanePalette::Standard);
  EXPECT_EQ(form->builtInPictures().cow(1).toImage(), BuiltInRacePictures().cow(1).toImage());
}

TEST_F(Race2dWindow, PhotosOfATieAtTheLine) {
  world.random->PushAll(std::vector<int>{50, 0});  // "attent" countdown, shot
  world.random->PushAll(std::vector<int>(10, 0));  // first burst
  OpenForRace();
  Click(form->startbutton);
  RunStartSequence();
  ASSERT_TRUE(form->ticking());

  // Lanes 3 and 7 both one unit before the line; everybody else has spent
  // the burst, so the tick ends it and draws the next.
  RaceState& race = game.race;
  race.lanePosition.fill(100);
  race.lanePosition[3] = race.lanePosition[7] = 542;
  race.laneSteps.fill(-1);
  race.laneSteps[3] = race.laneSteps[7] = 1;
  race.spentLanes = 8;
  world.random->PushAll(std::vector<int>(10, 0));
  form->MMTimerTimer();
  EXPECT_EQ(Cell(form->racefinish, 1, 2), "3");
  EXPECT_EQ(Cell(form->racefinish, 2, 2), "7");

  world.UseSeed(11);
  RunRace();
  ASSERT_TRUE(form->photo3button->isVisible());
  waves.Clear();

  struct Shot {
    QPushButton* button;
    int lane3;
    int lane7;
  };
  for (const Shot& shot :
       {Shot{form->photo1button, 543, 542}, Shot{form->photo2button, 544, 543}}) {
    Click(shot.button);
    EXPECT_EQ(form->spriteX(3), shot.lane3);
    EXPECT_EQ(form->spriteX(7), shot.lane7);
    EXPECT_EQ(form->spriteX(1), 100);
  }
  Click(form->photo3button);
  const int third = static_cast<int>(std::find(game.lanePlace.begin(), game.lanePlace.end(), 3) -
                                     game.lanePlace.begin() + 1);
  EXPECT_EQ(form->spriteX(third), 543);
  EXPECT_EQ(waves.events, (std::vector<std::string>{"play photo", "play photo", "play photo"}));
}

// Lane 10 runs 26 units a burst, the others 2: lane 10 is home long before
// the third cow and the crowd's sum climbs far past 0 while the rest plod on.
class LaneTenFlies : public RandomSource {
 public:
  int Uniform(int lo, int hi) override {
    if (lo == 0 && hi == 19) return (burstDraws_++ % kLanes == kLanes - 1) ? 19 : 0;
    return lo;  // standby sequence, shot, holycow, "jimmy"
  }
  void Reseed() override {}

 private:
  int burstDraws_ = 0;
};

TEST_F(Race2dWindow, CrowdVolumeNeverReachesZero) {
  SetRandomSource(std::make_unique<LaneTenFlies>());  // World puts its own back
  for (int lane = 1; lane <= kLanes; ++lane) game.registry[game.lineup[lane]].skill = 1;
  game.registry[game.lineup[10]].skill = 6;
  OpenForRace();
  Click(form->startbutton);
  RunStartSequence();
  waves.Clear();
  RunRace();

  const std::vector<int>& crowd = waves.volumeLog["crowd"];
  ASSERT_FALSE(crowd.empty());
  EXPECT_EQ(crowd.front(), -1299);
  for (int v : crowd) EXPECT_TRUE(v > -10000 && v < 0) << v;
  // The climb went right up to 0 (steps of 5 at the end) and stopped there.
  EXPECT_GE(*std::max_element(crowd.begin(), crowd.end()), -5);
  EXPECT_GT(form->crowd().crowdVolume, 0);
  EXPECT_EQ(waves.EventsStartingWith("play holycow").size(), 1u);
  EXPECT_EQ(waves.Volume("holycow"), -280);
  EXPECT_EQ(waves.EventsStartingWith("play jimmy").size(), 1u);
}

TEST_F(Race2dWindow, CustomCowPicturesAndTheLastOneKept) {
  // White at (1,1) is the transparent colour; a red body.
  SaveImage(Filled(33, 19, 0xFFFFFFFF, QRect(5, 5, 20, 8), kRed), "cow3.bmp");
  SaveImage(Filled(33, 19, 0xFFFFFF00, QRect(5, 5, 20, 8), kBlue), "Bessie.bmp");
  ASSERT_TRUE(Filled(33, 19, 0xFF00FF00).save(root.filePath("outside.bmp"), "BMP"));
  SaveImage(Filled(1, 1, kRed), "cow8.bmp");
  // Ten times the sprite's size: scaled down at load.
  SaveImage(Filled(330, 190, 0xFFFFFFFF, QRect(50, 50, 200, 80), kRed), "cow4.bmp");
  QFile garbage(QDir(dataDir).filePath("cow9.bmp"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("BM not a picture");
  garbage.close();

  struct LaneCow {
    int lane;
    int look;
    const char* name;
  };
  for (const LaneCow& c :
       {LaneCow{2, 3, "Daisy"}, LaneCow{4, 3, "Bessie"}, LaneCow{5, 3, "../outside"},
        LaneCow{6, 8, "Tiny"}, LaneCow{7, 9, "Broken"}, LaneCow{8, 4, "Big"}}) {
    game.registry[game.lineup[c.lane]].look = c.look;
    game.registry[game.lineup[c.lane]].name.set(c.name);
  }
  std::vector<std::string> problems;
  auto oldReport = SetProblemReport([&](const std::string& m) { problems.push_back(m); });
  OpenForRace();
  EXPECT_TRUE(problems.empty()) << "said once the window shows";
  QCoreApplication::processEvents();
  SetProblemReport(std::move(oldReport));
  EXPECT_TRUE(form->customPictures());
  // The damaged picture is reported by name; the lane keeps its picture.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("cow9.bmp: "), std::string::npos) << problems[0];

  const QImage daisy = form->pictures().cow(2).toImage();
  EXPECT_EQ(qAlpha(daisy.pixel(1, 1)), 0);
  EXPECT_EQ(daisy.pixel(10, 10), kRed);
  EXPECT_EQ(daisy.pixel(14, 8), kCyan);  // the "2" drawn on
  const QImage bessie = form->pictures().cow(4).toImage();
  EXPECT_EQ(bessie.pixel(10, 10), kBlue);
  EXPECT_EQ(qAlpha(bessie.pixel(1, 1)), 0);
  // A name that reaches outside the data directory names no picture.
  EXPECT_EQ(form->pictures().cow(5).toImage().pixel(10, 10), kRed);
  // Too small to have a pixel (1,1): black is the transparent colour. Every
  // custom picture takes the sprite's size.
  const QImage tiny = form->pictures().cow(6).toImage();
  ASSERT_EQ(tiny.size(), QSize(33, 19));
  EXPECT_EQ(tiny.pixel(0, 0), kRed);
  EXPECT_EQ(tiny.pixel(32, 18), kRed);
  const QImage big = form->pictures().cow(8).toImage();
  ASSERT_EQ(big.size(), QSize(33, 19));
  EXPECT_EQ(big.pixel(10, 10), kRed);
  EXPECT_EQ(qAlpha(big.pixel(1, 1)), 0);
  // An unreadable file and a look without a file leave the built-in picture.
  for (int lane : {1, 7}) {
    EXPECT_EQ(form->pictures().cow(lane).toImage(), form->builtInPictures().cow(lane).toImage())
        << lane;
  }
  // The track shows through where the picture was white; no lane number on
  // the built-in pictures.
  const QImage frame = form->grabFrame();
  const QImage track = form->builtInPictures().backg.toImage();
  EXPECT_EQ(frame.pixel(4 + 1, 210 + 1), track.pixel(5, 211));
  EXPECT_EQ(frame.pixel(4 + 10, 210 + 10), kRed);

  // Next heat: nobody has a picture; every lane keeps what it showed last.
  for (int lane = 1; lane <= kLanes; ++lane) game.registry[game.lineup[lane]].look = 44;
  OpenForRace();
  EXPECT_FALSE(form->customPictures());
  EXPECT_EQ(form->pictures().cow(2).toImage(), daisy);
  EXPECT_EQ(form->pictures().cow(4).toImage(), bessie);
}

// Nine empty cow pictures: one message for the race, each file named once,
// and none at all for a race with nothing wrong.
TEST_F(Race2dWindow, PicturesThatCannotBeUsedAreSaidOnceARace) {
  for (int look = 1; look <= 9; ++look) {
    QFile empty(QDir(dataDir).filePath(QStringLiteral("cow%1.bmp").arg(look)));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  }
  for (int lane = 1; lane <= kLanes; ++lane) {
    game.registry[game.lineup[lane]].look = lane == kLanes ? 1 : lane;
  }
  std::vector<std::string> problems;
  auto oldReport = SetProblemReport([&](const std::string& m) { problems.push_back(m); });
  OpenForRace();
  QCoreApplication::processEvents();
  ASSERT_EQ(problems.size(), 1u);
  for (int look = 1; look <= 9; ++look) {
    const std::string file = "cow" + std::to_string(look) + ".bmp: is empty";
    const std::size_t at = problems[0].find(file);
    EXPECT_NE(at, std::string::npos) << file;
    EXPECT_EQ(problems[0].find(file, at + 1), std::string::npos) << file << " said twice";
  }
  for (int look = 1; look <= 9; ++look)
    QFile::remove(QDir(dataDir).filePath(QStringLiteral("cow%1.bmp").arg(look)));
  problems.clear();
  OpenForRace();
  QCoreApplication::processEvents();
  EXPECT_TRUE(problems.empty());
  SetProblemReport(std::move(oldReport));
}

// The box that says so is drawn over the race window once it shows, and a
// key pressed there, Return or Escape, closes it, as over the main window.
TEST_F(Race2dWindow, ThePicturesBoxOverTheRaceClosesWithReturnAndEscape) {
  QFile empty(QDir(dataDir).filePath(QStringLiteral("cow1.bmp")));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  game.registry[game.lineup[3]].look = 1;
  TForm3* race = form.release();
  const std::unique_ptr<ScaledHost> host(HostRaceWindow(*race, ParseCommandLine({"-window"}, "")));
  auto oldReport = SetProblemReport([](const std::string& m) { ReportError(m); });
  auto oldErrors = SetErrorReport(nullptr);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    bool pressed = false;
    QTimer poll;
    poll.setInterval(5);
    QElapsedTimer clock, shownAt;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QDialog* box = ScaledHost::Overlay();
      if (!box || !box->isVisible()) return;
      if (clock.elapsed() > 10000) {
        box->done(QDialog::Rejected);  // give up rather than hang
        return;
      }
      if (pressed) return;
      // Pressed a moment after the box shows in the active window, as a
      // player would, where the window system delivers a key: the race
      // window's focused widget.
      if (!shownAt.isValid()) shownAt.start();
      if (shownAt.elapsed() < 100 || !host->isActiveWindow()) return;
      QTest::keyClick(host->focusWidget() ? host->focusWidget() : host.get(), key);
      pressed = true;
    });
    poll.start();
    race->PrepareForRace();
    race->Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ScaledHost::Overlay() && clock.elapsed() > 200; }));
    EXPECT_TRUE(pressed);
    poll.stop();
    // The key went elsewhere (and may have started the race): no next case.
    ASSERT_LT(clock.elapsed(), 10000) << "the key did not close the box";
  }
  SetErrorReport(std::move(oldErrors));
  SetProblemReport(std::move(oldReport));
}

TEST_F(Race2dWindow, CustomTrackOnlyWithTrackBmp) {
  SaveImage(Filled(640, 480, kBlue), "track2.bmp");
  OpenForRace();
  EXPECT_EQ(form->pictures().backg.toImage(), form->builtInPictures().backg.toImage());
  EXPECT_FALSE(form->customPictures());

  SaveImage(Filled(640, 480, kRed), "track.bmp");
  world.random->Push(1);  // of track.bmp, track2.bmp
  OpenForRace();
  EXPECT_TRUE(form->customPictures());
  EXPECT_EQ(form->grabFrame().pixel(320, 100), kBlue);
  EXPECT_EQ(world.random->remaining(), 0u);
}

TEST_F(Race2dWindow, AutorunModeOffersOnlyStartAutoruns) {
  game.autorunMode = true;
  form->racefinish->item(1, 3)->setText("last heat");
  int runs = 0;
  form->setAutorunLoop([&](int count) {
    runs = count;
    game.autorunMode = false;
  });
  form->PrepareForAutoruns(3);
  form->Open();

  for (QPushButton* b : {form->startbutton, form->photo1button, form->photo2button,
                         form->photo3button, form->donebutton}) {
    EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
  }
  EXPECT_TRUE(form->autorunbutton->isVisible());
  EXPECT_EQ(form->autorunbutton->text(), "Start autorun(s)");
  EXPECT_FALSE(form->whopanel->isVisible());
  EXPECT_EQ(Cell(form->racefinish, 1, 3), "last heat");
  EXPECT_TRUE(waves.EventsStartingWith("play").empty());

  Click(form->autorunbutton);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(handBacks, std::vector<TForm3::HandBack>{TForm3::HandBack::MainMenu});
  EXPECT_FALSE(form->isVisible());
}

// A frame repaints the old and the new place of each cow that moved, and
// nothing of a cow that stood still.
TEST(RaceFrame, ChangedRegionHoldsBothPlacesOfEveryMovedSprite) {
  const RacePictures pictures = BuiltInRacePictures();
  SpritePositions before{}, after{};
  before.fill(4);
  after.fill(4);
  EXPECT_TRUE(ChangedRegion(pictures, before, after).isEmpty());

  after[2] = 9;    // lane 3 moves 5 to the right
  after[9] = 543;  // lane 10 jumps (a photo snapshot)
  const QRegion changed = ChangedRegion(pictures, before, after);
  const QSize cow = pictures.cow(3).size();
  ASSERT_FALSE(cow.isEmpty());
  EXPECT_TRUE(changed.contains(QRect(QPoint(4, LaneY(3)), cow)));
  EXPECT_TRUE(changed.contains(QRect(QPoint(9, LaneY(3)), cow)));
  EXPECT_TRUE(changed.contains(QRect(QPoint(4, LaneY(10)), pictures.cow(10).size())));
  EXPECT_TRUE(changed.contains(QRect(QPoint(543, LaneY(10)), pictures.cow(10).size())));
  // Lanes that stood still are left alone, and so is the track between.
  for (const int lane : {1, 2, 4, 9})
    EXPECT_FALSE(changed.intersects(QRect(QPoint(4, LaneY(lane)), pictures.cow(lane).size())))
        << lane;
  EXPECT_FALSE(changed.contains(QPoint(300, LaneY(10) + 2)));
}

// Shown scaled, the view draws the track from its scaled copy: the picture
// must match the frame drawn at 640 x 480 and scaled, cows in their places.
// Each cow's lane number can be read from across the room: at 1280 x 1024
// (the race drawn twice its size) and at 1920 x 1080 (2.25 times) its digits
// are at least 14 pixels high, in the lane's digit colour on its cloth, in
// both sets of cloths, on the built-in cows and on a player's own picture.
TEST(RaceFrame, LaneNumbersAreAtLeastFourteenPixelsHighOnTheScreen) {
  const RacePictures builtIn = BuiltInRacePictures();
  const QPixmap own = KeyedPixmap(Filled(33, 19, 0xFFFFFFFF, QRect(5, 5, 20, 8), kRed), 0xFFFFFFFF);
  for (const LanePalette palette : {LanePalette::Standard, LanePalette::ColourSafe}) {
    for (const qreal scale : {2.0, 2.25}) {
      for (int lane = 1; lane <= kLanes; ++lane) {
        for (const QPixmap& cow : {builtIn.cow(lane), own}) {
          const QImage shown = TaggedSprite(cow, scale, palette, lane).toImage();
          ASSERT_EQ(shown.size(), (QSizeF(33, 19) * scale).toSize());
          const LaneCloth cloth = LaneClothOf(palette, lane);
          // A pixel of the number is nearer its ink than its cloth.
          const auto near = [](QRgb p, Rgb c) {
            return std::abs(qRed(p) - c.r) + std::abs(qGreen(p) - c.g) + std::abs(qBlue(p) - c.b);
          };
          // Looked for on and around the cloth only: elsewhere the cow
          // itself may wear the ink's colour.
          const auto at = [scale](int v) { return qRound(v * scale); };
          int top = shown.height();
          int bottom = -1;
          for (int y = at(kClothTop - 3); y < at(kClothTop + kClothSize + 3); ++y) {
            for (int x = at(kClothLeft - 2); x < at(kClothLeft + kClothSize + 2); ++x) {
              const QRgb p = shown.pixel(x, y);
              if (qAlpha(p) == 255 && near(p, cloth.digit) < near(p, cloth.face) &&
                  near(p, cloth.digit) < 90) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
              }
            }
          }
          EXPECT_GE(bottom - top + 1, 14) << "lane " << lane << " at " << scale
                                          << (palette == LanePalette::Standard ? "" : " safe");
        }
      }
    }
  }
}

TEST(RaceFrame, ScaledViewMatchesTheScaledFrame) {
  const RacePictures pictures = BuiltInRacePictures();
  SpritePositions positions{};
  for (int lane = 1; lane <= kLanes; ++lane)
    positions[static_cast<std::size_t>(lane - 1)] = 4 + 50 * lane;
  RaceView view(pictures, positions, nullptr);
  QImage expected(kRaceWidth, kRaceHeight, QImage::Format_RGB32);
  RenderRaceFrame(expected, pictures, positions);

  for (const double scale : {1.0, 2.25}) {
    const QSize size(qRound(kRaceWidth * scale), qRound(kRaceHeight * scale));
    QImage shown(size + QSize(40, 20), QImage::Format_RGB32);
    shown.fill(Qt::magenta);
    {
      QPainter painter(&shown);
      painter.translate(40, 20);  // as a host centres it
      painter.scale(scale, scale);
      view.render(&painter);
    }
    const QImage reference = expected.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int far = 0;
    for (int y = 0; y < size.height(); y += 7) {
      for (int x = 0; x < size.width(); x += 7) {
        const QColor a = shown.pixelColor(x + 40, y + 20), b = reference.pixelColor(x, y);
        if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                std::abs(a.blue() - b.blue()) >
            60)
          ++far;
      }
    }
    // Edges of cows may blend differently; the picture as a whole agrees.
    EXPECT_LT(far, (size.width() / 7) * (size.height() / 7) / 100) << scale;
    EXPECT_EQ(shown.pixel(10, 5), QColor(Qt::magenta).rgb()) << "drew outside its place";
  }
}

// Shown in the scaled host, a frame paints only the sprites' rectangles
// where it can. What is on the screen after many such frames must be what a
// whole frame paints, also when a widget over the track was hidden in
// between or the pictures changed.
TEST(RaceFrame, FramesOfMovedSpritesLeaveTheScreenAWholeFrameWouldShow) {
  // Scales that put sprite edges between device pixels, and a whole one.
  for (const QSize size : {QSize(1440, 1080), QSize(1000, 750), QSize(1280, 960)}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
    RacePictures pictures = BuiltInRacePictures();
    SpritePositions positions{};
    positions.fill(kStartPosition);
    auto* content = new QWidget;
    auto* view = new RaceView(pictures, positions, content);
    auto* label = new QLabel("over the track", content);
    label->setGeometry(200, 230, 150, 40);
    label->setStyleSheet("background: yellow");
    ScaledHost host(content, QSize(kRaceWidth, kRaceHeight), DisplayMode::Windowed);
    host.Present();
    host.resize(size);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testing::kWindowWaitMs));
    QTest::qWait(50);
    label->hide();  // as the line-up panel goes when the race starts

    const auto whole = [&] {
      QImage frame(size, QImage::Format_RGB32);
      QPainter painter(&frame);
      painter.scale(static_cast<double>(size.width()) / kRaceWidth,
                    static_cast<double>(size.height()) / kRaceHeight);
      view->render(&painter);
      return frame;
    };
    for (int frame = 1; frame <= 40; ++frame) {
      for (int lane = 1; lane <= kLanes; ++lane) {
        auto& x = positions[static_cast<std::size_t>(lane - 1)];
        x += (lane * frame) % 4;                // steps of 0 to 3, some lanes standing still
        if (frame == 25 && lane == 7) x = 543;  // a photo snapshot's jump
      }
      if (frame == 30) {
        pictures.cow(3) = pictures.cow(5);  // new pictures: the whole frame
        view->UpdateAll();
      } else {
        view->UpdateChanged();
      }
      if (frame % 10 == 0 || frame == 26) {
        const QImage shown = testing::ContentOnScreen(host);
        ASSERT_EQ(shown.size(), size);
        EXPECT_TRUE(shown == whole()) << "frame " << frame;
      }
    }
  }
}

// Shown in the scaled host, a frame in which the first and the last cow move
// asks the screen for their rectangles only, not for the box around both:
// the track between them stays unpainted and is not sent to the display, at
// the normal pace's steps and at the fast pace's, and with a cow standing
// still.
TEST(RaceFrame, AFrameSendsTheScreenOnlyTheRectanglesOfTheCowsThatMoved) {
  class PaintedRegion : public QObject {
   public:
    QRegion painted;

   protected:
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
  };
  const RacePictures pictures = BuiltInRacePictures();
  SpritePositions positions{};
  positions.fill(300);
  auto* content = new QWidget;
  auto* view = new RaceView(pictures, positions, content);
  ScaledHost host(content, QSize(kRaceWidth, kRaceHeight), DisplayMode::Windowed);
  host.Present();
  host.resize(1440, 1080);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testing::kWindowWaitMs));
  QTest::qWait(50);
  PaintedRegion region;
  host.view()->viewport()->installEventFilter(&region);
  const auto onScreen = [&](int x, int y) {  // a point of the race frame on the viewport
    return host.view()->mapFromScene(
        content->graphicsProxyWidget()->mapToScene(QPointF(x + 0.5, y + 0.5)));
  };
  for (const int step : {1, 2, 6}) {
    SCOPED_TRACE(step);
    positions.fill(300);
    positions[0] = 40;
    positions[kLanes - 1] = 520;
    view->UpdateAll();
    QTest::qWait(50);
    region.painted = QRegion();
    positions[0] += step;
    positions[kLanes - 1] += step;
    view->UpdateChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !region.painted.isEmpty(); }, 2000));
    QTest::qWait(20);
    const QRect first = SpriteRect(pictures, 1, positions[0]);
    const QRect last = SpriteRect(pictures, kLanes, positions[kLanes - 1]);
    EXPECT_TRUE(region.painted.contains(onScreen(first.center().x(), first.center().y())));
    EXPECT_TRUE(region.painted.contains(onScreen(last.center().x(), last.center().y())));
    // The cows that stood, and the track between the two that ran.
    EXPECT_FALSE(region.painted.contains(onScreen(300 + 10, LaneY(5) + 8)));
    EXPECT_FALSE(region.painted.contains(onScreen(300, LaneY(1) + 8)));
    EXPECT_FALSE(region.painted.contains(onScreen(520, LaneY(1) + 8)));
  }
}

TEST(RaceWindowed, OnlyWindowWithoutNoflicker) {
  struct Case {
    bool window;
    bool noflicker;
    bool windowed;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false},
                        Case{false, true, false}}) {
    CommandLine line;
    line.windowed = c.window;
    line.noFlicker = c.noflicker;
    EXPECT_EQ(RaceWindowed(line), c.windowed) << c.window << c.noflicker;
  }
}

}  // namespace
}  // namespace pastura

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
