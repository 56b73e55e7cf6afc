// The two page backgrounds: muted pastures, dark and low in contrast so the
// pages' lime captions on teal buttons and lime text stay easy to read.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "draw_kit.h"
#include "pictures.h"

namespace pictures {

namespace {

// Both backgrounds are 800 x 600; the helpers below hard-code that width and height rather than
// reading this.
constexpr QSize kPage(800, 600);

// A filled band whose top edge curves from height left at x 0 to height right at x 800, pulled
// toward mid by control points at mid - 40 and mid + 30, and which reaches down to bottom; e.g.
// Hill(320, 280, 300) bends through control heights 240 and 310.
QPainterPath Hill(qreal left, qreal mid, qreal right, qreal bottom = 600) {
  QPainterPath hill(QPointF(0, left));
  hill.cubicTo(QPointF(260, mid - 40), QPointF(540, mid + 30), QPointF(800, right));
  hill.lineTo(800, bottom);
  hill.lineTo(0, bottom);
  hill.closeSubpath();
  return hill;
}

void Fence(QPainter& p, qreal y0, qreal y1, const QColor& wood) {
  p.setPen(QPen(wood, 4, Qt::SolidLine, Qt::RoundCap));
  for (int x = 10; x < 800; x += 70) {
    // Post heights follow the straight line from y0 at x 0 to y1 at x 800: in Fence(p, 520, 470)
    // the post at x 430 stands at 520 - 50 * 430 / 800 = 493.1.
    const qreal y = y0 + (y1 - y0) * x / 800.0;
    p.drawLine(QPointF(x, y - 34), QPointF(x, y + 4));
  }
  p.setPen(QPen(wood, 3));
  // Both rails share the posts' slope, so they cross every post 26 and 12 units above its line y.
  p.drawLine(QPointF(0, y0 - 26), QPointF(800, y1 - 26));
  p.drawLine(QPointF(0, y0 - 12), QPointF(800, y1 - 12));
}

// Grazing cows, dimmed to the light of the scene.
void Herd(QPainter& p, const std::vector<std::pair<QPointF, qreal>>& cows, const QColor& dusk) {
  int lane = 1;
  for (const auto& [at, scale] : cows) {
    Coat coat = LaneCoat(lane);
    coat.body = Mix(coat.body, dusk, 0.55);
    coat.marks = Mix(coat.marks, dusk, 0.55);
    // Steps the coat through lanes 1, 3, 5, 7, 9, 2, 4, ... so neighbouring cows differ; 9 % 9 + 2
    // wraps 9 back to 2.
    lane = lane % 9 + 2;
    // Each cow's translate and scale are undone before the next, so positions stay in page
    // coordinates and scales do not compound.
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    DrawRacingCow(p, coat, 0.55, 0.5);
    p.restore();
  }
}

void Barn(QPainter& p, QPointF at, const QColor& wall) {
  p.save();
  p.translate(at);
  QPainterPath body;
  // Coordinates are relative to at: an 80-high wall under a roof that overhangs it by 10 on each
  // side and peaks 40 above its top.
  body.addRect(QRectF(0, 40, 120, 80));
  Shaded(p, body, wall, 2);
  QPainterPath roof;
  roof.moveTo(-10, 44);
  roof.lineTo(60, 0);
  roof.lineTo(130, 44);
  roof.closeSubpath();
  Shaded(p, roof, Darker(wall, 35), 2);
  QPainterPath door;
  door.addRect(QRectF(40, 70, 40, 50));
  Shaded(p, door, Darker(wall, 25), 2);
  p.setPen(QPen(Mix(wall, Qt::white, 0.25), 2));
  p.drawLine(QPointF(40, 70), QPointF(80, 120));
  p.drawLine(QPointF(80, 70), QPointF(40, 120));
  p.restore();
}

void Tree(QPainter& p, QPointF foot, qreal size, const QColor& leaves) {
  QPainterPath trunk;
  trunk.addRect(QRectF(foot.x() - size * 0.08, foot.y() - size * 0.6, size * 0.16, size * 0.6));
  Shaded(p, trunk, QColor(60, 44, 34), 2);
  QPainterPath crown;
  for (auto [dx, dy, r] : {std::tuple{0.0, -0.95, 0.42}, {-0.3, -0.7, 0.32}, {0.3, -0.72, 0.34}}) {
    crown.addEllipse(QPointF(foot.x() + dx * size, foot.y() + dy * size), r * size, r * size * 0.9);
  }
  // simplified() merges the three overlapping ellipses into one outline before shading.
  Shaded(p, crown.simplified(), leaves, 2);
}

// Evening: a low sun behind the hills, a barn, a fence and a herd.
QImage Evening() {
  QImage page(kPage, QImage::Format_RGB32);
  QPainter p(&page);
  Smooth(p);
  QLinearGradient sky(0, 0, 0, 340);
  sky.setColorAt(0, QColor(18, 34, 54));
  sky.setColorAt(0.7, QColor(46, 60, 74));
  sky.setColorAt(1, QColor(84, 76, 72));
  p.fillRect(page.rect(), sky);
  QRadialGradient sun(QPointF(600, 300), 120);
  sun.setColorAt(0, QColor(150, 120, 80));
  sun.setColorAt(0.25, QColor(120, 96, 70, 180));
  sun.setColorAt(1, QColor(84, 76, 72, 0));
  // The glow rect reaches past the gradient's 120 radius, where the spread repeats the fully
  // transparent end stop, so its corners leave no edge.
  p.fillRect(QRectF(440, 160, 320, 200), sun);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(44, 60, 58));
  p.drawPath(Hill(320, 280, 300));
  p.setBrush(QColor(36, 64, 46));
  p.drawPath(Hill(380, 360, 350));
  Barn(p, QPointF(90, 250), QColor(96, 44, 38));
  Tree(p, QPointF(640, 372), 120, QColor(30, 58, 38));
  p.setPen(Qt::NoPen);
  QLinearGradient meadow(0, 420, 0, 600);
  meadow.setColorAt(0, QColor(34, 66, 40));
  meadow.setColorAt(1, QColor(20, 42, 28));
  p.setBrush(meadow);
  // The meadow hill is drawn after the barn and tree so it hides their bases, and before the fence
  // and herd, which stand on it.
  p.drawPath(Hill(440, 430, 420));
  Fence(p, 520, 470, QColor(70, 56, 44));
  Herd(p, {{{300, 350}, 2.2}, {{410, 366}, 1.8}, {{500, 392}, 3.2}, {{230, 420}, 4.0}},
       QColor(40, 56, 60));
  // Painting is ended before the image is returned so the painter is no longer active on it when
  // the result is made.
  p.end();
  return page;
}

// A misty morning meadow: softer still, for the pages full of grids.
QImage Morning() {
  QImage page(kPage, QImage::Format_RGB32);
  QPainter p(&page);
  Smooth(p);
  QLinearGradient sky(0, 0, 0, 360);
  sky.setColorAt(0, QColor(30, 48, 62));
  sky.setColorAt(1, QColor(70, 84, 88));
  p.fillRect(page.rect(), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(56, 72, 72));
  p.drawPath(Hill(300, 250, 290));
  p.setBrush(QColor(48, 70, 60));
  p.drawPath(Hill(350, 330, 330));
  // A band of mist over the valley.
  QLinearGradient mist(0, 320, 0, 400);
  mist.setColorAt(0, QColor(90, 100, 100, 0));
  mist.setColorAt(0.5, QColor(90, 100, 100, 90));
  mist.setColorAt(1, QColor(90, 100, 100, 0));
  // Alpha rises from 0 to 90 at the band's middle and falls back to 0, so the mist has no hard top
  // or bottom edge.
  p.fillRect(QRectF(0, 320, 800, 80), mist);
  Tree(p, QPointF(150, 360), 90, QColor(40, 64, 50));
  Tree(p, QPointF(700, 350), 70, QColor(40, 64, 50));
  p.setPen(Qt::NoPen);
  QLinearGradient meadow(0, 400, 0, 600);
  meadow.setColorAt(0, QColor(40, 70, 48));
  meadow.setColorAt(1, QColor(24, 46, 32));
  p.setBrush(meadow);
  p.drawPath(Hill(400, 390, 410));
  Fence(p, 470, 500, QColor(66, 60, 50));
  Herd(p, {{{540, 322}, 1.8}, {{610, 332}, 1.6}, {{80, 410}, 3.2}}, QColor(56, 70, 72));
  p.end();
  return page;
}

}  // namespace

std::vector<NamedPicture> DrawLandscapes() {
  return {
      {QStringLiteral("data/back01.jpg"), Evening()},
      {QStringLiteral("data/back02.jpg"), Morning()},
  };
}

}  // namespace pictures
