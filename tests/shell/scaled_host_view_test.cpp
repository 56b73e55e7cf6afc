#include "platform/scaled_host_view.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/image_pixels_qt.h"
#include "platform/scene3d_qt.h"
#include "shell/ui_helpers.h"
#include "support/content_on_screen.h"
#include "support/window_wait.h"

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

TEST(ScaledHost, WindowedHostOpensAtTheContentSizeAndScalesWithIt) {
  auto* content = new QWidget;
  content->setWindowTitle(QStringLiteral("Pastura 3"));
  ScaledHost host(content, QSize(640, 480), DisplayMode::Windowed);
  host.Present();
  EXPECT_EQ(host.size(), QSize(640, 480));
  EXPECT_EQ(host.windowTitle(), QStringLiteral("Pastura 3"));
  EXPECT_EQ(host.view()->mapFromScene(QPointF(0, 0)), QPoint(0, 0));
  EXPECT_EQ(host.scale(), 1.0);
  EXPECT_FALSE(host.windowFlags().testFlag(Qt::FramelessWindowHint));

  // A window the player can resize: the content keeps its shape, centred.
  EXPECT_NE(host.minimumSize(), host.maximumSize());
  struct Case {
    QSize window;
    double scale;
    QPoint origin;
  };
  const Case cases[] = {
      {{1280, 960}, 2.0, {0, 0}},
      {{1000, 480}, 1.0, {180, 0}},
      {{700, 420}, 0.875, {70, 0}},
  };
  for (const Case& c : cases) {
    host.resize(c.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.view()->viewport()->size() == c.window; }));
    EXPECT_DOUBLE_EQ(host.scale(), c.scale) << c.window.width();
    EXPECT_EQ(host.view()->mapFromScene(QPointF(0, 0)), c.origin) << c.window.width();
  }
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
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testing::kWindowWaitMs));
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

// One screen: the dialogs are drawn over the window on the screen and block
// it; presenting a window hides the others; F11 and Alt+Enter switch modes.
TEST(ScaledHost, DialogsAreDrawnOverTheWindowOnTheScreenAndBlockIt) {
  auto* content = new QWidget;
  auto* under = new QPushButton(QStringLiteral("Under"), content);
  under->setGeometry(0, 0, 400, 300);
  int underClicks = 0;
  QObject::connect(under, &QPushButton::clicked, [&underClicks] { ++underClicks; });
  ScaledHost host(content, QSize(400, 300), DisplayMode::FullScreen);
  host.Present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testing::kWindowWaitMs));
  ASSERT_EQ(ScaledHost::OnScreen(), &host);

  QDialog dialog;
  dialog.setFixedSize(200, 100);
  auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
  ok->setGeometry(120, 70, 70, 24);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  struct Seen {
    bool embedded = false;
    QRectF place;
    int underClicks = -1;
  } seen;
  testing::AnswerNextModal([&](QWidget* modal) {
    if (modal != &dialog) return false;
    QGraphicsProxyWidget* proxy = dialog.graphicsProxyWidget();
    seen.embedded = proxy && proxy->scene() == host.view()->scene();
    if (!seen.embedded) return false;
    seen.place = proxy->sceneBoundingRect();
    // A click on the window beside the dialog does not reach it.
    QTest::mouseClick(host.view()->viewport(), Qt::LeftButton, {},
                      host.view()->mapFromScene(QPointF(20, 20)));
    seen.underClicks = underClicks;
    // The dialog's own button, at its scaled place on the screen.
    QTest::mouseClick(host.view()->viewport(), Qt::LeftButton, {},
                      host.view()->mapFromScene(proxy->mapToScene(QPointF(155, 82))));
    return true;
  });
  EXPECT_EQ(ScaledHost::ExecOver(dialog), QDialog::Accepted);
  EXPECT_TRUE(seen.embedded);
  EXPECT_EQ(seen.place, QRectF(100, 100, 200, 100)) << "centred over the content";
  EXPECT_EQ(seen.underClicks, 0);
  EXPECT_EQ(ScaledHost::Overlay(), nullptr);
  EXPECT_EQ(dialog.graphicsProxyWidget(), nullptr) << "given back after use";
  // The window takes clicks again.
  QTest::mouseClick(host.view()->viewport(), Qt::LeftButton, {},
                    host.view()->mapFromScene(QPointF(20, 20)));
  EXPECT_EQ(underClicks, 1);

  // A second window takes the screen from the first.
  ScaledHost other(new QWidget, QSize(640, 480), DisplayMode::FullScreen);
  other.Present();
  EXPECT_FALSE(host.isVisible());
  EXPECT_EQ(ScaledHost::OnScreen(), &other);

  // F11 and Alt+Enter switch every window between full screen and window.
  for (const auto& [key, modifiers, mode] :
       {std::tuple{Qt::Key_F11, Qt::NoModifier, DisplayMode::Windowed},
        std::tuple{Qt::Key_Return, Qt::AltModifier, DisplayMode::FullScreen},
        std::tuple{Qt::Key_Enter, Qt::AltModifier, DisplayMode::Windowed}}) {
    QTest::keyClick(other.view()->viewport(), key, modifiers);
    EXPECT_EQ(other.mode(), mode) << key;
    EXPECT_EQ(host.mode(), mode) << key;
    EXPECT_TRUE(other.isVisible());
    EXPECT_FALSE(host.isVisible());
    EXPECT_EQ(other.windowFlags().testFlag(Qt::FramelessWindowHint),
              mode == DisplayMode::FullScreen);
  }
}

