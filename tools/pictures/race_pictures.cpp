// The 2D race: ten galloping lane sprites with numbered saddle cloths, the
// track they run on, and the nine cow looks a player's cows may wear.
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <array>

#include "draw_kit.h"
#include "pictures.h"

namespace pictures {

namespace {

constexpr QSize kSprite(33, 19);
constexpr int kSuper = 8;  // drawn this many times larger, then reduced

// Lane n's cows stand at y = 190 + 20 (n - 1); the track runs from the start
// (noses at x 37) to the finish line, which a cow standing at x 543 touches.
constexpr int kLaneTop = 190;
constexpr int kLanePitch = 20;
constexpr int kTrackTop = 186;
constexpr int kTrackBottom = 393;
constexpr int kStartLine = 37;
constexpr int kFinishLeft = 560;
constexpr int kFinishRight = 567;

QImage SmoothCow(const Coat& coat, qreal stride) {
  QImage big = Canvas(kSprite * kSuper);
  QPainter p(&big);
  Smooth(p);
  p.scale(kSuper, kSuper);
  DrawRacingCow(p, coat, stride);
  return big;
}

// The small line digits of a lane number, each stroke covering its start and
// not its end (the same strokes the race window draws on a loaded picture).
struct Stroke {
  int x0, y0, x1, y1;  // a dot when both ends are equal
};

std::vector<Stroke> LaneDigits(int lane) {
  switch (lane) {
    case 1:
      return {{15, 8, 15, 13}, {14, 8, 14, 8}};
    case 2:
      return {{14, 8, 17, 8}, {14, 10, 17, 10}, {14, 12, 17, 12}, {16, 9, 16, 9}, {14, 11, 14, 11}};
    case 3:
      return {{14, 8, 17, 8}, {15, 10, 17, 10}, {14, 12, 17, 12}, {16, 8, 16, 12}};
    case 4:
      return {{14, 8, 14, 10}, {14, 10, 16, 10}, {16, 8, 16, 13}};
    case 5:
      return {{14, 8, 17, 8}, {14, 10, 17, 10}, {14, 12, 16, 12}, {14, 9, 14, 9}, {16, 11, 16, 11}};
    case 6:
      return {{14, 8, 14, 13}, {14, 10, 17, 10}, {14, 12, 17, 12}, {16, 11, 16, 11}};
    case 7:
      return {{14, 8, 17, 8}, {16, 8, 16, 13}};
    case 8:
      return {{14, 8, 14, 13}, {16, 8, 16, 13}, {15, 8, 15, 8}, {15, 10, 15, 10}, {15, 12, 15, 12}};
    case 9:
      return {{14, 8, 17, 8}, {14, 10, 17, 10}, {16, 8, 16, 13}, {14, 9, 14, 9}};
    default:
      return {{13, 8, 13, 13}, {15, 8, 15, 13}, {17, 8, 17, 13}, {16, 8, 16, 8}, {16, 12, 16, 12}};
  }
}

void PlotStrokes(QImage& image, const std::vector<Stroke>& strokes, QRgb colour) {
  for (const Stroke& s : strokes) {
    const int dx = (s.x1 > s.x0) - (s.x1 < s.x0);
    const int dy = (s.y1 > s.y0) - (s.y1 < s.y0);
    int x = s.x0, y = s.y0;
    do {
      image.setPixel(x, y, colour);
      x += dx;
      y += dy;
    } while (x != s.x1 || y != s.y1);
  }
}

// A racing saddle cloth over the middle of the back, carrying the lane number.
void SaddleCloth(QImage& sprite, int lane) {
  struct Cloth {
    QColor face, digit;
  };
  static const std::array<Cloth, 10> kCloths{{
      {{214, 44, 44}, {250, 250, 246}},
      {{244, 244, 240}, {40, 32, 36}},
      {{42, 76, 206}, {250, 250, 246}},
      {{246, 214, 44}, {40, 32, 36}},
      {{40, 150, 64}, {250, 250, 246}},
      {{46, 42, 48}, {250, 220, 60}},
      {{244, 134, 30}, {40, 32, 36}},
      {{246, 146, 188}, {40, 32, 36}},
      {{44, 196, 196}, {40, 32, 36}},
      {{134, 62, 176}, {250, 250, 246}},
  }};
  const Cloth& cloth = kCloths[lane - 1];
  const QRgb edge = Darker(cloth.face, 35).rgb();
  for (int y = 7; y <= 13; ++y) {
    for (int x = 12; x <= 18; ++x) {
      const bool border = x == 12 || x == 18 || y == 7 || y == 13;
      sprite.setPixel(x, y, border ? edge : cloth.face.rgb());
    }
  }
  PlotStrokes(sprite, LaneDigits(lane), cloth.digit.rgb());
}

QImage LaneSprite(int lane) {
  QImage sprite = KeyedSprite(SmoothCow(LaneCoat(lane), 0.0), kSprite, kKeyBlack);
  SaddleCloth(sprite, lane);
  return sprite;
}

// A run-time look: the same cow on a magenta key, pixel (1, 1) left as key.
QImage LookSprite(int look) {
  QImage sprite = KeyedSprite(SmoothCow(LaneCoat(look), 0.35), kSprite, kKeyMagenta);
  return sprite.convertToFormat(QImage::Format_RGB888);
}

void Grandstand(QPainter& p) {
  // A dark covered stand behind the result grids: calm, so the grids read.
  QLinearGradient back(0, 0, 0, 160);
  back.setColorAt(0, QColor(22, 24, 36));
  back.setColorAt(1, QColor(34, 38, 54));
  p.fillRect(QRect(0, 0, 640, 162), back);
  p.fillRect(QRect(0, 0, 640, 8), QColor(60, 36, 40));  // roof edge
  for (int x = 0; x < 640; x += 16) p.fillRect(QRect(x, 8, 8, 3), QColor(150, 40, 44));
  Rng rng(7);
  for (int row = 0; row < 12; ++row) {
    const int y = 18 + row * 12;
    p.fillRect(QRect(0, y + 9, 640, 2), QColor(44, 48, 66));  // tier edge
    for (int x = 2 + (row % 2) * 4; x < 640; x += 8) {
      const QColor shirt = Mix(QColor::fromHsv(rng.Int(0, 359), 90, 120), QColor(34, 38, 54), 0.5);
      p.setPen(Qt::NoPen);
      p.setBrush(shirt);
      p.drawEllipse(QRectF(x, y + 4, 6, 6));
      p.setBrush(Mix(QColor(210, 170, 140), QColor(34, 38, 54), 0.55));
      p.drawEllipse(QRectF(x + 1, y, 4, 4));
    }
  }
  for (int x : {0, 330, 632}) p.fillRect(QRect(x, 0, 8, 162), QColor(52, 54, 70));  // pillars
}

void Crowd(QPainter& p) {
  // The front rows along the rail, in full colour below the grids.
  p.fillRect(QRect(0, 160, 640, 26), QColor(58, 70, 56));
  Rng rng(11);
  for (int row = 0; row < 2; ++row) {
    for (int x = -2 + row * 5; x < 640; x += 10) {
      const int y = 162 + row * 8 + rng.Int(0, 2);
      const QColor shirt = QColor::fromHsv(rng.Int(0, 359), rng.Int(120, 200), rng.Int(150, 220));
      p.setPen(QPen(kInk, 1));
      p.setBrush(shirt);
      p.drawRoundedRect(QRectF(x, y + 7, 9, 9), 3, 3);
      const QColor skin =
          std::array<QColor, 4>{QColor(246, 206, 170), QColor(214, 160, 120), QColor(150, 100, 70),
                                QColor(240, 190, 150)}[rng.Int(0, 3)];
      p.setBrush(skin);
      p.drawEllipse(QRectF(x + 1.5, y, 6, 7));
      if (rng.Int(0, 5) == 0) {  // a waved flag
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(x + 8, y + 8), QPointF(x + 11, y - 3));
        p.setBrush(QColor::fromHsv(rng.Int(0, 359), 200, 230));
        p.drawRect(QRectF(x + 11, y - 4, 6, 4));
      }
    }
  }
  // White outer rail with posts.
  p.fillRect(QRect(0, 180, 640, 3), QColor(236, 236, 228));
  p.fillRect(QRect(0, 183, 640, 1), QColor(120, 120, 112));
  for (int x = 6; x < 640; x += 40) p.fillRect(QRect(x, 180, 2, 6), QColor(210, 210, 200));
}

void Track(QPainter& p) {
  p.fillRect(QRect(0, kTrackTop, 640, kTrackBottom - kTrackTop), QColor(70, 146, 62));
  for (int lane = 1; lane <= 10; ++lane) {
    const int top = kLaneTop + kLanePitch * (lane - 1);
    // Mown stripes make each lane easy to follow.
    p.fillRect(QRect(0, top, 640, 19), lane % 2 ? QColor(74, 152, 64) : QColor(64, 138, 58));
    p.fillRect(QRect(0, top - 1, 640, 1), QColor(112, 182, 98));
  }
  p.fillRect(QRect(0, kLaneTop + kLanePitch * 10 - 1, 640, 1), QColor(112, 182, 98));

  // Start line just ahead of the noses of cows standing at x 4.
  p.fillRect(QRect(kStartLine, kTrackTop, 2, kTrackBottom - kTrackTop), QColor(244, 244, 236));

  // Chequered finish line.
  for (int y = kTrackTop; y < kTrackBottom; y += 3) {
    for (int x = kFinishLeft; x < kFinishRight; x += 3) {
      const bool white = ((x - kFinishLeft) / 3 + (y - kTrackTop) / 3) % 2 == 0;
      p.fillRect(QRect(x, y, std::min(3, kFinishRight - x), 3),
                 white ? QColor(250, 250, 246) : QColor(48, 40, 46));
    }
  }
  // Finish post with a chequered flag, rising over the crowd's rail.
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(236, 236, 228));
  p.drawRect(QRectF(kFinishRight + 1, 146, 3, 40));
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 5; ++col) {
      p.setBrush((row + col) % 2 ? QColor(48, 40, 46) : QColor(250, 250, 246));
      p.drawRect(QRectF(kFinishRight + 4 + col * 3, 146 + row * 3, 3, 3));
    }
  }
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(kFinishRight + 4, 146, 15, 9));

  // Lane numbers past the resting point of the cows.
  p.setFont(Font(11));
  for (int lane = 1; lane <= 10; ++lane) {
    const QRect box(620, kLaneTop + kLanePitch * (lane - 1), 20, 19);
    p.setPen(QColor(236, 244, 226));
    p.drawText(box, Qt::AlignCenter, QString::number(lane));
  }
}

