// The 3D race window on a real GL platform (X server, Mesa): a scene drawn
// offscreen, the camera's drift before Start, one tick per frame with the
// result grid filling as cows cross the line, and Done handing back a
// complete finishing order.
#include "race/race3d_window.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstring>
#include <set>

#include "game/problem_report.h"
#include "meeting/lineup_odds.h"
#include "meeting/race_rows.h"
#include "platform/scene3d_view.h"
#include "race/intro3d_overlay_view.h"
#include "race/race3d_scene_qt.h"
#include "race/race_replay.h"
#include "shell/ui_helpers.h"
#include "support/race_commentary_checks.h"
#include "support/recorders.h"
#include "support/window_wait.h"
#include "ui/keyboard_qt.h"

namespace pastura {
namespace {

const QString kData = QStringLiteral(PASTURA_SOURCE_DIR "/data/");

TEST(Scene3dRender, RaceSceneDrawsOverTheBackground) {
  QOffscreenSurface surface;
  QSurfaceFormat format;
  format.setDepthBufferSize(24);
  surface.setFormat(format);
  surface.create();
  QOpenGLContext context;
  context.setFormat(format);
  ASSERT_TRUE(context.create());
  ASSERT_TRUE(context.makeCurrent(&surface));
  QImage image;
  Colour clear;
  {
    QOpenGLFramebufferObject fbo(640, 480, QOpenGLFramebufferObject::Depth);
    ASSERT_TRUE(fbo.bind());
    Scene scene;
    BuildRaceScene(scene, kData);
    clear = scene.background();
    PutRaceCamera(scene, FollowShot(LeadingGroupCentre(RaceState{})));
    SceneRenderer renderer;
    EXPECT_TRUE(renderer.Render(scene, 640, 480));
    image = fbo.toImage().convertToFormat(QImage::Format_RGB32);
    renderer.Release();
    fbo.release();
  }
  context.doneCurrent();
  ASSERT_EQ(image.size(), QSize(640, 480));
  // Sky over the top corners: blue before green before red.
  for (const QPoint corner : {QPoint(0, 0), QPoint(639, 0)}) {
    const QColor c = image.pixelColor(corner);
    EXPECT_GT(c.blue(), c.green()) << corner.x();
    EXPECT_GT(c.green(), c.red()) << corner.x();
  }
  // Field, hills and stand reach the horizon: below the top third of the
  // picture the cleared background shows nowhere as an empty void.
  const QRgb voidColour = qRgb(qRound(clear.r * 255), qRound(clear.g * 255), qRound(clear.b * 255));
  int voidPixels = 0;
  for (int y = image.height() / 3; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) voidPixels += image.pixel(x, y) == voidColour;
  }
  EXPECT_EQ(voidPixels, 0);
  // The ground, the stand and the cows: far more than a handful of colours
  // over a good part of the picture.
  QSet<QRgb> colours;
  int sky = 0;
  for (int y = 0; y < image.height(); y += 4) {
    for (int x = 0; x < image.width(); x += 4) {
      colours.insert(image.pixel(x, y));
      if (image.pixel(x, y) == image.pixel(0, 0)) ++sky;
    }
  }
  EXPECT_GT(colours.size(), 50);
  EXPECT_LT(sky, 160 * 120 * 3 / 4);
}

// A cow in front of the camera is drawn, one behind it is left out; the
// vertex buffer follows the mesh builder when it recolours the cow, and the
// picture read back is the right way up.
TEST(Scene3dRender, SkipsWhatTheCameraCannotSeeAndUploadsChangedMeshes) {
  Scene scene;
  scene.SetBackground({0, 0, 0});
  scene.AddAmbientLight({1, 1, 1});
  auto cow = std::make_shared<Mesh>();
  ASSERT_TRUE(cow->Load(kData + "cow.x"));
  cow->Scale(0.5f, 0.5f, 0.5f);
  cow->SetColour({1, 0, 0});
  Frame* ahead = scene.CreateFrame();
  ahead->SetPosition({0, 2, 30});  // the cow stands on y = 0: it fills the upper half
  ahead->AddVisual(cow);
  Frame* behind = scene.CreateFrame();
  behind->SetPosition({0, 0, -30});
  behind->AddVisual(cow);

  OffscreenSceneRenderer renderer;
  ASSERT_TRUE(renderer.Render(scene));
  EXPECT_EQ(renderer.renderer().drawCalls(), 1);
  EXPECT_EQ(renderer.renderer().culled(), 1);
  const auto count = [&renderer](QRgb colour, bool upper) {
    int n = 0;
    const QImage& p = renderer.picture();
    const int from = upper ? 0 : kSceneHeight / 2 + 60;
    for (int y = from; y < from + kSceneHeight / 2 - 60; y += 2)
      for (int x = 0; x < kSceneWidth; x += 2)
        n += (p.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
  };
  EXPECT_GT(count(qRgb(255, 0, 0), true), 500);
  EXPECT_EQ(count(qRgb(255, 0, 0), false), 0);

  cow->SetColour({0, 1, 0});
  ASSERT_TRUE(renderer.Render(scene));
  EXPECT_GT(count(qRgb(0, 255, 0), true), 500);
  EXPECT_EQ(count(qRgb(255, 0, 0), true), 0);

  // Turned round, the camera sees the other cow and leaves the first.
  scene.camera().SetOrientation({0, 0, -1}, {0, 1, 0});
  ASSERT_TRUE(renderer.Render(scene));
  EXPECT_EQ(renderer.renderer().drawCalls(), 1);
  EXPECT_EQ(renderer.renderer().culled(), 1);
}

class Race3dWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int lane = 1; lane <= kLanes; ++lane) {
      const int cow = 30 + lane;
      game.lineup[lane] = cow;
      game.registry[cow].name.set("Cow" + std::to_string(cow));
      game.registry[cow].skill = static_cast<std::int8_t>(1 + lane % 6);
      game.laneOdds[lane] = 1.25 + lane;
      game.laneCondition[lane] = 0;
    }
    game.market[33].owner = 2;
    world.UseSeed(77);
    game.sceneMode = kSceneRace;
    form.setManualClock(true);
    form.setDataDirectory(kData);
    form.setBoardTexts(MeetingRaceBoard());
    form.setHandBack([this] { ++handBacks; });
  }

  QString Cell(int row, int col) const { return form.racefinish->item(row, col)->text(); }
  bool RowEmpty(int row) const {
    for (int c = 0; c < 5; ++c)
      if (!Cell(row, c).isEmpty()) return false;
    return true;
  }
  Vec3 Camera() const { return form.scene()->camera().position(); }
  // Where a point of the scene lands in the 640 x 480 picture.
  QPointF OnPicture(float x, float y, float z) const {
    const QVector4D clip =
        form.scene()->Projection(640, 480) * form.scene()->View() * QVector4D(x, y, z, 1.0f);
    return {(clip.x() / clip.w() + 1) * 320, (1 - clip.y() / clip.w()) * 240};
  }

  testing::World world;
  TForm6 form;
  int handBacks = 0;
};

