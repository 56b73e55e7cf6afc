// The main window's about picture and program icon, and the event window's
// background.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "draw_kit.h"
#include "pictures.h"

namespace pictures {

namespace {

// A sunny day at the races: the stand and its crowd, three cows nearing the
// finish post.
QImage About() {
  constexpr int kSuper = 2;
  // Drawn at twice the size on a white canvas and smoothed down at the end, so the coordinates
  // below are in the final 300 x 200 space.
  QImage big = Canvas(QSize(300, 200) * kSuper, Qt::white);
  QPainter p(&big);
  Smooth(p);
  p.scale(kSuper, kSuper);

  QLinearGradient sky(0, 0, 0, 90);
  sky.setColorAt(0, QColor(92, 168, 226));
  sky.setColorAt(1, QColor(186, 224, 244));
  p.fillRect(QRectF(0, 0, 300, 90), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 226, 110));
  p.drawEllipse(QPointF(262, 22), 13, 13);
  p.setBrush(QColor(255, 255, 255, 230));
  // One cloud made of three overlapping ellipses.
  for (QPointF c : {QPointF(50, 24), QPointF(64, 20), QPointF(76, 26)}) p.drawEllipse(c, 12, 8);

  // Grandstand with a striped roof and rows of spectators.
  QPainterPath stand;
  // Starting at x -2 pushes the stand's left outline off the picture.
  stand.addRect(QRectF(-2, 46, 210, 50));
  Shaded(p, stand, QColor(176, 96, 70), 1.2);
  for (int i = 0; i < 14; ++i) {
    QPainterPath stripe;
    // Fourteen 15-unit stripes run from -2 to 208, the same span as the stand below.
    stripe.addRect(QRectF(-2 + i * 15, 36, 15, 10));
    Shaded(p, stripe, i % 2 ? QColor(246, 246, 240) : QColor(214, 52, 52), 1.0);
  }
  Rng rng(3);
  for (int row = 0; row < 3; ++row) {
    // Each of the three rows shifts right by 3 and sits 13 lower, so heads stagger between rows.
    for (int x = 4 + row * 3; x < 204; x += 9) {
      const qreal y = 54 + row * 13;
      p.setPen(QPen(kInk, 0.8));
      p.setBrush(QColor::fromHsv(rng.Int(0, 359), 150, 220));
      p.drawRoundedRect(QRectF(x - 3.5, y + 4, 7, 8), 2, 2);
      p.setBrush(QColor(246, 206, 170));
      p.drawEllipse(QPointF(x, y + 1), 3, 3);
    }
  }
  // Grass, the white rail and the track.
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(0, 90, 300, 110), QColor(86, 164, 70));
  // A lighter band from y 112 to 184 marks the track, under the rail at 96.
  p.fillRect(QRectF(0, 112, 300, 72), QColor(104, 178, 82));
  p.fillRect(QRectF(0, 96, 300, 3), QColor(250, 250, 246));
  for (int x = 6; x < 300; x += 24) p.fillRect(QRectF(x, 96, 2, 12), QColor(250, 250, 246));
  // Finish post.
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(250, 250, 246));
  p.drawRect(QRectF(250, 70, 4, 116));
  p.setBrush(QColor(214, 44, 44));
  p.drawEllipse(QPointF(252, 68), 9, 9);
  // Two 6-unit columns straddle the post; (y / 6 + x) % 2 alternates the squares, so at y 112,
  // where y / 6 is 18, the left square is white and the right one dark.
  for (int y = 112; y < 184; y += 6) {
    for (int x = 0; x < 2; ++x) {
      p.fillRect(QRectF(246 + x * 6, y, 6, 6),
                 ((y / 6 + x) % 2) ? QColor(48, 40, 46) : QColor(250, 250, 246));
    }
  }
  // Three cows, the nearest largest.
  const struct {
    QPointF at;
    qreal scale;
    int lane;
    qreal stride;
  } cows[] = {{{60, 96}, 2.3, 4, 0.7}, {{146, 108}, 2.6, 1, 0.1}, {{36, 128}, 3.0, 7, 0.5}};
  for (const auto& cow : cows) {
    p.save();
    p.translate(cow.at);
    p.scale(cow.scale, cow.scale);
    DrawRacingCow(p, LaneCoat(cow.lane), cow.stride, 0.45);
    p.restore();
  }
  p.end();
  // Smooth reduction from 600 x 400 gives the antialiased edges, and the result is stored as
  // RGB32.
  return big.scaled(300, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

// A friendly cow face on a green field.
// Drawn on a 64-unit grid at any size: the program's icon at 64 px, the
// desktop's at 64, 128 and 256.
QImage Icon(int size) {
  constexpr int kSuper = 4;
  // The canvas colour shows only outside the rounded tile.
  QImage big = Canvas(QSize(size, size) * kSuper, QColor(22, 70, 70));
  QPainter p(&big);
  Smooth(p);
  // Maps the 64-unit grid onto the supersampled canvas: Icon(128) scales by 4 * 128 / 64 = 8 on a
  // 512-px canvas.
  p.scale(kSuper * size / 64.0, kSuper * size / 64.0);
  QLinearGradient field(0, 0, 0, 64);
  field.setColorAt(0, QColor(110, 196, 230));
  // Stops at 0.62 and 0.63 make an almost hard horizon at about y 40 of 64.
  field.setColorAt(0.62, QColor(170, 222, 240));
  field.setColorAt(0.63, QColor(96, 176, 72));
  field.setColorAt(1, QColor(70, 140, 56));
  QPainterPath tile;
  // The tile is inset by 1 so its 1.5-wide outline stays on the canvas.
  tile.addRoundedRect(QRectF(1, 1, 62, 62), 12, 12);
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(field);
  p.drawPath(tile);

  const QColor coat(248, 246, 238), spots(58, 50, 56);
  // Horns, then ears, then the head in front.
  for (int side : {-1, 1}) {
    QPainterPath horn(QPointF(32 + side * 9, 17));
    horn.cubicTo(QPointF(32 + side * 14, 14), QPointF(32 + side * 17, 9),
                 QPointF(32 + side * 14, 5));
    // Each horn is stroked twice, a wide ink line under a narrower light one, which leaves a
    // 1-unit ink outline on each side.
    p.setPen(QPen(kInk, 5.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(horn);
    p.setPen(QPen(QColor(244, 232, 200), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(horn);
    QPainterPath ear;
    ear.addEllipse(QPointF(32 + side * 19, 24), 7, 4);
    // The left ear takes the spot colour and the right one the coat, matching the spot on the
    // head's upper left.
    Shaded(p, ear, side < 0 ? spots : coat, 1.4);
  }
  // The head comes after the horns and ears so it covers their inner ends.
  QPainterPath head;
  head.addRoundedRect(QRectF(17, 13, 30, 40), 14, 14);
  Shaded(p, head, coat, 1.6);
  p.save();
  p.setClipPath(head);
  p.setPen(Qt::NoPen);
  p.setBrush(spots);
  p.drawEllipse(QPointF(21, 20), 8, 9);
  p.drawEllipse(QPointF(44, 34), 5, 6);
  p.restore();
  p.setPen(QPen(kInk, 1.6));
  p.setBrush(Qt::NoBrush);
  // The outline is stroked again because the clipped spots, which reach the head's edge, paint
  // over its inside half.
  p.drawPath(head);
  QPainterPath muzzle;
  muzzle.addEllipse(QPointF(32, 47), 13, 9);
  Shaded(p, muzzle, QColor(244, 172, 170), 1.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 56, 66));
  p.drawEllipse(QPointF(27, 47), 2.2, 3);
  p.drawEllipse(QPointF(37, 47), 2.2, 3);
  for (int side : {-1, 1}) {
    p.setBrush(Qt::white);
    p.setPen(QPen(kInk, 1.2));
    p.drawEllipse(QPointF(32 + side * 7, 30), 4, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 24, 28));
    // Pupils sit 0.8 right of and below each eye's centre, with a highlight further right and up,
    // so both eyes look the same way.
    p.drawEllipse(QPointF(32 + side * 7 + 0.8, 30.8), 2.2, 2.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(32 + side * 7 + 1.6, 29.6), 0.8, 0.8);
  }
  p.end();
  return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

// Dark and quiet so that the pictures and the lime text on top stay readable:
// a night pasture behind a thin wooden frame.
QImage EventBack() {
  QImage back(595, 462, QImage::Format_RGB32);
  QPainter p(&back);
  Smooth(p);
  QLinearGradient sky(0, 0, 0, 462);
  sky.setColorAt(0, QColor(14, 30, 40));
  sky.setColorAt(0.7, QColor(20, 44, 48));
  sky.setColorAt(1, QColor(16, 36, 30));
  p.fillRect(back.rect(), sky);
  Rng rng(17);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 70; ++i) {  // faint stars
    p.setBrush(QColor(120, 140, 150));
    p.drawEllipse(QPointF(rng.Real(10, 585), rng.Real(10, 300)), 0.8, 0.8);
  }
  // Two rolling hills and a fence along the bottom.
  QPainterPath far(QPointF(0, 380));
  far.cubicTo(QPointF(150, 330), QPointF(300, 360), QPointF(595, 340));
  far.lineTo(595, 462);
  far.lineTo(0, 462);
  p.setBrush(QColor(22, 52, 40));
  p.drawPath(far);
  QPainterPath near(QPointF(0, 420));
  near.cubicTo(QPointF(200, 395), QPointF(420, 430), QPointF(595, 405));
  near.lineTo(595, 462);
  near.lineTo(0, 462);
  p.setBrush(QColor(20, 46, 32));
  p.drawPath(near);
  p.setPen(QPen(QColor(52, 50, 40), 3));
  // x % 7 varies the post tops between 404 and 410, e.g. 410 at x 20 and 407 at x 80, so the fence
  // looks hand-set.
  for (int x = 20; x < 595; x += 60) p.drawLine(QPointF(x, 404 + (x % 7)), QPointF(x, 440));
  p.drawLine(QPointF(0, 414), QPointF(595, 410));
  p.drawLine(QPointF(0, 428), QPointF(595, 424));
  // A soft vignette and the frame.
  QRadialGradient vignette(QPointF(297, 231), 380);
  // Transparent out to 60% of the 380 radius, then darkening to alpha 110; the corners, about 376
  // from the centre, get nearly all of it.
  vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor(0, 0, 0, 110));
  p.fillRect(back.rect(), vignette);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(96, 72, 46), 6));
  // The 6-wide pen centred on a rect inset by 3 covers exactly the outer 6 pixels, and the 1-px
  // line at 7.5 fills whole pixels at 7 and 587 across and 7 and 454 down.
  p.drawRect(QRectF(3, 3, 589, 456));
  p.setPen(QPen(QColor(140, 110, 70), 1));
  p.drawRect(QRectF(7.5, 7.5, 580, 447));
  p.end();
  return back;
}

}  // namespace

// Icon(64) is drawn twice, once for the program's assets and once for the 64-px packaging icon,
// giving identical images.
std::vector<NamedPicture> DrawShellPictures() {
  return {
      {QStringLiteral("assets/pictures/shell/about.png"), About()},
      {QStringLiteral("assets/pictures/shell/icon.png"), Icon(64)},
      {QStringLiteral("packaging/icons/64/pastura3.png"), Icon(64)},
      {QStringLiteral("packaging/icons/128/pastura3.png"), Icon(128)},
      {QStringLiteral("packaging/icons/256/pastura3.png"), Icon(256)},
      {QStringLiteral("assets/pictures/shell/eventback.png"), EventBack()},
  };
}

}  // namespace pictures