void Infield(QPainter& p) {
  // Inner rail, then calm grass under the buttons.
  p.fillRect(QRect(0, kTrackBottom, 640, 87), QColor(78, 132, 64));
  for (int y = kTrackBottom + 10; y < 480; y += 24) {
    p.fillRect(QRect(0, y, 640, 12), QColor(82, 138, 68));
  }
  p.fillRect(QRect(0, kTrackBottom, 640, 3), QColor(236, 236, 228));
  p.fillRect(QRect(0, kTrackBottom + 3, 640, 1), QColor(120, 120, 112));
  for (int x = 26; x < 640; x += 40)
    p.fillRect(QRect(x, kTrackBottom, 2, 7), QColor(210, 210, 200));

  // Hay bales and a few flowers in the free corner left of the buttons.
  const QPointF bales[] = {{24, 430}, {62, 438}, {40, 452}};
  for (QPointF b : bales) {
    QPainterPath bale;
    bale.addRoundedRect(QRectF(b.x(), b.y(), 30, 18), 5, 5);
    Shaded(p, bale, QColor(226, 190, 96), 1.2);
    p.setPen(QPen(QColor(176, 140, 60), 1));
    p.drawLine(QPointF(b.x() + 10, b.y() + 2), QPointF(b.x() + 10, b.y() + 16));
    p.drawLine(QPointF(b.x() + 20, b.y() + 2), QPointF(b.x() + 20, b.y() + 16));
  }
  Rng rng(23);
  for (int i = 0; i < 26; ++i) {
    const QPointF f(rng.Real(110, 240), rng.Real(412, 474));
    p.setPen(Qt::NoPen);
    p.setBrush(rng.Int(0, 1) ? QColor(246, 232, 120) : QColor(246, 246, 240));
    p.drawEllipse(f, 2, 2);
  }
}

QImage Backdrop() {
  QImage track(640, 480, QImage::Format_RGB32);
  QPainter p(&track);
  Grandstand(p);
  Crowd(p);
  Smooth(p);
  Track(p);
  Infield(p);
  return track;
}

}  // namespace

std::vector<NamedPicture> DrawRacePictures() {
  std::vector<NamedPicture> out;
  for (int lane = 1; lane <= 10; ++lane) {
    out.push_back({QStringLiteral("assets/pictures/race2d/cow%1.png").arg(lane), LaneSprite(lane)});
  }
  out.push_back({QStringLiteral("assets/pictures/race2d/backg.png"), Backdrop()});
  for (int look = 1; look <= 9; ++look) {
    out.push_back({QStringLiteral("data/cow%1.bmp").arg(look), LookSprite(look)});
  }
  return out;
}

}  // namespace pictures