TEST_F(Race3dWindow, OpensWithEmptyGridAndTheCameraDriftsTowardsLaneFive) {
  form.racefinish->item(3, 3)->setText("left over");
  form.Open();
  ASSERT_TRUE(form.isVisible());
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Cell(0, c), kRaceFinishHeaders[c]);
  for (int row = 1; row <= 10; ++row) EXPECT_TRUE(RowEmpty(row)) << row;
  EXPECT_FALSE(form.racefinish->isVisible());
  EXPECT_TRUE(form.start3dbutton->isVisible());
  EXPECT_TRUE(form.done3dbutton->isVisible());
  EXPECT_TRUE(form.frameTimerRunning());

  constexpr int kFrames = 200;  // the drift goes on for as long as nobody starts
  for (int i = 0; i < kFrames; ++i) form.DXTimerTimer();
  EXPECT_NEAR(Camera().x, 35 - 0.05 * kFrames, 1e-3);
  EXPECT_NEAR(Camera().y, 35, 1e-3);
  EXPECT_NEAR(Camera().z, -10 + 0.015 * kFrames, 1e-3);
  const QVector3D cow5 = form.scene()->View().map(QVector3D(-12.8f, 0.05f, 17));
  EXPECT_NEAR(cow5.x(), 0, 1e-3);
  EXPECT_NEAR(cow5.y(), 0, 1e-3);
  EXPECT_EQ(form.run().raceStarted(), 0);
  for (int lane = 1; lane <= kLanes; ++lane)
    EXPECT_NEAR(form.sceneFrames().cow(lane).position().x, -12.8, 1e-4);
}