// Full screen and back (F11 twice): the window returns at the size and place
// the player gave it. And it is never made so small that its text cannot be
// read.
TEST(ScaledHost, AWindowComesBackFromFullScreenWhereItWasAndStaysReadable) {
  ScaledHost host(new QWidget, QSize(800, 600), DisplayMode::Windowed);
  host.Present();
  host.setGeometry(123, 77, 1000, 750);
  for (int i = 0; i < 2; ++i) QTest::keyClick(host.view()->viewport(), Qt::Key_F11);
  EXPECT_EQ(host.mode(), DisplayMode::Windowed);
  EXPECT_EQ(host.geometry(), QRect(123, 77, 1000, 750));

  host.resize(400, 300);
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.view()->viewport()->size() == host.size(); }));
  EXPECT_GE(host.scale(), 0.8) << host.width() << "x" << host.height();
}

TEST(ScaledHost, WindowsFollowOneAnotherAtTheSamePlaceAndSize) {
  ScaledHost main(new QWidget, QSize(800, 600), DisplayMode::Windowed);
  ScaledHost race(new QWidget, QSize(640, 480), DisplayMode::Windowed);
  main.Present();
  main.setGeometry(100, 80, 1000, 750);  // the player moved and resized it
  race.Present();
  EXPECT_FALSE(main.isVisible());
  EXPECT_EQ(race.geometry(), QRect(100, 80, 1000, 750));
  ASSERT_TRUE(QTest::qWaitFor([&] { return race.view()->viewport()->size() == QSize(1000, 750); }));
  EXPECT_DOUBLE_EQ(race.scale(), 750.0 / 480);
  race.setGeometry(50, 40, 1200, 900);
  main.Present();
  EXPECT_EQ(main.geometry(), QRect(50, 40, 1200, 900));
}

// A hidden window lets its native window, and the screen-sized picture it
// holds, go; presented again it shows and takes clicks as before.
TEST(ScaledHost, AHiddenWindowLetsItsNativeWindowGoAndComesBack) {
  auto* content = new QWidget;
  auto* button = new QPushButton(QStringLiteral("Again"), content);
  button->setGeometry(0, 0, 400, 300);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  ScaledHost first(content, QSize(400, 300), DisplayMode::FullScreen);
  ScaledHost second(new QWidget, QSize(400, 300), DisplayMode::FullScreen);
  first.Present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&first, testing::kWindowWaitMs));
  ASSERT_NE(first.windowHandle(), nullptr);

  second.Present();
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.windowHandle() == nullptr; }));
  EXPECT_FALSE(first.isVisible());
  EXPECT_NE(second.windowHandle(), nullptr);  // the window on the screen keeps its own

  first.Present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&first, testing::kWindowWaitMs));
  EXPECT_EQ(first.windowFlags().testFlag(Qt::FramelessWindowHint), true);
  QGraphicsView* view = first.view();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(200, 150)));
  EXPECT_EQ(clicks, 1);
}

// On a screen of another shape than the content the pasture is drawn to the
// screen's edges around it: sky above, grass below, nothing black; the
// content keeps its shape and place.
TEST(ScaledHost, TheSceneAroundTheContentReachesTheScreensEdges) {
  struct Case {
    QSize window;
    QSize content;
    std::vector<QPoint> around;  // places beside the content
  };
  const Case cases[] = {
      {{1920, 1080}, {800, 600}, {{5, 5}, {120, 540}, {1915, 1075}, {1800, 300}}},
      {{1280, 1024}, {640, 480}, {{5, 3}, {640, 15}, {640, 1010}, {1275, 1020}}},
  };
  for (const Case& c : cases) {
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    QPalette red = content->palette();
    red.setColor(QPalette::Window, Qt::red);
    content->setPalette(red);
    ScaledHost host(content, c.content, DisplayMode::Windowed);
    host.Present();
    host.resize(c.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.view()->viewport()->size() == c.window; }));
    const QImage shown = host.grab().toImage();
    const QRect fit = FitRect(c.window, c.content);
    EXPECT_EQ(shown.pixelColor(fit.center()), QColor(Qt::red));
    for (const QPoint& p : c.around) {
      ASSERT_FALSE(fit.contains(p));
      const QColor colour = shown.pixelColor(p);
      EXPECT_GT(colour.red() + colour.green() + colour.blue(), 120)
          << c.window.width() << " at " << p.x() << "," << p.y();
    }
    const QColor sky = shown.pixelColor(2, 2);
    const QColor grass = shown.pixelColor(2, c.window.height() - 3);
    EXPECT_GT(sky.blue(), sky.red());
    EXPECT_GT(grass.green(), grass.red() + grass.blue() / 2);
  }
}

