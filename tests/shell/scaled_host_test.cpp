#include "platform/scaled_host.h"

#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QPushButton>
#include <QTest>

namespace pastura {
namespace {

TEST(ScaledHost, ContentFillsTheScreenUniformlyAndCentred) {
  struct Case {
    QSize screen;
    QSize content;
    QRect expected;
  };
  const Case cases[] = {
      {{800, 600}, {800, 600}, {0, 0, 800, 600}},
      {{1920, 1080}, {800, 600}, {240, 0, 1440, 1080}},  // bars left and right
      {{1280, 1024}, {640, 480}, {0, 32, 1280, 960}},    // bars above and below
      {{1366, 768}, {640, 480}, {171, 0, 1024, 768}},
      {{640, 480}, {800, 600}, {0, 0, 640, 480}},  // a smaller screen shrinks it
      {{0, 0}, {800, 600}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitRect(c.screen, c.content), c.expected)
        << c.screen.width() << "x" << c.screen.height();
}

TEST(ScaledHost, WindowedHostIsExactlyTheContentSize) {
  auto* content = new QWidget;
  content->setWindowTitle(QStringLiteral("Pastura 3"));
  ScaledHost host(content, QSize(640, 480), DisplayMode::Windowed);
  host.Present();
  EXPECT_EQ(host.size(), QSize(640, 480));
  EXPECT_EQ(host.minimumSize(), host.maximumSize());
  EXPECT_EQ(host.windowTitle(), QStringLiteral("Pastura 3"));
  EXPECT_EQ(content->mapTo(&host, QPoint(0, 0)), QPoint(0, 0));
  EXPECT_EQ(host.scale(), 1.0);
}

TEST(ScaledHost, FullScreenContentTakesClicksAtItsScaledPlace) {
  auto* content = new QWidget;
  auto* button = new QPushButton(QStringLiteral("Go"), content);
  button->setGeometry(300, 200, 100, 40);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  ScaledHost host(content, QSize(400, 300), DisplayMode::FullScreen);
  int activations = 0;
  QObject::connect(&host, &ScaledHost::activated, [&activations] { ++activations; });
  host.Present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  EXPECT_TRUE(QTest::qWaitFor([&] { return host.isFullScreen(); }, 2000));

  auto* view = host.findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  const QRect fit = FitRect(host.size(), QSize(400, 300));
  EXPECT_EQ(view->viewport()->size(), host.size());
  EXPECT_GT(host.scale(), 1.0) << "the screen is larger than the content";
  EXPECT_DOUBLE_EQ(host.scale(), fit.width() / 400.0);
  // The button's centre (350, 220) in content pixels, as it lands on the screen.
  const QPoint centre = view->mapFromScene(QPointF(350, 220));
  EXPECT_NEAR(centre.x(), fit.x() + 350 * host.scale(), 2);
  EXPECT_NEAR(centre.y(), fit.y() + 220 * host.scale(), 2);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(clicks, 1);
  // A click beside the button reaches nothing of it.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(10, 10)));
  EXPECT_EQ(clicks, 1);
  EXPECT_GE(activations, 1);
}

}  // namespace
}  // namespace pastura