TEST_F(Race3dWindow, OneTickPerFrameFillsTheGridAsCowsCrossTheLine) {
  form.Open();
  ASSERT_TRUE(testing::Click(form.start3dbutton));
  EXPECT_FALSE(form.start3dbutton->isVisible());
  EXPECT_TRUE(form.racefinish->isVisible());
  int frames = 0;
  while (!form.run().over() && frames < 5000) {
    form.DXTimerTimer();
    ++frames;
    int home = 0;
    for (int lane = 1; lane <= kLanes; ++lane) {
      const int position = form.run().position(lane);
      const float x = form.sceneFrames().cow(lane).position().x;
      ASSERT_NEAR(x, (position - 260) * 0.05, 1e-4) << lane;
      ASSERT_NEAR(form.sceneFrames().cow(lane).position().z, 12 + lane, 1e-4);
      // Past the line (x 14.15) in this frame or before: its row is written.
      if (position > kFinishLine) {
        ++home;
        const int place = game.lanePlace[lane];
        ASSERT_GE(place, 1);
        auto row = RaceFinishRow(lane, place);
        row[kFinishOddsColumn] = OddsText1(game.laneOdds[lane]);  // one decimal, as everywhere
        for (int c = 0; c < 5; ++c)
          ASSERT_EQ(Cell(place, c).toStdString(), row[static_cast<std::size_t>(c)]);
      }
    }
    for (int row = 1; row <= 10; ++row) ASSERT_EQ(RowEmpty(row), row > home) << frames;
    // The camera follows the front: the leading cow is in the picture, long
    // enough to tell apart from its neighbours, and neither the results nor
    // the board over the race cover it.
    int front = 1;
    for (int lane = 2; lane <= kLanes; ++lane)
      if (form.run().position(lane) > form.run().position(front)) front = lane;
    const Vec3 cow = form.sceneFrames().cow(front).position();
    const QPointF tail = OnPicture(cow.x - 0.9f, cow.y + 0.7f, cow.z);
    const QPointF nose = OnPicture(cow.x + 1.1f, cow.y + 0.7f, cow.z);
    ASSERT_GE(nose.x() - tail.x(), 32) << frames;
    for (const QPointF end : {tail, nose}) {
      ASSERT_TRUE(QRectF(0, 0, 640, 480).contains(end)) << frames;
      ASSERT_FALSE(form.racefinish->geometry().contains(end.toPoint())) << frames;
      ASSERT_FALSE(form.orderboard->geometry().contains(end.toPoint())) << frames;
    }
  }
  ASSERT_TRUE(form.run().over());
  for (int lane = 1; lane <= kLanes; ++lane)
    EXPECT_NEAR(form.sceneFrames().cow(lane).position().x, 16.2, 1e-4);
  // The owner column names player 2 for cow 33 (lane 3), nobody elsewhere.
  EXPECT_EQ(Cell(game.lanePlace[3], 0), "2");
  EXPECT_EQ(Cell(game.lanePlace[4], 0), "");

  ASSERT_TRUE(testing::Click(form.done3dbutton));
  EXPECT_EQ(handBacks, 1);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.frameTimerRunning());
}