// Paints its picture fitted to itself, as the 3D window's view does.
class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  QImage picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintFittedPicture(painter, picture, rect(), &scaled_);
  }

 private:
  QImage scaled_;
};

// In the scaled host the picture is scaled to the screen's pixels and
// written straight into the window's pixels when the whole of it is being
// repainted: on the screen it must be exactly the scaled picture, with the
// widget over it drawn over it; a repaint of part of it changes only that
// part.
TEST(ScaledHost, FittedPictureIsScaledOntoTheScreenUnderTheWidgetsOverIt) {
  QImage first(64, 48, QImage::Format_RGB32), second(64, 48, QImage::Format_RGB32);
  std::uint32_t seed = 7;
  for (QImage* picture : {&first, &second}) {
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        seed = seed * 1664525u + 1013904223u;
        picture->setPixel(x, y, 0xff000000u | (seed >> 8));
      }
    }
  }
  const auto scaledTo = [](const QImage& picture, QSize size) {
    QImage out(size, QImage::Format_RGB32);
    ScaleBilinear(PixelsOf(picture), SpanOf(out));
    return out;
  };
  for (const QSize size : {QSize(1440, 1080), QSize(1000, 750), QSize(1920, 1080)}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
    auto* content = new QWidget;
    content->resize(640, 480);
    auto* view = new PictureWidget(content);
    view->setGeometry(0, 0, 640, 480);
    view->picture = first;
    auto* label = new QLabel("over the picture", content);
    label->setGeometry(400, 10, 200, 100);
    label->setStyleSheet("background: yellow");
    ScaledHost host(content, QSize(640, 480), DisplayMode::Windowed);
    host.Present();
    host.resize(size);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testing::kWindowWaitMs));
    const QRect fit = FitRect(host.view()->viewport()->size(), QSize(640, 480));
    const double scale = static_cast<double>(fit.width()) / 640;
    const QRect labelOnScreen(QPoint(static_cast<int>(400 * scale), static_cast<int>(10 * scale)),
                              QPoint(static_cast<int>(600 * scale), static_cast<int>(110 * scale)));
    // Pixels of `only` that differ, but those the label (and its edges'
    // rounding) covers and those of `except`.
    const auto wrongPixels = [&](const QImage& shown, const QImage& expected, QRect only,
                                 QRect except = QRect()) {
      int wrong = 0;
      for (int y = only.top(); y <= only.bottom(); ++y) {
        for (int x = only.left(); x <= only.right(); ++x) {
          if (labelOnScreen.adjusted(-2, -2, 2, 2).contains(x, y) || except.contains(x, y)) {
            continue;
          }
          wrong += shown.pixel(x, y) != expected.pixel(x, y);
        }
      }
      return wrong;
    };
    view->update();
    QImage shown = testing::ContentOnScreen(host);
    ASSERT_EQ(shown.size(), fit.size());
    const QImage firstScaled = scaledTo(first, fit.size());
    EXPECT_EQ(wrongPixels(shown, firstScaled, shown.rect()), 0);
    EXPECT_EQ(shown.pixel(labelOnScreen.center()), qRgb(255, 255, 0)) << "the label is drawn over";

    // Part of the picture repainted: the new picture there, the old one
    // everywhere else but a few pixels around it (the view widens what it
    // repaints for antialiased edges).
    view->picture = second;
    const QRect part(100, 300, 50, 40);
    view->update(part);
    shown = testing::ContentOnScreen(host);
    const QRect partOnScreen(
        QPoint(static_cast<int>(std::ceil(100 * scale)) + 1,
               static_cast<int>(std::ceil(300 * scale)) + 1),
        QPoint(static_cast<int>(150 * scale) - 2, static_cast<int>(340 * scale) - 2));
    const QImage secondScaled = scaledTo(second, fit.size());
    EXPECT_EQ(wrongPixels(shown, secondScaled, partOnScreen), 0);
    EXPECT_EQ(wrongPixels(shown, firstScaled, shown.rect(), partOnScreen.adjusted(-8, -8, 8, 8)), 0)
        << "changed outside the part";
  }
}

TEST(ScaledHost, DropDownListsStayInsideTheScreen) {
  auto* content = new QWidget;
  auto* heats = new QComboBox(content);
  for (int n : {50, 40, 30, 20, 10, 5}) heats->addItem(QString::number(n));
  heats->setGeometry(300, 560, 100, 24);  // near the bottom edge
  ScaledHost host(content, QSize(800, 600), DisplayMode::FullScreen);
  host.Present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testing::kWindowWaitMs));
  heats->showPopup();
  QWidget* popup = heats->view()->window();
  ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }));
  QGraphicsProxyWidget* proxy = popup->graphicsProxyWidget();
  ASSERT_NE(proxy, nullptr);
  QTest::qWait(20);  // the list is placed again once shown
  const QRectF place = proxy->sceneBoundingRect();
  EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(place))
      << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
  EXPECT_GE(place.height(), 6 * 10) << "every choice shown";
  heats->hidePopup();
}

}  // namespace
}  // namespace pastura