// Every cow carries a tag with its lane's number and colour over it, and the
// tag goes where its cow goes.
TEST_F(Race3dWindow, EveryCowCarriesItsLanesTagAlong) {
  form.setLanePalette(LanePalette::ColourSafe);
  form.Open();
  ASSERT_TRUE(testing::Click(form.start3dbutton));
  for (int i = 0; i < 20; ++i) form.DXTimerTimer();
  std::array<QRect, kLanes> before{};
  for (int lane = 1; lane <= kLanes; ++lane) {
    before[static_cast<std::size_t>(lane - 1)] = form.laneTagRect(lane);
    EXPECT_TRUE(before[static_cast<std::size_t>(lane - 1)].isValid()) << lane;
  }
  ASSERT_EQ(form.overlay()->pictures().size(), static_cast<std::size_t>(kLanes));
  std::set<qint64> looks;
  const auto& pictures = form.overlay()->pictures();
  for (std::size_t a = 0; a < pictures.size(); ++a) {
    for (std::size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_FALSE(pictures[a].target.intersects(pictures[b].target)) << "tags cover each other";
  }
  for (const auto& picture : pictures) {
    const QImage tag = picture.pixmap.toImage();
    // The lane's cloth colour, as the 2D cows wear it.
    looks.insert(tag.cacheKey());
    EXPECT_TRUE(QRect(0, 0, 640, 480).contains(picture.target));
  }
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(kLanes));
  const LaneCloth three = LaneClothOf(LanePalette::ColourSafe, 3);
  // Placed from lane 10 down: lane 3's is the eighth.
  EXPECT_EQ(form.overlay()->pictures()[7].pixmap.toImage().pixel(2, 2),
            qRgb(three.face.r, three.face.g, three.face.b));

  // As the cows run and the camera follows the front, each tag stays over
  // its own cow, whichever way it moved on the picture.
  for (int i = 0; i < 60; ++i) form.DXTimerTimer();
  int moved = 0;
  for (int lane = 1; lane <= kLanes; ++lane) {
    const QRect tag = form.laneTagRect(lane);
    if (!tag.isValid()) continue;
    const Vec3 cow = form.sceneFrames().cow(lane).position();
    // Centred over the cow, above its horns.
    EXPECT_NEAR(tag.center().x(), OnPicture(cow.x, cow.y + 2.1f, cow.z).x(), 2.5) << lane;
    EXPECT_LT(tag.bottom(), OnPicture(cow.x, cow.y + 1.6f, cow.z).y()) << "lane " << lane;
    moved += tag.center() != before[static_cast<std::size_t>(lane - 1)].center();
  }
  EXPECT_GT(moved, 0) << "no tag moved: nothing was checked";
}

// Start and Done by keyboard alone: the window opens on Start, Tab reaches
// both, and Done takes the focus once the race is under way.
TEST_F(Race3dWindow, StartAndDoneByKeyboard) {
  InstallKeyboard();
  form.Open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form, testing::kWindowWaitMs));
  ASSERT_EQ(QApplication::focusWidget(), form.start3dbutton);
  // Tab goes between the two buttons.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.done3dbutton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form.start3dbutton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_NE(form.run().raceStarted(), 0);
  EXPECT_FALSE(form.start3dbutton->isVisible());
  // The scene holds the focus while the cows run, for a screen reader to
  // follow; Done takes it once they are in.
  EXPECT_EQ(QApplication::focusWidget(), form.DXDraw3d);
  for (int frames = 0; !form.run().over() && frames < 5000; ++frames) form.DXTimerTimer();
  ASSERT_EQ(QApplication::focusWidget(), form.done3dbutton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(handBacks, 1);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(Race3dWindow, DoneBeforeTheEndHandsBackEveryPlace) {
  for (const int frames : {-1, 120}) {
    game.lanePlace.fill(0);
    form.Open();
    if (frames >= 0) {
      ASSERT_TRUE(testing::Click(form.start3dbutton));
    }
    for (int i = 0; i < frames; ++i) form.DXTimerTimer();
    ASSERT_TRUE(testing::Click(form.done3dbutton));
    std::vector<int> places;
    for (int lane = 1; lane <= kLanes; ++lane) places.push_back(game.lanePlace[lane]);
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << frames;
  }
  EXPECT_EQ(handBacks, 2);
}

// The pace changes only what is seen: at the fast pace, and with "Skip to
// finish" (its button or the S key) halfway, the same places in the same
// rows, the fast race in half the frames.
TEST_F(Race3dWindow, EveryPaceAndASkipGiveTheSameFinish) {
  enum class Way { Normal, Fast, SkipButton, SkipKey };
  struct Finish {
    std::vector<int> places;
    std::vector<QString> rows;
    int frames = 0;
  };
  auto run = [this](Way way) {
    world.UseSeed(77);
    game.lanePlace.fill(0);
    form.setPace(way == Way::Fast ? RacePace::Fast : RacePace::Normal);
    form.Open();
    EXPECT_FALSE(form.skip3dbutton->isVisible()) << "nothing to skip before the start";
    EXPECT_TRUE(testing::Click(form.start3dbutton));
    EXPECT_TRUE(form.skip3dbutton->isVisible());
    Finish f;
    for (; !form.run().over() && f.frames < 5000; ++f.frames) {
      if (f.frames == 100 && way == Way::SkipButton) {
        EXPECT_TRUE(testing::Click(form.skip3dbutton));
      }
      if (f.frames == 100 && way == Way::SkipKey) QTest::keyClick(&form, Qt::Key_S);
      if (form.run().over()) break;
      form.DXTimerTimer();
    }
    EXPECT_TRUE(form.run().over());
    EXPECT_FALSE(form.skip3dbutton->isVisible()) << "the cows are in";
    for (int lane = 1; lane <= kLanes; ++lane) {
      f.places.push_back(game.lanePlace[lane]);
      EXPECT_NEAR(form.sceneFrames().cow(lane).position().x, 16.2, 1e-4) << "at rest past the line";
    }
    for (int row = 1; row <= kLanes; ++row) {
      for (int c = 0; c < 5; ++c) f.rows.push_back(Cell(row, c));
    }
    EXPECT_TRUE(testing::Click(form.done3dbutton));
    return f;
  };
  const Finish normal = run(Way::Normal);
  ASSERT_GT(normal.frames, 200);
  const Finish fast = run(Way::Fast);
  EXPECT_EQ(fast.places, normal.places);
  EXPECT_EQ(fast.rows, normal.rows);
  EXPECT_EQ(fast.frames, (normal.frames + 1) / 2);
  for (Way skip : {Way::SkipButton, Way::SkipKey}) {
    const Finish skipped = run(skip);
    EXPECT_EQ(skipped.places, normal.places);
    EXPECT_EQ(skipped.rows, normal.rows);
    EXPECT_EQ(skipped.frames, 100);
  }
}

// A screen reader hears the race as on the 2D track: the start, the three in
// front as the leader passes each quarter, and the finishing order, at both
// paces. A race skipped halfway says the quarters run before the skip and
// then the whole order.
TEST_F(Race3dWindow, TheSceneAnnouncesTheStartTheQuartersAndTheFinishingOrder) {
  using testing::Said;
  struct Case {
    RacePace pace;
    int skipAt;  // the frame "Skip to finish" is pressed at; -1 never
  };
  for (const Case c : {Case{RacePace::Normal, -1}, Case{RacePace::Fast, -1},
                       Case{RacePace::Normal, 100}, Case{RacePace::Fast, 100}}) {
    SCOPED_TRACE(static_cast<int>(c.pace) * 1000 + c.skipAt);
    world.UseSeed(77);
    game.lanePlace.fill(0);
    form.setPace(c.pace);
    form.Open();
    // What the reader is told is the scene's accessible name as it changes
    // (setting it sends QAccessible::NameChanged); heard after every frame.
    std::vector<Said> said;
    const auto listen = [&] {
      const QString name =
          QAccessible::queryAccessibleInterface(form.DXDraw3d)->text(QAccessible::Name);
      if (!said.empty() && said.back().text == name) return;
      Said s{name, {}};
      for (int lane = 1; lane <= kLanes; ++lane)
        s.positions[static_cast<std::size_t>(lane - 1)] = form.run().position(lane);
      said.push_back(s);
    };
    ASSERT_TRUE(testing::Click(form.start3dbutton));
    EXPECT_EQ(form.focusWidget(), form.DXDraw3d);
    for (int frames = 0; !form.run().over() && frames < 5000; ++frames) {
      listen();
      if (frames == c.skipAt) {
        ASSERT_TRUE(testing::Click(form.skip3dbutton));
        break;
      }
      form.DXTimerTimer();
    }
    listen();
    ASSERT_TRUE(form.run().over());
    EXPECT_EQ(form.focusWidget(), form.done3dbutton);

    // The start, the quarters passed while it was seen, the order.
    ASSERT_GE(said.size(), 2u);
    const int passed = static_cast<int>(said.size()) - 2;
    if (c.skipAt < 0) {
      EXPECT_EQ(passed, 3);
    } else {
      EXPECT_LT(passed, 3) << "skipped before the last quarter";
    }
    EXPECT_EQ(said.front().text, "They're off!");
    for (int q = 1; q <= std::min(passed, 3); ++q)
      testing::ExpectQuarterLeader(said[static_cast<std::size_t>(q)], q);
    EXPECT_EQ(said.back().text.toStdString(), testing::ExpectedFinishingOrder());
    ASSERT_TRUE(testing::Click(form.done3dbutton));
  }
}

// Escape is the window's way back: "Done" once the cows are in, and at any
// time of a replay; before the start and while a heat's race runs it does
// nothing.
TEST_F(Race3dWindow, EscapePressesDoneOnceTheCowsAreInOrInAReplay) {
  InstallKeyboard();
  struct Case {
    const char* what;
    bool replay;
    bool start;
    int frames;  // -1: to the end
    int handBacks;
  };
  const Case cases[] = {
      {"before the start", false, false, 0, 0},
      {"while the cows run", false, true, 20, 0},
      {"once the cows are in", false, true, -1, 1},
      {"a replay while the cows run", true, true, 20, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    handBacks = 0;
    if (c.replay) {
      BeginRaceRecording(true);
      EndRaceRecording();
      BeginRaceReplay();
    }
    form.Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, testing::kWindowWaitMs));
    if (c.start) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    for (int frames = 0; !form.run().over() && (c.frames < 0 || frames < c.frames); ++frames) {
      ASSERT_LT(frames, 5000);
      form.DXTimerTimer();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(handBacks, c.handBacks);
    EXPECT_EQ(form.isVisible(), c.handBacks == 0);
    if (c.replay) EndRaceReplay();
    if (form.isVisible()) {
      ASSERT_TRUE(testing::Click(form.done3dbutton));
    }
  }
}

// A program copied away from its data folder: the 3D files missing beside it
// are taken from data/ of the folder it runs in, and nothing is reported.
TEST_F(Race3dWindow, FilesMissingFromTheDataFolderComeFromTheWorkingFolder) {
  QTemporaryDir beside;
  QTemporaryDir working;
  ASSERT_TRUE(beside.isValid() && working.isValid());
  ASSERT_TRUE(QDir(working.path()).mkdir(QStringLiteral("data")));
  for (const char* file : {"cow.x", "mystat2.x", "grass.bmp", "stand1.x", "brick.bmp"}) {
    ASSERT_TRUE(QFile::copy(kData + file, working.path() + "/data/" + file));
  }
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(working.path()));
  std::vector<std::string> problems;
  auto old = SetProblemReport([&](const std::string& m) { problems.push_back(m); });
  form.setDataDirectory(beside.path() + "/");
  form.Open();
  SetProblemReport(std::move(old));
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_EQ(SceneFile(kData, QStringLiteral("cow.x")), kData + "cow.x")
      << "a file beside the program comes first";
  QDir::setCurrent(before);
  ASSERT_TRUE(testing::Click(form.done3dbutton));
}

// A cow mesh nested 100,000 deep and a named pipe for the grass texture: both
// are reported by name, nothing blocks, and the race is run without them.
TEST_F(Race3dWindow, AMeshOrTextureThatCannotBeUsedIsReportedAndTheRaceGoesOn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString data = dir.path() + "/";
  for (const char* file : {"mystat2.x", "stand1.x", "brick.bmp"})
    ASSERT_TRUE(QFile::copy(kData + file, data + file));
  {
    QFile deep(data + "cow.x");
    ASSERT_TRUE(deep.open(QIODevice::WriteOnly));
    deep.write("xof 0303txt 0032\n");
    for (int i = 0; i < 100000; ++i) deep.write("Frame f{");
    for (int i = 0; i < 100000; ++i) deep.write("}");
  }
  ASSERT_EQ(::mkfifo((data + "grass.bmp").toLocal8Bit().constData(), 0644), 0);
  std::vector<std::string> problems;
  auto old = SetProblemReport([&](const std::string& m) { problems.push_back(m); });
  form.setDataDirectory(data);
  form.Open();
  SetProblemReport(std::move(old));

  ASSERT_TRUE(form.isVisible());
  EXPECT_EQ(problems, (std::vector<std::string>{
                          (data + "cow.x: nests more than 64 levels deep").toStdString(),
                          (data + "grass.bmp: is a named pipe, not a file").toStdString()}));
  ASSERT_TRUE(testing::Click(form.start3dbutton));
  for (int i = 0; i < 50; ++i) form.DXTimerTimer();
  ASSERT_TRUE(testing::Click(form.done3dbutton));
  EXPECT_EQ(handBacks, 1);
  std::vector<int> places;
  for (int lane = 1; lane <= kLanes; ++lane) places.push_back(game.lanePlace[lane]);
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
}  // namespace pastura

int main(int argc, char** argv) {
  // Mesa unloads its driver at exit, after which the leak checker can no
  // longer name the driver's own lasting allocations; keep it loaded so the
  // usual suppressions for it apply.
  dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
